#ifndef ASHGRAVE_UNITINVENTORY_H
#define ASHGRAVE_UNITINVENTORY_H

// A unit's inventory: a fixed set of records, each bound to one slot of the
// inventory window for the inventory's whole life: 15 for the unit's own
// items, 20 for the goods a trader offers (every inventory has them, only a
// trader's are filled), the three weapon slots and the record of the item
// being dragged. Records are only filled, emptied and copied, never
// inserted or erased, so a pointer to a record stays valid as long as the
// inventory. The windows are the GUI's and outlive it.

#include "game/inventory/InventoryItem.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Ashgrave
{

class CBaseUnit;

/// The action that waits for the player's confirmation (0: none).
struct CPendingAction
{
    std::int32_t code = 0;           ///< what waits; 0 none
    CInventoryItem* item = nullptr;  ///< the record it concerns, not owned
    std::int32_t value = 0;          ///< a count or index
    float price = 0.0f;              ///< the price asked
    std::string text;                ///< the question shown
    std::string name;                ///< the item's name
};

/// A unit's inventory.
class CUnitInventory
{
public:
    /// Records in the item list.
    static constexpr std::size_t kItemSlots = 15;
    /// Records in the trade list.
    static constexpr std::size_t kTradeSlots = 20;
    /// Weapon slots, numbered 1 to 3 by their users.
    static constexpr std::size_t kWeaponSlots = 3;

    /// 15 and 20 empty records, three empty weapon slots and the drag
    /// record; every index -1, no owner, weapons equipped automatically.
    CUnitInventory();
    /// The records go; the windows stay the GUI's.
    ~CUnitInventory();
    CUnitInventory(const CUnitInventory&) = delete;
    CUnitInventory& operator=(const CUnitInventory&) = delete;

    /// Empties the record when it holds no more pieces (quantity 0 or
    /// less); nothing for null or a stack with pieces left.
    void ClearItem(CInventoryItem* item);
    /// Exchanges the content of two records; their slots' fields stay.
    void SwapItemContents(CInventoryItem& a, CInventoryItem& b);
    /// Makes the unit the owner of every record but the drag record.
    void SetOwner(CBaseUnit* unit);
    /// The weapon slot of number 1 to 3, or null for another number.
    CInventoryItem* GetWeaponSlot(int number);
    /// The first record of `items` holding a template of that "Name", or null.
    CInventoryItem* FindItemByTemplateName(const std::string& templateName);
    /// The first record of `items` holding an item of that kind, or null.
    CInventoryItem* FindItemByKind(std::int32_t kind);

    // --- the slot windows (InventorySlotWindows.cpp) -----------------------------------

    /// Styles the in-game windows' titles and binds every record to its
    /// slot's button and overlay windows. The overlays are made once, for
    /// the first inventory built while the layout's buttons exist, and
    /// shared by every inventory; in the editor the records get none.
    void BindSlotWindows();
    /// Forgets the shared overlay windows (the GUI keeps them), for a GUI
    /// whose layouts went: the next inventory built makes them anew.
    static void ReleaseSharedSlotWindows();

    // --- the pending action (PendingAction.cpp) -----------------------------------------

    /// The pending action idle again: no code, item, count or price, empty texts.
    void ClearPendingAction();

    // --- the data model, in declaration order ------------------------------------------

    std::vector<CInventoryItem> items;                        ///< the unit's items, 0 .. 14
    std::vector<CInventoryItem> tradeItems;                   ///< a trader's goods, 0 .. 19
    std::array<CInventoryItem, kWeaponSlots> weaponSlots;     ///< the weapon slots 1 .. 3
    std::int32_t selectedSlot = -1;          ///< the selected record's index; -1 none
    std::int32_t dragSourceSlot = -1;        ///< where a drag started; -1 none
    std::int32_t lastSelectedEquipSlot = -1; ///< the weapon slot (1 .. 3) selected last; -1 none
    CBaseUnit* ownerUnit = nullptr;          ///< the unit owning the inventory, not owned
    bool countWeight = false;                ///< added items charge their weight to the owner
    bool autoEquip = true;                   ///< a picked-up weapon goes into a free weapon slot
    bool autoEquipSyncing = false;           ///< the window is writing `autoEquip` into its box
    bool dragging = false;                   ///< a drag is running
    CInventoryItem dragItem;                 ///< the dragged item's record
    CInventoryItem* dragSourceItem = nullptr; ///< the record the drag started from, not owned
    std::int32_t dragSourceKind = 0;         ///< 0 items, 1 a weapon slot, 2 trade items
    CPendingAction pending;                  ///< the action waiting for confirmation
};

}

#endif
