/*
 * Carries calls on a zone's API object over to the wrapped Ogre zone. Portals, anti-portals and
 * cameras arrive as interface pointers and are cast to their wrapper classes, while nodes go
 * through OgreZoneNodeOf. Portals, nodes and zones that are returned go back as linked API
 * objects, and those calls run inside TranslateOgreErrors under the operation's name.
 */
#include "graphics/objects/Zone.h"

#include "graphics/bridge/FacadeLinks.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/AntiPortal.h"
#include "graphics/objects/Camera.h"
#include "graphics/objects/Portal.h"
#include "graphics/objects/SceneObjects.h"

#include <Core/ApiError.h>

#include <OGRE/Plugins/PCZSceneManager/OgrePCZSceneNode.h>

namespace TorvaneApi
{

namespace
{

/// "TorvaneApi::CZone::<operation>", as the failures name it.
std::string ZoneFunction(const char* operation) { return Core::ApiFunction("TorvaneApi::CZone", operation); }
}

const char* CZone::PropertySourceFile() const { return Core::kGraphicsApiSource; }

INode* CZone::GetEnclosureNode()
{
    return Prismane::TranslateOgreErrors(Core::E_INVALID_OPERATION, ZoneFunction("GetEnclosureNode"), [&]() -> INode* {
        return Prismane::LinkedNode(GetOgreObject()->getEnclosureNode(), GetFacadeRef());
    });
}

// Ogre keeps the frame as an unsigned long; where that has 64 bits, only the low 32 come back, so
// 4294967296 reads as 0.
unsigned int CZone::GetLastVisibleFrame() { return static_cast<unsigned int>(GetOgreObject()->getLastVisibleFrame()); }

// The converted node is passed on without a check, so a null result reaches the zone as its
// enclosure node.
void CZone::SetEnclosureNode(INode* node) { GetOgreObject()->setEnclosureNode(Prismane::OgreZoneNodeOf(node)); }

IPortal* CZone::FindMatchingPortal(IPortal* portal)
{
    auto* wrapper = dynamic_cast<CPortal*>(portal);
    // The cast gives null both for a null argument and for an object of another class, so either
    // one means no match.
    if (wrapper == nullptr)
        return nullptr;
    return Prismane::TranslateOgreErrors(
        Core::E_INVALID_OPERATION, ZoneFunction("FindMatchingPortal"), [&]() -> IPortal* {
            return Prismane::LinkedObject<CPortal>(GetOgreObject()->findMatchingPortal(wrapper->GetOgreObject()),
                                                   GetFacadeRef());
        });
}

void CZone::AddPortal(IPortal* portal)
{
    // A null or foreign portal fails the cast and the call does nothing; the three methods after
    // this one follow the same rule.
    if (auto* wrapper = dynamic_cast<CPortal*>(portal))
        GetOgreObject()->_addPortal(wrapper->GetOgreObject());
}

void CZone::RemovePortal(IPortal* portal)
{
    if (auto* wrapper = dynamic_cast<CPortal*>(portal))
        GetOgreObject()->_removePortal(wrapper->GetOgreObject());
}

void CZone::AddAntiPortal(IAntiPortal* antiPortal)
{
    if (auto* wrapper = dynamic_cast<CAntiPortal*>(antiPortal))
        GetOgreObject()->_addAntiPortal(wrapper->GetOgreObject());
}

void CZone::RemoveAntiPortal(IAntiPortal* antiPortal)
{
    if (auto* wrapper = dynamic_cast<CAntiPortal*>(antiPortal))
        GetOgreObject()->_removeAntiPortal(wrapper->GetOgreObject());
}

void CZone::CheckNodeAgainstPortals(INode* node, IPortal* ignorePortal)
{
    Ogre::PCZSceneNode* zoneNode = Prismane::OgreZoneNodeOf(node);
    if (zoneNode == nullptr)
        return;
    // Optional: when null or not a CPortal, no portal is left out of the check.
    auto* ignored = dynamic_cast<CPortal*>(ignorePortal);
    GetOgreObject()->_checkNodeAgainstPortals(zoneNode, ignored != nullptr ? ignored->GetOgreObject() : nullptr);
}

IZone* CZone::UpdateNodeHomeZone(INode* node, bool allowBackTouches)
{
    static const char* const operation = "UpdateNodeHomeZone";
    Ogre::PCZSceneNode* zoneNode = Prismane::OgreZoneNodeOf(node);
    // Unlike CheckNodeAgainstPortals, which returns quietly, this throws, because a null result
    // would not tell the caller that the node was refused.
    if (zoneNode == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "Not a node of the zone scene", ZoneFunction(operation),
                            Core::kGraphicsApiSource, __LINE__);
    // The result can only be wrapped through the facade's links, so they are fetched before Ogre
    // is asked to change the node's home zone.
    auto* graphics = GetFacadeLinks();
    if (graphics == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "The graphics API object is gone", ZoneFunction(operation),
                            Core::kGraphicsApiSource, __LINE__);
    return Prismane::TranslateOgreErrors(Core::E_INVALID_OPERATION, ZoneFunction(operation), [&]() -> IZone* {
        return graphics->LinkedZone(GetOgreObject()->updateNodeHomeZone(zoneNode, allowBackTouches));
    });
}

void CZone::GetAABB(TorvaneMath::CVector3& minimum, TorvaneMath::CVector3& maximum)
{
    Ogre::AxisAlignedBox box;
    // Ogre fills a local box, of which only the two corners are handed back.
    GetOgreObject()->getAABB(box);
    minimum = Prismane::FromOgre(box.getMinimum());
    maximum = Prismane::FromOgre(box.getMaximum());
}

void CZone::NotifyCameraCreated(ICamera* camera)
{
    if (auto* wrapper = dynamic_cast<CCamera*>(camera))
        GetOgreObject()->notifyCameraCreated(wrapper->GetOgreObject());
}

}
