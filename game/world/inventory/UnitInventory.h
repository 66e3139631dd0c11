#ifndef ASHGRAVE_UNITINVENTORY_H
#define ASHGRAVE_UNITINVENTORY_H

// A unit's inventory: a fixed set of records, each bound to one slot of the
// inventory window for the inventory's whole life: 15 for the unit's own
// items, 20 for the goods a trader offers (every inventory has them, only a
// trader's are filled), the three weapon slots and the record of the item
// being dragged. Records are only filled, emptied and copied, never
// inserted or erased, so a pointer to a record stays valid as long as the
// inventory. The windows are the GUI's and outlive it.

#include "game/world/inventory/InventoryItem.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace TorvaneApi
{
class IRPGItemsTemplate;
}

namespace Ashgrave
{

class CBaseUnit;
class CItem;
class CTeammateUnit;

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

    // --- adding items (InventoryAdding.cpp) ---------------------------------------------
    //
    // An item is placed by its template's "Type": medical kits, water and
    // weapon parts gather in one stack each whatever their names, other
    // "Stackable" items stack by shown name, everything else takes the
    // first empty record. A list never grows: without room the item is
    // refused (false) and nothing changes. While `countWeight` is set, a
    // piece placed in `items` charges its weight to the owner's Encumbrance.

    /// Takes the item an actor carries (its template and stats) into
    /// `items`, or a weapon into the first free weapon slot when asked;
    /// false for an actor without template or when there is no room.
    bool AddItem(CItem* item, bool toWeaponSlot);
    /// As above for a template and a stats block (the actor's content).
    bool AddItem(TorvaneApi::IRPGItemsTemplate* itemTemplate, const CItemStats& stats, bool toWeaponSlot);
    /// Takes the item an actor carries into the trade list, described for buying; no weight, no weapon slots.
    bool AddTradeItem(CItem* item);
    /// As above for a template and a stats block.
    bool AddTradeItem(TorvaneApi::IRPGItemsTemplate* itemTemplate, const CItemStats& stats);

    /// The stats block of a piece of the template made at that rarity: a
    /// weapon takes the rarity (0 common .. 3 unique; 10 rolls one from the
    /// player's level) and the random bonuses it gives; weapon parts are
    /// marked so that the piece adds exactly one part; any other kind keeps
    /// a fresh block.
    static CItemStats MakePieceStats(TorvaneApi::IRPGItemsTemplate* itemTemplate, int rarity);
    /// Makes `count` pieces of the item template for the owner unit, all of
    /// one rolled stats block (MakePieceStats at the template's "Rarity");
    /// a piece without room is dropped at the owner's feet as a
    /// "PickupItem". How many pieces were placed or dropped; 0 for an
    /// unknown template.
    int AddItemsByTemplate(const std::string& templateName, int count);

    // --- queries, removal and upkeep (InventoryQueries.cpp) ------------------------------

    /// The count of the first filled record of `items` of that template name, at least 1; 0 when none.
    int CountItemsByName(const std::string& templateName) const;
    /// The filled weapons of `items` and the weapon slots of that attack
    /// type and, unless `subtype` is 0, of that subtype.
    int CountWeapons(int attackType, int subtype) const;
    /// The quantity of the first medical kit record; 0 when none.
    int CountMedicalKits() const;
    /// The quantity of the first water record; 0 when none.
    int CountWater() const;
    /// The quantity of the first weapon-parts record; 0 when none.
    int CountWeaponParts() const;
    /// The first medical kit record of `items`, or null.
    CInventoryItem* FindMedicalKit();
    /// Uses one medical kit; false without an owner unit or a kit.
    bool ConsumeMedicalKit();
    /// Takes up to `count` pieces of the first record of that template name
    /// and their weight off the owner; how many pieces went (0 when none).
    int RemoveItemsByName(const std::string& templateName, int count);
    /// Empties every filled trade record; kind 10 only with `all`.
    void ClearTradeStock(bool all);
    /// Clears the buyback mark of every record of the lists and weapon slots.
    void ClearBuybackFlags();
    /// Sorts `items` by sort category, highest first, empty records last.
    void SortItems();
    /// Sorts `tradeItems` as SortItems does.
    void SortTradeItems();
    /// The weapon parts scrapping the item yields (drawn); 0 for null or no template.
    int GetScrapPartCount(const CInventoryItem* item) const;
    /// Gives the owner unit the item's scrap parts and the scrapping's
    /// experience; the caller removes the item.
    void ScrapForParts(const CInventoryItem* item);
    /// The weapon parts repairing the item costs, less the owner's "Scraps
    /// cost" bonus (never below 1 then); 3 for null or no template.
    int GetRepairPartCost(const CInventoryItem* item) const;

