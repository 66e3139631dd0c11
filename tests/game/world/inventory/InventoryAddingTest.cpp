// Items reaching an inventory: where each kind goes and how it stacks, the
// weapon slots, a full list, the weight charged to the owner, the rolled
// values of batteries and parts, the trader's list, and pieces made by
// template name for a unit, dropped at its feet when there is no room.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameShellFakes.h"
#include "tests/game/world/inventory/InventoryFixture.h"

#include "game/rules/rpg/GameEvent.h"
#include "game/world/units/party/TeammateUnit.h"

#include "logic/Actor.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace InventoryAddingTests
{

using InventoryFixture::CInventoryItem;
using InventoryFixture::CItemStats;

// Puts items into one inventory through its adding calls and checks the return value, the record
// that was filled and the change in the owner's load. SetUp registers the templates by name, and
// Add looks them up by those names. The table test uses the same inventory for its rows, so it
// empties the three record lists before each one. The later tests cover the rolled values, the
// pieces made by template name with a logic module that keeps the dropped actors, and the item
// events of a unit with its own inventory.
class InventoryAddingTest : public InventoryFixture::CInventoryTest
{
public:
    void SetUp() override
    {
        CInventoryTest::SetUp();
        // Medkit and FieldKit share kind 7 but not their name, so a common stack of the two shows
        // that kits join by kind.
        Template("Medkit", 7, {{"Alias", "Bandage kit"}, {"Weight", "0.5"}});
        Template("FieldKit", 7, {{"Weight", "0.5"}});
        // Rope and Stone are of one kind, and only Rope has "Stackable". That property is what
        // lets ropes share a record while stones take one each.
        Template("Rope", 4, {{"Stackable", "1"}, {"Weight", "1"}});
        Template("Stone", 4, {{"Weight", "2"}});
        Template("Rifle", 1, {{"Subtype", "2"}, {"Durability_max", "80"}, {"Weight", "4"}});
        // The weight of 0.5 is set on purpose: the counted row for weapon parts still expects a
        // charge of 0.
        Template("WeaponParts", 13, {{"Weight", "0.5"}});
        Template("Battery", 9, {{"Min_damage", "40"}, {"Max_damage", "60"}});
        Template("NotAManual", 5);
    }

    // A default CItemStats still asks for its roll. A caller that needs a fixed quantity or power
    // passes stats with enchantIndex set to 0 instead.
    bool Add(const std::string& name, bool toSlot = false, CItemStats stats = CItemStats())
    {
        return inventory.AddItem(game.templates.FindItemsTemplate(name), stats, toSlot);
    }
};

// Each row arranges the inventory, adds one item and compares the outcome. To add a case, add a
// row; a row must not count on what an earlier one left behind.
TEST_F(InventoryAddingTest, EachKindFindsItsRecordStacksAsItsKindSaysAndChargesItsWeight)
{
    struct SRow
    {
        const char* label;
        // May be null when the row needs only an empty inventory. It runs with weight counting
        // off.
        std::function<void(InventoryAddingTest&)> arrange;
        const char* added;
        bool toSlot;
        // Takes effect after the arrangement, for the tested addition alone. A weapon put into a
        // slot charges its weight even when this is false, as the row for the middle slot shows.
        bool countWeight;
        bool trade;
        // When false, the row ends after the return value and the charge, so slot, index, quantity
        // and check are not read.
        bool placed;
        int slot;            ///< weapon slot 1 .. 3, or 0 for the index in the list
        int index;
        // Pieces that do not stack expect 0 here, not 1; a stack holds its real count.
        int quantity;
        float charged;       ///< weight the last addition charged
        std::function<void(const CInventoryItem&)> check;
    };
    // Returns an arrangement that adds that many stones. The count is captured by value because
    // the inner function runs long after this call has returned. Stones take a record each, so
    // stones(15) fills the list.
    auto stones = [](int count) {
        return [count](InventoryAddingTest& test) {
            for (int one = 0; one < count; ++one)
                test.Add("Stone");
        };
    };
    const SRow rows[] = {
        {"kits of another name join the kits' stack past an empty record",
         [](InventoryAddingTest& test) {
             // The stones take records 0 and 1 and the kit takes record 2. Clearing record 0
             // leaves a gap before the stack, and the FieldKit must still go to record 2 and make
             // its quantity 2.
             test.Add("Stone"), test.Add("Stone"), test.Add("Medkit");
             test.inventory.ClearItem(&test.inventory.items[0]);
         },
         "FieldKit", false, false, false, true, 0, 2, 2, 0.0f, nullptr},
        {"a stackable item of a new name takes the first empty record and the next joins it",
         [](InventoryAddingTest& test) { test.Add("Rope"); }, "Rope", false, false, false, true, 0, 0, 2, 0.0f,
         [](const CInventoryItem& item) { EXPECT_EQ(0, item.stats.spareValue); }},
        {"items that do not stack keep one piece in a record each", stones(1), "Stone", false, false, false, true, 0,
         1, 0, 0.0f, nullptr},
        {"a weapon with unset durability takes the template's", nullptr, "Rifle", false, false, false, true, 0, 0, 0,
         0.0f,
         [](const CInventoryItem& item) {
             // The stats passed in set only enchantIndex, so the 80 in both fields comes from the
             // template's "Durability_max".
             EXPECT_EQ(80, item.stats.durability);
             EXPECT_EQ(80, item.stats.maxDurability);
             EXPECT_EQ(2, item.subtype);
         }},
        {"a weapon for the slots fills the free middle slot and is carried",
         [](InventoryAddingTest& test) {
             // Three rifles fill slots 1 to 3. Index 1 of the array is slot number 2, so the next
             // rifle is expected in slot 2.
             test.Add("Rifle", true), test.Add("Rifle", true), test.Add("Rifle", true);
             test.inventory.weaponSlots[1].MakeEmpty();
         },
         "Rifle", true, false, false, true, 2, 0, 0, 4.0f, nullptr},
        {"three full slots refuse a weapon though the list has room",
         [](InventoryAddingTest& test) { test.Add("Rifle", true), test.Add("Rifle", true), test.Add("Rifle", true); },
         "Rifle", true, false, false, false, 0, 0, 0, 0.0f, nullptr},
        {"a full list refuses an item and charges nothing", stones(15), "Rope", false, true, false, false, 0, 0, 0,
         0.0f, nullptr},
        {"counted, a kit added to a stack charges one piece", [](InventoryAddingTest& test) { test.Add("Medkit"); },
         "Medkit", false, true, false, true, 0, 0, 2, 0.5f, nullptr},
        {"counted, weapon parts weigh nothing", nullptr, "WeaponParts", false, true, false, true, 0, 0, 1, 0.0f,
         nullptr},
        {"counted, a weapon in the list charges its weight", nullptr, "Rifle", false, true, false, true, 0, 0, 0, 4.0f,
         nullptr},
        {"a manual whose template is no doctrine is refused", nullptr, "NotAManual", false, false, false, false, 0, 0,
         0, 0.0f, nullptr},
        {"on sale, parts that are not stackable take a record each",
         [](InventoryAddingTest& test) {
             // This first part takes trade record 0, so the tested one is expected in record 1
             // with quantity 0, not joined to the first.
             test.inventory.AddTradeItem(test.game.templates.FindItemsTemplate("WeaponParts"), CItemStats());
         },
         "WeaponParts", false, true, true, true, 0, 1, 0, 0.0f, nullptr},
        {"on sale, a weapon takes the list and nothing is charged", nullptr, "Rifle", false, true, true, true, 0, 0, 0,
         0.0f, nullptr},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Leftover items would shift the expected indexes or fill the slots, so the list, the
        // trade records and the weapon slots are emptied before each row.
        for (CInventoryItem& item : inventory.items)
            item.MakeEmpty();
        for (CInventoryItem& item : inventory.tradeItems)
            item.MakeEmpty();
        for (CInventoryItem& item : inventory.weaponSlots)
            item.MakeEmpty();
        inventory.countWeight = false;
        if (row.arrange)
            row.arrange(*this);
        inventory.countWeight = row.countWeight;
        // Read after the arrangement, so the difference covers the last addition only, and load
        // left from earlier rows cancels out.
        const float before = Load();
        // The actor's values are rolled already (a new block asks for a roll).
        CItemStats rolled;
        // With a roll still pending, the row for counted weapon parts could end with 1 to 5 pieces
        // instead of the 1 it expects.
        rolled.enchantIndex = 0;
        // Trade rows do not go through Add, so their toSlot value plays no part.
        const bool placed = row.trade ? inventory.AddTradeItem(game.templates.FindItemsTemplate(row.added), rolled)
                                      : Add(row.added, row.toSlot, rolled);
        EXPECT_EQ(row.placed, placed);
        EXPECT_FLOAT_EQ(row.charged, Load() - before);
        if (!row.placed)
            continue;
        // Weapon slots are numbered from 1 and the two lists from 0. A slot other than 0 wins over
        // the trade flag.
        const CInventoryItem& record = row.slot != 0 ? *inventory.GetWeaponSlot(row.slot)
                                       : row.trade   ? inventory.tradeItems[static_cast<std::size_t>(row.index)]
                                                     : inventory.items[static_cast<std::size_t>(row.index)];
        EXPECT_EQ(game.templates.FindItemsTemplate(row.added), record.itemTemplate);
        EXPECT_EQ(row.quantity, record.quantity);
        EXPECT_NE("Empty", record.description) << "the record is described";
        if (row.check)
            row.check(record);
    }
    inventory.countWeight = false;
    // The cast gives the null pointer the type of an items template, since AddItem is also called
    // with doctrines elsewhere in these tests.
    EXPECT_FALSE(inventory.AddItem(static_cast<TorvaneApi::IRPGItemsTemplate*>(nullptr), CItemStats(), false))
        << "an actor without template";
}

TEST_F(InventoryAddingTest, UnrolledBatteriesAndPartsRollTheirPowerAndCount)
{
    // The values are random, so the roll is repeated and only its bounds are checked.
    for (int draw = 0; draw < 20; ++draw)
    {
        const CItemStats unrolled;
        // Emptied before each addition, so the new piece lands in record 0 and the 20 rounds
        // cannot fill the 15 records.
        inventory.items[0].MakeEmpty();
        ASSERT_TRUE(Add("Battery", false, unrolled));
        EXPECT_GE(inventory.items[0].stats.enchantIndex, 40);
        EXPECT_LE(inventory.items[0].stats.enchantIndex, 60);
        inventory.items[0].MakeEmpty();
        ASSERT_TRUE(Add("WeaponParts", false, unrolled));
        EXPECT_GE(inventory.items[0].quantity, 1);
        EXPECT_LE(inventory.items[0].quantity, 5);
        // For parts the rolled value is the count itself: a roll of 4 gives quantity 4 and
        // enchantIndex 4.
        EXPECT_EQ(inventory.items[0].quantity, inventory.items[0].stats.enchantIndex);
    }
}

// --- pieces by template name -------------------------------------------------------------

/// The logic module: makes each actor asked for, with a "Template" row, and notes its name.
class CDropLogic : public GameShellFakes::FakeLogic
{
public:
    // The list belongs to the test, which reads the notes from it, so it must outlive this module.
    explicit CDropLogic(std::vector<std::string>& theCalls) : FakeLogic(theCalls) {}
    TorvaneApi::IActor* ActorCreate(const std::string& name, const std::string& typeName,
                                    TorvaneApi::IScriptingObject*) override
    {
        calls.push_back(name + " " + typeName);
        made.push_back(std::make_unique<Axilane::CActor>(name, nullptr, typeName, nullptr));
        // The row is added before the actor is handed out; the test later reads the dropped
        // piece's template name from it.
        made.back()->AddProperty("Template");
        // The caller gets a plain pointer while `made` keeps ownership. The actor stays at its
        // address when the vector grows, because the vector holds pointers.
        return made.back().get();
    }
    std::vector<std::unique_ptr<Axilane::CActor>> made;
};

TEST_F(InventoryAddingTest, PiecesByTemplateStackOrFallAtTheOwnersFeetUnderNumbersOfTheirOwn)
{
    std::vector<std::string> calls;
    CDropLogic logic(calls);
    GameFaceFakes::CHandedApis apis;
    apis.logic = &logic;
    // The height of 7 differs from the expected 0.1, so the test shows that a drop takes x and z
    // from the owner but not y.
    player.SetPosition(TorvaneMath::CVector3(3.0f, 7.0f, -2.0f));

    inventory.AddItemsByTemplate("WeaponParts", 2);
    // The result counts the pieces of this call, 3, and not the 5 now held.
    EXPECT_EQ(3, inventory.AddItemsByTemplate("WeaponParts", 3));
    EXPECT_EQ(5, inventory.CountWeaponParts()) << "each piece made by name adds exactly one part";
    EXPECT_EQ(0, inventory.AddItemsByTemplate("NoSuchThing", 2));
    EXPECT_TRUE(calls.empty());

    // The parts must go too, or the new pieces would find a stack to join and nothing would drop.
    for (CInventoryItem& item : inventory.items)
        item.MakeEmpty();
    for (int stone = 0; stone < 15; ++stone)
        Add("Stone");
    // Pieces that fall to the ground count as made, so the result is again 3.
    EXPECT_EQ(3, inventory.AddItemsByTemplate("WeaponParts", 3));
    ASSERT_EQ(3u, calls.size());
    // The test does not fix where the numbering starts, so it reads the first number. From
    // "DropItem_12 PickupItem" the text after the underscore is "12 PickupItem"; stoi stops at the
    // space and gives 12, and the next drops must be 13 and 14.
    const int first = std::stoi(calls[0].substr(calls[0].find('_') + 1));
    for (int drop = 0; drop < 3; ++drop)
    {
        EXPECT_EQ("DropItem_" + std::to_string(first + drop) + " PickupItem", calls[static_cast<std::size_t>(drop)]);
        Axilane::CActor& actor = *logic.made[static_cast<std::size_t>(drop)];
        EXPECT_EQ("WeaponParts", actor.GetPropertyValue("Template"));
        EXPECT_FLOAT_EQ(3.0f, actor.GetPosition().x);
        EXPECT_FLOAT_EQ(0.1f, actor.GetPosition().y) << "just above the ground";
        EXPECT_FLOAT_EQ(-2.0f, actor.GetPosition().z);
        EXPECT_FALSE(actor.IsSerializable());
    }
    // The full list took none of the three.
    EXPECT_EQ(0, inventory.CountWeaponParts());
}

TEST_F(InventoryAddingTest, TheItemEventsOfThePlayersRecordFillAndEmptyItsRealInventory)
{
    // The events must reach a unit's own inventory, so a real unit takes the place of the
    // fixture's player.
    Ashgrave::CTeammateUnit hero("Hero", nullptr, "MainCharacterUnit", nullptr);
    hero.BindRpgRecord();
    world.player = &hero;
    world.units = {&hero};
    const auto added = Ashgrave::CGameEvent::NamedValue(Ashgrave::GAME_EVENT_ADD_ITEMS, "Medkit", 2);
    game.DispatchGameEvent(&added);
    // Counted by kind and by template name, the two pieces must agree.
    EXPECT_EQ(2, hero.Inventory.CountMedicalKits());
    EXPECT_EQ(2, hero.Inventory.CountItemsByName("Medkit"));
    const auto removed = Ashgrave::CGameEvent::NamedValue(Ashgrave::GAME_EVENT_REMOVE_ITEMS, "Medkit", 1);
    game.DispatchGameEvent(&removed);
    EXPECT_EQ(1, hero.Inventory.CountMedicalKits());
    // Asking for 5 when one is left takes that one and returns 1, the number really removed.
    EXPECT_EQ(1, hero.RemoveItemsByTemplate("Medkit", 5)) << "what was there goes";
    EXPECT_EQ(0, hero.Inventory.CountMedicalKits());
    EXPECT_FALSE(hero.AddItemsByTemplate("NoSuchThing", 1));
}

}
