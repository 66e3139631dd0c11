// The scene actor's registry, range queries, frame slices, player actors and
// release, on units the tests script: what each unit's death, faint and
// update do decides what the scene must cope with.

#include "game/world/actors/AICoverArea.h"
#include "game/world/actors/ActorScene.h"
#include "game/world/actors/ScenePickable.h"
#include "game/world/actors/ScenePlayer.h"
#include "game/world/units/BaseUnit.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"

#include <Core/CoreProperty.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CActorScene;
using Ashgrave::CBaseUnit;
using TorvaneMath::CVector3;

/// A unit whose death, faint and update the test decides, and which counts
/// what the scene did to it.
class CScriptedUnit : public CBaseUnit
{
public:
    // The type text is handed on as the unit's type name, the text by which range queries and
    // Release pick units. The tests choose it freely, so one class can stand as an enemy, a
    // teammate, a vehicle or a turret.
    CScriptedUnit(const std::string& name, const std::string& type) : CBaseUnit(name, nullptr, type, nullptr) {}

    // The flag alone decides, whatever health the unit has, so a test can make a unit dead without
    // a hit.
    bool IsDead() const override { return dead; }
    bool ShouldFaint() override { return faints; }
    // Needs both a call to Die and the flag, so a dead unit counts as unhandled until the scene
    // has called Die. With deathHandledAfterDie false it stays unhandled however often Die is
    // called.
    bool IsDeathHandled() override { return dies > 0 && deathHandledAfterDie; }
    void Die(bool) override { ++dies; }
    // Clearing `faints` makes the next ShouldFaint answer false. Otherwise each reaper pass would
    // find the same unit fainting again and not get to the units behind it. `Down` is the field
    // the range queries filter on.
    void Faint() override
    {
        faints = false;
        Down = true;
        ++fainted;
    }
    void OnLeaveWorld() override { ++leftWorld; }
    // Records the value and still passes it to the base class, so the unit really is shown or
    // hidden.
    void SetVisible(bool show) override
    {
        shown = show;
        CBaseUnit::SetVisible(show);
    }
    // The actor is noted before the callback runs, so the record already holds this death when the
    // callback changes the scene's lists.
    void OnUnitDied(TorvaneApi::IActor* actor) override
    {
        heardDied.push_back(actor);
        if (onHeardDied)
            onHeardDied(actor);
    }
    void OnUnitFainted(TorvaneApi::IActor* actor) override { heardFainted.push_back(actor); }
    // The base Update is not called: a slice does nothing but get recorded and run the hook. The
    // slice is noted first, so a unit that takes itself out of the scene in its hook still counts
    // as updated.
    void Update(int slice) override
    {
        slices.push_back(slice);
        if (onUpdate)
            onUpdate();
    }

    bool dead = false;
    bool faints = false;
    bool shown = true;
    bool deathHandledAfterDie = true;
    int dies = 0;
    int fainted = 0;
    int leftWorld = 0;
    std::vector<TorvaneApi::IActor*> heardDied;
    std::vector<TorvaneApi::IActor*> heardFainted;
    std::vector<int> slices;
    std::function<void()> onUpdate;
    std::function<void(TorvaneApi::IActor*)> onHeardDied;
};

/// A player actor ("Player") controlling a unit.
class CTestPlayer : public Axilane::CActor, public Ashgrave::IScenePlayer
{
public:
    CTestPlayer(const std::string& name, const std::string& playerType) : CActor(name, nullptr, "Player", nullptr)
    {
        // The scene tells players apart by this property: "Human" makes the player a candidate for
        // the human player, while a "Computer" player is driven by the slices.
        AddProperty("PlayerType")->SetValue(playerType);
    }
    CBaseUnit* GetControlledUnit() override { return unit; }
    void OnControlledUnitDown() override { ++downs; }
    // Stays true even after ReleaseCurrentController. A count of one after two releases of the
    // scene therefore shows that the scene itself did not ask again.
    bool HasCurrentController() override { return true; }
    void ReleaseCurrentController() override { ++controllerReleases; }
    void Update(int slice) override { slices.push_back(slice); }

    // Not owned, and null until a test sets it; the unit belongs to the test's SUnits.
    CBaseUnit* unit = nullptr;
    int downs = 0;
    int controllerReleases = 0;
    std::vector<int> slices;
};

/// A pickable the queries may return.
class CTestPickable : public Axilane::CActor, public Ashgrave::IScenePickable
{
public:
    CTestPickable(const std::string& name, bool isAvailable)
        : CActor(name, nullptr, "PickableMapObject", nullptr), available(isAvailable)
    {
    }
    bool IsAvailable() override { return available; }
    bool IsQueryable() override { return true; }
    float GetAttackPriority() override { return 0.5f; }

