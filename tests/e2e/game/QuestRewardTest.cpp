// A quest finished as a player finishes it (see StoryWindow.h): in a new
// story the main character walks south to Warden Hale and takes his quest
// "The old house" (the action key, then the digit key 1), then walks back
// north to the start's row and west through the doorway into the old
// house, as the quest asks. Entering the house finishes the quest: the
// quest reward window comes up over the paused game with the quest's name
// and its reward, the medical kit; Return closes it, and the HUD counts one
// medical kit more than before.
//
// The menu probe beside the game tells what CEGUI shows; the actor probe
// where the main character and the warden stand.

#include "tests/e2e/game/StoryWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{

using namespace GameWindow;

/// The HUD's count of the rounds of the weapon in hand: the HUD is up.
const char* const kAmmoCount = "MainCharacterWeaponAmmo_StaticImage";
/// The HUD's count of the main character's medical kits.
const char* const kKitCount = "CurrentHealthPack_StaticImage";
/// The dialog window and its first line.
const char* const kDialog = "DialogWindow";
const char* const kFirstLine = "Line1";
/// The quest the warden's first line gives, by its alias, and the reward it pays.
const char* const kQuest = "The old house";
const char* const kReward = "Medical Kit";
/// The HUD's message icons are "ActionInfo1" .. , their texts in their tooltips.
const char* const kMessageIcon = "ActionInfo";
/// The reward window, its text and its title.
const char* const kRewardWindow = "QuestRewardWindow";
const char* const kRewardText = "QuestRewardMultilineEdit";
const char* const kRewardTitle = "QuestRewTitle";

/// Where the warden's spawner stands: south-west of the start, past the grass.
const SPlace kWardenPost = {"NPCSpawner2", -4.0f, 10.0f};
/// How far the warden can be talked to, less the probe's half-metre rounding on both places.
const float kTalkReach = 2.0f - 1.0f;
/// The old house, west of the start on the start's row; its doorway in its
/// east wall, half its six metres from its middle.
const float kHouseX = -12.0f, kHouseZ = 3.0f;

/// The number a text starts with; NaN for none.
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

class QuestRewardTest : public CStoryProbeTest
{
protected:
    QuestRewardTest() : CStoryProbeTest("MainCharacterUnit\nNPCUnit\n") {}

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

    /// Whether one of the HUD's message icons tells of the quest.
    static bool HudNamesQuest(const SProbe& probe)
    {
        for (const SShown& shown : probe.windows)
            if (HostRunner::StartsWith(shown.name, kMessageIcon) && shown.tooltip.find(kQuest) != std::string::npos)
                return true;
        return false;
    }

    /// Whether the reward window shows the quest's reward.
    static bool RewardShown(const SProbe& probe)
    {
        return probe.Shows(kRewardWindow) && probe.TextOf(kRewardText).find(kReward) != std::string::npos;
    }

    std::string Diagnostics(const SProbe& probe) const
    {
        return "\n--- MenuProbe.txt ---\n" + probe.text + ProbeDiagnostics();
    }
};

TEST_F(QuestRewardTest, EnteringTheOldHouseFinishesTheWardensQuestAndTheRewardWindowShowsTheMedicalKit)
{
    SProbe hud, talk, accepted, reward, closed, counted;
    bool hudShown = false, reached = false, talked = false, taken = false, atTheRow = false;
    bool rewarded = false, dismissed = false, kitAdded = false;
    float kitsBefore = std::nanf(""), kitsAfter = std::nanf("");
    SPlace atReward;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
        hudShown = AwaitProbe(
            [](const SProbe& probe) { return probe.Shows(kAmmoCount) && !probe.TextOf(kAmmoCount).empty(); }, hud);
        if (!hudShown)
            return;

        // South towards the watch's post until the warden comes, then up to him and his quest.
        WalkUntil("s", [&] {
            SPlace warden;
            return Warden(warden) || PlaceOf("BaseUnit1").z >= kWardenPost.z;
        });
        reached = WalkUpTo([this](SPlace& place) { return Warden(place); }, kTalkReach);
        if (!reached)
            return;
        PressKey("space");
        talked = AwaitProbe([](const SProbe& probe) { return probe.Shows(kDialog) && probe.Shows(kFirstLine); },
                            talk);
        if (!talked)
            return;
        PressKey("1");
        taken = AwaitProbe([](const SProbe& probe) { return !probe.Shows(kDialog) && HudNamesQuest(probe); },
                           accepted);
        Snap("quest-taken");
        if (!taken)
            return;
        kitsBefore = NumberIn(accepted.TextOf(kKitCount));

        // North back to the start's row, then west through the doorway: the
        // house's location hears the party come in and the quest is done.
        atTheRow = WalkUntil("w", [&] { return PlaceOf("BaseUnit1").z <= kHouseZ + 0.5f; });
        if (!atTheRow)
            return;
        WalkUntil("a", [&] { return Probe().Shows(kRewardWindow) || PlaceOf("BaseUnit1").x <= kHouseX + 0.5f; });
        rewarded = AwaitProbe(RewardShown, reward);
        atReward = PlaceOf("BaseUnit1");
        Snap("reward");
        if (!rewarded)
            return;

        PressKey("Return");
        dismissed = AwaitProbe([](const SProbe& probe) { return !probe.Shows(kRewardWindow); }, closed);
        kitAdded = AwaitProbe(
            [&](const SProbe& probe) {
                kitsAfter = NumberIn(probe.TextOf(kKitCount));
                return kitsAfter == kitsBefore + 1.0f;
            },
            counted);
        Snap("reward-closed");
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    ASSERT_TRUE(hudShown) << "the HUD never counted the pistol's rounds" << Diagnostics(hud);
    ASSERT_TRUE(reached) << "the main character did not reach the warden" << ProbeDiagnostics();
    ASSERT_TRUE(talked) << "the action key beside the warden opened no dialog" << Diagnostics(talk);
    ASSERT_TRUE(taken) << "after the first line the HUD told of no quest \"" << kQuest << "\""
                       << Diagnostics(accepted);
    ASSERT_TRUE(atTheRow) << "the main character did not walk back north" << ProbeDiagnostics();
    ASSERT_TRUE(rewarded) << "walking into the old house showed no reward window with the " << kReward
                          << Diagnostics(reward);
    EXPECT_EQ(kQuest, reward.TextOf(kRewardTitle)) << Diagnostics(reward);
    // The house's trigger reaches 3.5 m about it; the probe rounds to half a metre.
    EXPECT_LE(Between(atReward, SPlace{"OldHouse", kHouseX, kHouseZ}), 3.5f + 0.5f)
        << "the reward came before the main character reached the house" << ProbeDiagnostics();
    EXPECT_TRUE(dismissed) << "Return did not close the reward window" << Diagnostics(closed);
    EXPECT_TRUE(kitAdded) << "the HUD counts " << kitsAfter << " medical kits, " << kitsBefore << " before the quest"
                          << Diagnostics(counted);
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

}
