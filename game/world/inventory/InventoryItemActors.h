#ifndef ASHGRAVE_INVENTORYITEMACTORS_H
#define ASHGRAVE_INVENTORYITEMACTORS_H

// The item actors a party member's inventory makes. A drop onto the ground
// is a pickup made under the next party drop number, lying just above the
// scene's ground at the unit's feet, lootable and not saved with the scene.
// A carrier is a short-lived pickup that hands a record's template and
// stats to the operations that take items from actors (arming, adding,
// picking up); its maker removes it right after.

#include <string>

namespace TorvaneApi
{
class IRPGItemsTemplate;
}

namespace Ashgrave
{

class CBaseUnit;
class CInventoryItem;
class CItem;
class CItemStats;

/// Drops one piece of the template with those stats at the unit's feet as a
/// lootable "PickupItem" named `namePrefix` followed by the next party drop
/// number ("DropItem_", "DropWeapon_"); false when the actor cannot be made
/// (the number is used all the same, so names never repeat).
bool DropPieceAtFeet(CBaseUnit* unit, const std::string& namePrefix, const std::string& templateName,
                     const CItemStats& stats);

/// A "PickupItem" of that name carrying the template of that name and
/// exactly those stats; null when the logic module refuses it (or the
/// template), then nothing is left of it. The caller removes it with
/// RemoveItemActor.
CItem* MakeCarrierItem(const std::string& name, const std::string& templateName, const CItemStats& stats);

/// A carrier of the record's item (MakeCarrierItem with its template name and stats).
CItem* MakeCarrierItem(const std::string& name, const CInventoryItem& record);

}

#endif
