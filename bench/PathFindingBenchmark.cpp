// A unit's A* path finder beside a plain textbook A* (std::priority_queue,
// fresh arrays per search) with the same heuristic and step costs: 100
// searches on a 256 x 256 path grid with a quarter of its cells blocked
// (fixed seed). Before timing, both must give the same cost for every
// search; the program aborts otherwise.
//
// And one frame of AI units following their paths, at 100, 500 and 2,000
// units: each unit's update, then its step to the next point of its path
// (the line check on the grid, the footprint carried along, the node moved
// through its node component). Each size is set against a plain loop doing
// the same work in plain structs (the same steps, each checking the cells
// it leaves and enters on a plain copy of the grid, the footprint cleared
// and marked, the same Ogre node set; target 2), and against a bare loop
// only setting the same nodes to the same points (no target). Both put the
// nodes back where the units stand when they are done. And the frame's
// growth: its cost per unit at 500 and at 2,000 against its cost per unit
// at 100 (target 1.3 at 2,000). Each size walks a grid of its own, sized so
// that every size has as many cells per unit (a tenth of them blocked), and
// each path leads to a goal near its start, so that a unit's work is the
// same at every size. The graphics facade runs over the headless Ogre's
// scene manager, as in ComponentBenchmark.

#include "bench/BenchmarkPairs.h"

#include "game/base/CurrentScene.h"
#include "game/world/ai/AIUnitCommand.h"
#include "game/world/ai/AStarPathFinder.h"
#include "game/world/ai/PathFindingDataSource.h"
#include "game/base/GameScene.h"
#include "game/world/units/AIUnit.h"
#include "game/world/units/UnitScene.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/Node.h"
#include "logic/Actor.h"
#include "logic/LogicManager.h"
#include "logic/module/BuiltInFactories.h"

#include "tests/support/HeadlessOgre.h"

#include <OGRE/Ogre.h>

#include <TorvaneMath/Vector3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <limits>
#include <memory>
#include <queue>
#include <string>
#include <random>
#include <utility>
#include <vector>

