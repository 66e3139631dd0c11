// The quest log over a new story, played as a player would (see
// StoryWindow.h): south of the start the digit key 1 takes Warden Hale's
// quest "The old house" (as the quest start test takes it); the HUD's help
// line tells its objective, and the world map names it on its current-quest
// button, whose click opens the quest log. Walking back and west into the
// old house finishes the quest: the HUD's message tells of it and the help
// line empties; the quest log's view switch shows the completed quests,
// which list it with its title and page, every window of the log inside
// the log's frame (the quest's reward window, which comes up with its end,
// closed first with Return). The panel menu's message lines hold both
// notices, the quest taken above the quest finished.
//
// The menu probe beside the game tells what CEGUI shows; the actor probe
// where the main character and the warden stand.

#include "tests/e2e/game/StoryWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace GameWindow;

/// The quest the warden's first line gives, by its alias, and the notices of its start and end.
const char* const kQuest = "The old house";
const char* const kTakenNotice = "New quest started: The old house";
const char* const kFinishedNotice = "Finished quest: The old house";
/// The quest's objective, which the HUD's help line shows while the quest is the selected one.
const char* const kObjective = "Reach the old house west of the village";

/// The HUD's count of the pistol's rounds (the HUD is up), its help line and its message icons.
const char* const kAmmoCount = "MainCharacterWeaponAmmo_StaticImage";
const char* const kHelpLine = "HelpMessage";
const char* const kMessageIcon = "ActionInfo";
/// The panel menu's five message lines, "InfoWindow1_StaticImage" (the top one) to 5.
const char* const kMessageLine = "InfoWindow";
/// The quest reward window that a finished quest brings up.
const char* const kRewardWindow = "QuestRewardWindow";
/// The dialog window and its first line.
const char* const kDialog = "DialogWindow";
const char* const kFirstLine = "Line1";
/// The world map's sheet, the story place of the start and its current-quest button.
const char* const kWorldMap = "Worldmap";
const char* const kStartPlace = "dovo_1.scsDovo Village";
const char* const kQuestButton = "WorldMapWindowCurrQuest";
/// The quest log's frame, its lists, its view switch, title and the completed view's page.
const char* const kQuestLog = "QuestsWindow";
const char* const kQuestList = "QuestList";
const char* const kResolvedList = "QuestListHidden";
const char* const kViewSwitch = "QuestState";
const char* const kTitle = "QuestTitle";
const char* const kResolvedPage = "QuestMultilineEditHidden";
/// Every window of the quest log's frame.
const char* const kLogWindows[] = {"QuestListBackdrop", kQuestList,  kResolvedList,  kViewSwitch, "QuestToggleActive",
                                   "TrackQuestBtn",     "QuestsAbort", kTitle,        "QuestPageBackdrop",
                                   "QuestMultilineEdit", kResolvedPage, "QuestsOk",    "QuestsHelp"};

/// Where the warden's spawner stands, and how far he can be talked to, less
/// the probe's half-metre rounding on both places.
const SPlace kWardenPost = {"NPCSpawner2", -4.0f, 10.0f};
const float kTalkReach = 2.0f - 1.0f;
/// The old house's x on the start's z, its doorway facing the start.
const float kHouseX = -12.0f;
/// CEGUI rounds a window's pixels: a window may stand this far past its frame.
const float kRounding = 1.0f;

class QuestLogWindowTest : public CStoryProbeTest
{
protected:
    QuestLogWindowTest() : CStoryProbeTest("MainCharacterUnit\nNPCUnit\n") {}

    void SetUp() override
    {
        CStoryProbeTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The quest's experience must not raise a promotion: Ctrl opens the panel menu then.
        PromoteNobody();
    }

    /// The warden's place, or false while he has not come.
    bool Warden(SPlace& place) const
    {
        for (const SPlace& found : Places())
            if (HostRunner::StartsWith(found.name, kWardenPost.name))
            {
                place = found;
                return true;
            }
        return false;
    }

