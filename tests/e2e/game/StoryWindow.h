// The story's start in the running game, for the tests that play it (see
// GameWindow.h): from the title screen through a new story's pages into its
// first scene (dovo_1), where the bird's-eye camera follows the player's
// cube "BaseUnit1" of the cube's stone colour.

#ifndef TORVANE_TESTS_E2E_GAME_STORYWINDOW_H
#define TORVANE_TESTS_E2E_GAME_STORYWINDOW_H

#include "tests/e2e/game/GameWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace GameWindow
{

/// The pixels between columns `fromX` and `toX` whose red, green and blue
/// answer `counted`.
template <class Counted>
int PixelsBetween(const SGrab& grab, int fromX, int toX, Counted counted)
{
    int found = 0;
    for (int y = 0; y < grab.height; ++y)
        for (int x = fromX; x < toX; ++x)
        {
            const std::uint32_t pixel = grab.At(x, y);
            found += counted(int(pixel >> 16 & 0xff), int(pixel >> 8 & 0xff), int(pixel & 0xff));
        }
    return found;
}

/// The cube's stone: brown, red above green above blue. The ground (olive),
/// the black beyond it and the story's white text are not stone.
inline bool IsStone(int red, int green, int blue) { return red - green > 20 && green > blue; }

/// The stone within the band of the window's middle eighth of its width:
/// the player's cube once the camera stands behind it.
inline int CubePixelsInTheMiddle(const SGrab& grab)
{
    return PixelsBetween(grab, grab.width * 7 / 16, grab.width * 9 / 16, IsStone);
}

/// The stone anywhere in the window: both cubes while both stand.
inline int StonePixels(const SGrab& grab) { return PixelsBetween(grab, 0, grab.width, IsStone); }

/// The least of the cube's pixels that shows it stands there.
const int kCubeShown = 400;

class CStoryWindowTest : public CGameWindowTest
{
protected:
    /// From the title screen through a new story's two pages into its first
    /// scene (the game shows no HUD yet: nothing stands over the scene).
    void StartNewStory()
    {
        ASSERT_NO_FATAL_FAILURE(ClickId(kPlayMenuId, "the \"Play\" button"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kNewStoryId, "the play menu's \"New story\" button"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kYesId, "the question's \"Yes\" button"));
        SProbe first;
        ASSERT_NO_FATAL_FAILURE(Await([](const SProbe& p) { return p.TextOf("StoryTextTitle") == "Awakening"; },
                                      "the story's title \"Awakening\"", &first));
        PressKey("space");
        const std::string text = first.TextOf("StoryTextText");
        ASSERT_NO_FATAL_FAILURE(
            Await([&](const SProbe& p) { return p.TextOf("StoryTextText") != text; }, "the next story page"));
        PressKey("space");
    }

    /// Waits until the window shows the cube in its middle (the camera
    /// placed behind the player's unit); the grab that showed it.
    SGrab AwaitCubeInView()
    {
        SGrab grab;
        const bool shown = TestSupport::WaitFor(
            [&] {
                grab = GrabAll(window);
                return CubePixelsInTheMiddle(grab) >= kCubeShown;
            },
            HostRunner::ShowTimeLimit);
        EXPECT_TRUE(shown) << "the cube never stood in the middle of the window" << GameDiagnostics();
        return grab;
    }
};

}

#endif
