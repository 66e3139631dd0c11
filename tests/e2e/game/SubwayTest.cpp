// The subway entrance of a new story's first scene, as a player reaches it
// (see StoryWindow.h): the main character walks into the entrance box the
// scene holds beside the start, and the action key opens the subway map
// with the one station the scene's settings list, its button enabled.
//
// The menu probe beside the game tells what CEGUI shows; the actor probe
// where the main character and the entrance stand.

#include "tests/e2e/game/StoryWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace GameWindow;

/// The subway map's sheet and its first station button.
const char* const kSubwaySheet = "Subway";
const char* const kFirstStation = "SubwayBtn1";
/// The station dovo_1's settings list: "start.scs,Start,Back to the square".
const char* const kStationLabel = "Back to the square";
/// The entrance's box reaches 1.5 from its middle along each axis. The probe
/// rounds both places to half a metre (a quarter off at most each), so a
/// probed distance of 0.75 is at most 1.25 off the middle on either axis:
/// inside. The walk itself stops up to half a metre short on each axis.
const float kInsideReach = 0.75f;

class SubwayTest : public CStoryProbeTest
{
protected:
    SubwayTest() : CStoryProbeTest("MainCharacterUnit\nLoadMapTrigger\n") {}

    /// The entrance's place, or false before the probe lists it.
    bool Entrance(SPlace& place) const
    {
        place = PlaceOf("SubwayEntrance1");
        return !place.name.empty();
    }

    std::string Diagnostics(const SProbe& probe) const
    {
        return "\n--- MenuProbe.txt ---\n" + probe.text + ProbeDiagnostics();
    }
};

TEST_F(SubwayTest, TheActionKeyInsideTheEntranceOpensTheSubwayMapWithTheScenesStation)
{
    SProbe map;
    bool reached = false, opened = false;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
        reached = WalkUpTo([this](SPlace& place) { return Entrance(place); }, kInsideReach);
        if (!reached)
            return;
        PressKey("space");
        opened = TestSupport::WaitFor(
            [&] {
                map = Probe();
                return map.Shows(kSubwaySheet) && map.TextOf(kFirstStation) == kStationLabel;
            },
            HostRunner::ShowTimeLimit);
        Snap("subway");
    });
    ASSERT_TRUE(reached) << "the main character did not reach the subway entrance" << ProbeDiagnostics();
    EXPECT_TRUE(opened) << "the action key inside the entrance did not open the subway map with \"" << kStationLabel
                        << "\"" << Diagnostics(map);
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

}
