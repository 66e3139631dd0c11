// The scene's grid of units by kind and cell answers the AI's range queries,
// and through them the dedaros' and the teammates' choice of target, as the
// full scan of every unit did: the same units in the same order, the same
// target on equal distances. Seeded scenes of several layouts (clustered on
// a lattice, so that distances tie; spread; on and beyond the grid's edges;
// moving across cells between frames; without a path grid) are asked from
// seeded points at seeded ranges, including none and one beyond the area.
// The scene's other unit queries (by one type or any, by a list of types,
// from a point or from an actor, ranked by distance or attack priority,
// with the down units or without) go through the grid too and are checked
// against the scan likewise.

#include "game/world/actors/ActorScene.h"
#include "game/world/ai/MapPartition.h"
#include "game/world/ai/UnitGrid.h"
#include "game/world/ai/dedaro/DedaroAIPlanner.h"
#include "game/world/ai/dedaro/DedaroUnit.h"
#include "game/world/ai/party/PartyUnit.h"
#include "game/world/ai/party/TeammateAIPlanner.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/world/units/AIUnit.h"

#include "tests/game/support/GameFaceFakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <list>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CAIUnit;
using Ashgrave::CBaseUnit;
using TorvaneMath::CVector3;

class CUnitGridScene : public Ashgrave::CActorScene
{
public:
    CUnitGridScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::Units;
};

/// Gives the unit health: `current` 0 makes it dead.
void GiveGridUnitHealth(CBaseUnit& unit, float current)
{
    Ashgrave::CRPGAttribute* health = unit.RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_HEALTH);
    health->SetBase(100.0f);
    health->SetCurrent(current);
}

/// An enemy as its planner sees it; out of the scene's list, it stands
/// where the test asks from.
class CSeekingDedaro : public CAIUnit, public Ashgrave::IDedaroUnit
{
public:
    CSeekingDedaro() : CAIUnit("Seeker", nullptr, "EnemyUnit", nullptr) { GiveGridUnitHealth(*this, 100.0f); }
    CAIUnit& GetDedaroUnit() override { return *this; }
    TorvaneApi::IActor* GetForcedTarget() override { return nullptr; }
    float GetSpeedFactor() override { return 1.0f; }
    float GetWalkSpeed(int) override { return 1.0f; }
    bool GetStartInSpawnState() override { return false; }
    std::string GetAnimationName(Ashgrave::EDedaroAnimation) override { return std::string(); }
};

/// A teammate as its planner sees it, out of the scene's list likewise.
class CSeekingTeammate : public CAIUnit, public Ashgrave::IPartyUnit
{
public:
    CSeekingTeammate() : CAIUnit("Mate", nullptr, "TeammateUnit", nullptr) { GiveGridUnitHealth(*this, 100.0f); }
    CAIUnit& GetPartyUnit() override { return *this; }
    bool IsPlayerControlled() override { return true; }
};

/// The types the units are drawn from, some more often than others.
const char* const kGridUnitTypes[] = {"EnemyUnit",  "EnemyUnit",   "DedaroHoundUnit", "DedaroFatUnit",    "TeammateUnit",
                              "GoonUnit",   "NPCUnit",     "EnemyUnit",       "MainCharacterUnit", "DedaroHoundUnit"};

/// One layout of a scene.
struct SGridLayout
{
    const char* name;
    bool pathGrid;      ///< the scene has a 64 x 48 path grid (else the grid's default area)
    bool goonsHostile;  ///< the scene's goons are enemies
    bool moves;         ///< the units move between frames, across cells, and join and leave
    /// Where unit `index` stands.
    std::function<CVector3(std::mt19937&, int)> place;
};

const float kGridAreaX = 64.0f;
const float kGridAreaZ = 48.0f;