    static bool HudShown(const SProbe& probe) { return probe.Shows(kAmmoCount) && !probe.TextOf(kAmmoCount).empty(); }

    /// Whether one of the HUD's message icons carries the text in its tooltip.
    static bool MessageTells(const SProbe& probe, const std::string& text)
    {
        for (const SShown& shown : probe.windows)
            if (HostRunner::StartsWith(shown.name, kMessageIcon) && shown.tooltip == text)
                return true;
        return false;
    }

    /// The number (1 .. 5) of the panel menu's message line that shows the text; 0 when none does.
    static int MessageLineOf(const SProbe& probe, const std::string& text)
    {
        for (int line = 1; line <= 5; ++line)
            if (probe.TextOf(kMessageLine + std::to_string(line) + "_StaticImage") == text)
                return line;
        return 0;
    }

    /// The quest log's windows shown past its frame, one a line; empty when all stand inside.
    static std::string OutsideTheFrame(const SProbe& probe)
    {
        const SShown* frame = probe.Named(kQuestLog);
        if (frame == nullptr)
            return "no quest log shown";
        const auto inside = [frame](const SShown& shown) {
            return shown.left >= frame->left - kRounding && shown.top >= frame->top - kRounding &&
                   shown.right <= frame->right + kRounding && shown.bottom <= frame->bottom + kRounding;
        };
        std::string outside;
        for (const char* name : kLogWindows)
            if (const SShown* shown = probe.After(kQuestLog, name))
                if (!inside(*shown))
                    outside += std::string(name) + "\n";
        for (const SShown& item : probe.items)
            if (item.name == kResolvedList && !inside(item))
                outside += "the line \"" + item.text + "\"\n";
        return outside;
    }

    std::string Diagnostics(const SProbe& probe) const
    {
        return "\n--- MenuProbe.txt ---\n" + probe.text + ProbeDiagnostics();
    }
};

