#ifndef ASHGRAVE_RPG_SERVICEITEMS_H
#define ASHGRAVE_RPG_SERVICEITEMS_H

// What the serum services ask of the items they improve and of the unit
// whose record runs them. An item is an inventory record, which the rules
// know by name only: they read its template and change its stats block and
// rank badge through this face. The unit's repair skills, its weapon parts,
// its item windows and its active weapon slot are a party member's; for
// any other unit there are none. The game's own face works on the
// inventory's records and the party members; a test may hand its own with
// CHandedFace.

#include "game/base/FaceLookup.h"

#include <string>

namespace TorvaneApi
{
class IRPGItemsTemplate;
}

namespace Ashgrave
{

class CInventoryItem;
class CItemStats;
class IRpgUnit;

/// What a party member brings to a repair, in percent.
struct SServiceRepairer
{
    float ceilingBonus = 0.0f;       ///< on the highest durability a repair reaches
    float bonus = 0.0f;              ///< on a repair's rolled durability
    float improvementChance = 0.0f;  ///< the chance a repair adds a weapon bonus
    float fullRepairChance = 0.0f;   ///< the chance a repair restores the maximum durability
};

/// The items of the serum services and the unit that holds them.
class IServiceItems
{
public:
    virtual ~IServiceItems() = default;

    // --- the item -----------------------------------------------------------------------

    /// The item's template; null when the record holds no item.
    virtual TorvaneApi::IRPGItemsTemplate* GetTemplate(const CInventoryItem& item) = 0;
    /// The item's stats block, to change.
    virtual CItemStats& GetStats(CInventoryItem& item) = 0;
    /// The item's stats block, to read.
    virtual const CItemStats& GetStats(const CInventoryItem& item) = 0;
    /// The item's rank badge shows that image ("set:X image:Y").
    virtual void SetRankImage(CInventoryItem& item, const std::string& image) = 0;

    // --- the unit holding it ------------------------------------------------------------

    /// What the unit brings to a repair into `repairer`; false (and
    /// `repairer` as it was) for a unit that is no party member.
    virtual bool GetRepairer(IRpgUnit& unit, SServiceRepairer& repairer) = 0;
    /// The weapon parts in the party member's inventory.
    virtual int CountWeaponParts(IRpgUnit& unit) = 0;
    /// The weapon parts a repair of the item costs the party member.
    virtual int GetRepairPartCost(IRpgUnit& unit, const CInventoryItem& item) = 0;
    /// The party member's inventory describes the item anew and, when the
    /// item is the active weapon slot, the weapon in hand takes its stats;
    /// nothing for another unit.
    virtual void ShowItemChange(IRpgUnit& unit, CInventoryItem& item) = 0;
    /// The stats into the party member's active weapon slot (the weapon in
    /// hand changed); nothing for another unit or without an active slot.
    virtual void SetActiveSlotStats(IRpgUnit& unit, const CItemStats& stats) = 0;
};

template <>
IServiceItems& CFaceLookup<IServiceItems>::Own();

/// The serum services' items and their holders now.
inline IServiceItems& ServiceItems() { return CFaceLookup<IServiceItems>::Get(); }

}

#endif