    bool available;
};

/// The scene with its lists in reach of the tests.
class CTestScene : public CActorScene
{
public:
    CTestScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::Buildings;
    using CActorScene::CoverAreas;
    using CActorScene::DefendAreas;
    using CActorScene::EnemySpawners;
    using CActorScene::EnforcedAreas;
    using CActorScene::GoonSpawners;
    using CActorScene::ItemContainers;
    using CActorScene::ItemSpawners;
    using CActorScene::LoadMapTriggers;
    using CActorScene::Locations;
    using CActorScene::Lootables;
    using CActorScene::NPCSpawners;
    using CActorScene::ParkedPickups;
    using CActorScene::ParkedUnits;
    using CActorScene::PickableContainers;
    using CActorScene::Pickables;
    using CActorScene::PlayerActors;
    using CActorScene::SoundEffectVolumes;
    using CActorScene::TeammateSpawners;
    using CActorScene::Units;
    using CActorScene::Vehicles;
};

/// Units made for one test, destroyed with it.
struct SUnits
{
    // Gives the unit its position before it is returned, so it is in place before a test adds it
    // to a scene. Make does not add it to any scene; the caller does that when it wants the unit
    // listed.
    CScriptedUnit* Make(const std::string& name, const std::string& type = "EnemyUnit",
                        const CVector3& position = CVector3())
    {
        owned.push_back(std::make_unique<CScriptedUnit>(name, type));
        owned.back()->SetPosition(position);
        return owned.back().get();
    }
    // Holding pointers keeps each unit at its address when the vector grows, so the raw pointers
    // Make gave out earlier stay valid.
    std::vector<std::unique_ptr<CScriptedUnit>> owned;
};

std::vector<CBaseUnit*> Listed(const Ashgrave::TSceneList<CBaseUnit>& list) { return list.Snapshot(); }

// ---------------------------------------------------------------------------
// registry and walks

TEST(ActorSceneTest, UnitsJoinOnceLeaveByFirstOccurrenceAndLootablesRefuseDuplicates)
{
    CTestScene scene;
    SUnits units;
    CScriptedUnit* a = units.Make("A");
    CScriptedUnit* b = units.Make("B", "TeammateUnit");
    CScriptedUnit* c = units.Make("C");
    // Five calls, three entries: the second `a` and the second `b` are refused, and the order is
    // that of the first joining.
    for (CScriptedUnit* unit : {a, b, a, c, b})
        scene.AddUnit(unit);
    EXPECT_EQ((std::vector<CBaseUnit*>{a, b, c}), Listed(scene.Units));
    // The second call finds no `b` any more, and the third passes null. Both must leave the list
    // as it is, without taking out a neighbour.
    scene.RemoveUnit(b);
    scene.RemoveUnit(b);
    scene.RemoveUnit(nullptr);
    EXPECT_EQ((std::vector<CBaseUnit*>{a, c}), Listed(scene.Units));

    scene.AddLootable(a);
    scene.AddLootable(a);
    scene.AddLootable(c);
    EXPECT_EQ(2u, scene.Lootables.Count());
    // `b` was never lootable, so this removes nothing. Removing `a` once is enough to leave only
    // `c`, since its second add was refused.
    scene.RemoveLootable(b);
    scene.RemoveLootable(a);
    EXPECT_EQ((std::vector<TorvaneApi::IActor*>{c}), scene.Lootables.Snapshot());
}

