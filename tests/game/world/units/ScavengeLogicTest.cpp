// Scavenging: the player's reach, the timer with its bonuses, completion
// and reset, against a scene actor that knows where the player's unit is.

#include "game/world/units/ScavengeLogic.h"
#include "game/world/units/ScavengeScene.h"

#include "logic/Actor.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/support/MemoryLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Ashgrave::CScavengeLogic;
using TorvaneMath::CVector3;

/// The scene actor "Scene" with its player's unit, a plain actor the test moves.
class PlayerScene : public Axilane::CActor, public Ashgrave::IScavengeScene
{
public:
    PlayerScene() : CActor("Scene", nullptr, "Scene", nullptr) {}
    // Null stands for a scene that is loaded but has no player's unit in it.
    TorvaneApi::IActor* GetPlayerUnit() override { return hasUnit ? &unit : nullptr; }

    Axilane::CActor unit{"Player", nullptr, "MainCharacterUnit", nullptr};
    bool hasUnit = true;
};

/// A scavenged thing that writes each notification with the state it saw
/// then; with `advances` it runs the timer on the elapsed time before the
/// base checks it, as a scavenging teammate does.
class ProbeThing : public CScavengeLogic
{
public:
    // The reach and time are members of the base, so they are assigned in the body and replace
    // whatever the base set.
    explicit ProbeThing(bool theAdvances = true, float reach = 2.0f, float time = 1.0f) : advances(theAdvances)
    {
        ScavengeReach = reach;
        ScavengeTime = time;
    }

    void OnPlayerInRange(float distance) override
    {
        // to_string writes six decimals and the first four characters are kept, so 0.5 becomes
        // "0.50". This gives two decimals only for distances below 10.
        notes.push_back("in " + std::to_string(distance).substr(0, 4) + " seen " + std::to_string(ScavengeState));
    }
    void OnPlayerOutOfRange() override { notes.push_back("out seen " + std::to_string(ScavengeState)); }
    void OnScavengeComplete() override
    {
        notes.push_back("complete");
        CScavengeLogic::OnScavengeComplete();
    }
    bool CheckComplete(std::int32_t elapsedMilliseconds) override
    {
        // The timer counts in seconds and the frame time is in milliseconds, so 100 becomes 0.1.
        // Moving it on before the base looks lets a scavenge complete in the very frame in which
        // its time runs out.
        if (advances)
            ScavengeProgress.Update(elapsedMilliseconds / 1000.0f);
        return CScavengeLogic::CheckComplete(elapsedMilliseconds);
    }

    /// The notifications since the last call.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        // The swap hands over the notes and leaves the list empty, so each check sees only what
        // came since the last one.
        taken.swap(notes);
        return taken;
    }

    bool advances;
    std::vector<std::string> notes;
};

/// The game singleton with the scene loaded, the thing at the origin.
/// The player's scene as the current one, and a game log.
class ScavengeLogicTest : public ::testing::Test
{
protected:
    ScavengeLogicTest() { current.scene = &scene; }

    /// One frame with the player's unit at `player`.
    void Frame(ProbeThing& thing, const CVector3& player, int elapsedMilliseconds = 100)
    {
        // The unit is moved before the update, because the thing asks the scene for its position
        // during that update.
        scene.unit.SetPosition(player);
        thing.Update(elapsedMilliseconds, origin);
    }
    /// Frames of 100 ms until `milliseconds` have passed.
    void Frames(ProbeThing& thing, int milliseconds)
    {
        // Rounds up to whole frames: 3900 gives 39 of them. The player is at the world's zero,
        // about 3.74 from the thing and outside the reach of 1 or 2 used here.
        for (int passed = 0; passed < milliseconds; passed += 100)
            Frame(thing, CVector3(0.0f, 0.0f, 0.0f));
    }

    // Not at zero and different on each axis, so a distance measured from the wrong point or with
    // axes mixed up would show.
    const CVector3 origin{1.0f, 2.0f, 3.0f};
    // The scene and the log are declared before the members that hand them out, so they are also
    // destroyed after them.
    PlayerScene scene;
    TestSupport::CMemoryLog log;
    GameFaceFakes::CHandedLog handedLog{&log};
    GameFaceFakes::CHandedScene current;
};

