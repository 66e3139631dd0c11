#include "game/world/ai/PathFindingDataSource.h"

#include "game/world/units/BaseUnit.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Ashgrave
{

// The flags live in the low bits of an occupant's address.
static_assert(alignof(CBaseUnit) > 3, "a unit's address must leave the flag bits of a cell's mark free");

bool CPathFindingDataSource::Create(float areaX, float areaZ, float theCellX, float theCellZ)
{
    return Create(areaX, areaZ, theCellX, theCellZ, 0.0f);
}

bool CPathFindingDataSource::Create(float areaX, float areaZ, float theCellX, float theCellZ, float groundHeight)
{
    if (!std::isfinite(groundHeight) || !AcceptsSizes(areaX, areaZ, theCellX, theCellZ))
        return false;
    if (IsCreated())
        Release();
    if (!CMapPartition::Create(areaX, areaZ, theCellX, theCellZ))
        return false;
    const std::size_t count = static_cast<std::size_t>(GetCellCount());
    places.assign(count, SPathCellPlace());
    marks.assign(count, kWalkable);
    for (int i = 0; i < GetCellsX(); ++i)
        for (int k = 0; k < GetCellsZ(); ++k)
        {
            const int index = i * GetCellsZ() + k;
            SPathCellPlace& place = places[static_cast<std::size_t>(index)];
            place.centreX = CentreX(i);
            place.centreZ = CentreZ(k);
            place.height = groundHeight;
            SetSlot(index, &place);
        }
    unitOccupied = 0;
    // Every making has a number of its own, so that a range counted on
    // another grid, or on this one before, is never taken for this one's.
    static std::atomic<std::uint64_t> makings{0};
    making = ++makings;
    return true;
}

bool CPathFindingDataSource::Release()
{
    // The slots point into the places: the partition lets go of them first.
    CMapPartition::Release();
    places.clear();
    places.shrink_to_fit();
    marks.clear();
    marks.shrink_to_fit();
    making = 0;
    unitOccupied = 0;
    return true;
}

const SPathCellPlace* CPathFindingDataSource::CellPlaceAtPoint(float x, float z) const
{
    const int index = GetCellIndex(x, z);
    return index < 0 ? nullptr : &places[static_cast<std::size_t>(index)];
}

SCellRange CPathFindingDataSource::CellsUnder(float x, float z, float width, float depth) const
{
    SCellRange cells;
    cells.making = making;
    if (!CellRange(x, z, width, depth, cells.i0, cells.i1, cells.k0, cells.k1))
    {
        cells.i0 = cells.k0 = 0;
        cells.i1 = cells.k1 = -1;
    }
    return cells;
}

void CPathFindingDataSource::MarkOccupied(float x, float z, float width, float depth, CBaseUnit* occupant)
{
    MarkOccupied(CellsUnder(x, z, width, depth), occupant);
}

void CPathFindingDataSource::MarkOccupied(const SCellRange& cells, CBaseUnit* occupant)
{
    if (Holds(cells))
        MarkRange(cells, occupant);
}

void CPathFindingDataSource::ClearOccupant(float x, float z, float width, float depth, const CBaseUnit* unit)
{
    if (unit != nullptr)
        ClearOccupant(CellsUnder(x, z, width, depth), unit);
}

void CPathFindingDataSource::ClearOccupant(const SCellRange& cells, const CBaseUnit* unit)
{
    if (unit != nullptr && Holds(cells))
        ClearRange(cells, unit);
}

void CPathFindingDataSource::ForgetOccupant(const CBaseUnit* unit)
{
    if (unit == nullptr || unitOccupied == 0)
        return;
    for (std::size_t index = 0; index < marks.size(); ++index)
        if (OccupantAt(index) == unit)
            SetOccupant(index, nullptr);
}

void CPathFindingDataSource::MarkObstacle(float x, float z, float radius, bool occupies)
{
    int i0, i1, k0, k1;
    if (!std::isfinite(radius) || !CellRange(x, z, radius * 2.0f, radius * 2.0f, i0, i1, k0, k1))
        return;
    const float squared = radius * radius;
    for (int i = i0; i <= i1; ++i)
        for (int k = k0; k <= k1; ++k)
        {
            const std::size_t index = static_cast<std::size_t>(i) * GetCellsZ() + k;
            const float dx = places[index].centreX - x;
            const float dz = places[index].centreZ - z;
            if (dx * dx + dz * dz > squared)
                continue;
            if (occupies)
            {
                if (OccupantAt(index) != nullptr)
                    SetOccupant(index, nullptr);
                marks[index] |= kOccupied;
            }
            else
                marks[index] &= ~std::uintptr_t{kWalkable};
        }
}

bool CPathFindingDataSource::IsFootprintFree(float x, float z, float width, float depth) const
{
    if (!Contains(x - width * 0.5f, z - depth * 0.5f) || !Contains(x + width * 0.5f, z + depth * 0.5f))
        return false;
    int i0, i1, k0, k1;
    if (!CellRange(x, z, width, depth, i0, i1, k0, k1))
        return false;
    for (int i = i0; i <= i1; ++i)
        for (int k = k0; k <= k1; ++k)
            if (!IsCellFree(i * GetCellsZ() + k))
                return false;
    return true;
}

bool CPathFindingDataSource::FindFreeCellNear(const TorvaneMath::CVector3& centre, float radius, float width,
                                              float depth, TorvaneMath::CVector3& result) const
{
    if (!IsCreated() || GetCellCount() == 0 || !std::isfinite(radius) || radius < 0.0f)
        return false;
    // Never more steps than the grid has cells across.
    const float reach = std::min(radius, std::max(GetSizeX(), GetSizeZ()));
    const int stepsX = static_cast<int>(reach / GetCellSizeX());
    const int stepsZ = static_cast<int>(reach / GetCellSizeZ());
    float best = std::numeric_limits<float>::max();
    bool found = false;
    for (int a = -stepsX; a <= stepsX; ++a)
        for (int b = -stepsZ; b <= stepsZ; ++b)
        {
            const float x = centre.x + static_cast<float>(a) * GetCellSizeX();
            const float z = centre.z + static_cast<float>(b) * GetCellSizeZ();
            const float squared = (x - centre.x) * (x - centre.x) + (z - centre.z) * (z - centre.z);
            if (squared > radius * radius || squared >= best || !IsFootprintFree(x, z, width, depth))
                continue;
            best = squared;
            result = TorvaneMath::CVector3(x, centre.y, z);
            found = true;
        }
    return found;
}

bool CPathFindingDataSource::FindRandomFreePointNear(const TorvaneMath::CVector3& centre, float radius, float width,
                                                     float depth, TorvaneMath::CVector3& result) const
{
    if (!std::isfinite(radius) || radius < 0.0f)
        return false;
    if (radius == 0.0f)
        return FindFreeCellNear(centre, 1.0f, width, depth, result);
    const float reach = std::min(std::max(radius, 1.0f), std::max(GetSizeX(), GetSizeZ()) + 1.0f);
    const int whole = std::max(1, static_cast<int>(reach));
    for (int attempt = 0; attempt < 1000; ++attempt)
    {
        const float d = static_cast<float>(std::rand() % (2 * whole) - whole);
        const float e = static_cast<float>(std::rand() % (2 * whole) - whole);
        const float x = centre.x + d;
        const float z = centre.z + e;
        if (Contains(x, z) && IsFootprintFree(x, z, width, depth))
        {
            result = TorvaneMath::CVector3(x, centre.y, z);
            return true;
        }
    }
    return false;
}

bool CPathFindingDataSource::IsLineWalkable(const TorvaneMath::CVector3& start, const TorvaneMath::CVector3& end,
                                            const CBaseUnit* unit, float step, const CBaseUnit* alsoFree) const
{
    if (step == 0.0f)
        return true;
    if (!IsCreated() || !std::isfinite(step))
        return false;
    const float dx = end.x - start.x;
    const float dz = end.z - start.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    if (!std::isfinite(length))
        return false;
    // A tiny step on a long line is held to a few samples per cell.
    const float finest = std::min(GetCellSizeX(), GetCellSizeZ()) * 0.25f;
    const float stride = std::max(std::fabs(step), finest);
    const int samples = static_cast<int>(length / stride);
    // Every dedaro's re-plan checks its line, a hundred samples and more:
    // the samples are addressed as GetCellCoordinates does (the quotients
    // compared with the counts and truncated, with no floor: a quotient of
    // 0 or more truncates to its floor, and lies below a whole count exactly
    // when its floor does), term by term in its order (the same cells to the
    // last bit), inline, and a cell is asked once for a run of samples in it
    // (a line samples each cell several times).
    const int perColumn = GetCellsZ();
    const float columns = static_cast<float>(GetCellsX());
    const float rows = static_cast<float>(perColumn);
    int asked = -1;
    auto walkable = [&](float x, float z) {
        const float fi = ColumnQuotient(x);
        const float fk = RowQuotient(z);
        if (!(fi >= 0.0f && fi < columns && fk >= 0.0f && fk < rows))
            return false;
        const int index = static_cast<int>(fi) * perColumn + static_cast<int>(fk);
        if (index == asked)
            return true;
        asked = index;
        return IsCellFreeFor(index, unit, alsoFree);
    };
    // A line of no length has its one sample at the start (no division).
    if (!(length > 0.0f))
        return walkable(start.x + dx * 0.0f, start.z + dz * 0.0f) && walkable(end.x, end.z);
    for (int n = 0; n <= samples; ++n)
    {
        const float t = static_cast<float>(n) * stride / length;
        if (!walkable(start.x + dx * t, start.z + dz * t))
            return false;
    }
    return walkable(end.x, end.z);
}

namespace
{

/// Appends the slot index of the cell at the point when it holds a unit and
/// is not listed yet; false when the point lies on the area but on no cell
/// of the grid.
bool VisitPoint(const CPathFindingDataSource& grid, float x, float z, std::vector<int>& cells)
{
    if (!grid.Contains(x, z))
        return true;
    const int index = grid.GetCellIndex(x, z);
    if (index < 0)
        return false;
    if (grid.CellOccupant(index) != nullptr && std::find(cells.begin(), cells.end(), index) == cells.end())
        cells.push_back(index);
    return true;
}

}

void CollectOccupiedNeighbourCells(const CBaseUnit& unit, const CPathFindingDataSource& grid,
                                   const TorvaneMath::CVector3& position, int direction,
                                   std::vector<int>& cells)
{
    if (direction < 0 || direction > 7 || !grid.IsCreated() || grid.GetCellCount() == 0)
        return;
    const float x0 = std::trunc(position.x);
    const float z0 = std::trunc(position.z);
    const float w = unit.FootprintWidth;
    const float d = unit.FootprintDepth;
    const float cx = grid.GetCellSizeX();
    const float cz = grid.GetCellSizeZ();
    if (!std::isfinite(x0) || !std::isfinite(z0) || !std::isfinite(w) || !std::isfinite(d))
        return;
    const float left = std::floor(x0 - w / 2 - cx);
    const float right = std::ceil(x0 + w / 2 + cx);
    const float bottom = std::floor(z0 - d / 2 - cz);
    const float top = std::ceil(z0 + d / 2 + cz);
    // Counted steps, not a float walk: a step too small to move the sum
    // would never end, and no side visits more points than the grid has cells.
    auto visits = [](float from, float to, float step, int bound) {
        return std::min(static_cast<double>(bound) + 1.0, std::floor((to - from) / step) + 1.0);
    };
    auto column = [&](float x) {
        const float from = std::floor(z0 - d / 2);
        const double count = visits(from, std::ceil(z0 + d / 2), cz, grid.GetCellsZ());
        for (int n = 0; n < count; ++n)
            VisitPoint(grid, x, from + static_cast<float>(n) * cz, cells);
    };
    auto row = [&](float z) {
        const float from = std::floor(x0 - w / 2);
        const double count = visits(from, std::ceil(x0 + w / 2), cx, grid.GetCellsX());
        for (int n = 0; n < count; ++n)
            VisitPoint(grid, from + static_cast<float>(n) * cx, z, cells);
    };
    // Direction -> (column or none, row or none): 0 and 2 look down-left and
    // down-right, 5 and 7 up-left and up-right, the others straight.
    struct SSides
    {
        int column; // -1 left, 1 right, 0 none
        int row;    // -1 bottom, 1 top, 0 none
    };
    static const SSides kSides[8] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    const SSides sides = kSides[direction];
    if (sides.column != 0)
        column(sides.column < 0 ? left : right);
    if (sides.row != 0)
        row(sides.row < 0 ? bottom : top);
    if (sides.column != 0 && sides.row != 0)
        VisitPoint(grid, sides.column < 0 ? left : right, sides.row < 0 ? bottom : top, cells);
}

}
