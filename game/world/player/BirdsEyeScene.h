#ifndef ASHGRAVE_BIRDSEYESCENE_H
#define ASHGRAVE_BIRDSEYESCENE_H

// What the bird's-eye camera controller asks of the scene that holds it:
// the player's unit, the things in reach of the action key (subway
// entrances, containers for a carried thing, vehicles, pickables, NPCs and
// downed teammates, item containers), the dialogs the
// key starts, the item the pickup hints offer, and the markers of the
// buildings it cuts away. The scene actor carries this side and hands it to
// its controller; a controller without one finds nothing.

#include <string>
#include <utility>
#include <vector>

namespace Axilane
{
class CActor;
}

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CBaseUnit;

/// The scene as its bird's-eye controller sees it.
class IBirdsEyeScene
{
public:
    /// A list of {distance, actor} pairs, nearest first.
    typedef std::vector<std::pair<float, TorvaneApi::IActor*>> CPairList;
    /// A plain result list of a range query.
    typedef std::vector<TorvaneApi::IActor*> CActorList;

    virtual ~IBirdsEyeScene() = default;

    /// The unit the human player controls, or null.
    virtual CBaseUnit* GetPlayerUnit() = 0;
    /// Vehicles of the listed types within range of the actor, sorted by distance.
    virtual void FindVehiclesInRange(const std::vector<std::string>& types, float range, TorvaneApi::IActor* actor,
                                     CPairList& result) = 0;
    /// Map exits marked as subway entrances within range of the actor, sorted by distance.
    virtual void FindSubwayTriggersInRange(float range, TorvaneApi::IActor* actor, CPairList& result) = 0;
    /// Pickable-unit containers of the type (empty: any) within range of the actor, sorted by distance.
    virtual void FindPickableContainersInRange(const std::string& type, float range, TorvaneApi::IActor* actor,
                                               CPairList& result) = 0;
    /// Pickables of the listed types (only the available ones when
    /// `onlyPickable`) within range of the actor, sorted by distance.
    virtual void FindPickablesOfTypesInRange(const std::vector<std::string>& types, float range,
                                             TorvaneApi::IActor* actor, bool onlyPickable, CPairList& result) = 0;
    /// Units of the type (empty: any) within range of the actor, the down
    /// ones too when `includeDown`, then the pickables when `includePickables`.
    virtual void FindUnitsNearActor(const std::string& type, float range, TorvaneApi::IActor* actor,
                                    bool includeDown, bool includePickables, CActorList& result) = 0;
    /// The scene's item containers in order (a copy), the things the player searches.
    virtual std::vector<Axilane::CActor*> GetItemContainers() const = 0;
    /// Starts the NPC's dialog; nothing for null.
    virtual void TalkToNPC(CBaseUnit* unit) = 0;
    /// Starts the teammate's dialog; nothing for null.
    virtual void TalkToTeammate(CBaseUnit* unit) = 0;
    /// The item whose pickup hint is the one the pickup keys take, or null.
    virtual TorvaneApi::IActor* GetOfferedPickup() = 0;
    /// The pickup hints show again what is left to pick up.
    virtual void RefreshPickupHints() = 0;
    /// Lets the unit pick up the item the pickup hints offer (`mouse`: asked
    /// by the mouse, not a key).
    virtual void PickUpItem(CBaseUnit* unit, TorvaneApi::IActor* item, bool mouse) = 0;
    /// A building's marker on the minimap and the world map.
    virtual void AddBuildingMarker(TorvaneApi::IActor* building) = 0;
};

}

#endif
