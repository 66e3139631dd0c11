// The monster wave spawner through the real logic module and the game's
// factory table: its factories with and without a trigger, its start at the
// scene's set-up, passes timed by elapsed milliseconds within the living cap
// and the wave quota, the clean-up of idle enemies once the player left,
// its save record; and the enemy classes and mutations with a seeded
// generator. The enemies are fakes behind the spawner's seam (SpawnedEnemy.h).

#include "tests/game/support/ActorFactoriesFixture.h"

#include "game/flow/GameManager.h"
#include "game/world/actors/ActorScene.h"
#include "game/world/actors/ActorTrigger.h"
#include "game/world/ai/dedaro/DedaroAIPlanner.h"
#include "game/flow/module/ActorFactoryTable.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/SceneRpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGMonstersTemplate.h"
#include "game/rules/rpg/data/RPGSpawnMonstersTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/base/save/LoadSaveManager.h"
#include "game/world/spawners/EnemyKinds.h"
#include "game/world/spawners/SpawnMonsters.h"
#include "game/world/spawners/SpawnMonstersFactory.h"
#include "game/world/spawners/SpawnedEnemy.h"
#include "game/world/units/AIUnit.h"
#include "game/world/units/enemies/EnemyUnit.h"

#include "tests/support/MemoryLog.h"

#include <Core/Event.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneMath/Vector3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;
using TorvaneMath::CVector3;

/// A dedaro as the spawner sees it: an AI unit with the enemy's level and
/// mutation rows that tells its spawner of its release, as enemies do.
class CFakeDedaro : public CAIUnit, public ISpawnedEnemy
{
public:
    // The rows start at "0" because the tests read them back as numbers: a mutation row that is
    // not 0 counts as switched on. A row that a test or helper asks for by name has to be added
    // here first.
    CFakeDedaro(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
        : CAIUnit(name, theScriptingObject, theTypeName, theFactory)
    {
        for (const char* row : {"Level", "Mutation_speed", "Mutation_defence", "Mutation_hand", "Mutation_health",
                                "Mutation_taunt", "Mutation_leader"})
            AddProperty(row)->SetValue("0");
    }
    // Stands in for the release of a real enemy: removing the actor deletes it, and the destructor
    // takes it off its spawner's list. The pointer must therefore be null once the spawner is
    // gone, or the call would reach a deleted object. Clearing notify keeps the release silent.
    ~CFakeDedaro() override
    {
        if (spawner != nullptr && notify)
            spawner->RemoveSpawnedUnit(this);
    }
    void SetSpawner(CSpawnMonsters* theSpawner) override { spawner = theSpawner; }
    void SetNotifySpawner(bool value) override { notify = value; }
    void SetStartInSpawnState(bool value) override { spawnState = value; }
    // EnemyClass is not declared in the fake but comes from one of its bases, so the value the
    // spawner sets is the same one the unit itself carries.
    void SetEnemyClass(int value) override { EnemyClass = value; }
    int GetEnemyClass() const override { return EnemyClass; }
    void SetThreatArea(float area) override { threat = area; }
    float GetThreatArea() const override { return threat; }
    void ForceTarget(TorvaneApi::IActor* target) override { forced = target; }

    // Not owned. The spawner sets it through SetSpawner and has to reset it to null when it goes
    // down before its enemies.
    CSpawnMonsters* spawner = nullptr;
    bool notify = true;
    // Starts as true so that a false can only come from a call to SetStartInSpawnState, as a
    // spawner with an instant exit makes.
    bool spawnState = true;
    // The enemy's own threat area. A spawner without a Threat_area leaves this 15 alone, which a
    // test tells apart from the 7 another spawner sets.
    float threat = 15.0f;
    TorvaneApi::IActor* forced = nullptr;
};

// The type name matters: a grunt's mesh maps to "EnemyUnit", so a spawner that creates its enemies
// by that name gets the fake instead of the game's own class.
const SFactoryRow kFakeDedaroRow = {"EnemyUnit", true, false, nullptr, 0};

/// The factory of a row of the game's table, by position.
TorvaneApi::IActorFactory* TableFactory(int position)
{
    // Positions count from 1 while the rows count from 0, so position 2 reads Rows()[1]. A row
    // without a maker gives null, which SetUp turns into a failure naming the position.
    const SActorFactoryRow& row = CActorFactoryTable::Rows()[static_cast<std::size_t>(position - 1)];
    return row.maker == nullptr ? nullptr : row.maker();
}

int AsInt(TorvaneApi::IActor* actor, const char* name) { return actor->GetPropertyValueAsInt(name); }

// Sets up one scene with a player unit, a wave template named "Wave" and a monster template named
// "Grunt". Tests change the template rows first and initialise a spawner afterwards, since the
// first pass happens during the initialisation.
class SpawnMonstersTest : public ActorFactoriesFixture::LogicModuleTest
{
protected:
    // The order counts: factories are registered before the first ActorAdd that needs them, the
    // scene exists before its grid and clock are touched, and the templates are ready before a
    // test makes a spawner. An assertion that fails here leaves later members null, which TearDown
    // allows for.
    void SetUp() override
    {
        LogicModuleTest::SetUp();
        LoadLogicProject();
        // The scene, plain units, the two spawners and the round trigger from the game's table.
        for (int position : {2, 4, 25, 26, 206})
        {
            TorvaneApi::IActorFactory* factory = TableFactory(position);
            ASSERT_NE(nullptr, factory) << "row " << position;
            logic->ActorFactoryRegister(factory);
        }
        // Takes the type name that the table's own enemy unit would have, which is why that row is
        // not among the positions registered above.
        logic->ActorFactoryRegister(new TGameActorFactory<CFakeDedaro>(kFakeDedaroRow));
        game.SetGameLog(&log);
        scene = dynamic_cast<CActorScene*>(logic->ActorAdd("Scene", "Scene", nullptr));
        ASSERT_NE(nullptr, scene);
        game.SetSceneStartMode(-1);
        game.OnSceneLoaded(false, "Level.scs");
        // The sizes must be in place before BuildPathGrid, which lays out the grid for them: 40 by
        // 40 units in cells of 1.
        scene->SetPropertyValue("World_width_units", "40");
        scene->SetPropertyValue("World_length_units", "40");
        scene->SetPropertyValue("World_cell_size", "1");
        scene->BuildPathGrid();
        ASSERT_NE(nullptr, scene->GetPathGrid());
        // The clock writes hours and minutes as one number, so 1200 is noon. That falls within the
        // day, and passes therefore use the day rate unless a test moves the clock.
        scene->GetDayNightCycle().SetCurrentTime(1200);
        hero = dynamic_cast<CBaseUnit*>(logic->ActorAdd("Player", "BaseUnit", nullptr));
        // About 21.2 units from the origin, where spawners stand by default. That is inside a
        // trigger of radius 30 there, and about 35.4 units away from the one a test places at
        // (-10, -10).
        hero->SetPosition(CVector3(15.0f, 0.0f, 15.0f));
        // The level tests count from this 7: a spawner level of "0" gives 7 and one of "-5" gives
        // 2.
        hero->GetRpgRecord().characterLevel = 7;
        player.unit = hero;
        scene->ComponentAdd(&player);
        ASSERT_EQ(hero, scene->GetPlayerUnit());
        // A fixed seed makes the rolls during the spawning repeat from run to run. Tests about
        // mutations seed again for each enemy.
        game.GetRandom().Seed(91);

        CRPGTemplateManager& templates = game.GetTemplates();
        waveTemplate = templates.GetOrCreateSpawnMonstersTemplate("Wave");
        waveTemplate->SetPropertyValue("Name", "Wave");
        // A first pass makes 2 enemies and the wave's quota is 6. Until the quota is reached one
        // enemy comes every 10 s, and in the idle phase one every 30 s. The expected counts in the
        // tests below are worked out from these numbers.
        for (const auto& number : std::map<std::string, std::string>{{"Nr_enemies", "2"},
                                                                    {"Max_nr_enemies", "6"},
                                                                    {"Spawn_enemies_rate", "1"},
                                                                    {"Spawn_enemies_time_rate", "10"},
                                                                    {"Idle_Spawn_enemies_rate", "1"},
                                                                    {"Idle_Spawn_enemies_time_rate", "30"}})
            waveTemplate->SetPropertyValue(number.first, number.second);
        // The wave names its enemies by template. "Grunt" must exist under the same name, with a
        // mesh that has an actor type, for a pass to make anything.
        waveTemplate->AddUsedTemplate("Grunt");
        CRPGMonstersTemplate* grunt = templates.GetOrCreateMonstersTemplate("Grunt");
        grunt->SetPropertyValue("Name", "Grunt");
        grunt->SetPropertyValue("Mesh", kDedaroMeshM1);
        // No grunt leads unless a test says so: a leader's level and size differ.
        leaderChance = &CEnemyMutationChances::Find(kDedaroMeshM1)->leader;
        // The pointer leads into the chance table the whole process shares, so the old value is
        // kept and put back by TearDown. A chance of 0 is never above a draw, hence no roll
        // succeeds.
        savedLeaderChance = *leaderChance;
        *leaderChance = 0.0f;
    }

