#include "GraphNode.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <TorvaneApi/Logic.h>

#include "LogicPropertyText.h"

using Core::CCoreException;
using Core::CCoreProperty;
using Core::CPropertiesCollection;
using TorvaneApi::IGraphNode;

namespace
{

const char* const SOURCE_FILE = ".\\GraphNode";

}

CGraphNode::CGraphNode(const std::string& name, TorvaneApi::ILogicInterface* logicInterface)
    : logicInterface(logicInterface)
{
    SetName(name);
}

CGraphNode::~CGraphNode() { linkedNodes.Clear(); }

void CGraphNode::_DeclareProperties()
{
    IGraphNode::_DeclareProperties();

    DeclareProperty("Name", Core::CPT_STRING, true, true, "")->SetValue(GetName());
    CPropertiesCollection* positionProperties = AddCollection("Position");
    positionProperties->DeclareProperty("X", Core::CPT_FLOAT, false, true, "The X axis position of the graph node");
    positionProperties->DeclareProperty("Y", Core::CPT_FLOAT, false, true, "The Y axis position of the graph node");
    positionProperties->DeclareProperty("Z", Core::CPT_FLOAT, false, true, "The Z axis position of the graph node");
    DeclareBoolProperty("Active", false, true, "Tells whether or not this graph node can be passed through");
    CCoreProperty* prefabState = DeclareProperty("Prefab_state", Core::CPT_STRING, false, false, "");
    prefabState->SetValue("False");
    prefabState->SetVisible(false);
    prefabState->SetSerializable(false);
}

// ---- links ----------------------------------------------------------------------

bool CGraphNode::IsLinkedWithNode(IGraphNode* node)
{
    return node != nullptr && linkedNodes.GetInstance(node) != nullptr;
}

void CGraphNode::_UnlinkFromNode(IGraphNode* node, TorvaneApi::IGraphSegment*)
{
    if (!linkedNodes.ClearInstance(node))
        throw CCoreException(CCoreException::E_ALREADY_EXISTS, "There is no graph node linked with this node",
                             "CGraphNode::_UnlinkFromNode", SOURCE_FILE, __LINE__);
}

void CGraphNode::_LinkToNode(IGraphNode* node, TorvaneApi::IGraphSegment*)
{
    // A node linked with itself would let a cycle step onto the node it
    // stands on, and its segment could never be destroyed cleanly.
    if (node == this || IsLinkedWithNode(node))
        throw CCoreException(CCoreException::E_ALREADY_EXISTS, "There is already a graph node linked with this node",
                             "CGraphNode::_LinkToNode", SOURCE_FILE, __LINE__);
    linkedNodes.AddInstance(node, node);
}

IGraphNode* CGraphNode::GetFirstLinkedNode() { return linkedNodes.GetFirstInstance(); }

IGraphNode* CGraphNode::GetNextLinkedNode() { return linkedNodes.GetNextInstance(); }

// ---- base-object operations -------------------------------------------------------

Core::CBase* CGraphNode::Clone(const std::string& name, Core::CBase*)
{
    if (logicInterface == nullptr)
        return nullptr;
    IGraphNode* copy = logicInterface->GraphNodeAdd(name);
    if (copy == nullptr)
        return nullptr;
    copy->CPropertiesCollection::operator=(static_cast<const CPropertiesCollection*>(this));
    // The position and the flag live in the node, not in its table: the
    // copied table alone would leave the copy where a new node stands.
    copy->SetPosition(position);
    copy->SetActive(active);
    return copy;
}

void CGraphNode::ReleaseApiObject() { linkedNodes.Clear(); }

// ---- properties -------------------------------------------------------------------

void CGraphNode::_WritePropertyValue(CCoreProperty& property, const std::string& value)
{
    const std::string name = property.GetName();
    CPropertiesCollection* owner = property.GetCollectionParent();
    if (owner != nullptr && owner != this)
    {
        const int axis = LogicPropertyText::AxisIndex(name);
        if (owner->GetCollectionName() == "Position" && axis >= 0 && axis < 3)
            position[static_cast<size_t>(axis)] = LogicPropertyText::ToFloat(value);
        return;
    }
    if (name == "Active")
        active = value == "True";
    // "Name" is shown, never written.
}

std::string CGraphNode::_ReadPropertyValue(CCoreProperty& property)
{
    const std::string name = property.GetName();
    CPropertiesCollection* owner = property.GetCollectionParent();
    if (owner != nullptr && owner != this)
    {
        const int axis = LogicPropertyText::AxisIndex(name);
        if (owner->GetCollectionName() == "Position" && axis >= 0 && axis < 3)
            return LogicPropertyText::Fixed(position[static_cast<size_t>(axis)]);
        return property.GetValue();
    }
    if (name == "Name")
        return GetName();
    if (name == "Active")
        return Core::PropertyText::FromBool(active);
    return property.GetValue();
}
