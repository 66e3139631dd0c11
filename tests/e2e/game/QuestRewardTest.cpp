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
/// The reward window's title.
const char* const kRewardTitle = "QuestRewTitle";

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

    std::string Diagnostics(const SProbe& probe) const
    {
        return "\n--- MenuProbe.txt ---\n" + probe.text + ProbeDiagnostics();
    }
};

TEST_F(QuestRewardTest, EnteringTheOldHouseFinishesTheWardensQuestAndTheRewardWindowShowsTheMedicalKit)
{
    SProbe hud, talk, accepted, reward, closed, counted;
    bool hudShown = false, taken = false, rewarded = false, dismissed = false, kitAdded = false;
    std::string failed;
    float kitsBefore = std::nanf(""), kitsAfter = std::nanf("");
    SPlace atReward;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
        hudShown = AwaitProbe(
            [](const SProbe& probe) { return probe.Shows(kAmmoCount) && !probe.TextOf(kAmmoCount).empty(); }, hud);
        if (!hudShown)
            return;

        taken = TakeWardensQuest(talk, accepted, failed);
        Snap("quest-taken");
        if (!taken)
            return;
        kitsBefore = NumberIn(accepted.TextOf(kKitCount));

        // The house's location hears the party come in and the quest is done.
        rewarded = EnterTheOldHouse(reward, failed);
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
    ASSERT_TRUE(taken) << failed << Diagnostics(accepted.text.empty() ? talk : accepted);
    ASSERT_TRUE(rewarded) << failed << Diagnostics(reward);
    EXPECT_EQ(kWardensQuest, reward.TextOf(kRewardTitle)) << Diagnostics(reward);
    // The house's trigger reaches 3.5 m about it; the probe rounds to half a metre.
    EXPECT_LE(Between(atReward, SPlace{"OldHouse", kOldHouseX, kOldHouseZ}), 3.5f + 0.5f)
        << "the reward came before the main character reached the house" << ProbeDiagnostics();
    EXPECT_TRUE(dismissed) << "Return did not close the reward window" << Diagnostics(closed);
    EXPECT_TRUE(kitAdded) << "the HUD counts " << kitsAfter << " medical kits, " << kitsBefore << " before the quest"
                          << Diagnostics(counted);
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

}
