// The HUD's and the trade's values following what they show, played as a
// player would (see StoryWindow.h).
//
// One game: the main character buys water flasks and a medical kit from
// trader Maren one at a time (Shift and a click); her water offer never
// runs out and shows ten, the flasks come with their picture, and the HUD's
// counters under the inventory (which pauses the game) read the kits and
// the water the main character carries.
//
// Another: the companions join a new story and the main character is
// killed, the window closing on the death screen. Started again, a new
// story's HUD shows the new character's full health bar, and the companions
// who join it each have their own name on their card. Started once more,
// "Continue" opens that story with the two cards named apart.
//
// The menu probe beside the game tells what CEGUI shows (texts, tooltips,
// the bars' fill and the pictures); the actor probe where the actors stand.

#include "tests/e2e/game/StoryWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using namespace GameWindow;

/// The inventory, the trader's panel, the dialog window.
const char* const kInventory = "InventoryWindow";
const char* const kTradePanel = "NPCTradeWindow";
const char* const kDialog = "DialogWindow";
/// The trader's slots "NpcTradeBtn1" .. "NpcTradeBtn20" and the party's list "InvBtn1" .. "InvBtn15".
const char* const kTradeSlot = "NpcTradeBtn";
const int kTradeSlots = 20;
const char* const kListSlot = "InvBtn";
const int kListSlots = 15;
/// What the trader sells and what a flask's picture is.
const char* const kWater = "Water Flask";
const char* const kKit = "Medical Kit";
const char* const kWaterPicture = "Dedaro_Inventory/Stamina";
/// The HUD's counters of the carried kits and water, and its health bar.
const char* const kKitCount = "CurrentHealthPack_StaticImage";
const char* const kWaterCount = "CurrentStaminaDrinks_StaticImage";
const char* const kHealthBar = "Health_ProgressBar";
/// The HUD's count of the rounds of the weapon in hand: the HUD is up.
const char* const kAmmoCount = "MainCharacterWeaponAmmo_StaticImage";
/// How many flasks are bought.
const int kFlasksBought = 4;
/// What a trader's consumable shows: her offer never runs out.
const int kEndlessStack = 10;
/// How far the trader can be talked to, less the probe's half-metre rounding on both places.
const float kTalkReach = 2.0f - 1.0f;
/// The companions' walk (see PartyTest.cpp): north, then east into their spawner's trigger.
const float kNorth = 5.0f;
/// The end of the name of a party card's name window (its unit's name first).
const char* const kCardName = "TeammateName_StaticImage";
/// The death picture's overlay, and far more than any new character's health.
const char* const kDeathOverlay = "Dedaro/PlayerDead";
const char* const kKill = "damage 100000";

/// The number a text shows; -1 for no number.
int CountIn(const std::string& text)
{
    const std::string::size_type digit = text.find_first_of("0123456789");
    return digit == std::string::npos ? -1 : std::atoi(text.c_str() + digit);
}

/// The shown slot among `count` slots of that prefix whose piece has the name; null when none.
const SShown* SlotHolding(const SProbe& probe, const char* prefix, int count, const std::string& piece)
{
    for (int slot = 1; slot <= count; ++slot)
    {
        const SShown* shown = probe.Named(prefix + std::to_string(slot));
        if (shown != nullptr && ItemName(shown->tooltip) == piece)
            return shown;
    }
    return nullptr;
}

/// The pictures drawn over a slot (the image windows of its rectangle), "Nothing" and empty ones left out.
std::vector<std::string> PicturesOver(const SProbe& probe, const SShown& slot)
{
    auto near = [](float a, float b) { return std::fabs(a - b) < 0.5f; };
    std::vector<std::string> found;
    for (const SShown& window : probe.windows)
        if (window.type == "TaharezLook/StaticImage" && near(window.left, slot.left) && near(window.top, slot.top) &&
            near(window.right, slot.right) && near(window.bottom, slot.bottom) && !window.image.empty() &&
            window.image.find("Nothing") == std::string::npos && window.image.find("Empty") == std::string::npos)
            found.push_back(window.image);
    return found;
}

