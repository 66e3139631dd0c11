// The dedaro planners and states on a small path grid: a dedaro idles until
// a party unit comes within its wake distance (or is heard), chases it
// along the path finder's path at its walk speed times its speed factor,
// strikes within reach (with its weapon or bare-handed), follows a forced
// target before anything nearer, goes into an active defend area; the walk
// slot and speed choice; the planner's "RunOnSight" and "Taunt" texts; the
// spawn, taunt and take-hit states; and each kind's planner.

#include "tests/game/support/GameShellFakes.h"
#include "tests/support/graphics/StubAnimationState.h"

#include "game/world/ai/PathFindingDataSource.h"
#include "game/world/ai/dedaro/DedaroAIPlanner.h"
#include "game/world/ai/dedaro/DedaroScene.h"
#include "game/world/ai/dedaro/DedaroStates.h"
#include "game/world/ai/dedaro/DedaroUnit.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/world/units/AIUnit.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/WeaponKinds.h"
#include "game/world/units/WeaponRules.h"

#include <TorvaneMath/Quaternion.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace
{

using Ashgrave::CAIUnit;
using Ashgrave::CBaseUnit;
using Ashgrave::CDedaroAIPlanner;
using Ashgrave::EDedaroAnimation;
using TorvaneMath::CVector3;

/// The distance of two points in the ground plane.
float DedaroApart(const CVector3& a, const CVector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

/// Gives a unit health, so that it counts as alive.
void GiveHealth(CBaseUnit& unit)
{
    Ashgrave::CRPGAttribute* health = unit.RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_HEALTH);
    health->SetBase(100.0f);
    health->SetCurrent(100.0f);
}

/// The scene as dedaros ask it: a 20 x 20 grid of unit cells, the units
/// placed in it, and the defend areas that are active.
class DedaroGridScene : public Axilane::CActor, public Ashgrave::IUnitScene, public Ashgrave::IDedaroScene
{
public:
    DedaroGridScene() : CActor("Scene", nullptr, "Scene", nullptr) { grid.Create(20.0f, 20.0f, 1.0f, 1.0f); }
    CBaseUnit* GetPlayerUnit() override { return nullptr; }
    bool GetGoonsAreEnemies() override { return true; }
    int GetTeammateOrder() override { return 0; }
    int CountConsciousPartyMembers() override { return 1; }
    void AddDecal(const std::string&, const CVector3&, float, float, float, int, int) override {}
    Ashgrave::CPathFindingDataSource* GetPathGrid() override { return &grid; }
    bool HasHumanPlayer() override { return true; }
    void FindUnitsNear(const CVector3& point, float range, std::vector<CBaseUnit*>& found) override
    {
        for (CBaseUnit* unit : units)
            if (!unit->IsDown() && DedaroApart(unit->GetPosition(), point) <= range)
                found.push_back(unit);
    }
    void FindActiveDefendAreas(std::vector<Ashgrave::SDedaroArea>& found) override
    {
        found.insert(found.end(), areas.begin(), areas.end());
    }

    Ashgrave::CPathFindingDataSource grid;
    std::vector<CBaseUnit*> units;
    std::vector<Ashgrave::SDedaroArea> areas;
};

/// Attack rules that only count what reaches them.
class CountedRules : public Ashgrave::IWeaponRules
{
public:
    bool RollHit(CBaseUnit*, CBaseUnit*, Ashgrave::CWeapon*) override { return true; }
    void ApplyAttack(CBaseUnit* attacker, CBaseUnit* target, bool hit, Ashgrave::CWeapon* weapon) override
    {
        attacks.push_back({attacker, target, hit, weapon});
    }
    void ApplyAreaAttack(CBaseUnit*, CBaseUnit*, const CVector3&, Ashgrave::CWeapon*) override {}

    struct SAttack
    {
        CBaseUnit* attacker;
        CBaseUnit* target;
        bool hit;
        Ashgrave::CWeapon* weapon;
    };
    std::vector<SAttack> attacks;
};

/// A party unit standing in the scene.
class PartyUnit : public CAIUnit
{
public:
    PartyUnit(DedaroGridScene& theScene, const CVector3& at, const std::string& type = "MainCharacterUnit")
        : CAIUnit("Party", nullptr, type, nullptr), scene(theScene)
    {
        SetPosition(at);
        GiveHealth(*this);
        OnEnterWorld();
        scene.units.push_back(this);
    }
    ~PartyUnit() override
    {
        scene.units.erase(std::remove(scene.units.begin(), scene.units.end(), this), scene.units.end());
        OnLeaveWorld();
        ComponentRemoveAll();
    }

private:
    DedaroGridScene& scene;
};

/// An animation that records how the states play it.
class RecordedAnimation : public CStubAnimationState
{
public:
    RecordedAnimation(float theLength, float theSpeed) : length(theLength), speed(theSpeed) {}
    void SetLoop(bool value) override { loop = value; }
    bool GetLoop() override { return loop; }
    void Start() override
    {
        ++starts;
        playing = true;
    }
    void Stop() override { playing = false; }
    float GetSpeed() override { return speed; }
    float GetLength() override { return length; }

    float length;
    float speed;
    bool loop = false;
    bool playing = false;
    int starts = 0;
};

/// An enemy as the planners see it: an AI unit with the dedaro face, its
/// dedaro states and its kind's planner, without a mesh.
class FakeDedaro : public CAIUnit, public Ashgrave::IDedaroUnit
{
public:
    FakeDedaro(DedaroGridScene& theScene, const CVector3& at, const std::string& type = "EnemyUnit", bool rises = false,
               const std::string& name = "Dedaro")
        : CAIUnit(name, nullptr, type, nullptr), scene(theScene), startInSpawn(rises)
    {
        names = {"walk1", "walk2", "walk3", "", "run1", "run2", "", "stand1", "stand2",
                 "atk1",  "atk2",  "atk3",  "hurt1", "hurt2", "hurt3", "hurt4", "spawn", "taunt"};
        SetPosition(at);
        GiveHealth(*this);
        SetDirection(CVector3(0.0f, 0.0f, -1.0f));
        AIWakeDistance = 8.0f;
        RunningSpeed = 3.0f;
    }
    ~FakeDedaro() override
    {
        OnLeaveWorld();
        ComponentRemoveAll();
    }
    /// Enters the world: states, path finder and planner.
    void Place() { OnEnterWorld(); }

    CAIUnit& GetDedaroUnit() override { return *this; }
    TorvaneApi::IActor* GetForcedTarget() override { return forced; }
    float GetSpeedFactor() override { return speedFactor; }
    float GetWalkSpeed(int slot) override { return walkSpeeds.at(static_cast<std::size_t>(slot)); }
    bool GetStartInSpawnState() override { return startInSpawn; }
    std::string GetAnimationName(EDedaroAnimation slot) override
    {
        // With animations, as with a mesh, a slot is empty when its animation is missing.
        const std::string& name = names.at(static_cast<std::size_t>(slot));
        return animations.empty() || animations.count(name) != 0 ? name : std::string();
    }
    TorvaneApi::IAnimationState* GetAnimation(EDedaroAnimation slot) override
    {
        // Without animations of its own it is the meshless enemy of the default.
        if (animations.empty())
            return IDedaroUnit::GetAnimation(slot);
        auto found = animations.find(GetAnimationName(slot));
        return found != animations.end() ? &found->second : nullptr;
    }
    bool InitilizeStates(Core::CLogicState*) override
    {
        Ashgrave::InitilizeDedaroStates(*this);
        return true;
    }
    void CreatePlanner() override
    {
        DestroyPlanner();
        Planner = Ashgrave::MakeDedaroPlanner(GetTypeName());
        Planner->Init(this);
    }

    /// The planner as the dedaro's.
    CDedaroAIPlanner& DedaroPlanner() { return dynamic_cast<CDedaroAIPlanner&>(*Planner); }
    /// The name of the current state.
    std::string StateName() const { return GetCurrentState() != nullptr ? GetCurrentState()->GetName() : ""; }
    /// The attack state.
    Ashgrave::CDedaroAttackState& Attack() { return dynamic_cast<Ashgrave::CDedaroAttackState&>(*AttackState); }
    /// The walk state.
    Ashgrave::CDedaroWalkState& Walk() { return dynamic_cast<Ashgrave::CDedaroWalkState&>(*WalkState); }

    DedaroGridScene& scene;
    TorvaneApi::IActor* forced = nullptr;
    float speedFactor = 1.0f;
    std::array<float, 4> walkSpeeds{{1.0f, 0.5f, 0.8f, 1.2f}};
    std::array<std::string, static_cast<std::size_t>(EDedaroAnimation::Count)> names;
    std::map<std::string, RecordedAnimation> animations; ///< by name; empty: none at all
    bool startInSpawn;
};

class DedaroAITest : public GameShellFakes::TLoadedSceneTest<DedaroGridScene>
{
protected:
    DedaroAITest() : TLoadedSceneTest("dedaros.scs"), handed(rules) { Ashgrave::RpgGame().GetRandom().Seed(5); }

    /// Updates the units in 40-millisecond slices for that long, calling
    /// `each` after every slice.
    void Run(const std::vector<CBaseUnit*>& units, int milliseconds, const std::function<void()>& each = nullptr)
    {
        for (int time = 0; time < milliseconds; time += 40)
        {
            for (CBaseUnit* unit : units)
                unit->Update(40);
            if (each)
                each();
        }
    }

    CountedRules rules;
    Ashgrave::CHandedFace<Ashgrave::IWeaponRules> handed;
};

TEST_F(DedaroAITest, ADedaroWakesForAPartyUnitWithinItsWakeDistanceOrHeardFromFarther)
{
    struct SRow
    {
        float distance;
        float noise;
        const char* type;
        bool wakes;
    };
    const std::vector<SRow> rows = {
        {7.0f, 0.0f, "MainCharacterUnit", true}, {10.0f, 0.0f, "MainCharacterUnit", false},
        {10.0f, 3.0f, "MainCharacterUnit", true}, {10.0f, 1.0f, "TeammateUnit", false},
        {6.0f, 0.0f, "TeammateUnit", true},       {3.0f, 0.0f, "EnemyUnit", false}};
    for (const SRow& row : rows)
    {
        PartyUnit other(scene, CVector3(0.0f, 0.0f, -5.0f + row.distance), row.type);
        other.NoiseLevel = row.noise;
        FakeDedaro dedaro(scene, CVector3(0.0f, 0.0f, -5.0f));
        dedaro.Place();
        Run({&dedaro}, 1000);
        EXPECT_EQ(row.wakes ? "Movement" : "Idle", dedaro.StateName())
            << row.type << " at " << row.distance << " making noise " << row.noise;
        EXPECT_EQ(row.wakes, DedaroApart(dedaro.GetPosition(), CVector3(0.0f, 0.0f, -5.0f)) > 0.1f);
    }
}

TEST_F(DedaroAITest, DedarosMadeTogetherReplanInTurnWithinTheirFirstPeriod)
{
    // Six dedaros of a wave, each its own name, all within reach of the
    // party unit from the start: each wakes within one re-plan period, and
    // not all in the same slice.
    PartyUnit player(scene, CVector3(0.0f, 0.0f, 2.0f));
    std::vector<std::unique_ptr<FakeDedaro>> wave;
    for (int index = 0; index < 6; ++index)
    {
        wave.push_back(std::make_unique<FakeDedaro>(scene, CVector3(-5.0f + 2.0f * static_cast<float>(index), 0.0f, -3.0f),
                                                    "EnemyUnit", false, "Wave_Enemy" + std::to_string(index)));
        wave.back()->Place();
    }
    const int period = wave.front()->DedaroPlanner().ReplanPeriod;
    std::set<int> wokeAt;
    for (int time = 40; time <= period + 40; time += 40)
        for (const auto& dedaro : wave)
        {
            const bool idle = dedaro->StateName() == "Idle";
            dedaro->Update(40);
            if (idle && dedaro->StateName() != "Idle")
                wokeAt.insert(time);
        }
    std::size_t awake = 0;
    for (const auto& dedaro : wave)
        awake += dedaro->StateName() != "Idle" ? 1u : 0u;
    EXPECT_EQ(wave.size(), awake) << "within " << period << " ms";
    EXPECT_GT(wokeAt.size(), 1u);
}

TEST_F(DedaroAITest, ADedaroChasesAroundAWallAtItsWalkSpeedTimesItsSpeedFactorAndStrikesWithinReach)
{
    // A wall across the way, open at its ends only.
    for (int x = -6; x <= 6; ++x)
        scene.grid.MarkObstacle(static_cast<float>(x), 0.0f, 0.1f, false);
    PartyUnit player(scene, CVector3(0.0f, 0.0f, 4.0f));
    FakeDedaro dedaro(scene, CVector3(0.0f, 0.0f, -4.0f));
    dedaro.speedFactor = 2.0f;
    dedaro.Place();
    bool followedPath = false;
    int onWall = 0;
    Run({&dedaro}, 12000, [&]() {
        followedPath = followedPath || (dedaro.CurrentCommand != nullptr && !dedaro.CurrentCommand->IsPathEmpty());
        const int cell = scene.grid.GetCellIndex(dedaro.GetPosition().x, dedaro.GetPosition().z);
        onWall += cell >= 0 && (scene.grid.CellFlags(cell) & Ashgrave::CPathFindingDataSource::kWalkable) == 0 ? 1 : 0;
    });
    EXPECT_TRUE(followedPath);
    EXPECT_EQ(0, onWall);
    EXPECT_EQ("Attack", dedaro.StateName());
    EXPECT_LE(DedaroApart(dedaro.GetPosition(), player.GetPosition()), 1.5f);
    ASSERT_FALSE(rules.attacks.empty());
    EXPECT_EQ(&dedaro, rules.attacks.front().attacker);
    EXPECT_EQ(&player, rules.attacks.front().target);
    EXPECT_TRUE(rules.attacks.front().hit);
    EXPECT_EQ(nullptr, rules.attacks.front().weapon);

    // In the open, a second of chase covers the walk slot's speed times the factor.
    scene.grid.Create(20.0f, 20.0f, 1.0f, 1.0f);
    for (const float factor : {1.0f, 2.0f})
    {
        FakeDedaro runner(scene, CVector3(-8.0f, 0.0f, -8.0f));
        runner.speedFactor = factor;
        runner.SetPosition(CVector3(-8.0f, 0.0f, 8.0f));
        runner.Place();
        player.SetPosition(CVector3(-8.0f, 0.0f, 1.5f));
        Run({&runner}, 520);
        ASSERT_EQ("Movement", runner.StateName());
        const CVector3 from = runner.GetPosition();
        Run({&runner}, 1000);
        EXPECT_NEAR(runner.walkSpeeds[static_cast<std::size_t>(runner.Walk().Slot)] * factor,
                    DedaroApart(from, runner.GetPosition()), 0.05f)
            << "factor " << factor;
    }
}

TEST_F(DedaroAITest, TheRotateStateFacesAnAimWithinReachAndTurnsByItsReachTowardsOneBeyond)
{
    // A dedaro facing -z turns at 10 rad/s: 0.4 rad in a 40 ms update. The
    // aim lies at the angle (positive to the left) of each row, 5 m away.
    struct SRow
    {
        float angle;     ///< of the aim from the facing
        float turned;    ///< the facing's angle after the update
        float remaining; ///< what the state has left
    };
    const std::vector<SRow> rows = {{0.3f, 0.3f, 0.0f},   {-0.3f, -0.3f, 0.0f}, {0.4f, 0.4f, 0.0f},
                                    {1e-4f, 1e-4f, 0.0f}, {1.0f, 0.4f, 0.6f},   {-2.5f, -0.4f, -2.1f},
                                    {3.0f, 0.4f, 2.6f}};
    for (const SRow& row : rows)
    {
        FakeDedaro dedaro(scene, CVector3());
        dedaro.Place();
        dedaro.RotationSpeed = 10.0f;
        auto& rotate = dynamic_cast<Ashgrave::CDedaroRotateState&>(*dedaro.RotateState);
        rotate.AimPoint = CVector3(-5.0f * std::sin(row.angle), 0.0f, -5.0f * std::cos(row.angle));
        rotate.SetActive(true);
        rotate.Update(40);
        const CVector3 facing = dedaro.GetDirection();
        EXPECT_NEAR(-std::sin(row.turned), facing.x, 1e-5f) << "aim at " << row.angle;
        EXPECT_NEAR(-std::cos(row.turned), facing.z, 1e-5f) << "aim at " << row.angle;
        EXPECT_NEAR(row.remaining, rotate.Remaining, 1e-5f) << "aim at " << row.angle;
    }

    // Faced to the rounding of a facing (a millionth of a radian), the body stays as it is.
    FakeDedaro faced(scene, CVector3());
    faced.Place();
    auto& rotate = dynamic_cast<Ashgrave::CDedaroRotateState&>(*faced.RotateState);
    rotate.AimPoint = CVector3(-5.0f * std::sin(5e-7f), 0.0f, -5.0f * std::cos(5e-7f));
    rotate.SetActive(true);
    const TorvaneMath::CQuaternion before = faced.GetOrientation();
    rotate.Update(40);
    EXPECT_EQ(CVector3(0.0f, 0.0f, -1.0f), faced.GetDirection());
    EXPECT_TRUE(before == faced.GetOrientation());
    EXPECT_EQ(0.0f, rotate.Remaining);
}

TEST_F(DedaroAITest, TheStrikeGoesThroughTheWeaponInHandOrBareHandedAtTheKindsPace)
{
    PartyUnit player(scene, CVector3(0.0f, 0.0f, -1.0f));
    FakeDedaro dedaro(scene, CVector3(0.0f, 0.0f, 0.0f));
    dedaro.Place();
    Run({&dedaro}, 2320);
    ASSERT_EQ("Attack", dedaro.StateName());
    // Bare hands: the first strike at once, then one each second.
    EXPECT_EQ(3u, rules.attacks.size());
    EXPECT_EQ(3, dedaro.Attack().Strikes);

    rules.attacks.clear();
    auto hand = std::make_unique<Ashgrave::CWeaponHand>();
    Ashgrave::CWeapon* weapon = hand.get();
    hand->SetOwner(&dedaro);
    hand->fireInterval = 500;
    dedaro.CurrentWeapon = std::move(hand);
    Run({&dedaro}, 2000);
    ASSERT_GE(rules.attacks.size(), 3u);
    EXPECT_LE(rules.attacks.size(), 5u);
    EXPECT_EQ(weapon, rules.attacks.back().weapon);

    // A target that steps out of reach is chased again, not struck from afar.
    rules.attacks.clear();
    player.SetPosition(CVector3(0.0f, 0.0f, -6.0f));
    Run({&dedaro}, 280);
    EXPECT_EQ("Movement", dedaro.StateName());
    EXPECT_TRUE(rules.attacks.empty());
}

TEST_F(DedaroAITest, TheForcedTargetWinsOverANearerPartyUnitAtAnyDistanceAndAGoneTargetIsForgotten)
{
    PartyUnit near(scene, CVector3(0.0f, 0.0f, 2.0f));
    PartyUnit far(scene, CVector3(0.0f, 0.0f, -9.0f), "TeammateUnit");
    FakeDedaro dedaro(scene, CVector3(0.0f, 0.0f, 7.0f));
    dedaro.forced = &far;
    dedaro.Place();
    Run({&dedaro}, 1000);
    EXPECT_EQ("Movement", dedaro.StateName());
    EXPECT_EQ(&far, dedaro.MovementState->TargetActor);
    EXPECT_LT(dedaro.GetPosition().z, 6.5f);

    // The forced target gone, the states let go of it; the nearer unit is next.
    dedaro.forced = nullptr;
    dedaro.OnUnitDied(&far);
    EXPECT_EQ(nullptr, dedaro.MovementState->TargetActor);
    EXPECT_EQ(nullptr, dedaro.RotateState->TargetActor);
    Run({&dedaro}, 600);
    EXPECT_EQ(&near, dedaro.MovementState->TargetActor);
}

TEST_F(DedaroAITest, AnActiveDefendAreaDrawsTheDedaroIntoItWithoutAStrike)
{
    scene.areas.push_back({CVector3(3.0f, 0.0f, 0.0f), 2.5f});
    FakeDedaro dedaro(scene, CVector3(-3.0f, 0.0f, 0.0f));
    dedaro.Place();
    Run({&dedaro}, 8000);
    EXPECT_EQ("Attack", dedaro.StateName());
    EXPECT_LE(DedaroApart(dedaro.GetPosition(), CVector3(3.0f, 0.0f, 0.0f)), 1.25f);
    EXPECT_GT(dedaro.Attack().Strikes, 0);
    // Armed, it still only stands in the area.
    auto hand = std::make_unique<Ashgrave::CWeaponHand>();
    hand->SetOwner(&dedaro);
    dedaro.CurrentWeapon = std::move(hand);
    const int struck = dedaro.Attack().Strikes;
    Run({&dedaro}, 2000);
    EXPECT_GT(dedaro.Attack().Strikes, struck);
    EXPECT_TRUE(rules.attacks.empty());

    // The area no longer active: the dedaro stands down.
    scene.areas.clear();
    Run({&dedaro}, 600);
    EXPECT_EQ("Idle", dedaro.StateName());
}

TEST_F(DedaroAITest, TheWalkPicksAFilledSlotUpToTheFirstEmptyOneAndTakesItsSpeed)
{
    struct SRow
    {
        std::array<const char*, 4> walks;
        std::set<int> slots;
    };
    const std::vector<SRow> rows = {{{"walk1", "walk2", "walk3", ""}, {0, 1, 2}},
                                    {{"walk1", "walk2", "walk1", "walk2"}, {0, 1, 2, 3}},
                                    {{"walk1", "", "walk3", "walk4"}, {0}},
                                    {{"", "walk2", "walk3", "walk4"}, {0}},
                                    {{"run1", "run1", "run1", ""}, {0, 1, 2}}};
    for (const SRow& row : rows)
    {
        FakeDedaro dedaro(scene, CVector3());
        for (std::size_t slot = 0; slot < 4; ++slot)
            dedaro.names[slot] = row.walks[slot];
        dedaro.Place();
        std::set<int> picked;
        for (int draw = 0; draw < 60; ++draw)
        {
            dedaro.Walk().SetActive(true);
            picked.insert(dedaro.Walk().Slot);
            EXPECT_FLOAT_EQ(dedaro.walkSpeeds[static_cast<std::size_t>(dedaro.Walk().Slot)],
                            dedaro.ForwardMovementSpeed);
            dedaro.Walk().SetActive(false);
        }
        EXPECT_EQ(row.slots, picked) << row.walks[0] << "/" << row.walks[1] << "/" << row.walks[2] << "/"
                                     << row.walks[3];
    }
}

TEST_F(DedaroAITest, RunOnSightAndTauntAreThePlannersTextsAndChangeHowTheTargetIsMet)
{
    struct SRow
    {
        const char* runOnSight;
        const char* taunt;
        bool runs;
        bool taunts;
    };
    const std::vector<SRow> rows = {{"False", "False", false, false},
                                    {"True", "False", true, false},
                                    {"False", "True", false, true},
                                    {"True", "True", true, true}};
    for (const SRow& row : rows)
    {
        PartyUnit player(scene, CVector3(0.0f, 0.0f, 6.0f));
        FakeDedaro dedaro(scene, CVector3(0.0f, 0.0f, -2.0f));
        dedaro.Place();
        Core::CPropertiesCollection& tuning = dedaro.Planner->GetProperties();
        EXPECT_EQ("False", tuning.GetPropertyValue("RunOnSight"));
        EXPECT_EQ("False", tuning.GetPropertyValue("Taunt"));
        tuning.SetPropertyValue("RunOnSight", row.runOnSight);
        tuning.SetPropertyValue("Taunt", row.taunt);
        Run({&dedaro}, 800);
        // Without a taunt animation the taunt is over in the update it began.
        EXPECT_EQ(row.taunts, dedaro.TauntState->GetUpdateCount() > 0) << row.runOnSight << " " << row.taunt;
        ASSERT_EQ("Movement", dedaro.StateName()) << row.runOnSight << " " << row.taunt;
        EXPECT_EQ(row.runs, dedaro.Walk().Running);
        EXPECT_FLOAT_EQ(row.runs ? 3.0f : dedaro.walkSpeeds[static_cast<std::size_t>(dedaro.Walk().Slot)],
                        dedaro.Walk().GetStepSpeed());
    }
}

TEST_F(DedaroAITest, SpawnPlaysOnceThenIdlesAndAHitReturnsToWhatItInterrupted)
{
    PartyUnit player(scene, CVector3(0.0f, 0.0f, 5.0f));
    FakeDedaro dedaro(scene, CVector3(), "EnemyUnit", true);
    dedaro.Place();
    EXPECT_EQ("Spawn", dedaro.StateName());
    EXPECT_TRUE(dedaro.IsSpawning());
    dedaro.Update(40);
    EXPECT_EQ("Idle", dedaro.StateName()) << "no spawn animation: it has played at once";
    EXPECT_FALSE(dedaro.IsSpawning());
    Run({&dedaro}, 400);
    ASSERT_EQ("Movement", dedaro.StateName());

    // The hit holds the dedaro briefly, then the chase goes on; a second hit
    // during the first keeps the chase as what comes after.
    dedaro.MoveToState(dedaro.TakeHitState);
    const CVector3 held = dedaro.GetPosition();
    Run({&dedaro}, 120);
    dedaro.MoveToState(dedaro.TakeHitState);
    Run({&dedaro}, 200);
    EXPECT_EQ("TakeHit", dedaro.StateName());
    EXPECT_FLOAT_EQ(held.z, dedaro.GetPosition().z);
    Run({&dedaro}, 200);
    EXPECT_EQ("Movement", dedaro.StateName());

    // A hit while rising returns to idle, not to the rise.
    dedaro.MoveToState(dedaro.SpawnState);
    dedaro.MoveToState(dedaro.TakeHitState);
    Run({&dedaro}, 320);
    EXPECT_NE("Spawn", dedaro.StateName());

    // Placed again without leaving: a fresh set of states and a fresh planner.
    dedaro.Place();
    EXPECT_EQ("Spawn", dedaro.StateName());
    Run({&dedaro}, 400);
    EXPECT_EQ("Movement", dedaro.StateName());
}

TEST_F(DedaroAITest, TheStatesPlayTheSlotsAnimationsAndWaitForThemToEnd)
{
    PartyUnit player(scene, CVector3(0.0f, 0.0f, 4.0f));
    FakeDedaro dedaro(scene, CVector3(), "EnemyUnit", true);
    // One of each kind of slot; the others stay without an animation.
    dedaro.animations.emplace("spawn", RecordedAnimation(1.2f, 1.0f));
    dedaro.animations.emplace("stand1", RecordedAnimation(2.0f, 1.0f));
    dedaro.animations.emplace("walk1", RecordedAnimation(1.0f, 1.0f));
    dedaro.animations.emplace("atk1", RecordedAnimation(0.8f, 1.0f));
    dedaro.animations.emplace("hurt1", RecordedAnimation(0.5f, 2.0f));
    RecordedAnimation& spawn = dedaro.animations.at("spawn");
    RecordedAnimation& stand = dedaro.animations.at("stand1");
    RecordedAnimation& walk = dedaro.animations.at("walk1");
    RecordedAnimation& attack = dedaro.animations.at("atk1");
    RecordedAnimation& hurt = dedaro.animations.at("hurt1");
    dedaro.Place();
    EXPECT_TRUE(spawn.playing);
    EXPECT_FALSE(spawn.loop);
    // The rise lasts its animation's length over its speed, the planner waiting meanwhile.
    Run({&dedaro}, 1160);
    EXPECT_EQ("Spawn", dedaro.StateName());
    Run({&dedaro}, 80);
    EXPECT_NE("Spawn", dedaro.StateName());
    EXPECT_FALSE(spawn.playing);
    EXPECT_EQ(1, spawn.starts);
    EXPECT_EQ(1, stand.starts);
    EXPECT_TRUE(stand.loop);

    // Only walk1 is filled: every walk plays it, looping.
    Run({&dedaro}, 400);
    ASSERT_EQ("Movement", dedaro.StateName());
    EXPECT_EQ(0, dedaro.Walk().Slot);
    EXPECT_TRUE(walk.playing);
    EXPECT_TRUE(walk.loop);
    EXPECT_FALSE(stand.playing);

    // Half a second of hurt at double speed holds the enemy a quarter of a second.
    dedaro.MoveToState(dedaro.TakeHitState);
    EXPECT_TRUE(hurt.playing);
    Run({&dedaro}, 240);
    EXPECT_EQ("TakeHit", dedaro.StateName());
    Run({&dedaro}, 40);
    EXPECT_EQ("Movement", dedaro.StateName());
    EXPECT_FALSE(hurt.playing);

    Run({&dedaro}, 6000);
    ASSERT_EQ("Attack", dedaro.StateName());
    EXPECT_FALSE(walk.playing);
    EXPECT_GT(attack.starts, 0);
    EXPECT_FALSE(attack.loop);
}

TEST_F(DedaroAITest, EachKindHasItsPlannerAndItsBareHandedReach)
{
    struct SRow
    {
        const char* type;
        std::function<bool(Ashgrave::CAIPlanner*)> isKind;
        const char* plannerName;
        bool strikesAt1_3;
    };
    auto is = [](auto* sample) {
        using Kind = std::remove_pointer_t<decltype(sample)>;
        return std::function<bool(Ashgrave::CAIPlanner*)>(
            [](Ashgrave::CAIPlanner* planner) { return dynamic_cast<Kind*>(planner) != nullptr; });
    };
    const std::vector<SRow> rows = {
        {"EnemyUnit", is(static_cast<CDedaroAIPlanner*>(nullptr)), "CDedaroAIPlanner", true},
        {"DedaroBabyUnit", is(static_cast<Ashgrave::CBabyDedaroAIPlanner*>(nullptr)), "CBabyDedaroAIPlanner", false},
        {"DedaroCutUnit", is(static_cast<Ashgrave::CCutDedaroAIPlanner*>(nullptr)), "CCutDedaroAIPlanner", true},
        {"DedaroFatUnit", is(static_cast<Ashgrave::CFatDedaroAIPlanner*>(nullptr)), "CFatDedaroAIPlanner", true},
        {"DedaroHalfUnit", is(static_cast<Ashgrave::CHalfDedaroAIPlanner*>(nullptr)), "CHalfDedaroAIPlanner", false},
        {"DedaroHoundUnit", is(static_cast<Ashgrave::CHoundDedaroAIPlanner*>(nullptr)), "CHoundDedaroAIPlanner",
         true},
        {"DedaroMarauderGunnerUnit", is(static_cast<Ashgrave::CMarauderGunnerDedaroAIPlanner*>(nullptr)),
         "CMarauderGunnerDedaroAIPlanner", true},
        {"DedaroMarauderUnit", is(static_cast<Ashgrave::CMarauderDedaroAIPlanner*>(nullptr)),
         "CMarauderDedaroAIPlanner", true},
        {"DedaroWardenUnit", is(static_cast<Ashgrave::CWardenDedaroAIPlanner*>(nullptr)), "CWardenDedaroAIPlanner",
         true},
        {"DedaroSpitUnit", is(static_cast<Ashgrave::CSpitDedaroAIPlanner*>(nullptr)), "CSpitDedaroAIPlanner", true},
        {"DedaroTallUnit", is(static_cast<Ashgrave::CTallDedaroAIPlanner*>(nullptr)), "CTallDedaroAIPlanner", true},
        {"SomethingElse", is(static_cast<CDedaroAIPlanner*>(nullptr)), "CDedaroAIPlanner", true}};
    EXPECT_EQ(11u, CDedaroAIPlanner::Kinds().size());
    for (const SRow& row : rows)
    {
        rules.attacks.clear();
        PartyUnit player(scene, CVector3(0.0f, 0.0f, -1.3f));
        FakeDedaro dedaro(scene, CVector3(), row.type);
        dedaro.Place();
        ASSERT_NE(nullptr, dedaro.Planner) << row.type;
        EXPECT_TRUE(row.isKind(dedaro.Planner.get())) << row.type;
        EXPECT_STREQ(row.plannerName, dedaro.DedaroPlanner().GetKind().plannerName) << row.type;
        // Too short an arm keeps closing in; a long enough one strikes from where it stands.
        Run({&dedaro}, 320);
        EXPECT_EQ(row.strikesAt1_3, !rules.attacks.empty()) << row.type;
    }
}

}
