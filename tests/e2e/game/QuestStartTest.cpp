// The start of the game as a player plays it (see StoryWindow.h): on the
// title screen a new profile; a new story and its pages; the main character
// on the story's start with the HUD; south to Warden Hale of the village
// watch, the action key beside him starts the talk, and the digit key 1
// takes his first line, which gives the quest "The old house": the HUD
// tells of the new quest and the quest log's list holds it, and the game
// log tells of no stand-in of the party or the achievements. The console's
// "quests" counts one quest more active and one fewer waiting than before
// the talk, and its "save" writes the game's save and the scene's state;
// the in-game menu leads back to the title screen, whose "Exit" ends the
// game well. Started again, the play menu's "Continue" brings the main
// character back into the story's scene with the HUD.
//
// The menu probe beside the game tells what CEGUI shows; the actor probe
// where the main character and the warden stand.

#include "tests/e2e/game/StoryWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace GameWindow;

/// The profile the player makes; its name is the folder of its saves.
const char* const kProfile = "Ada";

/// The HUD's count of the rounds of the weapon in hand: the HUD is up.
const char* const kAmmoCount = "MainCharacterWeaponAmmo_StaticImage";
/// The dialog window, the partner's words and the first line.
const char* const kDialog = "DialogWindow";
const char* const kMainText = "DialogMultilineEdit";
const char* const kFirstLine = "Line1";
/// The quest the warden's first line gives, by its alias as the player reads it.
const char* const kQuest = "The old house";
/// The HUD's message icons are "ActionInfo1" .. , their texts in their tooltips; the quest log's list.
const char* const kMessageIcon = "ActionInfo";
const char* const kQuestLog = "QuestsWindow";
const char* const kQuestList = "QuestList";
const char* const kQuestPage = "QuestMultilineEdit";
/// The console's sheet and its input line.
const char* const kConsole = "ConsoleWindow";
const char* const kConsoleInput = "ConsoleEdit";

/// Where the warden's spawner stands: south-west of the start, past the grass.
const SPlace kWardenPost = {"NPCSpawner2", -4.0f, 10.0f};
/// How far the warden can be talked to, less the probe's half-metre rounding on both places.
const float kTalkReach = 2.0f - 1.0f;

class QuestStartTest : public CStoryProbeTest
{
protected:
    QuestStartTest() : CStoryProbeTest("MainCharacterUnit\nNPCUnit\n") {}

    /// The profile's game save and the story scene's state.
    std::string GameSave() const { return game + "/Common/Save/" + kProfile + "/Story_game.sav"; }
    std::string SceneState() const { return game + "/Common/Save/" + kProfile + "/dovo_1.sav"; }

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

    /// Whether the HUD is up: it counts the pistol's rounds.
    static bool HudShown(const SProbe& probe) { return probe.Shows(kAmmoCount) && !probe.TextOf(kAmmoCount).empty(); }

    /// Whether one of the HUD's message icons tells of the quest.
    static bool HudNamesQuest(const SProbe& probe)
    {
        for (const SShown& shown : probe.windows)
            if (HostRunner::StartsWith(shown.name, kMessageIcon) && shown.tooltip.find(kQuest) != std::string::npos)
                return true;
        return false;
    }

    /// Presses a toggle key and waits until the window shows (or no longer shows).
    bool Toggle(const char* key, const char* shown, bool open, SProbe& seen)
    {
        PressKey(key);
        return AwaitProbe([&](const SProbe& probe) { return probe.Shows(shown) == open; }, seen);
    }

    /// Enters "quests" into the open console; its counts line, or empty when none came.
    std::string EnterQuests(SProbe& seen)
    {
        const std::size_t before = QuestCounts().size();
        Xdotool("type --delay 100 quests");
        AwaitProbe([](const SProbe& probe) { return probe.TextOf(kConsoleInput) == "quests"; }, seen);
        PressKey("Return");
        return AwaitQuestCountsAfter(before);
    }

