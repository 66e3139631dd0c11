// The enemy unit: its statistics from its template by level and difficulty,
// its properties, growls, the hit reaction and its forced target, its death
// (ragdoll or die effect, the "Kill enemy" event, the silent death), its
// state machine from the dedaro brain, and its making through the game's
// factory table on the real logic module.

#include "tests/game/support/ActorFactoriesFixture.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameShellFakes.h"

#include "game/world/actors/ActorScene.h"
#include "game/world/actors/SceneCombatant.h"
#include "game/world/ai/AIPlanner.h"
#include "game/world/ai/dedaro/DedaroAIPlanner.h"
#include "game/world/effects/DieEffect.h"
#include "game/world/effects/Effect.h"
#include "game/world/effects/RagdollEffect.h"
#include "game/flow/module/AshgraveModule.h"
#include "game/rules/rpg/Achievements.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGMonstersTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/BaseUnitState.h"
#include "game/world/units/enemies/DedaroBrain.h"
#include "game/world/units/enemies/EnemySpawnerLink.h"
#include "game/world/units/enemies/EnemyUnit.h"
#include "game/world/actors/SceneCombatant.h"
#include "game/world/units/enemies/EnemyUnitFactory.h"
#include "game/world/units/party/TeammateUnit.h"

#include "tests/support/graphics/StubCamera.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/InterfaceCollection.h>
#include <TorvaneApi/AshgraveRpg/IDifficultyLevel.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CBaseUnit;
using Ashgrave::CEffect;
using Ashgrave::CEnemyUnit;
using TorvaneMath::CVector3;

/// The scene with what the enemies reach of it at hand.
class CEnemyScene : public Ashgrave::CActorScene
{
public:
    CEnemyScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::EffectPool;
    using CActorScene::HumanPlayer;
    using CActorScene::MainCamera;
};

/// A main camera that sees everything or nothing.
class CSeeingCamera : public CStubCamera
{
public:
    bool IsPointVisible(const CVector3&) override { return sees; }
    bool sees = true;
};

/// The rules' game for one test: its own records and seeded draws; the game events are kept.
class CRecordingRpgGame : public Ashgrave::IRpgGame
{
public:
    Ashgrave::CRPGTemplateManager& GetTemplates() override { return templates; }
    Ashgrave::CRpgRandom& GetRandom() override { return random; }
    Ashgrave::IRpgWorld& GetRpgWorld() override { return world; }
    // The event is copied, so a test can read it after the dying enemy and the event it sent are
    // gone. The pointer is dereferenced unchecked and must not be null.
    void DispatchGameEvent(const Ashgrave::CGameEvent* event) override { events.push_back(*event); }
    Ashgrave::CAchievements& GetAchievements() override { return achievements; }

    Ashgrave::CRPGTemplateManager templates;
    Ashgrave::CRpgRandom random;
    Ashgrave::CAbsentRpgWorld world;
    Ashgrave::CAchievements achievements;
    std::vector<Ashgrave::CGameEvent> events;

private:
    // The tests never pass this game to a unit; the enemies find it through this handed face. As
    // the last member it is built after the records above and destroyed before them, so the game
    // is not offered without its records.
    Ashgrave::CHandedFace<Ashgrave::IRpgGame> handed{*this};
};

/// A dedaro brain that builds a few plain states under the dedaro states' names and counts what it is asked.
class CPlainStatesBrain : public Ashgrave::IDedaroBrain
{
public:
    std::unique_ptr<Ashgrave::CAIPlanner> MakePlanner(CEnemyUnit&) override
    {
        ++planners;
        return std::make_unique<Ashgrave::CAIPlanner>();
    }
    // Gives the unit a fresh set of three states and starts one of them, which is Spawn unless the
    // unit's StartInSpawnState is off. The result is whatever the base class says of the start.
    bool InitilizeStates(CEnemyUnit& unit) override
    {
        ++stateBuilds;
        // Old states go first, so that a second build does not add another set under the same
        // names.
        unit.ReleaseStates();
        auto make = [&unit](const char* name) {
            // The state is handed to the unit through AddState. The brain keeps no pointer to it
            // and never deletes it.
            auto* state = new Ashgrave::CBaseUnitState(&unit, name);
            unit.AddState(state);
            return state;
        };
        unit.IdleState = make("Idle");
        unit.SpawnState = make("Spawn");
        unit.TakeHitState = make("TakeHit");
        // The qualified call goes straight to the base class. An unqualified call would reach the
        // enemy's own InitilizeStates, which asks the brain again, and the two would call each
        // other without end.
        return unit.Core::CStateable::InitilizeStates(unit.StartInSpawnState ? unit.SpawnState : unit.IdleState);
    }

    int planners = 0;
    int stateBuilds = 0;

private:
    Ashgrave::CHandedFace<Ashgrave::IDedaroBrain> handed{*this};
};

