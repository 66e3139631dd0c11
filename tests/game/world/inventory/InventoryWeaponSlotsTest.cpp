// A party member's weapon slots, drops, gifts and pick-ups on real units in
// a scene of the real logic module: the carrier and dropped actors are the
// game's own pickup items, so what lies on the ground and what is left
// behind is what the logic module holds.

#include "tests/game/support/ItemsFixture.h"

#include "game/world/inventory/PartyList.h"
#include "game/world/units/party/TeammateUnit.h"

#include <TorvaneApi/Logic.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CInventoryItem;
using Ashgrave::CItem;
using Ashgrave::CItemStats;
using Ashgrave::CTeammateUnit;

// Templates are defined by name, given to a unit as records in its item list or weapon slots, and
// then armed, dropped, given away or collected. The results are read from both sides: the unit's
// records and active slot, and the actors that the logic module holds. Several operations pass an
// item through a temporary carrier actor, so most tests end by checking that none is left. Slot
// numbers run from 1 to 3 while the weaponSlots array counts from 0, and the two are easily
// confused.
class InventoryWeaponSlotsTest : public ItemsFixture::ItemsTest
{
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        Define("Rifle", {{"Type", "1"}, {"Subtype", "2"}, {"Attack_type", "2"}, {"Max_damage", "20"}});
        Define("Water", {{"Type", "11"}});
        Define("Medkit", {{"Type", "7"}});
        // Stone and Rope share a type and differ only in stacking. Stones take a record each, so
        // 15 of them fill an item list.
        Define("Stone", {{"Type", "4"}, {"Stackable", "0"}});
        Define("Rope", {{"Type", "4"}, {"Stackable", "1"}});
        bob->SetPosition(TorvaneMath::CVector3(4.0f, 0.0f, -3.0f));
    }
    void TearDown() override
    {
        // The party list is global and is given bare pointers to the units, so it is cleared
        // before bob is destroyed. Bob in turn goes before the base class takes down what he was
        // used with.
        Ashgrave::GetPartyList().Clear();
        bob.reset();
        ItemsTest::TearDown();
    }

    // Properties are set as text, and one without a row keeps the template's default. Water and
    // Medkit name no Stackable value and still stack in the tests below.
    Ashgrave::CRPGItemsTemplate* Define(const std::string& name, std::vector<std::pair<const char*, std::string>> rows)
    {
        Ashgrave::CRPGItemsTemplate* made = rules.templates.GetOrCreateItemsTemplate(name);
        made->SetPropertyValue("Name", name);
        for (const auto& row : rows)
            made->SetPropertyValue(row.first, row.second);
        return made;
    }
    Ashgrave::CRPGItemsTemplate* Find(const std::string& name) { return rules.templates.FindItemsTemplate(name); }
    /// `count` pieces of the template into the unit's list (or its free weapon slots).
    void Give(CTeammateUnit& unit, const std::string& name, int count = 1, bool toSlot = false)
    {
        // A failed ASSERT returns from this helper only, not from the test that called it, so the
        // test runs on and later checks may fail as well.
        for (int piece = 0; piece < count; ++piece)
            ASSERT_TRUE(unit.Inventory.AddItem(Find(name), CItemStats(), toSlot)) << name;
    }
    /// The names of the logic module's actors that start with `prefix`.
    std::vector<std::string> ActorsNamed(const std::string& prefix) const
    {
        std::vector<std::string> names;
        // The prefix match lets "Drop" find dropped items and dropped weapons alike.
        for (TorvaneApi::IActor* actor : logic->ActorGetAll())
            if (actor->GetName().rfind(prefix, 0) == 0)
                names.push_back(actor->GetName());
        return names;
    }
    /// No carrier actor outlived the operation that made it.
    void ExpectNoCarrierLeft()
    {
        for (const char* carrier : {"Inventory_Item", "Equipped_Item", "StartTeammate_Item"})
            EXPECT_FALSE(Exists(carrier)) << carrier;
    }
    static std::string InHand(CTeammateUnit& unit)
    {
        // "nothing" means there is no weapon object at all, as on a new unit that has armed
        // nothing. Bare hands after activating an empty slot or losing the active weapon are a
        // weapon of their own, named Fists.
        return unit.GetCurrentWeapon() != nullptr ? unit.GetCurrentWeapon()->templateName : "nothing";
    }

    std::unique_ptr<CTeammateUnit> bob = std::make_unique<CTeammateUnit>("Bob", nullptr, "TeammateUnit", nullptr);
};

