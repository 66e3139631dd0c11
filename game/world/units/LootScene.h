#ifndef ASHGRAVE_UNITS_LOOTSCENE_H
#define ASHGRAVE_UNITS_LOOTSCENE_H

// What the drops, the items and the pickups ask of the running scene: an
// item put down in the world joins the scene's lootables (whom the pickup
// hints and the party's pickups look through) and leaves them when taken, a
// pickup item made of an items template, the pickups near a unit (which an
// AI unit goes for), a unit collecting a pickup, and
// the save manager the item spawners and containers register with. The
// scene actor answers it; a part finds it with SceneFace<ILootScene>() and
// puts nothing down without one.

#include <string>
#include <vector>

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CBaseUnit;
class CLoadSaveManager;

/// The running scene's lootables and pickups.
class ILootScene
{
public:
    virtual ~ILootScene() = default;

    /// Appends the actor to the lootables unless it is there already.
    virtual void AddLootable(TorvaneApi::IActor* actor) = 0;
    /// Takes the actor's first occurrence out of the lootables.
    virtual void RemoveLootable(TorvaneApi::IActor* actor) = 0;
    /// A "PickupItem" actor of the items template, listed among the
    /// lootables and kept out of scene saves; null when there is no such
    /// template or the actor cannot be made.
    virtual TorvaneApi::IActor* CreatePickupItem(std::string templateName) = 0;
    /// The unit collects the pickup actor (its reach reported with `extra`):
    /// the item goes to the unit as its type asks, the pickup leaves the world.
    virtual void CollectPickup(CBaseUnit* unit, TorvaneApi::IActor* pickup, int extra) = 0;
    /// The pickup items ("PickupItem") among the lootables within range of
    /// the actor, nearest first.
    virtual std::vector<TorvaneApi::IActor*> FindPickupsNear(TorvaneApi::IActor* actor, float range) = 0;
    /// The scene's save-file manager, with which its savable actors register;
    /// null when it has none.
    virtual CLoadSaveManager* GetSaveManager() const = 0;
};

}

#endif
