// The scene's range queries and reaper read packed copies of its units (the
// "spots") and rest while nothing counted changed: these tests change the
// units between the scans in every way the copies must follow (moves, joins,
// departures, hits, faints, revivals) and compare with what the units
// themselves say.

#include "game/world/actors/ActorScene.h"
#include "game/world/units/BaseUnit.h"

#include "tests/game/support/GameFaceFakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CActorScene;
using Ashgrave::CBaseUnit;
using TorvaneMath::CVector3;

class CSpotsScene : public CActorScene
{
public:
    CSpotsScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::Units;
};

/// A unit whose death its own flag decides, as a class with rules of its own.
class CFlaggedUnit : public CBaseUnit
{
public:
    explicit CFlaggedUnit(const std::string& name) : CBaseUnit(name, nullptr, "EnemyUnit", nullptr) {}
    bool IsDead() const override { return dead; }
    void Die(bool) override { ++dies; }
    bool IsDeathHandled() override { return false; }

    bool dead = false;
    int dies = 0;
};

struct SUnitSet
{
    CBaseUnit* Make(const std::string& name, const CVector3& position = CVector3(),
                    const std::string& type = "EnemyUnit")
    {
        owned.push_back(std::make_unique<CBaseUnit>(name, nullptr, type, nullptr));
        owned.back()->SetPosition(position);
        return owned.back().get();
    }
    std::vector<std::unique_ptr<CBaseUnit>> owned;
};

/// The listed units (of the type; empty: of any) within range of the point,
/// in list order, by their own positions.
CActorScene::CActorList BruteForce(CSpotsScene& scene, float range, const CVector3& point,
                                   const std::string& type = "")
{
    CActorScene::CActorList expected;
    for (CBaseUnit* unit : scene.Units.Snapshot())
    {
        if (!type.empty() && unit->GetTypeName() != type)
            continue;
        const CVector3& at = unit->GetPosition();
        const double dx = at.x - point.x, dy = at.y - point.y, dz = at.z - point.z;
        if (std::sqrt(dx * dx + dy * dy + dz * dz) <= range)
            expected.push_back(unit);
    }
    return expected;
}

TEST(ActorSceneSpotsTest, RangeQueriesFollowMovesJoinsAndDeparturesBetweenQueries)
{
    const GameFaceFakes::CHandedPlace place;   // outside the editor
    std::mt19937 random(3);
    std::uniform_real_distribution<float> coordinate(-20.0f, 20.0f);
    std::uniform_int_distribution<int> pick(0, 5);
    CSpotsScene scene;
    SUnitSet units;
    for (int index = 0; index < 60; ++index)
        scene.AddUnit(units.Make("U" + std::to_string(index), CVector3(coordinate(random), 0.0f, coordinate(random))));
    CBaseUnit* centre = units.Make("Centre");

    // Each round changes the units in one of the ways below, then asks from a
    // point and from an actor; no slice runs in between.
    for (int round = 0; round < 40; ++round)
    {
        CBaseUnit* some = units.owned[static_cast<std::size_t>(round) % 60].get();
        const CVector3 elsewhere(coordinate(random), 0.0f, coordinate(random));
        switch (pick(random))
        {
        case 0: some->SetPosition(elsewhere); break;
        case 1: some->Teleport(elsewhere); break;
        case 2: some->MoveTo(elsewhere); break;
        case 3: scene.RemoveUnit(some); break;
        case 4: scene.AddUnit(some); break;
        default: centre->SetPosition(elsewhere); break;
        }
        if (round % 7 == 0)
            scene.Update(40);
        SCOPED_TRACE(testing::Message() << "round " << round);
        if (round % 11 == 0)
        {
            // A move, then more moves than the journal keeps, of a unit
            // outside the scene destroyed before the query.
            some->SetPosition(elsewhere + CVector3(1.0f, 0.0f, 0.0f));
            {
                CBaseUnit passing("Passing", nullptr, "EnemyUnit", nullptr);
                for (int move = 0; move < 5000; ++move)
                    passing.SetPosition(elsewhere);
            }
            CActorScene::CActorList there;
            scene.FindUnitsInRange("", 0.5f, some->GetPosition(), true, false, there);
            EXPECT_EQ(BruteForce(scene, 0.5f, some->GetPosition()), there);
        }
        const CVector3 point(coordinate(random), 0.0f, coordinate(random));
        CActorScene::CActorList found;
        scene.FindUnitsInRange("", 9.0f, point, true, false, found);
        EXPECT_EQ(BruteForce(scene, 9.0f, point), found);
        found.clear();
        scene.FindUnitsNearActor("EnemyUnit", 9.0f, centre, true, false, found);
        EXPECT_EQ(BruteForce(scene, 9.0f, centre->GetPosition()), found);
    }
}

