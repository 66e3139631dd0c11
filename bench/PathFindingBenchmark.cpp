// A unit's A* path finder beside a plain textbook A* (std::priority_queue,
// fresh arrays per search) with the same heuristic and step costs: 100
// searches on a 256 x 256 path grid with a quarter of its cells blocked
// (fixed seed). Before timing, both must give the same cost for every
// search; the program aborts otherwise.
//
// And one frame of 300 AI units following their paths: each unit's update,
// then its step to the next point of its path (the line check on the grid,
// the footprint carried along, the node moved through its node component),
// beside a plain loop setting the same Ogre nodes to the same points (and
// putting them back where the units stand when it is done). The graphics
// facade runs over the headless Ogre's scene manager, as in
// ComponentBenchmark.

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

#include <cmath>
#include <cstdio>
#include <cstdlib>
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
                made->grid.CellAt(index).flags &= static_cast<std::uint8_t>(~Ashgrave::SPathCell::kWalkable);
        std::uniform_int_distribution<int> pick(0, made->grid.GetCellCount() - 1);
        while (static_cast<int>(made->searches.size()) < kSearches)
        {
            const int start = pick(random);
            const int goal = pick(random);
            if (made->grid.CellAt(start).IsFree() && made->grid.CellAt(goal).IsFree())
                made->searches.push_back({start, goal});
        }
        return made;
    }();
    return *world;
}