TEST_F(InventoryWeaponSlotsTest, CyclingWrapsToTheFirstSlotAndAnEmptySlotLeavesBareHandsWithThatSlotActive)
{
    Give(*bob, "Pistol", 1, true);
    Give(*bob, "Rifle", 1, true);
    // Slot 2 emptied, the rifle stays in slot 3.
    bob->Inventory.weaponSlots[2] = bob->Inventory.weaponSlots[1];
    bob->Inventory.weaponSlots[1].MakeEmpty();
    struct SRow
    {
        int selected;       ///< the last selected slot before
        int active;         ///< the active slot after
        const char* inHand;
    };
    // With nothing selected (-1) the cycle starts at slot 1. From 1 it goes to the empty slot 2,
    // which is not skipped but becomes active with Fists in hand, then to 3, and from 3 back to 1.
    const SRow rows[] = {{-1, 1, "Pistol"}, {1, 2, "Fists"}, {2, 3, "Rifle"}, {3, 1, "Pistol"}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.selected);
        bob->Inventory.lastSelectedEquipSlot = row.selected;
        bob->CycleWeaponSlot();
        EXPECT_EQ(row.active, bob->ActiveWeaponSlot);
        EXPECT_EQ(row.active, bob->Inventory.lastSelectedEquipSlot);
        EXPECT_EQ(row.inHand, InHand(*bob));
        EXPECT_EQ("Pistol", bob->Inventory.weaponSlots[0].templateName) << "arming leaves the record in its slot";
        EXPECT_EQ("Rifle", bob->Inventory.weaponSlots[2].templateName);
        ExpectNoCarrierLeft();
    }

    // The weapon put away keeps the rounds it had loaded.
    bob->GetCurrentWeapon()->ammoCount = 7;
    EXPECT_TRUE(bob->ActivateWeaponSlot(3));
    // The last row left the pistol of slot 1 in hand with 7 rounds. Switching to slot 3 writes
    // that count into the pistol's record, where stats.slotIndex holds it in spite of its name.
    EXPECT_EQ(7, bob->Inventory.weaponSlots[0].stats.slotIndex);
    // Slots 0 and 4 lie just outside the range 1 to 3; both are refused and slot 3 stays active.
    EXPECT_FALSE(bob->ActivateWeaponSlot(0));
    EXPECT_FALSE(bob->ActivateWeaponSlot(4));
    EXPECT_EQ(3, bob->ActiveWeaponSlot);
}

TEST_F(InventoryWeaponSlotsTest, ADropLeavesOnePieceAtTheFeetAndWeaponAndItemDropsShareOneCounter)
{
    Give(*bob, "Water", 4);
    Give(*bob, "Pistol", 1, true);
    Give(*bob, "Rifle", 1, true);
    ASSERT_TRUE(bob->ActivateWeaponSlot(1));
    bob->Inventory.selectedSlot = 0;
    bob->DropSelectedInventoryItem();
    EXPECT_EQ(3, bob->Inventory.items[0].quantity);
    const std::vector<std::string> items = ActorsNamed("DropItem_");
    // The ASSERT stops the test here if nothing was dropped, since items[0] is read in the lines
    // that follow.
    ASSERT_EQ(1u, items.size());
    auto* bottle = dynamic_cast<CItem*>(logic->ActorGet(items[0]));
    ASSERT_NE(nullptr, bottle);
    EXPECT_EQ("Water", bottle->GetPropertyValue("Template"));
    EXPECT_FLOAT_EQ(4.0f, bottle->GetPosition().x);
    // The x and z are the unit's own, while the height is measured from the ground and raised by
    // 0.1.
    EXPECT_FLOAT_EQ(ItemsFixture::kGround + 0.1f, bottle->GetPosition().y);
    EXPECT_FLOAT_EQ(-3.0f, bottle->GetPosition().z);
    EXPECT_TRUE(scene->Lootables.Contains(bottle));
    EXPECT_FALSE(bottle->IsSerializable());

    // The active slot's weapon: dropped, and the next filled slot taken up.
    bob->Inventory.lastSelectedEquipSlot = 1;
    bob->DropSelectedSlotWeapon();
    EXPECT_TRUE(bob->Inventory.weaponSlots[0].IsEmpty());
    EXPECT_EQ(2, bob->ActiveWeaponSlot);
    EXPECT_EQ("Rifle", InHand(*bob));
    // The number is read from the name because the counter need not start at a known value. If the
    // first drop was DropItem_7, the weapon must be DropWeapon_8 and the next item DropItem_9.
    const int itemNumber = std::stoi(items[0].substr(items[0].find('_') + 1));
    EXPECT_EQ(std::vector<std::string>{"DropWeapon_" + std::to_string(itemNumber + 1)}, ActorsNamed("DropWeapon_"));
    bob->DropSelectedInventoryItem();
    EXPECT_TRUE(Exists("DropItem_" + std::to_string(itemNumber + 2)));
    EXPECT_EQ(2, bob->Inventory.items[0].quantity);
    ExpectNoCarrierLeft();
}