/// A brain that gives nothing: the enemy keeps what the AI unit has.
class CEmptyBrain : public Ashgrave::IDedaroBrain
{
public:
    // A null planner here and false from InitilizeStates both mean that the brain has no answer.
    // The enemy must then fall back on the planner and states of its base.
    std::unique_ptr<Ashgrave::CAIPlanner> MakePlanner(CEnemyUnit&) override { return nullptr; }
    bool InitilizeStates(CEnemyUnit&) override { return false; }

private:
    Ashgrave::CHandedFace<Ashgrave::IDedaroBrain> handed{*this};
};

/// A map object (an exploding barrel): nobody to turn on.
class CBarrel : public CBaseUnit
{
public:
    CBarrel() : CBaseUnit("Barrel", nullptr, "BaseUnit", nullptr) {}
    bool IsMapObject() override { return true; }
};

/// A kind whose mesh lacks the head bone its blood starts at.
class CHeadlessEnemy : public CEnemyUnit
{
public:
    CHeadlessEnemy() : CEnemyUnit("Headless", nullptr, "EnemyUnit", nullptr) {}

protected:
    CVector3 GetBloodPosition() override
    {
        // Raises the error of a failed bone lookup at the moment the hit code asks where the blood
        // starts, so no model or skeleton has to be loaded to test that case.
        Core::ThrowApiError(Core::CCoreException::E_ITEM_NOT_FOUND, "Bone not found", "GetBone", "Skeleton", 0);
        return CVector3();
    }
};

// Shared ground for the enemy tests. The game, the settings and the difficulty are members, so
// they outlive the enemies, which are locals of the test bodies and may look them up until their
// destruction.
class EnemyUnitTest : public GameShellFakes::TLoadedSceneTest<CEnemyScene>
{
protected:
    EnemyUnitTest() : TLoadedSceneTest("enemies.scs") {}

    void SetUp() override
    {
        TLoadedSceneTest::SetUp();
        // Effect types the test does not pool are never made.
        scene.EffectPool.SetMaker([](const std::string&, int) -> CEffect* { return nullptr; },
                                  [](CEffect*) {});
        // The fixed seed makes growls, cheers and ragdolls draw the same numbers on each run, so
        // the tests that rely on chance give a repeatable result.
        game.random.Seed(20261229u);
    }

    /// An effect of a type waiting in the scene's pool.
    template <class Effect = CEffect>
    std::unique_ptr<Effect> Pooled(int type, const std::string& name)
    {
        // The pool receives a plain pointer while the caller keeps the ownership. Hold the
        // returned pointer for as long as an enemy may still draw this effect. The type is set
        // before the effect enters the pool, because effects are asked for by type.
        auto effect = std::make_unique<Effect>(name, nullptr, "Effect", nullptr);
        effect->SetEffectType(type);
        scene.EffectPool.Add(effect.get());
        return effect;
    }
    /// Whether the effect was started; it is stopped and back in the pool afterwards.
    bool Took(CEffect& effect)
    {
        // This is a question with a side effect: asking twice after one start gives true, then
        // false. Putting the effect back lets a single pooled effect serve a whole loop of growls,
        // cheers or deaths, each counted on its own.
        if (!effect.IsActive())
            return false;
        effect.Deactivate();
        scene.EffectPool.Recycle(&effect);
        return true;
    }

    CRecordingRpgGame game;
    GameFaceFakes::CHandedSettings options;
    GameFaceFakes::CHandedDifficulty difficulty;
};

// --- statistics ---------------------------------------------------------------------------