TEST(ActorSceneSpotsTest, MovesInListOrderReverseOrderAndOfAUnitListedTwiceAreAllRead)
{
    // The moves of a slice come in list order, and the scene tries the next
    // place first: each layout below moves units in one order between two
    // queries, each query from every unit's new place.
    struct SCase
    {
        const char* name;
        std::vector<int> listed; ///< the units' indices in list order (one twice: listed twice)
        std::vector<int> moves;  ///< the units moved, in order
    };
    const SCase cases[] = {
        {"list order", {0, 1, 2, 3}, {0, 1, 2, 3}},
        {"reverse order", {0, 1, 2, 3}, {3, 2, 1, 0}},
        {"one moved twice, then the next", {0, 1, 2, 3}, {1, 1, 2}},
        {"a unit listed twice, in list order", {0, 1, 0, 2}, {0, 1, 0, 2}},
        {"a unit listed twice, moved once", {0, 1, 0, 2}, {1, 0}},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        const GameFaceFakes::CHandedPlace place;
        CSpotsScene scene;
        SUnitSet units;
        for (int index = 0; index < 4; ++index)
            units.Make("U" + std::to_string(index), CVector3(10.0f * static_cast<float>(index), 0.0f, 0.0f));
        // AddUnit lists a unit once; the list itself takes it again.
        for (int index : test.listed)
            scene.Units.Append(units.owned[static_cast<std::size_t>(index)].get());
        CActorScene::CActorList found;
        // The first query reads every place; the moves after it go through the journal.
        scene.FindUnitsInRange("", 1.0f, CVector3(), true, false, found);
        for (int round = 1; round <= 2; ++round)
        {
            for (std::size_t move = 0; move < test.moves.size(); ++move)
                units.owned[static_cast<std::size_t>(test.moves[move])]->SetPosition(
                    CVector3(-30.0f * static_cast<float>(round), 0.0f, 5.0f * static_cast<float>(move)));
            for (const auto& unit : units.owned)
            {
                found.clear();
                scene.FindUnitsInRange("", 1.0f, unit->GetPosition(), true, false, found);
                EXPECT_EQ(BruteForce(scene, 1.0f, unit->GetPosition()), found) << unit->GetName() << " round " << round;
            }
        }
    }
}

// A query reads the positions of the kinds it asks for: the units of a kind
// no query asked for since the slice began, moved or not, must be read when
// one first does, and those of a kind read since must follow their moves.
TEST(ActorSceneSpotsTest, AKindAskedForLaterInASliceIsReadWithTheMovesOfItsUnitsSince)
{
    const GameFaceFakes::CHandedPlace place;   // outside the editor
    std::mt19937 random(5);
    std::uniform_real_distribution<float> coordinate(-20.0f, 20.0f);
    std::uniform_int_distribution<int> pick(0, 4);
    const std::string kinds[] = {"EnemyUnit", "TeammateUnit"};
    CSpotsScene scene;
    SUnitSet units;
    for (int index = 0; index < 40; ++index)
        scene.AddUnit(units.Make("U" + std::to_string(index), CVector3(coordinate(random), 0.0f, coordinate(random)),
                                 kinds[index % 2]));
    for (int round = 0; round < 80; ++round)
    {
        SCOPED_TRACE(testing::Message() << "round " << round);
        // Units of one kind move (through the journal, or with more moves
        // after them than the journal keeps), a slice begins, or nothing
        // changes; then a query asks for one kind, the other or both.
        const int change = pick(random);
        if (change < 2 || change == 4)
            for (int index = change % 2; index < 40; index += 2 * (1 + round % 3))
                units.owned[static_cast<std::size_t>(index)]->SetPosition(
                    CVector3(coordinate(random), 0.0f, coordinate(random)));
        if (change == 4)
        {
            CBaseUnit passing("Passing", nullptr, "EnemyUnit", nullptr);
            for (int move = 0; move < 5000; ++move)
                passing.SetPosition(CVector3());
        }
        else if (change == 2)
            scene.Update(40);
        const std::string asked = round % 3 == 2 ? std::string() : kinds[(round / 2 + round) % 2];
        const CVector3 point(coordinate(random), 0.0f, coordinate(random));
        CActorScene::CActorList found;
        scene.FindUnitsInRange(asked, 12.0f, point, true, false, found);
        EXPECT_EQ(BruteForce(scene, 12.0f, point, asked), found) << "asked for \"" << asked << "\"";
    }
}