// A unit dying in its own update takes itself, or another, out of the very
// list the scene walks: every other unit is still updated exactly once.
TEST(ActorSceneTest, UnitsRemovedDuringTheUpdateWalkLeaveTheWalkValid)
{
    struct SCase
    {
        const char* what;
        int remover;          ///< the unit whose update removes
        std::vector<int> removed;   ///< the units it removes
        // These are the expected indices for the first slice. A removed unit is missing here only
        // if the walk had not reached it yet.
        std::vector<int> updated;   ///< units updated in the slice
    };
    // When unit 1 removes unit 2, the walk updates 0, 1 and 3. When unit 2 removes unit 0, that
    // one has had its turn already, so all four are updated; the list moves up by one, and a walk
    // keeping a plain index would then skip unit 3.
    const SCase cases[] = {{"itself", 1, {1}, {0, 1, 2, 3}},
                           {"a unit after it", 1, {2}, {0, 1, 3}},
                           {"a unit before it", 2, {0}, {0, 1, 2, 3}},
                           {"itself and every other", 0, {0, 1, 2, 3}, {0}},
                           {"the last, itself", 3, {3}, {0, 1, 2, 3}}};
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(each.what);
        CTestScene scene;
        // With a step of 40, Update(40) is exactly one slice, so the size of `slices` counts the
        // walks that reached a unit.
        scene.SetPropertyValue("Internal_clock_step", "40");
        SUnits units;
        std::vector<CScriptedUnit*> made;
        for (int index = 0; index < 4; ++index)
            made.push_back(units.Make("U" + std::to_string(index)));
        for (CScriptedUnit* unit : made)
            scene.AddUnit(unit);
        made[each.remover]->onUpdate = [&] {
            for (int removed : each.removed)
                scene.RemoveUnit(made[removed]);
        };
        scene.Update(40);
        for (int index = 0; index < 4; ++index)
        {
            const bool updated =
                std::find(each.updated.begin(), each.updated.end(), index) != each.updated.end();
            EXPECT_EQ(updated ? 1u : 0u, made[index]->slices.size()) << "unit " << index;
        }
        EXPECT_EQ(4u - each.removed.size(), scene.Units.Count());
        // The hook must go before the second slice: a remover that is still listed would run it
        // again. The second slice then shows that no state of the disturbed walk is left over, as
        // each remaining unit reaches two updates.
        made[each.remover]->onUpdate = nullptr;
        scene.Update(40);
        for (int index = 0; index < 4; ++index)
        {
            if (scene.Units.Contains(made[index]))
            {
                EXPECT_EQ(2u, made[index]->slices.size()) << "unit " << index;
            }
        }
    }
}

TEST(ActorSceneTest, AnAddDuringAWalkIsReachedByThatWalk)
{
    CTestScene scene;
    SUnits units;
    CScriptedUnit* first = units.Make("First");
    CScriptedUnit* late = units.Make("Late");
    scene.AddUnit(first);
    // `late` goes in behind `first` while the walk stands on `first`. A walk that fixed its end at
    // the start would not reach it, and its count would be 0 instead of 1.
    first->onUpdate = [&] { scene.AddUnit(late); };
    scene.Update(40);
    EXPECT_EQ(1u, late->slices.size());
}

// ---------------------------------------------------------------------------
// the reaper

TEST(ActorSceneTest, TheReaperHandlesOneFaintOrDeathPerSliceInUnitOrder)
{
    const GameFaceFakes::CHandedPlace place;   // outside the editor
    CTestScene scene;
    SUnits units;
    CScriptedUnit* watcher = units.Make("Watcher");
    CScriptedUnit* fainting = units.Make("Fainting", "TeammateUnit");
    CScriptedUnit* dying = units.Make("Dying");
    // The watcher is neither dead nor fainting, so it stays listed through both passes and can
    // hear of each event. The fainting unit stands before the dying one, which decides what the
    // first pass handles.
    for (CScriptedUnit* unit : {watcher, fainting, dying})
        scene.AddUnit(unit);
    fainting->faints = true;
    dying->dead = true;

    scene.RemoveDeadUnits();   // the faint comes first in `Units`
    EXPECT_EQ(1, fainting->fainted);
    EXPECT_EQ(0, dying->dies);
    EXPECT_EQ((std::vector<TorvaneApi::IActor*>{fainting}), watcher->heardFainted);
    EXPECT_TRUE(watcher->heardDied.empty());

    scene.RemoveDeadUnits();   // then the death, which is handled: the unit is taken out
    EXPECT_EQ(1, dying->dies);
    EXPECT_EQ((std::vector<TorvaneApi::IActor*>{dying}), watcher->heardDied);
    // Only the handled death takes a unit out; the fainted one stays in `Units` with `Down` set.
    EXPECT_EQ((std::vector<CBaseUnit*>{watcher, fainting}), Listed(scene.Units));
    EXPECT_EQ(1, dying->leftWorld);
    EXPECT_FALSE(dying->shown);
}

TEST(ActorSceneTest, AnUnhandledDeathIsNotifiedAgainAndTheWalkGoesOn)
{
    CTestScene scene;
    SUnits units;
    CScriptedUnit* lingering = units.Make("Lingering");
    CScriptedUnit* fainting = units.Make("Fainting");
    CScriptedUnit* watcher = units.Make("Watcher");
    for (CScriptedUnit* unit : {lingering, fainting, watcher})
        scene.AddUnit(unit);
    lingering->dead = true;
    // Keeps IsDeathHandled false after Die, so the unit stays listed and dead, and each pass calls
    // Die on it and tells the others again.
    lingering->deathHandledAfterDie = false;
    fainting->faints = true;
    scene.RemoveDeadUnits();
    EXPECT_EQ(1, lingering->dies);
    EXPECT_EQ(1, fainting->fainted);   // the walk went past the unhandled death
    scene.RemoveDeadUnits();
    EXPECT_EQ(2, lingering->dies);
    // One notice for each of the two passes. The count of three below shows that neither the
    // unhandled death nor the faint took a unit out.
    EXPECT_EQ(2u, watcher->heardDied.size());
    EXPECT_EQ(3u, scene.Units.Count());
}