const SGridLayout kGridLayouts[] = {
    {"clustered on a lattice", true, true, false,
     [](std::mt19937& random, int index) {
         // Five clumps, two of them across a cell's border; half-metre steps, so that distances tie.
         static const CVector3 centres[] = {{-20, 0, -10}, {0, 0, 0}, {7.5f, 0, 8}, {24, 0, 16}, {-8, 0, 15.5f}};
         std::uniform_int_distribution<int> step(-4, 4);
         const CVector3& centre = centres[index % 5];
         return CVector3(centre.x + 0.5f * step(random), 0.0f, centre.z + 0.5f * step(random));
     }},
    {"spread", true, false, false,
     [](std::mt19937& random, int) {
         std::uniform_real_distribution<float> x(-kGridAreaX / 2, kGridAreaX / 2), z(-kGridAreaZ / 2, kGridAreaZ / 2), y(-2, 2);
         return CVector3(x(random), y(random), z(random));
     }},
    {"on and beyond the grid's edges", true, true, false,
     [](std::mt19937& random, int index) {
         std::uniform_real_distribution<float> along(-40, 40), off(-3, 3);
         const float far = index % 7 == 0 ? 500.0f : 0.0f;
         switch (index % 4)
         {
         case 0: return CVector3(kGridAreaX / 2 + off(random) + far, 0, along(random));
         case 1: return CVector3(-kGridAreaX / 2 + off(random) - far, 0, along(random));
         case 2: return CVector3(along(random), 0, kGridAreaZ / 2 + off(random) + far);
         default: return CVector3(-kGridAreaX / 2 + off(random), 0, -kGridAreaZ / 2 + off(random) - far);
         }
     }},
    {"moving across cells between frames", true, true, true,
     [](std::mt19937& random, int) {
         std::uniform_real_distribution<float> x(-kGridAreaX / 2, kGridAreaX / 2), z(-kGridAreaZ / 2, kGridAreaZ / 2);
         return CVector3(x(random), 0.0f, z(random));
     }},
    {"without a path grid, beyond the default area", false, true, true,
     [](std::mt19937& random, int) {
         std::uniform_real_distribution<float> coordinate(-600, 600);
         return CVector3(coordinate(random), 0.0f, coordinate(random));
     }},
};

/// A layout's scene with its 150 units and the two seekers.
class CLaidScene
{
public:
    CLaidScene(const SGridLayout& layout, unsigned seed) : random(seed)
    {
        current.scene = &scene;
        if (layout.pathGrid)
            scene.GetScenePathGrid().Build(kGridAreaX, kGridAreaZ, 1.0f, 1.0f, 0.0f, false);
        scene.SetGoonsAreEnemies(layout.goonsHostile);
        std::uniform_int_distribution<int> type(0, static_cast<int>(std::size(kGridUnitTypes)) - 1);
        std::uniform_int_distribution<int> hundred(0, 99);
        std::uniform_real_distribution<float> noise(-1.0f, 12.0f);
        for (int index = 0; index < 150; ++index)
        {
            units.push_back(std::make_unique<CAIUnit>("U" + std::to_string(index), nullptr, kGridUnitTypes[type(random)], nullptr));
            CAIUnit& unit = *units.back();
            unit.SetPosition(layout.place(random, index));
            // A frame's reaper would take the dead out: only the still scenes have them.
            GiveGridUnitHealth(unit, !layout.moves && hundred(random) < 5 ? 0.0f : 100.0f);
            unit.Down = hundred(random) < 10;
            unit.Active = hundred(random) >= 5;
            unit.NoiseLevel = noise(random);
            // Few priorities, so that the ranked queries meet ties.
            unit.AttackPriority = static_cast<float>(index % 4);
            scene.AddUnit(&unit);
        }
        planner.Init(&dedaro);
        teammatePlanner.Init(&teammate);
    }
    ~CLaidScene()
    {
        for (auto& unit : units)
            scene.RemoveUnit(unit.get());
    }

