// The trade panel on the sample layout: the partner's name centred over the
// panel, the slots' counts (a trader's consumables always ten), tooltips in
// the trade's form and the frames of what the party cannot pay and of what
// it sold in this trade; the nine supply rows, hidden at a trader without
// ammunition and cut short by a missing supply template; the serum display;
// and a panel left alone without the player's unit.

#include "tests/game/world/inventory/TraderFixture.h"

#include <cstdio>
#include <string>

namespace TradePanelTests
{

using TraderFixture::CInventoryItem;

// Checks what RefreshTradeWindow writes into the trade panel. Each test prepares templates, offers
// and the trader's flags, refreshes, and reads the widgets back by name: text, tooltip, visibility
// and colours. The refresh needs the player's unit and runs in a fixed order, with the nine supply
// rows before the serum display, so stopping early leaves the later widgets as they were. Expected
// prices go through the fixture's Buying instead of being written out.
const char* const kRows[] = {"NpcTradeAmmo1", "NpcTradeAmmo2", "NpcTradeAmmo3", "NpcTradeAmmo4", "NpcTradeAmmo5",
                             "NpcTradeAmmo6", "NpcTradeGrenades", "NpcTradeMines", "NpcTradeFlares"};
// Kept in the order of the rows above, because the test of the hidden rows walks both arrays with
// one index.
const char* const kButtons[] = {"NPCTradeDirectAmmo1", "NPCTradeDirectAmmo2", "NPCTradeDirectAmmo3",
                                "NPCTradeDirectAmmo4", "NPCTradeDirectAmmo5", "NPCTradeDirectAmmo6",
                                "NPCTradeDirectGrenades", "NPCTradeDirectMines", "NPCTradeDirectFlares"};
// The position sets the worth given by SupplyTemplates: the first is worth 10, Grenades as the
// seventh 70 and Flares as the ninth 90.
const char* const kSupplyTemplates[] = {"Pistol ammo", "Rifle ammo", "Shotgun shells", "Machine gun ammo", "Fuel",
                                        "Rocket", "Grenades", "Mines", "Flares"};

class TradePanelTest : public TraderFixture::CTraderTest
{
protected:
    void SetUp() override
    {
        CTraderTest::SetUp();
        // The HUD builds the direct-buy buttons into the panel.
        for (const char* button : kButtons)
            gui.Make("TaharezLook/Button", button);
    }
    /// The supply templates, each pack worth 10 more than the one before; all but `missing`.
    void SupplyTemplates(const std::string& missing = std::string())
    {
        int value = 10;
        for (const char* name : kSupplyTemplates)
        {
            // A skipped template still uses up its step of 10, so the ones after it keep their
            // worth: Flares stays at 90 when Mines is missing.
            if (name != missing)
                Template(name, 6, {{"Trade_value", std::to_string(value)}});
            value += 10;
        }
    }
    // The format must hold exactly one floating-point conversion, since a single double is passed.
    // A result longer than 159 characters would be cut off by the buffer.
    std::string Price(const char* format, float value)
    {
        char text[160];
        std::snprintf(text, sizeof(text), format, static_cast<double>(Buying(value)));
        return text;
    }
    std::string Frame(int slot)
    {
        return Property(trader->Inventory.tradeItems[static_cast<std::size_t>(slot)].selectionWindow, "Image");
    }
};

TEST_F(TradePanelTest, ATradersConsumableShowsTenForSaleAndALockersShowsWhatItHolds)
{
    Ashgrave::CRPGItemsTemplate* kit = Template("Medkit", Ashgrave::kItemMedicalKit, {{"Trade_value", "5"}});
    for (bool locker : {false, true})
    {
        SCOPED_TRACE(locker ? "locker" : "trader");
        trader->Locker = locker ? 1 : 0;
        Offer(0, kit, 3);
        trader->RefreshTradeWindow();
        // The count is right-aligned to eight characters: seven spaces before 3, six before 10.
        EXPECT_EQ(locker ? "       3" : "      10", W("NpcTradeBtn1").text);
        const std::string& tooltip = W("NpcTradeBtn1").tooltip;
        // The same record is worded differently by the partner: a locker's goods show a sell
        // price, a trader's a buy price.
        EXPECT_NE(std::string::npos, tooltip.find(locker ? "Sell price: " : "Buy price: ")) << tooltip;
        EXPECT_EQ(3, trader->Inventory.tradeItems[0].quantity) << "the panel changes no record";
        EXPECT_EQ(CInventoryItem::kEmptyDescription, W("NpcTradeBtn2").tooltip);
    }
}

TEST_F(TradePanelTest, TheFrameMarksWhatThePlayerCannotPayAndWhatWasSoldInThisTrade)
{
    Ashgrave::CRPGItemsTemplate* rifle = Template("Rifle", Ashgrave::kItemWeapon, {{"Trade_value", "100"}});
    struct SRow
    {
        const char* what;
        float serum;
        bool buyback;
        bool locker;
        const char* frame;
    };
    // The buyback mark goes before the price check: with 10 serum the rifle worth 100 is still out
    // of reach in the third row, yet its frame is blue and not red. At a locker the same record
    // and the same serum give no frame.
    const SRow rows[] = {
        {"too dear", 10.0f, false, false, "set:Dedaro_Windows image:RedSelection"},
        {"affordable", 5000.0f, false, false, CInventoryItem::kNoImage},
        {"bought back", 10.0f, true, false, "set:Dedaro_Windows image:BlueSelection"},
        {"at a locker", 10.0f, true, true, CInventoryItem::kNoImage},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        // The price is measured against the hero's serum, whichever member is trading.
        HeroSerum() = row.serum;
        trader->Locker = row.locker ? 1 : 0;
        // On a trade record a spareValue of 1 marks goods the party sold in this trade.
        Offer(0, rifle).stats.spareValue = row.buyback ? 1 : 0;
        trader->RefreshTradeWindow();
        EXPECT_EQ(row.frame, Frame(0));
    }
}

TEST_F(TradePanelTest, SupplyRowsShowTheirPackPricesAndHideWithoutAmmunitionWhileTheSerumStays)
{
    SupplyTemplates();
    trader->GetRpgRecord().serum = 42.5f;
    trader->RefreshTradeWindow();
    EXPECT_EQ(Price("    Pistol bullets\n(Right click to buy 30 pistol bullets with %4.2f serum)", 10.0f),
              W("NpcTradeAmmo1").tooltip);
    EXPECT_EQ(Price("Click to buy 2 flares with %4.2f serum", 90.0f), W("NPCTradeDirectFlares").tooltip);
    EXPECT_EQ("FF59C3AC", W("NpcTradeMines").properties["NormalTextColour"]);
    EXPECT_EQ("42.50", W("NpcSerumText").text);
    EXPECT_EQ("NPC's serum amount", W("NpcSerum").tooltip);

    // The changed serum text further down shows that hiding the supply rows does not end the
    // refresh, unlike the missing template in the next test.
    trader->HasAmmo = 0;
    trader->Locker = 1;
    trader->GetRpgRecord().serum = 7.0f;
    trader->RefreshTradeWindow();
    for (int row = 0; row < 9; ++row)
    {
        EXPECT_FALSE(W(kRows[row]).visible) << kRows[row];
        EXPECT_FALSE(W(kButtons[row]).visible) << kButtons[row];
    }
    EXPECT_EQ("7.00", W("NpcSerumText").text);
    EXPECT_EQ("Deposited serum amount\n(Click here to withdraw serum)", W("NpcSerum").tooltip);
}

TEST_F(TradePanelTest, AMissingSupplyTemplateEndsTheRefreshAtItsRow)
{
    SupplyTemplates("Mines");
    // Marker texts, so that a widget the refresh never reached can be told from one it wrote.
    for (const char* name : {"NpcTradeMines", "NPCTradeDirectMines", "NpcTradeFlares"})
        W(name).tooltip = "old";
    // Hidden first to show the order inside a row: it is made visible and coloured before its
    // template is looked up, and only the tooltip is lost.
    W("NpcTradeMines").visible = false;
    W("NpcSerumText").text = "old";
    trader->RefreshTradeWindow();
    EXPECT_EQ(Price("    Grenades\n(Right click to buy 1 grenade with %4.2f serum)", 70.0f),
              W("NpcTradeGrenades").tooltip);
    EXPECT_TRUE(W("NpcTradeMines").visible);
    EXPECT_EQ("FFCE9A63", W("NpcTradeMines").properties["HoverTextColour"]);
    // Flares has its template, but its row comes after Mines and is not reached either.
    for (const char* name : {"NpcTradeMines", "NPCTradeDirectMines", "NpcTradeFlares"})
        EXPECT_EQ("old", W(name).tooltip) << name;
    // The serum display is written after the supply rows, so it keeps its old text too.
    EXPECT_EQ("old", W("NpcSerumText").text);
}

TEST_F(TradePanelTest, TheNameIsCentredOverThePanelAndNothingChangesWithoutThePlayersUnit)
{
    // The fake font gives 10 pixels a character: 120 for these twelve.
    trader->DisplayName = "Old Smithson";
    W("NPCTradeName").y = 36.0f;
    Offer(0, Template("Rope", 3, {{"Trade_value", "2"}}));

    // Without the player's unit the refresh leaves before its first write, so even the filled slot
    // keeps a blank tooltip.
    world.player = nullptr;
    trader->RefreshTradeWindow();
    EXPECT_EQ("", W("NPCTradeName").text);
    EXPECT_EQ("", W("NpcTradeBtn1").tooltip);

    world.player = hero.get();
    trader->RefreshTradeWindow();
    EXPECT_EQ("Old Smithson", W("NPCTradeName").text);
    // A text 120 wide starting at 240 ends at 360, which centres it on x = 300; y keeps the 36 set
    // above.
    EXPECT_FLOAT_EQ(240.0f, W("NPCTradeName").x);
    EXPECT_FLOAT_EQ(36.0f, W("NPCTradeName").y);
    EXPECT_FLOAT_EQ(120.0f, W("NPCTradeName").width);
    EXPECT_NE("", W("NpcTradeBtn1").tooltip);
}

TEST_F(TradePanelTest, TheMembersWindowShowsThePartnersPanelPricedForThatMember)
{
    Offer(0, Template("Rope", 3, {{"Trade_value", "2"}}));
    // Refreshing the member's own window also draws the partner's panel, and it makes that member
    // the owner of the trader's records, which is whom the prices are worked out for.
    mate->RefreshInventoryWindow();
    EXPECT_TRUE(W("NPCTradeWindow").visible);
    EXPECT_EQ(mate.get(), trader->Inventory.tradeItems[0].owner);
    EXPECT_NE(std::string::npos, W("NpcTradeBtn1").tooltip.find("Buy price: "));

    // The same refresh hides the panel once there is no partner, so ending a trade needs no
    // separate call to close it.
    Ashgrave::GetPartyList().tradePartner = nullptr;
    mate->RefreshInventoryWindow();
    EXPECT_FALSE(W("NPCTradeWindow").visible);
}

}
