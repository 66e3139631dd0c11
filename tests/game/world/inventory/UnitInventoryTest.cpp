// The unit inventory's records: the slot layout of a new inventory, what an
// assignment carries and what stays with the slot, emptying a record, the
// exchange of two records' content and the owner of the records.

#include "tests/game/support/RecordingWindowFakes.h"

#include "game/world/inventory/InventoryItem.h"
#include "game/world/inventory/UnitInventory.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/world/units/BaseUnit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Ashgrave::CInventoryItem;
using Ashgrave::CUnitInventory;
using CWindow = GameFakes::TSwitchedWindow<TorvaneApi::IGUIWindow>;

/// Whether the record's content is that of the empty record.
void ExpectEmptyContent(const CInventoryItem& item)
{
    // The windows and the owner are not looked at here, because they belong to the slot and not to
    // its content. That is why the same check serves a new record, a cleared one that is still
    // bound to its button and the emptied side of a swap.
    EXPECT_TRUE(item.IsEmpty());
    EXPECT_EQ("", item.name);
    EXPECT_EQ("Empty", item.description);
    EXPECT_EQ(0, item.type);
    EXPECT_EQ(0, item.subtype);
    EXPECT_EQ(0.0f, item.weight);
    EXPECT_EQ(0, item.quantity);
    EXPECT_EQ(Ashgrave::CItemStats::kUnrolled, item.stats.rarity);
    // An empty record has a durability of -1, while its quantity is 0, so the two cannot be tested
    // against one shared empty value.
    EXPECT_EQ(-1, item.stats.durability);
    EXPECT_EQ("set:Dedaro_Inventory image:Nothing", item.image);
    EXPECT_EQ("set:TaharezLook image:Empty", item.rankImage);
}

/// A record holding a rifle in a slot of its own, with its windows and owner.
struct SBoundRecord
{
    // The item gets the addresses of this object's own windows, so the object has to stay where it
    // was built. A copy of it would hold an item that still points to the windows of the first.
    explicit SBoundRecord(Ashgrave::CBaseUnit* owner)
    {
        item.slotWindow = &button;
        item.imageWindow = &picture;
        item.rankWindow = &rank;
        item.enhancementWindow = &enhancement;
        item.selectionWindow = &selection;
        item.owner = owner;
        item.enhancementImage = "set:Dedaro_Inventory image:Enhanced";
        item.selectionImage = "set:Dedaro_Inventory image:Selected";
    }
    // Sets just what travels with an item and leaves the windows, the owner and the enhancement
    // and selection images of the constructor alone. The template is kept by address, so it has to
    // outlive the record.
    void Fill(TorvaneApi::IRPGItemsTemplate* itemTemplate)
    {
        item.itemTemplate = itemTemplate;
        item.templateName = "Rifle_M1903";
        item.name = "Springfield";
        item.description = "A rifle";
        item.type = Ashgrave::kItemWeapon;
        item.subtype = 7;
        item.weight = 4.5f;
        item.stats.durability = 40;
        item.stats.maxDurability = 80;
        // A quantity of 0 is what lets ClearItem empty the record. A test that needs pieces left
        // must set the quantity after Fill.
        item.quantity = 0;
        item.image = "set:Dedaro_Inventory image:Rifle";
        item.rankImage = "set:Dedaro_Inventory image:Rank2";
        button.text = "Springfield";
    }

    // The windows stand before the item, so they are built first and destroyed last, and the
    // item's pointers are good for its whole life.
    CWindow button, picture, rank, enhancement, selection;
    CInventoryItem item;
};

