// What an inventory answers and gives up: counts, a medical kit used,
// pieces removed by name with their weight, a trader's stock cleared,
// sorting by category, and the weapon parts of scrapping and repairing.

#include "tests/game/world/inventory/InventoryFixture.h"

#include "game/rules/rpg/DoctrineBonuses.h"

#include <string>
#include <vector>

namespace InventoryQueriesTests
{

using InventoryFixture::CInventoryItem;
using InventoryFixture::CItemStats;

// Fills the player's inventory from templates made in SetUp and checks what its counts, removals,
// sorting and part costs give back. Records are emptied in place rather than taken out of the
// list, so a stack's last piece leaves a free record that still has its old name. Weight goes to
// the owner's encumbrance, and the owner's doctrine bonuses change repair costs, so some results
// depend on the player as well as on the items. Trade stock is kept apart from the carried items
// and cleared on its own.
class InventoryQueriesTest : public InventoryFixture::CInventoryTest
{
protected:
    void SetUp() override
    {
        // The base makes the player the owner first. Removal charges weight to it and the repair
        // cost reads its bonuses.
        CInventoryTest::SetUp();
        Template("Medkit", 7, {{"Weight", "0.5"}});
        Template("WeaponParts", 13, {{"Weight", "0.5"}});
        Template("Stone", 4, {{"Weight", "2"}});
        Template("Pistol", 1, {{"Subtype", "1"}, {"Attack_type", "2"}});
        Template("Knife", 1, {{"Subtype", "6"}, {"Attack_type", "1"}});
        Template("Letter", 12);
        Template("Map", 10);
        Template("Launcher", 1, {{"Subtype", "12"}});
        Template("Bat", 1, {{"Subtype", "7"}});
        // Subtype 31 adds nothing of its own to scrap yields or repair costs, which shows the
        // share of rarity alone.
        Template("Oddity", 1, {{"Subtype", "31"}});
    }
    bool Add(const std::string& name, bool toSlot = false, CItemStats stats = CItemStats())
    {
        // The template is found by name, so it has to be made in SetUp before a test can add it.
        return inventory.AddItem(game.templates.FindItemsTemplate(name), stats, toSlot);
    }
    /// A record holding a weapon of the template and rarity, outside the inventory.
    CInventoryItem Weapon(const std::string& name, int rarity)
    {
        CInventoryItem item;
        item.itemTemplate = game.templates.FindItemsTemplate(name);
        // The record is filled by hand and never added, so it takes no place in the list and puts
        // no load on the owner.
        item.stats.rarity = rarity;
        return item;
    }
};

TEST_F(InventoryQueriesTest, CountsFindTheFirstRecordOfTheirNameOrKind)
{
    EXPECT_EQ(0, inventory.CountMedicalKits());
    EXPECT_FALSE(inventory.ConsumeMedicalKit()) << "no kit";
    Add("Stone");
    Add("Pistol");
    Add("Pistol");
    Add("Pistol", true);
    Add("Knife");
    // Both kits go into one stack, which the two uses below bring from 2 to 1 and then to an empty
    // record.
    for (int kit = 0; kit < 2; ++kit)
        Add("Medkit");
    EXPECT_EQ(1, inventory.CountItemsByName("Stone")) << "a single piece counts as one";
    EXPECT_EQ(2, inventory.CountItemsByName("Medkit"));
    // The first argument is the attack type, the second a subtype, where 0 accepts any. Subtype 6
    // is the knife's, so together with attack type 2 it finds nothing.
    EXPECT_EQ(3, inventory.CountWeapons(2, 0)) << "two in the list, one in a slot";
    EXPECT_EQ(3, inventory.CountWeapons(2, 1));
    EXPECT_EQ(0, inventory.CountWeapons(2, 6));
    EXPECT_EQ(1, inventory.CountWeapons(1, 0));

    EXPECT_TRUE(inventory.ConsumeMedicalKit());
    EXPECT_TRUE(inventory.ConsumeMedicalKit());
    EXPECT_EQ(0, inventory.CountMedicalKits());
    EXPECT_EQ(nullptr, inventory.FindMedicalKit()) << "the last kit empties its record";
    EXPECT_EQ(0, inventory.CountItemsByName("Medkit")) << "an emptied record keeps its name, not its item";
    // Items can still be added without an owner, but a kit is not used up: the call fails and the
    // count stays at 1.
    inventory.ownerUnit = nullptr;
    Add("Medkit");
    EXPECT_FALSE(inventory.ConsumeMedicalKit()) << "without owner";
    EXPECT_EQ(1, inventory.CountMedicalKits());
}

TEST_F(InventoryQueriesTest, RemovingByNameTakesPiecesAndTheirWeightAndEmptiesTheLast)
{
    struct SRow
    {
        int stack;
        int asked;
        int left;
        float unloaded;
    };
    // Each part weighs 0.5, so 4 of 10 unload 2.0. Asking 4 of a stack of 3 takes the 3 there are
    // and unloads 1.5.
    const SRow rows[] = {{10, 4, 6, 2.0f}, {3, 4, 0, 1.5f}, {3, 3, 0, 1.5f}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.stack) + " less " + std::to_string(row.asked));
        CItemStats one;
        one.enchantIndex = 1;
        for (int part = 0; part < row.stack; ++part)
            Add("WeaponParts", false, one);
        // Set after the adding, which may change the load as well, so that the check measures the
        // removal alone.
        player.RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_ENCUMBRANCE)->SetCurrent(20.0f);
        // The return value is the number of pieces really taken, which can be less than asked.
        EXPECT_EQ(row.stack - row.left, inventory.RemoveItemsByName("WeaponParts", row.asked));
        EXPECT_EQ(row.left, inventory.CountWeaponParts());
        EXPECT_FLOAT_EQ(20.0f - row.unloaded, Load());
        // The first row leaves 6 parts behind, which would otherwise join the next row's stack.
        inventory.items[0].MakeEmpty();
    }
    Add("Stone");
    player.RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_ENCUMBRANCE)->SetCurrent(20.0f);
    EXPECT_EQ(1, inventory.RemoveItemsByName("Stone", 5));
    EXPECT_TRUE(inventory.items[0].IsEmpty());
    EXPECT_FLOAT_EQ(18.0f, Load()) << "a single piece gives up its weight once";
    // The emptied record still carries the name "Stone", but it is not matched again.
    EXPECT_EQ(0, inventory.RemoveItemsByName("Stone", 1));
}

