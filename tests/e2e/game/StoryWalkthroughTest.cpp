// The story's start as README.md's "Playing the story start" walks a
// player through it, step by step in one story (see StoryWindow.h): from
// the title screen a new story; north into the spawner's trigger, where the
// first wave's dedaros come, and back to the start shooting them with the
// left mouse button held until the wave ends; south to Warden Hale and his
// quest "The old house", finished in the old house to the west, whose
// reward window names the medical kit; east to trader Maren, a medical kit
// sold with Shift and a click and a water flask bought through its popups;
// north of the store to the two companions, who hold where they stand (Y)
// while the main character walks off and catch up again (U); the console's
// "damage" kills the main character, the death screen shows and Escape
// stands him up at the start with his full health; the console's "save"
// writes the game, and the in-game menu and "Exit" end it. Started again,
// the play menu's "Continue" opens the story alive, its quest finished.
//
// The menu probe beside the game tells what CEGUI and the overlays show;
// the actor probe where the main character, the companions, the NPCs and
// the dedaros stand. Each step waits on the game's own progress and keeps
// its grab.

#include "tests/e2e/game/StoryWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace
{

using namespace GameWindow;

/// The HUD's count of the rounds of the weapon in hand: the HUD is up.
const char* const kAmmoCount = "MainCharacterWeaponAmmo_StaticImage";
/// The HUD's defend-area label while the first wave's attack runs.
const char* const kWaveLabel = "DefendAreaInfo_StaticImage";
const char* const kWaveRuns = "Attack in progress... Wave 1";
/// The game log's line once the first wave's attack time has run out.
const char* const kWaveEnded = "HUD notice: Wave number 1 finished!";
/// The death picture's overlay.
const char* const kDeathOverlay = "Dedaro/PlayerDead";
/// The story's start, where a risen main character stands.
const SPlace kStart = {"start", -2.0f, 3.0f};
/// The companions' spawner's row, north of the store: the main character
/// walks north up to it, then east into its trigger.
const float kCompanionsZ = -4.0f;
/// The widest regroup distance of the story's companions, with the probe's
/// half-metre rounding on both places; how far the main character walks
/// off west from holding companions, well beyond it.
const float kRegroupReach = 6.0f + 1.0f;
const float kWalkedOff = 10.0f;
/// How far a holding companion may drift from where the order found it.
const float kHoldDrift = 1.5f;
/// The trader's spawner east of the start, and the windows of the trade.
const char* const kTraderSpawner = "NPCSpawner1";
const char* const kInventory = "InventoryWindow";
const char* const kTradePanel = "NPCTradeWindow";
const char* const kSerumText = "InvPlayerSerumText";
/// The party's item slots ("InvBtn1" ..) and the trader's ("NpcTradeBtn1" ..).
const char* const kListSlots = "InvBtn";
const int kListSlotCount = 15;
const char* const kTradeSlots = "NpcTradeBtn";
const int kTradeSlotCount = 10;
/// What is sold and what is bought.
const char* const kSold = "Medical Kit";
const char* const kBought = "Water Flask";
/// How often a main character fallen in the first wave stands up and fires
/// again, and how long the wave's end may take to come.
const int kWaveLives = 3;
const auto kWaveEndLimit = 3 * HostRunner::ShowTimeLimit;
/// How often the action key is pressed beside the trader before the talk counts as refused.
const int kTalkPresses = 3;
/// Far more than any new character's health.
const char* const kKill = "damage 100000";

/// Whether the HUD is up: it counts the pistol's rounds.
bool HudShown(const SProbe& probe) { return probe.Shows(kAmmoCount) && !probe.TextOf(kAmmoCount).empty(); }

/// Whether the death screen's picture shows.
bool DeathShown(const SProbe& probe)
{
    return std::find(probe.shownOverlays.begin(), probe.shownOverlays.end(), kDeathOverlay) !=
           probe.shownOverlays.end();
}

/// The first shown slot of the family ("InvBtn", "NpcTradeBtn") whose tooltip names the item.
const SShown* SlotHolding(const SProbe& probe, const char* family, int count, const std::string& item)
{
    for (int slot = 1; slot <= count; ++slot)
    {
        const SShown* shown = probe.Named(family + std::to_string(slot));
        if (shown != nullptr && ItemName(shown->tooltip) == item)
            return shown;
    }
    return nullptr;
}

class StoryWalkthroughTest : public CStoryProbeTest
{
protected:
    StoryWalkthroughTest() : CStoryProbeTest("MainCharacterUnit\nTeammateUnit\nNPCUnit\nEnemyUnit\n") {}

    /// The default profile's game save.
    std::string GameSave() const { return game + "/Common/Save/EFW/Story_game.sav"; }

    /// The companions' places now.
    std::vector<SPlace> Companions() const { return PlacesNamed("_Teammate"); }

    /// The probe's reading, the game's log and the places the actor probe wrote.
    std::string Diagnostics(const SProbe& probe) const
    {
        return "\n--- MenuProbe.txt ---\n" + probe.text + ProbeDiagnostics();
    }
};

TEST_F(StoryWalkthroughTest, ThePlayerWalksTheStoryStartAsTheReadmeTellsAndContinuesIt)
{
    // What the first game shows on the way, step by step.
    SProbe hud, wave, talk, accepted, reward, closed, trading, sold, bought, console, dead, risen, full;
    bool hudShown = false;
    bool dedarosCame = false, waveShown = false, backAtStart = false, cleared = false, waveEnded = false;
    bool diedInWave = false;
    bool joined = false, held = true, regrouped = false;
    bool taken = false, rewarded = false, dismissed = false;
    bool traderReached = false, talked = false, tradeShown = false, boughtShown = false;
    bool killed = false, died = false, stoodUp = false, atStart = false, saved = false;
    std::string questFailed, savedCounts;
    float healthStart = std::nanf(""), healthRisen = std::nanf("");
    float serumBefore = std::nanf(""), serumSold = std::nanf(""), serumBought = std::nanf("");
    SPlace risenAt;
    std::error_code ignored;
    std::filesystem::remove(GameSave(), ignored);

    const HostRunner::HostRun run = Play([&] {
        // 1. The title screen's "Play", "New story", "Yes", and Space through the story's pages.
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
        hudShown = AwaitProbe(HudShown, hud);
        Snap("1-story-start");
        if (!hudShown)
            return;
        healthStart = SheetHealth(full);

        // 2. The first wave: north past the defend area into the spawner's
        // trigger until the dedaros come, back to the start, and the left
        // mouse button held: the pistol fires at what stands ahead.
        dedarosCame = WalkUntil("w", [&] { return CountActors("EnemyUnit") > 0; });
        waveShown = AwaitProbe(
            [](const SProbe& probe) {
                const SShown* label = probe.Named(kWaveLabel);
                return label != nullptr && label->text == kWaveRuns;
            },
            wave);
        Snap("2-wave-comes");
        backAtStart = WalkUntil("s", [&] { return PlaceOf("BaseUnit1").z >= kStart.z - 1.0f; });
        // Held, the left mouse button fires until every dedaro is down. A
        // fallen main character is stood up at the start (Escape) and fires
        // again, as the README's player would, so that the rest of the walk
        // meets no dedaro; the fall is the wave's failure.
        for (int life = 0; life < kWaveLives && !cleared; ++life)
        {
            bool fell = false;
            Xdotool("mousedown 1");
            const bool ended = TestSupport::WaitFor(
                [&] { return CountActors("EnemyUnit") == 0 || (fell = DeathShown(Probe())); },
                HostRunner::ShowTimeLimit);
            cleared = ended && !fell;
            Xdotool("mouseup 1");
            if (!fell)
                break;
            diedInWave = true;
            Snap("2-wave-fallen");
            PressKey("Escape");
            if (!AwaitProbe([](const SProbe& probe) { return !DeathShown(probe) && HudShown(probe); }, wave))
                break;
        }
        Snap("2-wave-shot");
        // The attack's 40 s run on the game's clock, which a loaded machine's
        // slow frames hold back well behind the wall clock.
        waveEnded = TestSupport::WaitFor([&] { return GameLogged(kWaveEnded); }, kWaveEndLimit);

        // 3. Warden Hale's quest, from the start's column, and the old house to its reward.
        WalkUpTo(
            [](SPlace& place) {
                place = kStart;
                return true;
            },
            1.0f);
        taken = TakeWardensQuest(talk, accepted, questFailed);
        Snap("3-quest-taken");
        if (!taken)
            return;
        rewarded = EnterTheOldHouse(reward, questFailed);
        Snap("3-reward");
        if (!rewarded)
            return;
        PressKey("Return");
        dismissed = AwaitProbe([](const SProbe& probe) { return !probe.Shows(kRewardWindow); }, closed);

        // 4. East along the start's row to the trader; Space for her greeting,
        // I for the inventory with her panel; a medical kit sold with Shift
        // and a click, a water flask bought through its popups.
        WalkUntil("d", [&] {
            SPlace trader;
            return SpawnedBy(kTraderSpawner, trader) || PlaceOf("BaseUnit1").x >= 8.0f;
        });
        traderReached = WalkUpTo([this](SPlace& place) { return SpawnedBy(kTraderSpawner, place); }, kTalkReach);
        if (!traderReached)
            return;
        // The action key first puts down what the main character carries or
        // picks up what lies within a metre: it is pressed again while no
        // talk began.
        for (int press = 0; press < kTalkPresses && !talked; ++press)
        {
            PressKey("space");
            talked = TestSupport::WaitFor(
                [&] {
                    talk = Probe();
                    return talk.Shows("DialogWindow");
                },
                HostRunner::ShowTimeLimit / kTalkPresses);
        }
        if (!talked)
            return;
        PressKey("i");
        tradeShown = AwaitProbe(
            [](const SProbe& probe) {
                return probe.Shows(kInventory) && probe.Shows(kTradePanel) &&
                       !std::isnan(ShownNumber(probe.TextOf(kSerumText))) &&
                       SlotHolding(probe, kListSlots, kListSlotCount, kSold) != nullptr &&
                       SlotHolding(probe, kTradeSlots, kTradeSlotCount, kBought) != nullptr;
            },
            trading);
        Snap("4-trade");
        if (!tradeShown)
            return;
        // The inventory's cursor follows the pointer again.
        ASSERT_NO_FATAL_FAILURE(FindPointerOffset());
        serumBefore = ShownNumber(trading.TextOf(kSerumText));
        ShiftClick(*SlotHolding(trading, kListSlots, kListSlotCount, kSold));
        serumSold = AwaitSerumOtherThan(serumBefore, sold);
        const SShown* offer = SlotHolding(sold, kTradeSlots, kTradeSlotCount, kBought);
        if (offer == nullptr)
            return;
        SProbe confirm;
        ASSERT_NO_FATAL_FAILURE(BuyFromTrader(*offer, confirm));
        serumBought = AwaitSerumOtherThan(serumSold, bought);
        boughtShown = true;
        Snap("4-bought");
        PressKey("i");
        AwaitProbe([](const SProbe& probe) { return !probe.Shows(kInventory); }, closed);
        if (closed.Shows("DialogWindow"))
        {
            PressKey("Escape");
            AwaitProbe([](const SProbe& probe) { return !probe.Shows("DialogWindow"); }, closed);
        }

        // 5. The companions: north of the store into their spawner's
        // trigger; Y holds them where they stand, U has them catch up.
        WalkUntil("w", [&] { return Companions().size() == 2 || PlaceOf("BaseUnit1").z <= kCompanionsZ; });
        joined = WalkUntil("d", [&] { return Companions().size() == 2; });
        Snap("5-companions-join");
        if (!joined)
            return;
        PressKey("y");
        const std::vector<SPlace> holding = Companions();
        const SPlace from = PlaceOf("BaseUnit1");
        WalkUntil("a", [&] { return Between(PlaceOf("BaseUnit1"), from) >= kWalkedOff; });
        // Their places a few writes of the probe later.
        AwaitProbeWrites(5);
        const std::vector<SPlace> stayed = Companions();
        held = stayed.size() == 2 && holding.size() == 2;
        for (const SPlace& companion : stayed)
        {
            bool near = false;
            for (const SPlace& was : holding)
                near = near || (was.name == companion.name && Between(was, companion) <= kHoldDrift);
            held = held && near;
        }
        Snap("5-companions-hold");
        PressKey("u");
        regrouped = TestSupport::WaitFor([&] { return CompanionsWithin(PlaceOf("BaseUnit1"), kRegroupReach); },
                                         HostRunner::ShowTimeLimit);
        Snap("5-companions-regroup");

        // 6. A death: the console's "damage", the death screen, Escape back at the start.
        killed = RunConsoleLine(kKill, console);
        if (!killed)
            return;
        died = AwaitProbe(DeathShown, dead);
        Snap("6-dead");
        if (!died)
            return;
        PressKey("Escape");
        stoodUp = AwaitProbe([](const SProbe& probe) { return !DeathShown(probe) && HudShown(probe); }, risen);
        if (!stoodUp)
            return;
        atStart = TestSupport::WaitFor(
            [&] {
                risenAt = PlaceOf("BaseUnit1");
                return Between(risenAt, kStart) <= 1.0f;
            },
            HostRunner::ShowTimeLimit);
        Snap("6-risen");
        healthRisen = SheetHealth(full);

        // 7. The console's "quests" counts the story's quests; its "save"
        // writes the game; the in-game menu goes back to the title screen,
        // whose "Exit" ends the game.
        savedCounts = CountQuests(console);
        if (savedCounts.empty())
            return;
        if (!RunConsoleLine("save", console))
            return;
        saved = TestSupport::WaitFor([&] { return std::filesystem::exists(GameSave()); }, HostRunner::ShowTimeLimit);
        PressKey("Escape");
        ASSERT_NO_FATAL_FAILURE(ClickId(kBackToMainMenuId, "the in-game menu's button back to the title screen"));
        ASSERT_NO_FATAL_FAILURE(AwaitShown("MainMenuWindow"));
        ClickExit();
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    ASSERT_TRUE(hudShown) << "the story's HUD never showed" << Diagnostics(hud);
    EXPECT_GT(healthStart, 0.0f) << Diagnostics(full);

    // The first wave, survived by shooting.
    EXPECT_TRUE(dedarosCame) << "walking north, no dedaro came out of the spawner" << ProbeDiagnostics();
    EXPECT_TRUE(waveShown) << "the HUD never showed \"" << kWaveRuns << "\"" << Diagnostics(wave);
    EXPECT_TRUE(backAtStart) << "the main character did not walk back to the start" << ProbeDiagnostics();
    EXPECT_FALSE(diedInWave) << "the main character fell in the first wave" << GameDiagnostics();
    EXPECT_TRUE(cleared) << "the pistol did not bring the dedaros down" << ProbeDiagnostics();
    EXPECT_TRUE(waveEnded) << "the first wave never ended" << ProbeDiagnostics();

    // The warden's quest to its reward.
    ASSERT_TRUE(taken) << questFailed << Diagnostics(accepted.text.empty() ? talk : accepted);
    ASSERT_TRUE(rewarded) << questFailed << Diagnostics(reward);
    EXPECT_EQ(kWardensQuest, reward.TextOf("QuestRewTitle")) << Diagnostics(reward);
    EXPECT_TRUE(dismissed) << "Return did not close the reward window" << Diagnostics(closed);

    // The trade.
    ASSERT_TRUE(traderReached) << "the main character did not reach the trader" << ProbeDiagnostics();
    ASSERT_TRUE(talked) << "the action key beside the trader opened no dialog" << Diagnostics(talk);
    ASSERT_TRUE(tradeShown) << "the inventory over the talk showed no trade panel with a " << kSold << " to sell and a "
                            << kBought << " to buy" << Diagnostics(trading);
    EXPECT_GT(serumSold, serumBefore) << "selling a " << kSold << " paid nothing" << Diagnostics(sold);
    ASSERT_TRUE(boughtShown) << "no trader's slot offers a " << kBought << Diagnostics(sold);
    EXPECT_LT(serumBought, serumSold) << "the confirmed purchase cost nothing" << Diagnostics(bought);

    // The companions' orders.
    ASSERT_TRUE(joined) << "the teammate spawner's two companions did not come" << ProbeDiagnostics();
    EXPECT_TRUE(held) << "Y did not hold the companions where they stood" << ProbeDiagnostics();
    EXPECT_TRUE(regrouped) << "U did not bring the companions back to the main character" << ProbeDiagnostics();

    // The death and the respawn.
    ASSERT_TRUE(killed) << "the console's \"" << kKill << "\" did not run" << Diagnostics(console);
    ASSERT_TRUE(died) << "the death screen never showed" << Diagnostics(dead);
    ASSERT_TRUE(stoodUp) << "Escape did not leave the death screen for the running game" << Diagnostics(risen);
    EXPECT_TRUE(atStart) << "the risen main character stands at " << risenAt.x << ", " << risenAt.z
                         << ", not at the start" << ProbeDiagnostics();
    EXPECT_FLOAT_EQ(healthStart, healthRisen) << Diagnostics(full);

    // The save.
    ASSERT_FALSE(savedCounts.empty()) << "the console's \"quests\" counted nothing" << Diagnostics(console);
    EXPECT_EQ(std::string::npos, savedCounts.find("Finished: 0")) << "the warden's quest is not counted finished: "
                                                                   << savedCounts;
    ASSERT_TRUE(saved) << "\"save\" wrote no " << GameSave() << Diagnostics(console);
    ASSERT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();

    // Continue: the story opens alive, its quest finished.
    SProbe continued, asked;
    bool resumed = false;
    std::string counts;
    std::filesystem::remove(bin + "/ActorProbe.txt");
    const HostRunner::HostRun again = Play([&] {
        ASSERT_NO_FATAL_FAILURE(ClickId(kPlayMenuId, "the \"Play\" button"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kContinueStoryId, "the play menu's \"Continue\" of the story"));
        resumed = AwaitProbe(HudShown, continued) && AwaitProbeWrites(3);
        continued = Probe();
        Snap("8-continued");
        if (!resumed)
            return;
        counts = CountQuests(asked);
    });
    ASSERT_TRUE(titleShown) << again.Outcome() << GameDiagnostics();
    ASSERT_TRUE(resumed) << "\"Continue\" did not open the story with its HUD" << Diagnostics(continued);
    EXPECT_FALSE(DeathShown(continued)) << "the continued story opened on the death screen" << Diagnostics(continued);
    ASSERT_FALSE(counts.empty()) << "the console's \"quests\" counted nothing" << Diagnostics(asked);
    EXPECT_EQ(savedCounts, counts) << "the continued story's quests are not the saved ones";
    EXPECT_EQ("exit code 0", again.Outcome()) << GameDiagnostics();
}

}
