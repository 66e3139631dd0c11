#ifndef ASHGRAVE_ASTARPATHFINDER_H
#define ASHGRAVE_ASTARPATHFINDER_H

// A unit's A* path finder on the scene's path grid. The search steps to the
// eight neighbours of a cell: along x it costs the cell size along x, along
// z the cell size along z, a diagonal step the diagonal of a cell, and a
// diagonal step never cuts the corner of a cell a unit may not enter. The
// heuristic is the octile distance in the same costs (the exact cost on an
// empty grid), so the first path found is a shortest one. Where units
// stand on the grid, a step is also refused when another unit holds a cell
// just beyond the owner's footprint in that direction.
//
// A goal off the grid, on a cell the unit may not enter or that no path
// reaches gives an empty path and false. Every search closes each cell at
// most once: it never visits more than the grid's cell count.

#include "game/world/ai/PathFindingDataSource.h"

#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <vector>

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CAIUnitCommand;
class CBaseUnit;

/// The A* path finder of one unit.
class CAStarPathFinder
{
public:
    /// A finder of the owner (may be null) on the grid (may be null: every search fails).
    CAStarPathFinder(CBaseUnit* theOwner, CPathFindingDataSource* theGrid);

    CAStarPathFinder(const CAStarPathFinder&) = delete;
    CAStarPathFinder& operator=(const CAStarPathFinder&) = delete;

    /// Binds the finder to its owner; the value is kept for the owner's kinds.
    void Init(CBaseUnit* theOwner, int theValue);
    /// Lets go of the owner and the grid.
    void Release();

    /// The owner, or null.
    CBaseUnit* GetOwner() const { return owner; }
    /// The grid, or null.
    CPathFindingDataSource* GetGrid() const { return grid; }

    /// Searches from the start to the goal: `path` gets the centres of the
    /// cells after the start's up to the goal's. Cells held by `alsoFree`
    /// count as free besides the owner's. False, with an empty path, when
    /// there is no path.
    bool FindPath(const TorvaneMath::CVector3& start, const TorvaneMath::CVector3& goal, const CBaseUnit* alsoFree,
                  std::vector<TorvaneMath::CVector3>& path);
    /// From the owner to the position, into the command's path (emptied first).
    bool FindPathToPosition(const TorvaneMath::CVector3& position, CAIUnitCommand& command);
    /// From the owner to the actor's position, into the command's path; the
    /// actor's cells count as free.
    bool FindPathToActor(TorvaneApi::IActor* actor, CAIUnitCommand& command);
    /// The cost of the last path found (0 when none).
    float GetLastPathCost() const { return lastCost; }

    /// The grid's line test from the start to the end for the unit.
    bool IsWayClear(const TorvaneMath::CVector3& start, const TorvaneMath::CVector3& end, const CBaseUnit* unit,
                    float step) const;
    /// The same towards the actor's position; cells the actor holds count as free.
    bool IsWayToActorClear(const TorvaneMath::CVector3& start, TorvaneApi::IActor* actor, const CBaseUnit* unit,
                           float step) const;
    /// Two lines from the start to the end, offset sideways by `offset` to
    /// either side; with `ignored` set, cells that unit holds count as free.
    bool IsCorridorClear(const TorvaneMath::CVector3& start, const TorvaneMath::CVector3& end, const CBaseUnit* unit,
                         const CBaseUnit* ignored, float offset, float step) const;

private:
    /// Whether the owner may step from cell (i, k) in the direction to the neighbour.
    bool MayStep(int i, int k, int direction, int neighbour, const CBaseUnit* alsoFree);

    CBaseUnit* owner = nullptr;
    CPathFindingDataSource* grid = nullptr;
    int value = 0;
    float lastCost = 0.0f;

    // The search's per-cell storage is the thread's, shared by its finders
    // (AStarPathFinder.cpp): it takes an entry for every cell of the grid,
    // and a wave has a finder for each of its enemies.
    std::vector<int> nearby; ///< slot indices of the occupied cells beside a step
};

}

#endif