TEST_F(EnemyUnitTest, TheRecordTakesTheTemplatesValuesGrownByLevelAndScaledByTheDifficulty)
{
    Ashgrave::CRPGMonstersTemplate* grunt = game.templates.GetOrCreateMonstersTemplate("Grunt");
    for (const auto& value : std::vector<std::pair<const char*, const char*>>{{"Strength", "10"},
                                                                              {"Strength_levelup", "2"},
                                                                              {"Health", "50"},
                                                                              {"Health_levelup", "5"},
                                                                              {"Melee_combat", "20"},
                                                                              {"Melee_combat_levelup", "1.5"},
                                                                              {"Alias", ""},
                                                                              {"HandToHand_max_damage", "11"}})
        grunt->SetPropertyValue(value.first, value.second);
    // The pointer leads into the game's own settings, so the percentages written through it in the
    // loop are the ones the enemies read when they bind.
    TorvaneApi::IDifficultyLevel* normal = game.templates.GetGameSettings().FindDifficultyLevel("Normal");
    ASSERT_NE(nullptr, normal);

    struct SRow
    {
        const char* level;
        int stats, info, skills;
        const char* difficulty;
        int strength, health, melee;   // -1: as a fresh record has it
    };
    // The expected value is (base + (level - 1) * growth) * percentage / 100 with the fraction
    // dropped. Strength follows the stats percentage, health the info one and melee the skills
    // one. For level 3 at 100, 50 and 200: strength is 10 + 2 * 2 = 14, health is (50 + 2 * 5) / 2
    // = 30, and melee is (20 + 2 * 1.5) * 2 = 46. At level 0 melee is 20 - 1.5 = 18.5, which
    // becomes 18.
    const SRow rows[] = {
        {"1", 100, 100, 100, "Normal", 10, 50, 20},     // level 1: the base values
        {"11", 100, 100, 100, "Normal", 30, 100, 35},   // ten growths added
        {"1", 150, 100, 100, "Normal", 15, 50, 20},     // the stats percentage
        {"1", 99, 99, 99, "Normal", 9, 49, 19},         // integer percentages truncate
        {"3", 100, 50, 200, "Normal", 14, 30, 46},      // each percentage scales its group
        {"x", 100, 100, 100, "Normal", 8, 45, 18},      // no number: level 0, one growth below
        {"5", 100, 100, 100, "Nightmare", -1, -1, -1},  // no such difficulty: the record stays
    };
    // This enemy never gets a template or a binding, so its record shows the untouched values that
    // the row with the unknown difficulty must still have.
    CEnemyUnit fresh("Fresh", nullptr, "EnemyUnit", nullptr);
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string("level ") + row.level + ", " + row.difficulty);
        normal->SetPropertyValue("Enemies_stats", std::to_string(row.stats));
        normal->SetPropertyValue("Enemies_info", std::to_string(row.info));
        normal->SetPropertyValue("Enemies_skills", std::to_string(row.skills));
        difficulty.difficulty = row.difficulty;
        CEnemyUnit enemy("Dedaro", nullptr, "EnemyUnit", nullptr);
        // The level has to be in place before BindRpgRecord, which works out the grown values from
        // it.
        enemy.SetPropertyValue("Level", row.level);
        // A template without a mesh dresses nothing and binds nothing yet.
        enemy.SetPropertyValue("Template", "Grunt");
        ASSERT_EQ(grunt, enemy.TemplateRecord);
        // The still empty name proves that setting the template has not bound the record. The
        // explicit call below does that, and it fills in the names even in the row whose
        // difficulty is unknown.
        EXPECT_EQ("", enemy.GetDisplayName());
        enemy.BindRpgRecord();
        EXPECT_EQ("Grunt", enemy.GetDisplayName());
        EXPECT_EQ("Grunt", enemy.DisplayAlias) << "an empty alias shows the name";
        Ashgrave::CUnitRpgManager& record = fresh.RpgRecord;
        // A negative entry takes its expectation from the fresh record instead of a number, so
        // this test need not change when the default attributes do.
        const int strength = row.strength >= 0 ? row.strength : record.GetPrimaryAttribute(Ashgrave::RPG_STRENGTH)->level;
        const float health = row.health >= 0 ? static_cast<float>(row.health)
                                             : record.GetSecondaryAttribute(Ashgrave::RPG_HEALTH)->base;
        const int melee = row.melee >= 0 ? row.melee : record.GetSkill(Ashgrave::RPG_MELEE)->level;
        EXPECT_EQ(strength, enemy.RpgRecord.GetPrimaryAttribute(Ashgrave::RPG_STRENGTH)->level);
        EXPECT_EQ(health, enemy.RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_HEALTH)->base);
        EXPECT_EQ(melee, enemy.RpgRecord.GetSkill(Ashgrave::RPG_MELEE)->level);
        EXPECT_EQ(row.strength >= 0 ? 11 : 0, enemy.HandToHandMaxDamage);
    }
}

// Reaches the enemy the way the attack rules do, from a plain unit reference, and checks that
// template and class come through that interface both before and after they are set.
TEST_F(EnemyUnitTest, TheAttackRulesFindTheEnemysTemplateAndItsClassAsTheEliteKindOnTheUnit)
{
    Ashgrave::CRPGMonstersTemplate* brute = game.templates.GetOrCreateMonstersTemplate("Brute");
    brute->SetPropertyValue("Resist_SA", "40");
    CEnemyUnit enemy("Dedaro", nullptr, "DedaroFatUnit", nullptr);
    // The rules see a unit as the unit base and find their side by cast.
    Ashgrave::CBaseUnit& unit = enemy;
    // The unit base does not lead to this interface by a plain conversion, so the cast is made at
    // run time. It yields null if the enemy stops implementing the interface, and the assertion
    // then ends the test before the pointer is used.
    auto* side = dynamic_cast<Ashgrave::ISceneCombatant*>(&unit);
    ASSERT_NE(nullptr, side) << "an enemy must answer the attack rules";
    EXPECT_EQ(nullptr, side->GetUnitTemplate()) << "no template yet";
    EXPECT_EQ(0, side->GetEliteKind());
    enemy.SetPropertyValue("Template", "Brute");
    enemy.SetEnemyClass(3);
    // Compares addresses, not contents: the rules must get the game's own template record. The
    // cast brings both sides to the same base type.
    ASSERT_EQ(static_cast<Core::CPropertiesCollection*>(brute), side->GetUnitTemplate());
    EXPECT_EQ("40", side->GetUnitTemplate()->GetPropertyValue("Resist_SA"));
    EXPECT_EQ(3, side->GetEliteKind()) << "a boss";
    EXPECT_FALSE(side->IsInfected());
}

// --- properties -------------------------------------------------------------------------------

