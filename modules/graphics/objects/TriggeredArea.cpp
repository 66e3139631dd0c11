/*
 * Forwards the API's area operations to the wrapped trigger, converting vectors and enums between
 * API and Ogre types on the way. Operations that take a node first go through SceneNodeOf, which
 * finds the Ogre scene node the trigger works with. Since results are read back from the trigger
 * on each call, setters and getters here must stay paired on the same trigger value.
 */
#include "graphics/objects/TriggeredArea.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/Node.h"

#include "graphics/scene/AreaTrigger.h"

#include <Core/ApiError.h>

#include <string>

namespace TorvaneApi
{

namespace
{

/// The scene node of a node API object of this module. A null pointer is
/// refused as an invalid pointer rather than as an unknown node, since no
/// node could ever match it.
Ogre::SceneNode* SceneNodeOf(INode* node, const char* operation)
{
    // The cast gives null both for a null argument and for a node of another implementation, so
    // the one check below covers both cases.
    CNode* const wrapper = dynamic_cast<CNode*>(node);
    if (wrapper == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "Not a node of the graphics module",
                            std::string("TorvaneApi::CTriggeredArea::") + operation, Core::kGraphicsApiSource,
                            __LINE__);
    return wrapper->GetOgreObject();
}

}

CTriggeredArea::CTriggeredArea(Prismane::CAreaTrigger* theArea) : area(theArea)
{
    // The name is taken from the trigger once, here; no other method in this class updates it.
    SetName(theArea->GetName());
}

const char* CTriggeredArea::PropertySourceFile() const { return Core::kGraphicsApiSource; }

void CTriggeredArea::SetShape(AREATRIGGER_SHAPE shape) { area->SetShape(shape); }

void CTriggeredArea::SetType(AREATRIGGER_TYPE type) { area->SetType(type); }

void CTriggeredArea::SetSize(const TorvaneMath::CVector3& size) { area->SetSize(Prismane::ToOgre(size)); }

AREATRIGGER_SHAPE CTriggeredArea::GetShape() { return static_cast<AREATRIGGER_SHAPE>(area->GetShape()); }

AREATRIGGER_TYPE CTriggeredArea::GetType() { return static_cast<AREATRIGGER_TYPE>(area->GetType()); }

TorvaneMath::CVector3 CTriggeredArea::GetSize() { return Prismane::FromOgre(area->GetSize()); }

void CTriggeredArea::SetPosition(const TorvaneMath::CVector3& position)
{
    area->SetPosition(Prismane::ToOgre(position));
}

TorvaneMath::CVector3 CTriggeredArea::GetPosition() { return Prismane::FromOgre(area->GetPosition()); }

void CTriggeredArea::AddNodeToCheck(INode* node, OBJECT_BOUNDINGAREA_TYPE boundingType,
                                    const TorvaneMath::CVector3& bounds)
{
    // The node is resolved before the trigger is called, so a refused node throws and leaves the
    // trigger's list as it was.
    area->AddNodeToCheck(SceneNodeOf(node, "AddNodeToCheck"), boundingType, Prismane::ToOgre(bounds));
}

void CTriggeredArea::RemoveNodeFromChecking(INode* node)
{
    area->RemoveNodeFromChecking(SceneNodeOf(node, "RemoveNodeFromChecking"));
}

void CTriggeredArea::RemoveAllNodesFromChecking() { area->RemoveAllNodesFromChecking(); }

bool CTriggeredArea::IsNodeRegisteredToCheck(INode* node)
{
    // A null or foreign node throws here too; false only ever means a valid node that is not
    // registered.
    return area->IsNodeRegisteredToCheck(SceneNodeOf(node, "IsNodeRegisteredToCheck"));
}

bool CTriggeredArea::IsNodeInTriggerArea(INode* node)
{
    return area->IsNodeInTriggerArea(SceneNodeOf(node, "IsNodeInTriggerArea"));
}

void CTriggeredArea::SetCallback(ITriggeredAreaCallback* callback) { area->SetCallback(callback); }

ITriggeredAreaCallback* CTriggeredArea::GetCallback() { return area->GetCallback(); }

void CTriggeredArea::SetEventableInterface(Core::IEventable* eventable) { area->SetEventable(eventable); }

Core::IEventable* CTriggeredArea::GetEventable() { return area->GetEventable(); }

void CTriggeredArea::SetObjectEnterEventId(short id) { area->SetEnterEventId(id); }

// The API's leave event is the trigger's outside event, so GetObjectLeaveEventId has to read that
// same id. Likewise, the API's "in" event is the trigger's inside event.
void CTriggeredArea::SetObjectLeaveEventId(short id) { area->SetOutsideEventId(id); }

void CTriggeredArea::SetObjectInEventId(short id) { area->SetInsideEventId(id); }

short CTriggeredArea::GetObjectEnterEventId() { return area->GetEnterEventId(); }

short CTriggeredArea::GetObjectLeaveEventId() { return area->GetOutsideEventId(); }

short CTriggeredArea::GetObjectInEventId() { return area->GetInsideEventId(); }

}
