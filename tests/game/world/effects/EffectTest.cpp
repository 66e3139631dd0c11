// The effect actor: starting shows its node, stopping hides it; a timed
// effect stops itself after its duration; an effect follows its target;
// an effect with a follow-up starts the follow-up at its place through the
// scene's pool when it stops. The kinds: each with its own type and timing,
// the trail and the flash showing their billboard (and the flash its light)
// only while they run, the particle effects clearing their systems at each
// start, the ragdoll handing the unit's body to physics while it runs and
// the death effect starting at the unit.

#include "game/world/effects/Effect.h"

#include "tests/game/support/EffectTestFakes.h"
#include "tests/game/support/GameShellFakes.h"
#include "game/world/actors/ActorScene.h"
#include "game/world/effects/BulletTrailEffect.h"
#include "game/world/effects/DieEffect.h"
#include "game/world/effects/MuzzleFlashEffect.h"
#include "game/world/effects/ParticleEffect.h"
#include "game/world/effects/RagdollEffect.h"
#include "game/world/units/BaseUnit.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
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

// The game's quality profile sets the pool's counts when the scene is
// populated; another profile name keeps the pool's own (five of each type).
TEST(EffectSceneProfileTest, ThePopulatedScenesPoolTakesTheProfilesCounts)
{
    const std::pair<const char*, int> rows[] = {{"Lowest", 0}, {"Low", 1}, {"Medium", 3}, {"Sample", 5}, {"", 5}};
    // The population saves the player's settings under the project: a
    // scratch one, never the folder the test runs in.
    TestSupport::CScratchFolder project;
    GameFaceFakes::CHandedPlace place(project.path + "/Game");
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.first);
        GameFaceFakes::CHandedSettings settings;
        settings.settings.SetProfile(row.first);
        CEffectScene scene;
        scene.Populate();
        // Flames: none in the lowest quality, one in the low, three in the middle; none made up front.
        EXPECT_EQ(row.second, scene.EffectPool.GetMaximum(5));
        EXPECT_EQ(0u, scene.EffectPool.CountFree(5));
        scene.Release();
    }
}

// ---- the effect kinds -----------------------------------------------------------

TEST(EffectKindsTest, EachKindStartsWithItsOwnTypeAndTiming)
{
    struct SRow
    {
        const char* kind;
        std::function<std::unique_ptr<CEffect>()> make;
        int type;
        bool timed;
        int duration;
    };
    const std::vector<SRow> rows = {
        {"muzzle flash", [] { return std::make_unique<Ashgrave::CMuzzleFlashEffect>("E", nullptr, "EffectMuzzleFlash", nullptr); }, 9, true, 50},
        {"ragdoll", [] { return std::make_unique<Ashgrave::CRagdollEffect>("E", nullptr, "EffectRagdoll", nullptr); }, 15, false, 0},
        {"death", [] { return std::make_unique<Ashgrave::CDieEffect>("E", nullptr, "EffectDie", nullptr); }, CEffect::kNoEffectType, false, 0},
        {"trail", [] { return std::make_unique<Ashgrave::CBulletTrailEffect>("E", nullptr, "EffectBulletTrail", nullptr); }, CEffect::kNoEffectType, true, 80},
        {"particle", [] { return std::make_unique<Ashgrave::CParticleEffect>("E", nullptr, "EffectFlames", nullptr); }, CEffect::kNoEffectType, false, 0},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.kind);
        std::unique_ptr<CEffect> effect = row.make();
        EXPECT_EQ(row.type, effect->GetEffectType());
        EXPECT_EQ(row.timed, effect->IsTimed());
        EXPECT_EQ(row.duration, effect->GetDuration());
    }
}