    /// The number a counts line gives `list` ("Active", "Waiting", ...); -1 without it.
    static int CountOf(const std::string& counts, const std::string& list)
    {
        const std::size_t at = counts.find(list + ": ");
        return at == std::string::npos ? -1 : std::atoi(counts.c_str() + at + list.size() + 2);
    }

    /// What the first game of the story shows on the way to its save.
    struct SFirstGame
    {
        SProbe hud, talk, accepted, log, console;
        bool hudShown = false, wardenCame = false, reached = false, talked = false, hudTold = false;
        bool logged = false, consoleOpened = false, saved = false;
        std::string countsBefore, countsAfter;   ///< the console's "quests" before and after the talk
    };

    /// The first game: a new profile and story, the warden's quest taken,
    /// the game saved through the console and left through the title screen.
    HostRunner::HostRun PlayFirstGame(SFirstGame& first)
    {
        return Play([&] {
            ASSERT_NO_FATAL_FAILURE(MakeProfile(kProfile));
            ASSERT_NO_FATAL_FAILURE(StartNewStory());
            ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
            first.hudShown = AwaitProbe(HudShown, first.hud);
            if (!first.hudShown)
                return;
            if (Toggle("grave", kConsoleInput, true, first.console))
            {
                first.countsBefore = EnterQuests(first.console);
                Toggle("grave", kConsole, false, first.console);
            }

            // South towards the watch's post until the warden comes, then up to him.
            first.wardenCame = WalkUntil("s", [&] {
                SPlace warden;
                return Warden(warden) || PlaceOf("BaseUnit1").z >= kWardenPost.z;
            });
            first.reached = WalkUpTo([this](SPlace& place) { return Warden(place); }, kTalkReach);
            if (!first.reached)
                return;
            // The warden, with the mark of a quest to give over his head.
            Snap("warden");
            PressKey("space");
            first.talked = AwaitProbe(
                [](const SProbe& probe) { return probe.Shows(kDialog) && probe.Shows(kFirstLine); }, first.talk);
            Snap("greeting");
            if (!first.talked)
                return;

            // The first line, by its digit: the talk ends and the quest begins.
            PressKey("1");
            first.hudTold = AwaitProbe(
                [](const SProbe& probe) { return !probe.Shows(kDialog) && HudNamesQuest(probe); }, first.accepted);
            Snap("quest-given");
            first.logged = Toggle("l", kQuestLog, true, first.log) &&
                           AwaitProbe([](const SProbe& probe) { return probe.Item(kQuestList, kQuest) != nullptr; },
                                      first.log);
            Snap("quest-log");
            SProbe closed;
            Toggle("l", kQuestLog, false, closed);
            if (Toggle("grave", kConsoleInput, true, first.console))
            {
                first.countsAfter = EnterQuests(first.console);
                Toggle("grave", kConsole, false, first.console);
            }

            // The console's "save" writes the game and the scene's state.
            std::error_code ignored;
            std::filesystem::remove(GameSave(), ignored);
            std::filesystem::remove(SceneState(), ignored);
            first.consoleOpened = Toggle("grave", kConsoleInput, true, first.console);
            if (!first.consoleOpened)
                return;
            Xdotool("type --delay 100 save");
            AwaitProbe([](const SProbe& probe) { return probe.TextOf(kConsoleInput) == "save"; }, first.console);
            PressKey("Return");
            first.saved = TestSupport::WaitFor(
                [&] { return std::filesystem::exists(GameSave()) && std::filesystem::exists(SceneState()); },
                HostRunner::ShowTimeLimit);
            Toggle("grave", kConsole, false, first.console);

            // Quit as a player does: the in-game menu back to the title screen, then "Exit".
            PressKey("Escape");
            ASSERT_NO_FATAL_FAILURE(ClickId(kBackToMainMenuId, "the in-game menu's button back to the title screen"));
            ASSERT_NO_FATAL_FAILURE(AwaitShown("MainMenuWindow"));
            ClickExit();
        });
    }