TEST(UnitInventoryTest, ANewInventoryHasItsFixedEmptyRecordsAndEveryIndexUnset)
{
    CUnitInventory inventory;
    ASSERT_EQ(15u, inventory.items.size());
    ASSERT_EQ(20u, inventory.tradeItems.size());
    for (const CInventoryItem& item : inventory.items)
        ExpectEmptyContent(item);
    for (const CInventoryItem& item : inventory.tradeItems)
        ExpectEmptyContent(item);
    for (const CInventoryItem& item : inventory.weaponSlots)
        ExpectEmptyContent(item);
    ExpectEmptyContent(inventory.dragItem);
    EXPECT_EQ(nullptr, inventory.items[0].slotWindow);
    EXPECT_EQ(nullptr, inventory.items[0].owner);
    EXPECT_TRUE(inventory.autoEquip);
    EXPECT_FALSE(inventory.autoEquipSyncing || inventory.dragging || inventory.countWeight);
    // Unset is -1 because 0 is already the index of the first slot.
    EXPECT_EQ(-1, inventory.selectedSlot);
    EXPECT_EQ(-1, inventory.dragSourceSlot);
    EXPECT_EQ(-1, inventory.lastSelectedEquipSlot);
    EXPECT_EQ(nullptr, inventory.dragSourceItem);
    EXPECT_EQ(nullptr, inventory.ownerUnit);
    EXPECT_EQ(0, inventory.pending.code);
    // Weapon slots are asked for by numbers from 1: number 1 is weaponSlots[0] and number 3 is
    // weaponSlots[2]. The numbers just outside, 0 and 4, give null, so a caller has to check the
    // result.
    EXPECT_EQ(&inventory.weaponSlots[0], inventory.GetWeaponSlot(1));
    EXPECT_EQ(&inventory.weaponSlots[2], inventory.GetWeaponSlot(3));
    EXPECT_EQ(nullptr, inventory.GetWeaponSlot(0));
    EXPECT_EQ(nullptr, inventory.GetWeaponSlot(4));
}

TEST(UnitInventoryTest, AssignmentCarriesTheItemAndTheSlotKeepsItsWindowsImagesAndOwner)
{
    Ashgrave::CRPGItemsTemplate rifle;
    Ashgrave::CBaseUnit bob("Bob", nullptr, "TeammateUnit", nullptr);
    Ashgrave::CBaseUnit ann("Ann", nullptr, "TeammateUnit", nullptr);
    SBoundRecord source(&bob);
    source.Fill(&rifle);
    SBoundRecord target(&ann);

    // The target was never filled, so what it holds afterwards came from the source, while its
    // button, picture, selection window and owner must still be its own.
    target.item = source.item;
    EXPECT_EQ(&rifle, target.item.itemTemplate);
    EXPECT_EQ("Rifle_M1903", target.item.templateName);
    EXPECT_EQ("Springfield", target.item.name);
    EXPECT_EQ("A rifle", target.item.description);
    EXPECT_EQ(7, target.item.subtype);
    EXPECT_EQ(4.5f, target.item.weight);
    EXPECT_EQ(40, target.item.stats.durability);
    EXPECT_EQ("set:Dedaro_Inventory image:Rank2", target.item.rankImage);
    EXPECT_EQ(&target.button, target.item.slotWindow);
    EXPECT_EQ(&target.picture, target.item.imageWindow);
    EXPECT_EQ(&target.selection, target.item.selectionWindow);
    EXPECT_EQ(&ann, target.item.owner);
    EXPECT_EQ("set:Dedaro_Inventory image:Enhanced", target.item.enhancementImage);

    // A temporary copy takes the slot's fields too.
    const CInventoryItem copy(source.item);
    // Copy construction differs from assignment here: it takes over the windows and the owner as
    // well. To put an item into a slot, assign to the slot's record, since a record built as a
    // copy points to the other slot's button.
    EXPECT_EQ(&source.button, copy.slotWindow);
    EXPECT_EQ(&bob, copy.owner);

    source.item = source.item;
    EXPECT_EQ("Springfield", source.item.name) << "assigning a record to itself changes nothing";
}

