#ifndef ASHGRAVE_SCENEWORLDACTORS_H
#define ASHGRAVE_SCENEWORLDACTORS_H

// What the scene asks of the world actors it sorts into its lists when it is
// populated and lets go of when it is released: buildings, quest
// locations, item containers, and the world actors whose state goes into
// the scene's save file (map exits, pickable-unit containers). Each actor
// class carries its side; the scene finds it by cast and passes over an
// actor without it. Vehicles, pickables and enforced areas are units: the
// scene reaches them through the unit's own OnEnterWorld and OnLeaveWorld,
// and item spawners through their loot side (units/LootSpawner.h).

namespace Ashgrave
{

class CLoadSaveManager;

/// A building as the scene sees it.
class ISceneBuilding
{
public:
    virtual ~ISceneBuilding() = default;

    /// Restores the building's normal look: floor and roof shown, interior hidden.
    virtual void ResetCutaway() = 0;
};

/// A quest location as the scene sees it.
class ISceneLocation
{
public:
    virtual ~ISceneLocation() = default;

    /// Fires the location's trigger at once when its reference is inside
    /// already, so that a party that starts there counts as entered.
    virtual void CheckTrigger() = 0;
};

/// An item container ("ItemContainer") as the scene sees it.
class ISceneItemContainer
{
public:
    virtual ~ISceneItemContainer() = default;

    /// Registers the container with the scene's save manager, prepares it
    /// and fills it now or marks it to be filled later.
    virtual void Initialize() = 0;
    /// Lets go of the items the container holds, as the scene ends.
    virtual void ReleaseItems() = 0;
};

/// A world actor whose state the scene's save file keeps (a map exit, a
/// pickable-unit container).
class ISceneSavedActor
{
public:
    virtual ~ISceneSavedActor() = default;

    /// Registers the actor's state with the scene's save manager.
    virtual void RegisterSaves(CLoadSaveManager& saves) = 0;
    /// As the scene ends: lets go of the state and unregisters it.
    virtual void ReleaseFromScene() = 0;
};

}

#endif