TEST_F(InventoryWeaponSlotsTest, AFallenMemberLeavesOnePieceOfEachRecordAndTheWeaponsOfItsSlots)
{
    // The records fill in order: the kits in items[0], the rope in items[1], the stone in items[2]
    // and the letter in items[3]. The checks after the death rely on these places.
    Give(*bob, "Medkit", 3);
    Give(*bob, "Rope");
    Give(*bob, "Stone");
    Define("Letter", {{"Type", "2"}});
    Give(*bob, "Letter");
    Give(*bob, "Pistol", 1, true);
    Give(*bob, "Rifle", 1, true);
    ASSERT_TRUE(bob->ActivateWeaponSlot(1));

    bob->Die(false);

    std::vector<std::string> dropped;
    for (const std::string& name : ActorsNamed("Drop"))
        if (auto* piece = dynamic_cast<CItem*>(logic->ActorGet(name)))
            dropped.push_back(piece->GetPropertyValue("Template"));
    // Sorted so that the comparison does not depend on the order in which the module lists its
    // actors.
    std::sort(dropped.begin(), dropped.end());
    // The extra parentheses keep the macro from taking the commas in the braces as separators
    // between its arguments.
    EXPECT_EQ((std::vector<std::string>{"Medkit", "Pistol", "Rifle", "Rope", "Stone"}), dropped)
        << "a letter cannot lie on the ground";
    EXPECT_EQ(2u, ActorsNamed("DropWeapon_").size());
    EXPECT_EQ(2, bob->Inventory.items[0].quantity) << "one kit of the stack";
    EXPECT_TRUE(bob->Inventory.items[1].IsEmpty());
    EXPECT_TRUE(bob->Inventory.items[2].IsEmpty());
    EXPECT_EQ("Letter", bob->Inventory.items[3].templateName);
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_TRUE(bob->Inventory.GetWeaponSlot(slot)->IsEmpty()) << slot;
    // The pistol in hand came from a slot that is now empty, so it must leave the hand too, or it
    // would exist both there and on the ground.
    EXPECT_EQ("Fists", InHand(*bob));
    ExpectNoCarrierLeft();
}

TEST_F(InventoryWeaponSlotsTest, AnUnarmedMemberTakesUpAPickedUpWeaponWithItsOwnStatsIntoTheFirstSlot)
{
    auto* pickup = Make<CItem>("Loot", "PickupItem");
    ASSERT_NE(nullptr, pickup);
    pickup->SetPropertyValue("Template", "Pistol");
    // The stats differ from one another and from a new weapon's, so a field that is lost, swapped
    // or rolled anew on the way shows up.
    CItemStats stats;
    stats.rarity = 2;
    stats.durability = 37;
    stats.maxDurability = 80;
    stats.enhancements[0] = 5.0f;
    stats.bonuses[3] = 1.5f;
    pickup->SetStats(stats);
    scene->AddLootable(pickup);
    // Slot 3 is selected on purpose: the weapon must still go to slot 1.
    bob->Inventory.lastSelectedEquipSlot = 3;
    ASSERT_EQ(nullptr, bob->GetCurrentWeapon());

    scene->CollectPickup(bob.get(), pickup, 1);

    ASSERT_EQ("Pistol", InHand(*bob));
    // The stats exist twice, in the weapon held and in the slot's record, and either copy could
    // lose them, so both are checked.
    for (const CItemStats* carried : {&bob->GetCurrentWeapon()->itemStats, &bob->Inventory.weaponSlots[0].stats})
    {
        EXPECT_EQ(2, carried->rarity);
        EXPECT_EQ(37, carried->durability);
        EXPECT_EQ(80, carried->maxDurability);
        EXPECT_FLOAT_EQ(5.0f, carried->enhancements[0]);
        EXPECT_FLOAT_EQ(1.5f, carried->bonuses[3]);
    }
    EXPECT_EQ("Pistol", bob->Inventory.weaponSlots[0].templateName);
    EXPECT_TRUE(bob->Inventory.weaponSlots[1].IsEmpty());
    EXPECT_TRUE(bob->Inventory.items[0].IsEmpty()) << "the weapon is carried once";
    EXPECT_EQ(1, bob->ActiveWeaponSlot) << "whatever slot was selected";
    EXPECT_FALSE(scene->Lootables.Contains(pickup));
    ExpectNoCarrierLeft();
}