namespace
{

constexpr int kSide = 256;
constexpr int kSearches = 100;

struct SWorld
{
    Ashgrave::CPathFindingDataSource grid;
    std::vector<std::pair<int, int>> searches; ///< {start, goal} cell indices
};

SWorld& World()
{
    static SWorld* world = [] {
        auto* made = new SWorld();
        made->grid.Create(static_cast<float>(kSide), static_cast<float>(kSide), 1.0f, 1.0f);
        std::mt19937 random(2024);
        std::bernoulli_distribution block(0.25);
        for (int index = 0; index < made->grid.GetCellCount(); ++index)
            if (block(random))
                made->grid.MarkCellUnwalkable(index);
        std::uniform_int_distribution<int> pick(0, made->grid.GetCellCount() - 1);
        while (static_cast<int>(made->searches.size()) < kSearches)
        {
            const int start = pick(random);
            const int goal = pick(random);
            if (made->grid.IsCellFree(start) && made->grid.IsCellFree(goal))
                made->searches.push_back({start, goal});
        }
        return made;
    }();
    return *world;
}

TorvaneMath::CVector3 Centre(const Ashgrave::CPathFindingDataSource& grid, int index)
{
    const Ashgrave::SPathCellPlace& cell = grid.CellPlace(index);
    return TorvaneMath::CVector3(cell.centreX, 0.0f, cell.centreZ);
}

/// The textbook A*: 8 neighbours, octile heuristic, no corner cutting; the
/// path's cost, or infinity.
float PlainAStar(const Ashgrave::CPathFindingDataSource& grid, int start, int goal, std::vector<int>& path)
{
    const int n = grid.GetCellsZ();
    const int count = grid.GetCellCount();
    const float diagonal = std::sqrt(2.0f);
    std::vector<float> g(static_cast<std::size_t>(count), std::numeric_limits<float>::infinity());
    std::vector<int> parent(static_cast<std::size_t>(count), -1);
    std::vector<char> closed(static_cast<std::size_t>(count), 0);
    const int gi = goal / n;
    const int gk = goal % n;
    auto h = [&](int index) {
        const int di = std::abs(index / n - gi);
        const int dk = std::abs(index % n - gk);
        return static_cast<float>(std::min(di, dk)) * diagonal + static_cast<float>(std::abs(di - dk));
    };
    auto free = [&](int i, int k) { return i >= 0 && k >= 0 && i < n && k < n && grid.IsCellFree(i * n + k); };
    using SEntry = std::pair<float, int>;
    std::priority_queue<SEntry, std::vector<SEntry>, std::greater<SEntry>> open;
    g[start] = 0.0f;
    open.push({h(start), start});
    while (!open.empty())
    {
        const int index = open.top().second;
        open.pop();
        if (closed[index])
            continue;
        closed[index] = 1;
        if (index == goal)
            break;
        const int i = index / n;
        const int k = index % n;
        for (int di = -1; di <= 1; ++di)
            for (int dk = -1; dk <= 1; ++dk)
            {
                if ((di == 0 && dk == 0) || !free(i + di, k + dk))
                    continue;
                if (di != 0 && dk != 0 && (!free(i + di, k) || !free(i, k + dk)))
                    continue;
                const int next = (i + di) * n + k + dk;
                const float cost = g[index] + (di != 0 && dk != 0 ? diagonal : 1.0f);
                if (!closed[next] && cost < g[next])
                {
                    g[next] = cost;
                    parent[next] = index;
                    open.push({cost + h(next), next});
                }
            }
    }
    path.clear();
    if (!closed[goal])
        return std::numeric_limits<float>::infinity();
    for (int index = goal; index != start; index = parent[index])
        path.push_back(index);
    return g[goal];
}

/// Both ways give every search the same cost, or the program ends.
void CheckEqualCosts()
{
    SWorld& world = World();
    Ashgrave::CAStarPathFinder finder(nullptr, &world.grid);
    std::vector<TorvaneMath::CVector3> points;
    std::vector<int> cells;
    for (const auto& [start, goal] : world.searches)
    {
        const bool found = finder.FindPath(Centre(world.grid, start), Centre(world.grid, goal), nullptr, points);
        const float plain = PlainAStar(world.grid, start, goal, cells);
        const float ours = found ? finder.GetLastPathCost() : std::numeric_limits<float>::infinity();
        if (found != std::isfinite(plain) || (found && std::fabs(ours - plain) > 1e-3f))
        {
            std::fprintf(stderr, "path costs differ for %d -> %d: %f against %f\n", start, goal, ours, plain);
            std::abort();
        }
    }
}

void FinderSearches(benchmark::State& state)
{
    SWorld& world = World();
    Ashgrave::CAStarPathFinder finder(nullptr, &world.grid);
    std::vector<TorvaneMath::CVector3> points;
    for (auto _ : state)
        for (const auto& [start, goal] : world.searches)
        {
            finder.FindPath(Centre(world.grid, start), Centre(world.grid, goal), nullptr, points);
            benchmark::DoNotOptimize(points.data());
        }
    state.SetItemsProcessed(state.iterations() * kSearches);
}

void PlainSearches(benchmark::State& state)
{
    SWorld& world = World();
    std::vector<int> cells;
    for (auto _ : state)
        for (const auto& [start, goal] : world.searches)
            benchmark::DoNotOptimize(PlainAStar(world.grid, start, goal, cells));
    state.SetItemsProcessed(state.iterations() * kSearches);
}

// --- one frame of AI units following their paths --------------------------------------

/// The three sizes of the frame.
const BenchSupport::Sized<int> kSmallFollow(100, 10);
const BenchSupport::Sized<int> kMiddleFollow(500, 20);
const BenchSupport::Sized<int> kLargeFollow(2000, 40);
/// Cells of the grid per unit (300 units on 256 x 256 cells), whatever the size.
constexpr float kCellsPerUnit = 256.0f * 256.0f / 300.0f;
/// A goal lies at most this many cells from its start along each axis.
constexpr int kGoalReach = 32;
constexpr int kFrameMilliseconds = 40;
/// The targets of the frame pairs against the plain loop of the same work,
/// and of the growth of the cost per unit to 2,000 against 100 set against
/// the plain loop's own growth. The grid grows with the units (a fixed
/// number of cells each): at 2,000 its cells, the units and their nodes are
/// megabytes, far past a level-2 cache, and every loop over them pays for
/// memory as well as work, the bare loop of node moves most (about three
/// times its cost per unit at 100): what grows linearly is the engine's cost
/// beside the plain loop's, not its cost alone.
constexpr double kFollowTarget = 2.00;
constexpr double kGrowthTarget = 1.30;

/// The scene as the units see it: its grid, and a human player.
class CFollowScene : public Axilane::CActor, public Ashgrave::IUnitScene
{
public:
    explicit CFollowScene(int side) : CActor("Scene", nullptr, "Scene", nullptr)
    {
        grid.Create(static_cast<float>(side), static_cast<float>(side), 1.0f, 1.0f);
    }
    Ashgrave::CBaseUnit* GetPlayerUnit() override { return nullptr; }
    bool GetGoonsAreEnemies() override { return true; }
    int GetTeammateOrder() override { return 0; }
    int CountConsciousPartyMembers() override { return 0; }
    void AddDecal(const std::string&, const TorvaneMath::CVector3&, float, float, float, int, int) override {}
    Ashgrave::CPathFindingDataSource* GetPathGrid() override { return &grid; }
    bool HasHumanPlayer() override { return true; }

