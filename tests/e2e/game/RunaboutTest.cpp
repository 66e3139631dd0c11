// The story's runabout, played as a player would (see StoryWindow.h). South
// east of where the main character starts, beyond the store, stands
// "Runabout1" (type "Runabout", four seats). The player first meets the two companions north
// east of the start (as PartyTest does), walks back to the runabout with
// them following, and presses "Action" (Space) beside it: the main
// character takes the driver's seat and the companions, who follow it, walk
// up and board too. The movement keys then drive the runabout away with the
// companions seated (they stay where they boarded, hidden, while it moves);
// "Action" again gets everyone out beside the runabout where it stopped.
//
// The actor probe beside the game writes where the main character, the
// teammates and the runabout stand, each rounded to half a metre.

#include "tests/e2e/game/StoryWindow.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace
{

using namespace GameWindow;

/// How far north the player first walks, towards the companions' spawner.
const float kNorth = 5.0f;
/// The runabout's entry radius, as the probe's half-metre rounding on both
/// places shows it: a companion this near boards at its next plan, or has.
const float kEntryReach = 5.0f;
/// How far the player drives the runabout: far enough that a companion
/// walking up to where it stopped is first seen on its way, not beside it.
const float kDriven = 14.0f;
/// How far a seated companion may seem to move: the rounding, and the step
/// it took before its next plan seated it. One left outside would run more
/// than that after the runabout while it is driven away.
const float kSeatedStill = 2.0f;
/// Where the units that get out stand: the free place nearest a corner
/// two metres off the runabout's middle each way, and the rounding.
const float kExitReach = 5.5f;

class RunaboutTest : public CStoryProbeTest
{
protected:
    RunaboutTest() : CStoryProbeTest("MainCharacterUnit\nTeammateUnit\nRunabout\n") {}
};

TEST_F(RunaboutTest, ThePlayerBoardsAndDrivesTheRunaboutAndTheFollowingCompanionsRideAlong)
{
    bool joined = false, reached = false, boarded = false, driven = false, out = false;
    SPlace parked, stopped;
    std::vector<SPlace> seated, rode, landed;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
        // North, then east into the companions' trigger: they join and follow.
        const SPlace first = PlaceOf("BaseUnit1");
        WalkUntil("w", [&] { return first.z - PlaceOf("BaseUnit1").z >= kNorth; });
        joined = WalkUntil("d", [&] { return CountActors("TeammateUnit") == 2; });
        if (!joined)
            return;
        reached = WalkUpTo(
            [&](SPlace& runabout) {
                runabout = PlaceOf("Runabout1");
                return runabout.name == "Runabout1";
            },
            3.0f);
        if (!reached)
            return;
        parked = PlaceOf("Runabout1");
        Xdotool("key space");
        // The companions come up to the runabout the main character sits in, and board.
        boarded = TestSupport::WaitFor([&] { return CompanionsWithin(parked, kEntryReach); },
                                       HostRunner::ShowTimeLimit);
        seated = PlacesNamed("_Teammate");
        Snap("vehicle-boarded");
        driven = WalkUntil("w", [&] { return Between(PlaceOf("Runabout1"), parked) >= kDriven; });
        stopped = PlaceOf("Runabout1");
        rode = PlacesNamed("_Teammate");
        Snap("vehicle-driven");
        if (rode.size() != 2)
            return;
        // Each companion's first place off its seat: one that got out with
        // the player stands beside the runabout at once; one that walks
        // there is first seen far from it.
        landed = rode;
        Xdotool("key space");
        out = TestSupport::WaitFor(
            [&] {
                const std::vector<SPlace> now = PlacesNamed("_Teammate");
                bool moved = now.size() == 2;
                for (std::size_t at = 0; moved && at < now.size(); ++at)
                {
                    if (Between(landed[at], rode[at]) <= kSeatedStill)
                        landed[at] = now[at];
                    moved = Between(landed[at], rode[at]) > kSeatedStill;
                }
                return moved && Between(PlaceOf("BaseUnit1"), stopped) <= kExitReach;
            },
            HostRunner::ShowTimeLimit);
        Snap("vehicle-left");
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    ASSERT_TRUE(joined) << "the teammate spawner's two companions did not come" << ProbeDiagnostics();
    ASSERT_TRUE(reached) << "the main character did not reach the runabout" << ProbeDiagnostics();
    ASSERT_TRUE(boarded) << "the companions did not come up to the runabout" << ProbeDiagnostics();
    ASSERT_TRUE(driven) << "the movement keys did not drive the runabout: the main character did not board it"
                        << ProbeDiagnostics();
    ASSERT_EQ(2u, seated.size());
    ASSERT_EQ(2u, rode.size());
    for (std::size_t at = 0; at < seated.size(); ++at)
        EXPECT_LE(Between(seated[at], rode[at]), kSeatedStill)
            << seated[at].name << " walked during the drive instead of riding along" << ProbeDiagnostics();
    ASSERT_TRUE(out) << "\"Action\" in the runabout did not get everyone out" << ProbeDiagnostics();
    for (const SPlace& place : landed)
        EXPECT_LE(Between(place, stopped), kExitReach)
            << place.name << " did not get out beside the runabout: it was not in it" << ProbeDiagnostics();
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

}