TEST_F(EnemyUnitTest, PropertiesReadTheirMembersAndAnUnknownNameIsPropertyNotFoundOfTheEnemy)
{
    CEnemyUnit enemy("Dedaro", nullptr, "EnemyUnit", nullptr);
    // The values are compared as text, so the format counts too: fractional members print with six
    // decimals, as in 25.000000, and whole ones without any.
    const std::vector<std::pair<const char*, const char*>> defaults = {
        {"GrawlFrequencyPercent", "80"}, {"GrawlTimeout", "15000"},  {"GrawlDistance", "25.000000"},
        {"Level", "1"},                  {"Mutation_speed", "0"},    {"Mutation_taunt", "0"},
        {"Mutation_defence", "0"},       {"Mutation_health", "0"},   {"Mutation_hand", "0"},
        {"Mutation_leader", "0"},        {"ShoesColour", ""},        {"AIWakeDistance", "15.000000"}};
    for (const auto& row : defaults)
        EXPECT_EQ(row.second, enemy.GetPropertyValue(row.first)) << row.first;

    enemy.SetPropertyValue("GrawlDistance", "12.5");
    EXPECT_EQ(12.5f, enemy.GrawlDistance);
    EXPECT_EQ("12.500000", enemy.GetPropertyValue("GrawlDistance")) << "the member, not the text set";
    // Text that holds no number is read as 0 and raises no error, so the former 15000 is lost.
    enemy.SetPropertyValue("GrawlTimeout", "soon");
    EXPECT_EQ(0, enemy.GrawlTimeout);
    enemy.SetPropertyValue("ShirtColour", "16711680");
    EXPECT_EQ("16711680", enemy.GetPropertyValue("ShirtColour"));
    enemy.SetPropertyValue("Mutation_leader", "1");
    EXPECT_EQ("1", enemy.GetPropertyValue("Mutation_leader"));

    struct SMissing
    {
        const char* function;
        std::function<void()> call;
    };
    // The last row goes in by row number instead of by name. A number beyond the table must fail
    // with the same error and function name as an unknown name.
    const SMissing missing[] = {
        {"CEnemyUnit::SetPropertyValue", [&enemy] { enemy.SetPropertyValue("NoSuchRow", "1"); }},
        {"CEnemyUnit::GetPropertyValue", [&enemy] { enemy.GetPropertyValue("NoSuchRow"); }},
        {"CEnemyUnit::SetPropertyValue", [&enemy] { enemy.SetPropertyValue(100000, "1"); }},
    };
    for (const SMissing& row : missing)
    {
        // The exception is caught by hand because its code, description, function and file are all
        // compared. A call that returns normally is reported as a failure instead of passing
        // unnoticed.
        try
        {
            row.call();
            ADD_FAILURE() << row.function << " did not throw";
        }
        catch (const Core::CCoreException& failure)
        {
            EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, failure.GetErrorCode());
            EXPECT_EQ("Property not found", failure.GetDescription());
            EXPECT_EQ(row.function, failure.GetSourceFunction());
            EXPECT_EQ("EnemyUnit", failure.GetSourceFile());
        }
    }

    // Only the setter by name applies a template.
    game.templates.GetOrCreateMonstersTemplate("Grunt");
    // The row number is looked up by name, so the test keeps working when properties are added or
    // moved in the table.
    const int templateRow = CEnemyUnit::ClassProperties().FindRow("Template");
    enemy.SetPropertyValue(templateRow, "Grunt");
    EXPECT_EQ(nullptr, enemy.TemplateRecord);
    enemy.SetPropertyValue("Template", "Grunt");
    EXPECT_NE(nullptr, enemy.TemplateRecord);
    // Grunt is still applied at this point, so the null record shows that a failed lookup clears
    // the old template and does not keep it.
    enemy.SetPropertyValue("Template", "Nobody");
    EXPECT_EQ(nullptr, enemy.TemplateRecord) << "an unknown template empties the record";
}

// --- states and growls ---------------------------------------------------------------------------

TEST_F(EnemyUnitTest, TheBrainGivesTheStatesAndThePlannerAndWithoutOneTheBaseStatesStand)
{
    {
        // Each brain lives in its own block. It is in force only until the block ends, so the next
        // enemy meets the next brain, and the last one meets the game's own.
        CPlainStatesBrain brain;
        CEnemyUnit enemy("Dedaro", nullptr, "EnemyUnit", nullptr);
        // A null start state leaves the choice to whoever builds the states; here the plain brain
        // picks Spawn.
        ASSERT_TRUE(enemy.InitilizeStates(nullptr));
        EXPECT_EQ(1, brain.stateBuilds);
        EXPECT_EQ("Spawn", enemy.GetCurrentState()->GetName());
        enemy.CreatePlanner();
        EXPECT_NE(nullptr, enemy.Planner);
        EXPECT_EQ(1, brain.planners);
    }
    {
        CEmptyBrain empty;
        CEnemyUnit plain("Plain", nullptr, "EnemyUnit", nullptr);
        ASSERT_TRUE(plain.InitilizeStates(nullptr));
        EXPECT_EQ("Idle", plain.GetCurrentState()->GetName());
        EXPECT_EQ(nullptr, plain.TakeHitState);
        plain.CreatePlanner();
        EXPECT_NE(nullptr, plain.Planner) << "the AI unit's planner";
    }
    // The game's own brain: the dedaro states, rising first, and the planner of the kind.
    CEnemyUnit dedaro("Hound", nullptr, "DedaroHoundUnit", nullptr);
    ASSERT_TRUE(dedaro.InitilizeStates(nullptr));
    EXPECT_EQ("Spawn", dedaro.GetCurrentState()->GetName());
    EXPECT_NE(nullptr, dedaro.TakeHitState);
    dedaro.CreatePlanner();
    // The class name given to the constructor, DedaroHoundUnit, decides which planner is made, so
    // the test asks for the exact kind and not just for some planner.
    EXPECT_NE(nullptr, dynamic_cast<Ashgrave::CHoundDedaroAIPlanner*>(dedaro.Planner.get()));
}