    /// Moves a third of the units by up to 10 m (over a cell's width); every
    /// third frame also runs a slice, and the next one takes a unit out of
    /// the scene and another back in.
    void MoveUnits(int frame)
    {
        std::uniform_real_distribution<float> step(-10.0f, 10.0f);
        for (std::size_t index = static_cast<std::size_t>(frame) % 3; index < units.size(); index += 3)
            units[index]->SetPosition(units[index]->GetPosition() + CVector3(step(random), 0.0f, step(random)));
        if (frame % 3 == 1)
            scene.Update(40);
        if (frame % 3 == 2)
        {
            scene.RemoveUnit(units[static_cast<std::size_t>(frame) * 7 % units.size()].get());
            scene.AddUnit(units[static_cast<std::size_t>(frame) * 11 % units.size()].get());
        }
    }

    GameFaceFakes::CHandedPlace place;   // outside the editor
    GameFaceFakes::CHandedScene current;
    std::mt19937 random;
    CUnitGridScene scene;
    std::vector<std::unique_ptr<CAIUnit>> units;
    CSeekingDedaro dedaro;
    Ashgrave::CDedaroAIPlanner planner;
    CSeekingTeammate teammate;
    Ashgrave::CTeammateAIPlanner teammatePlanner;
};

// --- the full scan: every listed unit, as the range query tested them all ---------

/// Whether the scan's range query took the unit: standing, active, not
/// rising, within range of the point by its own position.
bool GridScanTakes(CBaseUnit& unit, const CVector3& point, float range)
{
    return !unit.Down && unit.Active && !unit.IsSpawning() &&
           std::sqrt(unit.GetPosition().SquaredDistance(point)) <= range;
}

/// The listed units the scan takes, once for every listed type they have (all types: null).
std::vector<CBaseUnit*> GridScanUnits(CUnitGridScene& scene, const std::vector<std::string>* types, const CVector3& point,
                                  float range)
{
    std::vector<CBaseUnit*> found;
    for (CBaseUnit* unit : scene.Units.Snapshot())
    {
        if (!(range >= 0.0f) || !GridScanTakes(*unit, point, range))
            continue;
        if (types == nullptr)
            found.push_back(unit);
        else
            for (const std::string& type : *types)
                if (type == unit->GetTypeName())
                    found.push_back(unit);
    }
    return found;
}

/// The scan's answer of the scene's other unit queries: the listed units
/// within range that are active, not rising and (unless `includeDown`) not
/// down, of the type (empty: any) or once for every listed type they have.
Ashgrave::CActorScene::CActorList GridScanActors(CUnitGridScene& scene, const std::vector<std::string>* types,
                                                const std::string& type, const CVector3& point, float range,
                                                bool includeDown)
{
    Ashgrave::CActorScene::CActorList found;
    for (CBaseUnit* unit : scene.Units.Snapshot())
    {
        if (!(range >= 0.0f) || (!includeDown && unit->Down) || !unit->Active || unit->IsSpawning() ||
            !(std::sqrt(unit->GetPosition().SquaredDistance(point)) <= range))
            continue;
        if (types == nullptr)
        {
            if (type.empty() || type == unit->GetTypeName())
                found.push_back(unit);
            continue;
        }
        for (const std::string& listed : *types)
            if (listed == unit->GetTypeName())
                found.push_back(unit);
    }
    return found;
}

/// The scan's ranked answer: each unit keyed by its distance or its attack
/// priority, sorted by key, then by the pointer's value.
Ashgrave::CActorScene::CPairList GridScanRanked(CUnitGridScene& scene, const std::vector<std::string>& types,
                                               const CVector3& point, float range, bool includeDown, bool byPriority)
{
    Ashgrave::CActorScene::CPairList ranked;
    for (TorvaneApi::IActor* actor : GridScanActors(scene, &types, std::string(), point, range, includeDown))
    {
        auto* unit = static_cast<CBaseUnit*>(actor);
        ranked.emplace_back(byPriority ? unit->AttackPriority : std::sqrt(unit->GetPosition().SquaredDistance(point)),
                            actor);
    }
    std::sort(ranked.begin(), ranked.end(), [](const auto& left, const auto& right) {
        if (left.first != right.first)
            return left.first < right.first;
        return std::less<TorvaneApi::IActor*>()(left.second, right.second);
    });
    return ranked;
}