    void TearDown() override
    {
        // Null when SetUp stopped before it reached the chance table; then there is nothing to put
        // back.
        if (leaderChance != nullptr)
            *leaderChance = savedLeaderChance;
        // The player is a member of the fixture, not an actor the logic module made, so it leaves
        // the scene before the base class takes the project down. A test that has already reset
        // the project sets scene to null and skips this step.
        if (scene != nullptr && player.GetParentActor() == scene)
            scene->ComponentRemove(&player);
        // The game manager outlives the test, and so would its templates: a "Wave" with changed
        // rows would otherwise reach the next test.
        game.GetTemplates().ClearSpawnMonstersTemplates();
        game.GetTemplates().ClearMonstersTemplates();
        LogicModuleTest::TearDown();
    }

    /// A spawner a scene file holds, of the template, at the origin.
    CSpawnMonsters* FileSpawner(const std::string& type, const std::string& name = "Spawner")
    {
        // ActorAdd makes the actor as a scene file would, without a trigger of its own, whereas
        // ActorCreate gives an "EnemySpawner" one. The spawner is not initialised yet, so the
        // caller can still set rows that the first pass must see.
        auto* spawner = dynamic_cast<CSpawnMonsters*>(logic->ActorAdd(name, type, nullptr));
        EXPECT_NE(nullptr, spawner);
        spawner->SetPropertyValue("Template", "Wave");
        return spawner;
    }

    /// A started trigger-less spawner after its first pass.
    CSpawnMonsters* StartedSpawner()
    {
        // Without a trigger there is nothing to wait for, so Initialize starts the spawner and
        // runs the first pass at once. With the fixture's template that leaves 2 enemies in the
        // list.
        CSpawnMonsters* spawner = FileSpawner("EnemySpawnerNoTrigger");
        spawner->Initialize();
        EXPECT_TRUE(spawner->IsStarted());
        return spawner;
    }

    // Hands the spawner an event by its id, so a test can feign a trigger's enter without moving
    // the player.
    static void Raise(CSpawnMonsters* spawner, int id)
    {
        Core::CEvent event;
        event.SetID(id);
        spawner->RaiseEvent(&event);
    }