TEST_F(InventoryWeaponSlotsTest, RecordsOfTheKindsThatCannotLieOnTheGroundAreNotDropped)
{
    for (int type : {2, 3, 6, 8})
    {
        SCOPED_TRACE(type);
        const std::string name = "Kind" + std::to_string(type);
        Define(name, {{"Type", std::to_string(type)}});
        // The item of the previous kind was not dropped and still fills record 0. Without emptying
        // it the next one would land in record 1 and the wrong record would be tested.
        bob->Inventory.items[0].MakeEmpty();
        Give(*bob, name);
        bob->Inventory.selectedSlot = 0;
        bob->DropSelectedInventoryItem();
        EXPECT_EQ(name, bob->Inventory.items[0].templateName);
        EXPECT_FALSE(bob->Inventory.items[0].IsEmpty());
    }
    EXPECT_TRUE(ActorsNamed("DropItem_").empty());
}

TEST_F(InventoryWeaponSlotsTest, AGiftReachesOnlyAMemberWithRoomAndTheGiverKeepsItOtherwise)
{
    // The hero comes first and bob second, so the transfers below reach the hero as 0 and bob as
    // 1.
    Ashgrave::GetPartyList().RebuildFrom(hero.get(), {bob.get()});
    Give(*hero, "Medkit", 2);
    // Stones do not stack, so 15 of them take all 15 records, and a medkit finds neither a free
    // record nor a stack to join.
    Give(*bob, "Stone", 15);
    hero->Inventory.selectedSlot = 0;
    hero->TransferSelectedItem(1);
    EXPECT_EQ(2, hero->Inventory.items[0].quantity) << "a full member takes nothing";
    EXPECT_EQ(0, bob->Inventory.CountMedicalKits());
    ExpectNoCarrierLeft();

    bob->Inventory.items[14].MakeEmpty();
    hero->TransferSelectedItem(0);
    EXPECT_EQ(2, hero->Inventory.items[0].quantity) << "not to itself";
    hero->TransferSelectedItem(1);
    EXPECT_EQ(1, hero->Inventory.items[0].quantity);
    EXPECT_EQ(1, bob->Inventory.CountMedicalKits());
    ExpectNoCarrierLeft();

    // From the active weapon slot: the giver is bare-handed after.
    Give(*hero, "Pistol", 1, true);
    ASSERT_TRUE(hero->ActivateWeaponSlot(1));
    // The medkit took record 14, so record 13 is freed for the pistol. With autoEquip off the
    // pistol goes to the item list and not to one of bob's empty weapon slots.
    bob->Inventory.items[13].MakeEmpty();
    bob->Inventory.autoEquip = false;
    // The flag makes the next transfer take the weapon slot's record in place of the selected
    // item. The transfer clears it, which is why it is set again for the rifle.
    hero->TransferFromEquipment = true;
    hero->TransferSelectedItem(1);
    EXPECT_FALSE(hero->TransferFromEquipment);
    EXPECT_TRUE(hero->Inventory.weaponSlots[0].IsEmpty());
    EXPECT_EQ("Fists", InHand(*hero));
    EXPECT_EQ("Pistol", bob->Inventory.items[13].templateName);

    // A weapon given to a member who arms it at once: the member's own
    // carrier is made while the gift's still exists, and both go after.
    Give(*hero, "Rifle", 1, true);
    ASSERT_TRUE(hero->ActivateWeaponSlot(1));
    // Bob's list is full again with 13 stones, the pistol and the kit, so the rifle can only
    // arrive through a weapon slot.
    bob->Inventory.autoEquip = true;
    hero->TransferFromEquipment = true;
    hero->TransferSelectedItem(1);
    EXPECT_EQ("Rifle", bob->Inventory.weaponSlots[0].templateName);
    EXPECT_EQ("Rifle", InHand(*bob));
    ExpectNoCarrierLeft();
    // The search by prefix also catches a carrier whose name was extended, for instance because
    // two existed at the same time; the exact lookup before it would miss that one.
    EXPECT_TRUE(ActorsNamed("Inventory_Item").empty());
}