TEST_F(QuestLogWindowTest, TheWardensQuestFinishedMovesToTheCompletedViewAndTheHUDTellsOfItsStartAndEnd)
{
    SProbe hud, talk, taken, map, opened, finished, log, completed, panel, closed;
    bool hudShown = false, reached = false, talked = false, told = false, named = false, buttonOpened = false;
    bool ended = false, rewarded = false, completedShown = false, panelShown = false;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
        hudShown = AwaitProbe(HudShown, hud);
        if (!hudShown)
            return;
        const SPlace start = PlaceOf("BaseUnit1");

        // South to the warden; his first line gives the quest.
        WalkUntil("s", [&] {
            SPlace warden;
            return Warden(warden) || PlaceOf("BaseUnit1").z >= kWardenPost.z;
        });
        reached = WalkUpTo([this](SPlace& place) { return Warden(place); }, kTalkReach);
        if (!reached)
            return;
        PressKey("space");
        talked = AwaitProbe([](const SProbe& p) { return p.Shows(kDialog) && p.Shows(kFirstLine); }, talk);
        if (!talked)
            return;
        PressKey("1");
        told = AwaitProbe(
            [](const SProbe& p) {
                return !p.Shows(kDialog) && MessageTells(p, kTakenNotice) && p.TextOf(kHelpLine) == kObjective;
            },
            taken);
        Snap("quest-taken");

        // The world map names the quest on its button, whose click opens the quest log.
        named = Toggle("m", kWorldMap, true, map) &&
                AwaitProbe([](const SProbe& p) { return p.TextOf(kQuestButton) == kQuest; }, map);
        Snap("world-map");
        if (named)
        {
            Click(*map.Named(kQuestButton));
            buttonOpened = AwaitProbe([](const SProbe& p) { return p.Shows(kQuestLog); }, opened) &&
                           AwaitProbeWrites(2);
            Snap("world-map-button");
            if (buttonOpened)
                Toggle("l", kQuestLog, false, closed);
        }
        else
            Toggle("m", kWorldMap, false, closed);

        // Back to the start's line, then west through the doorway into the
        // house, until the quest's end brings its reward window up over the
        // paused game; Return closes it.
        WalkUntil("w", [&] { return PlaceOf("BaseUnit1").z <= start.z + 0.5f; });
        WalkUntil("a", [&] { return Probe().Shows(kRewardWindow) || PlaceOf("BaseUnit1").x <= kHouseX + 0.5f; });
        ended = AwaitProbe(
            [](const SProbe& p) { return MessageTells(p, kFinishedNotice) && p.TextOf(kHelpLine).empty(); },
            finished);
        Snap("quest-finished");
        rewarded = AwaitProbe([](const SProbe& p) { return p.Shows(kRewardWindow); }, closed);
        if (rewarded)
        {
            PressKey("Return");
            AwaitProbe([](const SProbe& p) { return !p.Shows(kRewardWindow); }, closed);
        }

        // The quest log's completed view.
        if (!Toggle("l", kQuestLog, true, log))
            return;
        if (const SShown* viewSwitch = log.Named(kViewSwitch))
            Click(*viewSwitch);
        completedShown = AwaitProbe(
            [](const SProbe& p) {
                return p.TextOf(kViewSwitch) == "Completed quests" && p.Item(kResolvedList, kQuest) != nullptr &&
                       p.TextOf(kTitle) == kQuest;
            },
            completed);
        Snap("completed-quests");
        Toggle("l", kQuestLog, false, closed);

        // The panel menu's message lines.
        PressKey("Control_L");
        panelShown = AwaitProbe(
            [](const SProbe& p) {
                return p.root == "InGameMenuPanel" && MessageLineOf(p, kTakenNotice) != 0 &&
                       MessageLineOf(p, kFinishedNotice) != 0;
            },
            panel);
        Snap("panel-notices");
        PressKey("Control_L");
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    ASSERT_TRUE(hudShown) << "the HUD never counted the pistol's rounds" << Diagnostics(hud);
    ASSERT_TRUE(reached) << "the main character did not reach the warden" << ProbeDiagnostics();
    ASSERT_TRUE(talked) << "the action key beside the warden opened no dialog" << Diagnostics(talk);
    EXPECT_TRUE(told) << "after the first line the HUD told neither \"" << kTakenNotice
                      << "\" in a message nor the objective on its help line" << Diagnostics(taken);

    EXPECT_TRUE(named) << "the world map's button does not name \"" << kQuest << "\"" << Diagnostics(map);
    EXPECT_TRUE(map.Shows(kStartPlace)) << "the world map does not show the story's place" << Diagnostics(map);
    EXPECT_TRUE(buttonOpened) << "the world map's quest button did not open the quest log" << Diagnostics(opened);

    ASSERT_TRUE(ended) << "walking into the old house did not finish the quest on the HUD" << Diagnostics(finished);
    EXPECT_TRUE(rewarded) << "the finished quest brought no reward window" << Diagnostics(closed);
    ASSERT_TRUE(completedShown) << "the completed view does not list \"" << kQuest << "\" under its title"
                                << Diagnostics(completed);
    EXPECT_EQ(nullptr, completed.Item(kQuestList, kQuest)) << "the finished quest is still active";
    EXPECT_NE(std::string::npos, completed.TextOf(kResolvedPage).find("Objective:")) << Diagnostics(completed);
    for (const char* name : {kResolvedList, kResolvedPage, kTitle, kViewSwitch})
        EXPECT_NE(nullptr, completed.After(kQuestLog, name)) << name << " is not shown in the quest log";
    EXPECT_EQ("", OutsideTheFrame(completed)) << "the completed view's windows stand past the log's frame"
                                              << Diagnostics(completed);
    EXPECT_EQ("", OutsideTheFrame(log)) << "the active view's windows stand past the log's frame" << Diagnostics(log);

    ASSERT_TRUE(panelShown) << "the panel menu's message lines do not hold both notices" << Diagnostics(panel);
    EXPECT_LT(MessageLineOf(panel, kTakenNotice), MessageLineOf(panel, kFinishedNotice))
        << "the later notice stands below the earlier one" << Diagnostics(panel);
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

}
