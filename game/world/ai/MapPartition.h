#ifndef ASHGRAVE_MAPPARTITION_H
#define ASHGRAVE_MAPPARTITION_H

// A scene's ground area cut into a regular grid of rectangular cells, the
// area centred on the world origin. The partition owns one slot per cell;
// the path grid built on it files a pointer to its cell record in every
// slot, and the minimap's fog takes the area size as its extent.
//
// Addressing: cell (i, k) lies i cells along x and k cells along z; its
// centre is (-sizeX/2 + i * cellX, -sizeZ/2 + k * cellZ), and its index in
// the slots is i * cellsZ + k (one rule for every caller, so that a grid
// that is not square never maps two cells onto one slot).

#include <cmath>
#include <cstdint>
#include <memory>

namespace Ashgrave
{

/// The part of a cell record the partition knows: its centre.
struct SPartitionCell
{
    float centreX = 0.0f; ///< centre along x, world units
    float centreZ = 0.0f; ///< centre along z, world units
};

/// A ground area divided into cells.
class CMapPartition
{
public:
    /// The most cells a partition takes: a scene's grid stays far below it,
    /// and a size that asks for more is refused instead of allocated.
    static constexpr std::int64_t kMaxCells = std::int64_t{1} << 24;

    /// One 1 x 1 cell over a 1 x 1 area, nothing allocated.
    CMapPartition() = default;
    virtual ~CMapPartition() = default;

    CMapPartition(const CMapPartition&) = delete;
    CMapPartition& operator=(const CMapPartition&) = delete;

    /// Stores the sizes, counts the cells (size / cell size, truncated) and
    /// allocates one empty slot per cell. False, and nothing made, when a
    /// size is not finite, a cell size is not above 0, an area size is
    /// negative or the cells would be more than kMaxCells. A partition that
    /// was created is released first.
    virtual bool Create(float areaX, float areaZ, float theCellX, float theCellZ);
    /// Whether Create takes those sizes.
    static bool AcceptsSizes(float areaX, float areaZ, float theCellX, float theCellZ);
    /// Frees the slots; back to one 1 x 1 cell over a 1 x 1 area. True.
    virtual bool Release();

    /// The area's size along x.
    float GetSizeX() const { return sizeX; }
    /// The area's size along z.
    float GetSizeZ() const { return sizeZ; }
    /// The number of cells along x.
    int GetCellsX() const { return cellsX; }
    /// The number of cells along z.
    int GetCellsZ() const { return cellsZ; }
    /// The cell size along x.
    float GetCellSizeX() const { return cellX; }
    /// The cell size along z.
    float GetCellSizeZ() const { return cellZ; }
    /// cellsX * cellsZ once created, else 0.
    int GetCellCount() const { return created ? cellsX * cellsZ : 0; }
    /// Whether Create has run (and Release not since).
    bool IsCreated() const { return created; }
    /// Whether the slots exist (a created partition of zero cells has none).
    bool HasSlots() const { return slots != nullptr; }

    /// Whether the point lies on the area: -sizeX/2 <= x <= sizeX/2 and the same along z.
    bool Contains(float x, float z) const;
    /// The cell (i, k) whose centre is nearest the point; false when it is
    /// not a cell of the grid.
    bool GetCellCoordinates(float x, float z, int& i, int& k) const
    {
        // Every step of every unit asks it, so it is inline and takes no
        // floor: a quotient of 0 or more truncates to its floor, and it lies
        // below the (whole) count of cells exactly when its floor does.
        // Also refuses nan: every comparison with it is false.
        if (!created)
            return false;
        const float fi = ColumnQuotient(x);
        const float fk = RowQuotient(z);
        if (!(fi >= 0.0f && fi < static_cast<float>(cellsX) && fk >= 0.0f && fk < static_cast<float>(cellsZ)))
            return false;
        i = static_cast<int>(fi);
        k = static_cast<int>(fk);
        return true;
    }
    /// The slot index of the cell holding the point (i * cellsZ + k); -1
    /// when the point lies on no cell of the grid.
    int GetCellIndex(float x, float z) const;
    /// The record in the slot of cell (i, k); null outside the grid or for an empty slot.
    SPartitionCell* GetCell(int i, int k) const;
    /// The record in the slot of that index; null outside the slots.
    SPartitionCell* GetCellAt(int index) const;
    /// The column whose centres are nearest x, floor((x + sizeX/2 + cellX/2) / cellX)
    /// term by term in that order, not checked against the grid (nan for nan).
    float ColumnOf(float x) const { return std::floor(ColumnQuotient(x)); }
    /// The same along z: the row whose centres are nearest z.
    float RowOf(float z) const { return std::floor(RowQuotient(z)); }
    /// ColumnOf before its floor: (x + sizeX/2 + cellX/2) / cellX, term by term in that order.
    float ColumnQuotient(float x) const { return Over(x + sizeX * 0.5f + cellX * 0.5f, cellX, inverseX); }
    /// RowOf before its floor: (z + sizeZ/2 + cellZ/2) / cellZ, term by term in that order.
    float RowQuotient(float z) const { return Over(z + sizeZ * 0.5f + cellZ * 0.5f, cellZ, inverseZ); }
    /// The centre x of the cells of column i.
    float CentreX(int i) const { return -sizeX * 0.5f + static_cast<float>(i) * cellX; }
    /// The centre z of the cells of row k.
    float CentreZ(int k) const { return -sizeZ * 0.5f + static_cast<float>(k) * cellZ; }

protected:
    /// Files a record in the slot of that index (in range).
    void SetSlot(int index, SPartitionCell* cell) { slots[index] = cell; }

private:
    /// value / cell, as value times the cell's inverse when it has one: a
    /// cell size that is a power of two has an exact inverse, and the product
    /// is then the same float as the quotient, without a division's wait.
    static float Over(float value, float cell, float inverse) { return inverse != 0.0f ? value * inverse : value / cell; }
    /// 1 / cell when the cell size is a power of two, else 0.
    static float ExactInverse(float cell);

    float sizeX = 1.0f;
    float sizeZ = 1.0f;
    int cellsX = 1;
    int cellsZ = 1;
    float cellX = 1.0f;
    float cellZ = 1.0f;
    float inverseX = 1.0f; ///< ExactInverse(cellX)
    float inverseZ = 1.0f; ///< ExactInverse(cellZ)
    std::unique_ptr<SPartitionCell*[]> slots;
    bool created = false;
};

}

#endif
