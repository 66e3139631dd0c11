// A random quest kept by the game's save, played as a player would (see
// StoryWindow.h). The copy's old house, west of the story's start, asks
// for a random quest to kill enemies when the party first comes in, as a
// designer marks a location; nothing else in the sample gives one. In a
// new story the main character walks into the house, and the quest log
// then lists the random quest by its task ("Kill 10 Ashen ghoul"), its
// page telling it too. The in-game
// menu leads back to the title screen (the game saves as the story ends),
// whose "Exit" ends the game. Started again, the play menu's "Continue"
// opens the story with the random quest still in the quest log, and the
// game log tells of no quest record it could not read.
//
// The menu probe beside the game tells what CEGUI shows; the actor probe
// where the main character stands.

#include "tests/e2e/game/StoryWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{

using namespace GameWindow;

/// The profile the player makes; its name is the folder of its saves.
const char* const kProfile = "Cai";

/// The HUD's count of the rounds of the weapon in hand: the HUD is up.
const char* const kAmmoCount = "MainCharacterWeaponAmmo_StaticImage";
/// The quest log, its list of active quests and the selected quest's page.
const char* const kQuestLog = "QuestsWindow";
const char* const kQuestList = "QuestList";
const char* const kQuestPage = "QuestMultilineEdit";

/// The copy's quest location and what makes it ask for a random quest:
/// kind 1, to kill enemies of the one enemy template the sample marks for
/// random quests, whose name the quest's description gives.
const char* const kLocationProperty = "<Generate_random_quest Custom=\"False\" Value=\"False\" />";
const char* const kAskingProperty = "<Generate_random_quest Custom=\"False\" Value=\"True\" />";
const char* const kKindProperty = "<Quest_type Custom=\"False\" Value=\"0\" />";
const char* const kKillKindProperty = "<Quest_type Custom=\"False\" Value=\"1\" />";
const char* const kEnemy = "Ashen ghoul";
/// The old house's middle, west of the start on its line, and how far in
/// the main character walks: well inside its trigger's 3.5 m.
const float kHouseX = -12.0f;
const float kInside = 2.0f;

/// What the game log says of a quest record it cannot read.
const char* const kUnreadRecord = "Ashgrave - the quest save record";

class RandomQuestSaveTest : public CStoryProbeTest
{
protected:
    RandomQuestSaveTest() : CStoryProbeTest("MainCharacterUnit\n") {}

    /// The copy's old house asks for a random quest to kill enemies.
    void MakeTheHouseAskForARandomQuest()
    {
        const std::string actors = game + "/Scenes/dovo_1/AIScripting/actors.xml";
        std::string text = HostRunner::ReadFile(actors);
        const std::string::size_type asks = text.find(kLocationProperty);
        ASSERT_NE(std::string::npos, asks) << "the sample's old house has no random quest flag";
        ASSERT_EQ(std::string::npos, text.find(kLocationProperty, asks + 1)) << "the sample has another location";
        text.replace(asks, std::string(kLocationProperty).size(), kAskingProperty);
        const std::string::size_type kind = text.find(kKindProperty, asks);
        ASSERT_NE(std::string::npos, kind);
        text.replace(kind, std::string(kKindProperty).size(), kKillKindProperty);
        HostRunner::WriteFile(actors, text);
    }

    /// Whether the HUD is up: it counts the pistol's rounds.
    static bool HudShown(const SProbe& probe) { return probe.Shows(kAmmoCount) && !probe.TextOf(kAmmoCount).empty(); }

    /// The quest log's only active quest is the random quest, its line
    /// named by its task ("Kill 10 Ashen ghoul"), and its page shows it.
    static bool ListsTheRandomQuest(const SProbe& probe)
    {
        std::vector<std::string> lines;
        for (const SShown& item : probe.items)
            if (item.name == kQuestList)
                lines.push_back(item.text);
        const std::string enemy = std::string(" ") + kEnemy;
        return lines.size() == 1 && HostRunner::StartsWith(lines[0], "Kill ") &&
               HostRunner::EndsWith(lines[0], enemy) &&
               probe.TextOf(kQuestPage).find("Objective:") != std::string::npos &&
               probe.TextOf(kQuestPage).find(lines[0]) != std::string::npos;
    }