TEST_F(ScavengeLogicTest, AFreshThingIsOutOfReachWithAFinishedTimer)
{
    ProbeThing thing;
    const CScavengeLogic& base = thing;
    EXPECT_EQ(CScavengeLogic::kOutOfReach, base.GetScavengeState());
    EXPECT_EQ(2.0f, ProbeThing(false).GetScavengeReach());
    EXPECT_EQ(1.0f, ProbeThing(false).GetScavengeTime());
    // The timer counts as finished before anything was started, so `done` alone does not mean that
    // something was scavenged; the state has to be read too.
    EXPECT_TRUE(base.GetScavengeProgress().done);
    EXPECT_EQ(0.0f, base.GetScavengeProgress().progress);
}

TEST_F(ScavengeLogicTest, ThePlayerIsInReachOnlyStrictlyBelowTheReachOnEveryAxis)
{
    struct SCase
    {
        CVector3 offset;
        bool inReach;
    };
    const SCase cases[] = {
        {{1.99f, 0.0f, 0.0f}, true}, {{0.0f, -1.99f, 0.0f}, true}, {{0.0f, 0.0f, 1.99f}, true},
        {{2.0f, 0.0f, 0.0f}, false}, {{0.0f, 2.0f, 0.0f}, false}, {{0.0f, 0.0f, -2.0f}, false},
        {{1.2f, 1.2f, 1.2f}, false}, // 2.08 away, though no axis reaches 2
        {{0.0f, 0.0f, 0.0f}, true},
    };
    for (const SCase& row : cases)
    {
        SCOPED_TRACE(std::to_string(row.offset.x) + " " + std::to_string(row.offset.y) + " " +
                     std::to_string(row.offset.z));
        // A new thing for each row, which is why every expected note says "seen 0".
        ProbeThing thing;
        Frame(thing, origin + row.offset);
        const float distance = row.offset.Length();
        const std::string expected =
            row.inReach ? "in " + std::to_string(distance).substr(0, 4) + " seen 0" : "out seen 0";
        EXPECT_EQ(std::vector<std::string>{expected}, thing.Take());
        EXPECT_EQ(row.inReach ? 1 : 0, thing.GetScavengeState());
    }
}

TEST_F(ScavengeLogicTest, EachNotificationSeesThePreviousFramesState)
{
    ProbeThing thing(true, 1.0f);
    Frame(thing, origin + CVector3(0.5f, 0.0f, 0.0f));
    Frame(thing, origin + CVector3(0.5f, 0.0f, 0.0f));
    // Exactly at the reach of 1, which already counts as out. The state seen is still the 1 left
    // by the frame before.
    Frame(thing, origin + CVector3(1.0f, 0.0f, 0.0f));
    Frame(thing, origin + CVector3(3.0f, 0.0f, 0.0f));
    // Four frames give four notes: the thing is told in every frame, not only when the player
    // crosses the border.
    EXPECT_EQ((std::vector<std::string>{"in 0.50 seen 0", "in 0.50 seen 1", "out seen 1", "out seen 0"}),
              thing.Take());
    EXPECT_EQ(0, thing.GetScavengeState());
}

TEST_F(ScavengeLogicTest, WithoutAPlayersUnitOrAScenePlayerIsOutOfReach)
{
    ProbeThing thing;
    // Brings the player into reach first, so that losing the unit is a real change from 1 to 0.
    Frame(thing, origin);
    scene.hasUnit = false;
    Frame(thing, origin);
    EXPECT_EQ((std::vector<std::string>{"in 0.00 seen 0", "out seen 1"}), thing.Take());
    EXPECT_EQ(0, thing.GetScavengeState());

    scene.hasUnit = true;
    Frame(thing, origin);
    // Here the scene itself is gone and not just the unit in it; the result must be the same.
    current.ForgetScene(&scene);
    ASSERT_EQ(nullptr, Ashgrave::CurrentScene().GetCurrentScene());
    Frame(thing, origin);
    EXPECT_EQ((std::vector<std::string>{"in 0.00 seen 0", "out seen 1"}), thing.Take());
}

