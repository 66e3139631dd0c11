/*
 * Keeps one node's half of each link, next to its position and activity flag. A graph calls the
 * link and unlink methods on both nodes of a pair, so the two halves agree while changes go
 * through it. Cycles read the links with the first/next walk, whose position is stored in the
 * collection. Clone carries over properties and state but no links.
 */
#include "logic/GraphNode.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/PropertyTable.h>
#include <TorvaneApi/Logic.h>

#include "logic/LogicPropertyText.h"

using Core::CCoreException;
using Core::CCoreProperty;
using Core::CPropertiesCollection;
using TorvaneApi::IGraphNode;

namespace Axilane
{

namespace
{

const char* const kGraphNodeSourceFile = ".\\GraphNode";

}

CGraphNode::CGraphNode(const std::string& name, TorvaneApi::ILogicInterface* theLogicInterface)
    : logicInterface(theLogicInterface)
{
    SetName(name);
}

// Linked nodes are owned elsewhere, so they are forgotten here, not deleted. Neighbours keep their
// own half of the link.
CGraphNode::~CGraphNode() { linkedNodes.Clear(); }

// Built once on first use and shared by all nodes. The coordinates pass through text conversion in
// both directions, while "Active" is bound straight to the field.
const Core::CPropertyTable& CGraphNode::ClassProperties()
{
    typedef Core::CPropertyTable Row;
    typedef CGraphNode N;
    // "Name" is shown, never written.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<N>("CGraphNode", kGraphNodeSourceFile)
            .Linked("Name", Core::CPT_STRING, Row::READ_ONLY, "", [](N& n) { return n.GetName(); }, nullptr)
            .Field("Active", Core::CPT_BOOL, Row::WRITABLE, "Tells whether or not this graph node can be passed through",
                   &N::active)
            .Stored("Prefab_state", Core::CPT_STRING, Row::HIDDEN | Row::NOT_SERIALIZED, "", "False")
            .Collection("Position")
            .Linked("X", Core::CPT_FLOAT, Row::WRITABLE, "The X axis position of the graph node",
                    [](N& n) { return LogicPropertyText::Fixed(n.position.x); },
                    [](N& n, const std::string& v) { n.position.x = LogicPropertyText::ToFloat(v); })
            .Linked("Y", Core::CPT_FLOAT, Row::WRITABLE, "The Y axis position of the graph node",
                    [](N& n) { return LogicPropertyText::Fixed(n.position.y); },
                    [](N& n, const std::string& v) { n.position.y = LogicPropertyText::ToFloat(v); })
            .Linked("Z", Core::CPT_FLOAT, Row::WRITABLE, "The Z axis position of the graph node",
                    [](N& n) { return LogicPropertyText::Fixed(n.position.z); },
                    [](N& n, const std::string& v) { n.position.z = LogicPropertyText::ToFloat(v); })
            .EndCollection()
            .Build();
    return table;
}

const Core::CPropertyTable* CGraphNode::GetClassPropertyTable() const { return &ClassProperties(); }

// ---- links ----------------------------------------------------------------------

bool CGraphNode::IsLinkedWithNode(IGraphNode* node)
{
    // Answers for this side alone: after ReleaseApiObject this node says no while the neighbour
    // may still say yes. That is why LinkNodes asks both nodes.
    return node != nullptr && linkedNodes.GetInstance(node) != nullptr;
}

void CGraphNode::_UnlinkFromNode(IGraphNode* node, TorvaneApi::IGraphSegment*)
{
    // A missing link throws, so a caller that may meet a half-forgotten link asks IsLinkedWithNode
    // first, as DestroySegment does.
    if (!linkedNodes.ClearInstance(node))
        Core::ThrowApiError(CCoreException::E_ALREADY_EXISTS, "There is no graph node linked with this node",
                            "CGraphNode::_UnlinkFromNode", kGraphNodeSourceFile, __LINE__);
}

void CGraphNode::_LinkToNode(IGraphNode* node, TorvaneApi::IGraphSegment*)
{
    // A node linked with itself would let a cycle step onto the node it
    // stands on, and its segment could never be destroyed cleanly.
    if (node == this || IsLinkedWithNode(node))
        Core::ThrowApiError(CCoreException::E_ALREADY_EXISTS, "There is already a graph node linked with this node",
                            "CGraphNode::_LinkToNode", kGraphNodeSourceFile, __LINE__);
    // Records this half alone; the caller makes the same call on the other node. Null is not
    // tested here, since LinkNodes refuses it beforehand.
    linkedNodes.AddInstance(node, node);
}

// Restarts the node's single walk, which GetNextLinkedNode continues. Two walks over the same node
// cannot be interleaved.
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
    // The qualified call assigns the property collection part alone. The node's own assignment is
    // deleted, and its link set must not be copied, as no segment joins the copy to those
    // neighbours.
    copy->CPropertiesCollection::operator=(static_cast<const CPropertiesCollection*>(this));
    // The position and the flag live in the node, not in its table: the
    // copied table alone would leave the copy where a new node stands.
    copy->SetPosition(position);
    copy->SetActive(active);
    return copy;
}

// The graph's segments to this node remain; DestroySegment later skips the half that is already
// forgotten here.
void CGraphNode::ReleaseApiObject() { linkedNodes.Clear(); }

}