    /// Opens the quest log until it lists the random quest, closing it in
    /// between: the log pauses the game, and the quest starts on the game's
    /// next update after the party came in. The log stays open when it does.
    bool OpenLogListingTheRandomQuest(SProbe& seen)
    {
        return TestSupport::WaitFor(
            [&] {
                if (!Toggle("l", kQuestLog, true, seen))
                    return false;
                seen = Probe();
                if (ListsTheRandomQuest(seen))
                    return true;
                SProbe closed;
                Toggle("l", kQuestLog, false, closed);
                return false;
            },
            HostRunner::ShowTimeLimit);
    }

    /// The profile's game save.
    std::string GameSave() const { return game + "/Common/Save/" + kProfile + "/Story_game.sav"; }

    std::string Diagnostics(const SProbe& probe) const
    {
        return "\n--- MenuProbe.txt ---\n" + probe.text + ProbeDiagnostics();
    }
};

TEST_F(RandomQuestSaveTest, TheContinuedStoryListsTheRandomQuestTheOldHouseGave)
{
    ASSERT_NO_FATAL_FAILURE(MakeTheHouseAskForARandomQuest());

    SProbe hud, log;
    bool hudShown = false, inside = false, listed = false;
    SPlace walked;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(MakeProfile(kProfile));
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
        hudShown = AwaitProbe(HudShown, hud) && TestSupport::WaitFor(
                                                    [&] { return !PlaceOf("BaseUnit1").name.empty(); },
                                                    HostRunner::ShowTimeLimit);
        if (!hudShown)
            return;
        // West along the start's line into the old house.
        inside = WalkUntil("a", [&] {
            walked = PlaceOf("BaseUnit1");
            return walked.x <= kHouseX + kInside;
        });
        Snap("in-the-house");
        if (!inside)
            return;
        listed = OpenLogListingTheRandomQuest(log);
        Snap("quest-log");
        SProbe closed;
        Toggle("l", kQuestLog, false, closed);

        // Quit as a player does: the in-game menu back to the title screen, then "Exit".
        PressKey("Escape");
        ASSERT_NO_FATAL_FAILURE(ClickId(kBackToMainMenuId, "the in-game menu's button back to the title screen"));
        ASSERT_NO_FATAL_FAILURE(AwaitShown("MainMenuWindow"));
        ClickExit();
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    ASSERT_TRUE(hudShown) << "the HUD never counted the pistol's rounds" << Diagnostics(hud);
    ASSERT_TRUE(inside) << "the main character stopped at " << walked.x << ", " << walked.z
                        << " on the way into the old house" << ProbeDiagnostics();
    ASSERT_TRUE(listed) << "the old house gave no random quest to kill " << kEnemy << Diagnostics(log);
    ASSERT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
    ASSERT_TRUE(std::filesystem::exists(GameSave())) << "the story's end saved no " << GameSave();

    // Continued, the story's quest log still lists the random quest.
    SProbe continued, again;
    bool resumed = false, listedAgain = false;
    std::filesystem::remove(bin + "/ActorProbe.txt");
    const HostRunner::HostRun second = Play([&] {
        ASSERT_NO_FATAL_FAILURE(ClickId(kPlayMenuId, "the \"Play\" button"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kContinueStoryId, "the play menu's \"Continue\" of the story"));
        resumed = AwaitProbe(HudShown, continued);
        Snap("continued");
        if (!resumed)
            return;
        listedAgain = Toggle("l", kQuestLog, true, again) && AwaitProbe(ListsTheRandomQuest, again);
        Snap("continued-quest-log");
    });
    ASSERT_TRUE(titleShown) << second.Outcome() << GameDiagnostics();
    ASSERT_TRUE(resumed) << "\"Continue\" did not open the story with its HUD" << Diagnostics(continued);
    EXPECT_TRUE(listedAgain) << "the continued story's quest log does not list the random quest to kill " << kEnemy
                             << Diagnostics(again);
    EXPECT_FALSE(GameLogged(kUnreadRecord)) << "the continued story could not read its quests" << GameDiagnostics();
    EXPECT_EQ("exit code 0", second.Outcome()) << GameDiagnostics();
}

}
