/*
 * Gives portals and anti-portals one shared wrapper over Ogre's portal classes, with target zones
 * and target portals added for portals alone. On the way in, API objects are cast to their
 * wrappers and unwrapped, and null or a foreign object generally becomes a null Ogre pointer. On
 * the way out, Ogre zones, nodes and portals are turned back into API objects through their links
 * and the graphics facade. Corner access depends on the portal's type, which is read afresh at
 * each call.
 */
#include "graphics/objects/Portal.h"

#include "graphics/bridge/FacadeLinks.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/AntiPortal.h"
#include "graphics/objects/Node.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/objects/Zone.h"

#include <Core/ApiError.h>

#include <OGRE/Plugins/PCZSceneManager/OgrePCZSceneNode.h>

namespace TorvaneApi
{

namespace
{

/// How many corners Ogre keeps for a portal of that type.
int CornerCount(Ogre::PortalBase::PORTAL_TYPE type)
{
    // A box is described by two opposite corners and a sphere by its centre and a point on its
    // surface; the remaining type, the quad, has four.
    return type == Ogre::PortalBase::PORTAL_TYPE_AABB || type == Ogre::PortalBase::PORTAL_TYPE_SPHERE ? 2 : 4;
}

}

template <class I, class O>
std::string CPortalWrapper<I, O>::Function(const char* operation) const
{
    // The class name comes from the object, so failures in this shared code name the portal or the
    // anti-portal. The this-> is required, as names from a base that depends on template
    // parameters are not found without it.
    return std::string(this->PropertyOwnerClass()) + "::" + operation;
}

template <class I, class O>
const char* CPortalWrapper<I, O>::PropertySourceFile() const
{
    return Core::kGraphicsApiSource;
}

template <class I, class O>
IZone* CPortalWrapper<I, O>::ZoneObject(Ogre::PCZone* zone, Core::CCoreException::ERROR_CODE code,
                                        const char* operation) const
{
    // No zone is a normal answer and is settled before the facade is needed, so it gives null even
    // when the graphics object is gone. A zone without a facade throws the code chosen by the
    // caller.
    if (zone == nullptr)
        return nullptr;
    auto* graphics = this->GetFacadeLinks();
    if (graphics == nullptr)
        Core::ThrowApiError(code, "The graphics API object is gone", Function(operation), Core::kGraphicsApiSource,
                            __LINE__);
    return graphics->LinkedZone(zone);
}

template <class I, class O>
void CPortalWrapper<I, O>::CheckCorner(int index, const char* operation) const
{
    // Index 2 is refused for a box or sphere but accepted for a quad, whose last corner is 3.
    if (index < 0 || index >= CornerCount(this->GetOgreObject()->getType()))
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Corner index out of range", Function(operation),
                            Core::kGraphicsApiSource, __LINE__);
}

template <class I, class O>
void CPortalWrapper<I, O>::SetNode(INode* node)
{
    auto* wrapper = dynamic_cast<CNode*>(node);
    // Null or a foreign node clears the portal's node and does not throw.
    this->GetOgreObject()->setNode(wrapper != nullptr ? wrapper->GetOgreObject() : nullptr);
}

template <class I, class O>
void CPortalWrapper<I, O>::SetCurrentHomeZone(IZone* zone)
{
    this->GetOgreObject()->setCurrentHomeZone(Prismane::OgreZoneOf(zone));
}

template <class I, class O>
void CPortalWrapper<I, O>::SetNewHomeZone(IZone* zone)
{
    // Ogre keeps the new home zone apart from the current one, so setting it leaves
    // GetCurrentHomeZone unchanged.
    this->GetOgreObject()->setNewHomeZone(Prismane::OgreZoneOf(zone));
}

template <class I, class O>
void CPortalWrapper<I, O>::SetCorner(int index, TorvaneMath::CVector3 corner)
{
    CheckCorner(index, "SetCorner");
    this->GetOgreObject()->setCorner(index, Prismane::ToOgre(corner));
}

template <class I, class O>
void CPortalWrapper<I, O>::SetCorners(const TorvaneMath::CVector3* corners)
{
    // Ogre reads as many corners as the type has; the rest stay zero.
    Ogre::Vector3 copied[4] = {Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, Ogre::Vector3::ZERO};
    // The caller's array must hold this many corners, 2 or 4. Copying a fixed four would read past
    // the end of a two-corner array.
    const int count = CornerCount(this->GetOgreObject()->getType());
    for (int i = 0; i < count; ++i)
        copied[i] = Prismane::ToOgre(corners[i]);
    this->GetOgreObject()->setCorners(copied);
}

template <class I, class O>
void CPortalWrapper<I, O>::SetDirection(TorvaneMath::CVector3 direction)
{
    this->GetOgreObject()->setDirection(Prismane::ToOgre(direction));
}

template <class I, class O>
INode* CPortalWrapper<I, O>::GetNode()
{
    Ogre::SceneNode* node = this->GetOgreObject()->getParentSceneNode();
    // An unattached portal throws here, whereas the zone getters return null when there is nothing
    // to return.
    if (node == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "This portal is not attached to a scene node", Function("GetNode"),
                            Core::kGraphicsApiSource, __LINE__);
    return Prismane::LinkedNode(node, this->GetFacadeRef());
}

template <class I, class O>
IZone* CPortalWrapper<I, O>::GetCurrentHomeZone()
{
    return ZoneObject(this->GetOgreObject()->getCurrentHomeZone(), Core::E_ITEM_NOT_FOUND, "GetCurrentHomeZone");
}