std::vector<std::string> GridTypeList(void (*add)(std::list<std::string>&))
{
    std::list<std::string> names;
    add(names);
    return std::vector<std::string>(names.begin(), names.end());
}

/// The dedaro's target by the scan: the nearest party unit it hears, the first listed of equals.
CBaseUnit* ScanDedaroTarget(CUnitGridScene& scene, CAIUnit& seeker, bool awake)
{
    const CVector3 at = seeker.GetPosition();
    const float wake = std::max(0.0f, seeker.AIWakeDistance) * (awake ? Ashgrave::CDedaroAIPlanner::kKeepFactor : 1.0f);
    const std::vector<std::string> friendly = GridTypeList(&CBaseUnit::AddFriendlyTypeNames);
    CBaseUnit* chosen = nullptr;
    float chosenDistance = 0.0f;
    for (CBaseUnit* other : GridScanUnits(scene, &friendly, at, wake + Ashgrave::CDedaroAIPlanner::kLoudest))
    {
        if (other->IsDown() || other->IsDead())
            continue;
        const auto* heard = dynamic_cast<const CAIUnit*>(other);
        const float noise = std::min(std::max(heard->NoiseLevel, 0.0f), Ashgrave::CDedaroAIPlanner::kLoudest);
        const float dx = other->GetPosition().x - at.x;
        const float dz = other->GetPosition().z - at.z;
        const float distance = std::sqrt(dx * dx + dz * dz);
        if (distance > wake + noise || (chosen != nullptr && distance >= chosenDistance))
            continue;
        chosen = other;
        chosenDistance = distance;
    }
    return chosen;
}

/// The teammate's nearest enemy by the scan, the first listed of equals.
CBaseUnit* ScanNearestEnemy(CUnitGridScene& scene, CAIUnit& seeker)
{
    const CVector3 at = seeker.GetPosition();
    const std::vector<std::string> enemies = GridTypeList(&CBaseUnit::AddEnemyTypeNames);
    CBaseUnit* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (CBaseUnit* other : GridScanUnits(scene, &enemies, at, std::max(0.0f, seeker.SensoryRange)))
    {
        if (other->IsDown() || other->IsDead())
            continue;
        const float distance = std::hypot(at.x - other->GetPosition().x, at.z - other->GetPosition().z);
        if (nearest != nullptr && distance >= nearestDistance)
            continue;
        nearest = other;
        nearestDistance = distance;
    }
    return nearest;
}

/// A name for a failure message.
std::string GridUnitName(CBaseUnit* unit) { return unit != nullptr ? unit->GetName() : std::string("none"); }