    Ashgrave::CPathFindingDataSource grid;
};

/// The scene of the size measured made current for the units.
class CFollowCurrentScene : public Ashgrave::ICurrentScene
{
public:
    CFollowCurrentScene() { previous = Ashgrave::CFaceLookup<Ashgrave::ICurrentScene>::Hand(this); }
    ~CFollowCurrentScene() override { Ashgrave::CFaceLookup<Ashgrave::ICurrentScene>::Hand(previous); }
    TorvaneApi::IActor* GetCurrentScene() const override { return scene; }
    Ashgrave::IGameScene* GetGameScene() const override { return nullptr; }
    const std::string& GetCurrentSceneName() const override { return name; }
    const std::string& GetIntroScene() const override { return name; }
    void ForgetScene(const TorvaneApi::IActor*) override {}
    void AdoptScene(TorvaneApi::IActor*) override {}
    Ashgrave::IUnitScene* GetUnitScene() const override { return scene; }

    CFollowScene* scene = nullptr; ///< the current one, not owned

private:
    Ashgrave::ICurrentScene* previous = nullptr;
    std::string name;
};

/// One unit's walk: its path there and back, and where it is on it.
struct SWalk
{
    std::vector<TorvaneMath::CVector3> points;
    std::size_t next = 0;
    /// The point to go to now.
    const TorvaneMath::CVector3& Current() const { return points[next]; }
    /// On to the next point.
    void Advance() { next = next + 1 == points.size() ? 0 : next + 1; }
    /// The point to go to now; the walk then moves on.
    const TorvaneMath::CVector3& Step()
    {
        const TorvaneMath::CVector3& point = points[next];
        Advance();
        return point;
    }
};

/// A unit's walk, which turns back where another unit stands in its way,
/// so that two units meeting head on, or a unit behind one that is held up,
/// walk on instead of waiting for each other for ever.
struct SUnitWalk : SWalk
{
    bool back = false; ///< walking the points in reverse
    /// On to the next point in the direction walked.
    void Onward()
    {
        if (!back)
            Advance();
        else
            next = next == 0 ? points.size() - 1 : next - 1;
    }
    /// The way back: the point before the one the unit stands on.
    void TurnBack()
    {
        back = !back;
        Onward();
        Onward();
    }
};

/// One unit of the plain loop: where it stands, its footprint's cells and its walk.
struct SPlainWalker
{
    float x = 0.0f, z = 0.0f;
    int i0 = 0, i1 = -1, k0 = 0, k1 = -1; ///< the cells its footprint takes (none: i1 < i0)
    SUnitWalk walk;
    Ogre::SceneNode* node = nullptr;
};

/// The grid as the plain loop reads it: walkable flags and occupants by cell.
struct SPlainFollowGrid
{
    float size = 0.0f;
    int cells = 0;
    std::vector<std::uint8_t> walkable;
    std::vector<int> occupant; ///< the plain walker standing there; -1 none