    /// The checks of the first game, fatal where the rest cannot follow.
    void CheckFirstGame(const HostRunner::HostRun& run, const SFirstGame& first)
    {
        ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
        ASSERT_TRUE(first.hudShown) << "the HUD never counted the pistol's rounds" << Diagnostics(first.hud);
        ASSERT_TRUE(first.wardenCame) << "walking south, the warden never came" << ProbeDiagnostics();
        ASSERT_TRUE(first.reached) << "the main character did not reach the warden" << ProbeDiagnostics();
        ASSERT_TRUE(first.talked) << "the action key beside the warden opened no dialog" << Diagnostics(first.talk);
        EXPECT_NE(std::string::npos, first.talk.TextOf(kMainText).find("old house")) << Diagnostics(first.talk);
        EXPECT_EQ("1) I will look into it.", first.talk.TextOf(kFirstLine)) << Diagnostics(first.talk);
        EXPECT_TRUE(first.hudTold) << "after the first line the HUD told of no quest \"" << kQuest << "\""
                                   << Diagnostics(first.accepted);
        EXPECT_TRUE(first.logged) << "the quest log does not list \"" << kQuest << "\"" << Diagnostics(first.log);
        ASSERT_TRUE(first.consoleOpened) << "the console key did not open the console" << Diagnostics(first.console);
        ASSERT_FALSE(first.countsBefore.empty()) << "\"quests\" before the talk counted nothing" << GameDiagnostics();
        ASSERT_FALSE(first.countsAfter.empty()) << "\"quests\" after the talk counted nothing" << GameDiagnostics();
        EXPECT_EQ(CountOf(first.countsBefore, "Active") + 1, CountOf(first.countsAfter, "Active"))
            << "the warden's quest is not counted active: " << first.countsBefore << " then " << first.countsAfter;
        EXPECT_EQ(CountOf(first.countsBefore, "Waiting") - 1, CountOf(first.countsAfter, "Waiting"))
            << first.countsBefore << " then " << first.countsAfter;
        EXPECT_EQ(CountOf(first.countsBefore, "Total"), CountOf(first.countsAfter, "Total"))
            << first.countsBefore << " then " << first.countsAfter;
        ASSERT_TRUE(first.saved) << "\"save\" wrote no " << GameSave() << " and " << SceneState()
                                 << Diagnostics(first.console);
        EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
        EXPECT_EQ("", StandInLines({"the party list", "the achievements", "the scene's effects",
                                    "the effects of game events"}))
            << "the new story reached a stand-in of the party or the achievements";
        EXPECT_EQ("", UnnamedOrRepeatedLines()) << "the game log of a story start, read by a player";
        EXPECT_EQ("", BodilessUnitLines()) << "a unit of the story start went without its physics body";
    }

    /// The game log's lines of a unit left without its physics body, and
    /// the engine log's lines of a physics step that failed or refused a
    /// shape: the units' bodies live in the scene's world "World0".
    std::string BodilessUnitLines() const
    {
        const char* const kWithout[] = {"without its physics sphere", "without physics boxes", "without a body box",
                                        "without a collision box", "Unable to get physic world"};
        const char* const kStepFaults[] = {"UpdateModule of 'PhysicModule' failed", "Physics - ODE:",
                                           "is left out of the collisions"};
        std::string found;
        const auto scan = [&found](const std::string& file, const auto& texts) {
            std::istringstream log(HostRunner::ReadFile(file));
            for (std::string line; std::getline(log, line);)
                for (const char* text : texts)
                    if (line.find(text) != std::string::npos)
                    {
                        found += line + "\n";
                        break;
                    }
        };
        scan(bin + "/Ashgrave.log", kWithout);
        scan(bin + "/Main.log", kStepFaults);
        return found;
    }