TEST_F(InventoryWeaponSlotsTest, AutoEquipArmsATeammateAtOnceButThePlayersUnitOnlyForTheFirstSlot)
{
    struct SRow
    {
        bool player;
        int filledBefore;   ///< slots filled before the pick-up
        bool autoEquip;
        int slot;           ///< where the pistol lands; 0 the item list
        bool armed;
    };
    // A teammate arms the pistol whether it lands in slot 1 or 2. The player's unit arms it in
    // slot 1, but with a rifle already in slot 1 the pistol goes to slot 2 and the hand stays as
    // it was. With autoEquip off it goes to the item list.
    const SRow rows[] = {
        {false, 0, true, 1, true},  {false, 1, true, 2, true},  {false, 0, false, 0, false},
        {true, 0, true, 1, true},   {true, 1, true, 2, false},
    };
    // One pickup serves all the rows, because PickUpItemActor copies what it needs and leaves the
    // actor in place.
    auto* pickup = Make<CItem>("Loot", "PickupItem");
    ASSERT_NE(nullptr, pickup);
    pickup->SetPropertyValue("Template", "Pistol");
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.player ? "player" : "teammate") + " with " + std::to_string(row.filledBefore));
        // The first branch is converted by hand because both sides of the ?: need one type. A new
        // unit per row keeps the slots and the active slot of one row out of the next.
        auto unit = row.player ? std::unique_ptr<CTeammateUnit>(std::make_unique<ItemsFixture::CItemsHero>())
                               : std::make_unique<CTeammateUnit>("Ann", nullptr, "TeammateUnit", nullptr);
        unit->Inventory.autoEquip = row.autoEquip;
        Give(*unit, "Rifle", row.filledBefore, true);
        // Read after Give, which fills slots without arming anything, so it is the value an
        // unarmed pick-up must leave alone.
        const int activeBefore = unit->ActiveWeaponSlot;
        EXPECT_TRUE(unit->PickUpItemActor(pickup, false));
        EXPECT_FALSE(unit->Inventory.countWeight) << "the caller's setting comes back";
        if (row.slot == 0)
            EXPECT_EQ("Pistol", unit->Inventory.items[0].templateName);
        else
            EXPECT_EQ("Pistol", unit->Inventory.weaponSlots[static_cast<std::size_t>(row.slot - 1)].templateName);
        EXPECT_EQ(row.armed ? row.slot : activeBefore, unit->ActiveWeaponSlot);
        EXPECT_EQ(row.armed ? "Pistol" : "nothing", InHand(*unit));
    }

    // This pickup has no Template set, so there is no item to make from it and the call must say
    // so by returning false.
    auto* blank = Make<CItem>("Blank", "PickupItem");
    EXPECT_FALSE(bob->PickUpItemActor(blank, false)) << "nothing to take";
    ExpectNoCarrierLeft();
}

