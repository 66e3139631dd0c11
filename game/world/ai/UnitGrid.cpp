#include "game/world/ai/UnitGrid.h"

#include "game/world/ai/MapPartition.h"

#include <algorithm>
#include <cmath>

namespace Ashgrave
{

namespace
{

/// The grid cells of that many partition cells of that size, each at least kBlockSize wide.
int BlockOf(float cellSize)
{
    const float cells = std::ceil(CUnitGrid::kBlockSize / cellSize);
    return cells > 1.0f && cells < 65536.0f ? static_cast<int>(cells) : 1;
}

/// A little more than the reach, so that a point the range test takes on
/// its edge, rounded either way, lies inside the square.
float Widened(float reach) { return reach * 1.001f + 1e-3f; }

/// Below this many rows to look up per place, a kind is read whole.
constexpr std::size_t kRowsPerPlace = 2;

}

CUnitGrid::CUnitGrid() { Cover(nullptr); }

bool CUnitGrid::SetSizes(float theSizeX, float theSizeZ, float theCellX, float theCellZ, int theCellsX, int theCellsZ)
{
    if (theSizeX == sizeX && theSizeZ == sizeZ && theCellX == cellX && theCellZ == cellZ && theCellsX == cellsX &&
        theCellsZ == cellsZ)
        return false;
    sizeX = theSizeX;
    sizeZ = theSizeZ;
    cellX = theCellX;
    cellZ = theCellZ;
    cellsX = theCellsX;
    cellsZ = theCellsZ;
    blockX = BlockOf(cellX);
    blockZ = BlockOf(cellZ);
    columns = (cellsX + blockX - 1) / blockX;
    rows = (cellsZ + blockZ - 1) / blockZ;
    return true;
}

void CUnitGrid::Cover(const CMapPartition* partition)
{
    bool changed = false;
    if (partition != nullptr && partition->IsCreated() && partition->GetCellsX() > 0 && partition->GetCellsZ() > 0)
        changed = SetSizes(partition->GetSizeX(), partition->GetSizeZ(), partition->GetCellSizeX(),
                           partition->GetCellSizeZ(), partition->GetCellsX(), partition->GetCellsZ());
    else
    {
        const int count = static_cast<int>(kDefaultArea / kBlockSize);
        changed = SetSizes(kDefaultArea, kDefaultArea, kBlockSize, kBlockSize, count, count);
    }
    if (!changed)
        return;
    for (std::size_t place = 0; place < cells.size(); ++place)
        if (cells[place] >= 0)
            cells[place] = CellOf(placed[place]);
    for (SKind& kind : kinds)
        kind.sorted = false;
}

void CUnitGrid::List(const std::vector<std::string>& types)
{
    cells.assign(types.size(), -1);
    placed.assign(types.size(), TorvaneMath::CVector3());
    kindOf.resize(types.size());
    kinds.clear();
    kindByType.clear();
    for (std::size_t place = 0; place < types.size(); ++place)
    {
        const auto found = kindByType.emplace(types[place], static_cast<int>(kinds.size()));
        if (found.second)
            kinds.emplace_back();
        kindOf[place] = found.first->second;
        kinds[static_cast<std::size_t>(found.first->second)].places.push_back(static_cast<std::uint32_t>(place));
    }
}

void CUnitGrid::Place(std::size_t place, const TorvaneMath::CVector3& at)
{
    // The scene files every place again in each slice, most where they
    // stood at the last filing: the cell follows from x and z alone.
    const bool sameCell = cells[place] >= 0 && placed[place].x == at.x && placed[place].z == at.z;
    placed[place] = at;
    if (sameCell)
        return;
    const int cell = CellOf(at);
    if (cells[place] == cell)
        return;
    cells[place] = cell;
    kinds[static_cast<std::size_t>(kindOf[place])].sorted = false;
}

int CUnitGrid::FindKind(const std::string& type) const
{
    const auto found = kindByType.find(type);
    return found != kindByType.end() ? found->second : -1;
}

int CUnitGrid::CellOf(const TorvaneMath::CVector3& at) const { return Column(at.x) * rows + Row(at.z); }

void CUnitGrid::Sort(SKind& kind)
{
    kind.filed.clear();
    for (const std::uint32_t place : kind.places)
        if (cells[place] >= 0)
            kind.filed.push_back(static_cast<std::uint64_t>(cells[place]) << 32 | place);
    std::sort(kind.filed.begin(), kind.filed.end());
    kind.sorted = true;
}

void CUnitGrid::CollectNear(int kindIndex, const TorvaneMath::CVector3& point, float reach,
                            std::vector<std::uint32_t>& found)
{
    SKind& kind = kinds[static_cast<std::size_t>(kindIndex)];
    const float wide = Widened(reach);
    const int firstColumn = Column(point.x - wide);
    const int lastColumn = Column(point.x + wide);
    const int firstRow = Row(point.z - wide);
    const int lastRow = Row(point.z + wide);
    // One look-up per column of the square: a column's cells from the
    // first row to the last are neighbours in the filing.
    const std::size_t lookups = static_cast<std::size_t>(lastColumn - firstColumn + 1);
    if (kind.places.size() <= lookups * kRowsPerPlace)
    {
        found.insert(found.end(), kind.places.begin(), kind.places.end());
        return;
    }
    if (!kind.sorted)
        Sort(kind);
    for (int column = firstColumn; column <= lastColumn; ++column)
    {
        const std::uint64_t first = static_cast<std::uint64_t>(column * rows + firstRow) << 32;
        const std::uint64_t last = static_cast<std::uint64_t>(column * rows + lastRow);
        for (auto entry = std::lower_bound(kind.filed.begin(), kind.filed.end(), first);
             entry != kind.filed.end() && (*entry >> 32) <= last; ++entry)
            found.push_back(static_cast<std::uint32_t>(*entry));
    }
}

}