TEST_F(InventoryQueriesTest, ClearingTheStockKeepsKindTenUnlessAllGoAndBuybacksAreForgotten)
{
    // Fills the stock as Map, Stone and a stack of two Medkits, in records 0, 1 and 2. The checks
    // rely on this order.
    auto stock = [&] {
        inventory.AddTradeItem(game.templates.FindItemsTemplate("Map"), CItemStats());
        inventory.AddTradeItem(game.templates.FindItemsTemplate("Stone"), CItemStats());
        inventory.AddTradeItem(game.templates.FindItemsTemplate("Medkit"), CItemStats());
        inventory.AddTradeItem(game.templates.FindItemsTemplate("Medkit"), CItemStats());
    };
    stock();
    inventory.ClearTradeStock(false);
    EXPECT_FALSE(inventory.tradeItems[0].IsEmpty()) << "kind 10 stays";
    EXPECT_TRUE(inventory.tradeItems[1].IsEmpty());
    EXPECT_TRUE(inventory.tradeItems[2].IsEmpty()) << "a stack goes whole";
    inventory.ClearTradeStock(true);
    EXPECT_TRUE(inventory.tradeItems[0].IsEmpty());

    // The emptied records are filled again from the front, so record 1 holds the Stone once more.
    stock();
    Add("Pistol", true);
    // This record holds no item, yet its flag is to be cleared as well, along with those of the
    // trade stock and the weapon slots.
    inventory.items[3].stats.spareValue = 1;
    inventory.tradeItems[1].stats.spareValue = 1;
    inventory.GetWeaponSlot(1)->stats.spareValue = 1;
    inventory.ClearBuybackFlags();
    EXPECT_EQ(0, inventory.items[3].stats.spareValue);
    EXPECT_EQ(0, inventory.tradeItems[1].stats.spareValue);
    EXPECT_EQ(0, inventory.GetWeaponSlot(1)->stats.spareValue);
}

