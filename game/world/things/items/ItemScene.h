#ifndef ASHGRAVE_ITEMSCENE_H
#define ASHGRAVE_ITEMSCENE_H

// What the items ask of the running scene: the items that lie on the ground
// join and leave its lootables (what the pickup hints show and a unit picks
// up), a unit collects an item as from the ground, and the item spawners
// and containers register with the scene's save manager. The scene actor
// carries this side; an item finds it through SceneFace
// (game/base/SceneFace.h) and, without it, does nothing of the scene's.

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CBaseUnit;
class CLoadSaveManager;

/// The running scene as its items see it.
class IItemScene
{
public:
    virtual ~IItemScene() = default;

    /// Appends the actor to the lootables unless it is there already.
    virtual void AddLootable(TorvaneApi::IActor* actor) = 0;
    /// Takes the actor's first occurrence out of the lootables.
    virtual void RemoveLootable(TorvaneApi::IActor* actor) = 0;
    /// The unit collects the pickup actor (its reach reported with `extra`):
    /// the item goes to the unit as its type asks, the pickup leaves the world.
    virtual void CollectPickup(CBaseUnit* unit, TorvaneApi::IActor* pickup, int extra) = 0;
    /// The scene's save-file manager, with which its savable actors register;
    /// null when it has none.
    virtual CLoadSaveManager* GetSaveManager() const = 0;
};

}

#endif
