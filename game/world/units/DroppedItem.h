#ifndef ASHGRAVE_UNITS_DROPPEDITEM_H
#define ASHGRAVE_UNITS_DROPPEDITEM_H

// What the game's drops (dead enemies' weapons, quest rewards) ask of a
// "PickupItem" actor they make, beyond what every actor has: the stats
// block it carries, its owner and level, its map markers and its turn
// about the vertical axis. Its look comes from its "Template" property,
// set by name as any property, and its place from the actor's position.
// The pickup actor carries this side; a drop finds it by cast, and of an
// actor without it sets only what every actor has.

#include "game/rules/rpg/ItemStats.h"

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

/// A pickup item as the drops see it.
class IDroppedItem
{
public:
    virtual ~IDroppedItem() = default;

    /// Replaces the item's stats block by this copy; set before "Template",
    /// the item keeps the rarity, durability and bonuses it carries.
    virtual void SetStats(CItemStats stats) = 0;
    /// The item spawner or container told when the item goes; null: none.
    virtual void SetOwner(TorvaneApi::IActor* owner) = 0;
    /// The item's level (what its spawner gives it; 0 for a drop).
    virtual void SetLevel(int level) = 0;
    /// Shows the item on the minimap and on the world map as a building
    /// material; the item's own marker operation, which every maker of
    /// pickups calls.
    virtual void AddBuildingMaterialsMarkers() = 0;
    /// Turns the item's node about its vertical axis by `degrees`; nothing
    /// while the item has no node.
    virtual void Yaw(float degrees) = 0;
};

}

#endif
