// The facade's portals, anti-portals and zones. The zone scene manager keeps
// portals and anti-portals in lists of its own, outside the scene's movable
// collections, so they are found by walking those lists. Zones have no user
// bindings: they link through the side table, forgotten on removal.

#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/AntiPortal.h"
#include "graphics/objects/Node.h"
#include "graphics/objects/Portal.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/objects/Zone.h"

#include "graphics/application/GraphicApplicationManager.h"

#include <OGRE/Plugins/PCZSceneManager/OgrePCZSceneManager.h>
#include <OGRE/Plugins/PCZSceneManager/OgrePCZSceneNode.h>

#include <algorithm>

namespace TorvaneApi
{

namespace
{

/// Reads the zone scene manager's portal lists, which it keeps protected
/// and offers no accessor for. Never instantiated: it only names the
/// members.
struct CPortalLists : Ogre::PCZSceneManager
{
    // The pointer to member is named through the derived struct because the language refuses
    // access to a protected member named through the base. Its type still belongs to
    // PCZSceneManager, so it applies to a manager that is no CPortalLists. The reference is to the
    // live list, which changes as portals are created and destroyed.
    static Ogre::PortalList& Portals(Ogre::PCZSceneManager& zones) { return zones.*(&CPortalLists::mPortals); }
    static Ogre::AntiPortalList& AntiPortals(Ogre::PCZSceneManager& zones)
    {
        return zones.*(&CPortalLists::mAntiPortals);
    }
};

/// The object of that name in the list; null when there is none.
template <class List>
typename List::value_type Named(const List& list, const std::string& name)
{
    // A linear walk that stops at the first object with the name, so the cost grows with the list.
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto* object) { return object->getName() == name; });
    return found != list.end() ? *found : nullptr;
}

/// Every object of the list (a copy: wrapping must not meet a list that
/// changes), as its API object of class W, handed out as I.
template <class W, class I, class List>
std::vector<I*> LinkedList(const List& list, const FacadeRef& facade)
{
    const List copy = list;
    std::vector<I*> linked;
    linked.reserve(copy.size());
    for (auto* object : copy)
        linked.push_back(Prismane::LinkedObject<W>(object, facade));
    return linked;
}

/// The portal's API objects go before Ogre deletes it.
void Unlink(Ogre::PortalBase* portal) { portal->getUserObjectBindings().clear(); }

}

Ogre::PCZSceneManager& CGraphicsAPIInterface::Zones(const char* operation) const
{
    // The type check must come before the cast below: static_cast tests nothing at run time, and
    // another kind of scene manager would be used as if it were a zone one.
    if (Manager(operation).GetSceneManagerType() != Prismane::SMT_PCZ)
        Prismane::ThrowFacadeError(Core::E_INVALID_OPERATION,
                                   "The current project deosn't use a Portal connected zone scene manager", operation,
                                   __LINE__);
    return static_cast<Ogre::PCZSceneManager&>(Scene(operation));
}

// Makes a new API object without looking for an existing one, so LinkedZone searches the side
// table first. The link is keyed by the Ogre zone's address and carries zonesAlive, which the
// later Find passes again.
CZone* CGraphicsAPIInterface::LinkZone(Ogre::PCZone* zone)
{
    auto* made = new CZone(zone, facadeRef);
    GetSideLinks().SetLink(zone, made, zonesAlive);
    return made;
}

// Gives the zone's existing API object or makes one. Null goes straight through as null, so
// callers can hand over the result of an Ogre lookup unchecked.
IZone* CGraphicsAPIInterface::LinkedZone(Ogre::PCZone* zone)
{
    if (zone == nullptr)
        return nullptr;
    if (auto* linked = dynamic_cast<CZone*>(GetSideLinks().Find(zone, zonesAlive)))
    {
        // A zone destroyed behind the facade's back (a scene reset) may have
        // left its address to a new one: the old API object names the old zone.
        if (static_cast<Ogre::PCZSceneManager&>(Scene("LinkedZone")).getZoneByName(linked->GetName()) == zone)
        {
            linked->AdoptFacade(facadeRef);
            return linked;
        }
        // Example: zone "A" is destroyed and zone "B" is created at the same address. The link
        // found still says "A", looking up "A" no longer yields this address, and so the link is
        // dropped here and "B" gets an object of its own below.
        GetSideLinks().Forget(zone);
    }
    return LinkZone(zone);
}