TEST(ActorSceneSpotsTest, TheReaperRestsInAQuietSceneAndWakesForHitsFaintsRevivalsAndJoins)
{
    const GameFaceFakes::CHandedPlace place;   // outside the editor
    CSpotsScene scene;
    SUnitSet units;
    CBaseUnit* fainter = units.Make("Fainter");
    CBaseUnit* victim = units.Make("Victim");
    CBaseUnit* late = units.Make("Late");
    fainter->CanFaint = true;
    scene.AddUnit(fainter);
    scene.AddUnit(victim);
    for (int frame = 0; frame < 3; ++frame)
        scene.Update(40);
    EXPECT_EQ(2u, scene.Units.Count());

    fainter->TakeHit(1000.0f, nullptr, nullptr, 0, CVector3());
    victim->TakeHit(1000.0f, nullptr, nullptr, 0, CVector3());
    scene.Update(40);   // one per slice: the faint, first in the list
    EXPECT_TRUE(fainter->Down);
    EXPECT_FALSE(victim->IsDeathHandled());
    scene.Update(40);   // then the death
    EXPECT_TRUE(victim->IsDeathHandled());
    EXPECT_EQ(std::vector<CBaseUnit*>{fainter}, scene.Units.Snapshot());

    scene.Update(40);   // a down unit keeps lying: nothing to do
    scene.ReviveUnit(fainter);
    EXPECT_FALSE(fainter->Down);
    scene.Update(40);
    fainter->TakeHit(1000.0f, nullptr, nullptr, 0, CVector3());
    scene.Update(40);
    EXPECT_TRUE(fainter->Down);   // fainted again after the revival

    // A unit that joins already without health is reaped at the next slice.
    late->TakeHit(1000.0f, nullptr, nullptr, 0, CVector3());
    scene.Update(40);
    scene.AddUnit(late);
    scene.Update(40);
    EXPECT_TRUE(late->IsDeathHandled());
    EXPECT_EQ(std::vector<CBaseUnit*>{fainter}, scene.Units.Snapshot());
}

TEST(ActorSceneSpotsTest, AClassWithRulesOfItsOwnIsAskedAgainOnceItCountsItsChange)
{
    CSpotsScene scene;
    CFlaggedUnit flagged("Flagged");
    scene.AddUnit(&flagged);
    scene.Update(40);
    scene.Update(40);
    flagged.dead = true;
    CBaseUnit::NoteFaintOrDeathChange();
    scene.Update(40);
    EXPECT_EQ(1, flagged.dies);
    scene.Update(40);   // an unhandled death is asked about every slice
    EXPECT_EQ(2, flagged.dies);
}

}

namespace
{

TEST(ActorSceneSpotsTest, HealthTakenOtherThanByAHitWakesTheReaper)
{
    // Poison, burning and doctrine effects lower Health through the record,
    // not through TakeHit: the resting reaper must still see the death.
    const GameFaceFakes::CHandedPlace place;   // outside the editor
    CSpotsScene scene;
    SUnitSet units;
    CBaseUnit* poisoned = units.Make("Poisoned");
    CBaseUnit* drained = units.Make("Drained");
    scene.AddUnit(poisoned);
    scene.AddUnit(drained);
    for (int frame = 0; frame < 3; ++frame)
        scene.Update(40);

    Ashgrave::CRPGAttribute* health = poisoned->RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_HEALTH);
    ASSERT_NE(nullptr, health);
    health->Decrease(health->current + 1.0f);
    scene.Update(40);
    EXPECT_TRUE(poisoned->IsDeathHandled());

    drained->RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_HEALTH)->SetCurrent(0.0f);
    scene.Update(40);
    EXPECT_TRUE(drained->IsDeathHandled());
    EXPECT_TRUE(scene.Units.Snapshot().empty());
}

}
