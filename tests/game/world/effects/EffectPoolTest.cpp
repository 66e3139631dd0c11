// The effect pool: free effects wait per type in a queue, taken from the
// front and given back at the end; what was handed out is updated, and comes
// back when it ends or when what it follows leaves. The pool makes its own
// effects by type, as many up front as the quality configuration says and
// more on demand up to the type's maximum, and removes them when released.

#include "game/world/effects/EffectPool.h"

#include "game/world/effects/EffectTypes.h"

#include "tests/game/support/EffectTestFakes.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/support/MemoryLog.h"

#include <Core/CoreException.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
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

// ---- the pool making and removing its own effects -------------------------------

/// A pool whose effects are made and removed by the test: what was made, by
/// name, what was removed, and the types whose making fails.
struct SMakingPool
{
    SMakingPool()
    {
        pool.SetMaker(
            [this](const std::string& name, int type) -> CEffect* {
                ++tries[type];
                if (refused.count(type) != 0)
                    Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "no factory", "Make", "test", __LINE__);
                made.push_back(std::make_unique<CTestEffect>(type, name));
                return made.back().get();
            },
            [this](CEffect* effect) {
                // A removed effect must have stopped: "*" marks one still running.
                removed.push_back(effect->GetName() + (effect->IsActive() ? "*" : ""));
                Drop(effect);
            });
    }
    ~SMakingPool() { pool.Release(); }

    /// Deletes a made effect, as the logic module's removal does.
    void Drop(CEffect* effect)
    {
        made.erase(std::remove_if(made.begin(), made.end(),
                                  [effect](const std::unique_ptr<CTestEffect>& one) { return one.get() == effect; }),
                   made.end());
    }
    /// The names of the effects made so far and still alive.
    std::vector<std::string> MadeNames() const
    {
        std::vector<std::string> names;
        for (const auto& one : made)
            names.push_back(one->GetName());
        return names;
    }

    std::vector<std::unique_ptr<CTestEffect>> made;
    std::vector<std::string> removed;
    std::set<int> refused;
    std::map<int, int> tries;
    CEffectPool pool;
};

TEST(EffectPoolTest, TheProfileNamesItsQualityConfiguration)
{
    const std::pair<const char*, int> rows[] = {{"Lowest", 0}, {"Low", 1}, {"Medium", 2}, {"High", 3},
                                                {"Highest", 4}, {"", -1}, {"high", -1}, {"Ultra", -1}};
    for (const auto& row : rows)
        EXPECT_EQ(row.second, CEffectPool::ConfigurationOfProfile(row.first)) << row.first;
}

// What each configuration makes up front and allows at most, for the types
// with counts of their own and for the others.
TEST(EffectPoolTest, EachConfigurationMakesItsUpFrontEffectsAndCapsEachType)
{
    struct SRow
    {
        int configuration, type;
        std::size_t upFront;
        int maximum;
    };
    const SRow rows[] = {
        {0, 5, 0, 0},  {0, 8, 0, 5},   {0, 0, 0, 0},   {1, 15, 0, 3},  {2, 2, 4, 3},   {2, 54, 0, 0},
        {3, 0, 0, 0},  {3, 1, 6, 6},   {3, 59, 6, 6},  {3, 101, 6, 10}, {3, 185, 1, 10}, {4, 1, 9, 10},
        {4, 116, 1, 1}, {4, 184, 1, 20},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "configuration " << row.configuration << " type " << row.type);
        SMakingPool making;
        making.pool.Configure(row.configuration);
        EXPECT_EQ(row.upFront, making.pool.CountFree(row.type));
        EXPECT_EQ(row.maximum, making.pool.GetMaximum(row.type));
        EXPECT_EQ(static_cast<int>(row.upFront), making.pool.GetMadeCount(row.type));
    }
    // "High" makes one of every type but the background sound, six of three
    // voice types, and so on: the whole up-front set.
    SMakingPool high;
    high.pool.Configure(3);
    std::size_t total = 0;
    for (int type = 0; type < CEffectPool::kEffectTypeCount; ++type)
        total += high.pool.CountFree(type);
    EXPECT_EQ(high.made.size(), total);
    EXPECT_EQ(185u + 51u, total);   // 185 types once, 51 more voices and hits
}