TEST(ActorSceneTest, ThePlayersUnitDiesInPlaceAndInsideTheEditorTakenOutUnitsAreParked)
{
    GameFaceFakes::CHandedPlace place;   // outside the editor until the end
    CTestScene scene;
    SUnits units;
    CScriptedUnit* hero = units.Make("Hero", "MainCharacterUnit");
    CScriptedUnit* watcher = units.Make("Watcher");
    CScriptedUnit* enemy = units.Make("Enemy");
    CTestPlayer player("Player1", "Human");
    // The scene finds the player's unit by asking the human player for its controlled unit, so
    // this link, not the unit's type, is what GetPlayerUnit returns here.
    player.unit = hero;
    scene.ComponentAdd(&player);
    for (CScriptedUnit* unit : {hero, watcher, enemy})
        scene.AddUnit(unit);
    hero->dead = true;
    enemy->dead = true;
    // Asked before the reaper has run, while `dies` is still 0: the answer comes from the unit's
    // own IsDead, not from a death already handled.
    EXPECT_TRUE(scene.IsPlayerUnitDead());
    EXPECT_EQ(hero, scene.GetPlayerUnit());

    place.editor = true;
    // One pass deals with both units. The hero comes first in `Units`, gets its Die and stays
    // listed, and the pass goes on to the enemy, which it takes out.
    scene.RemoveDeadUnits();
    place.editor = false;
    EXPECT_EQ(1, hero->dies);
    EXPECT_TRUE(scene.Units.Contains(hero));
    EXPECT_EQ((std::vector<TorvaneApi::IActor*>{enemy}), watcher->heardDied);   // not the player's unit
    EXPECT_EQ((std::vector<CBaseUnit*>{enemy}), Listed(scene.ParkedUnits));
    // Parking takes the place of leaving the world: outside the editor the same death gives a
    // count of 1. The unit is hidden in both cases.
    EXPECT_EQ(0, enemy->leftWorld);
    EXPECT_FALSE(enemy->shown);
    // The player is a local declared after the scene and so is destroyed first. Detaching it here
    // keeps the scene from holding a pointer to a destroyed player.
    scene.ComponentRemove(&player);
}

// ---------------------------------------------------------------------------
// range queries against brute force

struct SLayout
{
    explicit SLayout(unsigned seed)
    {
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> coordinate(-30.0f, 30.0f);
        std::uniform_int_distribution<int> pick(0, 9);
        // A pick runs from 0 to 9 and is taken modulo 4, so the types are not equally common: 0, 4
        // and 8 give EnemyUnit, 1, 5 and 9 TeammateUnit, but only 2 and 6 NPCUnit, and 3 and 7
        // GoonUnit.
        const char* const types[] = {"EnemyUnit", "TeammateUnit", "NPCUnit", "GoonUnit"};
        for (int index = 0; index < 200; ++index)
        {
            CScriptedUnit* unit =
                units.Make("U" + std::to_string(index), types[pick(random) % 4],
                           CVector3(coordinate(random), coordinate(random) * 0.1f, coordinate(random)));
            // About one unit in ten is down and, by a separate draw, about one in ten is inactive,
            // so some may be both. Priorities are whole numbers from 0 to 9, so among 200 units
            // many are equal.
            unit->Down = pick(random) == 0;
            unit->Active = pick(random) != 1;
            unit->AttackPriority = static_cast<float>(pick(random));
            scene.AddUnit(unit);
        }
    }

    /// What the filter takes, computed from the units themselves.
    std::vector<TorvaneApi::IActor*> Expected(const std::vector<std::string>& types, float range,
                                              const CVector3& point, bool includeDown) const
    {
        // Filled in the order the units were made, which is also the order they joined the scene.
        // Tests can therefore compare whole vectors and check the order along with the contents.
        std::vector<TorvaneApi::IActor*> expected;
        for (const auto& unit : units.owned)
        {
            // `includeDown` lets down units in, but an inactive unit stays out either way.
            if ((unit->Down && !includeDown) || !unit->Active)
                continue;
            const CVector3& at = unit->GetPosition();
            const double dx = at.x - point.x, dy = at.y - point.y, dz = at.z - point.z;
            if (std::sqrt(dx * dx + dy * dy + dz * dz) > range)
                continue;
            // The loop has no break, so a unit is added once for each matching entry:
            // {"EnemyUnit", "EnemyUnit"} gives each enemy twice in a row, and an empty type list
            // gives nothing.
            for (const std::string& type : types)
                if (type == unit->GetTypeName())
                    expected.push_back(unit.get());
        }
        return expected;
    }