    // One object shared by all tests of the process; whatever a test changes in it has to be
    // undone or set again.
    CRPGGameManager& game = GetRPGGameManager();
    TestSupport::CMemoryLog log;
    // Belongs to the logic module. A test that resets the project must set it to null, because
    // TearDown looks at it.
    CActorScene* scene = nullptr;
    CBaseUnit* hero = nullptr;
    GameShellFakes::FakeHumanPlayer player;
    CRPGSpawnMonstersTemplate* waveTemplate = nullptr;
    // Points at the leader chance of the grunt's mesh. Successful rolls raise the value in place,
    // so a test may leave it higher than it found it.
    float* leaderChance = nullptr;
    float savedLeaderChance = 0.0f;
};

// --- factories -------------------------------------------------------------------------

TEST_F(SpawnMonstersTest, TheFactoryRowsMakeSpawnersWithAndWithoutTheirOwnTrigger)
{
    for (const char* type : {"EnemySpawner", "EnemySpawnerNoTrigger"})
    {
        SCOPED_TRACE(type);
        TorvaneApi::IActorFactory* factory = logic->ActorFactoryGet(type);
        TorvaneApi::IEventHandlerBlueprint* declared = factory->GetBlueprint();
        for (std::int16_t id : {200, 201})
        {
            ASSERT_NE(nullptr, declared->GetEventHandler(id));
            EXPECT_EQ(TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, declared->GetEventHandler(id)->GetCallConvention());
        }
        // A scene file's spawner comes bare.
        TorvaneApi::IActor* bare = logic->ActorAdd(std::string("Bare") + type, type, nullptr);
        EXPECT_NE(nullptr, dynamic_cast<CSpawnMonsters*>(bare));
        EXPECT_FALSE(bare->GetAutomaticUpdate());
        EXPECT_TRUE(bare->ComponentGetAll().empty());
        logic->ActorRemove(bare);
    }

    // ActorCreate is the run-time way to make a spawner. It marks the spawner as Instanced and,
    // for the type with a trigger, also builds a round trigger named "RoundTrigger_" plus the
    // spawner's name, attached as its component and watching "Player".
    auto* north = dynamic_cast<CSpawnMonsters*>(logic->ActorCreate("North", "EnemySpawner", nullptr));
    ASSERT_NE(nullptr, north);
    EXPECT_TRUE(north->IsInstanced());
    EXPECT_FALSE(north->GetAutomaticUpdate());
    CActorTrigger* trigger = north->GetTrigger();
    ASSERT_NE(nullptr, trigger);
    EXPECT_EQ("RoundTrigger_North", trigger->GetName());
    EXPECT_EQ("RoundTrigger", trigger->GetTypeName());
    EXPECT_EQ(north, trigger->GetParentActor());
    EXPECT_EQ("Player", trigger->GetPropertyValue("Actor_reference"));
    EXPECT_TRUE(trigger->IsInstanced());
    // Its spawner updates it: the logic module only updates actors nobody owns.
    EXPECT_TRUE(trigger->GetAutomaticUpdate()) << "a run-time round trigger keeps the actor's own setting";
    ASSERT_NE(nullptr, north->GetBlueprint()->GetEventHandler(200));
    ASSERT_NE(nullptr, north->GetBlueprint()->GetEventHandler(201));
    // The trigger stands at the spawner and moves with it.
    north->SetPosition(CVector3(3.0f, 0.0f, -2.0f));
    EXPECT_EQ(CVector3(3.0f, 0.0f, -2.0f), trigger->GetPosition());

    auto* south = dynamic_cast<CSpawnMonsters*>(logic->ActorCreate("South", "EnemySpawnerNoTrigger", nullptr));
    ASSERT_NE(nullptr, south);
    EXPECT_TRUE(south->IsInstanced());
    EXPECT_EQ(nullptr, south->GetTrigger());
    EXPECT_TRUE(south->ComponentGetAll().empty());

    // An Instanced spawner takes its Instanced trigger with it.
    logic->ActorRemove(north);
    // ActorGet throws for a name it does not know, so the exception is the proof that the trigger
    // went together with its spawner.
    EXPECT_THROW(logic->ActorGet("RoundTrigger_North"), Core::CCoreException);
    logic->ActorRemove(south);

    // A scene file's spawner takes the trigger the file attaches.
    CSpawnMonsters* filed = FileSpawner("EnemySpawner", "Filed");
    TorvaneApi::IActor* fileTrigger = logic->ActorAdd("FiledTrigger", "RoundTrigger", nullptr);
    // Attaching is all it takes: the spawner recognises the trigger among the components added to
    // it, and detaching clears the pointer again.
    filed->ComponentAdd(fileTrigger);
    EXPECT_EQ(fileTrigger, filed->GetTrigger());
    EXPECT_TRUE(fileTrigger->GetPlaceable());
    filed->ComponentRemove(fileTrigger);
    EXPECT_EQ(nullptr, filed->GetTrigger()) << "a detached trigger is forgotten";
}

// --- start ---------------------------------------------------------------------------------

TEST_F(SpawnMonstersTest, TheScenesSetUpStartsATriggerlessSpawnerAndAnEarlyEnterIsReplayed)
{
    // Two spawners go through the same set-up. One has no trigger and sets its exit and threat
    // area, the other waits for a trigger and keeps the defaults, so each setting is checked next
    // to a spawner that lacks it.
    CSpawnMonsters* alone = FileSpawner("EnemySpawnerNoTrigger", "Alone");
    alone->SetPropertyValue("Spawn_exit", "Instant");
    alone->SetPropertyValue("Threat_area", "7");
    CSpawnMonsters* guarded = FileSpawner("EnemySpawner", "Guarded");
    auto* trigger = dynamic_cast<CActorTrigger*>(logic->ActorAdd("Gate", "RoundTrigger", nullptr));
    guarded->ComponentAdd(trigger);
    guarded->SetPosition(CVector3(-10.0f, 0.0f, -10.0f));
    // The player is far from the trigger; an enter before the set-up is remembered.
    Raise(guarded, CActorTrigger::kEnterEvent);
    EXPECT_FALSE(guarded->IsStarted());
    // Rules out the other way to start: the player is not inside, so a start during the set-up can
    // only come from the remembered enter.
    ASSERT_FALSE(trigger->IsReferenceInside());

    // Stands for the scene's set-up, which initialises the spawners in it. Neither of the two is
    // initialised by hand here.
    scene->SortSceneActors();
    EXPECT_TRUE(alone->IsStarted());
    EXPECT_TRUE(guarded->IsStarted()) << "the early enter replayed";
    ASSERT_EQ(2u, alone->GetSpawnedUnits().size()) << "the first pass makes Nr_enemies";
    // Both spawners made their first pass of 2, and the scene counts over all its spawners: 2 + 2
    // = 4.
    EXPECT_EQ(4, scene->CountSpawnedDedaros());
    auto* first = dynamic_cast<CFakeDedaro*>(alone->GetSpawnedUnits()[0]);
    ASSERT_NE(nullptr, first);
    // Names are the spawner's name, "_Enemy" and a number from 0. Two spawners with the same name
    // would therefore make enemies with clashing names.
    EXPECT_EQ("Alone_Enemy0", first->GetName());
    EXPECT_EQ(alone, first->spawner);
    EXPECT_FALSE(first->spawnState) << "an instant exit";
    EXPECT_FLOAT_EQ(7.0f, first->threat);
    EXPECT_FLOAT_EQ(15.0f, dynamic_cast<CFakeDedaro*>(guarded->GetSpawnedUnits()[0])->threat) << "the enemy's own";
    alone->SendSpawnedUnitsAtPlayer();
    EXPECT_EQ(hero, first->forced);
    EXPECT_TRUE(dynamic_cast<CFakeDedaro*>(guarded->GetSpawnedUnits()[0])->spawnState);
    EXPECT_EQ("Grunt", first->GetPropertyValue("Template"));
    // Enemies are not saved one by one. The spawner's own record stands in for them by leaving the
    // living out of the wave's count.
    EXPECT_FALSE(first->IsSerializable());
    const std::vector<CBaseUnit*> units = scene->GetUnits();
    EXPECT_NE(units.end(), std::find(units.begin(), units.end(), first)) << "the scene lists it";
    EXPECT_LE(first->GetPosition().Distance(alone->GetPosition()), 5.0f);

    // The trigger's reference walking in starts nothing new; walking out stops the passes.
    hero->SetPosition(CVector3(-10.0f, 0.0f, -9.0f));
    // The player now stands 1 unit from the trigger at (-10, -10). The spawner's update also
    // updates its trigger, so a single short step is enough to notice the entry, and likewise the
    // exit further down.
    guarded->Update(40);
    EXPECT_TRUE(guarded->IsRunning());
    hero->SetPosition(CVector3(15.0f, 0.0f, 15.0f));
    guarded->Update(40);
    EXPECT_FALSE(guarded->IsRunning());

    // The scene's release removes every enemy its spawners still hold, and their save registrations.
    ASSERT_EQ(scene->GetSaveManager(), alone->GetOwner());
    // Release empties the scene but does not delete it, so the scene and the spawner can still be
    // asked for their counts afterwards. Walking through all actors then shows that no enemy
    // stayed behind in the logic module.
    scene->Release();
    EXPECT_EQ(0, scene->CountSpawnedDedaros());
    EXPECT_EQ(0, alone->GetSpawnedCount());
    EXPECT_EQ(nullptr, alone->GetOwner());
    for (TorvaneApi::IActor* actor : logic->ActorGetAll())
        EXPECT_EQ(nullptr, dynamic_cast<CFakeDedaro*>(actor)) << actor->GetName();
}

TEST_F(SpawnMonstersTest, AnInactiveOrMissingTemplateSpawnsNothingAndBadNumbersAreRefusedInOneLine)
{
    // Must be switched off before the spawner is initialised, because a trigger-less spawner would
    // make its first pass right there.
    waveTemplate->SetPropertyValue("Active", "0");
    CSpawnMonsters* inactive = FileSpawner("EnemySpawnerNoTrigger", "Inactive");
    inactive->Initialize();
    EXPECT_FALSE(inactive->IsActive());
    EXPECT_EQ(0, inactive->GetSpawnedCount());
    // The game event that switches the template on reaches the scene's spawners of it.
    scene->SortSceneActors();
    waveTemplate->SetPropertyValue("Active", "1");
    // A template of another name leaves the spawner alone. The change to the row does not reach
    // the spawner by itself either: it turns active when the call names its own template.
    CSceneRpgWorld().ApplyEnemySpawnerTemplate("Other");
    EXPECT_FALSE(inactive->IsActive());
    CSceneRpgWorld().ApplyEnemySpawnerTemplate("Wave");
    EXPECT_TRUE(inactive->IsActive());

    CSpawnMonsters* nobody = FileSpawner("EnemySpawnerNoTrigger", "Nobody");
    nobody->SetPropertyValue("Template", "NoSuchWave");
    // A template name that matches nothing is no error: the spawner initialises, stays inactive
    // and makes no enemy.
    nobody->Initialize();
    EXPECT_FALSE(nobody->IsActive());
    EXPECT_EQ(0, nobody->GetSpawnedCount());

    // A count that would make the spawner make without bound is refused, once, and nothing is lost.
    log.Clear();
    // Both values are refused and leave the numbers in force, 15 and 3, as they were. Each refusal
    // writes one log line and the accepted "4" writes none, which makes the 2 lines counted below.
    // A row that does not exist throws instead.
    nobody->SetPropertyValue("Max_Alive_Monsters_Allowed", "5000");
    nobody->SetPropertyValue("No_Zmbies_ToKill_InOneRound", "nan");
    EXPECT_EQ(15, nobody->GetLivingCap());
    EXPECT_EQ(3, nobody->GetEnemiesPerBatch());
    EXPECT_EQ("15", nobody->GetPropertyValue("Max_Alive_Monsters_Allowed"));
    nobody->SetPropertyValue("Max_Alive_Monsters_Allowed", "4");
    EXPECT_EQ(4, nobody->GetLivingCap());
    EXPECT_EQ(2u, log.Lines().size());
    EXPECT_THROW(nobody->SetPropertyValue("No_such_row", "1"), Core::CCoreException);
}

// --- passes and waves ------------------------------------------------------------------------

TEST_F(SpawnMonstersTest, PassesFollowTheElapsedMillisecondsWithinTheCapAndTheQuota)
{
    CSpawnMonsters* spawner = StartedSpawner();
    ASSERT_EQ(2, spawner->GetSpawnedCount());
    // One enemy every 10 s by day: the pass comes with the update after the timer ran out.
    spawner->Update(9999);
    // 9999 + 1 = 10000 ms use up the timer, yet no enemy appears in this update. The next one,
    // however short, finds the timer run out and makes the pass, which takes the list from 2 to 3.
    spawner->Update(1);
    EXPECT_EQ(2, spawner->GetSpawnedCount());
    spawner->Update(40);
    EXPECT_EQ(3, spawner->GetSpawnedCount());

    // The cap holds the list; the quota, checked before a pass, turns the spawner idle.
    spawner->SetPropertyValue("Max_Alive_Monsters_Allowed", "5");
    // Far more time than the cap leaves room for: 3 enemies grow to 5 and the remaining passes are
    // refused. The wave's count stops at 5 as well, since a refused pass counts for nothing.
    for (int i = 0; i < 20; ++i)
        spawner->Update(10000);
    EXPECT_EQ(5, spawner->GetSpawnedCount());
    EXPECT_EQ(5, spawner->GetSpawnedInWave());
    // Removing the actor runs the fake's destructor, which reports to the spawner. The list and
    // the living count both drop to 4, while the wave's count keeps its 5.
    logic->ActorRemove(spawner->GetSpawnedUnits()[0]);
    EXPECT_EQ(4, spawner->GetLivingCount()) << "the enemy's release lowers the living count";
    // Two updates, because a pass comes with the update after the one that used up the timer. One
    // place is free, so the list returns to 5 and the wave reaches its quota of 6.
    spawner->Update(10000);
    spawner->Update(10000);
    EXPECT_EQ(6, spawner->GetSpawnedInWave());
    EXPECT_FALSE(spawner->IsIdle()) << "the cap refused the pass before the quota was looked at";
    // Frees a place so that the cap lets the next pass through. That pass finds 6 of 6 made, turns
    // the spawner idle and makes one enemy at the idle rate: the wave counts 7 and the list is
    // back at 5.
    logic->ActorRemove(spawner->GetSpawnedUnits()[0]);
    spawner->Update(10000);
    spawner->Update(10000);
    EXPECT_TRUE(spawner->IsIdle());
    EXPECT_EQ(7, spawner->GetSpawnedInWave()) << "the idle pass goes beyond the quota";
    EXPECT_EQ(5, spawner->GetSpawnedCount());
    EXPECT_FALSE(spawner->RemoveSpawnedUnit(hero)) << "not its enemy";

    // A pass stops at the cap, however many it was to make.
    waveTemplate->SetPropertyValue("Nr_enemies", "5");
    CSpawnMonsters* capped = FileSpawner("EnemySpawnerNoTrigger", "Capped");
    capped->SetPropertyValue("Max_Alive_Monsters_Allowed", "3");
    capped->Initialize();
    EXPECT_EQ(3, capped->GetSpawnedCount());
}

TEST_F(SpawnMonstersTest, ARespawnComesAfterTheHoursAndADefenceWaveAfterThePause)
{
    // A quota equal to the first pass of 2 makes the wave complete at once, and an idle rate of 0
    // keeps the idle phase from adding enemies that would blur the counts.
    waveTemplate->SetPropertyValue("Max_nr_enemies", "2");
    waveTemplate->SetPropertyValue("Idle_Spawn_enemies_rate", "0");
    CSpawnMonsters* spawner = StartedSpawner();
    // Ends because each removal shortens the list through the enemy's destructor; the front is
    // read afresh every time, as the list changes under the loop.
    while (spawner->GetSpawnedCount() > 0)
        logic->ActorRemove(spawner->GetSpawnedUnits()[0]);
    // The first update uses up the 10 s timer, the second makes the pass that finds the quota met.
    // The idle phase thus begins at 1200, the hour the respawn is measured from.
    spawner->Update(10000);
    spawner->Update(40);
    ASSERT_TRUE(spawner->IsIdle());
    // 24 hours after the idle start (the next day at the same hour) the wave starts again with a first pass.
    scene->GetDayNightCycle().SetDayCount(1);
    scene->GetDayNightCycle().SetCurrentTime(1100);
    // Three steps of 30 s leave room for the idle timer to run out and for the update after it. If
    // nothing respawns, the reason is the game clock and not a timer still running.
    for (int i = 0; i < 3; ++i)
        spawner->Update(30000);
    EXPECT_TRUE(spawner->IsIdle()) << "23 hours are not enough";
    EXPECT_EQ(0, spawner->GetSpawnedCount());
    scene->GetDayNightCycle().SetCurrentTime(1200);
    for (int i = 0; i < 3; ++i)
        spawner->Update(30000);
    EXPECT_EQ(2, spawner->GetSpawnedCount()) << "a first pass of Nr_enemies";

    CSpawnMonsters* defence = FileSpawner("EnemySpawnerNoTrigger", "Defence");
    defence->SetPropertyValue("Pause_between_waves", "5");
    defence->SetPropertyValue("Day_enemies_increment", "1.5");
    defence->Initialize();
    EXPECT_EQ(1, defence->GetDayRate());
    defence->ResetWaves(true);
    defence->Update(40);
    EXPECT_FALSE(defence->IsIdle()) << "the pause ended the idle phase";
    EXPECT_EQ(1, defence->GetDayRate()) << "the whole part of 1";
    // Both increments are added with their fraction and the whole part is taken at the end.
    // Cutting after each step would give 1, 2, 3 instead of 4. A new wave also starts its count of
    // made enemies at 0.
    defence->AdvanceWave();
    EXPECT_EQ(4, defence->GetDayRate()) << "1 + 1.5 + 1.5 = 4";
    EXPECT_EQ(0, defence->GetSpawnedInWave());
}

TEST_F(SpawnMonstersTest, DayAndNightAndTheTimeWindowFollowTheClock)
{
    // The day runs from 559 to 1959, both included. The next minute after 1959 is 2000, so these
    // rows touch both edges from either side.
    const std::vector<std::pair<int, bool>> days = {{558, false}, {559, true}, {1959, true}, {2000, false}, {0, false}};
    for (const auto& row : days)
        EXPECT_EQ(row.second, CSpawnMonsters::IsDayTime(row.first)) << row.first;

    CSpawnMonsters* spawner = FileSpawner("EnemySpawnerNoTrigger");
    EXPECT_FALSE(spawner->HasTimeWindow());
    struct SWindow
    {
        const char* start;
        const char* end;
        int time;
        bool inside;
    };
    // A window whose start is later than its end runs over midnight: 2200 to 600 holds 2200, 300
    // and also 600 itself. A window within one day leaves out both its ends, so 600 to 2200 holds
    // 1200 but neither 600 nor 2200.
    const SWindow windows[] = {{"2200", "600", 2200, true}, {"2200", "600", 300, true}, {"2200", "600", 600, true},
                               {"2200", "600", 1200, false}, {"600", "2200", 600, false},
                               {"600", "2200", 2200, false}, {"600", "2200", 1200, true}};
    for (const SWindow& row : windows)
    {
        spawner->SetPropertyValue("Start_TimeOfDay", row.start);
        spawner->SetPropertyValue("End_TimeOfDay", row.end);
        EXPECT_TRUE(spawner->HasTimeWindow());
        EXPECT_EQ(row.inside, spawner->IsInTimeWindow(row.time)) << row.start << "-" << row.end << " " << row.time;
    }
    // Outside its window a spawner makes nothing.
    scene->GetDayNightCycle().SetCurrentTime(2300);
    // The window is still 600 to 2200 from the last row, and 2300 lies outside. The spawner starts
    // all the same but its first pass makes nothing.
    spawner->Initialize();
    EXPECT_TRUE(spawner->IsStarted());
    EXPECT_EQ(0, spawner->GetSpawnedCount());
    scene->GetDayNightCycle().SetCurrentTime(1300);
    // Back inside the window an ordinary pass follows after the usual 10 s. It makes 1 enemy at
    // the day rate; the missed first pass of 2 is not made up for.
    spawner->Update(10000);
    spawner->Update(40);
    EXPECT_EQ(1, spawner->GetSpawnedCount()) << "a pass of the day rate";
}

TEST_F(SpawnMonstersTest, TheLevelFollowsThePlayerAndTheClass)
{
    struct SLevel
    {
        const char* level;
        const char* enemyClass;
        bool withPlayer;
        int expected;
    };
    // A positive level is taken as it is and 0 means the player's 7. A negative one is added to
    // it: 7 - 5 = 2, and 7 - 20 ends at the lowest level, 1. Beyond -1000 the rest goes on top:
    // -1003 gives 7 + 3 = 10. Without a player the result is 1. The class adds to that: Leader 2,
    // Miniboss 3, Boss 4, so 3 becomes 5, 6 and 7.
    const SLevel rows[] = {{"3", "Normal", true, 3},   {"-5", "Normal", true, 2},  {"-1003", "Normal", true, 10},
                           {"0", "Normal", true, 7},   {"0", "Normal", false, 1},  {"-20", "Normal", true, 1},
                           {"3", "Leader", true, 5},   {"3", "Miniboss", true, 6}, {"3", "Boss", true, 7}};
    int made = 0;
    for (const SLevel& row : rows)
    {
        SCOPED_TRACE(std::string(row.level) + " " + row.enemyClass);
        player.unit = row.withPlayer ? hero : nullptr;
        // The counter keeps the names apart. Enemies outlive the spawner removed at the end of the
        // loop and are named after it, so a repeated name would meet theirs.
        CSpawnMonsters* spawner = FileSpawner("EnemySpawnerNoTrigger", "Levels" + std::to_string(made++));
        spawner->SetPropertyValue("Level", row.level);
        spawner->SetPropertyValue("EnemyClass", row.enemyClass);
        spawner->Initialize();
        ASSERT_FALSE(spawner->GetSpawnedUnits().empty());
        CBaseUnit* enemy = spawner->GetSpawnedUnits()[0];
        EXPECT_EQ(row.expected, AsInt(enemy, "Level"));
        // A class other than Normal always scales; a Normal enemy of scale 100 stays as it is.
        const float size = std::string(row.enemyClass) == "Normal" ? 1.0f
                           : std::string(row.enemyClass) == "Leader" ? 1.2f
                           : std::string(row.enemyClass) == "Miniboss" ? 1.3f : 1.4f;
        EXPECT_FLOAT_EQ(size, enemy->GetScale().x);
        logic->ActorRemove(spawner);
    }
    player.unit = hero;
}

// --- clean-up and saving ------------------------------------------------------------------------

TEST_F(SpawnMonstersTest, AfterThePlayerLeftIdleEnemiesGoThreeASecondAndTheNextEntryStartsAfresh)
{
    waveTemplate->SetPropertyValue("Nr_enemies", "5");
    waveTemplate->SetPropertyValue("Destroy_enemies", "1");
    waveTemplate->SetPropertyValue("Destroy_enemies_time", "2");
    CSpawnMonsters* spawner = FileSpawner("EnemySpawner");
    spawner->SetPropertyValue("Inactivate_distance", "0");
    auto* trigger = dynamic_cast<CActorTrigger*>(logic->ActorAdd("Gate", "RoundTrigger", nullptr));
    spawner->ComponentAdd(trigger);
    // The player stands about 21.2 units away, inside this radius, so the initialisation finds the
    // player there and starts the spawner without an enter event. The radius has to be set before
    // that.
    trigger->SetPropertyValue("Radius", "30");
    spawner->Initialize();
    ASSERT_TRUE(spawner->IsRunning()) << "the player stands inside";
    ASSERT_EQ(5, spawner->GetSpawnedCount());
    // One enemy hunts near the player: it stays.
    CBaseUnit* near = spawner->GetSpawnedUnits()[4];
    dynamic_cast<CFakeDedaro*>(near)->threat = 1000.0f;

    // About 141 units from the origin: outside the trigger and beyond the threat area of 15 that
    // four enemies have, but well within the 1000 given to the fifth.
    hero->SetPosition(CVector3(100.0f, 0.0f, 100.0f));
    spawner->Update(40);
    ASSERT_FALSE(spawner->IsRunning());
    // 40 + 1960 = 2000 ms have been handed over by the end of this update, but the check looks at
    // the time gathered before it. The clean-up therefore begins with the next update.
    spawner->Update(1960);
    EXPECT_EQ(5, spawner->GetSpawnedCount()) << "2 s have not passed when the update begins";
    spawner->Update(40);
    EXPECT_EQ(2, spawner->GetSpawnedCount()) << "the first three";
    // The update of 40 ms that removed the first batch already counts towards the next second: 40
    // + 959 = 999 ms, one short of it.
    spawner->Update(959);
    EXPECT_EQ(2, spawner->GetSpawnedCount()) << "the batch's second began with the last update";
    // Reaches 1000 ms. Two enemies are left, fewer than the batch of three, and the hunting one is
    // passed over, so a single enemy goes.
    spawner->Update(1);
    ASSERT_EQ(1, spawner->GetSpawnedCount()) << "a second later the rest but the hunter";
    EXPECT_EQ(near, spawner->GetSpawnedUnits()[0]);
    EXPECT_EQ(5, spawner->GetLivingCount()) << "destroyed enemies do not lower it";

    // The last enemy is taken away by hand, since it would never become idle while the player is
    // inside its threat area. With the list empty, the next clean-up ends the start.
    logic->ActorRemove(near);
    spawner->Update(2000);
    spawner->Update(40);
    EXPECT_FALSE(spawner->IsStarted()) << "an empty list ends the start";
    // About 1.4 units from the trigger. As the start has ended, this entry counts as a new one and
    // brings the full first pass of 5 instead of a pass at the day rate.
    hero->SetPosition(CVector3(1.0f, 0.0f, 1.0f));
    spawner->Update(40);
    EXPECT_TRUE(spawner->IsRunning());
    EXPECT_EQ(5, spawner->GetSpawnedCount()) << "a first pass again";
}

TEST_F(SpawnMonstersTest, TheSaveRecordKeepsTheWaveLessTheLivingAndTheSceneReleaseTakesTheEnemies)
{
    waveTemplate->SetPropertyValue("Nr_enemies", "8");
    waveTemplate->SetPropertyValue("Max_nr_enemies", "8");
    waveTemplate->SetPropertyValue("Spawn_enemies_rate", "3");
    CSpawnMonsters* spawner = StartedSpawner();
    ASSERT_EQ(8, spawner->GetSpawnedCount());
    // The list shrinks with each removal, so the front is taken five times. Of 8 enemies made, 3
    // stay alive.
    for (int i = 0; i < 5; ++i)
        logic->ActorRemove(spawner->GetSpawnedUnits()[0]);
    ASSERT_EQ(3, spawner->GetLivingCount());
    ASSERT_EQ(spawner->GetOwner(), scene->GetSaveManager()) << "registered at its initialisation";
    // False writes the record and true, further down, reads it back. The record is written now,
    // with 8 made and 3 alive, before the spawner changes again.
    ASSERT_TRUE(scene->GetSaveManager()->SerializeFile("scene.sav", false));

    // Moves the spawner away from what was saved: the quota of 8 is met, so it turns idle and
    // makes one enemy at the idle rate, which brings the list to 4.
    spawner->Update(10000);
    spawner->Update(40);
    ASSERT_TRUE(spawner->IsIdle());
    ASSERT_TRUE(scene->GetSaveManager()->SerializeFile("scene.sav", true));
    EXPECT_EQ(5, spawner->GetSpawnedInWave()) << "8 spawned, 3 alive";
    // Ends the idle phase so that a normal pass can run at once. The loaded count of 5 leaves room
    // for 3 under the quota of 8, and the day rate is 3: the 4 enemies in the list become 7.
    spawner->ResetWaves(false);
    spawner->Update(40);
    EXPECT_EQ(7, spawner->GetSpawnedCount()) << "the missing enemies come again";
}

TEST_F(SpawnMonstersTest, SpawnerAndEnemiesComeDownInAnyOrder)
{
    CSpawnMonsters* first = StartedSpawner();
    // Kept as a plain pointer because the enemy must outlive its spawner here; the logic module
    // owns both.
    auto* enemy = dynamic_cast<CFakeDedaro*>(first->GetSpawnedUnits()[0]);
    // The spawner goes first: its enemies no longer name it.
    logic->ActorRemove(first);
    EXPECT_EQ(nullptr, enemy->spawner);
    // The enemy's destructor looks at its spawner pointer. Had the spawner not cleared it, this
    // removal would call into an object that no longer exists.
    logic->ActorRemove(enemy);
    // A project reset takes scene, spawner and enemies apart whatever their order.
    CSpawnMonsters* second = FileSpawner("EnemySpawnerNoTrigger", "Zulu");
    second->Initialize();
    ASSERT_EQ(2, second->GetSpawnedCount());
    // The player belongs to the fixture and must be out of the scene before the reset deletes it.
    // Setting scene to null afterwards keeps TearDown from touching the deleted actor.
    scene->ComponentRemove(&player);
    scene = nullptr;
    LoadLogicProject();
    EXPECT_TRUE(logic->ActorGetAll().empty());
}

// --- classes and mutations ---------------------------------------------------------------------

/// A spawner whose enemies are of the mesh, and a dedaro to dress, outside any scene.
class EnemyMutationsTest : public SpawnMonstersTest
{
protected:
    /// The spawner's enemy template of that mesh; the spawner makes none itself.
    CSpawnMonsters* MutatingSpawner(const std::string& mesh, const std::string& enemyClass)
    {
        // The "Grunt" template is shared by all spawners, so a second call with another mesh
        // changes it for the earlier ones too. Tests finish with one spawner before they ask for
        // the next mesh.
        game.GetTemplates().GetOrCreateMonstersTemplate("Grunt")->SetPropertyValue("Mesh", mesh);
        // An inactive template keeps Initialize from spawning, so no enemies are made and no draws
        // are spent on them. The tests call the spawner's roll and mutation steps themselves on a
        // dedaro of their own.
        waveTemplate->SetPropertyValue("Active", "0");
        CSpawnMonsters* spawner = FileSpawner("EnemySpawnerNoTrigger", "Mutator" + std::to_string(made++));
        spawner->SetPropertyValue("EnemyClass", enemyClass);
        spawner->Initialize();
        return spawner;
    }
    /// A dedaro with base health 80, defence 3 and every skill at level 5.
    std::unique_ptr<CFakeDedaro> Dedaro()
    {
        // Built directly and not by the logic module, so the caller owns it and it is gone at the
        // end of the caller's scope.
        auto dedaro = std::make_unique<CFakeDedaro>("Dedaro" + std::to_string(made++), nullptr, "EnemyUnit", nullptr);
        dedaro->GetRpgRecord().GetSecondaryAttribute(RPG_HEALTH)->SetBase(80.0f);
        dedaro->GetRpgRecord().GetSecondaryAttribute(RPG_DEFENSE)->SetBase(3.0f);
        // Walks the skill kinds from the first to the last, both included, and relies on their
        // values following one another without gaps.
        for (int kind = RPG_MELEE; kind <= RPG_SURVIVAL; ++kind)
            dedaro->GetRpgRecord().GetSkill(kind)->SetLevel(5);
        return dedaro;
    }
    static std::vector<std::string> Mutations(CBaseUnit& unit)
    {
        std::vector<std::string> on;
        // The order of this list is the order of the result. Expected lists are compared element
        // by element and have to name their rows in the same order, the leader's last.
        for (const char* row : {"Mutation_speed", "Mutation_defence", "Mutation_hand", "Mutation_health",
                                "Mutation_taunt", "Mutation_leader"})
            if (unit.GetPropertyValueAsInt(row) != 0)
                on.push_back(row);
        return on;
    }
    int made = 0;
};

TEST_F(EnemyMutationsTest, BossesMinibossesAndLeadersGetOneOrTwoMutationsOrThoseAskedFor)
{
    struct SRandomClass
    {
        const char* enemyClass;
        int expectedClass;
        std::size_t fewest, most;
    };
    // The last two numbers are the fewest and the most mutations drawn at random: one for a
    // Miniboss, one or two for a Boss and a Leader. A Leader's own mark is not part of that
    // number.
    const SRandomClass rows[] = {{"Miniboss", 2, 1, 1}, {"Boss", 3, 1, 2}, {"Leader", 1, 1, 2}};
    for (const SRandomClass& row : rows)
    {
        CSpawnMonsters* spawner = MutatingSpawner(kDedaroMeshM1, row.enemyClass);
        std::set<std::size_t> counts;
        // Forty seeds give forty repeatable draws, enough for each possible number of mutations to
        // turn up at least once.
        for (std::uint32_t seed = 1; seed <= 40; ++seed)
        {
            SCOPED_TRACE(std::string(row.enemyClass) + " seed " + std::to_string(seed));
            game.GetRandom().Seed(seed);
            std::unique_ptr<CFakeDedaro> dedaro = Dedaro();
            // The class is rolled before the mutations are applied, because the class decides how
            // many of them are drawn and whether the leader's mark is there.
            spawner->RollEnemyClass(dedaro.get());
            EXPECT_EQ(row.expectedClass, dedaro->GetEnemyClass());
            // The first flag says whether the spawner asks for certain mutations. While it is
            // false the number and choice are drawn at random, so mutations appear although the
            // other four flags are false.
            spawner->ApplyMutations(dedaro.get(), false, false, false, false, false);
            std::vector<std::string> on = Mutations(*dedaro);
            EXPECT_EQ(on.end(), std::find(on.begin(), on.end(), "Mutation_taunt"));
            const bool leads = std::find(on.begin(), on.end(), "Mutation_leader") != on.end();
            EXPECT_EQ(row.expectedClass == 1, leads);
            // The leader's mark comes with the class and not from the draw, so it is taken off
            // before the limits are checked: a Leader with speed and health shows 3 rows but
            // counts 2.
            const std::size_t drawn = on.size() - (leads ? 1 : 0);
            EXPECT_GE(drawn, row.fewest);
            EXPECT_LE(drawn, row.most);
            counts.insert(drawn);
        }
        // The number of different counts that must have been seen: 2 - 1 + 1 = 2 for a Boss or
        // Leader, 1 - 1 + 1 = 1 for a Miniboss.
        EXPECT_EQ(row.most - row.fewest + 1, counts.size()) << row.enemyClass << ": both counts occur";
    }

    // Asked for by the spawner: exactly those, and none when none is asked.
    struct SAsked
    {
        const char* enemyClass;
        bool speed, defence, hand, health;
        std::vector<std::string> expected;
    };
    const std::vector<SAsked> asked = {
        {"Boss", false, false, false, false, {}},
        {"Leader", false, false, false, false, {"Mutation_leader"}},
        {"Miniboss", true, false, true, false, {"Mutation_speed", "Mutation_hand"}},
        {"Boss", false, true, false, true, {"Mutation_defence", "Mutation_health"}},
    };
    for (const SAsked& row : asked)
    {
        SCOPED_TRACE(row.enemyClass);
        CSpawnMonsters* spawner = MutatingSpawner(kDedaroMeshM1, row.enemyClass);
        std::unique_ptr<CFakeDedaro> dedaro = Dedaro();
        spawner->RollEnemyClass(dedaro.get());
        // With the first flag true nothing is drawn: the four flags that follow, speed, defence,
        // hand and health, are applied as they are. The Leader still carries its mark, even when
        // none of the four is set.
        spawner->ApplyMutations(dedaro.get(), true, row.speed, row.defence, row.hand, row.health);
        EXPECT_EQ(row.expected, Mutations(*dedaro));
    }
}

TEST_F(EnemyMutationsTest, TheMutationsEffectsRaiseAttributesAndSkills)
{
    CSpawnMonsters* grunts = MutatingSpawner(kDedaroMeshM1, "Boss");
    std::unique_ptr<CFakeDedaro> grunt = Dedaro();
    grunts->RollEnemyClass(grunt.get());
    // Defence, hand and health are asked for, speed is not. Base health goes from 80 to 120, base
    // defence from 3 to 7 and the unarmed skill from 5 to 9, while a skill the grunt does not
    // fight with keeps its 5.
    grunts->ApplyMutations(grunt.get(), true, false, true, true, true);
    CUnitRpgManager& record = grunt->GetRpgRecord();
    EXPECT_FLOAT_EQ(120.0f, record.GetSecondaryAttribute(RPG_HEALTH)->base);
    EXPECT_FLOAT_EQ(7.0f, record.GetSecondaryAttribute(RPG_DEFENSE)->base);
    EXPECT_EQ(9, record.GetSkill(RPG_UNARMED)->level);
    EXPECT_EQ(5, record.GetSkill(RPG_RIFLES)->level);

    // The warden's close combat is its guns.
    CSpawnMonsters* wardens = MutatingSpawner(kDedaroMeshWarden, "Miniboss");
    std::unique_ptr<CFakeDedaro> warden = Dedaro();
    wardens->RollEnemyClass(warden.get());
    wardens->ApplyMutations(warden.get(), true, false, false, true, false);
    for (int kind : {RPG_SMALL_ARMS, RPG_RIFLES, RPG_HEAVY_WEAPONS})
        EXPECT_EQ(9, warden->GetRpgRecord().GetSkill(kind)->level) << kind;
    EXPECT_EQ(5, warden->GetRpgRecord().GetSkill(RPG_UNARMED)->level);
}

TEST_F(EnemyMutationsTest, NormalEnemiesRollTheirKindsChancesAndAlwaysTaunt)
{
    // The baby dedaro's speed chance is 1 from the start: it always runs.
    CSpawnMonsters* babies = MutatingSpawner(kDedaroMeshBaby, "Normal");
    for (std::uint32_t seed = 1; seed <= 10; ++seed)
    {
        game.GetRandom().Seed(seed);
        std::unique_ptr<CFakeDedaro> baby = Dedaro();
        // The checks below read the rows the mutations set in the baby's planner, so it is in the
        // world from before the roll until those rows have been read.
        baby->OnEnterWorld();
        babies->RollEnemyClass(baby.get());
        babies->ApplyMutations(baby.get(), false, true, true, true, true);
        EXPECT_EQ(1, AsInt(baby.get(), "Mutation_speed"));
        EXPECT_EQ(1, AsInt(baby.get(), "Mutation_taunt"));
        EXPECT_EQ("True", baby->Planner->GetProperties().GetPropertyValue("RunOnSight"));
        EXPECT_EQ("True", baby->Planner->GetProperties().GetPropertyValue("Taunt"));
        EXPECT_EQ(0, baby->GetEnemyClass()) << "a second leader roll leaves the class";
        baby->OnLeaveWorld();
    }

    // A Normal enemy whose leader roll succeeds becomes a Leader.
    CSpawnMonsters* grunts = MutatingSpawner(kDedaroMeshM1, "Normal");
    *leaderChance = 0.25f;
    // Counts the seeds that made a leader. At a chance of 0.25 about a quarter of forty rolls
    // should succeed, so both outcomes must occur; the exact number is left open.
    int leaders = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed)
    {
        game.GetRandom().Seed(seed);
        std::unique_ptr<CFakeDedaro> grunt = Dedaro();
        grunts->RollEnemyClass(grunt.get());
        // The leader's row and the class must change together: code that looks at one may rely on
        // the other.
        EXPECT_EQ(AsInt(grunt.get(), "Mutation_leader") != 0, grunt->GetEnemyClass() == 1);
        leaders += grunt->GetEnemyClass() == 1 ? 1 : 0;
    }
    EXPECT_GT(leaders, 0);
    EXPECT_LT(leaders, 40);
    EXPECT_FLOAT_EQ(0.25f, *leaderChance) << "held at the leader cap";