/// The names the party cards show, in the probe's order.
std::vector<std::string> CardNames(const SProbe& probe)
{
    std::vector<std::string> names;
    for (const SShown& shown : probe.windows)
        if (HostRunner::EndsWith(shown.name, kCardName))
            names.push_back(shown.text);
    return names;
}

/// Two cards with two different names, neither empty.
bool CardsNamedApart(const std::vector<std::string>& names)
{
    return names.size() == 2 && names[0] != names[1] && !names[0].empty() && !names[1].empty();
}

bool DeathShown(const SProbe& probe)
{
    return std::find(probe.shownOverlays.begin(), probe.shownOverlays.end(), kDeathOverlay) !=
           probe.shownOverlays.end();
}

bool HudShown(const SProbe& probe) { return probe.Shows(kAmmoCount) && !probe.TextOf(kAmmoCount).empty(); }

class HudValuesTest : public CStoryProbeTest
{
protected:
    HudValuesTest() : CStoryProbeTest("MainCharacterUnit\nTeammateUnit\nNPCUnit\n") {}

    void SetUp() override
    {
        CStoryProbeTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        PromoteNobody();
        // The trader stocks her kits at every fill, not one in two.
        const std::string traders = game + "/Common/Templates/NPC.template";
        std::string text = HostRunner::ReadFile(traders);
        const std::string::size_type kits = text.find("Medical Kit,50;");
        ASSERT_NE(std::string::npos, kits) << "the trader's stock list changed";
        text.replace(kits, std::strlen("Medical Kit,50;"), "Medical Kit,100;");
        HostRunner::WriteFile(traders, text);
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

    /// Clicks a shown window with Shift held: the trade's quick purchase of one piece.
    void ShiftClick(const SShown& shown)
    {
        Xdotool("keydown Shift_L");
        Click(shown);
        Xdotool("keyup Shift_L");
    }

    /// Buys one piece of the trader's stock with Shift and a click; false
    /// when the stock shows no such piece or the party's list never holds
    /// one more of it.
    bool BuyOne(const std::string& piece, int held, SProbe& seen)
    {
        const SProbe before = Probe();
        const SShown* offer = SlotHolding(before, kTradeSlot, kTradeSlots, piece);
        if (offer == nullptr)
            return false;
        ShiftClick(*offer);
        return AwaitProbe(
            [&](const SProbe& probe) {
                const SShown* slot = SlotHolding(probe, kListSlot, kListSlots, piece);
                return slot != nullptr && std::max(1, CountIn(slot->text)) == held + 1;
            },
            seen);
    }

    /// How many of the piece the party's list holds (a slot shows no count for one).
    static int Held(const SProbe& probe, const std::string& piece)
    {
        const SShown* slot = SlotHolding(probe, kListSlot, kListSlots, piece);
        return slot == nullptr ? 0 : std::max(1, CountIn(slot->text));
    }

    /// Walks north, then east into the companions' trigger; true once both have joined with their cards.
    bool MeetCompanions(SProbe& cards)
    {
        const SPlace first = PlaceOf("BaseUnit1");
        WalkUntil("w", [&] { return first.z - PlaceOf("BaseUnit1").z >= kNorth; });
        return WalkUntil("d", [&] {
            cards = Probe();
            return CountActors("TeammateUnit") == 2 && CardNames(cards).size() == 2;
        });
    }

    std::string Diagnostics(const SProbe& probe) const
    {
        return "\n--- MenuProbe.txt ---\n" + probe.text + ProbeDiagnostics();
    }
};

TEST_F(HudValuesTest, BoughtFlasksAndAKitCountDownTheTradersStackShowTheirPictureAndReachTheHudsCounters)
{
    SProbe talk, trading, afterWater, afterKit, counts;
    bool paid = false, reached = false, talked = false, tradeShown = false, waterBought = true, kitBought = false;
    bool counted = false;
    int kitsBefore = -1, waterBefore = -1, stockBefore = -1, stockAfter = -1;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
        SProbe console;
        paid = RunConsoleLine("serum 500", console);

        // East to the store and up to the trader; the talk, then the inventory with her panel.
        WalkUntil("d", [&] {
            SPlace trader;
            return Trader(trader) || PlaceOf("BaseUnit1").x >= 8.0f;
        });
        reached = WalkUpTo([this](SPlace& place) { return Trader(place); }, kTalkReach);
        if (!reached)
            return;
        PressKey("space");
        talked = AwaitProbe([](const SProbe& probe) { return probe.Shows(kDialog); }, talk);
        if (!talked)
            return;
        PressKey("i");
        tradeShown = AwaitProbe(
            [](const SProbe& probe) {
                return probe.Shows(kInventory) && SlotHolding(probe, kTradeSlot, kTradeSlots, kWater) != nullptr;
            },
            trading);
        Snap("trade");
        if (!tradeShown)
            return;
        kitsBefore = Held(trading, kKit);
        waterBefore = Held(trading, kWater);
        stockBefore = CountIn(SlotHolding(trading, kTradeSlot, kTradeSlots, kWater)->text);

        for (int flask = 0; flask < kFlasksBought && waterBought; ++flask)
            waterBought = BuyOne(kWater, waterBefore + flask, afterWater);
        kitBought = waterBought && BuyOne(kKit, kitsBefore, afterKit);
        if (const SShown* stock = SlotHolding(afterKit, kTradeSlot, kTradeSlots, kWater))
            stockAfter = CountIn(stock->text);

        // The HUD under the inventory (which pauses the game) counts what is carried.
        counted = AwaitProbe(
            [&](const SProbe& probe) {
                return probe.Shows(kInventory) && CountIn(probe.TextOf(kKitCount)) == kitsBefore + 1 &&
                       CountIn(probe.TextOf(kWaterCount)) == waterBefore + kFlasksBought;
            },
            counts);
        Snap("bought");
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    ASSERT_TRUE(paid) << "the console's \"serum 500\" did not run" << GameDiagnostics();
    ASSERT_TRUE(reached) << "the main character did not reach the trader" << ProbeDiagnostics();
    ASSERT_TRUE(talked) << "the action key beside the trader opened no dialog" << Diagnostics(talk);
    ASSERT_TRUE(tradeShown) << "the inventory over the talk showed no water in the trader's panel"
                            << Diagnostics(trading);
    ASSERT_TRUE(waterBought) << "a Shift and a click on the trader's water bought no flask" << Diagnostics(afterWater);
    ASSERT_TRUE(kitBought) << "a Shift and a click on the trader's kits bought no kit" << Diagnostics(afterKit);

    // 1. A trader's consumables never run out: her water shows ten before and after the sale.
    EXPECT_EQ(kEndlessStack, stockBefore) << Diagnostics(trading);
    EXPECT_EQ(kEndlessStack, stockAfter) << "the trader's water offer ran down" << Diagnostics(afterKit);
    // 2. The bought flasks lie in the list with their picture.
    const SShown* flasks = SlotHolding(afterKit, kListSlot, kListSlots, kWater);
    ASSERT_NE(nullptr, flasks) << Diagnostics(afterKit);
    const std::vector<std::string> pictures = PicturesOver(afterKit, *flasks);
    EXPECT_NE(pictures.end(), std::find_if(pictures.begin(), pictures.end(), [](const std::string& image) {
                  return image.find(kWaterPicture) != std::string::npos;
              })) << "the bought flasks show no picture" << Diagnostics(afterKit);
    // 3. The HUD counts the kits and the water carried.
    EXPECT_TRUE(counted) << "the HUD counts " << counts.TextOf(kKitCount) << " kits and " << counts.TextOf(kWaterCount)
                         << " water, not " << kitsBefore + 1 << " and " << waterBefore + kFlasksBought
                         << Diagnostics(counts);
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

TEST_F(HudValuesTest, ANewStoryAfterADeathShowsAFullHealthBarAndEachCompanionsCardItsOwnName)
{
    // The companions join, and the main character dies: the window closes on the death screen.
    SProbe firstCards, console, dead;
    bool joined = false, died = false;
    const HostRunner::HostRun first = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
        joined = MeetCompanions(firstCards);
        Snap("first-cards");
        died = joined && RunConsoleLine(kKill, console) && AwaitProbe(DeathShown, dead);
        Snap("dead");
    });
    ASSERT_TRUE(titleShown) << first.Outcome() << GameDiagnostics();
    ASSERT_TRUE(joined) << "the companions did not join the first story" << Diagnostics(firstCards);
    EXPECT_TRUE(CardsNamedApart(CardNames(firstCards))) << Diagnostics(firstCards);
    ASSERT_TRUE(died) << "the console's \"" << kKill << "\" brought no death screen" << Diagnostics(dead);
    ASSERT_EQ("exit code 0", first.Outcome()) << GameDiagnostics();

