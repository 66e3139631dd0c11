// The effect actor: starting shows its node, stopping hides it; a timed
// effect stops itself after its duration; an effect follows its target;
// an effect with a follow-up starts the follow-up at its place through the
// scene's pool when it stops.

#include "game/effects/Effect.h"

#include "tests/game/EffectTestFakes.h"
#include "tests/game/GameShellFakes.h"
#include "game/actors/ActorScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Ashgrave::CEffect;
using EffectTestFakes::CTestEffect;
using TorvaneMath::CVector3;

TEST(EffectTest, StartingShowsTheNodeAndStoppingHidesIt)
{
    CTestEffect effect(3);
    EXPECT_FALSE(effect.IsActive());
    effect.Activate();
    EXPECT_TRUE(effect.IsActive());
    effect.Deactivate();
    EXPECT_FALSE(effect.IsActive());
    EXPECT_EQ((std::vector<bool>{true, false}), effect.Shown());

    // Without a node component only the flag changes.
    CTestEffect bare(3);
    bare.SetNodeComponent(nullptr);
    bare.Activate();
    EXPECT_TRUE(bare.IsActive());
    EXPECT_TRUE(bare.Shown().empty());
}

struct STimingRow
{
    bool timed;
    std::int16_t duration;
    std::vector<int> updates;
    bool activeAfter;
};

TEST(EffectTest, ATimedEffectStopsOnceItHasRunForItsDuration)
{
    const STimingRow rows[] = {
        {true, 50, {30}, true},
        {true, 50, {30, 20}, false},   // exactly the duration
        {true, 50, {49}, true},
        {true, 50, {200}, false},
        {false, 50, {200, 200}, true},  // untimed effects run until stopped
        {true, 0, {0}, false},
    };
    for (const STimingRow& row : rows)
    {
        CTestEffect effect(3);
        effect.SetTimed(row.timed, row.duration);
        effect.Activate();
        for (int update : row.updates)
            effect.Update(update);
        EXPECT_EQ(row.activeAfter, effect.IsActive()) << "duration " << row.duration << ", " << row.updates.size()
                                                      << " updates";
    }
}

TEST(EffectTest, ARestartedEffectCountsItsDurationAnew)
{
    CTestEffect effect(3);
    effect.SetTimed(true, 50);
    effect.Activate();
    effect.Update(40);
    effect.Activate();
    effect.Update(40);
    EXPECT_TRUE(effect.IsActive());
}

TEST(EffectTest, ARunningEffectFollowsItsTargetAndLetsGoWhenItStops)
{
    EffectTestFakes::CPlacedActor target(CVector3(1.0f, 2.0f, 3.0f));
    CTestEffect effect(3);
    effect.SetPosition(CVector3(9.0f, 9.0f, 9.0f));
    effect.SetFollowTarget(&target);
    effect.Update(10);   // not started: stays where it is
    EXPECT_EQ(CVector3(9.0f, 9.0f, 9.0f), effect.GetPosition());
    effect.Activate();
    effect.Update(10);
    EXPECT_EQ(CVector3(1.0f, 2.0f, 3.0f), effect.GetPosition());
    EXPECT_EQ(CVector3(1.0f, 2.0f, 3.0f), effect.component.GetPosition());
    target.SetPosition(CVector3(4.0f, 5.0f, 6.0f));
    effect.Update(10);
    EXPECT_EQ(CVector3(4.0f, 5.0f, 6.0f), effect.GetPosition());
    // A pooled effect must not keep an actor that may be gone at its next use.
    effect.Deactivate();
    EXPECT_EQ(nullptr, effect.GetFollowTarget());
}

/// The scene actor with its effect pool in reach.
class CEffectScene : public Ashgrave::CActorScene
{
public:
    CEffectScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::EffectPool;
};

class EffectSceneTest : public GameShellFakes::TLoadedSceneTest<CEffectScene>
{
protected:
    EffectSceneTest() : TLoadedSceneTest("effects.scs") {}
};

TEST_F(EffectSceneTest, AFollowUpStartsAtTheEffectsPlaceWhenItStopsAndOnlyOnce)
{
    CTestEffect burst(3, "Burst");
    CTestEffect smoke(7, "Smoke");
    scene.EffectPool.Add(&smoke);
    burst.SetFollowUp(7);
    burst.SetPosition(CVector3(5.0f, 0.0f, -2.0f));
    burst.Activate();
    burst.Deactivate();
    EXPECT_TRUE(smoke.IsActive());
    EXPECT_EQ(CVector3(5.0f, 0.0f, -2.0f), smoke.GetPosition());
    EXPECT_EQ(0u, scene.EffectPool.CountFree(7));
    EXPECT_FALSE(burst.HasFollowUp());
    EXPECT_EQ(CEffect::kNoEffectType, burst.GetFollowUpType());

    scene.EffectPool.Recycle(&smoke);
    burst.Activate();
    burst.Deactivate();   // the follow-up was cleared
    EXPECT_EQ(1u, scene.EffectPool.CountFree(7));
}

TEST_F(EffectSceneTest, AFollowUpWithNoFreeEffectStartsNothing)
{
    CTestEffect burst(3, "Burst");
    burst.SetFollowUp(7);
    burst.Activate();
    burst.Deactivate();
    EXPECT_FALSE(burst.IsActive());
    EXPECT_FALSE(burst.HasFollowUp());
}

}
