// The story start's first dedaro wave on the default difficulty, played as
// a player would (see FightWindow.h): a new character, level 2 with the
// story's pistol, walks north into the enemy spawner's trigger, and the
// dedaros come. One who keeps turning to the nearest dedaro and shooting
// lives through the wave's attack until the game tells the wave is over
// ("Wave number 1 finished!" among the HUD's notices); one who stands in
// the wave and shoots nothing falls, the death screen shows, and he stands
// up again when the player leaves it.

#include "tests/e2e/game/FightWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{

using namespace GameWindow;

/// The death picture's overlay.
const char* const kDeathOverlay = "Dedaro/PlayerDead";
/// The HUD's count of the rounds of the weapon in hand.
const char* const kAmmoCount = "MainCharacterWeaponAmmo_StaticImage";
/// The game's notice of the first wave's end.
const char* const kWaveEnded = "HUD notice: Wave number 1 finished!";

bool DeathShown(const SProbe& probe)
{
    return std::find(probe.shownOverlays.begin(), probe.shownOverlays.end(), kDeathOverlay) !=
           probe.shownOverlays.end();
}

/// Whether the HUD is up: it counts the rounds of the weapon in hand.
bool HudShown(const SProbe& probe) { return probe.Shows(kAmmoCount) && !probe.TextOf(kAmmoCount).empty(); }

class WaveSurvivalTest : public CFightWindowTest
{
protected:
    /// From the title through a new story to its HUD with the main character placed.
    void StartTheStory()
    {
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        const SGrab shown = AwaitCubeInView();
        Keep(shown, "story");
        SProbe hud;
        ASSERT_TRUE(AwaitProbe(HudShown, hud)) << "the story's HUD never showed" << Diagnostics(hud);
        ASSERT_TRUE(TestSupport::WaitFor([&] { return !Hero().name.empty(); }, HostRunner::ShowTimeLimit))
            << ProbeDiagnostics();
        start = Hero();
    }

    /// Walks north into the spawner's trigger until the first dedaro stands.
    bool WalkIntoTheWave()
    {
        return WalkUntil("w", [&] {
            for (const SPlace& dedaro : Dedaros())
                seen.insert(dedaro.name);
            return !seen.empty();
        });
    }

    /// Notes the probe's reading: whether the death screen showed, and the dedaros that stood.
    void Note(const SProbe& probe)
    {
        died = died || DeathShown(probe);
        for (const SPlace& dedaro : Dedaros())
            seen.insert(dedaro.name);
    }

    std::string Diagnostics(const SProbe& probe) const
    {
        return "\n--- MenuProbe.txt ---\n" + probe.text + ProbeDiagnostics();
    }

    SPlace start;
    bool died = false;
    /// Every dedaro that stood in the wave, by name.
    std::set<std::string> seen;
};

TEST_F(WaveSurvivalTest, ANewCharacterWhoKeepsShootingTheNearestDedaroLivesThroughTheFirstWave)
{
    SProbe last;
    bool came = false, ended = false;
    std::size_t standingAtTheEnd = 0;
    float healthAfter = std::nanf("");
    double seconds = 0.0;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartTheStory());
        came = WalkIntoTheWave();
        if (!came)
            return;
        const auto began = std::chrono::steady_clock::now();
        ended = FightUntil([&] {
            last = Probe();
            Note(last);
            return died || GameLogged(kWaveEnded);
        });
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        standingAtTheEnd = Dedaros().size();
        Snap("wave-survived");
        if (!died)
            healthAfter = SheetHealth(last);
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    ASSERT_TRUE(came) << "no dedaro came out of the spawner" << ProbeDiagnostics();
    EXPECT_FALSE(died) << "the character who kept shooting died after " << seconds << " s" << Diagnostics(last);
    EXPECT_TRUE(ended && GameLogged(kWaveEnded)) << "the first wave never ended" << Diagnostics(last);
    EXPECT_LT(standingAtTheEnd, seen.size()) << "the shots brought no dedaro down" << Diagnostics(last);
    EXPECT_GT(healthAfter, 0.0f) << "the character's sheet after the wave" << Diagnostics(last);
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

TEST_F(WaveSurvivalTest, ACarelessCharacterStandingInTheWaveDiesAndStandsUpAgain)
{
    SProbe last, back;
    bool came = false, left = false;
    float risenHealth = std::nanf("");
    double seconds = 0.0;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartTheStory());
        came = WalkIntoTheWave();
        if (!came)
            return;
        // He stands where the dedaros found him and shoots nothing.
        const auto began = std::chrono::steady_clock::now();
        AwaitProbe(
            [&](const SProbe& probe) {
                Note(probe);
                return died;
            },
            last);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        Snap("careless-dead");
        if (!died)
            return;
        PressKey("Escape");
        left = AwaitProbe([](const SProbe& probe) { return !DeathShown(probe) && HudShown(probe); }, back);
        Snap("careless-risen");
        if (left)
            risenHealth = SheetHealth(back);
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    ASSERT_TRUE(came) << "no dedaro came out of the spawner" << ProbeDiagnostics();
    ASSERT_TRUE(died) << "the character who stood still lived " << seconds << " s in the wave" << Diagnostics(last);
    EXPECT_FALSE(GameLogged(kWaveEnded)) << "the wave ended before it killed the careless character";
    EXPECT_TRUE(left) << "leaving the death screen did not stand the character up again" << Diagnostics(back);
    EXPECT_GT(risenHealth, 0.0f) << Diagnostics(back);
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

}