// The type must be the number of an Ogre PORTAL_TYPE value, since it is cast as it stands.
IPortal* CGraphicsAPIInterface::PortalAdd(const std::string& name, int type)
{
    return Guarded(Core::E_INVALID_OPERATION, "PortalAdd", [&]() -> IPortal* {
        Ogre::Portal* portal = Zones("PortalAdd").createPortal(name, Ogre::PortalBase::PORTAL_TYPE(type));
        return Prismane::LinkedObject<CPortal>(portal, facadeRef);
    });
}

void CGraphicsAPIInterface::PortalRemove(const std::string& name)
{
    Guarded(Core::E_INVALID_OPERATION, "PortalRemove", [&] {
        Ogre::PCZSceneManager& zones = Zones("PortalRemove");
        Ogre::Portal* portal = Named(CPortalLists::Portals(zones), name);
        // Removing by an unknown name is an error, and it is raised before anything has been
        // unlinked or destroyed.
        if (portal == nullptr)
            Prismane::ThrowFacadeError(Core::E_INVALID_OPERATION, "Portal " + name + " not found", "PortalRemove",
                                       __LINE__);
        // The bindings live inside the portal, so they have to be cleared while it still exists.
        Unlink(portal);
        zones.destroyPortal(portal);
    });
}

void CGraphicsAPIInterface::PortalRemove(IPortal* portal)
{
    Guarded(Core::E_INVALID_OPERATION, "PortalRemove", [&] {
        Ogre::PCZSceneManager& zones = Zones("PortalRemove");
        // The Ogre portal is taken out of the API object first, because clearing the bindings on
        // the next line lets that API object go. The caller's pointer must not be used after this
        // call.
        Ogre::Portal* removed = Prismane::OgreObjectOf<CPortal>(portal, "PortalRemove");
        Unlink(removed);
        zones.destroyPortal(removed);
    });
}

IZone* CGraphicsAPIInterface::ZoneAddFromMesh(const std::string& zoneType, const std::string& zoneName,
                                              INode* parentNode, const std::string& fileName)
{
    return Guarded(Core::E_INVALID_OPERATION, "ZoneAddFromMesh", [&]() -> IZone* {
        Ogre::PCZSceneManager& zones = Zones("ZoneAddFromMesh");
        // The unchecked downcast rests on the scene being a zone scene manager, which makes its
        // nodes as PCZSceneNode. The Zones call above establishes that, so it has to stay ahead of
        // this line.
        auto* parent = static_cast<Ogre::PCZSceneNode*>(Prismane::OgreObjectOf<CNode>(parentNode, "ZoneAddFromMesh"));
        return LinkedZone(zones.createZoneFromFile(zoneType, zoneName, parent, fileName));
    });
}

// Addresses the zone by name and changes only its geometry. The zone object stays the same, so its
// side link is left alone.
void CGraphicsAPIInterface::ZoneSetMesh(const std::string& zoneName, INode* parentNode, const std::string& fileName)
{
    Guarded(Core::E_INVALID_OPERATION, "ZoneSetMesh", [&] {
        Ogre::PCZSceneManager& zones = Zones("ZoneSetMesh");
        auto* parent = static_cast<Ogre::PCZSceneNode*>(Prismane::OgreObjectOf<CNode>(parentNode, "ZoneSetMesh"));
        zones.setZoneGeometry(zoneName, parent, fileName);
    });
}

void CGraphicsAPIInterface::PortalEnableSky(bool enable)
{
    Guarded(Core::E_INVALID_OPERATION, "PortalEnableSky", [&] { Zones("PortalEnableSky").enableSky(enable); });
}

