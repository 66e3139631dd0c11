// The minimap in the running game, as a player sees it (see StoryWindow.h):
// past a new story's pages, the HUD's bottom-right panel shows the part of
// dovo_1's map picture (Media/Textures/dovo_1_map.png, a green grid) around
// the player, darkened where the fog of war still lies. A picture the
// material cannot find leaves Ogre's yellow and black warning texture in its
// place.

#include "tests/e2e/game/StoryWindow.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{

using namespace GameWindow;

/// The minimap's pixels of a kind: the middle 160 x 160 of the 200 x 200
/// panel the game places 56 and 47 pixels into the HUD's bottom-right
/// window (270 x 274, a seventieth of the width and a fiftieth of the
/// height from the corner).
struct SMinimapLook
{
    int green = 0;    ///< the picture's green, whole or darkened
    int yellow = 0;   ///< the warning texture's yellow
    int total = 0;
};

SMinimapLook LookOfTheMinimap(const SGrab& grab)
{
    const int left = grab.width - grab.width / 70 - 270 + 56;
    const int top = grab.height - grab.height / 50 - 274 + 47;
    SMinimapLook look;
    for (int y = top + 20; y < top + 180; ++y)
        for (int x = left + 20; x < left + 180; ++x)
        {
            if (x < 0 || y < 0 || x >= grab.width || y >= grab.height)
                continue;
            const std::uint32_t pixel = grab.At(x, y);
            const int red = int(pixel >> 16 & 0xff), green = int(pixel >> 8 & 0xff), blue = int(pixel & 0xff);
            look.green += green >= red + 2 && green >= blue + 4;
            look.yellow += red > 150 && green > 150 && blue < 100;
            ++look.total;
        }
    return look;
}

class MinimapWindowTest : public CStoryWindowTest
{
};

TEST_F(MinimapWindowTest, ANewStorysMinimapShowsTheScenesMapPicture)
{
    SMinimapLook look;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
        // The minimap comes up over the scene a moment after it shows.
        TestSupport::WaitFor(
            [&] {
                const SMinimapLook now = LookOfTheMinimap(GrabAll(window));
                return now.green * 2 > now.total;
            },
            HostRunner::ShowTimeLimit);
        look = LookOfTheMinimap(Snap("minimap"));
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    // The markers (the player's 40 x 40 icon in the middle and the quest's
    // destination) cover a little of it; the picture all the rest.
    EXPECT_GT(look.green * 2, look.total) << "the minimap does not show the map picture";
    EXPECT_LT(look.yellow * 50, look.total) << "the minimap shows Ogre's warning texture";
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

}
