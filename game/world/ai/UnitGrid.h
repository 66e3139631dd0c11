#ifndef ASHGRAVE_UNITGRID_H
#define ASHGRAVE_UNITGRID_H

// The scene's units filed by where they stand on its map partition, kind by
// kind (a kind: the units of one type name), so that a target search reads
// the units of the kinds it looks for in the cells its range reaches instead
// of every unit of the scene. A dedaro of a wave of thousands looks for the
// few party units near it, and a teammate for the enemies within its senses:
// the search costs what it finds, not the square of the wave.
//
// The grid knows the units by their places in the scene's packed list (the
// scene's "spots"), each with its type name and its position as last read.
// Its cells are blocks of the partition's cells (the scene's path grid, or a
// partition of kDefaultArea when the scene has none), each block at least
// kBlockSize wide: the ranges the AI looks within span a few blocks, not
// hundreds of path cells. A position is filed by the partition's own
// addressing (CMapPartition::GetCellCoordinates) clamped to its edges: a
// unit off the area stands in the nearest edge cell, so the filing is
// monotone along each axis and a square about a point reaches every unit
// within it, on the area or off it.
//
// Each kind keeps its places sorted by cell, sorted again when a unit of it
// changed cells since (a unit walks metres between two changes). A kind of
// fewer units than the rows a search would look up is read whole.

#include <TorvaneMath/Vector3.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Ashgrave
{

class CMapPartition;

/// The scene's units by kind and cell.
class CUnitGrid
{
public:
    /// The least width of a cell of the grid along x and z (metres).
    static constexpr float kBlockSize = 8.0f;
    /// The side of the area covered when the scene has no partition with cells.
    static constexpr float kDefaultArea = 1024.0f;

    /// Covers the default area; no units.
    CUnitGrid();

    /// Files by the partition's cells from now on (null, or a partition
    /// without cells: the default area); the places filed so far are filed
    /// again by their last positions. Nothing changes when the partition has
    /// the sizes covered already.
    void Cover(const CMapPartition* partition);
    /// Starts again with one place per entry, each of that type name, none
    /// filed until it is placed.
    void List(const std::vector<std::string>& types);
    /// Files the place (below the count listed) at the position.
    void Place(std::size_t place, const TorvaneMath::CVector3& at);

    /// How many places are listed.
    std::size_t CountPlaces() const { return cells.size(); }
    /// How many kinds the listed places have.
    std::size_t CountKinds() const { return kinds.size(); }
    /// The kind of the type name, or -1 when no listed place has it.
    int FindKind(const std::string& type) const;
    /// The kind of the place (below CountPlaces).
    int KindOf(std::size_t place) const { return kindOf[place]; }
    /// The places of the kind (below CountKinds), in list order.
    const std::vector<std::uint32_t>& PlacesOf(int kind) const
    {
        return kinds[static_cast<std::size_t>(kind)].places;
    }
    /// Appends every place of the kind (below CountKinds) that may stand
    /// within `reach` of the point along x and z: the places of every cell
    /// the square of that half side about the point touches, or the kind's
    /// places all when that is fewer to read. In no order, each once; a
    /// place never placed is among them only when the kind is read whole.
    void CollectNear(int kind, const TorvaneMath::CVector3& point, float reach, std::vector<std::uint32_t>& places);

    /// The cell a position is filed in (for the tests of the filing).
    int CellOf(const TorvaneMath::CVector3& at) const;
    /// How many cells the grid has along x.
    int GetColumns() const { return columns; }
    /// How many cells the grid has along z.
    int GetRows() const { return rows; }

private:
    /// The places of one type name.
    struct SKind
    {
        std::vector<std::uint32_t> places; ///< in list order
        std::vector<std::uint64_t> filed;  ///< cell << 32 | place, sorted
        bool sorted = false;               ///< `filed` follows the cells
    };

    /// The grid's column of an x (clamped to the area). Inline, as the
    /// library's own calls to its exported functions are not: every unit's
    /// step files its place again.
    int Column(float x) const { return ClampedCell(x, sizeX, cellX, cellsX) / blockX; }
    /// The grid's row of a z (clamped to the area).
    int Row(float z) const { return ClampedCell(z, sizeZ, cellZ, cellsZ) / blockZ; }
    /// The partition's cell index along one axis (GetCellCoordinates' rule,
    /// floor((at + size/2 + cell/2) / cell)) clamped to 0 .. count - 1; 0
    /// for nan. No floor is taken: the floor of the quotient is above 0
    /// exactly when the quotient reaches 1, and reaches the whole count - 1
    /// exactly when the quotient does; between the two the truncation is
    /// the floor.
    static int ClampedCell(float at, float size, float cell, int count)
    {
        const float quotient = (at + size * 0.5f + cell * 0.5f) / cell;
        if (!(quotient >= 1.0f))
            return 0;
        if (quotient >= static_cast<float>(count - 1))
            return count - 1;
        return static_cast<int>(quotient);
    }
    /// Sets the sizes; false when they are the ones covered already.
    bool SetSizes(float theSizeX, float theSizeZ, float theCellX, float theCellZ, int theCellsX, int theCellsZ);
    /// Files the kind's places by cell again.
    void Sort(SKind& kind);

    // The partition's sizes, as it addresses its cells.
    float sizeX = 0.0f;
    float sizeZ = 0.0f;
    float cellX = 1.0f;
    float cellZ = 1.0f;
    int cellsX = 0;
    int cellsZ = 0;
    int blockX = 1;    ///< partition cells per grid cell along x
    int blockZ = 1;    ///< the same along z
    int columns = 1;   ///< grid cells along x
    int rows = 1;      ///< grid cells along z

    std::vector<int> cells;                      ///< per place: its cell, -1 before it is placed
    std::vector<TorvaneMath::CVector3> placed;   ///< per place: where it was last placed
    std::vector<int> kindOf;                     ///< per place: its kind
    std::vector<SKind> kinds;
    std::unordered_map<std::string, int> kindByType;
};

}

#endif
