// The main character's death in a new story, played as a player would (see
// StoryWindow.h): walked away from the story's start and killed through the
// console's "damage", he brings up the death screen; leaving it by Escape
// stands him up again at the start, with the health he had before, and a
// second death brings the death screen again; the game then closes on it
// well (it saves as it ends). Started again, the play menu's "Continue"
// opens the story on a living main character: the HUD without the death
// screen, the sheet's health above nothing.
//
// The menu probe beside the game tells what CEGUI and the overlays show;
// the actor probe where the main character stands.

#include "tests/e2e/game/StoryWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace
{

using namespace GameWindow;

/// The profile the player makes; its name is the folder of its saves.
const char* const kProfile = "Bea";

/// The death picture's overlay.
const char* const kDeathOverlay = "Dedaro/PlayerDead";
/// The HUD's count of the rounds of the weapon in hand: the HUD is up.
const char* const kAmmoCount = "MainCharacterWeaponAmmo_StaticImage";
/// Far more than any new character's health.
const char* const kKill = "damage 100000";

bool DeathShown(const SProbe& probe)
{
    return std::find(probe.shownOverlays.begin(), probe.shownOverlays.end(), kDeathOverlay) !=
           probe.shownOverlays.end();
}

bool HudShown(const SProbe& probe) { return probe.Shows(kAmmoCount) && !probe.TextOf(kAmmoCount).empty(); }

class DeathTest : public CStoryProbeTest
{
protected:
    DeathTest() : CStoryProbeTest("MainCharacterUnit\n") {}

    /// Waits until the probe has a place of the main character; it goes to `place`.
    bool AwaitHero(SPlace& place)
    {
        return TestSupport::WaitFor(
            [&] {
                place = PlaceOf("BaseUnit1");
                return !place.name.empty();
            },
            HostRunner::ShowTimeLimit);
    }

    std::string Diagnostics(const SProbe& probe) const
    {
        return "\n--- MenuProbe.txt ---\n" + probe.text + ProbeDiagnostics();
    }
};

TEST_F(DeathTest, TheKilledCharacterStandsUpWithItsHealthDiesAgainAndTheContinuedStoryStartsAlive)
{
    SProbe hud, full, console, dead, back, after, again;
    SPlace start, walked, risen;
    bool hudShown = false, moved = false, killed = false, died = false, left = false, atStart = false;
    bool killedAgain = false, diedAgain = false;
    float healthFull = std::nanf(""), healthBack = std::nanf("");
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(MakeProfile(kProfile));
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
        hudShown = AwaitProbe(HudShown, hud) && AwaitHero(start);
        if (!hudShown)
            return;
        moved = WalkUntil("d", [&] {
            walked = PlaceOf("BaseUnit1");
            return Between(walked, start) >= 3.0f;
        });
        healthFull = SheetHealth(full);
        killed = RunConsoleLine(kKill, console);
        if (!killed)
            return;
        died = AwaitProbe(DeathShown, dead);
        Snap("dead");
        if (!died)
            return;
        PressKey("Escape");
        left = AwaitProbe([](const SProbe& probe) { return !DeathShown(probe) && HudShown(probe); }, back);
        if (!left)
            return;
        // The probe writes places of its own pace: the respawn shows in a later line.
        atStart = TestSupport::WaitFor(
            [&] {
                risen = PlaceOf("BaseUnit1");
                return Between(risen, start) <= 1.0f;
            },
            HostRunner::ShowTimeLimit);
        Snap("risen");
        healthBack = SheetHealth(after);

        // Down once more, and the window closed on the death screen.
        killedAgain = RunConsoleLine(kKill, console);
        diedAgain = killedAgain && AwaitProbe(DeathShown, again);
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    ASSERT_TRUE(hudShown) << "the story's HUD never showed" << Diagnostics(hud);
    EXPECT_TRUE(moved) << "the main character stayed at " << walked.x << ", " << walked.z << ProbeDiagnostics();
    ASSERT_TRUE(killed) << "the console's \"" << kKill << "\" did not run" << Diagnostics(console);
    ASSERT_TRUE(died) << "the death screen never showed" << Diagnostics(dead);
    ASSERT_TRUE(left) << "Escape did not leave the death screen for the running game" << Diagnostics(back);
    EXPECT_TRUE(atStart) << "the risen main character stands at " << risen.x << ", " << risen.z << ", not at the start "
                         << start.x << ", " << start.z << " (it died at " << walked.x << ", " << walked.z << ")"
                         << ProbeDiagnostics();
    EXPECT_GT(healthFull, 0.0f) << Diagnostics(full);
    EXPECT_FLOAT_EQ(healthFull, healthBack) << Diagnostics(after);
    ASSERT_TRUE(diedAgain) << "the second death showed no death screen" << Diagnostics(again);
    ASSERT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();

    // The window closed on the death screen; the story continues alive.
    SProbe continued, alive;
    bool resumed = false;
    float healthContinued = std::nanf("");
    std::filesystem::remove(bin + "/ActorProbe.txt");
    const HostRunner::HostRun again2 = Play([&] {
        ASSERT_NO_FATAL_FAILURE(ClickId(kPlayMenuId, "the \"Play\" button"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kContinueStoryId, "the play menu's \"Continue\" of the story"));
        resumed = AwaitProbe(HudShown, continued) && AwaitProbeWrites(3);
        Snap("continued");
        if (!resumed)
            return;
        alive = Probe();
        healthContinued = SheetHealth(continued);
    });
    ASSERT_TRUE(titleShown) << again2.Outcome() << GameDiagnostics();
    ASSERT_TRUE(resumed) << "\"Continue\" did not open the story with its HUD" << Diagnostics(continued);
    EXPECT_FALSE(DeathShown(alive)) << "the continued story opened on the death screen" << Diagnostics(alive);
    EXPECT_FLOAT_EQ(healthFull, healthContinued) << Diagnostics(continued);
    EXPECT_EQ("exit code 0", again2.Outcome()) << GameDiagnostics();
}

}
