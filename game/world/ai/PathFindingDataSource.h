#ifndef ASHGRAVE_PATHFINDINGDATASOURCE_H
#define ASHGRAVE_PATHFINDINGDATASOURCE_H

// The scene's path grid: the map partition with a place record per cell.
// A cell is walkable or not (the obstacles of the scene), and it may be
// occupied: by a unit standing on it (its occupant), or by an obstacle
// that marks cells occupied instead of unwalkable (no occupant). Units
// mark their footprints as they move and free them as they go; the path
// finder and the way checks read the marks.
//
// The marks are what every unit's step reads, and a frame of many units
// reads them all over a large grid: they lie in an array of their own, one
// word per cell holding the occupant with the two flags in its low bits
// (a unit's address is aligned, so they are always free), apart from the
// cells' places (centre and height). A step's check of a cell is then one
// load, and a frame's checks touch the fewest cache lines.

#include "game/world/ai/MapPartition.h"

#include <TorvaneMath/Vector3.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Ashgrave
{

class CBaseUnit;

/// Where a cell of the path grid lies: its centre (the partition's part)
/// and the ground's height there. A path's points are read from it; the
/// marks a step reads (walkable, taken, by whom) are kept apart, in the
/// grid's own compact arrays.
struct SPathCellPlace : SPartitionCell
{
    float height = 0.0f; ///< the ground's height at the centre
};

/// The cells under a rectangle, as one making of a grid counts them (see
/// CPathFindingDataSource::CellsUnder): a unit keeps the range it marked,
/// and frees it without counting the cells again.
struct SCellRange
{
    std::uint64_t making = 0; ///< the grid's making the range was counted on; 0 none
    int i0 = 0;               ///< first column
    int i1 = -1;              ///< last column; below i0 when the range is empty
    int k0 = 0;               ///< first row
    int k1 = -1;              ///< last row; below k0 when the range is empty
};

/// The path grid of a scene.
class CPathFindingDataSource : public CMapPartition
{
public:
    /// A cell flag: units may stand on the cell.
    static constexpr std::uint8_t kWalkable = 1;
    /// A cell flag: the cell is taken (by its occupant, or by an obstacle when there is none).
    static constexpr std::uint8_t kOccupied = 2;

    CPathFindingDataSource() = default;
    ~CPathFindingDataSource() override = default;

    /// The partition, then every cell walkable and free at the ground
    /// height; false (nothing made) when the partition refuses the sizes.
    bool Create(float areaX, float areaZ, float theCellX, float theCellZ) override;
    /// As Create, the cells at that ground height.
    bool Create(float areaX, float areaZ, float theCellX, float theCellZ, float groundHeight);
    /// Frees the cells, then the partition.
    bool Release() override;

    /// Where the cell of the slot index (in 0 .. GetCellCount()) lies, without checks.
    const SPathCellPlace& CellPlace(int index) const { return places[static_cast<std::size_t>(index)]; }
    /// Where the cell holding the point lies, or null.
    const SPathCellPlace* CellPlaceAtPoint(float x, float z) const;
    /// The flags (kWalkable, kOccupied) of the cell of the slot index, without checks.
    std::uint8_t CellFlags(int index) const
    {
        return static_cast<std::uint8_t>(marks[static_cast<std::size_t>(index)] & kFlagBits);
    }
    /// The unit standing on the cell of the slot index, not owned; null for none. Without checks.
    CBaseUnit* CellOccupant(int index) const { return OccupantOf(marks[static_cast<std::size_t>(index)]); }
    /// Whether the cell of the slot index is walkable and not taken. Without checks.
    bool IsCellFree(int index) const { return (CellFlags(index) & (kWalkable | kOccupied)) == kWalkable; }
    /// Whether a unit may step on the cell of the slot index: walkable, and
    /// taken at most by a unit that is `self` or `alsoFree`. Without checks.
    bool IsCellFreeFor(int index, const CBaseUnit* self, const CBaseUnit* alsoFree) const
    {
        const std::uintptr_t cell = marks[static_cast<std::size_t>(index)];
        if ((cell & kWalkable) == 0)
            return false;
        if ((cell & kOccupied) == 0)
            return true;
        const CBaseUnit* occupant = OccupantOf(cell);
        return occupant != nullptr && (occupant == self || occupant == alsoFree);
    }
    /// The cell of the slot index becomes unwalkable (its other marks stay). Without checks.
    void MarkCellUnwalkable(int index)
    {
        marks[static_cast<std::size_t>(index)] &= ~std::uintptr_t{kWalkable};
    }
    /// How many cells a unit holds now.
    int GetUnitOccupiedCount() const { return unitOccupied; }

    /// The cells under the rectangle centred on (x, z) of that width (along
    /// x) and depth (along z), clamped to the grid, on the grid as made
    /// now; empty when the grid does not exist or the rectangle misses it.
    SCellRange CellsUnder(float x, float z, float width, float depth) const;
    /// Whether the range was counted on the grid as made now (not on
    /// another grid, nor on this one before a Create or Release since).
    bool Holds(const SCellRange& cells) const { return cells.making != 0 && cells.making == making; }
    /// The number of the grid's making of now, never the same for two makings
    /// of any grids; 0 while not created.
    std::uint64_t GetMaking() const { return making; }
    /// The cells under the rectangle centred on (x, z) of that width (along
    /// x) and depth (along z) become occupied by the occupant; for null,
    /// the cells a unit holds there are freed (an obstacle's marks stay).
    /// Nothing when the grid does not exist.
    void MarkOccupied(float x, float z, float width, float depth, CBaseUnit* occupant);
    /// The same on the cells of the range; nothing when the grid does not hold it.
    void MarkOccupied(const SCellRange& cells, CBaseUnit* occupant);
    /// Frees the cells under the rectangle that `unit` holds, and only those.
    void ClearOccupant(float x, float z, float width, float depth, const CBaseUnit* unit);
    /// The same on the cells of the range; nothing when the grid does not hold it.
    void ClearOccupant(const SCellRange& cells, const CBaseUnit* unit);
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
    /// Marks or frees the cell of the slot index, keeping the count of unit-held cells.
    void SetOccupant(std::size_t index, CBaseUnit* occupant);

    std::vector<SPathCellPlace> places;    ///< each cell's centre and height, filed in the partition's slots
    /// The bits of a cell's mark word that hold its flags; the rest is its occupant's address.
    static constexpr std::uintptr_t kFlagBits = kWalkable | kOccupied;
    /// The occupant (null for none) a mark word holds.
    static CBaseUnit* OccupantOf(std::uintptr_t mark) { return reinterpret_cast<CBaseUnit*>(mark & ~kFlagBits); }
    /// The occupant of the cell of the slot index, without checks.
    CBaseUnit* OccupantAt(std::size_t index) const { return OccupantOf(marks[index]); }

    std::vector<std::uintptr_t> marks;     ///< each cell's occupant (not owned) and its flags
    std::uint64_t making = 0;              ///< the number of the making of now; 0 while not created
    int unitOccupied = 0;
};

/// The cells held by units just beyond the unit's footprint, standing at
/// `position`, in one of the eight directions (0 -x-z, 1 -z, 2 +x-z, 3 -x,
/// 4 +x, 5 -x+z, 6 +z, 7 +x+z): their slot indices appended once each to `cells`. Another
/// direction appends nothing. The path finder asks it for every step while
/// units stand on the grid.
void CollectOccupiedNeighbourCells(const CBaseUnit& unit, const CPathFindingDataSource& grid,
                                   const TorvaneMath::CVector3& position, int direction,
                                   std::vector<int>& cells);

}

#endif
