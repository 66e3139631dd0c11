// The story start's world in the running game, played as a player would
// (see StoryWindow.h). West of where the story's first scene (dovo_1) puts
// the player's cube lies a box of rounds ("Item1"), and beyond it a house
// ("House1") whose doorway faces the start. Strafing west the player comes
// over the box and takes it with the pickup key; further west, inside the
// house, the bird's-eye camera draws the house's slate roof as faint glass,
// so that the player sees the cube among the things inside; stepping back
// out, the roof is slate again. Closing the window releases the scene.
//
// The actor probe beside the game lists the actors and, as ActorProbe.watch
// asks, where the main character stands.

#include "tests/e2e/game/StoryWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace GameWindow;

/// Where the box of rounds lies and where the house stands (their x; both
/// on the start's z).
const float kBoxX = -6.0f, kHouseX = -12.0f;
/// The house's east wall, with its doorway: half the house's six metres
/// east of its centre.
const float kHouseEastWall = kHouseX + 3.0f;

/// The house's slate roof in the scene's warm light: blue well over red and
/// green. Neither the grass, the grey walls, the boards, the item box's cold
/// glow, the see-through glass nor the cube's stone is of it.
inline bool IsSlate(int red, int green, int blue) { return blue > red + 12 && blue > green + 12; }

int SlatePixels(const SGrab& grab) { return PixelsBetween(grab, 0, grab.width, IsSlate); }

/// The least of the roof's pixels that shows it: a few metres of it in view.
const int kRoofShown = 2000;

class WorldTest : public CStoryProbeTest
{
protected:
    WorldTest() : CStoryProbeTest("MainCharacterUnit\n") {}

    float HeroX() const { return PlaceOf("BaseUnit1").x; }

    /// Whether the logic module holds the actor of that name now (the
    /// container's items are pickups too, so the box is told by its name).
    bool Holds(const std::string& name) const
    {
        const std::string actors = "; " + LastProbed("actors");
        return actors.find("; " + name + "\t") != std::string::npos;
    }

    /// Strafes west ("a") until the main character stands at `x` or beyond.
    void StrafeWestTo(float x)
    {
        Xdotool("keydown a");
        TestSupport::WaitFor([&] { return HeroX() <= x; }, HostRunner::ShowTimeLimit);
        Xdotool("keyup a");
    }

    /// The next grab whose roof pixels answer `shows`, or the last one
    /// taken; kept as <test>-<name>.png.
    template <class Shows>
    SGrab AwaitRoof(Shows shows, const std::string& name)
    {
        SGrab grab;
        TestSupport::WaitFor(
            [&] {
                grab = GrabAll(window);
                return shows(SlatePixels(grab));
            },
            HostRunner::ShowTimeLimit);
        Keep(grab, name);
        return grab;
    }
};

TEST_F(WorldTest, TheBoxOnTheWayIsPickedUpAndTheHousesRoofIsSeeThroughWhileTheCubeIsInside)
{
    bool boxLay = false, boxTaken = false;
    float atTheBox = 0.0f, inside = 0.0f;
    int outsideRoof = 0, insideRoof = 0, outAgainRoof = 0;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
        boxLay = Holds("Item1");
        // Over the box, the pickup key ("e") takes it.
        StrafeWestTo(kBoxX + 0.5f);
        atTheBox = HeroX();
        Xdotool("key e");
        boxTaken = TestSupport::WaitFor([&] { return !Holds("Item1"); }, HostRunner::ShowTimeLimit);
        // Up to the doorway: the roof stands in view, slate.
        StrafeWestTo(kHouseEastWall + 1.5f);
        outsideRoof = SlatePixels(AwaitRoof([](int slate) { return slate >= kRoofShown; }, "outside"));
        // Through the doorway into the middle of the house: glass.
        StrafeWestTo(kHouseX + 0.5f);
        inside = HeroX();
        insideRoof = SlatePixels(AwaitRoof([&](int slate) { return slate < outsideRoof / 4; }, "inside"));
        // Back out east: slate again.
        Xdotool("keydown d");
        TestSupport::WaitFor([&] { return HeroX() >= kHouseEastWall + 1.5f; }, HostRunner::ShowTimeLimit);
        Xdotool("keyup d");
        outAgainRoof = SlatePixels(AwaitRoof([&](int slate) { return slate >= outsideRoof / 2; }, "outside-again"));
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    EXPECT_TRUE(boxLay) << "the box of rounds did not lie on the way" << ProbeDiagnostics();
    EXPECT_LE(atTheBox, kBoxX + 0.5f) << "the main character did not reach the box" << ProbeDiagnostics();
    EXPECT_TRUE(boxTaken) << "the pickup key over the box did not take it" << ProbeDiagnostics();
    EXPECT_GE(outsideRoof, kRoofShown) << "the house's roof did not show from its doorway" << GameDiagnostics();
    EXPECT_LE(inside, kHouseX + 0.5f) << "the main character did not walk into the house" << ProbeDiagnostics();
    EXPECT_LT(insideRoof, outsideRoof / 4) << "the roof still hid the inside of the house" << GameDiagnostics();
    EXPECT_GE(outAgainRoof, outsideRoof / 2) << "the roof did not come back once the cube was out"
                                             << GameDiagnostics();
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
    // The scene's release on closing leaves nothing a sanitizer reports, in the sanitizer build.
    EXPECT_EQ(HostRunner::ReadFile(folder + "/host.out").find("Sanitizer"), std::string::npos) << GameDiagnostics();
}

}