TEST(EffectKindsTest, TrailsAndFlashesShowOneBillboardAndTheFlashItsLightOnlyWhileTheyRun)
{
    EffectTestFakes::CRecordingBillboardSet trailSet;
    Ashgrave::CBulletTrailEffect trail("Trail", nullptr, "EffectBulletTrail", nullptr);
    trail.SetBillboardSet(&trailSet);
    EffectTestFakes::CRecordingBillboardSet flashSet;
    EffectTestFakes::CRecordingLight light;
    Ashgrave::CMuzzleFlashEffect flash("Flash", nullptr, "EffectMuzzleFlash", nullptr);
    flash.SetBillboardSet(&flashSet);
    flash.SetLight(&light);
    const std::vector<std::pair<CEffect*, EffectTestFakes::CRecordingBillboardSet*>> rows = {{&trail, &trailSet},
                                                                                          {&flash, &flashSet}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.first->GetName());
        row.first->Activate();
        row.first->Activate();   // started again while it runs: still one
        ASSERT_EQ(1u, row.second->billboards.size());
        // Ogre's default billboard is a hundred units across: each kind gives its own size.
        EXPECT_GT(row.second->billboards.front()->width, 0.0f);
        EXPECT_LT(row.second->billboards.front()->width, 0.5f);
        EXPECT_LT(row.second->billboards.front()->height, 1.0f);
        row.first->Deactivate();
        EXPECT_TRUE(row.second->billboards.empty());
        row.first->Deactivate();   // stopped twice: nothing more to remove
    }
    flash.Activate();
    EXPECT_TRUE(light.shown);
    flash.Update(49);
    EXPECT_TRUE(flash.IsActive());
    flash.Update(1);
    EXPECT_FALSE(flash.IsActive());
    EXPECT_FALSE(light.shown);
    EXPECT_TRUE(flashSet.billboards.empty());
}

TEST(EffectKindsTest, ATrailLiesAlongItsShotHalfwayAndAShotOfNoLengthLeavesIt)
{
    EffectTestFakes::CRecordingBillboardSet set;
    Ashgrave::CBulletTrailEffect trail("Trail", nullptr, "EffectBulletTrail", nullptr);
    trail.SetBillboardSet(&set);
    trail.Activate();
    const TorvaneMath::CVector3 muzzle(1.0f, 1.2f, 0.0f);
    trail.Stretch(muzzle, TorvaneMath::CVector3(1.0f, 1.2f, -10.0f));
    ASSERT_EQ(1u, set.billboards.size());
    EXPECT_EQ(TorvaneMath::CVector3(1.0f, 1.2f, -5.0f), trail.GetPosition());
    EXPECT_EQ(TorvaneMath::CVector3(0.0f, 0.0f, -1.0f), set.commonDirection);
    EXPECT_FLOAT_EQ(10.0f, set.billboards.front()->height);
    EXPECT_GT(set.billboards.front()->width, 0.0f);
    EXPECT_LT(set.billboards.front()->width, 0.5f) << "a streak, not a sheet";
    trail.Stretch(muzzle, muzzle);
    EXPECT_EQ(TorvaneMath::CVector3(1.0f, 1.2f, -5.0f), trail.GetPosition());
    EXPECT_FLOAT_EQ(10.0f, set.billboards.front()->height);
    trail.Update(Ashgrave::CBulletTrailEffect::kDuration);
    EXPECT_FALSE(trail.IsActive()) << "a trail ends by itself";
    EXPECT_TRUE(set.billboards.empty());
}

TEST(EffectKindsTest, ParticleEffectsClearTheirSystemsAtEachStart)
{
    EffectTestFakes::CRecordingParticleSystem one, two, three;
    Ashgrave::CParticleEffect single("Single", nullptr, "EffectFlames", nullptr);
    single.SetParticleSystem(&one);
    Ashgrave::CMultiParticleEffect multi("Multi", nullptr, "ExplosionMultiParticle", nullptr);
    multi.AddParticleSystem(&two);
    multi.AddParticleSystem(&three);
    for (CEffect* effect : {static_cast<CEffect*>(&single), static_cast<CEffect*>(&multi)})
    {
        effect->Activate();
        effect->Deactivate();
        effect->Activate();
    }
    EXPECT_EQ(2, one.clears);
    EXPECT_EQ(2, two.clears);
    EXPECT_EQ(2, three.clears);
}