// Runs three updates per row with a fresh enemy, so that no waiting time carries over from one row
// to the next, and counts how many of them start the growl.
TEST_F(EnemyUnitTest, ANearPlayerHearsGrowlsByChanceAtMostOncePerTimeout)
{
    std::unique_ptr<CEffect> growl = Pooled(CEnemyUnit::kCommonGrowlEffect, "Growl");
    struct SRow
    {
        const char* percent;
        const char* timeout;
        float playerDistance;
        int elapsed;
        int growls;   // of three updates
    };
    // In the second row the first update growls at once. The next brings 600 ms of the 1000 ms
    // wait and stays silent, and the third reaches 1200 ms and growls again, which makes 2. The
    // last row uses the default distance of 25, which must be undercut and not just met.
    const SRow rows[] = {
        {"100", "15000", 10.0f, 40, 1},   // the first update, then the timeout
        {"100", "1000", 10.0f, 600, 2},   // again once the timeout has passed
        {"100", "0", 10.0f, 40, 3},       // a timeout of 0 checks every update
        {"0", "0", 10.0f, 40, 0},         // never by chance 0
        {"100", "0", 25.0f, 40, 0},       // exactly at the growl distance: not near
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.percent) + "% every " + row.timeout + " ms at " +
                     std::to_string(row.playerDistance));
        CBaseUnit hero("Hero", nullptr, "MainCharacterUnit", nullptr);
        hero.SetPosition(CVector3(row.playerDistance, 0.0f, 0.0f));
        GameShellFakes::FakeHumanPlayer player(&hero);
        scene.HumanPlayer = &player;
        CEnemyUnit enemy("Dedaro", nullptr, "EnemyUnit", nullptr);
        enemy.SetPropertyValue("GrawlFrequencyPercent", row.percent);
        enemy.SetPropertyValue("GrawlTimeout", row.timeout);
        int growls = 0;
        for (int update = 0; update < 3; ++update)
        {
            enemy.UpdateGrowl(row.elapsed);
            if (growl->IsActive())
            {
                // The follow target is checked while the growl still runs, before Took stops it
                // and returns it to the pool.
                EXPECT_EQ(&enemy, growl->GetFollowTarget()) << "a growl follows its dedaro";
            }
            growls += Took(*growl) ? 1 : 0;
        }
        EXPECT_EQ(row.growls, growls);
        // The player is a local of this pass, so the scene must let go of it before it is
        // destroyed.
        scene.HumanPlayer = nullptr;
    }
}

// --- hits ----------------------------------------------------------------------------------------