    // An unknown kind rolls nothing: it stays Normal unless it already leads.
    CSpawnMonsters* strangers = MutatingSpawner("stranger.mesh", "Normal");
    // The mesh has no row in the chance table, so there is nothing to roll against. Even the taunt
    // every known Normal enemy gets is missing.
    std::unique_ptr<CFakeDedaro> stranger = Dedaro();
    strangers->RollEnemyClass(stranger.get());
    strangers->ApplyMutations(stranger.get(), false, true, true, true, true);
    EXPECT_EQ(0, stranger->GetEnemyClass());
    EXPECT_TRUE(Mutations(*stranger).empty());
    // A mark that is already there needs no roll: the class follows from the row alone, also for a
    // kind the table does not know.
    stranger->SetPropertyValueAsInt("Mutation_leader", 1);
    strangers->RollEnemyClass(stranger.get());
    EXPECT_EQ(1, stranger->GetEnemyClass());
}

TEST(EnemyMutationChancesTest, ARollSucceedsAboveTheDrawAndGrowsUpToItsCap)
{
    CRPGGameManager& game = GetRPGGameManager();
    // 0.01 succeeds only on a draw of 0; 1.0 on every draw.
    game.GetRandom().Seed(7);
    // A second generator with the same seed goes through the same draws. Comparing the two counts
    // shows that Roll takes one number below 100 per call and succeeds at 0.01 for the draw 0
    // alone.
    CRpgRandom twin;
    twin.Seed(7);
    int successes = 0, zeros = 0;
    for (int i = 0; i < 2000; ++i)
    {
        // Roll gets the chance by reference and may raise it on success, so every turn starts from
        // a fresh 0.01.
        float chance = 0.01f;
        successes += CEnemyMutationChances::Roll(chance, 0.0f, 1.0f) ? 1 : 0;
        zeros += twin.Below(100) == 0 ? 1 : 0;
    }
    EXPECT_EQ(zeros, successes);
    EXPECT_GT(successes, 0);
    // The highest draw is 99, which stands for 0.99 and is still below 1. The growth of 0.005
    // cannot push the chance any further, as it is at its cap.
    float sure = 1.0f;
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(CEnemyMutationChances::Roll(sure, 0.005f, CEnemyMutationChances::kChanceCap));
    EXPECT_FLOAT_EQ(1.0f, sure);

    // After a leader roll succeeds at 0.249 the chance is 0.25 and stays there.
    float leader = 0.249f;
    // Repeats until the first success, checking after each failure that the chance did not move.
    // The success adds 0.002, which would make 0.251, and the cap holds it at 0.25.
    while (!CEnemyMutationChances::Roll(leader, 0.002f, CEnemyMutationChances::kLeaderCap))
        ASSERT_FLOAT_EQ(0.249f, leader) << "a failure leaves the chance";
    EXPECT_FLOAT_EQ(0.25f, leader);
    // Some of these fifty rolls may succeed as well; at the cap a success adds nothing.
    for (int i = 0; i < 50; ++i)
        CEnemyMutationChances::Roll(leader, 0.002f, CEnemyMutationChances::kLeaderCap);
    EXPECT_FLOAT_EQ(0.25f, leader);

    // The two plain meshes share a row; the kinds map to their actor types.
    EXPECT_EQ(CEnemyMutationChances::Find(kDedaroMeshM1), CEnemyMutationChances::Find(kDedaroMeshM1v2));
    EXPECT_EQ(nullptr, CEnemyMutationChances::Find("stranger.mesh"));
    EXPECT_FLOAT_EQ(1.0f, CEnemyMutationChances::Find(kDedaroMeshBaby)->speed);
    EXPECT_EQ("DedaroWardenUnit", EnemyActorTypeForMesh(kDedaroMeshWarden));
    EXPECT_EQ("EnemyUnit", EnemyActorTypeForMesh(kDedaroMeshM1v2));
    EXPECT_EQ("", EnemyActorTypeForMesh("stranger.mesh"));
}