    // Declared before the scene so that it is destroyed after it: the scene's lists point at these
    // units until the scene is gone.
    SUnits units;
    CTestScene scene;
};

TEST(ActorSceneTest, RangeQueriesMatchBruteForceOnRandomLayouts)
{
    const std::vector<std::vector<std::string>> typeLists = {
        {"EnemyUnit"}, {"EnemyUnit", "EnemyUnit"}, {"TeammateUnit", "GoonUnit"}, {}, {"NoSuchUnit"}};
    for (unsigned seed : {1u, 7u, 42u})
    {
        SLayout layout(seed);
        // Another seed than the layout's, 217 for layout 7 for example, so the query points do not
        // repeat the numbers that placed the units.
        std::mt19937 random(seed * 31u);
        std::uniform_real_distribution<float> coordinate(-30.0f, 30.0f);
        std::uniform_real_distribution<float> reach(0.0f, 25.0f);
        for (int query = 0; query < 20; ++query)
        {
            const CVector3 point(coordinate(random), 0.0f, coordinate(random));
            const float range = reach(random);
            const bool includeDown = query % 2 == 0;
            for (const auto& types : typeLists)
            {
                SCOPED_TRACE(testing::Message() << "seed " << seed << " query " << query << " types " << types.size());
                CActorScene::CActorList found;
                layout.scene.FindUnitsOfTypesInRange(types, range, point, includeDown, false, found);
                EXPECT_EQ(layout.Expected(types, range, point, includeDown), found);
            }
            // A single empty type text matches every type.
            CActorScene::CActorList any;
            layout.scene.FindUnitsInRange("", range, point, includeDown, false, any);
            // Each unit has one type, so naming the four types of the layout counts each unit in
            // range once. Only the sizes are compared here; the loop above compares order and
            // contents.
            EXPECT_EQ(layout.Expected({"EnemyUnit", "TeammateUnit", "NPCUnit", "GoonUnit"}, range, point,
                                      includeDown)
                          .size(),
                      any.size());
        }
    }
}

TEST(ActorSceneTest, TheUnitsFaceFindsTheStandingUnitsOfTheTypesAsTheRangeQueryDoes)
{
    const std::vector<std::vector<std::string>> typeLists = {
        {"EnemyUnit"}, {"TeammateUnit", "TeammateUnit"}, {"TeammateUnit", "GoonUnit"}, {}};
    SLayout layout(11);
    // The calls go through the base class, as they do for code that knows only IUnitScene.
    Ashgrave::IUnitScene& units = layout.scene;
    std::mt19937 random(17u);
    std::uniform_real_distribution<float> coordinate(-30.0f, 30.0f);
    std::uniform_real_distribution<float> reach(0.0f, 25.0f);
    for (int query = 0; query < 20; ++query)
    {
        const CVector3 point(coordinate(random), 0.0f, coordinate(random));
        const float range = reach(random);
        for (const auto& types : typeLists)
        {
            SCOPED_TRACE(testing::Message() << "query " << query << " types " << types.size());
            std::vector<CBaseUnit*> found;
            units.FindUnitsOfTypesNear(types, point, range, found);
            // This query has no parameter for down units, so the expected list is made with
            // `includeDown` false. The result is copied into a vector of actor pointers because
            // the two sides must have the same element type.
            EXPECT_EQ(layout.Expected(types, range, point, false),
                      std::vector<TorvaneApi::IActor*>(found.begin(), found.end()));
        }
    }
}

TEST(ActorSceneTest, NearestQueriesSortTheWholePairListByDistanceOrAttackPriority)
{
    SLayout layout(5);
    // Made after the layout's constructor has added its units, so the centre is not in the scene.
    // It is in `owned`, though, and Expected walks over it; the type "Observer" keeps it out of
    // the expected list.
    CScriptedUnit* centre = layout.units.Make("Centre", "Observer", CVector3(1.0f, 0.0f, -2.0f));
    const std::vector<std::string> types = {"EnemyUnit", "GoonUnit"};
    for (bool byPriority : {false, true})
    {
        SCOPED_TRACE(byPriority ? "by priority" : "by distance");
        // The keys lie outside what the query can add: distances run from 0 to 15 and priorities
        // from 0 to 9. After the sort, -1 must therefore be first and 1000 last, which fails if
        // only the new pairs are sorted.
        CActorScene::CPairList pairs = {{-1.0f, centre}, {1000.0f, centre}};   // earlier entries sort along
        layout.scene.FindNearestUnitsOfTypes(types, 15.0f, centre, true, false, pairs, byPriority);
        std::vector<TorvaneApi::IActor*> expected = layout.Expected(types, 15.0f, centre->GetPosition(), true);
        ASSERT_EQ(expected.size() + 2, pairs.size());
        // Pairs compare by key and then by pointer, so units of equal priority must be in pointer
        // order as well.
        EXPECT_TRUE(std::is_sorted(pairs.begin(), pairs.end()));
        EXPECT_EQ(centre, pairs.front().second);
        EXPECT_EQ(1000.0f, pairs.back().first);
        for (const auto& pair : pairs)
        {
            if (pair.second == centre)
                continue;
            auto* unit = dynamic_cast<CBaseUnit*>(pair.second);
            ASSERT_NE(nullptr, unit);
            const float key = byPriority ? unit->AttackPriority : unit->GetPosition().Distance(centre->GetPosition());
            EXPECT_EQ(key, pair.first);
            // Each match is struck off. With the sizes checked above, an empty list at the end
            // means the query found exactly the expected units, in whatever order the sort left
            // them.
            expected.erase(std::find(expected.begin(), expected.end(), pair.second));
        }
        EXPECT_TRUE(expected.empty());
    }
}

