// The least effect pool: free effects wait per type in a queue, taken from
// the front and given back at the end; what was handed out is updated, and
// comes back when it ends or when what it follows leaves.

#include "game/effects/EffectPool.h"

#include "tests/game/EffectTestFakes.h"
#include "tests/game/GameFaceFakes.h"
#include "tests/support/MemoryLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CEffect;
using Ashgrave::CEffectPool;
using EffectTestFakes::CTestEffect;

/// A pool with `count` effects of type 3 filed in order (E0, E1, ...).
struct SFilledPool
{
    explicit SFilledPool(int count)
    {
        for (int index = 0; index < count; ++index)
        {
            effects.push_back(std::make_unique<CTestEffect>(3, "E" + std::to_string(index)));
            pool.Add(effects.back().get());
        }
    }
    CTestEffect* At(int index) const { return effects[index].get(); }
    /// The names of the effects Acquire hands out until the queue is empty.
    std::vector<std::string> Drain()
    {
        std::vector<std::string> names;
        while (CEffect* effect = pool.Acquire(3))
            names.push_back(effect->GetName());
        return names;
    }

    std::vector<std::unique_ptr<CTestEffect>> effects;
    CEffectPool pool;
};

TEST(EffectPoolTest, FreeEffectsAreTakenFromTheFrontAndGivenBackAtTheEnd)
{
    SFilledPool filled(3);
    EXPECT_EQ(nullptr, filled.pool.Acquire(4));   // another type has none
    EXPECT_EQ(filled.At(0), filled.pool.Acquire(3));
    EXPECT_EQ(2u, filled.pool.CountFree(3));
    EXPECT_EQ(1u, filled.pool.CountActive(3));
    filled.pool.Recycle(filled.At(0));
    EXPECT_EQ((std::vector<std::string>{"E1", "E2", "E0"}), filled.Drain());
    EXPECT_EQ(nullptr, filled.pool.Acquire(3));
}

TEST(EffectPoolTest, AnEffectGivenBackOrFiledTwiceWaitsOnce)
{
    SFilledPool filled(2);
    filled.pool.Add(filled.At(0));
    CEffect* taken = filled.pool.Acquire(3);
    filled.pool.Recycle(taken);
    filled.pool.Recycle(taken);
    EXPECT_EQ((std::vector<std::string>{"E1", "E0"}), filled.Drain());
}

TEST(EffectPoolTest, AnEffectWithoutATypeIsRefusedWithAWarning)
{
    TestSupport::CMemoryLog log;
    const GameFaceFakes::CHandedLog handedLog(&log);
    CEffectPool pool;
    for (int type : {CEffect::kNoEffectType, -1, CEffectPool::kEffectTypeCount})
    {
        CTestEffect effect(type, "Stray");
        pool.Add(&effect);
        EXPECT_EQ(nullptr, pool.Acquire(type));
        pool.Recycle(&effect);   // nothing to give back to
        EXPECT_EQ(0u, pool.CountFree(type));
    }
    EXPECT_EQ(3, log.Count("\"Stray\" has no effect type"));
}

// Effects do not update themselves: the pool updates what it handed out,
// and a timed effect that ends there is free again.
TEST(EffectPoolTest, HandedOutEffectsAreUpdatedAndComeBackWhenTheyEnd)
{
    SFilledPool filled(3);
    CEffect* timed = filled.pool.Acquire(3);
    CEffect* lasting = filled.pool.Acquire(3);
    timed->SetTimed(true, 50);
    timed->Activate();
    lasting->Activate();
    filled.pool.UpdateActive(30);
    EXPECT_EQ(1u, filled.pool.CountFree(3));
    filled.pool.UpdateActive(30);
    EXPECT_EQ((std::vector<int>{30, 30}), filled.At(0)->updates);
    EXPECT_EQ((std::vector<int>{30, 30}), filled.At(1)->updates);
    EXPECT_TRUE(filled.At(2)->updates.empty());   // never handed out
    EXPECT_FALSE(timed->IsActive());
    EXPECT_TRUE(lasting->IsActive());
    EXPECT_EQ((std::vector<std::string>{"E2", "E0"}), filled.Drain());
}

TEST(EffectPoolTest, EffectsFollowingAnActorThatLeavesEndAndComeBack)
{
    SFilledPool filled(3);
    EffectTestFakes::CPlacedActor leaving(TorvaneMath::CVector3(1.0f, 2.0f, 3.0f));
    EffectTestFakes::CPlacedActor staying(TorvaneMath::CVector3(4.0f, 5.0f, 6.0f));
    CEffect* onLeaving = filled.pool.Acquire(3);
    CEffect* onStaying = filled.pool.Acquire(3);
    for (CEffect* effect : {onLeaving, onStaying})
        effect->Activate();
    onLeaving->SetFollowTarget(&leaving);
    onStaying->SetFollowTarget(&staying);

    filled.pool.ForgetActor(&leaving);
    EXPECT_FALSE(onLeaving->IsActive());
    EXPECT_EQ(nullptr, onLeaving->GetFollowTarget());
    EXPECT_TRUE(onStaying->IsActive());
    EXPECT_EQ(&staying, onStaying->GetFollowTarget());
    EXPECT_EQ((std::vector<std::string>{"E2", "E0"}), filled.Drain());
}

TEST(EffectPoolTest, ReleaseForgetsFreeAndHandedOutEffectsAlike)
{
    SFilledPool filled(2);
    CEffect* out = filled.pool.Acquire(3);
    out->Activate();
    filled.pool.Release();
    EXPECT_EQ(0u, filled.pool.CountFree(3));
    EXPECT_EQ(0u, filled.pool.CountActive(3));
    filled.pool.UpdateActive(10);
    EXPECT_TRUE(filled.At(0)->updates.empty());
    EXPECT_TRUE(out->IsActive());   // the pool does not touch the effects it forgets
}

}
