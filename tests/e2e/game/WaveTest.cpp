// The story start's first dedaro wave in the running game, played as a
// player would (see StoryWindow.h). The story's first scene (dovo_1) holds a
// defend area ahead of the player's cube, its glowing mark on the ground,
// and further on an enemy spawner whose trigger wakes when the player comes
// near. The wave starts with the scene; walking into the trigger brings the
// dedaros, which make for the area and wear it down (its mark turns from
// the clear green towards the occupied red); the pistol brings them down;
// the wave ends when its attack time has run out. While the attack runs
// the HUD's defend-area panel shows the wave and its time running down.
//
// The actor probe beside the game lists the actors and, as ActorProbe.watch
// asks, where the dedaros and the player stand.

#include "tests/e2e/game/StoryWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace
{

using namespace GameWindow;

/// The defend area's mark while the area is clear: its green glow, far
/// greener than the olive ground, the stone and the dedaros' skin. As the
/// dedaros wear the area down the glow turns towards the occupied red and
/// the mark stops being green.
int ClearMarkPixels(const SGrab& grab)
{
    return PixelsBetween(grab, 0, grab.width,
                         [](int red, int green, int blue) { return green > red + 25 && green > blue + 40; });
}

/// The least of the mark's pixels that shows it on the ground.
const int kMarkShown = 300;

/// The defend area's centre and radius on the ground (the scene's "DefendArea1").
const float kAreaX = -2.0f, kAreaZ = -3.0f, kAreaRadius = 2.5f;

/// The story's pistol in the items' templates, and the least damage a hit
/// of it does in the test's copy: ten times a dedaro's health.
const char* const kPistolName = "Name = Service Pistol";
const char* const kOneHitDamage = "400";

class WaveTest : public CStoryProbeTest
{
protected:
    WaveTest() : CStoryProbeTest("EnemyUnit\nPlayer\n") {}

    void SetUp() override
    {
        CStoryProbeTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(MakeEveryPistolHitKill());
    }

    /// The fight is dice: a hit takes a quarter of a dedaro's health and
    /// about every second shot hits, so two dedaros may stand for half a
    /// minute, long enough for the area to be lost or for one of them to
    /// turn on the loud player. Each hit of the copy's pistol kills: what
    /// is played is the way from the held button through the shot to the
    /// fall, whichever shots the dice let hit.
    void MakeEveryPistolHitKill()
    {
        const std::string items = game + "/Common/Templates/Items.template";
        std::string text = HostRunner::ReadFile(items);
        const std::string::size_type name = text.find(kPistolName);
        ASSERT_NE(std::string::npos, name) << "the copy's items name no pistol";
        const std::string::size_type start = text.rfind("\n[Template", name);
        const std::string::size_type end = text.find("[/Template", name);
        ASSERT_TRUE(start != std::string::npos && end != std::string::npos) << "the pistol's template has no bounds";
        for (const char* field : {"Min_damage = ", "Max_damage = "})
        {
            const std::string::size_type at = text.find(field, start);
            ASSERT_TRUE(at != std::string::npos && at < end) << "the pistol's template has no " << field;
            const std::string::size_type value = at + std::strlen(field);
            text.replace(value, text.find_first_of("\r\n", value) - value, kOneHitDamage);
        }
        HostRunner::WriteFile(items, text);
    }

    /// How many dedaros the logic module holds now.
    int CountDedaros() const { return CountActors("EnemyUnit"); }

    /// The player's place, or one far away before the probe has it.
    SPlace PlayerPlace() const { return PlaceOf("Player"); }

    /// Whether some dedaro stands within the defend area.
    bool ADedaroStandsInTheArea() const
    {
        for (const SPlace& place : Places())
            if (place.name != "Player" && std::hypot(place.x - kAreaX, place.z - kAreaZ) < kAreaRadius)
                return true;
        return false;
    }

    std::string WaveDiagnostics() const { return ProbeDiagnostics(); }
};

TEST_F(WaveTest, TheSpawnersDedarosWearTheDefendAreaDownFallToThePistolAndTheWaveEnds)
{
    SGrab before, worn;
    int seen = 0;
    bool backed = false, reached = false, fallen = false, waveEnded = false;
    SProbe timer;
    bool timerShown = false;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
        before = Snap("wave-before");
        // Walk ahead, past the area, into the spawner's trigger: the dedaros come.
        Xdotool("keydown w");
        TestSupport::WaitFor([&] { return (seen = CountDedaros()) > 0; }, HostRunner::ShowTimeLimit);
        Xdotool("keyup w");
        ASSERT_GT(seen, 0) << "no dedaro came out of the spawner" << WaveDiagnostics();
        timerShown = AwaitProbe(
            [](const SProbe& probe) {
                const SShown* label = probe.Named("DefendAreaInfo_StaticImage");
                return label != nullptr && label->text == "Attack in progress... Wave 1" &&
                       probe.Shows("DefendArea_ProgressBar");
            },
            timer);
        // Back out of the trigger to where the story starts: the area lies ahead again.
        Xdotool("keydown s");
        backed = TestSupport::WaitFor([&] { return PlayerPlace().z >= 2.0f; }, HostRunner::ShowTimeLimit);
        Xdotool("keyup s");
        reached = TestSupport::WaitFor([&] { return ADedaroStandsInTheArea(); }, HostRunner::ShowTimeLimit);
        // Inside, they wear it down: its mark turns from clear green towards red.
        TestSupport::WaitFor(
            [&] {
                worn = GrabAll(window);
                return ClearMarkPixels(worn) < ClearMarkPixels(before) / 2;
            },
            HostRunner::ShowTimeLimit);
        Keep(worn, "wave-worn");
        // Held, the left mouse button fires at what stands ahead until every dedaro is down.
        Xdotool("mousedown 1");
        fallen = TestSupport::WaitFor([&] { return CountDedaros() == 0; }, HostRunner::ShowTimeLimit);
        Xdotool("mouseup 1");
        Snap("wave-cleared");
        waveEnded = TestSupport::WaitFor([&] { return GameLogged("HUD notice: Wave number 1 finished!"); },
                                         HostRunner::ShowTimeLimit);
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    EXPECT_GE(ClearMarkPixels(before), kMarkShown) << "the defend area's clear mark did not show" << WaveDiagnostics();
    EXPECT_TRUE(timerShown) << "the HUD never showed the first wave's attack time\n--- MenuProbe.txt ---\n"
                            << timer.text;
    EXPECT_TRUE(backed) << "the player's cube did not walk back" << WaveDiagnostics();
    EXPECT_TRUE(reached) << "no dedaro reached the defend area" << WaveDiagnostics();
    EXPECT_LT(ClearMarkPixels(worn), ClearMarkPixels(before) / 2)
        << "the dedaros did not wear the area down: its mark kept its clear green" << WaveDiagnostics();
    EXPECT_TRUE(fallen) << "the pistol did not bring the dedaros down" << WaveDiagnostics();
    EXPECT_TRUE(waveEnded) << "the first wave never ended" << WaveDiagnostics();
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

}