    /// The game log's lines that do not begin with the game's name, and
    /// those written more than a few times: a note a frame or an object
    /// repeats goes in once, with its count.
    std::string UnnamedOrRepeatedLines() const
    {
        const int kMostCopies = 3;
        std::istringstream log(HostRunner::ReadFile(bin + "/Ashgrave.log"));
        std::map<std::string, int> copies;
        std::string found;
        for (std::string line; std::getline(log, line);)
        {
            if (line.rfind("Ashgrave - ", 0) != 0)
                found += "unnamed: " + line + "\n";
            if (++copies[line] == kMostCopies + 1)
                found += "repeated: " + line + "\n";
        }
        return found;
    }

    /// The game log's lines that tell of a part not in the game yet and name one of `parts`.
    std::string StandInLines(const std::vector<std::string>& parts) const
    {
        std::istringstream log(HostRunner::ReadFile(bin + "/Ashgrave.log"));
        std::string found;
        for (std::string line; std::getline(log, line);)
        {
            if (line.find("Not in the game yet") == std::string::npos)
                continue;
            for (const std::string& part : parts)
                if (line.find(part) != std::string::npos)
                {
                    found += line + "\n";
                    break;
                }
        }
        return found;
    }

    /// Starts the game again and continues the story; the main character's
    /// place once the HUD is up goes to `place`. The continued game's steps follow.
    HostRunner::HostRun PlayContinued(SPlace& place, bool& continued, const std::function<void()>& more)
    {
        // The probe's places are the new game's only.
        std::filesystem::remove(bin + "/ActorProbe.txt");
        return Play([&] {
            ASSERT_NO_FATAL_FAILURE(ClickId(kPlayMenuId, "the \"Play\" button"));
            ASSERT_NO_FATAL_FAILURE(ClickId(kContinueStoryId, "the play menu's \"Continue\" of the story"));
            SProbe hud;
            continued = AwaitProbe(HudShown, hud) && TestSupport::WaitFor(
                                                         [&] {
                                                             place = PlaceOf("BaseUnit1");
                                                             return !place.name.empty();
                                                         },
                                                         HostRunner::ShowTimeLimit);
            Snap("continued");
            if (continued)
                more();
        });
    }

    std::string Diagnostics(const SProbe& probe) const
    {
        return "\n--- MenuProbe.txt ---\n" + probe.text + ProbeDiagnostics();
    }
};

TEST_F(QuestStartTest, TheWardenGivesAQuestTheGameSavesAndTheStoryContinues)
{
    SFirstGame first;
    const HostRunner::HostRun run = PlayFirstGame(first);
    ASSERT_NO_FATAL_FAILURE(CheckFirstGame(run, first));

    // Continued, the story has the given quest in the quest log. The game's
    // saves keep no place of the main character: it starts at the scene's start.
    SPlace place;
    bool continued = false, logged = false, paged = false;
    SProbe log, page;
    const HostRunner::HostRun again = PlayContinued(place, continued, [&] {
        logged = Toggle("l", kQuestLog, true, log) &&
                 AwaitProbe([](const SProbe& probe) { return probe.Item(kQuestList, kQuest) != nullptr; }, log);
        // The chosen line's page tells the quest's objective.
        if (logged)
        {
            ClickItem(kQuestList, kQuest);
            paged = AwaitProbe(
                [](const SProbe& probe) { return probe.TextOf(kQuestPage).find("Objective:") != std::string::npos; },
                page);
        }
        Snap("continued-quest-log");
    });
    ASSERT_TRUE(titleShown) << again.Outcome() << GameDiagnostics();
    ASSERT_TRUE(continued) << "the continued story showed no main character with the HUD" << ProbeDiagnostics();
    EXPECT_TRUE(logged) << "the continued game's quest log does not list \"" << kQuest << "\"" << Diagnostics(log);
    EXPECT_TRUE(paged) << "the chosen quest line shows no objective" << Diagnostics(page);
    EXPECT_EQ("exit code 0", again.Outcome()) << GameDiagnostics();
}

}
