// The party in the story's start, played as a player would (see
// StoryWindow.h). On the ground of the story's first scene (dovo_1), north
// east of where the player's main character starts, waits a teammate
// spawner, and east of the start the village store's NPC spawner, each
// behind a round trigger. Walking north and strafing east into the first,
// the player meets the two companions of the spawner's template; walking
// back south under the player's control, the main character leaves them
// behind until they catch up to their regroup distance, and comes into the
// second, where the trader stands at the store.
//
// The actor probe beside the game lists the actors and, as ActorProbe.watch
// asks, where the main character, the teammates and the NPC stand.

#include "tests/e2e/game/StoryWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace
{

using namespace GameWindow;

/// The store's place in the scene (the NPC spawner's).
const float kStoreX = 4.0f, kStoreZ = 3.0f;
/// How far from its spawner the NPC may stand (its spawn radius).
const float kStoreReach = 2.5f;
/// How far north the player first walks, towards the companions' spawner.
const float kNorth = 5.0f;
/// The widest regroup distance of the story's companions, and the probe's
/// half-metre rounding on both places.
const float kRegroupReach = 6.0f + 1.0f;
/// How far the player walks the main character back south, away from the
/// companions: far enough that companions still at their spawner would
/// stand beyond their regroup distance, so they must walk to catch up, and
/// across the store's trigger.
const float kWalkedSouth = 9.0f;

class PartyTest : public CStoryProbeTest
{
protected:
    PartyTest() : CStoryProbeTest("MainCharacterUnit\nTeammateUnit\nNPCUnit\n") {}
};

TEST_F(PartyTest, TheCompanionsJoinFollowTheWalkingMainCharacterAndTheTraderStandsAtTheStore)
{
    SPlace start, walked;
    bool joined = false, followed = false, traded = false;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
        // North, then east into the companions' trigger: they join.
        const SPlace first = PlaceOf("BaseUnit1");
        Xdotool("keydown w");
        TestSupport::WaitFor([&] { return first.z - PlaceOf("BaseUnit1").z >= kNorth; }, HostRunner::ShowTimeLimit);
        Xdotool("keyup w");
        Xdotool("keydown d");
        joined = TestSupport::WaitFor([&] { return CountActors("TeammateUnit") == 2; }, HostRunner::ShowTimeLimit);
        Xdotool("keyup d");
        // Back south, away from the companions and through the store, then stand.
        start = PlaceOf("BaseUnit1");
        Xdotool("keydown s");
        TestSupport::WaitFor([&] { return PlaceOf("BaseUnit1").z - start.z >= kWalkedSouth; },
                             HostRunner::ShowTimeLimit);
        Xdotool("keyup s");
        walked = PlaceOf("BaseUnit1");
        Snap("party-walked");
        followed = TestSupport::WaitFor([&] { return CompanionsWithin(PlaceOf("BaseUnit1"), kRegroupReach); },
                                        HostRunner::ShowTimeLimit);
        Snap("party-regrouped");
        // The walk back led into the store's trigger: the trader is there.
        traded = TestSupport::WaitFor([&] { return CountActors("NPCUnit") == 1; }, HostRunner::ShowTimeLimit);
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    ASSERT_TRUE(joined) << "the teammate spawner's two companions did not come" << ProbeDiagnostics();
    EXPECT_GE(walked.z - start.z, kWalkedSouth) << "the main character did not walk under the player's control"
                                                << ProbeDiagnostics();
    EXPECT_TRUE(followed) << "the companions did not catch up to their regroup distance" << ProbeDiagnostics();
    ASSERT_TRUE(traded) << "the store's trader did not come" << ProbeDiagnostics();
    const std::vector<SPlace> traders = PlacesNamed("_NPC");
    ASSERT_EQ(1u, traders.size()) << ProbeDiagnostics();
    EXPECT_LE(std::hypot(traders[0].x - kStoreX, traders[0].z - kStoreZ), kStoreReach)
        << "the trader left the store" << ProbeDiagnostics();
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
    // Closing the window ended the game: its save, in the player's profile
    // folder, keeps the party with both companions (each drawn from the
    // story's two ally templates).
    const std::string save = HostRunner::ReadFile(game + "/Common/Save/EFW/Story_game.sav");
    int companions = 0;
    for (std::size_t at = save.find("Ally_story_"); at != std::string::npos; at = save.find("Ally_story_", at + 1))
        ++companions;
    EXPECT_EQ(2, companions) << "quitting did not save the party (" << save.size() << " bytes saved)"
                             << GameDiagnostics();
}

}