/// A unit whose body falls as a ragdoll of that mesh ("" none).
class CFallingUnit : public Ashgrave::CBaseUnit
{
public:
    explicit CFallingUnit(std::string mesh) : CBaseUnit("Fallen", nullptr, "BaseUnit", nullptr), ragdollMesh(std::move(mesh)) {}
    std::string GetRagdollMeshName() override { return ragdollMesh; }
    std::string ragdollMesh;
};

TEST(EffectKindsTest, ARagdollHoldsTheUnitsBodyInTheWorldWhileItRuns)
{
    EffectTestFakes::COneWorldPhysics physics;
    GameFaceFakes::CHandedApis apis;
    apis.physics = &physics;
    EffectTestFakes::CNodeComponent component;
    Ashgrave::CRagdollEffect ragdoll("Effect4", nullptr, "EffectRagdoll", nullptr);
    ragdoll.SetNodeComponent(&component);
    ragdoll.StartForUnit(nullptr);
    EXPECT_FALSE(ragdoll.IsActive());

    CFallingUnit unit("Body.mesh");
    unit.SetPosition(CVector3(3.0f, 0.0f, 4.0f));
    ragdoll.StartForUnit(&unit);
    EXPECT_TRUE(ragdoll.IsActive());
    EXPECT_EQ(CVector3(3.0f, 0.0f, 4.0f), ragdoll.GetPosition());
    ASSERT_EQ(1u, physics.world.made.size());
    EXPECT_EQ(0u, physics.world.made[0].rfind("Effect4Ragdoll Body.mesh ", 0));
    ASSERT_NE(nullptr, ragdoll.GetRagdoll());
    EXPECT_TRUE(physics.world.ragdolls["Effect4Ragdoll"]->physical);
    // Started again for the next death: the earlier body leaves first.
    ragdoll.StartForUnit(&unit);
    EXPECT_EQ(1u, physics.world.ragdolls.size());
    ragdoll.Deactivate();
    EXPECT_TRUE(physics.world.ragdolls.empty());
    EXPECT_EQ(nullptr, ragdoll.GetRagdoll());

    // A unit without a ragdoll mesh only places the effect.
    CFallingUnit plain("");
    ragdoll.StartForUnit(&plain);
    EXPECT_TRUE(ragdoll.IsActive());
    EXPECT_TRUE(physics.world.ragdolls.empty());
    // An effect that goes while its ragdoll lies in the world takes it out.
    {
        Ashgrave::CRagdollEffect going("Effect5", nullptr, "EffectRagdoll", nullptr);
        going.SetNodeComponent(&component);
        going.StartForUnit(&unit);
        EXPECT_EQ(1u, physics.world.ragdolls.size());
    }
    EXPECT_TRUE(physics.world.ragdolls.empty());
}

TEST(EffectKindsTest, ADeathStartsWhereTheUnitStandsAndFollowsItWhenAsked)
{
    CFallingUnit unit("");
    unit.SetPosition(CVector3(1.0f, 0.0f, 2.0f));
    for (bool follow : {false, true})
    {
        SCOPED_TRACE(follow ? "following" : "staying");
        Ashgrave::CDieEffect death("Death", nullptr, "EffectDie", nullptr);
        death.StartForUnit(&unit, follow);
        EXPECT_TRUE(death.IsActive());
        EXPECT_EQ(CVector3(1.0f, 0.0f, 2.0f), death.GetPosition());
        EXPECT_EQ(follow ? &unit : nullptr, death.GetFollowTarget());
    }
    Ashgrave::CDieEffect none("None", nullptr, "EffectDie", nullptr);
    none.StartForUnit(nullptr, true);
    EXPECT_FALSE(none.IsActive());
}
}