TEST(ActorSceneTest, RangeEdgesFactionAndPickables)
{
    CTestScene scene;
    SUnits units;
    CScriptedUnit* onPoint = units.Make("OnPoint", "EnemyUnit", CVector3(3.0f, 0.0f, 4.0f));
    // The offsets 3 and 4 put this unit at a distance of exactly 5 from the query point, since 9 +
    // 16 = 25. The query with range 5 below thus tests the edge itself.
    CScriptedUnit* atRange = units.Make("AtRange", "EnemyUnit", CVector3(0.0f, 0.0f, 0.0f));
    CScriptedUnit* friendOnPoint = units.Make("Friend", "TeammateUnit", CVector3(3.0f, 0.0f, 4.0f));
    for (CScriptedUnit* unit : {onPoint, atRange, friendOnPoint})
        scene.AddUnit(unit);
    CTestPickable barrel("Barrel", true);
    CTestPickable gone("Gone", false);
    barrel.SetPosition(CVector3(3.0f, 0.0f, 4.5f));
    gone.SetPosition(CVector3(3.0f, 0.0f, 4.0f));
    scene.Pickables.Append(&barrel);
    scene.Pickables.Append(&gone);

    CActorScene::CActorList found;
    scene.FindUnitsInRange("EnemyUnit", 0.0f, CVector3(3.0f, 0.0f, 4.0f), false, false, found);
    EXPECT_EQ((CActorScene::CActorList{onPoint}), found);   // a range of 0 finds the unit on the point
    found.clear();
    // The barrel, 0.5 away, comes after the units although it is nearer than `atRange`: pickables
    // are appended, not sorted in. The other pickable lies on the point and is still left out, as
    // it is not available.
    scene.FindUnitsInRange("EnemyUnit", 5.0f, CVector3(3.0f, 0.0f, 4.0f), false, true, found);
    EXPECT_EQ((CActorScene::CActorList{onPoint, atRange, &barrel}), found);   // exactly at range counts
    found.clear();
    scene.FindUnitsNearActor("TeammateUnit", 1.0f, onPoint, false, false, found);
    EXPECT_EQ((CActorScene::CActorList{friendOnPoint}), found);

    CActorScene::CPairList pickables;
    barrel.AddProperty("Pickable")->SetValue("False");
    scene.FindPickablesInRange("", 10.0f, onPoint, true, pickables);
    EXPECT_TRUE(pickables.empty());
    scene.FindPickablesInRange("", 10.0f, onPoint, false, pickables);
    EXPECT_EQ(2u, pickables.size());   // only pickable false takes any
    // The barrel was appended to the list first, but it is 0.5 away and this one 0, so the pairs
    // come back sorted by distance.
    EXPECT_EQ(&gone, pickables.front().second);
}

// ---------------------------------------------------------------------------
// slices

TEST(ActorSceneTest, AFrameIsCutIntoSlicesOfTheClockStep)
{
    struct SCase
    {
        int step;
        std::vector<int> frames;
        std::vector<int> slices;
    };
    // What is left of a frame runs as a shorter slice in that same frame and is not carried over.
    // At step 25, frames of 60 and 10 give 25, 25, 10 and then 10, not 25, 25, 20.
    const SCase cases[] = {{40, {100}, {40, 40, 20}},
                           {40, {85}, {40, 40, 5}},
                           {40, {0}, {}},
                           {40, {40, 39}, {40, 39}},
                           {25, {60, 10}, {25, 25, 10, 10}},
                           {1, {3}, {1, 1, 1}},
                           {0, {90}, {40, 40, 10}},   // a step of 0 falls back to 40
                           {40, {-20, 10}, {10}}};    // a negative frame banks nothing
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(testing::Message() << "step " << each.step << " first frame " << each.frames[0]);
        CTestScene scene;
        scene.SetPropertyValue("Internal_clock_step", std::to_string(each.step));
        SUnits units;
        CScriptedUnit* unit = units.Make("Ticker");
        scene.AddUnit(unit);
        CTestPlayer other("Ai", "Computer");
        CTestPlayer human("Me", "Human");
        scene.ComponentAdd(&human);
        scene.ComponentAdd(&other);
        for (int frame : each.frames)
            scene.Update(frame);
        EXPECT_EQ(each.slices, unit->slices);
        EXPECT_EQ(each.slices, other.slices);
        EXPECT_TRUE(human.slices.empty());   // the human player is driven by input, not the slices
        // Both players are destroyed before the scene, being declared after it, so they are
        // detached first.
        scene.ComponentRemoveAll();
    }
}