TEST(UnitGridTest, TheGridFindsTheUnitsAndTargetsTheFullScanFound)
{
    const std::vector<std::vector<std::string>> typeLists = {
        GridTypeList(&CBaseUnit::AddFriendlyTypeNames), GridTypeList(&CBaseUnit::AddEnemyTypeNames),
        {"TeammateUnit", "TeammateUnit"}, {"NoSuchUnit", "NPCUnit"}, {}};
    for (const SGridLayout& layout : kGridLayouts)
        for (unsigned seed : {1u, 2u})
        {
            CLaidScene laid(layout, seed);
            std::uniform_real_distribution<float> reach(0.0f, 40.0f);
            std::uniform_int_distribution<std::size_t> pick(0, laid.units.size() - 1);
            std::uniform_real_distribution<float> offset(-3.0f, 3.0f);
            for (int frame = 0; frame < 9; ++frame)
            {
                if (layout.moves && frame > 0)
                    laid.MoveUnits(frame);
                for (int query = 0; query < 25; ++query)
                {
                    SCOPED_TRACE(testing::Message() << layout.name << ", seed " << seed << ", frame " << frame
                                                    << ", query " << query);
                    // Half the points beside a unit, where the clumps and the edges are.
                    const CVector3 beside = laid.units[pick(laid.random)]->GetPosition();
                    const CVector3 point = query % 2 == 0 ? beside + CVector3(offset(laid.random), 0.0f, offset(laid.random))
                                                          : layout.place(laid.random, query);
                    const float range = query == 3 ? 0.0f : query == 5 ? 1e6f : reach(laid.random);

                    std::vector<CBaseUnit*> found;
                    laid.scene.FindUnitsNear(point, range, found);
                    EXPECT_EQ(GridScanUnits(laid.scene, nullptr, point, range), found) << "at range " << range;
                    for (const std::vector<std::string>& types : typeLists)
                    {
                        found.clear();
                        laid.scene.FindUnitsOfTypesNear(types, point, range, found);
                        EXPECT_EQ(GridScanUnits(laid.scene, &types, point, range), found)
                            << types.size() << " types at range " << range;
                    }

                    laid.dedaro.SetPosition(point);
                    laid.dedaro.AIWakeDistance = range * 0.5f;
                    for (bool awake : {false, true})
                    {
                        const Ashgrave::SDedaroTarget target = laid.planner.ChooseTarget(awake);
                        CBaseUnit* expected = ScanDedaroTarget(laid.scene, laid.dedaro, awake);
                        EXPECT_EQ(expected != nullptr, target.found);
                        EXPECT_EQ(GridUnitName(expected), GridUnitName(dynamic_cast<CBaseUnit*>(target.actor)))
                            << (awake ? "awake" : "waking") << ", wake distance " << laid.dedaro.AIWakeDistance;
                    }

                    // The other queries, from the point and from the seeker standing on it.
                    const std::vector<std::string> enemies = GridTypeList(&CBaseUnit::AddEnemyTypeNames);
                    for (bool includeDown : {false, true})
                    {
                        SCOPED_TRACE(includeDown ? "with the down units" : "without the down units");
                        for (const std::string type : {"", "EnemyUnit", "NoSuchUnit"})
                        {
                            Ashgrave::CActorScene::CActorList listed;
                            laid.scene.FindUnitsInRange(type, range, point, includeDown, false, listed);
                            const auto expected = GridScanActors(laid.scene, nullptr, type, point, range, includeDown);
                            EXPECT_EQ(expected, listed) << "type '" << type << "' at range " << range;
                            listed.clear();
                            laid.scene.FindUnitsNearActor(type, range, &laid.dedaro, includeDown, false, listed);
                            EXPECT_EQ(expected, listed) << "type '" << type << "' near the seeker at range " << range;
                        }
                        for (const std::vector<std::string>& types : typeLists)
                        {
                            Ashgrave::CActorScene::CActorList listed;
                            laid.scene.FindUnitsOfTypesInRange(types, range, point, includeDown, false, listed);
                            const auto expected = GridScanActors(laid.scene, &types, std::string(), point, range, includeDown);
                            EXPECT_EQ(expected, listed) << types.size() << " types at range " << range;
                            listed.clear();
                            laid.scene.FindUnitsOfTypesNearActor(types, range, &laid.dedaro, includeDown, false, listed);
                            EXPECT_EQ(expected, listed) << types.size() << " types near the seeker at range " << range;
                        }
                        for (bool byPriority : {false, true})
                        {
                            Ashgrave::CActorScene::CPairList ranked;
                            laid.scene.FindNearestUnitsOfTypes(enemies, range, &laid.dedaro, includeDown, false, ranked,
                                                               byPriority);
                            EXPECT_EQ(GridScanRanked(laid.scene, enemies, point, range, includeDown, byPriority), ranked)
                                << (byPriority ? "by attack priority" : "by distance") << " at range " << range;
                        }
                    }

                    laid.teammate.SetPosition(point);
                    laid.teammate.SensoryRange = range;
                    Ashgrave::CEvadeEnemiesSensory& senses = *laid.teammatePlanner.GetEvadeEnemies();
                    senses.Update(40);
                    EXPECT_EQ(GridUnitName(ScanNearestEnemy(laid.scene, laid.teammate)), GridUnitName(senses.Nearest))
                        << "sensory range " << range;
                }
            }
        }
}