// Ogre pairs the portals by where they are at the time of the call, so add and place them in their
// zones first.
void CGraphicsAPIInterface::ConnectPortalsToTargetZonesByLocation()
{
    Guarded(Core::E_INVALID_OPERATION, "ConnectPortalsToTargetZonesByLocation",
            [&] { Zones("ConnectPortalsToTargetZonesByLocation").connectPortalsToTargetZonesByLocation(); });
}

void CGraphicsAPIInterface::SetSkyZone(IZone* zone)
{
    Guarded(Core::E_INVALID_OPERATION, "SetSkyZone",
            [&] { Zones("SetSkyZone").setSkyZone(Prismane::OgreZoneOf(zone)); });
}

IZone* CGraphicsAPIInterface::ZoneAdd(const std::string& zoneType, const std::string& zoneName)
{
    // Even a zone just created goes through LinkedZone and not LinkZone: it may stand at the
    // address of a destroyed one whose link is still in the table, and only LinkedZone checks for
    // that.
    return Guarded(Core::E_INVALID_OPERATION, "ZoneAdd",
                   [&]() -> IZone* { return LinkedZone(Zones("ZoneAdd").createZone(zoneType, zoneName)); });
}

void CGraphicsAPIInterface::ZoneRemove(IZone* zone, bool destroySceneNodes)
{
    Guarded(Core::E_INVALID_OPERATION, "ZoneRemove", [&] {
        Ogre::PCZSceneManager& zones = Zones("ZoneRemove");
        // Read out before the link is forgotten, since the API object passed in may go with the
        // link.
        Ogre::PCZone* removed = Prismane::OgreObjectOf<CZone>(zone, "ZoneRemove");
        // The scene manager keeps its default zone to the end and reads it on
        // every frame: destroying it would leave the manager a dangling zone.
        if (removed == zones.getDefaultZone())
            Prismane::ThrowFacadeError(Core::E_INVALID_OPERATION, "The default zone cannot be removed", "ZoneRemove",
                                       __LINE__);
        // Comes after the default zone has been refused, so a refused removal keeps its link, and
        // before the destruction, so no link is left under an address that a later zone could
        // take.
        GetSideLinks().Forget(removed);
        zones.destroyZone(removed, destroySceneNodes);
    });
}

IZone* CGraphicsAPIInterface::FindZoneForPoint(const TorvaneMath::CVector3& point)
{
    return Guarded(Core::E_INVALID_OPERATION, "FindZoneForPoint", [&]() -> IZone* {
        // A named local is needed because Ogre's findZoneForPoint takes its point by non-const
        // reference, which cannot bind to the temporary that the conversion returns.
        Ogre::Vector3 where = Prismane::ToOgre(point);
        return LinkedZone(Zones("FindZoneForPoint").findZoneForPoint(where));
    });
}

IZone* CGraphicsAPIInterface::ZoneGetDefault()
{
    return Guarded(Core::E_INVALID_OPERATION, "ZoneGetDefault",
                   [&]() -> IZone* { return LinkedZone(Zones("ZoneGetDefault").getDefaultZone()); });
}

IZone* CGraphicsAPIInterface::ZoneGet(const std::string& name)
{
    // An unknown name gives a null zone, which LinkedZone returns as null instead of raising an
    // error.
    return Guarded(Core::E_INVALID_OPERATION, "ZoneGet",
                   [&]() -> IZone* { return LinkedZone(Zones("ZoneGet").getZoneByName(name)); });
}

IPortal* CGraphicsAPIInterface::PortalGet(const std::string& name)
{
    return Guarded(Core::E_INVALID_OPERATION, "PortalGet", [&]() -> IPortal* {
        // Unlike PortalRemove, this raises no error of its own for a name not in the list: the
        // null pointer is handed on to LinkedObject.
        Ogre::Portal* portal = Named(CPortalLists::Portals(Zones("PortalGet")), name);
        return Prismane::LinkedObject<CPortal>(portal, facadeRef);
    });
}

void CGraphicsAPIInterface::PortalShow(bool show)
{
    // Holds the context directly instead of running under Guarded, so an exception from Zones
    // leaves this method as it was thrown.
    CHeldGraphicsContext held(this);
    Zones("PortalShow").setShowPortals(show);
}

