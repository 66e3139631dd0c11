#ifndef ASHGRAVE_PATHFINDINGDATASOURCE_H
#define ASHGRAVE_PATHFINDINGDATASOURCE_H

// The scene's path grid: the map partition with one cell record per cell.
// A cell is walkable or not (the obstacles of the scene), and it may be
// occupied: by a unit standing on it (its occupant), or by an obstacle
// that marks cells occupied instead of unwalkable (no occupant). Units
// mark their footprints as they move and free them as they go; the path
// finder and the way checks read the marks.

#include "game/world/ai/MapPartition.h"

#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <vector>

namespace Ashgrave
{

class CBaseUnit;

/// One cell of the path grid.
struct SPathCell : SPartitionCell
{
    /// Units may stand on the cell.
    static constexpr std::uint8_t kWalkable = 1;
    /// The cell is taken (by its occupant, or by an obstacle when there is none).
    static constexpr std::uint8_t kOccupied = 2;

    float height = 0.0f;            ///< the ground's height at the centre
    CBaseUnit* occupant = nullptr;  ///< the unit standing on the cell, not owned
    std::uint8_t flags = kWalkable; ///< kWalkable and kOccupied

    /// Walkable and not taken.
    bool IsFree() const { return (flags & (kWalkable | kOccupied)) == kWalkable; }
    /// Whether a unit may step on it: walkable, and taken at most by a unit
    /// that is `self` or `alsoFree`.
    bool IsFreeFor(const CBaseUnit* self, const CBaseUnit* alsoFree) const
    {
        if ((flags & kWalkable) == 0)
            return false;
        if ((flags & kOccupied) == 0)
            return true;
        return occupant != nullptr && (occupant == self || occupant == alsoFree);
    }
};

/// The path grid of a scene.
class CPathFindingDataSource : public CMapPartition
{
public:
    CPathFindingDataSource() = default;
    ~CPathFindingDataSource() override = default;

    /// The partition, then one walkable, free record per cell at the
    /// ground height; false (nothing made) when the partition refuses the sizes.
    bool Create(float areaX, float areaZ, float theCellX, float theCellZ) override;
    /// As Create, the records at that ground height.
    bool Create(float areaX, float areaZ, float theCellX, float theCellZ, float groundHeight);
    /// Frees the records, then the partition.
    bool Release() override;

    /// The record of the slot index (in 0 .. GetCellCount()), without checks.
    SPathCell& CellAt(int index) { return records[static_cast<std::size_t>(index)]; }
    /// The same, to read.
    const SPathCell& CellAt(int index) const { return records[static_cast<std::size_t>(index)]; }
    /// The record of the cell holding the point, or null.
    SPathCell* CellAtPoint(float x, float z);
    /// How many cells a unit holds now.
    int GetUnitOccupiedCount() const { return unitOccupied; }

    /// The cells under the rectangle centred on (x, z) of that width (along
    /// x) and depth (along z) become occupied by the occupant; for null,
    /// the cells a unit holds there are freed (an obstacle's marks stay).
    /// Nothing when the grid does not exist.
    void MarkOccupied(float x, float z, float width, float depth, CBaseUnit* occupant);
    /// Frees the cells under the rectangle that `unit` holds, and only those.
    void ClearOccupant(float x, float z, float width, float depth, const CBaseUnit* unit);
    /// Frees every cell `unit` holds anywhere on the grid.
    void ForgetOccupant(const CBaseUnit* unit);
    /// Marks the cells whose centre lies within the circle as an obstacle:
    /// occupied without occupant when `occupies`, else unwalkable.
    void MarkObstacle(float x, float z, float radius, bool occupies);

    /// Whether every cell under the footprint centred on the point is on
    /// the grid and free.
    bool IsFootprintFree(float x, float z, float width, float depth) const;
    /// The nearest point of a cell centre within the radius whose footprint
    /// is free, walked in cell-size steps around the centre; written with the
    /// centre's height. False when none.
    bool FindFreeCellNear(const TorvaneMath::CVector3& centre, float radius, float width, float depth,
                          TorvaneMath::CVector3& result) const;
    /// A random point within the radius whose footprint is free (up to 1000
    /// tries with `rand`); a radius of 0 asks FindFreeCellNear with radius 1.
    bool FindRandomFreePointNear(const TorvaneMath::CVector3& centre, float radius, float width, float depth,
                                 TorvaneMath::CVector3& result) const;
    /// Whether a unit may walk the segment: samples every `step` from the
    /// start and the end itself; false when a sample is off the grid, on an
    /// unwalkable cell, or on a cell taken by anyone but `unit` or
    /// `alsoFree`. True at once for a step of 0.
    bool IsLineWalkable(const TorvaneMath::CVector3& start, const TorvaneMath::CVector3& end, const CBaseUnit* unit,
                        float step, const CBaseUnit* alsoFree = nullptr) const;

private:
    /// The cell range [i0, i1] x [k0, k1] under the rectangle, clamped to the grid; false when empty.
    bool CellRange(float x, float z, float width, float depth, int& i0, int& i1, int& k0, int& k1) const;
    /// Marks or frees one cell, keeping the count of unit-held cells.
    void SetOccupant(SPathCell& cell, CBaseUnit* occupant);

    std::vector<SPathCell> records;
    int unitOccupied = 0;
};

/// The cells held by units just beyond the unit's footprint, standing at
/// `position`, in one of the eight directions (0 -x-z, 1 -z, 2 +x-z, 3 -x,
/// 4 +x, 5 -x+z, 6 +z, 7 +x+z): appended once each to `cells`. Another
/// direction appends nothing. The path finder asks it for every step while
/// units stand on the grid.
void CollectOccupiedNeighbourCells(const CBaseUnit& unit, const CPathFindingDataSource& grid,
                                   const TorvaneMath::CVector3& position, int direction,
                                   std::vector<const SPathCell*>& cells);

}

#endif