    /// The column (or row) of a coordinate, as the grid rounds it: the cell whose centre is nearest.
    int Index(float at) const { return static_cast<int>(std::floor(at + size * 0.5f + 0.5f)); }
    bool Inside(int i, int k) const { return i >= 0 && k >= 0 && i < cells && k < cells; }
    /// Whether the walker may stand on cell (i, k).
    bool FreeFor(int i, int k, int self) const
    {
        if (!Inside(i, k))
            return false;
        const std::size_t cell = static_cast<std::size_t>(i) * static_cast<std::size_t>(cells) + static_cast<std::size_t>(k);
        return walkable[cell] != 0 && (occupant[cell] < 0 || occupant[cell] == self);
    }
};

/// Headless Ogre, the facade and the node components' factory, shared by every size.
struct CFollowGraphics
{
    CFollowGraphics() : facade(&manager, manager.GetRenderCriticalSection())
    {
        manager.SetDefaultSceneManager(ogre.Scene());
        Axilane::CLogicManager::GetInstance()->SetGraphicsInterface(&facade);
        for (const Axilane::SBuiltInComponentKind& kind : Axilane::GetBuiltInComponentKinds())
            if (std::string(kind.typeName) == "Node")
                factory = std::make_unique<Axilane::CBuiltInComponentFactory>(kind);
    }
    ~CFollowGraphics() { Axilane::CLogicManager::GetInstance()->SetGraphicsInterface(nullptr); }

    TestSupport::CHeadlessOgre ogre;
    Prismane::CGraphicApplicationManager manager;
    TorvaneApi::CGraphicsAPIInterface facade;
    std::unique_ptr<Axilane::CBuiltInComponentFactory> factory;
};

/// One size: its scene and grid, its AI units with node components on
/// their paths, the same paths for the bare loop's nodes, and the plain
/// loop's walkers on a plain copy of the grid.
struct CFollowField
{
    CFollowField(CFollowGraphics& theGraphics, CFollowCurrentScene& current, int count, unsigned seed)
        : graphics(theGraphics), scene(static_cast<int>(std::ceil(std::sqrt(kCellsPerUnit * static_cast<float>(count)))))
    {
        current.scene = &scene;
        Ashgrave::CPathFindingDataSource& grid = scene.grid;
        std::mt19937 random(seed);
        std::bernoulli_distribution block(0.1);
        for (int index = 0; index < grid.GetCellCount(); ++index)
            if (block(random))
                grid.MarkCellUnwalkable(index);
        const int side = grid.GetCellsX();
        std::uniform_int_distribution<int> pick(0, grid.GetCellCount() - 1);
        std::uniform_int_distribution<int> near(-kGoalReach, kGoalReach);
        while (static_cast<int>(units.size()) < count)
        {
            const int start = pick(random);
            const int goalI = std::clamp(start / side + near(random), 0, side - 1);
            const int goalK = std::clamp(start % side + near(random), 0, side - 1);
            const int goal = goalI * side + goalK;
            if (!grid.IsCellFree(start) || !grid.IsCellFree(goal) || start == goal)
                continue;
            const std::string name = "Walker" + std::to_string(count) + "_" + std::to_string(units.size());
            TorvaneApi::INode* node = graphics.facade.NodeAdd(name);
            TorvaneApi::IComponent* component = graphics.factory->Create(nullptr, name);
            component->SetPropertyValue("Object", name);
            auto unit = std::make_unique<Ashgrave::CAIUnit>(name, nullptr, "AIUnit", nullptr);
            unit->ComponentAdd(component);
            unit->AddPlaceableComponent(component);
            unit->SetPosition(Centre(grid, start));
            unit->OnEnterWorld();
            unit->FindPathToPosition(Centre(grid, goal));
            if (!unit->HasPath || unit->CurrentCommand->GetPath().size() < 2)
            {
                unit->OnLeaveWorld();
                unit->ComponentRemoveAll();
                graphics.factory->Destroy(component);
                graphics.facade.NodeRemove(node);
                continue;
            }
            // There and back: every step goes to a neighbouring cell.
            SWalk walk;
            walk.points = unit->CurrentCommand->GetPath();
            walk.points.insert(walk.points.begin(), Centre(grid, start));
            for (std::size_t back = walk.points.size() - 1; back-- > 1;)
                walk.points.push_back(walk.points[back]);
            walk.next = 1;
            unitWalks.push_back({walk});
            bareWalks.push_back(walk);
            components.push_back(component);
            ogreNodes.push_back(static_cast<TorvaneApi::CNode*>(node)->GetOgreObject());
            units.push_back(std::move(unit));
        }
        MakePlain();
    }

    ~CFollowField()
    {
        for (std::unique_ptr<Ashgrave::CAIUnit>& unit : units)
        {
            unit->OnLeaveWorld();
            unit->ComponentRemoveAll();
        }
        units.clear();
        for (TorvaneApi::IComponent* component : components)
            graphics.factory->Destroy(component);
    }

