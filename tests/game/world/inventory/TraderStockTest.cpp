// A trader's stock: each entry stocked by its chance (a draw of the C
// library's generator, so a test seeds it), rolled no higher than the
// trader's maximum rarity unless the template fixes it, doctrines stocked
// as manuals, kind-10 records kept over a refill, a broken entry ending the
// fill; and the hand-over to the selected party member, piece by piece.

#include "tests/game/world/inventory/TraderFixture.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>

#include <cstdlib>
#include <string>

namespace TraderStockTests
{

using TraderFixture::CInventoryItem;

class TraderStockTest : public TraderFixture::CTraderTest
{
protected:
    /// The first filled trade record of that template name, or null.
    const CInventoryItem* Stocked(const std::string& name)
    {
        // The emptiness test comes first so that a name left behind in a cleared record can't
        // count as stock. The pointer leads into the trader's own records, so look the item up
        // again after each refill.
        for (const CInventoryItem& item : trader->Inventory.tradeItems)
            if (!item.IsEmpty() && item.templateName == name)
                return &item;
        return nullptr;
    }
};

TEST_F(TraderStockTest, AnEntryIsStockedWhenTheDrawIsAtMostItsChance)
{
    Template("Bandage", 3);
    struct SRow
    {
        int chance;
        int fewest;   ///< of 400 fills
        int most;
    };
    // A chance of 0 still comes up when the draw is 0.
    const SRow rows[] = {{0, 1, 12}, {50, 170, 240}, {99, 400, 400}, {100, 400, 400}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.chance);
        // Entries add up on the shared template, so without this a later row would also be stocked
        // by the chances of earlier ones.
        npcTemplate->ClearTradeItems();
        npcTemplate->AddTradeItem("Bandage", row.chance);
        // The same seed for each row makes a run repeatable on one C library; the wide bounds
        // leave room for the sequences of others.
        std::srand(11u);
        int stocked = 0;
        for (int fill = 0; fill < 400; ++fill)
        {
            // A kind-3 record doesn't survive a refill, so a bandage found afterwards comes from
            // this very fill.
            trader->GenerateTradeStock();
            stocked += Stocked("Bandage") != nullptr ? 1 : 0;
        }
        EXPECT_LE(row.fewest, stocked);
        EXPECT_GE(row.most, stocked);
    }
}

TEST_F(TraderStockTest, TheTradersMaximumBoundsOnlyUnrolledRaritiesAndEveryBatteryIsFull)
{
    hero->RpgRecord.characterLevel = 100;
    // The blade's rarity is left to the roll and so held to the trader's maximum of 0, while the
    // relic's 2 is fixed by its template.
    Template("Blade", 1, {{"Rarity", "10"}, {"Attack_type", "1"}, {"Max_damage", "20"}});
    Template("Relic", 1, {{"Rarity", "2"}, {"Attack_type", "1"}, {"Max_damage", "20"}});
    Template("Cell", 9, {{"Rarity", "0"}});
    npcTemplate->SetPropertyValue("Max_rarity", "0");
    for (const char* name : {"Blade", "Relic", "Cell"})
        npcTemplate->AddTradeItem(name, 100);
    // One fill could give a rarity of 0 by luck, so the roll is repeated. No seed is set, as the
    // result has to hold for any sequence.
    for (int fill = 0; fill < 30; ++fill)
    {
        trader->GenerateTradeStock();
        const CInventoryItem* blade = Stocked("Blade");
        const CInventoryItem* relic = Stocked("Relic");
        const CInventoryItem* cell = Stocked("Cell");
        // The three pointers are read right below, so a missing item must end the test here.
        ASSERT_TRUE(blade != nullptr && relic != nullptr && cell != nullptr);
        EXPECT_EQ(0, blade->stats.rarity);
        EXPECT_EQ(0, blade->stats.CountBonuses() + blade->stats.CountEnhancements());
        EXPECT_EQ(2, relic->stats.rarity) << "a fixed rarity passes the trader's maximum";
        EXPECT_EQ(100, cell->stats.enchantIndex);
    }
}

TEST_F(TraderStockTest, ARefillKeepsKindTenStocksDoctrinesAsManualsAndStopsAtAnUnknownEntry)
{
    Ashgrave::CRPGItemsTemplate* kept = Template("Keepsake", 10);
    Ashgrave::CRPGItemsTemplate* old = Template("Old rag", 3);
    Template("Knife", 1, {{"Rarity", "0"}});
    TorvaneApi::IRpgSettingsDoctrine* doctrine = game.templates.GetGameSettings().GetOrCreateDoctrine("Fortitude");
    doctrine->SetPropertyValue("Name", "Fortitude");
    doctrine->SetPropertyValue("Type", "5");
    Offer(3, kept, 1);
    Offer(4, old);

    // The trader has no stock entries yet, so this fill only clears: the kind-10 record stays and
    // the other goes.
    trader->GenerateTradeStock();
    EXPECT_NE(nullptr, Stocked("Keepsake"));
    EXPECT_EQ(nullptr, Stocked("Old rag")) << "an empty stock list still clears the rest";

    // The order of these entries is the point: the manual stands before the unknown name and is
    // stocked, the knife after it and is not.
    npcTemplate->AddTradeItem("Fortitude", 100);
    npcTemplate->AddTradeItem("No such thing", 100);
    npcTemplate->AddTradeItem("Knife", 100);
    trader->GenerateTradeStock();
    const CInventoryItem* manual = Stocked("Fortitude");
    ASSERT_NE(nullptr, manual);
    EXPECT_EQ(Ashgrave::kItemDoctrineManual, manual->type);
    EXPECT_EQ(Ashgrave::CItemStats::kUnrolled, manual->stats.rarity) << "a manual rolls no rarity";
    EXPECT_EQ(nullptr, Stocked("Knife")) << "entries after an unknown one are not stocked";
    EXPECT_NE(nullptr, Stocked("Keepsake"));
}