TEST_F(InventoryQueriesTest, SortingPutsTheHigherCategoriesFirstAndEmptyRecordsLastWithTheirSlots)
{
    Add("Pistol");
    Add("Stone");
    Add("Medkit");
    Add("Letter");
    // Leaves a hole at index 1, which sorting has to close.
    inventory.ClearItem(&inventory.items[1]);
    // Index 3 holds the Letter for now. The Letter moves to the front, while the frame belongs to
    // the place and stays behind.
    inventory.items[3].selectionImage = "frame 3";
    inventory.SortItems();
    // This is neither the order of adding nor that of the kind numbers, which are 12, 1 and 7
    // here. The category decides.
    const char* const expected[] = {"Letter", "Pistol", "Medkit"};
    for (std::size_t index = 0; index < 3; ++index)
        EXPECT_EQ(expected[index], inventory.items[index].templateName) << index;
    for (std::size_t index = 3; index < inventory.items.size(); ++index)
        EXPECT_TRUE(inventory.items[index].IsEmpty()) << index;
    EXPECT_EQ("frame 3", inventory.items[3].selectionImage) << "the slot's own fields stay";
}

TEST_F(InventoryQueriesTest, ScrapYieldsAndRepairCostsFollowSubtypeRarityAndTheScrapsBonus)
{
    CInventoryItem bat = Weapon("Bat", 3);
    EXPECT_EQ(4, inventory.GetScrapPartCount(&bat)) << "one part and three for an elite";
    CInventoryItem knife = Weapon("Knife", 0);
    // The knife's yield varies between 1 and 2, so several draws are made to give a value outside
    // that range a chance to show.
    for (int draw = 0; draw < 20; ++draw)
    {
        const int parts = inventory.GetScrapPartCount(&knife);
        EXPECT_TRUE(parts == 1 || parts == 2) << parts;
    }
    CInventoryItem oddity = Weapon("Oddity", 2);
    EXPECT_EQ(2, inventory.GetScrapPartCount(&oddity)) << "only the rarity";
    EXPECT_EQ(0, inventory.GetScrapPartCount(nullptr));

    CInventoryItem launcher = Weapon("Launcher", 2);
    CInventoryItem odd = Weapon("Oddity", 0);
    CInventoryItem empty;
    // Checked before any bonus is given, because the bonus stays on the player for the rest of the
    // test.
    EXPECT_EQ(19, inventory.GetRepairPartCost(&launcher));
    EXPECT_EQ(0, inventory.GetRepairPartCost(&odd));
    // An empty record and a null pointer both get a flat cost of 3, whereas a null pointer yields
    // no scrap at all.
    EXPECT_EQ(3, inventory.GetRepairPartCost(&empty));
    EXPECT_EQ(3, inventory.GetRepairPartCost(nullptr));
    // 2.7 counts as 2, so the launcher drops from 19 to 17. The odd weapon would go from 0 to -2
    // and is raised to 1, so with a bonus it costs more than without.
    player.RpgRecord.doctrineBonuses.Add(Ashgrave::CDoctrineBonuses::IndexOf("Scraps cost"), 2.7f);
    EXPECT_EQ(17, inventory.GetRepairPartCost(&launcher)) << "the bonus counts in whole parts";
    EXPECT_EQ(1, inventory.GetRepairPartCost(&odd)) << "any bonus leaves at least one part";
}

}