    /// The plain loop's grid (the walkable cells) and walkers, each where
    /// its unit stands, its footprint marked as the unit's is.
    void MakePlain()
    {
        const Ashgrave::CPathFindingDataSource& grid = scene.grid;
        plainGrid.size = grid.GetSizeX();
        plainGrid.cells = grid.GetCellsX();
        plainGrid.walkable.resize(static_cast<std::size_t>(grid.GetCellCount()));
        plainGrid.occupant.assign(static_cast<std::size_t>(grid.GetCellCount()), -1);
        for (int index = 0; index < grid.GetCellCount(); ++index)
            plainGrid.walkable[static_cast<std::size_t>(index)] =
                (grid.CellFlags(index) & Ashgrave::CPathFindingDataSource::kWalkable) != 0;
        for (std::size_t index = 0; index < units.size(); ++index)
        {
            SPlainWalker walker;
            walker.walk = unitWalks[index];
            walker.node = ogreNodes[index];
            plainWalkers.push_back(walker);
            PlaceFootprint(static_cast<int>(index), units[index]->GetPosition().x, units[index]->GetPosition().z);
        }
        footprintWidth = units.empty() ? 0.5f : units.front()->FootprintWidth;
    }

    /// Moves the plain walker's footprint to the point: its cells cleared,
    /// the point's marked (the path grid's rounding of the rectangle).
    void PlaceFootprint(int self, float x, float z)
    {
        SPlainWalker& walker = plainWalkers[static_cast<std::size_t>(self)];
        for (int i = walker.i0; i <= walker.i1; ++i)
            for (int k = walker.k0; k <= walker.k1; ++k)
            {
                int& occupant = plainGrid.occupant[static_cast<std::size_t>(i * plainGrid.cells + k)];
                if (occupant == self)
                    occupant = -1;
            }
        const float half = footprintWidth * 0.5f;
        walker.i0 = std::max(0, plainGrid.Index(x - half));
        walker.i1 = std::min(plainGrid.cells - 1, plainGrid.Index(x + half));
        walker.k0 = std::max(0, plainGrid.Index(z - half));
        walker.k1 = std::min(plainGrid.cells - 1, plainGrid.Index(z + half));
        for (int i = walker.i0; i <= walker.i1; ++i)
            for (int k = walker.k0; k <= walker.k1; ++k)
                plainGrid.occupant[static_cast<std::size_t>(i * plainGrid.cells + k)] = self;
        walker.x = x;
        walker.z = z;
    }

    CFollowGraphics& graphics;
    CFollowScene scene;
    std::vector<TorvaneApi::IComponent*> components;
    std::vector<std::unique_ptr<Ashgrave::CAIUnit>> units;
    std::vector<SUnitWalk> unitWalks;
    std::vector<Ogre::SceneNode*> ogreNodes;
    std::vector<SWalk> bareWalks;
    std::vector<SPlainWalker> plainWalkers;
    SPlainFollowGrid plainGrid;
    float footprintWidth = 0.5f;
    std::int64_t blockedSteps = 0; ///< unit steps another unit stood in the way of
};

/// The three sizes over the shared graphics.
struct CFollowWorld
{
    CFollowWorld()
    {
        const int sizes[] = {kSmallFollow, kMiddleFollow, kLargeFollow};
        for (std::size_t index = 0; index < 3; ++index)
            fields.push_back(std::make_unique<CFollowField>(graphics, current, sizes[index], 99u + static_cast<unsigned>(index)));
    }
    ~CFollowWorld()
    {
        for (auto& field : fields)
        {
            current.scene = &field->scene;
            field.reset();
        }
    }

