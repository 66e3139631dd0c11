/*
 * Builds a unit's records and gives the basic steps on them: emptying, swapping, setting the owner
 * and finding. The finders search the unit's own items from the first slot up, so goods on trade
 * and weapons in their slots are not found.
 */
#include "game/world/inventory/UnitInventory.h"

namespace Ashgrave
{

// Both lists get their full length before the windows are bound, because binding needs the records
// to exist.
CUnitInventory::CUnitInventory() : items(kItemSlots), tradeItems(kTradeSlots) { BindSlotWindows(); }

CUnitInventory::~CUnitInventory() = default;

void CUnitInventory::ClearItem(CInventoryItem* item)
{
    // The callers take a piece off first, so a stack keeps its record
    // until its last piece is gone.
    if (item == nullptr || item->quantity > 0)
        return;
    item->MakeEmpty();
}

void CUnitInventory::SwapItemContents(CInventoryItem& a, CInventoryItem& b)
{
    if (&a == &b)
        return;
    CInventoryItem held;
    held = a;
    a = b;
    b = held;
}

void CUnitInventory::SetOwner(CBaseUnit* unit)
{
    for (CInventoryItem& item : items)
        item.owner = unit;
    for (CInventoryItem& item : tradeItems)
        item.owner = unit;
    for (CInventoryItem& item : weaponSlots)
        item.owner = unit;
}

CInventoryItem* CUnitInventory::GetWeaponSlot(int number)
{
    // Users count from 1 and the array from 0: number 3 gives index 2, while 0 and 4 give null.
    return number >= 1 && number <= static_cast<int>(kWeaponSlots) ? &weaponSlots[static_cast<std::size_t>(number - 1)]
                                                                  : nullptr;
}

CInventoryItem* CUnitInventory::FindItemByTemplateName(const std::string& templateName)
{
    for (CInventoryItem& item : items)
        if (!item.IsEmpty() && item.templateName == templateName)
            return &item;
    return nullptr;
}

CInventoryItem* CUnitInventory::FindItemByKind(std::int32_t kind)
{
    for (CInventoryItem& item : items)
        if (!item.IsEmpty() && item.type == kind)
            return &item;
    return nullptr;
}

}
