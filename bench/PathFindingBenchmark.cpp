// A unit's A* path finder beside a plain textbook A* (std::priority_queue,
// fresh arrays per search) with the same heuristic and step costs: 100
// searches on a 256 x 256 path grid with a quarter of its cells blocked
// (fixed seed). Before timing, both must give the same cost for every
// search; the program aborts otherwise.

#include "bench/BenchmarkPairs.h"

#include "game/ai/AStarPathFinder.h"
#include "game/ai/PathFindingDataSource.h"

#include <TorvaneMath/Vector3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <queue>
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

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    CheckEqualCosts();
    return BenchSupport::RunPairs(
        argc, argv,
        {{"100 A* searches on 256 x 256 cells, 25 % blocked", "FinderSearches", FinderSearches, "PlainSearches",
          PlainSearches}},
        "engine/plain", 1.50);
}