TEST(UnitGridTest, APlaceFiledAgainWhereItStoodKeepsItsCellAndOneThatMovedTakesItsNewOne)
{
    // Ten places of one kind, 50 m apart along x, so that a search of a few
    // metres reads the cells, not the kind whole.
    Ashgrave::CUnitGrid grid;
    grid.List(std::vector<std::string>(10, "EnemyUnit"));
    auto near = [&grid](const CVector3& point) {
        std::vector<std::uint32_t> found;
        grid.CollectNear(0, point, 2.0f, found);
        std::sort(found.begin(), found.end());
        return found;
    };
    // A fresh place filed at the origin, where an unfiled place's last
    // position reads, is filed all the same.
    grid.Place(0, CVector3());
    for (std::uint32_t place = 1; place < 10; ++place)
        grid.Place(place, CVector3(50.0f * static_cast<float>(place), 0.0f, 0.0f));
    EXPECT_EQ(std::vector<std::uint32_t>{0}, near(CVector3()));
    // Filed again at the same x and z (another height), then moved away and back.
    grid.Place(3, CVector3(150.0f, 4.0f, 0.0f));
    EXPECT_EQ(std::vector<std::uint32_t>{3}, near(CVector3(150.0f, 0.0f, 0.0f)));
    grid.Place(3, CVector3(-200.0f, 0.0f, 0.0f));
    EXPECT_TRUE(near(CVector3(150.0f, 0.0f, 0.0f)).empty());
    EXPECT_EQ(std::vector<std::uint32_t>{3}, near(CVector3(-200.0f, 0.0f, 0.0f)));
    grid.Place(3, CVector3(150.0f, 0.0f, 0.0f));
    EXPECT_EQ(std::vector<std::uint32_t>{3}, near(CVector3(150.0f, 0.0f, 0.0f)));
    // A partition of other cells files every place again; filing one where it stood changes nothing.
    Ashgrave::CMapPartition partition;
    ASSERT_TRUE(partition.Create(1000.0f, 100.0f, 2.0f, 2.0f));
    grid.Cover(&partition);
    grid.Place(3, CVector3(150.0f, 0.0f, 0.0f));
    EXPECT_EQ(std::vector<std::uint32_t>{3}, near(CVector3(150.0f, 0.0f, 0.0f)));
    EXPECT_EQ(std::vector<std::uint32_t>{4}, near(CVector3(200.0f, 0.0f, 0.0f)));
}

TEST(UnitGridTest, CellsAreBlocksOfThePartitionsCellsAndAPointOffTheAreaTakesTheNearestEdgeCell)
{
    Ashgrave::CMapPartition partition;
    ASSERT_TRUE(partition.Create(100.0f, 50.0f, 1.0f, 2.0f));
    Ashgrave::CUnitGrid grid;
    grid.Cover(&partition);
    // 100 columns of 1 m in blocks of 8, 25 rows of 2 m in blocks of 4.
    EXPECT_EQ(13, grid.GetColumns());
    EXPECT_EQ(7, grid.GetRows());
    const int last = grid.GetColumns() * grid.GetRows() - 1;
    const struct
    {
        CVector3 at;
        int cell;
    } cases[] = {
        {{-50.0f, 0.0f, -25.0f}, 0},
        {{-1e9f, 0.0f, -1e9f}, 0},
        {{50.0f, 0.0f, 25.0f}, last},
        {{std::numeric_limits<float>::infinity(), 0.0f, 1e9f}, last},
        {{-50.0f, 0.0f, 1e9f}, grid.GetRows() - 1},
        {{1e9f, 0.0f, -25.0f}, last - (grid.GetRows() - 1)},
        // Cell 8 of the partition (its centre at -42) starts the second column.
        {{-42.5f, 0.0f, -25.0f}, grid.GetRows()},
        {{-42.6f, 0.0f, -25.0f}, 0},
    };
    for (const auto& each : cases)
        EXPECT_EQ(each.cell, grid.CellOf(each.at)) << each.at.x << ", " << each.at.z;

    // Without a partition of cells, the default area in cells of the block size.
    Ashgrave::CMapPartition empty;
    ASSERT_TRUE(empty.Create(4.0f, 4.0f, 8.0f, 8.0f));
    grid.Cover(&empty);
    EXPECT_EQ(static_cast<int>(Ashgrave::CUnitGrid::kDefaultArea / Ashgrave::CUnitGrid::kBlockSize), grid.GetColumns());
}