TEST(ActorSceneTest, ADisabledSceneBanksNoTime)
{
    CTestScene scene;
    SUnits units;
    CScriptedUnit* unit = units.Make("Ticker");
    scene.AddUnit(unit);
    scene.Disable();
    scene.Update(100);
    scene.Enable();
    scene.Update(30);
    // Had the disabled frame been kept, 130 would have been due here and the unit would have seen
    // 40, 40, 40 and 10.
    EXPECT_EQ((std::vector<int>{30}), unit->slices);
}

TEST(ActorSceneTest, ServicesTheGameLacksSaySoOnceAcrossFramesAndReleases)
{
    TestSupport::CMemoryLog log;
    const GameFaceFakes::CHandedLog handedLog(&log);
    {
        // The inner block ends the scene before the log is read, so lines written by its
        // destructor are counted too.
        CTestScene scene;
        for (int frame = 0; frame < 5; ++frame)
            scene.Update(100);
        scene.Release();
    }
    for (const char* service : {"no sound module"})
        EXPECT_EQ(1, log.Count(service)) << service << "\n" << log.Text();
    // The effect pool and the path grid are the game's own: their frames and
    // release say nothing.
    EXPECT_EQ(0, log.Count("the effect pool")) << log.Text();
    EXPECT_EQ(0, log.Count("the path grid")) << log.Text();
}

// ---------------------------------------------------------------------------
// player actors and the self-check

TEST(ActorSceneTest, TheFirstHumanPlayerStaysTheHumanPlayerAndDiagnosticsFollowThePlayers)
{
    CTestScene scene;
    // Reduces the messages to their types in order, so the checks do not depend on the wording.
    auto diagnostics = [&scene] {
        std::list<TorvaneApi::CComponentMessage> messages;
        scene.GetDiagnostics(messages);
        std::vector<int> types;
        for (const auto& message : messages)
            types.push_back(message.type);
        return types;
    };
    // With no player at all there are both an error and a warning. Once only the human player is
    // missing and another player is attached, as further down, the warning alone is left.
    EXPECT_EQ((std::vector<int>{Core::LMT_ERROR, Core::LMT_WARNING}), diagnostics());

    CTestPlayer first("First", "Human");
    CTestPlayer second("Second", "Human");
    scene.ComponentAdd(&first);
    scene.ComponentAdd(&second);
    EXPECT_EQ(&first, scene.GetHumanPlayer());
    EXPECT_EQ(2u, scene.PlayerActors.Count());
    EXPECT_TRUE(diagnostics().empty());

    scene.ComponentRemove(&first);
    EXPECT_EQ(nullptr, scene.GetHumanPlayer());   // even with another human attached
    EXPECT_EQ((std::vector<int>{Core::LMT_WARNING}), diagnostics());
    scene.NotifyPlayerUnitDown();   // without a human player: nothing
    scene.ComponentRemove(&second);
    EXPECT_TRUE(scene.PlayerActors.Empty());
}

// ---------------------------------------------------------------------------
// release