TEST_F(ScavengeLogicTest, ABonusShortensTheTimeLeftByTheEarlierBonusesAndTheTimerRunsOnTheElapsedTime)
{
    // Five seconds less 20 percent: four.
    ProbeThing thing(true, 1.0f, 5.0f);
    thing.StartScavenging(20.0f);
    EXPECT_EQ(CScavengeLogic::kScavenging, thing.GetScavengeState());
    EXPECT_FLOAT_EQ(4.0f, thing.GetScavengeTime());
    EXPECT_FALSE(thing.GetScavengeProgress().done);
    EXPECT_EQ(0.0f, thing.GetScavengeProgress().progress);
    // 39 frames make 3.9 seconds, just short of the four.
    Frames(thing, 3900);
    EXPECT_EQ(CScavengeLogic::kScavenging, thing.GetScavengeState());
    EXPECT_TRUE(thing.Take().empty()) << "while scavenging the reach is not watched";
    // Summed frame times round: the timer ends within a frame of its time.
    Frame(thing, origin + CVector3(50.0f, 0.0f, 0.0f), 200);
    EXPECT_EQ(std::vector<std::string>{"complete"}, thing.Take());
    EXPECT_EQ(CScavengeLogic::kComplete, thing.GetScavengeState());

    // Started again, 20 percent of the four seconds: 3.2.
    thing.Reset();
    thing.StartScavenging(20.0f);
    EXPECT_FLOAT_EQ(3.2f, thing.GetScavengeTime());
    Frames(thing, 3100);
    EXPECT_EQ(CScavengeLogic::kScavenging, thing.GetScavengeState());
    Frames(thing, 200);
    EXPECT_EQ(CScavengeLogic::kComplete, thing.GetScavengeState());
    // Bonuses that leave some time are not worth a warning.
    EXPECT_TRUE(log.Texts().empty()) << log.Text();
}

TEST_F(ScavengeLogicTest, ACompletedScavengeStaysCompleteUntilResetThenWatchesTheReachAgain)
{
    ProbeThing thing;
    Frame(thing, origin);
    thing.StartScavenging(0.0f);
    // Ten frames of 0.1 seconds fill the default time of one second, which a bonus of 0 leaves as
    // it is.
    Frames(thing, 1000);
    ASSERT_EQ(CScavengeLogic::kComplete, thing.GetScavengeState());
    // Throws away the notes about the reach and the completion, so the silence checked next is
    // that of a completed thing.
    thing.Take();

    // Once within reach and once outside it; neither may change a completed state.
    for (const CVector3& player : {origin, origin + CVector3(9.0f, 0.0f, 0.0f)})
        Frame(thing, player);
    EXPECT_TRUE(thing.Take().empty());
    EXPECT_EQ(CScavengeLogic::kComplete, thing.GetScavengeState());

    thing.Reset();
    EXPECT_EQ(CScavengeLogic::kOutOfReach, thing.GetScavengeState());
    Frame(thing, origin);
    EXPECT_EQ(std::vector<std::string>{"in 0.00 seen 0"}, thing.Take());
    EXPECT_EQ(CScavengeLogic::kInReach, thing.GetScavengeState());
}

TEST_F(ScavengeLogicTest, TheBaseNeverAdvancesTheTimerItChecks)
{
    ProbeThing thing(false);
    thing.StartScavenging(50.0f);
    Frames(thing, 10000);
    // Even 100 seconds passed straight to the check do not help: the base reads the timer and does
    // not add the elapsed time to it.
    EXPECT_FALSE(thing.CheckComplete(100000));
    EXPECT_EQ(CScavengeLogic::kScavenging, thing.GetScavengeState());
    EXPECT_TRUE(thing.Take().empty());
}

TEST_F(ScavengeLogicTest, ABonusThatLeavesNoTimeCompletesAtTheNextCheckAndSaysSo)
{
    // A bonus of 100 percent leaves exactly nothing of the 5 seconds; 150 would leave minus 2.5,
    // which must be held at zero.
    for (float bonus : {100.0f, 150.0f})
    {
        SCOPED_TRACE(bonus);
        ProbeThing thing(false, 2.0f, 5.0f);
        thing.StartScavenging(bonus);
        // The start itself does not complete anything, even with no time left; that waits for the
        // next check.
        EXPECT_EQ(CScavengeLogic::kScavenging, thing.GetScavengeState());
        EXPECT_EQ(0.0f, thing.GetScavengeTime());
        // No time passes and this thing does not move its timer on, so the completion can only
        // come from the time being zero.
        Frame(thing, origin, 0);
        EXPECT_EQ(std::vector<std::string>{"complete"}, thing.Take());
        ASSERT_EQ(1u, log.Lines().size());
        EXPECT_EQ(Core::LMT_WARNING, log.Lines()[0].second);
        EXPECT_NE(std::string::npos, log.Text().find("leaves no time")) << log.Text();
        // The log is shared by both passes, so it is emptied for the next bonus to be counted
        // alone.
        log.Clear();
    }
}

}