    // --- medical kits and water (MedicalKits.cpp) -------------------------------------------

    /// The owner heals the patient with the first kit of `items` (a party
    /// member's when it has none, or with `searchParty` when its own is used
    /// up): the amount is the kit's range plus the owner's Medical skill and
    /// bonuses, started on the patient. False for a patient at full health,
    /// no owner, no kit, or a patient still healing.
    bool UseMedicalKit(CTeammateUnit* patient, bool searchParty);
    /// The owner gives the drinker the first water of `items` (the party is
    /// not searched); false for a drinker at full stamina, no owner, no
    /// water, or a drinker still drinking.
    bool DrinkWater(CTeammateUnit* drinker);

    // --- item texts (ItemTexts.cpp) ---------------------------------------------------------

    /// Builds the record's tooltip with the builder of its kind; without a
    /// template the unarmed attack when `allowUnarmed`, else nothing.
    void DescribeItem(CInventoryItem* item, bool buying, bool allowUnarmed);

    // --- the inventory window (InventoryRefresh.cpp) ----------------------------------------

    /// Charges the weight of `items` and the weapon slots to the owner's
    /// Encumbrance and shows it on "Encumbrance_ProgressBar"; nothing without an owner unit.
    void UpdateEncumbrance();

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

    // --- drag and drop (InventoryDragDrop.cpp) ------------------------------------------
    //
    // The inventory screen drives a drag on the selected member's inventory:
    // a left press picks the item under the mouse up, mouse moves carry its
    // icon, the release drops it on the slot under the mouse. Every drop
    // ends the drag, whether it moved anything or not.

    /// The slot a window of the inventory screen stands for: its index, and
    /// its kind into `kind` (0 item list, 1 weapon slot, 2 trade list, 3 the
    /// player's own button, 4 a party member's HUD button; the index of the
    /// last two is the member's party index). -1 for a window that is no
    /// slot, `kind` then left as it was.
    static int GetSlotFromWindowId(unsigned int windowId, int& kind);
    /// Starts a drag from the filled, enabled slot under the mouse (item
    /// list, weapon slot or the trade partner's list); false while a drag
    /// runs, while the owner scraps, without a teammate owner or without an
    /// item there.
    bool PickUpItem();
    /// Centres the dragged item's icon on the mouse and shows it; nothing
    /// without the drag record's window.
    void MoveDraggedIcon();
    /// Ends the drag over the slot under the mouse: moves, swaps, equips,
    /// starts a sale or a purchase, or hands the item to a party member.
    /// True when items changed places or went to a member, so that the
    /// caller redraws the window.
    bool DropItem();

    // --- letters (InventoryLetters.cpp) -------------------------------------------------

    /// Opens "InvLetter" with the selected letter item's text (from the
    /// project's letter folder; empty when it cannot be read) and notes it
    /// in the journal; the inventory popups close first. Nothing more for
    /// no selection or an item that is no letter.
    void ReadLetter();
    /// Hides "InvLetter".
    void CloseLetter();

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
    bool autoEquipSyncing = false;           ///< the window wrote `autoEquip` into its box; the box's report is still to come
    bool dragging = false;                   ///< a drag is running
    CInventoryItem dragItem;                 ///< the dragged item's record
    CInventoryItem* dragSourceItem = nullptr; ///< the record the drag started from, not owned
    std::int32_t dragSourceKind = 0;         ///< 0 items, 1 a weapon slot, 2 trade items
    CPendingAction pending;                  ///< the action waiting for confirmation

private:
    /// The placement both lists share: into `tradeItems`, described for
    /// buying and weightless, when `forSale`, else into `items` (or a free
    /// weapon slot when `toWeaponSlot`).
    bool PlaceItem(TorvaneApi::IRPGItemsTemplate* itemTemplate, const CItemStats& stats, bool forSale,
                   bool toWeaponSlot);
};

/// The next number of the drops the party's items share ("DropItem_" +
/// number): 0 first, one more per drop, so drop names stay unique in a run.
int NextPartyDropNumber();

}

#endif
