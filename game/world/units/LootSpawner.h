#ifndef ASHGRAVE_UNITS_LOOTSPAWNER_H
#define ASHGRAVE_UNITS_LOOTSPAWNER_H

// What a dead enemy's loot asks of an "ItemSpawner" actor it makes for one
// entry of its loot list: to become a loot spawner, which puts its items
// down at once, to give them the enemy's level, and to let go of them
// before it is removed. Its item-spawner template is its "Template"
// property, set by name as any property, and its place the actor's
// position. The spawner actor carries this side; the loot finds it by
// cast, and of an actor without it sets only what every actor has.

namespace Ashgrave
{

/// An item spawner as the enemies' loot sees it.
class ILootSpawner
{
public:
    virtual ~ILootSpawner() = default;

    /// Makes the spawner a loot spawner: it spawns within Initialize, once,
    /// instead of waiting for the party.
    virtual void MarkAsLootSpawner() = 0;
    /// The level the spawner gives the items it makes.
    virtual void SetLevel(int level) = 0;
    /// Sets the spawner up from its template; a loot spawner puts its items
    /// down here, at its position.
    virtual void Initialize() = 0;
    /// Lets go of the items it made: they stay in the world without an
    /// owner when the spawner is removed.
    virtual void ReleaseItems() = 0;
};

}

#endif