// The people and places the story sends the player to, seen as he comes
// to each: the trader at the store, the companions at their spawner,
// Warden Hale south of the start and the dedaros' spawner to the north.
// Standing beside each, the window shows the ground about the player lit
// and clear of the HUD, where that one stands: no dark edge of the map
// and no black beyond it. The copy's spawner makes no dedaros, which would
// keep the walk busy.
namespace
{

using namespace GameWindow;

/// Half the side of the square about the player's cube that must show lit:
/// the reach within which he stands beside each, and more.
const int kAround = 120;

/// How close the player walks to each.
const float kBeside = 2.5f;

/// A pixel darker than any lit grass, stone or skin.
bool Dark(std::uint32_t pixel) { return (pixel >> 16 & 0xff) + (pixel >> 8 & 0xff) + (pixel & 0xff) < 90; }

/// Where the player's cube stands on the window: the middle of its stone
/// in the window's middle band; x -1 when the band shows none.
void CubeCentre(const SGrab& grab, int& x, int& y)
{
    long sumX = 0, sumY = 0, count = 0;
    for (int row = 0; row < grab.height; ++row)
        for (int column = grab.width * 7 / 16; column < grab.width * 9 / 16; ++column)
        {
            const std::uint32_t pixel = grab.At(column, row);
            if (!OnHudPanels(grab, column, row) &&
                IsStone(int(pixel >> 16 & 0xff), int(pixel >> 8 & 0xff), int(pixel & 0xff)))
            {
                sumX += column;
                sumY += row;
                ++count;
            }
        }
    x = count == 0 ? -1 : int(sumX / count);
    y = count == 0 ? -1 : int(sumY / count);
}

/// What the square about (x, y) shows: how many of its pixels lie off the
/// window or on the HUD's panels, and how many of the rest are dark.
struct SAround
{
    int hidden = 0;
    int dark = 0;
    int pixels = 0;
};

SAround Around(const SGrab& grab, int x, int y)
{
    SAround seen;
    for (int row = y - kAround; row <= y + kAround; ++row)
        for (int column = x - kAround; column <= x + kAround; ++column)
        {
            ++seen.pixels;
            if (row < 0 || column < 0 || row >= grab.height || column >= grab.width ||
                OnHudPanels(grab, column, row))
                ++seen.hidden;
            else
                seen.dark += Dark(grab.At(column, row));
        }
    return seen;
}

class StoryMapLightTest : public CFightWindowTest
{
protected:
    StoryMapLightTest() : CFightWindowTest("NPCUnit\nTeammateUnit\n") {}

    void SetUp() override
    {
        CFightWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const std::string spawns = game + "/Common/Templates/SpawnEnemies.template";
        std::string text = HostRunner::ReadFile(spawns);
        const std::string::size_type active = text.find("Active = 1");
        ASSERT_NE(active, std::string::npos) << "the copy's enemy spawns have no \"Active\"";
        text.replace(active, std::strlen("Active = 1"), "Active = 0");
        HostRunner::WriteFile(spawns, text);
    }

    /// The first watched actor whose name holds `part`; false while none stands.
    bool Named(const std::string& part, SPlace& place) const
    {
        const std::vector<SPlace> found = PlacesNamed(part);
        if (found.empty())
            return false;
        place = found.front();
        return true;
    }

    /// Walks beside the actor `find` places (after the spawner's place,
    /// whose trigger brings it), grabs the window there and checks the
    /// square about the player; `what` names it.
    void SeeLit(const std::string& what, const SPlace& spawner, const std::function<bool(SPlace&)>& find)
    {
        SCOPED_TRACE(what);
        const bool near = WalkUpTo(
            [&](SPlace& place) {
                place = spawner;
                return true;
            },
            kBeside);
        const bool reached = near && WalkUpTo(find, kBeside);
        ASSERT_TRUE(reached) << "the player did not come beside " << what << ProbeDiagnostics();
        AwaitProbeWrites(3);
        const SGrab grab = Snap("beside-" + what);
        const SAround seen = Around(grab, cubeX, cubeY);
        EXPECT_EQ(0, seen.hidden) << "the ground about the player beside " << what
                                  << " runs off the window or under the HUD";
        EXPECT_LT(seen.dark, seen.pixels / 8) << "the ground about the player beside " << what << " is dark in "
                                               << seen.dark << " of " << seen.pixels << " pixels";
    }

    int cubeX = -1, cubeY = -1;
};

TEST_F(StoryMapLightTest, TheTraderTheCompanionsWardenHaleAndTheSpawnerStandLitAndInView)
{
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        const SGrab first = AwaitCubeInView();
        CubeCentre(first, cubeX, cubeY);
        ASSERT_GE(cubeX, 0) << "the player's cube is not in the window's middle";
        ASSERT_TRUE(TestSupport::WaitFor([&] { return !Hero().name.empty(); }, HostRunner::ShowTimeLimit))
            << ProbeDiagnostics();
        // The scene's spawners, as its actors place them.
        ASSERT_NO_FATAL_FAILURE(
            SeeLit("the trader", SPlace{"NPCSpawner1", 4.0f, 3.0f}, [&](SPlace& p) { return Named("NPCSpawner1_NPC", p); }));
        ASSERT_NO_FATAL_FAILURE(SeeLit("the companions", SPlace{"TeammateSpawner1", 4.0f, -4.0f},
                                       [&](SPlace& p) { return Named("_Teammate", p); }));
        ASSERT_NO_FATAL_FAILURE(SeeLit("Warden Hale", SPlace{"NPCSpawner2", -4.0f, 10.0f},
                                       [&](SPlace& p) { return Named("NPCSpawner2_NPC", p); }));
        const SPlace spawner{"EnemySpawner1", -3.0f, -11.0f};
        ASSERT_NO_FATAL_FAILURE(SeeLit("the spawner", spawner, [&](SPlace& p) {
            p = spawner;
            return true;
        }));
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

}