    // Started again, a new story: the new character's health fills its bar,
    // and the companions who join it each show their own name.
    SProbe fresh, secondCards;
    bool restarted = false, full = false, joinedAgain = false;
    std::filesystem::remove(bin + "/ActorProbe.txt");
    const HostRunner::HostRun second = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
        restarted = AwaitProbe(HudShown, fresh);
        full = restarted && AwaitProbe(
                                [](const SProbe& probe) {
                                    const SShown* bar = probe.Named(kHealthBar);
                                    return bar != nullptr && bar->progress > 0.99f;
                                },
                                fresh);
        Snap("second-story");
        joinedAgain = MeetCompanions(secondCards);
        Snap("second-cards");
    });
    ASSERT_TRUE(titleShown) << second.Outcome() << GameDiagnostics();
    ASSERT_TRUE(restarted) << "the new story showed no HUD" << Diagnostics(fresh);
    const SShown* bar = fresh.Named(kHealthBar);
    EXPECT_TRUE(full) << "the new story's health bar is filled to " << (bar != nullptr ? bar->progress : -1.0f)
                      << Diagnostics(fresh);
    ASSERT_TRUE(joinedAgain) << "the companions did not join the new story" << Diagnostics(secondCards);
    const std::vector<std::string> names = CardNames(secondCards);
    EXPECT_TRUE(CardsNamedApart(names)) << "the new story's cards read \"" << (names.empty() ? "" : names[0])
                                        << "\" and \"" << (names.size() < 2 ? "" : names[1]) << "\""
                                        << Diagnostics(secondCards);
    ASSERT_EQ("exit code 0", second.Outcome()) << GameDiagnostics();

    // The window closed on the new story, which it saved: "Continue" brings its party back.
    SProbe continued;
    bool resumed = false;
    std::filesystem::remove(bin + "/ActorProbe.txt");
    const HostRunner::HostRun again = Play([&] {
        ASSERT_NO_FATAL_FAILURE(ClickId(kPlayMenuId, "the \"Play\" button"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kContinueStoryId, "the play menu's \"Continue\" of the story"));
        resumed = AwaitProbe([](const SProbe& probe) { return HudShown(probe) && CardNames(probe).size() == 2; },
                             continued);
        Snap("continued-cards");
    });
    ASSERT_TRUE(titleShown) << again.Outcome() << GameDiagnostics();
    ASSERT_TRUE(resumed) << "\"Continue\" did not open the story with two party cards" << Diagnostics(continued);
    const std::vector<std::string> kept = CardNames(continued);
    EXPECT_TRUE(CardsNamedApart(kept)) << "the continued story's cards read \"" << kept[0] << "\" and \"" << kept[1]
                                       << "\"" << Diagnostics(continued);
    EXPECT_EQ("exit code 0", again.Outcome()) << GameDiagnostics();
}

}