// The value is untyped: the option's name decides what it must point to, and the caller has to
// match that type. The result is the scene manager's own answer.
bool CGraphicsAPIInterface::PortalSetOption(const std::string& option, const void* value)
{
    return Guarded(Core::E_INVALID_OPERATION, "PortalSetOption",
                   [&] { return Zones("PortalSetOption").setOption(option, value); });
}

// The scene manager writes through destination, so it must point to storage of the type that the
// option has.
bool CGraphicsAPIInterface::PortalGetOption(const std::string& option, void* destination)
{
    return Guarded(Core::E_INVALID_OPERATION, "PortalGetOption",
                   [&] { return Zones("PortalGetOption").getOption(option, destination); });
}

std::vector<IPortal*> CGraphicsAPIInterface::PortalGetAll()
{
    CHeldGraphicsContext held(this);
    // CPortal is the class each list element is wrapped as, IPortal the type it is handed out as.
    // The result keeps the order of Ogre's list.
    return LinkedList<CPortal, IPortal>(CPortalLists::Portals(Zones("PortalGetAll")), facadeRef);
}

std::vector<IZone*> CGraphicsAPIInterface::ZoneGetAll()
{
    CHeldGraphicsContext held(this);
    // The scene manager keeps its zones in a map by name.
    std::vector<Ogre::PCZone*> copy;
    // The zones are collected first and wrapped afterwards, so that LinkedZone, which itself looks
    // zones up in the scene manager, does not run while this iterator stands on the live map.
    for (auto zones = Zones("ZoneGetAll").getZoneIterator(); zones.hasMoreElements();)
        copy.push_back(zones.getNext());
    std::vector<IZone*> all;
    all.reserve(copy.size());
    for (Ogre::PCZone* zone : copy)
        all.push_back(LinkedZone(zone));
    return all;
}

IAntiPortal* CGraphicsAPIInterface::AntiPortalAdd(const std::string& name, int type)
{
    return Guarded(Core::E_INVALID_OPERATION, "AntiPortalAdd", [&]() -> IAntiPortal* {
        // Anti-portals take the same PORTAL_TYPE numbers as portals, since the enumeration belongs
        // to their common base.
        Ogre::AntiPortal* antiPortal =
            Zones("AntiPortalAdd").createAntiPortal(name, Ogre::PortalBase::PORTAL_TYPE(type));
        return Prismane::LinkedObject<CAntiPortal>(antiPortal, facadeRef);
    });
}

void CGraphicsAPIInterface::AntiPortalRemove(const std::string& name)
{
    Guarded(Core::E_INVALID_OPERATION, "AntiPortalRemove", [&] {
        Ogre::PCZSceneManager& zones = Zones("AntiPortalRemove");
        // Searches the anti-portal list alone, so a portal of the same name is neither found nor
        // removed.
        Ogre::AntiPortal* antiPortal = Named(CPortalLists::AntiPortals(zones), name);
        if (antiPortal == nullptr)
            Prismane::ThrowFacadeError(Core::E_INVALID_OPERATION, "Anti-portal " + name + " not found",
                                       "AntiPortalRemove", __LINE__);
        Unlink(antiPortal);
        zones.destroyAntiPortal(antiPortal);
    });
}

void CGraphicsAPIInterface::AntiPortalRemove(IAntiPortal* antiPortal)
{
    Guarded(Core::E_INVALID_OPERATION, "AntiPortalRemove", [&] {
        Ogre::PCZSceneManager& zones = Zones("AntiPortalRemove");
        Ogre::AntiPortal* removed = Prismane::OgreObjectOf<CAntiPortal>(antiPortal, "AntiPortalRemove");
        // Same order as for portals: fetch the Ogre object, clear its bindings, then destroy it.
        Unlink(removed);
        zones.destroyAntiPortal(removed);
    });
}

std::vector<IAntiPortal*> CGraphicsAPIInterface::AntiPortalGetAll()
{
    CHeldGraphicsContext held(this);
    return LinkedList<CAntiPortal, IAntiPortal>(CPortalLists::AntiPortals(Zones("AntiPortalGetAll")), facadeRef);
}

}
