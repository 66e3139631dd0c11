/*
 * Turns area and cell sizes into a cell count and an array of record pointers, then answers
 * lookups from it. Create must succeed before a lookup can find anything: until then, and after
 * Release, indices come back as -1 and records as null. The pointers are filed by a derived grid
 * and not owned here.
 */
#include "game/world/ai/MapPartition.h"

#include <cmath>

namespace Ashgrave
{

bool CMapPartition::AcceptsSizes(float areaX, float areaZ, float theCellX, float theCellZ)
{
    // A cell size of 0 would divide by zero, a negative one count cells
    // backwards; neither makes a grid.
    if (!std::isfinite(areaX) || !std::isfinite(areaZ) || !std::isfinite(theCellX) || !std::isfinite(theCellZ) ||
        theCellX <= 0.0f || theCellZ <= 0.0f || areaX < 0.0f || areaZ < 0.0f)
        return false;
    const double countX = std::trunc(static_cast<double>(areaX) / theCellX);
    const double countZ = std::trunc(static_cast<double>(areaZ) / theCellZ);
    // Each count is tested alone too: a huge countX with a countZ of 0 has product 0, yet would
    // overflow the later cast to int.
    return countX <= kMaxCells && countZ <= kMaxCells && countX * countZ <= static_cast<double>(kMaxCells);
}

float CMapPartition::ExactInverse(float cell)
{
    int exponent = 0;
    // frexp yields exactly 0.5 only for powers of two: 2 gives 0.5 and inverse 0.5, 3 gives 0.75
    // and so 0.
    return std::isfinite(cell) && cell > 0.0f && std::frexp(cell, &exponent) == 0.5f ? 1.0f / cell : 0.0f;
}

bool CMapPartition::Create(float areaX, float areaZ, float theCellX, float theCellZ)
{
    // Checked before the release, so refused sizes leave an existing grid untouched.
    if (!AcceptsSizes(areaX, areaZ, theCellX, theCellZ))
        return false;
    const double countX = std::trunc(static_cast<double>(areaX) / theCellX);
    const double countZ = std::trunc(static_cast<double>(areaZ) / theCellZ);
    if (created)
        Release();
    sizeX = areaX;
    sizeZ = areaZ;
    cellX = theCellX;
    cellZ = theCellZ;
    inverseX = ExactInverse(cellX);
    inverseZ = ExactInverse(cellZ);
    cellsX = static_cast<int>(countX);
    cellsZ = static_cast<int>(countZ);
    const std::int64_t count = std::int64_t{cellsX} * cellsZ;
    // Zero-filled: a slot without a record reads as null, never as garbage.
    if (count > 0)
        slots.reset(new SPartitionCell*[static_cast<std::size_t>(count)]());
    created = true;
    return true;
}

bool CMapPartition::Release()
{
    slots.reset();
    sizeX = sizeZ = 1.0f;
    cellX = cellZ = 1.0f;
    inverseX = inverseZ = 1.0f;
    cellsX = cellsZ = 1;
    created = false;
    return true;
}

bool CMapPartition::Contains(float x, float z) const
{
    // Wider than the cells: with size 10 and cell 1, x = 4.5 passes here, but its column quotient
    // is 10, outside columns 0 to 9.
    return -sizeX * 0.5f <= x && x <= sizeX * 0.5f && -sizeZ * 0.5f <= z && z <= sizeZ * 0.5f;
}

int CMapPartition::GetCellIndex(float x, float z) const
{
    int i = 0;
    int k = 0;
    return GetCellCoordinates(x, z, i, k) ? i * cellsZ + k : -1;
}

SPartitionCell* CMapPartition::GetCell(int i, int k) const
{
    if (slots == nullptr || i < 0 || k < 0 || i >= cellsX || k >= cellsZ)
        return nullptr;
    return slots[static_cast<std::size_t>(i) * cellsZ + k];
}

SPartitionCell* CMapPartition::GetCellAt(int index) const
{
    if (slots == nullptr || index < 0 || index >= GetCellCount())
        return nullptr;
    return slots[index];
}

}
