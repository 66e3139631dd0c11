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

#include <algorithm>
#include <cmath>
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
    /// A unit's step: the cells of the range that `unit` holds are freed
    /// (when the grid holds the range), then the range becomes the cells
    /// under the rectangle centred on (x, z) (CellsUnder), and they are
    /// marked for `unit` (MarkOccupied). The same as ClearOccupant,
    /// CellsUnder and MarkOccupied in turn, checked once, and inline: every
    /// unit takes a step every frame.
    void MoveOccupant(SCellRange& cells, float x, float z, float width, float depth, CBaseUnit* unit)
    {
        if (unit != nullptr && Holds(cells))
            ClearRange(cells, unit);
        cells.making = making;
        if (!CellRange(x, z, width, depth, cells.i0, cells.i1, cells.k0, cells.k1))
        {
            cells.i0 = cells.k0 = 0;
            cells.i1 = cells.k1 = -1;
        }
        else
            MarkRange(cells, unit);
    }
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
    // The footprint's steps: every step of every unit counts its cells,
    // frees the old ones and marks the new ones. The helpers are inline, as
    // the library's own calls to its exported functions are not.

    /// The cell range [i0, i1] x [k0, k1] under the rectangle, clamped to
    /// the grid; false when empty (the bounds then say nothing).
    bool CellRange(float x, float z, float width, float depth, int& i0, int& i1, int& k0, int& k1) const
    {
        if (!IsCreated() || GetCellCount() == 0 || !std::isfinite(x) || !std::isfinite(z) || !std::isfinite(width) ||
            !std::isfinite(depth))
            return false;
        const float halfW = std::fabs(width) * 0.5f;
        const float halfD = std::fabs(depth) * 0.5f;
        // The same rounding as GetCellIndex: the cell whose centre is nearest.
        return EdgeRange(ColumnQuotient(x - halfW), ColumnQuotient(x + halfW), GetCellsX(), i0, i1) &&
               EdgeRange(RowQuotient(z - halfD), RowQuotient(z + halfD), GetCellsZ(), k0, k1);
    }
    /// The cells [first, last] of one axis between the quotients of the
    /// rectangle's two edges (ColumnQuotient or RowQuotient), clamped to
    /// the `count` cells of the axis: the floors of the quotients, the
    /// cells whose centres are nearest. False when none is left.
    static bool EdgeRange(float low, float high, int count, int& first, int& last)
    {
        // No floor is taken: max(0, floor(low)) is floor(max(0, low)), and
        // min(count - 1, floor(high)) is floor(min(count - 1, high)), the
        // bounds being whole. The range is empty when the upper one falls
        // below 0 or the lower one reaches `count`; otherwise both lie in
        // [0, count), where the truncation is the floor.
        const float lower = std::max(0.0f, low);
        const float upper = std::min(static_cast<float>(count - 1), high);
        if (!(upper >= 0.0f && lower < static_cast<float>(count)))
            return false;
        first = static_cast<int>(lower);
        last = static_cast<int>(upper);
        return first <= last;
    }
    /// MarkOccupied on a range the grid holds.
    void MarkRange(const SCellRange& cells, CBaseUnit* occupant)
    {
        const std::size_t row = static_cast<std::size_t>(GetCellsZ());
        for (int i = cells.i0; i <= cells.i1; ++i)
            for (int k = cells.k0; k <= cells.k1; ++k)
            {
                const std::size_t index = static_cast<std::size_t>(i) * row + static_cast<std::size_t>(k);
                // An obstacle's mark (occupied, nobody on it) is the scene's, not a unit's.
                if ((marks[index] & kOccupied) != 0 && OccupantAt(index) == nullptr)
                    continue;
                if (occupant != nullptr || OccupantAt(index) != nullptr)
                    SetOccupant(index, occupant);
            }
    }
    /// ClearOccupant on a range the grid holds, for a unit.
    void ClearRange(const SCellRange& cells, const CBaseUnit* unit)
    {
        const std::size_t row = static_cast<std::size_t>(GetCellsZ());
        for (int i = cells.i0; i <= cells.i1; ++i)
            for (int k = cells.k0; k <= cells.k1; ++k)
            {
                const std::size_t index = static_cast<std::size_t>(i) * row + static_cast<std::size_t>(k);
                if (OccupantAt(index) == unit)
                    SetOccupant(index, nullptr);
            }
    }
    /// Marks or frees the cell of the slot index, keeping the count of unit-held cells.
    void SetOccupant(std::size_t index, CBaseUnit* occupant)
    {
        std::uintptr_t& mark = marks[index];
        if (OccupantOf(mark) != nullptr)
            --unitOccupied;
        const std::uintptr_t walkable = mark & kWalkable;
        if (occupant != nullptr)
        {
            mark = reinterpret_cast<std::uintptr_t>(occupant) | kOccupied | walkable;
            ++unitOccupied;
        }
        else
            mark = walkable;
    }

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