TEST_F(EnemyUnitTest, AHitTurnsTheEnemyOnItsAttackerForTenSecondsAndEveryHitRenewsThem)
{
    CPlainStatesBrain brain;
    std::unique_ptr<CEffect> blood = Pooled(CEnemyUnit::kHitBurstBloodEffect, "Blood");
    CEnemyUnit enemy("Dedaro", nullptr, "EnemyUnit", nullptr);
    enemy.SetPosition(CVector3(2.0f, 0.0f, 3.0f));
    ASSERT_TRUE(enemy.InitilizeStates(nullptr));
    // The hero is on the heap so that the test can destroy it further down while the enemy still
    // has it as its target.
    auto hero = std::make_unique<CBaseUnit>("Hero", nullptr, "MainCharacterUnit", nullptr);

    enemy.TakeHit(5.0f, nullptr, hero.get(), 0, CVector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(hero.get(), enemy.ForcedTarget.Get());
    EXPECT_TRUE(enemy.HasForcedTarget());
    EXPECT_EQ("TakeHit", enemy.GetCurrentState()->GetName());
    EXPECT_TRUE(Took(*blood));
    EXPECT_NEAR(2.0f, blood->GetPosition().x, 0.2f) << "the blood bursts at the enemy";
    // The first hit leaves 100 ms of its 10000. The second sets the full time again, so another
    // 9900 still leaves 100, and the 200 that follow end it. Without the renewal the target would
    // have been gone after 19800 ms.
    enemy.UpdateForcedTarget(9900);
    enemy.TakeHit(5.0f, nullptr, hero.get(), 0, CVector3());
    enemy.UpdateForcedTarget(9900);
    EXPECT_TRUE(enemy.HasForcedTarget()) << "the second hit gave ten seconds more";
    enemy.UpdateForcedTarget(200);
    EXPECT_FALSE(enemy.HasForcedTarget());
    EXPECT_EQ(nullptr, enemy.ForcedTarget.Get());

    // The spawner's lasting target gives way to the next attacker for ten seconds.
    CBaseUnit other("Other", nullptr, "TeammateUnit", nullptr);
    // A target forced without a time does not run out, even after 1000000 ms. A hit replaces it
    // with a timed one, and when that ends the earlier target does not come back.
    enemy.ForceTarget(&other);
    enemy.UpdateForcedTarget(1000000);
    EXPECT_EQ(&other, enemy.ForcedTarget.Get());
    enemy.TakeHit(1.0f, nullptr, hero.get(), 0, CVector3());
    enemy.UpdateForcedTarget(10001);
    EXPECT_FALSE(enemy.HasForcedTarget());

    // A barrel that blows up next to the enemy is nobody to turn on.
    CBarrel barrel;
    // The enemy has no target at this moment, so one wrongly taken from the barrel would show.
    enemy.TakeHit(1.0f, nullptr, &barrel, 0, CVector3());
    EXPECT_FALSE(enemy.HasForcedTarget());

    // The target's death or fainting ends it at once; so does its removal.
    enemy.ForceTarget(hero.get());
    enemy.OnUnitDied(hero.get());
    EXPECT_FALSE(enemy.HasForcedTarget());
    enemy.ForceTarget(hero.get());
    enemy.OnUnitFainted(hero.get());
    EXPECT_FALSE(enemy.HasForcedTarget());
    enemy.ForceTarget(hero.get());
    // The enemy's reference must turn null by itself when the target is destroyed. The update
    // after it has to cope with the missing unit and leave no forced target behind.
    hero.reset();
    EXPECT_EQ(nullptr, enemy.ForcedTarget.Get());
    enemy.UpdateForcedTarget(40);
    EXPECT_FALSE(enemy.HasForcedTarget());
}

// The blood is a side show of the hit: when its position cannot be found, the error must stay
// inside TakeHit, and the forced target and the state change must still happen.
TEST_F(EnemyUnitTest, AHitOnAKindWithoutItsHeadBoneSkipsTheBloodAndFinishesTheHit)
{
    CPlainStatesBrain brain;
    std::unique_ptr<CEffect> blood = Pooled(CEnemyUnit::kHitBurstBloodEffect, "Blood");
    CHeadlessEnemy enemy;
    ASSERT_TRUE(enemy.InitilizeStates(nullptr));
    CBaseUnit hero("Hero", nullptr, "MainCharacterUnit", nullptr);
    for (int hit = 0; hit < 5; ++hit)
        EXPECT_NO_THROW(enemy.TakeHit(1.0f, nullptr, &hero, 0, CVector3()));
    EXPECT_EQ(&hero, enemy.ForcedTarget.Get());
    EXPECT_EQ("TakeHit", enemy.GetCurrentState()->GetName());
    EXPECT_FALSE(blood->IsActive());
}

// One enemy takes two hundred hits from a member of each voice. Any cheer from the pool is
// recorded, so a wrong voice is noticed as well as a missing one.
TEST_F(EnemyUnitTest, APartyMemberCheersNowAndThenInItsOwnVoiceAndTheMainCharactersVoiceNever)
{
    CPlainStatesBrain brain;
    const int cheers[] = {92, 93, 94, 95, 101};
    std::vector<std::unique_ptr<CEffect>> pooled;
    for (int type : cheers)
        pooled.push_back(Pooled(type, "Cheer" + std::to_string(type)));
    CEnemyUnit enemy("Dedaro", nullptr, "EnemyUnit", nullptr);
    ASSERT_TRUE(enemy.InitilizeStates(nullptr));
    struct SRow
    {
        int voice;
        int cheer;   ///< the only effect heard; 0: none
    };
    // Voice 7 has no cheer of its own and shares 92 with voice 0, while 255, the highest value the
    // 8-bit field can hold, must stay silent through all its hits.
    const SRow rows[] = {{0, 92}, {1, 93}, {2, 94}, {3, 95}, {6, 101}, {7, 92}, {255, 0}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.voice);
        Ashgrave::CTeammateUnit member("Ann", nullptr, "TeammateUnit", nullptr);
        member.VoiceKind = static_cast<std::uint8_t>(row.voice);
        // One hit in about twenty draws a cheer: two hundred hits hear several.
        std::vector<int> heard;
        for (int hit = 0; hit < 200; ++hit)
        {
            enemy.TakeHit(0.0f, nullptr, &member, 0, CVector3());
            for (const auto& effect : pooled)
                if (Took(*effect))
                    heard.push_back(effect->GetEffectType());
        }
        if (row.cheer == 0)
            EXPECT_TRUE(heard.empty());
        else
        {
            // At one in twenty, two hundred hits give about ten cheers, so asking for two leaves a
            // wide margin. The next check then demands that all those heard are of the expected
            // type.
            EXPECT_GE(heard.size(), 2u);
            EXPECT_EQ(heard.size(), static_cast<std::size_t>(std::count(heard.begin(), heard.end(), row.cheer)));
        }
        // The member is destroyed at the end of this pass while the enemy lives on, so the next
        // voice starts with no target left from this one.
        enemy.ClearForcedTarget();
    }
}