TEST(UnitInventoryTest, ClearingEmptiesOnlyARecordWithoutPiecesLeftAndBlanksItsButton)
{
    Ashgrave::CRPGItemsTemplate kit;
    struct SRow
    {
        int quantity;
        bool emptied;
    };
    // ClearItem looks at the count that is left. A record with 1 piece still counts as filled, so
    // the last piece has to be taken off before the call; 0 and -1 both empty the record.
    for (const SRow& row : std::vector<SRow>{{2, false}, {1, false}, {0, true}, {-1, true}})
    {
        SCOPED_TRACE(row.quantity);
        CUnitInventory inventory;
        SBoundRecord record(nullptr);
        record.Fill(&kit);
        // Fill has just written 0, so the row's quantity has to come after it.
        record.item.quantity = row.quantity;
        inventory.ClearItem(&record.item);
        if (!row.emptied)
        {
            EXPECT_EQ(&kit, record.item.itemTemplate);
            EXPECT_EQ("Springfield", record.button.text);
            EXPECT_EQ(40, record.item.stats.durability);
            continue;
        }
        ExpectEmptyContent(record.item);
        EXPECT_EQ("", record.button.text);
        // Clearing also sets the two images that an assignment leaves with the slot back to the
        // empty image, so no mark of the old item stays on the slot.
        EXPECT_EQ("set:TaharezLook image:Empty", record.item.enhancementImage);
        EXPECT_EQ("set:TaharezLook image:Empty", record.item.selectionImage);
        EXPECT_EQ(&record.button, record.item.slotWindow) << "the record stays bound to its slot";
    }
    CUnitInventory inventory;
    // Null is accepted and does nothing; the test passes here by coming back from the call.
    inventory.ClearItem(nullptr);
    // A record without windows is emptied without touching any.
    CInventoryItem loose;
    // The quantity is left as constructed, so nothing holds the clearing back, and the null
    // windows have to be stepped over.
    loose.itemTemplate = &kit;
    inventory.ClearItem(&loose);
    EXPECT_TRUE(loose.IsEmpty());
}

TEST(UnitInventoryTest, SwappingMovesAWeaponIntoAnEmptyWeaponSlotAndEachKeepsItsButton)
{
    Ashgrave::CRPGItemsTemplate rifle;
    CUnitInventory inventory;
    CWindow listButton, slotButton;
    // Both names are references into the inventory, so the swap below works on its real records
    // and not on copies.
    CInventoryItem& listed = inventory.items[3];
    CInventoryItem& slot = *inventory.GetWeaponSlot(2);
    listed.slotWindow = &listButton;
    slot.slotWindow = &slotButton;
    listed.itemTemplate = &rifle;
    listed.name = "Springfield";
    listed.type = Ashgrave::kItemWeapon;
    listed.stats.maxDurability = 80;

    // The weapon slot was empty, so the exchange is in effect a move: the list record has to end
    // up empty and must not keep a second rifle.
    inventory.SwapItemContents(listed, slot);
    ExpectEmptyContent(listed);
    EXPECT_EQ(&rifle, slot.itemTemplate);
    EXPECT_EQ("Springfield", slot.name);
    EXPECT_EQ(80, slot.stats.maxDurability);
    EXPECT_EQ(&listButton, listed.slotWindow);
    EXPECT_EQ(&slotButton, slot.slotWindow);

    // Emptying one side before reading the other would lose the rifle when both sides are the same
    // record.
    inventory.SwapItemContents(slot, slot);
    EXPECT_EQ(&rifle, slot.itemTemplate) << "a record swapped with itself keeps its item";
}

TEST(UnitInventoryTest, TheOwnerReachesEveryRecordButTheDragRecordAndShowingSkipsMissingWindows)
{
    Ashgrave::CBaseUnit trader("Trader", nullptr, "NPCUnit", nullptr);
    Ashgrave::CBaseUnit bob("Bob", nullptr, "TeammateUnit", nullptr);
    CUnitInventory inventory;
    // The drag record gets a different owner first, so that a SetOwner which reached it would show
    // up as the trader below.
    inventory.dragItem.owner = &bob;
    inventory.SetOwner(&trader);
    for (const CInventoryItem& item : inventory.items)
        EXPECT_EQ(&trader, item.owner);
    for (const CInventoryItem& item : inventory.tradeItems)
        EXPECT_EQ(&trader, item.owner);
    for (const CInventoryItem& item : inventory.weaponSlots)
        EXPECT_EQ(&trader, item.owner);
    EXPECT_EQ(&bob, inventory.dragItem.owner);

    // The image and enhancement windows stay null on purpose, so both calls of ShowSlotWindows
    // have to pass over them.
    CWindow button, rank, selection;
    CInventoryItem& item = inventory.items[0];
    item.slotWindow = &button;
    item.rankWindow = &rank;
    item.selectionWindow = &selection;
    item.ShowSlotWindows(false);
    EXPECT_FALSE(button.visible);
    EXPECT_FALSE(rank.visible);
    EXPECT_TRUE(selection.visible) << "the selection frame keeps its state";
    item.ShowSlotWindows(true);
    EXPECT_TRUE(button.visible && rank.visible);
}

}
