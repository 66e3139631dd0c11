// The party's belongings in a new story, handled as a player would (see
// StoryWindow.h), in one game: the inventory key opens the inventory over
// the game, the pistol's weapon slot lit and the empty two dimmed; the
// pistol dragged out of its weapon slot into the item list
// leaves the main character bare-handed (the HUD counts no rounds), and
// dragged back arms it again. Then the main character walks to trader
// Maren at the village store, the action key starts the talk (her greeting
// in the dialog window), and the inventory key opens the inventory with her
// trade panel: the pistol sold with Shift and a click pays the party, a
// consumable of her stock bought through its popups and the confirmation
// costs the party serum, and selling it back pays again. The trade panel's
// OK closes the inventory and ends the trade; opened again, the
// inventory's own OK closes it.
//
// The menu probe beside the game tells what CEGUI shows; the actor probe
// where the main character and the trader stand.

#include "tests/e2e/game/StoryWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace
{

using namespace GameWindow;

/// The windows of the inventory screen, of the trader's panel and of the dialog.
const char* const kInventory = "InventoryWindow";
const char* const kPanelInventory = "PanelInventory";
const char* const kTradePanel = "NPCTradeWindow";
const char* const kDialog = "DialogWindow";
/// The first weapon slot, where the story's pistol sits, and a slot of the item list.
const char* const kFirstWeaponSlot = "EqpBtn1";
const char* const kListSlot = "InvBtn3";
/// How often a drag is made before the test gives up on it, and how many
/// of the probe's writes (a frame each) a drop may take to show.
const int kDragAttempts = 3;
const int kDropWrites = 30;
/// The weapon slots are "EqpBtn1" .. "EqpBtn3"; the picture over the slot
/// whose weapon is in hand is drawn whole, the others' at this alpha.
const char* const kWeaponSlots = "EqpBtn";
const float kDimmedAlpha = 0.35f;
/// The party's serum in the inventory.
const char* const kSerumText = "InvPlayerSerumText";
/// The trader's slots are "NpcTradeBtn1" .. "NpcTradeBtn10"; a trader offers
/// ten of a consumable, which its slot counts.
const char* const kTradeSlot = "NpcTradeBtn";
const int kTradeSlots = 10;
const char* const kOfferedTen = "10";
/// The confirmation's question.
const char* const kConfirmText = "ActionText";
/// The slots of the party's item list are "InvBtn1" .. "InvBtn15".
const char* const kListSlots = "InvBtn";
const int kListSlotCount = 15;
/// The OK buttons of the trade panel and of the inventory.
const char* const kTradeOk = "ExchangeOk";
const char* const kInventoryOk = "InventoryOk";
/// The HUD's count of the rounds of the weapon in hand: empty or hidden bare-handed.
const char* const kAmmoCount = "MainCharacterWeaponAmmo_StaticImage";
/// How far the trader can be talked to, less the probe's half-metre rounding on both places.
const float kTalkReach = 2.0f - 1.0f;

/// The number a text shows; NaN for no number.
float NumberIn(const std::string& text)
{
    try
    {
        return std::stof(text);
    }
    catch (const std::exception&)
    {
        return std::nanf("");
    }
}

class TradeTest : public CStoryProbeTest
{
protected:
    TradeTest() : CStoryProbeTest("MainCharacterUnit\nNPCUnit\n") {}

    void SetUp() override
    {
        CStoryProbeTest::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
            PromoteNobody();
    }

    /// The trader's place, or false while she has not come.
    bool Trader(SPlace& place) const
    {
        for (const SPlace& found : Places())
            if (found.name.find("_NPC") != std::string::npos)
            {
                place = found;
                return true;
            }
        return false;
    }

    /// Walks the main character up to the trader; true once within talking reach.
    bool WalkToTrader()
    {
        return WalkUpTo([this](SPlace& place) { return Trader(place); }, kTalkReach);
    }

    /// Drags what lies in one shown window onto another with the left button held.
    /// Whether the slot shows the piece within the next frames the probe
    /// writes (a drop shows a frame or two after the release).
    bool Holds(const std::string& slot, const std::string& piece)
    {
        for (int writes = 0; writes < kDropWrites; ++writes)
        {
            const SProbe probe = Probe();
            const SShown* shown = probe.Named(slot);
            if (shown != nullptr && ItemName(shown->tooltip) == piece)
                return true;
            if (!AwaitProbeWrites(1))
                return false;
        }
        return false;
    }

    void Drag(const SShown& from, const SShown& to)
    {
        // The piece the source slot holds, by its tooltip; the drop is done
        // when the target slot holds it.
        const SProbe before = Probe();
        const std::string piece = before.Named(from.name) != nullptr ? ItemName(before.Named(from.name)->tooltip) : "";
        // A gesture the game missed on a loaded machine (its press and its
        // release taken in one frame: a click, no drag) is made again; the
        // drop itself must still happen.
        for (int attempt = 0; attempt < kDragAttempts; ++attempt)
        {
            ASSERT_NO_FATAL_FAILURE(PointAt(from.MiddleX(), from.MiddleY()));
            // The game takes the press up a frame later; it picks from where
            // the press was, however quickly the cursor moves on.
            Xdotool("mousedown 1");
            ASSERT_NO_FATAL_FAILURE(
                PointAt((from.MiddleX() + to.MiddleX()) / 2, (from.MiddleY() + to.MiddleY()) / 2));
            ASSERT_NO_FATAL_FAILURE(PointAt(to.MiddleX(), to.MiddleY()));
            Xdotool("mouseup 1");
            if (piece.empty() || Holds(to.name, piece))
                break;
        }
        Snap("dropped-" + from.name);
    }

    /// How many dimmed pictures lie over weapon slot `slot` (1 .. 3); -1 when the slot is not shown.
    static int DimmedOver(const SProbe& probe, int slot)
    {
        const SShown* button = probe.Named(kWeaponSlots + std::to_string(slot));
        if (button == nullptr)
            return -1;
        auto near = [](float a, float b) { return std::fabs(a - b) < 0.5f; };
        int dimmed = 0;
        for (const SShown& window : probe.windows)
            if (window.type == "TaharezLook/StaticImage" && near(window.left, button->left) &&
                near(window.top, button->top) && near(window.right, button->right) &&
                near(window.bottom, button->bottom) && std::fabs(window.alpha - kDimmedAlpha) < 0.01f)
                ++dimmed;
        return dimmed;
    }

    /// Toggles the inventory with its key and waits until it shows (or no longer shows).
    bool ToggleInventory(bool open, SProbe& seen)
    {
        PressKey("i");
        return TestSupport::WaitFor(
            [&] {
                seen = Probe();
                return seen.Shows(kInventory) == open;
            },
            HostRunner::ShowTimeLimit);
    }

    /// Opens the inventory from the HUD's panel menu, which the pause key
    /// opens, and waits until it shows.
    bool OpenInventoryFromPanel(SProbe& panel, SProbe& seen)
    {
        PressKey("Control_L");
        if (!TestSupport::WaitFor(
                [&] {
                    panel = Probe();
                    return panel.Shows(kPanelInventory);
                },
                HostRunner::ShowTimeLimit))
            return false;
        Click(*panel.Named(kPanelInventory));
        return TestSupport::WaitFor(
            [&] {
                seen = Probe();
                return seen.Shows(kInventory);
            },
            HostRunner::ShowTimeLimit);
    }

    std::string Diagnostics(const SProbe& probe) const
    {
        return "\n--- MenuProbe.txt ---\n" + probe.text + ProbeDiagnostics();
    }
};

TEST_F(TradeTest, ThePistolIsDraggedOutAndBackThenSoldToTheTraderWhoSellsAConsumable)
{
    SProbe opened, lit, unarmed, armed, panel, talk, trading, sold, bought, back;
    bool inventoryShown = false, slotsLit = false, closedUnarmed = false, closedArmed = false, reached = false, talked = false;
    bool tradeShown = false, reopenedFromPanel = false;
    std::string ammoUnarmed = "?", ammoArmed;
    float serumBefore = std::nanf(""), serumSold = std::nanf(""), serumBought = std::nanf(""),
          serumBack = std::nanf("");
    std::string asked, offerName;
    bool boughtFound = false;
    SProbe tradeOk, reopened, inventoryOk;
    bool tradeClosed = false, reopenedAlone = false, inventoryClosed = false;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());

        // The pistol out of its slot into the list, and back.
        inventoryShown = ToggleInventory(true, opened) && opened.Shows(kFirstWeaponSlot) && opened.Shows(kListSlot);
        if (!inventoryShown)
            return;
        // The pistol's slot is the one in hand: its picture stands out, the two empty slots' are dimmed.
        slotsLit = TestSupport::WaitFor(
            [&] {
                lit = Probe();
                return DimmedOver(lit, 1) == 0 && DimmedOver(lit, 2) == 1 && DimmedOver(lit, 3) == 1;
            },
            HostRunner::ShowTimeLimit);
        // The running game steers the camera with the mouse; the
        // inventory's cursor follows the pointer.
        ASSERT_NO_FATAL_FAILURE(FindPointerOffset());
        Snap("inventory");
        ASSERT_NO_FATAL_FAILURE(Drag(*opened.Named(kFirstWeaponSlot), *opened.Named(kListSlot)));
        closedUnarmed = ToggleInventory(false, unarmed) &&
                        TestSupport::WaitFor(
                            [&] {
                                unarmed = Probe();
                                ammoUnarmed = unarmed.TextOf(kAmmoCount);
                                return unarmed.Shows("PlayerDefaultHUD") &&
                                       (!unarmed.Shows(kAmmoCount) || ammoUnarmed.empty());
                            },
                            HostRunner::ShowTimeLimit);
        Snap("bare-handed");
        // Again through the HUD's panel menu.
        SProbe again;
        reopenedFromPanel = OpenInventoryFromPanel(panel, again);
        if (!reopenedFromPanel)
            return;
        ASSERT_NO_FATAL_FAILURE(Drag(*again.Named(kListSlot), *again.Named(kFirstWeaponSlot)));
        closedArmed = ToggleInventory(false, armed) && TestSupport::WaitFor(
                                                           [&] {
                                                               armed = Probe();
                                                               ammoArmed = armed.TextOf(kAmmoCount);
                                                               return armed.Shows(kAmmoCount) && !ammoArmed.empty();
                                                           },
                                                           HostRunner::ShowTimeLimit);

        // East to the store, where the trader comes; up to her, and talk.
        WalkUntil("d", [&] {
            SPlace trader;
            return Trader(trader) || PlaceOf("BaseUnit1").x >= 8.0f;
        });
        reached = WalkToTrader();
        if (!reached)
            return;
        PressKey("space");
        talked = TestSupport::WaitFor(
            [&] {
                talk = Probe();
                return talk.Shows(kDialog);
            },
            HostRunner::ShowTimeLimit);
        Snap("greeting");
        if (!talked)
            return;

        // The inventory over the talk, with the trader's panel.
        PressKey("i");
        tradeShown = TestSupport::WaitFor(
            [&] {
                trading = Probe();
                return trading.Shows(kInventory) && trading.Shows(kTradePanel) &&
                       !std::isnan(NumberIn(trading.TextOf(kSerumText)));
            },
            HostRunner::ShowTimeLimit);
        Snap("trade");
        if (!tradeShown)
            return;
        serumBefore = NumberIn(trading.TextOf(kSerumText));

        // The pistol sold with Shift and a click.
        ShiftClick(*trading.Named(kFirstWeaponSlot));
        serumSold = AwaitSerumOtherThan(serumBefore, sold);
        Snap("sold");

        // The stock's first consumable (the water: the trader's list puts
        // her weapons first, then her goods in the order she stocks them),
        // bought through its popup, the amount and the confirmation.
        const SShown* offer = nullptr;
        for (int slot = 1; slot <= kTradeSlots && offer == nullptr; ++slot)
        {
            const SShown* shown = sold.Named(kTradeSlot + std::to_string(slot));
            if (shown != nullptr && shown->text.find(kOfferedTen) != std::string::npos)
                offer = shown;
        }
        if (offer == nullptr)
            return;
        offerName = ItemName(offer->tooltip);
        if (offerName.empty())
            return;
        SProbe confirm;
        ASSERT_NO_FATAL_FAILURE(BuyFromTrader(*offer, confirm));
        asked = confirm.TextOf(kConfirmText);
        serumBought = AwaitSerumOtherThan(serumSold, bought);
        Snap("bought");

        // Sold back from the list slot it went to: the story's first quest
        // may have filled the list's first slots before the purchase.
        const SShown* water = nullptr;
        for (int slot = 1; slot <= kListSlotCount && water == nullptr; ++slot)
        {
            const SShown* shown = bought.Named(kListSlots + std::to_string(slot));
            if (shown != nullptr && shown->tooltip.find(offerName) != std::string::npos)
                water = shown;
        }
        boughtFound = water != nullptr;
        if (!boughtFound)
            return;
        ShiftClick(*water);
        serumBack = AwaitSerumOtherThan(serumBought, back);
        Snap("sold-back");

        // The OK buttons: the trade panel's ends the trade, the inventory's closes it.
        const auto closed = [](const SProbe& probe) {
            return probe.Shows("PlayerDefaultHUD") && !probe.Shows(kInventory) && !probe.Shows(kTradePanel);
        };
        if (!back.Shows(kTradeOk) || !back.Shows(kInventory) || !back.Shows(kTradePanel))
            return;
        // On a small screen the inventory may lie over the panel's OK: a
        // click on the panel's uncovered part brings it to the front, as a
        // player would.
        const SShown& inventory = *back.Named(kInventory);
        const SShown& tradePanel = *back.Named(kTradePanel);
        const SShown& ok = *back.Named(kTradeOk);
        if (ok.right > inventory.left && ok.left < inventory.right && tradePanel.right > inventory.right + 10)
        {
            ClickAt(tradePanel, int((inventory.right + tradePanel.right) / 2), ok.MiddleY());
            ASSERT_NO_FATAL_FAILURE(AwaitProbeWrites(2));
        }
        Click(ok);
        tradeClosed = AwaitProbe(closed, tradeOk);
        if (!tradeClosed || !ToggleInventory(true, reopened) || !reopened.Shows(kInventoryOk))
            return;
        reopenedAlone = !reopened.Shows(kTradePanel);
        Click(*reopened.Named(kInventoryOk));
        inventoryClosed = AwaitProbe(closed, inventoryOk);
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();

    // 1. Out of its slot the pistol is no weapon in hand; back in, it is.
    ASSERT_TRUE(inventoryShown) << "the inventory key did not open the inventory" << Diagnostics(opened);
    EXPECT_TRUE(slotsLit) << "the weapon slots' pictures are not lit by the slot in hand" << Diagnostics(lit);
    EXPECT_TRUE(closedUnarmed) << "the pistol dragged into the list stayed in hand: rounds \"" << ammoUnarmed << "\""
                               << Diagnostics(unarmed);
    EXPECT_TRUE(reopenedFromPanel) << "the panel menu's inventory button did not open the inventory"
                                   << Diagnostics(panel);
    EXPECT_TRUE(closedArmed) << "the pistol dragged back did not arm the main character" << Diagnostics(armed);

    // 2. The trader greets the player; the inventory then trades with her.
    ASSERT_TRUE(reached) << "the main character did not reach the trader" << ProbeDiagnostics();
    ASSERT_TRUE(talked) << "the action key beside the trader opened no dialog" << Diagnostics(talk);
    ASSERT_TRUE(tradeShown) << "the inventory over the talk showed no trade panel" << Diagnostics(trading);

    // 3. The sale pays the party; the confirmed purchase costs it less than
    // the sale paid; selling the piece back pays again.
    EXPECT_GT(serumSold, serumBefore) << "selling the pistol paid nothing" << Diagnostics(sold);
    EXPECT_NE("", asked) << "the purchase asked nothing" << Diagnostics(bought);
    EXPECT_LT(serumBought, serumSold) << "the confirmed purchase cost nothing" << Diagnostics(bought);
    EXPECT_GE(serumBought, serumBefore) << "the purchase cost more than the sale paid" << Diagnostics(bought);
    EXPECT_TRUE(boughtFound) << "no list slot holds the bought \"" << offerName << "\"" << Diagnostics(bought);
    EXPECT_GT(serumBack, serumBought) << "selling the bought piece back paid nothing" << Diagnostics(back);
    EXPECT_TRUE(back.Shows(kTradeOk)) << "the trade panel shows no OK" << Diagnostics(back);
    EXPECT_TRUE(tradeClosed) << "the trade panel's OK did not close the inventory" << Diagnostics(tradeOk);
    EXPECT_TRUE(reopenedAlone) << "the trade outlived the trade panel's OK" << Diagnostics(reopened);
    EXPECT_TRUE(inventoryClosed) << "the inventory's OK did not close it" << Diagnostics(inventoryOk);
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

}