// --- death -----------------------------------------------------------------------------------------

TEST_F(EnemyUnitTest, ASeenDeathShowsADieEffectOrWithRagdollsOftenARagdollAndAnUnseenOneNeither)
{
    std::unique_ptr<Ashgrave::CRagdollEffect> ragdoll = Pooled<Ashgrave::CRagdollEffect>(CEnemyUnit::kRagdollEffect,
                                                                                           "Ragdoll");
    std::unique_ptr<Ashgrave::CDieEffect> die = Pooled<Ashgrave::CDieEffect>(CEnemyUnit::kDieEffect, "Die");
    CSeeingCamera camera;
    // The scene holds a plain pointer to this local camera, which is why it is set back to null at
    // the end of the test.
    scene.MainCamera = &camera;
    struct SRow
    {
        const char* ragdolls;
        bool seen;
        std::uint8_t hitKind;
        bool someRagdolls;
        bool dieEffects;
    };
    const SRow rows[] = {
        {"Off", true, 0, false, true},   // every seen death shows the die effect
        {"On", true, 0, true, true},     // about half become ragdolls
        {"On", true, 2, false, true},    // not after a hit of another kind
        {"On", false, 0, false, false},  // nobody sees it: neither
    };
    // With an even chance, 24 deaths come out all ragdolls or none about once in eight million
    // runs, so the check for a mixture is a sound one.
    const int deaths = 24;
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string("ragdolls ") + row.ragdolls + (row.seen ? ", seen" : ", unseen") + ", hit kind " +
                     std::to_string(row.hitKind));
        options.settings.SetRagdolls(row.ragdolls);
        camera.sees = row.seen;
        int ragdolls = 0;
        int dies = 0;
        for (int death = 0; death < deaths; ++death)
        {
            // A death is handled once per enemy, so each round needs a new one.
            CEnemyUnit enemy("Dedaro" + std::to_string(death), nullptr, "EnemyUnit", nullptr);
            enemy.LastHitKind = row.hitKind;
            enemy.Die(false);
            EXPECT_TRUE(enemy.IsDeathHandled());
            if (Took(*ragdoll))
            {
                // The enemy still points to its ragdoll after Took has stopped it and put it back
                // in the pool.
                EXPECT_EQ(ragdoll.get(), enemy.RagdollEffect);
                ++ragdolls;
            }
            dies += Took(*die) ? 1 : 0;
        }
        if (row.someRagdolls)
        {
            EXPECT_GT(ragdolls, 0);
            EXPECT_LT(ragdolls, deaths);
        }
        else
        {
            EXPECT_EQ(0, ragdolls);
        }
        // A seen death shows one effect or the other, so the two counts must add up to all deaths:
        // 11 ragdolls out of 24, for example, leave 13 die effects.
        EXPECT_EQ(row.dieEffects ? deaths - ragdolls : 0, dies);
    }
    scene.MainCamera = nullptr;
}

// Three deaths share one event list. The first adds an event, and the count must then stay at 1
// for the enemy without a template and for the silent death.
TEST_F(EnemyUnitTest, ADeathTellsTheGameOfTheKilledTemplateButASilentDeathTellsNothing)
{
    std::unique_ptr<Ashgrave::CDieEffect> die = Pooled<Ashgrave::CDieEffect>(CEnemyUnit::kDieEffect, "Die");
    CSeeingCamera camera;
    scene.MainCamera = &camera;
    // Without ragdolls a seen death shows the die effect for certain, so the checks on it do not
    // depend on a draw.
    options.settings.SetRagdolls("Off");
    Ashgrave::CRPGMonstersTemplate* grunt = game.templates.GetOrCreateMonstersTemplate("Grunt");
    grunt->SetPropertyValue("Type", "2");
    grunt->SetPropertyValue("Subtype", "3");

    CEnemyUnit leader("Leader", nullptr, "EnemyUnit", nullptr);
    leader.SetPropertyValue("Template", "Grunt");
    leader.EnemyClass = 1;
    leader.LastPlayerHitWeaponType = 7;
    leader.Die(false);
    ASSERT_EQ(1u, game.events.size());
    // This reference points into the event vector and would be invalid once another event is
    // stored, so it is read before the next enemy dies.
    const Ashgrave::CGameEvent& kill = game.events.front();
    EXPECT_EQ(Ashgrave::GAME_EVENT_KILL_ENEMY, kill.type);
    EXPECT_EQ("Grunt", kill.name);
    EXPECT_EQ(2, kill.kind);
    EXPECT_EQ(3, kill.subtype);
    EXPECT_TRUE(kill.leader);
    EXPECT_EQ(7, kill.weaponSubtype);
    EXPECT_TRUE(Took(*die));

    CEnemyUnit nobody("Nobody", nullptr, "EnemyUnit", nullptr);
    // The missing template holds back the event alone; the death is still shown.
    nobody.Die(false);
    EXPECT_EQ(1u, game.events.size()) << "no template, no event";
    EXPECT_TRUE(Took(*die));

    CEnemyUnit culled("Culled", nullptr, "EnemyUnit", nullptr);
    culled.SetPropertyValue("Template", "Grunt");
    // This enemy does have a template, so the missing event is due to the silent flag. The death
    // counts as handled all the same.
    culled.Die(true);
    EXPECT_TRUE(culled.IsDeathHandled());
    EXPECT_EQ(1u, game.events.size());
    EXPECT_FALSE(die->IsActive()) << "a silent death shows nothing";
    scene.MainCamera = nullptr;
}