TEST_F(TraderStockTest, EachItemCrossesOnACarrierThatGoesAgainAndARefusedCarrierSkipsItsEntry)
{
    Template("Bandage", 3);
    Template("Knife", 1, {{"Rarity", "0"}});
    npcTemplate->AddTradeItem("Bandage", 100);
    npcTemplate->AddTradeItem("Knife", 100);
    // The first carrier asked for is the bandage's, and its creation throws. Unlike an unknown
    // entry, which ends the fill, this costs only the one item.
    logic.refusals = 1;
    trader->GenerateTradeStock();
    EXPECT_EQ(nullptr, Stocked("Bandage"));
    EXPECT_NE(nullptr, Stocked("Knife"));
    // The refused carrier threw before it was noted, so the one pair in the log belongs to the
    // knife: its carrier is removed once the item is over.
    EXPECT_EQ((std::vector<std::string>{"create NPCTrade_Item PickupItem", "remove NPCTrade_Item"}), logicCalls);

    trader->Template = nullptr;
    trader->GenerateTradeStock();
    EXPECT_NE(nullptr, Stocked("Knife")) << "without a template the stock stays";
}

// The hand-over puts each piece into the member's inventory through the
// member's own room test and pick-up.

TEST_F(TraderStockTest, AHandOverTakesPiecesOffCountedStacksButNeverOffATradersConsumables)
{
    struct SRow
    {
        const char* what;
        int type;
        bool stackable;
        int quantity;
        bool locker;
        int given;
        int left;        ///< -1: the record is emptied
    };
    // Kinds 10 and 13 lose the pieces given, and asking for 5 of 2 just empties the record. The
    // stack of kind 2 stays at 4 after giving 2. Water at a trader doesn't run down, but at a
    // locker 5 less 3 leaves 2.
    const SRow rows[] = {
        {"3 of a stack of 5", 10, true, 5, false, 3, 2},
        {"the last piece", 10, true, 1, false, 1, -1},
        {"more than the stack holds", 13, true, 2, false, 5, -1},
        {"a stack of another kind", 2, true, 4, false, 2, 4},
        {"one unstackable item", 3, false, 0, false, 1, -1},
        {"a trader's water", 11, false, 5, false, 3, 5},
        {"a locker's water", 11, false, 5, true, 3, 2},
    };
    int index = 0;
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Each row starts with an empty inventory, so no hand-over fails for want of room.
        for (CInventoryItem& item : hero->Inventory.items)
            item.MakeEmpty();
        trader->Locker = row.locker ? 1 : 0;
        CInventoryItem& offer = Offer(0, Template("Goods" + std::to_string(index++), row.type,
                                                  {{"Stackable", row.stackable ? "1" : "0"}}),
                                      row.quantity);
        trader->GiveItemsToSelected(&offer, row.given);
        EXPECT_EQ("", TakeRefusals());
        if (row.left < 0)
            EXPECT_TRUE(offer.IsEmpty());
        else
        {
            ASSERT_FALSE(offer.IsEmpty());
            EXPECT_EQ(row.left, offer.quantity);
        }
    }
    // Only the last row's three count here, because the hero's records are emptied before each
    // row.
    EXPECT_EQ(3, hero->Inventory.CountWater()) << "the locker's water reached the hero";
}

TEST_F(TraderStockTest, AFullInventoryRefusesTheHandOverBeforeAnythingChanges)
{
    Ashgrave::CRPGItemsTemplate* stone = Template("Stone", 3);
    for (CInventoryItem& item : hero->Inventory.items)
    {
        item.itemTemplate = stone;
        item.type = 3;
    }
    CInventoryItem& offer = Offer(0, Template("Pelt", 10, {{"Stackable", "1"}}), 4);
    trader->GiveItemsToSelected(&offer, 2);
    EXPECT_EQ("Your inventory is full.", TakeRefusals());
    EXPECT_EQ(4, offer.quantity);
    // No carrier was even asked for: the room test comes before the first piece is moved, so there
    // is nothing to undo.
    EXPECT_TRUE(logicCalls.empty());
}

}
