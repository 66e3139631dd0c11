// The player's camera in the running game, used as a player would (see
// GameWindow.h): a new story, past its pages, plays the story's first scene
// (dovo_1), whose "Player" steers the cube "BaseUnit1" under the bird's-eye
// camera. The camera stands above and behind the cube, so the cube shows in
// the middle of the window; the mouse wheel zooms in and the cube grows.
// The second cube, "BaseUnit2", stands ahead: held, the left mouse button
// ("FirePrimary") fires the player's pistol at it until it falls.

#include "tests/e2e/game/StoryWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace
{

using namespace GameWindow;

/// The pixels of a bullet's trail: the ground brightened by its pale yellow
/// (added, so red and green run to the top), not the cursor's white.
int TrailPixels(const SGrab& grab)
{
    return PixelsBetween(grab, 0, grab.width, [](int red, int green, int blue) {
        return red > 230 && green > 200 && blue > 120 && blue < 230;
    });
}

/// The least of a trail's pixels that shows a shot: six metres of it.
const int kTrailShown = 60;

/// The pixels that differ between two grabs off the HUD's panels, whose
/// minimap markers and clock move on while the player's cube stands.
int SceneDifferences(const SGrab& a, const SGrab& b)
{
    if (a.width != b.width || a.height != b.height)
        return -1;
    int differences = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            differences += !OnHudPanels(a, x, y) && a.At(x, y) != b.At(x, y);
    return differences;
}

class PlayerCameraTest : public CStoryWindowTest
{
};

TEST_F(PlayerCameraTest, ANewStoryShowsThePlayersCubeAndTheWheelZoomsTheCameraIn)
{
    SGrab far, near;
    int farPixels = 0, nearPixels = 0;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
        far = Snap("far");
        farPixels = CubePixelsInTheMiddle(far);
        // The pointer rests over the window where the last click left it:
        // moving it would turn the player's unit. Each wheel step up zooms in.
        for (int step = 0; step < 6; ++step)
            Xdotool("click --delay 150 4");
        // The zoom eases in by the wheel's steps: the cube grows until they are all taken.
        TestSupport::WaitFor(
            [&] {
                near = GrabAll(window);
                return CubePixelsInTheMiddle(near) > farPixels * 5 / 4;
            },
            HostRunner::ShowTimeLimit);
        near = Snap("near");
        nearPixels = CubePixelsInTheMiddle(near);
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    EXPECT_GE(farPixels, kCubeShown) << "the player's cube is not in the middle of the window";
    EXPECT_GT(nearPixels, farPixels * 5 / 4) << "the wheel did not bring the camera nearer to the cube";
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

TEST_F(PlayerCameraTest, HoldingWalkForwardMovesTheCubeAndReleasingItStopsIt)
{
    SGrab before, walking, stopped, later;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
        before = Snap("before");
        Xdotool("keydown w");
        TestSupport::WaitFor(
            [&] {
                walking = GrabAll(window);
                return SceneDifferences(walking, before) > 0;
            },
            HostRunner::ShowTimeLimit);
        Xdotool("keyup w");
        // Once stopped, two grabs a while apart show the same picture.
        TestSupport::WaitFor(
            [&] {
                stopped = GrabAll(window);
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                later = GrabAll(window);
                return SceneDifferences(later, stopped) == 0;
            },
            HostRunner::ShowTimeLimit);
        Snap("stopped");
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    EXPECT_GT(SceneDifferences(walking, before), 0) << "the cube did not move while \"WalkForward\" was held" << GameDiagnostics();
    EXPECT_EQ(0, SceneDifferences(later, stopped)) << "the cube went on moving after \"WalkForward\" was released";
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

TEST_F(PlayerCameraTest, FirePrimaryShootsTheCubeAheadUntilItFalls)
{
    SGrab before, firing, fallen;
    int beforeStone = 0, fallenStone = 0;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
        before = Snap("fight-before");
        beforeStone = StonePixelsAhead(before);
        // The pointer stays where the last click left it: a move would turn the unit.
        Xdotool("mousedown 1");
        // Each shot draws its trail from the muzzle to the cube ahead, for a moment.
        TestSupport::WaitFor(
            [&] {
                firing = GrabAll(window);
                return TrailPixels(firing) >= kTrailShown;
            },
            HostRunner::ShowTimeLimit);
        Keep(firing, "fight-trail");
        // The hits take the cube out of the scene: its stone goes (the
        // sparks where the shots land come and go).
        TestSupport::WaitFor(
            [&] {
                fallen = GrabAll(window);
                return StonePixelsAhead(fallen) < beforeStone * 3 / 4;
            },
            HostRunner::ShowTimeLimit);
        Xdotool("mouseup 1");
        // The last shots' sparks, of the stone's colours, fade within a second or two.
        TestSupport::WaitFor(
            [&] {
                fallen = GrabAll(window);
                return StonePixelsAhead(fallen) < beforeStone * 3 / 4;
            },
            HostRunner::ShowTimeLimit);
        Keep(fallen, "fight-fallen");
        fallenStone = StonePixelsAhead(fallen);
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    EXPECT_GE(TrailPixels(firing), kTrailShown) << "no trail showed while \"FirePrimary\" was held"
                                                << GameDiagnostics();
    EXPECT_LT(TrailPixels(before), kTrailShown) << "the trail's colour shows before any shot";
    EXPECT_LT(TrailPixels(firing), firing.width * firing.height / 50) << "a shot lit a sheet, not a streak";
    EXPECT_GE(beforeStone, kCubeShown) << "the cube ahead is not in view";
    EXPECT_LT(fallenStone, beforeStone * 3 / 4) << "the cube ahead still stands (" << beforeStone << " stone pixels before)"
                                                << GameDiagnostics();
    // Each shot's flash, trail and sparks came from the effect pool.
    EXPECT_EQ(std::string::npos, HostRunner::ReadFile(bin + "/Ashgrave.log").find("could not be set up"))
        << "an effect of the fight could not be made" << GameDiagnostics();
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

}