// --- the spawner ------------------------------------------------------------------------------------

/// A wave spawner that counts the enemies it is told of.
class CCountingSpawner : public Ashgrave::IEnemySpawnerLink
{
public:
    bool RemoveSpawnedUnit(CBaseUnit* unit) override
    {
        // The pointer is kept for comparison and counting only. The enemy may be in the middle of
        // its destruction, so it must not be used through this list.
        told.push_back(unit);
        return true;
    }
    std::vector<CBaseUnit*> told;
};

// Covers the three ways an enemy can go: released and then destroyed, destroyed without a release,
// and released with the notice switched off. The spawner stands outside the blocks because the
// enemies may still call it from their destructors.
TEST_F(EnemyUnitTest, TheSpawnerHearsOnceOfItsEnemysGoingUnlessItTookTheEnemyAwayItself)
{
    CCountingSpawner spawner;
    {
        CEnemyUnit released("Released", nullptr, "EnemyUnit", nullptr);
        released.Spawner = &spawner;
        released.ReleaseApiObject();
        EXPECT_EQ(std::vector<CBaseUnit*>{&released}, spawner.told);
    }
    EXPECT_EQ(1u, spawner.told.size()) << "the destruction after the release tells nothing more";
    {
        CEnemyUnit deleted("Deleted", nullptr, "EnemyUnit", nullptr);
        deleted.Spawner = &spawner;
    }
    EXPECT_EQ(2u, spawner.told.size()) << "a destruction without release tells it too";
    {
        CEnemyUnit culled("Culled", nullptr, "EnemyUnit", nullptr);
        culled.Spawner = &spawner;
        // With the flag off, neither the release nor the destruction at the end of the block may
        // reach the spawner, so the count stays at 2.
        culled.NotifySpawner = false;
        culled.ReleaseApiObject();
    }
    EXPECT_EQ(2u, spawner.told.size());
}

// --- the factory -----------------------------------------------------------------------------------

/// The game module's factories registered with the real logic module by a project load.
class EnemyUnitFactoryTest : public ActorFactoriesFixture::GameModuleTest
{
protected:
    void SetUp() override
    {
        // The base class sets up the logic module first; loading the project then registers the
        // game's factories with it, which the test looks up by name.
        GameModuleTest::SetUp();
        LoadProject();
    }
};

TEST_F(EnemyUnitFactoryTest, TheTablesEnemyFactoryMakesInstancedEnemiesAndTakesThemDownWithTheirComponents)
{
    ASSERT_NE(nullptr, dynamic_cast<Ashgrave::CEnemyUnitFactory*>(logic->ActorFactoryGet("EnemyUnit")));
    struct SRow
    {
        const char* how;
        std::function<TorvaneApi::IActor*()> make;
    };
    // Both ways of making an actor must give an enemy in the same condition, so the same checks
    // run on each.
    const SRow rows[] = {
        {"from a scene file", [this] { return logic->ActorAdd("Dedaro", "EnemyUnit", nullptr); }},
        {"at run time", [this] { return logic->ActorCreate("Dedaro", "EnemyUnit", nullptr); }},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.how);
        TorvaneApi::IActor* made = row.make();
        auto* enemy = dynamic_cast<CEnemyUnit*>(made);
        ASSERT_NE(nullptr, enemy);
        EXPECT_TRUE(enemy->IsInstanced());
        EXPECT_FALSE(enemy->GetAutomaticUpdate()) << "the scene updates its units";
        EXPECT_EQ(1, enemy->Faction);
        TorvaneApi::IComponent* node = logic->ComponentAdd("DedaroNodeComponent", "Node", nullptr);
        enemy->ComponentAdd(node);
        EXPECT_EQ(node, enemy->NodeComponent);
        // Removing the actor also destroys the enemy and its node, so none of the three pointers
        // may be used after this. The two empty lists also let the next row use the same actor and
        // component names again.
        logic->ActorRemove(made);
        EXPECT_TRUE(logic->ActorGetAll().empty());
        EXPECT_TRUE(logic->ComponentGetAll().empty()) << "the node component went with its enemy";
    }
}

}