TEST(UnitGridTest, ACellIsTheFlooredCellOfThePartitionOnCellEdgesAndOffTheArea)
{
    // The cell as the partition's rule gives it, floor((at + size/2 +
    // cell/2) / cell) clamped to the cells and cut into blocks, against the
    // grid's: on every cell edge and just beside it, on the area's rims, at
    // nan, infinities and far off, and at seeded points, on partitions of
    // cells that divide a block and of cells that do not.
    struct SSize
    {
        float sizeX, sizeZ, cellX, cellZ;
    };
    const SSize sizes[] = {{100.0f, 50.0f, 1.0f, 2.0f}, {37.0f, 23.0f, 0.7f, 1.3f}, {64.0f, 64.0f, 8.0f, 8.0f},
                           {30.0f, 10.0f, 10.0f, 10.0f}};
    auto floored = [](float at, float size, float cell, int count) {
        const float index = std::floor((at + size * 0.5f + cell * 0.5f) / cell);
        if (!(index > 0.0f))
            return 0;
        return index >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(index);
    };
    auto block = [](float cell) {
        const float cells = std::ceil(Ashgrave::CUnitGrid::kBlockSize / cell);
        return cells > 1.0f ? static_cast<int>(cells) : 1;
    };
    std::mt19937 random(31);
    int checked = 0;
    for (const SSize& size : sizes)
    {
        Ashgrave::CMapPartition partition;
        ASSERT_TRUE(partition.Create(size.sizeX, size.sizeZ, size.cellX, size.cellZ));
        Ashgrave::CUnitGrid grid;
        grid.Cover(&partition);
        std::vector<float> xs = {std::nanf(""), std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(), -1e30f, 1e30f, -0.0f,
                                 -size.sizeX * 0.5f, size.sizeX * 0.5f};
        std::vector<float> zs = xs;
        zs[6] = -size.sizeZ * 0.5f;
        zs[7] = size.sizeZ * 0.5f;
        for (int i = -1; i <= partition.GetCellsX() + 1; ++i)
        {
            const float edge = partition.CentreX(i) - size.cellX * 0.5f;
            xs.insert(xs.end(), {edge, std::nextafter(edge, -1e9f), std::nextafter(edge, 1e9f)});
        }
        for (int k = -1; k <= partition.GetCellsZ() + 1; ++k)
        {
            const float edge = partition.CentreZ(k) - size.cellZ * 0.5f;
            zs.insert(zs.end(), {edge, std::nextafter(edge, -1e9f), std::nextafter(edge, 1e9f)});
        }
        std::uniform_real_distribution<float> x(-size.sizeX * 0.7f, size.sizeX * 0.7f);
        std::uniform_real_distribution<float> z(-size.sizeZ * 0.7f, size.sizeZ * 0.7f);
        for (int seeded = 0; seeded < 200; ++seeded)
        {
            xs.push_back(x(random));
            zs.push_back(z(random));
        }
        const int blockX = block(size.cellX);
        const int blockZ = block(size.cellZ);
        for (std::size_t index = 0; index < std::max(xs.size(), zs.size()); ++index)
        {
            const CVector3 at(xs[index % xs.size()], 0.0f, zs[index % zs.size()]);
            const int column = floored(at.x, size.sizeX, size.cellX, partition.GetCellsX()) / blockX;
            const int row = floored(at.z, size.sizeZ, size.cellZ, partition.GetCellsZ()) / blockZ;
            EXPECT_EQ(column * grid.GetRows() + row, grid.CellOf(at))
                << at.x << ", " << at.z << " on cells " << size.cellX << " x " << size.cellZ;
            ++checked;
        }
    }
    EXPECT_GT(checked, 900);
}

}
