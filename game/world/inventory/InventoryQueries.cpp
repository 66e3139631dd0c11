// What the rest of the game asks an inventory (counts of kits, water,
// parts, items of a name, weapons of an attack type), what it gives up
// (a medical kit, pieces by name, a trader's stock), sorting, and the
// weapon parts that scrapping yields and repairing costs.

#include "game/world/inventory/InventoryTemplates.h"
#include "game/world/inventory/UnitInventory.h"

#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/world/units/BaseUnit.h"

#include <algorithm>
#include <cmath>

namespace Ashgrave
{

namespace
{

/// The experience action of scrapping an item.
constexpr int kScrapAction = 53;
/// The kind a trader keeps when its stock is renewed.
constexpr int kKeptTradeKind = 10;

// Returns the first filled record whose template has that "Type", or null. The pointer leads into
// the list itself, so it must not be kept across a change of the list's size.
const CInventoryItem* FirstOfKind(const std::vector<CInventoryItem>& list, int kind)
{
    for (const CInventoryItem& item : list)
        if (!item.IsEmpty() && TemplateInt(item.itemTemplate, "Type") == kind)
            return &item;
    return nullptr;
}

// Reads the count of the first matching record and does not add up several, which relies on kits,
// water and parts each being kept as one stack.
int QuantityOfKind(const std::vector<CInventoryItem>& list, int kind)
{
    const CInventoryItem* item = FirstOfKind(list, kind);
    return item != nullptr ? item->quantity : 0;
}

// Puts higher categories first by exchanging contents, since a record's windows belong to its
// slot. Categories 4, 0, 15 become 15, 0, 4 in the first pass and 15, 4, 0 in the second; a third
// pass finds nothing to exchange. Records of equal category may change their order.
void SortList(CUnitInventory& inventory, std::vector<CInventoryItem>& list)
{
    const std::size_t count = list.size();
    if (count < 2)
        return;
    bool exchanged = true;
    while (exchanged)
    {
        exchanged = false;
        for (std::size_t i = 1; i < count; ++i)
        {
            // Holds for the content now in record i. The exchange below puts another item there,
            // which is why the inner loop stops at once and leaves the rest to the next pass.
            const int category = list[i].GetSortCategory();
            for (std::size_t j = 0; j < i; ++j)
                if (list[j].GetSortCategory() < category)
                {
                    inventory.SwapItemContents(list[i], list[j]);
                    exchanged = true;
                    break;
                }
        }
    }
}

}

int CInventoryItem::GetSortCategory() const
{
    if (itemTemplate == nullptr)
        return 0;
    const int kind = TemplateInt(itemTemplate, "Type");
    switch (kind)
    {
    case 10:
    case kItemLetter:
    case kItemWeaponParts:
        return 16;
    case kItemWeapon:
        switch (TemplateInt(itemTemplate, "Subtype"))
        {
        case 7:
        case 24:
        case 25:
        case 26: return 15;
        case 6: return 14;
        case 1: return 13;
        case 3: return 12;
        case 2: return 11;
        case 13: return 10;
        case 8: return 9;
        case 4: return 8;
        case 10: return 7;
        case 12: return 6;
        case 0: return 5;
        default: return 0;
        }
    case kItemDoctrineManual: return 4;
    case kItemMedicalKit:
    case kItemWater: return 3;
    case kItemLanternBattery: return 2;
    default: return 1;
    }
}

int CUnitInventory::CountItemsByName(const std::string& templateName) const
{
    // Emptying a record leaves its template name behind, so the name alone would match a slot that
    // holds nothing. A single piece has quantity 0 and counts as 1, while a stack of 5 counts as
    // 5.
    for (const CInventoryItem& item : items)
        if (!item.IsEmpty() && item.templateName == templateName)
            return std::max(1, item.quantity);
    return 0;
}

// Counts filled weapon records in the item list and the weapon slots, but not in the trade stock.
// A subtype of 0 means no filter, so weapons of subtype 0 cannot be asked for on their own.
int CUnitInventory::CountWeapons(int attackType, int subtype) const
{
    int count = 0;
    auto consider = [&](const CInventoryItem& item) {
        if (item.IsEmpty() || item.type != kItemWeapon)
            return;
        if (TemplateInt(item.itemTemplate, "Attack_type") != attackType)
            return;
        if (subtype != 0 && item.subtype != subtype)
            return;
        ++count;
    };
    for (const CInventoryItem& item : items)
        consider(item);
    for (const CInventoryItem& item : weaponSlots)
        consider(item);
    return count;
}

int CUnitInventory::CountMedicalKits() const { return QuantityOfKind(items, kItemMedicalKit); }

int CUnitInventory::CountWater() const { return QuantityOfKind(items, kItemWater); }

int CUnitInventory::CountWeaponParts() const { return QuantityOfKind(items, kItemWeaponParts); }

CInventoryItem* CUnitInventory::FindMedicalKit()
{
    // The search helper is shared with the const counting methods. Casting the const away is valid
    // because `items` belongs to this object, which is not const here.
    return const_cast<CInventoryItem*>(FirstOfKind(items, kItemMedicalKit));
}

bool CUnitInventory::ConsumeMedicalKit()
{
    if (ownerUnit == nullptr)
        return false;
    CInventoryItem* kit = FindMedicalKit();
    if (kit == nullptr)
        return false;
    // The count goes down before the text is rebuilt, so that the tooltip gives the number of kits
    // left.
    --kit->quantity;
    kit->BuildConsumableDescription(false);
    ClearItem(kit);
    return true;
}

int CUnitInventory::RemoveItemsByName(const std::string& templateName, int count)
{
    CInventoryItem* item = FindItemByTemplateName(templateName);
    if (item == nullptr)
        return 0;
    CRPGAttribute* encumbrance =
        ownerUnit != nullptr ? ownerUnit->RpgRecord.GetSecondaryAttribute(RPG_ENCUMBRANCE) : nullptr;
    int removed = 1;
    if (item->quantity > 0)
    {
        // The request is held between 0 and the stack: 3 from a stack of 5 leaves 2, while 8 takes
        // the 5 there are and goes on to empty the record. The return value tells the caller how
        // many really went.
        removed = std::min(item->quantity, std::max(0, count));
        item->quantity -= removed;
        // The load falls by the pieces taken, so 3 pieces of weight 0.5 lighten the owner by 1.5.
        // This has to come before the record's weight is cleared below.
        if (encumbrance != nullptr)
            encumbrance->Decrease(item->weight * static_cast<float>(removed));
        if (item->quantity > 0)
            return removed;
    }
    else if (encumbrance != nullptr)
        encumbrance->Decrease(item->weight);
    // The button keeps its text and the kind stays: the window refresh rewrites both.
    item->itemTemplate = nullptr;
    item->name.clear();
    item->description = CInventoryItem::kEmptyDescription;
    item->weight = 0.0f;
    item->quantity = 0;
    item->image = CInventoryItem::kNoPicture;
    item->rankImage = CInventoryItem::kNoImage;
    item->stats.Reset();
    return removed;
}

void CUnitInventory::ClearTradeStock(bool all)
{
    for (CInventoryItem& item : tradeItems)
    {
        // The emptiness test comes first because the kind is read from the template. Unless `all`
        // is set, goods of the kept kind survive the renewal of the stock.
        if (item.IsEmpty() || (!all && TemplateInt(item.itemTemplate, "Type") == kKeptTradeKind))
            continue;
        item.quantity = 0;
        ClearItem(&item);
    }
}

// The mark lies in the item's stats block, which moves along when content is copied between
// records. A marked item can therefore sit in any of the three lists, and each is cleared.
void CUnitInventory::ClearBuybackFlags()
{
    for (CInventoryItem& item : items)
        item.stats.spareValue = 0;
    for (CInventoryItem& item : weaponSlots)
        item.stats.spareValue = 0;
    for (CInventoryItem& item : tradeItems)
        item.stats.spareValue = 0;
}

void CUnitInventory::SortItems() { SortList(*this, items); }

void CUnitInventory::SortTradeItems() { SortList(*this, tradeItems); }

// Draws anew on each call for the subtypes that use the random source, so two calls for the same
// weapon may differ; a caller that shows and then grants a number must keep it. With a draw of 1,
// subtype 12 of rarity 2 yields 1 + 4 + 2 = 7.
int CUnitInventory::GetScrapPartCount(const CInventoryItem* item) const
{
    if (item == nullptr || item->itemTemplate == nullptr)
        return 0;
    CRpgRandom& random = RpgGame().GetRandom();
    int parts = 0;
    switch (TemplateInt(item->itemTemplate, "Subtype"))
    {
    case 1: parts = random.Below(2) + 2; break;
    case 2:
    case 4:
    case 13: parts = random.Below(2) + 3; break;
    case 3: parts = random.Below(3) + 2; break;
    case 6:
    case 24: parts = random.Below(2) + 1; break;
    case 7:
    case 25:
    case 26: parts = 1; break;
    case 8:
    case 10: parts = random.Below(3) + 3; break;
    case 12: parts = random.Below(2) + 4; break;
    default: break;
    }
    const int rarity = item->stats.rarity;
    if (rarity >= 1 && rarity <= 3)
        parts += rarity;
    return parts;
}

// Adds the parts and the experience to the owner but leaves the weapon in its record, as the const
// pointer shows.
void CUnitInventory::ScrapForParts(const CInventoryItem* item)
{
    if (ownerUnit == nullptr)
        return;
    ownerUnit->AddItemsByTemplate("WeaponParts", GetScrapPartCount(item));
    ownerUnit->RpgRecord.experienceManager.GetExperienceFromAction(kScrapAction);
}

int CUnitInventory::GetRepairPartCost(const CInventoryItem* item) const
{
    // A missing item is priced like the cheapest listed subtypes, 7, 25 and 26, without rarity.
    if (item == nullptr || item->itemTemplate == nullptr)
        return 3;
    int cost = 0;
    switch (TemplateInt(item->itemTemplate, "Subtype"))
    {
    case 1: cost = 6; break;
    case 2: cost = 10; break;
    case 3: cost = 8; break;
    case 4: cost = 12; break;
    case 6: cost = 5; break;
    case 7: cost = 3; break;
    case 8: cost = 12; break;
    case 10: cost = 13; break;
    case 12: cost = 15; break;
    case 13: cost = 11; break;
    case 24: cost = 4; break;
    case 25:
    case 26: cost = 3; break;
    default: break;
    }
    const int rarity = item->stats.rarity;
    if (rarity >= 1 && rarity <= 3)
        cost += 2 * rarity;
    if (ownerUnit != nullptr)
    {
        const float bonus = ownerUnit->RpgRecord.doctrineBonuses.Get("Scraps cost");
        // An infinite bonus is refused because converting it to int has no defined result; NaN
        // already fails the first comparison.
        if (bonus > 0.0f && std::isfinite(bonus))
        {
            // The bonus is cut to whole parts, so 2.9 saves 2 and 0.9 saves nothing. Subtype 8 of
            // rarity 3 costs 12 + 6 = 18, or 16 with a bonus of 2.5. A bonus larger than the cost
            // still leaves one part to pay.
            cost -= static_cast<int>(bonus);
            if (cost < 1)
                cost = 1;
        }
    }
    return cost;
}

}