template <class I, class O>
IZone* CPortalWrapper<I, O>::GetNewHomeZone()
{
    return ZoneObject(this->GetOgreObject()->getNewHomeZone(), Core::E_ITEM_NOT_FOUND, "GetNewHomeZone");
}

template <class I, class O>
TorvaneMath::CVector3 CPortalWrapper<I, O>::GetCorner(int index)
{
    CheckCorner(index, "GetCorner");
    // In the portal's local space, as given to SetCorner; GetDerivedCorner is the world-space
    // counterpart.
    return Prismane::FromOgre(this->GetOgreObject()->getCorner(index));
}

template <class I, class O>
TorvaneMath::CVector3 CPortalWrapper<I, O>::GetDirection()
{
    return Prismane::FromOgre(this->GetOgreObject()->getDirection());
}

template <class I, class O>
TorvaneMath::CVector3 CPortalWrapper<I, O>::GetDerivedCorner(int index)
{
    CheckCorner(index, "GetDerivedCorner");
    // Ogre returns a stored world-space value that it works out when it updates the portal, so it
    // can lag behind a recent SetCorner or node move.
    return Prismane::FromOgre(this->GetOgreObject()->getDerivedCorner(index));
}

template <class I, class O>
TorvaneMath::CVector3 CPortalWrapper<I, O>::GetDerivedDirection()
{
    return Prismane::FromOgre(this->GetOgreObject()->getDerivedDirection());
}

template <class I, class O>
TorvaneMath::CVector3 CPortalWrapper<I, O>::GetDerivedCP()
{
    // The portal's centre point in world space.
    return Prismane::FromOgre(this->GetOgreObject()->getDerivedCP());
}

template <class I, class O>
void CPortalWrapper<I, O>::AdjustNodeToMatch(INode* node)
{
    auto* wrapper = dynamic_cast<CNode*>(node);
    // Ogre moves the given node to the portal's centre and makes it the portal's parent, so this
    // changes the node too. Null or a foreign node does nothing.
    if (wrapper != nullptr)
        this->GetOgreObject()->adjustNodeToMatch(wrapper->GetOgreObject());
}

template <class I, class O>
bool CPortalWrapper<I, O>::CrossedPortal(IPortal* portal)
{
    const Ogre::PortalBase* other = Prismane::OgrePortalOf(portal);
    // Null or a foreign portal counts as not crossed; the && keeps Ogre from being handed a null
    // pointer.
    return other != nullptr && this->GetOgreObject()->crossedPortal(other);
}

template <class I, class O>
bool CPortalWrapper<I, O>::CloseTo(IPortal* portal)
{
    const Ogre::PortalBase* other = Prismane::OgrePortalOf(portal);
    return other != nullptr && this->GetOgreObject()->closeTo(other);
}

// The template's bodies stand in this file, so other files can link just to the versions
// instantiated here. A further pair of types needs its own line, placed after the bodies.
template class CPortalWrapper<IPortal, Ogre::Portal>;
template class CPortalWrapper<IAntiPortal, Ogre::AntiPortal>;

void CPortal::SetTargetZone(IZone* zone) { GetOgreObject()->setTargetZone(Prismane::OgreZoneOf(zone)); }

void CPortal::SetTargetPortal(IPortal* portal)
{
    // Cast to CPortal and not passed through OgrePortalOf: an Ogre target must be a full portal,
    // so an anti-portal clears the target just as null does.
    auto* target = dynamic_cast<CPortal*>(portal);
    GetOgreObject()->setTargetPortal(target != nullptr ? target->GetOgreObject() : nullptr);
}

IZone* CPortal::GetTargetZone()
{
    return ZoneObject(GetOgreObject()->getTargetZone(), Core::E_ITEM_NOT_FOUND, "GetTargetZone");
}

IPortal* CPortal::GetTargetPortal()
{
    return Prismane::LinkedObject<CPortal>(GetOgreObject()->getTargetPortal(), GetFacadeRef());
}

}

namespace Prismane
{

Ogre::PCZone* OgreZoneOf(TorvaneApi::IZone* zone)
{
    auto* wrapper = dynamic_cast<TorvaneApi::CZone*>(zone);
    return wrapper != nullptr ? wrapper->GetOgreObject() : nullptr;
}

Ogre::PCZSceneNode* OgreZoneNodeOf(TorvaneApi::INode* node)
{
    auto* wrapper = dynamic_cast<TorvaneApi::CNode*>(node);
    // Two casts, either of which can give null: the API object must be a CNode, and its Ogre node
    // must be of the kind made by the portal-connected zone scene manager.
    return wrapper != nullptr ? dynamic_cast<Ogre::PCZSceneNode*>(wrapper->GetOgreObject()) : nullptr;
}

Ogre::PortalBase* OgrePortalOf(TorvaneApi::IPortal* portal)
{
    // Portal and anti-portal wrappers are separate instantiations, so each is tried in turn; the
    // result is their common Ogre base, enough for crossing and closeness tests.
    if (auto* wrapper = dynamic_cast<TorvaneApi::CPortal*>(portal))
        return wrapper->GetOgreObject();
    if (auto* wrapper = dynamic_cast<TorvaneApi::CAntiPortal*>(portal))
        return wrapper->GetOgreObject();
    return nullptr;
}

}