TEST_F(InventoryWeaponSlotsTest, AStartItemOfAnUnrolledTemplateIsCommonWithoutBonusesAndTakenUp)
{
    // A Rarity of 10 stands for a template whose rarity is not fixed: as a start item it becomes 0
    // with no enhancements. The durability starts at the template's maximum of 50.
    Define("Old rifle", {{"Type", "1"}, {"Subtype", "2"}, {"Attack_type", "2"}, {"Max_damage", "20"},
                         {"Rarity", "10"}, {"Durability_max", "50"}});
    Define("Fine rifle", {{"Type", "1"}, {"Subtype", "2"}, {"Attack_type", "2"}, {"Max_damage", "20"},
                          {"Rarity", "2"}});
    bob->GiveStartItem("Old rifle");
    const CInventoryItem& start = bob->Inventory.weaponSlots[0];
    EXPECT_EQ("Old rifle", start.templateName);
    EXPECT_EQ(0, start.stats.rarity);
    EXPECT_EQ(0, start.stats.CountEnhancements());
    EXPECT_EQ(50, start.stats.durability);
    EXPECT_EQ(1, bob->ActiveWeaponSlot);
    EXPECT_EQ("Old rifle", InHand(*bob));

    // A fixed Rarity of 2 is kept and brings at least one enhancement. Slot 1 is taken, so this
    // rifle goes to slot 2.
    bob->GiveStartItem("Fine rifle");
    EXPECT_EQ(2, bob->Inventory.weaponSlots[1].stats.rarity);
    EXPECT_GT(bob->Inventory.weaponSlots[1].stats.CountEnhancements(), 0);
    // An unknown template name is passed over and leaves slot 3 empty.
    bob->GiveStartItem("No such rifle");
    EXPECT_TRUE(bob->Inventory.weaponSlots[2].IsEmpty());
    ExpectNoCarrierLeft();
}

TEST_F(InventoryWeaponSlotsTest, RoomIsAnEmptyRecordOrAStackOfTheSameStackableTemplate)
{
    Give(*bob, "Stone", 14);
    Give(*bob, "Rope");
    Define("Twine", {{"Type", "4"}, {"Stackable", "1"}});
    struct SRow
    {
        const char* itemTemplate;   ///< null: none
        bool room;
    };
    // The list is full with 14 stones and one rope. Another rope joins its stack; a stone has its
    // own template there but does not stack; twine stacks but has no stack to join; and a null
    // template never has room.
    const SRow rows[] = {{"Rope", true}, {"Stone", false}, {"Twine", false}, {nullptr, false}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.itemTemplate != nullptr ? row.itemTemplate : "none");
        EXPECT_EQ(row.room, bob->HasRoomForItem(row.itemTemplate != nullptr ? Find(row.itemTemplate) : nullptr));
    }
    EXPECT_FALSE(bob->HasEmptyItemRecord());
    // Record 3 held a stone. Once it is free, even a template that does not stack fits.
    bob->Inventory.items[3].MakeEmpty();
    EXPECT_TRUE(bob->HasEmptyItemRecord());
    EXPECT_TRUE(bob->HasRoomForItem(Find("Stone")));
}

TEST_F(InventoryWeaponSlotsTest, ACollectedPickupJoinsTheMembersStackAndAFullInventoryLeavesItLying)
{
    Give(*bob, "Water", 2);
    bob->Inventory.selectedSlot = 0;
    bob->DropSelectedInventoryItem();
    const std::vector<std::string> dropped = ActorsNamed("DropItem_");
    ASSERT_EQ(1u, dropped.size());
    scene->CollectPickup(bob.get(), logic->ActorGet(dropped[0]), 1);
    // The stack went from 2 to 1 with the drop, and the collected piece brings it back to 2
    // instead of opening a second record.
    EXPECT_EQ(2, bob->Inventory.items[0].quantity);
    EXPECT_TRUE(ActorsNamed("DropItem_").empty());

    // Fourteen single stones beside the water fill the list: a stone on the ground stays there.
    Give(*bob, "Stone", 14);
    // The water is in record 0 and the stones are in 1 to 14, so this drops a stone and leaves a
    // gap at 3. The next Give fills that gap, and the list is full while one stone lies on the
    // ground.
    bob->Inventory.selectedSlot = 3;
    bob->DropSelectedInventoryItem();
    Give(*bob, "Stone", 1);
    const std::vector<std::string> stones = ActorsNamed("DropItem_");
    ASSERT_EQ(1u, stones.size());
    TorvaneApi::IActor* stone = logic->ActorGet(stones[0]);
    scene->CollectPickup(bob.get(), stone, 1);
    // A refused pickup must stay among the lootables, or the stone would lie there with no way to
    // collect it later.
    EXPECT_TRUE(scene->Lootables.Contains(stone));
    EXPECT_TRUE(bob->Inventory.items[3].itemTemplate == Find("Stone"));
    ExpectNoCarrierLeft();
}

}