TorvaneMath::CVector3 Centre(const Ashgrave::CPathFindingDataSource& grid, int index)
{
    const Ashgrave::SPathCell& cell = grid.CellAt(index);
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
    auto free = [&](int i, int k) { return i >= 0 && k >= 0 && i < n && k < n && grid.CellAt(i * n + k).IsFree(); };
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

constexpr int kUnits = 300;
constexpr int kFollowSide = 256;
constexpr int kFrameMilliseconds = 40;
/// The frame pair's own target.
constexpr double kFollowTarget = 2.00;

/// The scene as the units see it: its grid, and a human player.
class CFollowScene : public Axilane::CActor, public Ashgrave::IUnitScene
{
public:
    CFollowScene() : CActor("Scene", nullptr, "Scene", nullptr)
    {
        grid.Create(static_cast<float>(kFollowSide), static_cast<float>(kFollowSide), 1.0f, 1.0f);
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

/// The scene made current for the units.
class CFollowCurrentScene : public Ashgrave::ICurrentScene
{
public:
    explicit CFollowCurrentScene(CFollowScene* theScene) : scene(theScene), unitScene(theScene)
    {
        previous = Ashgrave::CFaceLookup<Ashgrave::ICurrentScene>::Hand(this);
    }
    ~CFollowCurrentScene() override { Ashgrave::CFaceLookup<Ashgrave::ICurrentScene>::Hand(previous); }
    TorvaneApi::IActor* GetCurrentScene() const override { return scene; }
    Ashgrave::IGameScene* GetGameScene() const override { return nullptr; }
    const std::string& GetCurrentSceneName() const override { return name; }
    const std::string& GetIntroScene() const override { return name; }
    void ForgetScene(const TorvaneApi::IActor*) override {}
    void AdoptScene(TorvaneApi::IActor*) override {}
    Ashgrave::IUnitScene* GetUnitScene() const override { return unitScene; }

private:
    TorvaneApi::IActor* scene;
    Ashgrave::IUnitScene* unitScene;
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

/// Headless Ogre, the facade, the scene and 300 AI units with node
/// components on their paths; and the same paths for the plain loop's nodes.
struct CFollowWorld
{
    CFollowWorld() : facade(&manager, manager.GetRenderCriticalSection()), current(&scene)
    {
        manager.SetDefaultSceneManager(ogre.Scene());
        Axilane::CLogicManager::GetInstance()->SetGraphicsInterface(&facade);
        for (const Axilane::SBuiltInComponentKind& kind : Axilane::GetBuiltInComponentKinds())
            if (std::string(kind.typeName) == "Node")
                factory = std::make_unique<Axilane::CBuiltInComponentFactory>(kind);
        std::mt19937 random(99);
        std::bernoulli_distribution block(0.1);
        for (int index = 0; index < scene.grid.GetCellCount(); ++index)
            if (block(random))
                scene.grid.CellAt(index).flags &= static_cast<std::uint8_t>(~Ashgrave::SPathCell::kWalkable);
        std::uniform_int_distribution<int> pick(0, scene.grid.GetCellCount() - 1);
        while (static_cast<int>(units.size()) < kUnits)
        {
            const int start = pick(random);
            const int goal = pick(random);
            if (!scene.grid.CellAt(start).IsFree() || !scene.grid.CellAt(goal).IsFree())
                continue;
            const std::string name = "Walker" + std::to_string(units.size());
            TorvaneApi::INode* node = facade.NodeAdd(name);
            TorvaneApi::IComponent* component = factory->Create(nullptr, name);
            component->SetPropertyValue("Object", name);
            auto unit = std::make_unique<Ashgrave::CAIUnit>(name, nullptr, "AIUnit", nullptr);
            unit->ComponentAdd(component);
            unit->AddPlaceableComponent(component);
            unit->SetPosition(Centre(scene.grid, start));
            unit->OnEnterWorld();
            unit->FindPathToPosition(Centre(scene.grid, goal));
            if (!unit->HasPath || unit->CurrentCommand->GetPath().size() < 2)
            {
                unit->OnLeaveWorld();
                unit->ComponentRemoveAll();
                factory->Destroy(component);
                facade.NodeRemove(node);
                continue;
            }
            // There and back: every step goes to a neighbouring cell.
            SWalk walk;
            walk.points = unit->CurrentCommand->GetPath();
            walk.points.insert(walk.points.begin(), Centre(scene.grid, start));
            for (std::size_t back = walk.points.size() - 1; back-- > 1;)
                walk.points.push_back(walk.points[back]);
            walk.next = 1;
            unitWalks.push_back({walk});
            plainWalks.push_back(walk);
            components.push_back(component);
            ogreNodes.push_back(static_cast<TorvaneApi::CNode*>(node)->GetOgreObject());
            units.push_back(std::move(unit));
        }
    }

    ~CFollowWorld()
    {
        for (std::unique_ptr<Ashgrave::CAIUnit>& unit : units)
        {
            unit->OnLeaveWorld();
            unit->ComponentRemoveAll();
        }
        units.clear();
        for (TorvaneApi::IComponent* component : components)
            factory->Destroy(component);
        Axilane::CLogicManager::GetInstance()->SetGraphicsInterface(nullptr);
    }

    TestSupport::CHeadlessOgre ogre;
    Prismane::CGraphicApplicationManager manager;
    TorvaneApi::CGraphicsAPIInterface facade;
    CFollowScene scene;
    CFollowCurrentScene current;
    std::unique_ptr<Axilane::CBuiltInComponentFactory> factory;
    std::vector<TorvaneApi::IComponent*> components;
    std::vector<std::unique_ptr<Ashgrave::CAIUnit>> units;
    std::vector<SUnitWalk> unitWalks;
    std::vector<Ogre::SceneNode*> ogreNodes;
    std::vector<SWalk> plainWalks;
    std::int64_t blockedSteps = 0; ///< unit steps another unit stood in the way of
};

std::unique_ptr<CFollowWorld> follow;

CFollowWorld& Follow()
{
    if (!follow)
        follow = std::make_unique<CFollowWorld>();
    return *follow;
}

void UnitsFollowPaths(benchmark::State& state)
{
    CFollowWorld& world = Follow();
    for (auto _ : state)
        for (std::size_t index = 0; index < world.units.size(); ++index)
        {
            Ashgrave::CAIUnit& unit = *world.units[index];
            // A unit that another unit stands in the way of turns back and
            // steps the other way next frame.
            SUnitWalk& walk = world.unitWalks[index];
            unit.Update(kFrameMilliseconds);
            unit.MoveTo(walk.Current());
            if (unit.GetPosition().x == walk.Current().x && unit.GetPosition().z == walk.Current().z)
                walk.Onward();
            else
            {
                walk.TurnBack();
                ++world.blockedSteps;
            }
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(world.units.size()));
    state.counters["blocked"] = static_cast<double>(world.blockedSteps);
}

void PlainNodesFollowPaths(benchmark::State& state)
{
    CFollowWorld& world = Follow();
    // The nodes are the units' own: each goes back to where its unit stands
    // once the plain loop is done with it.
    std::vector<Ogre::Vector3> kept;
    kept.reserve(world.ogreNodes.size());
    for (Ogre::SceneNode* node : world.ogreNodes)
        kept.push_back(node->getPosition());
    for (auto _ : state)
    {
        for (std::size_t index = 0; index < world.ogreNodes.size(); ++index)
        {
            const TorvaneMath::CVector3& point = world.plainWalks[index].Step();
            world.ogreNodes[index]->setPosition(point.x, point.y, point.z);
        }
        benchmark::ClobberMemory();
    }
    for (std::size_t index = 0; index < world.ogreNodes.size(); ++index)
        world.ogreNodes[index]->setPosition(kept[index]);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(world.ogreNodes.size()));
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    CheckEqualCosts();
    const int result = BenchSupport::RunPairs(
        argc, argv,
        {{"100 A* searches on 256 x 256 cells, 25 % blocked", "FinderSearches", FinderSearches, "PlainSearches",
          PlainSearches},
         {"a frame of 300 AI units following their paths", "UnitsFollowPaths", UnitsFollowPaths,
          "PlainNodesFollowPaths", PlainNodesFollowPaths, kFollowTarget}},
        "engine/plain", 1.50);
    follow.reset();
    return result;
}