TEST(ActorSceneTest, ReleaseEmptiesEveryListOnceAndTakesTheUnitsOutOfTheWorld)
{
    for (bool editor : {false, true})
    {
        SCOPED_TRACE(editor ? "inside the editor" : "in play");
        // A story scene reached in play is the profile's progress, written under the project.
        const TestSupport::CScratchFolder project;
        const GameFaceFakes::CHandedPlace place(project.path + "/Game", editor);
        CTestScene scene;
        SUnits units;
        CScriptedUnit* enemy = units.Make("Enemy");
        CScriptedUnit* parked = units.Make("Parked");
        CScriptedUnit* vehicle = units.Make("Car", "Vehicle");
        CScriptedUnit* odd = units.Make("Odd", "Turret");
        CScriptedUnit* watcher = units.Make("Watcher", "NPCUnit");
        for (CScriptedUnit* unit : {enemy, odd, watcher})
            scene.AddUnit(unit);
        // The parked unit and the vehicle are put straight into their lists and never into
        // `Units`, so what happens to them in Release comes from those lists alone.
        scene.ParkedUnits.Append(parked);
        scene.ParkedPickups.Append(parked);
        scene.Vehicles.Append(vehicle);
        Ashgrave::CAICoverArea cover("Cover", nullptr, "AICoverArea", nullptr);
        scene.CoverAreas.Append(&cover);
        // One actor stands in all the plain lists at once, which is enough because the test asks
        // only whether each list is emptied.
        Axilane::CActor marker("Marker", nullptr, "Location", nullptr);
        for (Ashgrave::TSceneList<Axilane::CActor>* list :
             {&scene.EnemySpawners, &scene.TeammateSpawners, &scene.GoonSpawners, &scene.NPCSpawners,
              &scene.DefendAreas, &scene.ItemSpawners, &scene.ItemContainers, &scene.Locations, &scene.EnforcedAreas,
              &scene.Buildings, &scene.Pickables, &scene.PickableContainers, &scene.LoadMapTriggers,
              &scene.SoundEffectVolumes})
            list->Append(&marker);
        scene.AddLootable(enemy);
        CTestPlayer player("Me", "Human");
        scene.ComponentAdd(&player);
        scene.Populate();
        ASSERT_TRUE(scene.HasGameMode());
        EXPECT_EQ("Story", scene.GetGameModeName());

        scene.Release();
        EXPECT_TRUE(scene.IsReleased());
        EXPECT_FALSE(scene.HasGameMode());
        EXPECT_EQ(1, player.controllerReleases);
        EXPECT_TRUE(scene.Units.Empty());
        EXPECT_TRUE(scene.ParkedUnits.Empty());
        EXPECT_TRUE(scene.ParkedPickups.Empty());
        EXPECT_TRUE(scene.Lootables.Empty());
        EXPECT_TRUE(scene.Vehicles.Empty());
        EXPECT_TRUE(scene.CoverAreas.Empty());
        for (Ashgrave::TSceneList<Axilane::CActor>* list :
             {&scene.EnemySpawners, &scene.TeammateSpawners, &scene.GoonSpawners, &scene.NPCSpawners,
              &scene.DefendAreas, &scene.ItemSpawners, &scene.ItemContainers, &scene.Locations, &scene.EnforcedAreas,
              &scene.Buildings, &scene.Pickables, &scene.PickableContainers, &scene.LoadMapTriggers,
              &scene.SoundEffectVolumes})
            EXPECT_TRUE(list->Empty());
        // The enemy is listed in both `Units` and `Lootables`, yet it must leave the world only
        // once.
        EXPECT_EQ(1, enemy->leftWorld);
        EXPECT_EQ(0, odd->leftWorld);   // not one of the released unit types
        EXPECT_EQ(1, vehicle->leftWorld);
        // A parked unit comes back inside the editor and then leaves with the others.
        EXPECT_EQ(editor ? 1 : 0, parked->leftWorld);
        // The third notice inside the editor goes with the parked unit, which is brought back
        // there and released like the others.
        EXPECT_EQ(editor ? 3u : 2u, watcher->heardDied.size());

        scene.Release();   // a second release changes nothing
        EXPECT_EQ(1, enemy->leftWorld);
        EXPECT_EQ(1, player.controllerReleases);
        scene.ComponentRemoveAll();
    }
}

// Units hearing of a death may call back into the scene while it walks them
// (a spawner taking its unit back): the release's walk stays valid.
TEST(ActorSceneTest, AUnitTakenOutByAnotherDuringReleaseIsPassedOver)
{
    CTestScene scene;
    SUnits units;
    std::vector<CScriptedUnit*> made;
    for (int index = 0; index < 4; ++index)
        made.push_back(units.Make("U" + std::to_string(index)));
    for (CScriptedUnit* unit : made)
        scene.AddUnit(unit);
    // Unit 3 hears of the first death while it is itself still waiting for its turn, and takes out
    // unit 2, which the walk has not reached. The test on the actor limits this to the first
    // death.
    made[3]->onHeardDied = [&](TorvaneApi::IActor* actor) {
        if (actor == made[0])
            scene.RemoveUnit(made[2]);
    };
    scene.Release();
    // Unit 2 left the list before its turn and so never leaves the world through Release. Unit 3
    // behind it must still be reached, although the list became shorter under the walk.
    EXPECT_EQ((std::vector<int>{1, 1, 0, 1}),
              (std::vector<int>{made[0]->leftWorld, made[1]->leftWorld, made[2]->leftWorld, made[3]->leftWorld}));
    EXPECT_TRUE(scene.Units.Empty());
}

}
