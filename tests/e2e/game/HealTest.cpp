// The Heal key over a new story's first scene, played as a player would
// (see StoryWindow.h): the story's first quest has put two medical kits into
// the main character's inventory; the console's "damage" wounds him, and
// the Heal key (Q) uses one kit on him: the HUD's kit count drops by one
// and the health the character sheet shows rises as the kit pours in.
//
// The menu probe beside the game tells what CEGUI shows.

#include "tests/e2e/game/StoryWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace
{

using namespace GameWindow;

/// The HUD's count of the main character's medical kits.
const char* const kKitCount = "CurrentHealthPack_StaticImage";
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

class HealTest : public CStoryWindowTest
{
protected:
    std::string Diagnostics(const SProbe& probe) const
    {
        return "\n--- MenuProbe.txt ---\n" + probe.text + GameDiagnostics();
    }
};

TEST_F(HealTest, TheHealKeyUsesAMedicalKitOnTheWoundedMainCharacter)
{
    SProbe hud, full, console, wounded, counted, healed;
    bool hudShown = false, damaged = false, kitUsed = false, rose = false;
    float kitsBefore = std::nanf(""), kitsAfter = std::nanf("");
    float healthFull = std::nanf(""), healthWounded = std::nanf(""), healthHealed = std::nanf("");
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
        // The first quest's reward reaches the inventory as the story starts.
        hudShown = AwaitProbe(
            [&](const SProbe& probe) {
                kitsBefore = NumberIn(probe.TextOf(kKitCount));
                return kitsBefore >= 1.0f;
            },
            hud);
        if (!hudShown)
            return;

        healthFull = SheetHealth(full);
        damaged = RunConsoleLine("damage 15", console);
        if (!damaged)
            return;
        healthWounded = SheetHealth(wounded);
        if (!(healthWounded < healthFull))
            return;

        PressKey("q");
        kitUsed = AwaitProbe(
            [&](const SProbe& probe) {
                kitsAfter = NumberIn(probe.TextOf(kKitCount));
                return kitsAfter < kitsBefore;
            },
            counted);
        Snap("healed");
        // The kit pours its health in over five seconds of the running game:
        // the sheet is looked at now and then, and closed in between.
        rose = kitUsed && WaitFor(
                              [&] {
                                  healthHealed = SheetHealth(healed);
                                  return healthHealed > healthWounded;
                              },
                              HostRunner::ShowTimeLimit);
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    ASSERT_TRUE(hudShown) << "the HUD never counted a medical kit" << Diagnostics(hud);
    ASSERT_TRUE(damaged) << "the console's \"damage\" did not run" << Diagnostics(console);
    ASSERT_LT(healthWounded, healthFull) << "\"damage 15\" left the health at " << healthWounded
                                         << Diagnostics(wounded);
    EXPECT_TRUE(kitUsed) << "the Heal key left " << kitsAfter << " of " << kitsBefore << " kits"
                         << Diagnostics(counted);
    EXPECT_FLOAT_EQ(kitsBefore - 1.0f, kitsAfter) << Diagnostics(counted);
    EXPECT_TRUE(rose) << "the health stayed at " << healthHealed << " after " << healthWounded
                      << Diagnostics(healed);
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

}