// --- the game's own enemies ------------------------------------------------------------------

TEST_F(SpawnMonstersTest, TheGamesEnemiesComeFromTheirRowAsDedarosAndTellTheSpawnerOfTheirRelease)
{
    // The fake's factory leaves the logic module, which then no longer deletes it.
    std::unique_ptr<TorvaneApi::IActorFactory> fake(logic->ActorFactoryGet("EnemyUnit"));
    // Both factories go by the name "EnemyUnit", so the fake's has to leave before the table's can
    // take its place. This happens before any spawner starts, and the enemies made below are
    // therefore the game's own.
    logic->ActorFactoryUnregister("EnemyUnit");
    logic->ActorFactoryRegister(TableFactory(11));
    CSpawnMonsters* spawner = StartedSpawner();
    ASSERT_EQ(2, spawner->GetSpawnedCount());
    auto* enemy = dynamic_cast<CEnemyUnit*>(spawner->GetSpawnedUnits()[0]);
    ASSERT_NE(nullptr, enemy) << "the table's enemy unit";
    // The enemy knows its spawner through the link interface, and the cast turns the spawner into
    // that same interface pointer so the two can be compared.
    EXPECT_EQ(static_cast<IEnemySpawnerLink*>(spawner), enemy->Spawner);
    // The spawner's Level was not set, and its default gives 1 rather than the player's 7. The
    // leader chance of 0 keeps a leader's extra levels out of the number.
    EXPECT_EQ(1, enemy->GetPropertyValueAsInt("Level")) << "the spawner's own level";
    ASSERT_NE(nullptr, enemy->GetCurrentState());
    EXPECT_EQ("Spawn", enemy->GetCurrentState()->GetName()) << "a spawned dedaro rises first";
    EXPECT_NE(nullptr, dynamic_cast<CDedaroAIPlanner*>(enemy->Planner.get()));
    // The real class must report its release just as the fake does: the list and the living count
    // both go from 2 to 1.
    logic->ActorRemove(enemy);
    EXPECT_EQ(1, spawner->GetSpawnedCount());
    EXPECT_EQ(1, spawner->GetLivingCount());
}

}