TEST(EffectPoolTest, AnEmptyTypeMakesOneEffectAtATimeUntilItsMaximum)
{
    SMakingPool making;
    making.pool.Configure(0);   // trails: none up front, five at most
    std::vector<CEffect*> out;
    while (CEffect* effect = making.pool.Acquire(8))
        out.push_back(effect);
    EXPECT_EQ(5u, out.size());
    EXPECT_EQ((std::vector<std::string>{"Effect1", "Effect2", "Effect3", "Effect4", "Effect5"}), making.MadeNames());
    making.pool.Recycle(out[2]);
    EXPECT_EQ(out[2], making.pool.Acquire(8));   // the free one, nothing new made
    EXPECT_EQ(5u, making.made.size());
    // Above its maximum from the start: the up-front effects, then none.
    making.pool.Configure(2);
    for (int taken = 0; taken < 4; ++taken)
        EXPECT_NE(nullptr, making.pool.Acquire(2));
    EXPECT_EQ(nullptr, making.pool.Acquire(2));
    // Without a configuration every type makes up to five on demand, none up front.
    SMakingPool plain;
    plain.pool.PreCreate();
    EXPECT_EQ(1u, plain.pool.CountFree(0));
    int taken = 0;
    while (plain.pool.Acquire(20) != nullptr)
        ++taken;
    EXPECT_EQ(5, taken);
}

TEST(EffectPoolTest, ReleaseRemovesTheMadeEffectsStoppedAndStartsTheNamesAgain)
{
    SMakingPool making;
    SFilledPool filed(1);   // filed effects belong to someone else
    making.pool.Add(filed.At(0));
    CEffect* running = making.pool.Acquire(16);
    CEffect* resting = making.pool.Acquire(16);
    making.pool.Recycle(resting);
    running->Activate();
    making.pool.Release();
    EXPECT_EQ((std::vector<std::string>{"Effect1", "Effect2"}), making.removed);
    EXPECT_TRUE(making.made.empty());
    EXPECT_EQ(0u, making.pool.CountFree(3));
    EXPECT_EQ(0, making.pool.GetMadeCount(16));
    making.pool.Acquire(16);
    EXPECT_EQ((std::vector<std::string>{"Effect1"}), making.MadeNames());
}

TEST(EffectPoolTest, AnEffectRemovedElsewhereLeavesThePool)
{
    SMakingPool making;
    making.pool.Configure(3);
    CEffect* taken = making.pool.Acquire(16);
    ASSERT_NE(nullptr, taken);
    making.Drop(taken);                     // the logic module removed it
    EXPECT_EQ(0u, making.pool.CountActive(16));
    CEffect* free = making.pool.Acquire(15);
    making.pool.Recycle(free);
    making.Drop(free);
    EXPECT_EQ(0u, making.pool.CountFree(15));
    const std::size_t madeFree = making.pool.CountFree(3);
    auto filed = std::make_unique<CTestEffect>(3, "Filed");
    making.pool.Add(filed.get());
    filed.reset();                          // an effect filed from outside, gone as well
    EXPECT_EQ(madeFree, making.pool.CountFree(3));
    making.pool.UpdateActive(10);           // nothing dead is reached
    const std::size_t before = making.made.size();
    making.pool.Release();
    EXPECT_EQ(before, making.removed.size());
}

TEST(EffectPoolTest, ATypeWithoutItsFactoryIsWarnedOnceAndGivesNoEffects)
{
    TestSupport::CMemoryLog log;
    const GameFaceFakes::CHandedLog handedLog(&log);
    SMakingPool making;
    making.refused = {9, 15, 20};
    making.pool.Configure(3);
    // The up-front making names every type it could not make in one line.
    EXPECT_EQ(1, log.Count("makes no \"EffectMuzzleFlash\", \"EffectRagdoll\", \"EffectRifleShoot\" effects: no factory"));
    EXPECT_EQ(nullptr, making.pool.Acquire(9));
    EXPECT_EQ(nullptr, making.pool.Acquire(9));
    EXPECT_EQ(1, making.tries[9]);
    EXPECT_NE(nullptr, making.pool.Acquire(8));   // the others go on
    // On demand, a type's failure has its own line, once.
    SMakingPool onDemand;
    onDemand.refused = {16};
    EXPECT_EQ(nullptr, onDemand.pool.Acquire(16));
    EXPECT_EQ(nullptr, onDemand.pool.Acquire(16));
    EXPECT_EQ(1, onDemand.tries[16]);
    EXPECT_EQ(1, log.Count("makes no \"EffectDie\" effects: no factory"));
    // A new configuration tries again.
    making.refused.clear();
    making.pool.Configure(3);
    EXPECT_NE(nullptr, making.pool.Acquire(9));
}

}