    CFollowCurrentScene current;
    CFollowGraphics graphics;
    std::vector<std::unique_ptr<CFollowField>> fields;
};

std::unique_ptr<CFollowWorld> follow;

CFollowWorld& Follow()
{
    if (!follow)
        follow = std::make_unique<CFollowWorld>();
    return *follow;
}

template <std::size_t Size>
void UnitsFollowPaths(benchmark::State& state)
{
    CFollowWorld& world = Follow();
    CFollowField& field = *world.fields[Size];
    world.current.scene = &field.scene;
    for (auto _ : state)
        for (std::size_t index = 0; index < field.units.size(); ++index)
        {
            Ashgrave::CAIUnit& unit = *field.units[index];
            // A unit that another unit stands in the way of turns back and
            // steps the other way next frame.
            SUnitWalk& walk = field.unitWalks[index];
            unit.Update(kFrameMilliseconds);
            unit.MoveTo(walk.Current());
            if (unit.GetPosition().x == walk.Current().x && unit.GetPosition().z == walk.Current().z)
                walk.Onward();
            else
            {
                walk.TurnBack();
                ++field.blockedSteps;
            }
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(field.units.size()));
    state.counters["blocked"] = static_cast<double>(field.blockedSteps);
}

template <std::size_t Size>
void PlainWalkersFollowPaths(benchmark::State& state)
{
    CFollowWorld& world = Follow();
    CFollowField& field = *world.fields[Size];
    SPlainFollowGrid& grid = field.plainGrid;
    std::vector<Ogre::Vector3> kept;
    kept.reserve(field.plainWalkers.size());
    for (const SPlainWalker& walker : field.plainWalkers)
        kept.push_back(walker.node->getPosition());
    std::int64_t blocked = 0;
    for (auto _ : state)
    {
        for (std::size_t index = 0; index < field.plainWalkers.size(); ++index)
        {
            SPlainWalker& walker = field.plainWalkers[index];
            const int self = static_cast<int>(index);
            const TorvaneMath::CVector3 point = walker.walk.Current();
            // A step onto a neighbouring cell: the cell left and the cell entered are checked.
            if (grid.FreeFor(grid.Index(walker.x), grid.Index(walker.z), self) &&
                grid.FreeFor(grid.Index(point.x), grid.Index(point.z), self))
            {
                field.PlaceFootprint(self, point.x, point.z);
                walker.node->setPosition(point.x, point.y, point.z);
                walker.walk.Onward();
            }
            else
            {
                walker.walk.TurnBack();
                ++blocked;
            }
        }
        benchmark::ClobberMemory();
    }
    // The nodes are the units' own: each goes back to where its unit stands.
    for (std::size_t index = 0; index < field.plainWalkers.size(); ++index)
        field.plainWalkers[index].node->setPosition(kept[index]);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(field.plainWalkers.size()));
    state.counters["blocked"] = static_cast<double>(blocked);
}

template <std::size_t Size>
void BareNodesFollowPaths(benchmark::State& state)
{
    CFollowWorld& world = Follow();
    CFollowField& field = *world.fields[Size];
    // The nodes are the units' own: each goes back to where its unit stands
    // once the bare loop is done with it.
    std::vector<Ogre::Vector3> kept;
    kept.reserve(field.ogreNodes.size());
    for (Ogre::SceneNode* node : field.ogreNodes)
        kept.push_back(node->getPosition());
    for (auto _ : state)
    {
        for (std::size_t index = 0; index < field.ogreNodes.size(); ++index)
        {
            const TorvaneMath::CVector3& point = field.bareWalks[index].Step();
            field.ogreNodes[index]->setPosition(point.x, point.y, point.z);
        }
        benchmark::ClobberMemory();
    }
    for (std::size_t index = 0; index < field.ogreNodes.size(); ++index)
        field.ogreNodes[index]->setPosition(kept[index]);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(field.ogreNodes.size()));
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    CheckEqualCosts();
    BenchSupport::GrowthPairs pairs({kSmallFollow, kMiddleFollow, kLargeFollow});
    pairs.Add({"100 A* searches on 256 x 256 cells, 25 % blocked", "FinderSearches", FinderSearches, "PlainSearches",
               PlainSearches});
    pairs.AddSeries(
        "UnitsFollowPaths", {UnitsFollowPaths<0>, UnitsFollowPaths<1>, UnitsFollowPaths<2>},
        [](const std::string& count) { return "a frame of " + count + " AI units following their paths"; },
        "the path frame's cost per unit",
        {{"PlainWalkersFollowPaths", {PlainWalkersFollowPaths<0>, PlainWalkersFollowPaths<1>, PlainWalkersFollowPaths<2>},
          "engine/plain", kFollowTarget, "the plain loop"},
         {"BareNodesFollowPaths", {BareNodesFollowPaths<0>, BareNodesFollowPaths<1>, BareNodesFollowPaths<2>},
          "engine/bare", 0.0}},
        kGrowthTarget, "the engine");
    const int result = BenchSupport::RunPairs(argc, argv, pairs.Pairs(), "engine/plain", 1.50);
    follow.reset();
    return result;
}
