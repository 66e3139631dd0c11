/*
 * Finds paths over the cell grid with an A* search in eight directions, and tests whether straight
 * lines and corridors are walkable. FindPathToPosition and FindPathToActor start from the owner's
 * position and let FindPath fill the command's path; FindPath asks MayStep about each step it
 * considers. The search arrays are shared by the finders of a thread and told apart by a stamp
 * that grows with each search, so nothing has to be cleared in between. The straight-line tests
 * leave those arrays alone and ask the grid directly.
 */
#include "game/world/ai/AStarPathFinder.h"

#include "game/base/CachedCast.h"
#include "game/world/ai/AIUnitCommand.h"
#include "game/world/units/BaseUnit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace Ashgrave
{

namespace
{

/// The eight directions as steps along x (i) and z (k), in the order of
/// CollectOccupiedNeighbourCells.
constexpr int kStepI[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
// Both tables are read with one direction index, and stepCost in FindPath follows the same order;
// reordering one means reordering all of them.
constexpr int kStepK[8] = {-1, -1, -1, 0, 0, 1, 1, 1};

TorvaneMath::CVector3 ActorPosition(TorvaneApi::IActor* actor)
{
    return actor == nullptr ? TorvaneMath::CVector3() : actor->GetPosition();
}

/// One entry of the open list.
struct SOpen
{
    float f;
    int index;
    // Reversed on purpose: the standard heap functions keep the largest element on top, and the
    // search needs the smallest f there.
    bool operator<(const SOpen& other) const { return f > other.f; }
};

/// A search's storage, kept between searches; a cell's entries count only
/// when its stamp is the current search's.
struct SSearchStorage
{
    std::vector<float> costs;
    std::vector<int> parents;
    // A current stamp here means the cell has a cost and a parent in this search; one in
    // closedStamps means the cell has been expanded and its cost is final.
    std::vector<std::uint32_t> stamps;
    std::vector<std::uint32_t> closedStamps;
    std::vector<SOpen> open;
    std::uint32_t search = 0;
};

/// The storage of the finders of this thread: one search runs at a time,
/// and the stamps tell every search's cells from the others'. Per finder it
/// cost every enemy its own copy of the grid, and its first search the
/// filling of it.
SSearchStorage& ThreadSearchStorage()
{
    thread_local SSearchStorage storage;
    return storage;
}

}

CAStarPathFinder::CAStarPathFinder(CBaseUnit* theOwner, CPathFindingDataSource* theGrid)
    : owner(theOwner), grid(theGrid)
{
}

void CAStarPathFinder::Init(CBaseUnit* theOwner, int theValue)
{
    owner = theOwner;
    value = theValue;
}

void CAStarPathFinder::Release()
{
    owner = nullptr;
    grid = nullptr;
    nearby = {};
    lastCost = 0.0f;
}

// Tells whether the owner can go from cell (i, k) to the neighbour in that direction. With 10
// cells along z, direction 0 from (3, 3) leads to cell 22 and also needs cells 23 and 32 free, so
// a path cannot cut a blocked corner.
bool CAStarPathFinder::MayStep(int i, int k, int direction, int neighbour, const CBaseUnit* alsoFree)
{
    const int cellsZ = grid->GetCellsZ();
    if (!grid->IsCellFreeFor(neighbour, owner, alsoFree))
        return false;
    // A diagonal step passes both cells beside it.
    if (kStepI[direction] != 0 && kStepK[direction] != 0 &&
        (!grid->IsCellFreeFor((i + kStepI[direction]) * cellsZ + k, owner, alsoFree) ||
         !grid->IsCellFreeFor(i * cellsZ + k + kStepK[direction], owner, alsoFree)))
        return false;
    // Without cells occupied by units the neighbour collection would find nothing to object to, so
    // it is skipped; it also needs an owner, which it takes by reference.
    if (grid->GetUnitOccupiedCount() == 0 || owner == nullptr)
        return true;
    nearby.clear();
    const SPathCellPlace& from = grid->CellPlace(i * cellsZ + k);
    CollectOccupiedNeighbourCells(*owner, *grid, TorvaneMath::CVector3(from.centreX, 0.0f, from.centreZ), direction,
                                  nearby);
    for (const int cell : nearby)
        if (grid->CellOccupant(cell) != owner && grid->CellOccupant(cell) != alsoFree)
            return false;
    return true;
}

bool CAStarPathFinder::FindPath(const TorvaneMath::CVector3& start, const TorvaneMath::CVector3& goal,
                                const CBaseUnit* alsoFree, std::vector<TorvaneMath::CVector3>& path)
{
    path.clear();
    lastCost = 0.0f;
    if (grid == nullptr || grid->GetCellCount() == 0)
        return false;
    int si, sk, gi, gk;
    if (!grid->GetCellCoordinates(start.x, start.z, si, sk) || !grid->GetCellCoordinates(goal.x, goal.z, gi, gk))
        return false;
    const int cellsX = grid->GetCellsX();
    const int cellsZ = grid->GetCellsZ();
    const int startIndex = si * cellsZ + sk;
    const int goalIndex = gi * cellsZ + gk;
    // Refusing a blocked goal here spares a search that would spread over every reachable cell
    // before failing. When the goal is a unit, alsoFree keeps that unit's own cells from blocking
    // it. The start cell is not tested.
    if (!grid->IsCellFreeFor(goalIndex, owner, alsoFree))
        return false;

    SSearchStorage& storage = ThreadSearchStorage();
    std::vector<float>& costs = storage.costs;
    std::vector<int>& parents = storage.parents;
    std::vector<std::uint32_t>& stamps = storage.stamps;
    std::vector<std::uint32_t>& closedStamps = storage.closedStamps;
    std::vector<SOpen>& open = storage.open;
    std::uint32_t& search = storage.search;
    const std::size_t count = static_cast<std::size_t>(grid->GetCellCount());
    // Only a different cell count forces a refill. Grids of equal size can share the arrays, since
    // marks left by another search carry an older stamp.
    if (costs.size() != count)
    {
        costs.assign(count, 0.0f);
        parents.assign(count, -1);
        stamps.assign(count, 0);
        closedStamps.assign(count, 0);
        search = 0;
    }
    if (++search == 0)
    {
        // The stamps wrapped: every old mark must read as stale again.
        std::fill(stamps.begin(), stamps.end(), 0);
        std::fill(closedStamps.begin(), closedStamps.end(), 0);
        search = 1;
    }

    const float stepX = grid->GetCellSizeX();
    const float stepZ = grid->GetCellSizeZ();
    const float diagonal = std::sqrt(stepX * stepX + stepZ * stepZ);
    // With cells of 3 by 4 the diagonal is 5 and the table reads 5, 4, 5, 3, 3, 5, 4, 5.
    const float stepCost[8] = {diagonal, stepZ, diagonal, stepX, stepX, diagonal, stepZ, diagonal};
    // The cost over an empty grid: diagonal steps for the shorter distance, straight ones for the
    // rest. On unit cells, 5 across and 2 along give 2 * 1.414 + 3, about 5.83. It never exceeds
    // the real cost, which is why a closed cell need not be opened again.
    auto heuristic = [&](int i, int k) {
        const int di = std::abs(i - gi);
        const int dk = std::abs(k - gk);
        return di > dk ? static_cast<float>(dk) * diagonal + static_cast<float>(di - dk) * stepX
                       : static_cast<float>(di) * diagonal + static_cast<float>(dk - di) * stepZ;
    };

    open.clear();
    costs[startIndex] = 0.0f;
    parents[startIndex] = -1;
    stamps[startIndex] = search;
    // A single entry is already a valid heap, so no push_heap is needed.
    open.push_back({heuristic(si, sk), startIndex});
    bool found = false;
    while (!open.empty())
    {
        std::pop_heap(open.begin(), open.end());
        const SOpen top = open.back();
        open.pop_back();
        const int index = top.index;
        // A cell is pushed again whenever a cheaper way to it turns up, and its older entries stay
        // in the heap; they surface later and are dropped here.
        if (closedStamps[index] == search)
            continue;
        closedStamps[index] = search;
        // Tested when the goal is taken out, not when it is first pushed, because a cheaper way
        // may still be found in between.
        if (index == goalIndex)
        {
            found = true;
            break;
        }
        const int i = index / cellsZ;
        const int k = index % cellsZ;
        const float base = costs[index];
        for (int direction = 0; direction < 8; ++direction)
        {
            const int ni = i + kStepI[direction];
            const int nk = k + kStepK[direction];
            // Must come before the index is computed: with 10 cells along z, (3, -1) would give
            // 29, which is the valid but wrong cell (2, 9).
            if (ni < 0 || nk < 0 || ni >= cellsX || nk >= cellsZ)
                continue;
            const int neighbour = ni * cellsZ + nk;
            if (closedStamps[neighbour] == search)
                continue;
            const float cost = base + stepCost[direction];
            if (stamps[neighbour] == search && costs[neighbour] <= cost)
                continue;
            // Asked last, as it is the costliest test; a refused step leaves the neighbour
            // unmarked, so it can still be reached from another side.
            if (!MayStep(i, k, direction, neighbour, alsoFree))
                continue;
            costs[neighbour] = cost;
            parents[neighbour] = index;
            stamps[neighbour] = search;
            open.push_back({cost + heuristic(ni, nk), neighbour});
            std::push_heap(open.begin(), open.end());
        }
    }
    if (!found)
        return false;
    lastCost = costs[goalIndex];
    // Follows the parents back from the goal, so the points come out in reverse. The start's own
    // cell is left out, as the unit already stands there.
    for (int index = goalIndex; index != startIndex; index = parents[index])
    {
        const SPathCellPlace& cell = grid->CellPlace(index);
        path.emplace_back(cell.centreX, cell.height, cell.centreZ);
    }
    if (path.empty())
    {
        // Already on the goal's cell: the goal's centre is the one point.
        const SPathCellPlace& cell = grid->CellPlace(goalIndex);
        path.emplace_back(cell.centreX, cell.height, cell.centreZ);
    }
    std::reverse(path.begin(), path.end());
    return true;
}

bool CAStarPathFinder::FindPathToPosition(const TorvaneMath::CVector3& position, CAIUnitCommand& command)
{
    if (owner == nullptr)
    {
        // Clears the path so that a failed search leaves no points of an earlier one to follow.
        command.ClearPath();
        return false;
    }
    return FindPath(owner->GetPosition(), position, nullptr, command.GetPath());
}

bool CAStarPathFinder::FindPathToActor(TorvaneApi::IActor* actor, CAIUnitCommand& command)
{
    if (owner == nullptr || actor == nullptr)
    {
        command.ClearPath();
        return false;
    }
    // If the actor is a unit, its own cells count as free, otherwise the goal cell it occupies
    // would end the search; for other actors the cast gives null.
    return FindPath(owner->GetPosition(), ActorPosition(actor), dynamic_cast<const CBaseUnit*>(actor),
                    command.GetPath());
}

bool CAStarPathFinder::IsWayClear(const TorvaneMath::CVector3& start, const TorvaneMath::CVector3& end,
                                  const CBaseUnit* unit, float step) const
{
    return grid != nullptr && grid->IsLineWalkable(start, end, unit, step);
}

bool CAStarPathFinder::IsWayToActorClear(const TorvaneMath::CVector3& start, TorvaneApi::IActor* actor,
                                         const CBaseUnit* unit, float step) const
{
    return grid != nullptr && actor != nullptr &&
           grid->IsLineWalkable(start, ActorPosition(actor), unit, step, CachedCast<const CBaseUnit>(actor));
}

// Tests two lines parallel to the way, `offset` to each side, and needs both walkable; the middle
// line itself is not tested. From (0, 0) to (0, 10) in x and z with offset 1, they run at x = -1
// and x = 1. When start and end coincide there is no direction to turn, so the sides are taken
// along x.
bool CAStarPathFinder::IsCorridorClear(const TorvaneMath::CVector3& start, const TorvaneMath::CVector3& end,
                                       const CBaseUnit* unit, const CBaseUnit* ignored, float offset,
                                       float step) const
{
    if (grid == nullptr)
        return false;
    const float dx = end.x - start.x;
    const float dz = end.z - start.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    // Sideways: the direction turned a quarter round in the ground plane.
    const float sx = length > 0.0f ? -dz / length * offset : offset;
    const float sz = length > 0.0f ? dx / length * offset : 0.0f;
    for (const float side : {1.0f, -1.0f})
    {
        const TorvaneMath::CVector3 from(start.x + sx * side, start.y, start.z + sz * side);
        const TorvaneMath::CVector3 to(end.x + sx * side, end.y, end.z + sz * side);
        if (!grid->IsLineWalkable(from, to, unit, step, ignored))
            return false;
    }
    return true;
}

}
