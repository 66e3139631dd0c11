// The path grid and its search: the map partition's sizes and refusals, the
// one addressing rule on grids that are not square, occupancy marks, the
// free-cell searches, line walks, and A* paths checked against a plain
// shortest-path search over the same steps and costs.

#include "game/world/ai/AIUnitCommand.h"
#include "game/world/ai/AStarPathFinder.h"
#include "game/world/ai/MapPartition.h"
#include "game/world/ai/PathFindingDataSource.h"
#include "game/world/units/BaseUnit.h"

#include <TorvaneMath/Vector3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <memory>
#include <queue>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

using Ashgrave::CAStarPathFinder;
using Ashgrave::CBaseUnit;
using Ashgrave::CMapPartition;
using Ashgrave::CPathFindingDataSource;
using TorvaneMath::CVector3;

TEST(MapPartitionTest, CountsCellsBySizeAndRefusesSizesThatMakeNoGrid)
{
    struct SRow
    {
        float areaX, areaZ, cellX, cellZ;
        bool made;
        int cellsX, cellsZ;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<SRow> rows = {
        {100.0f, 50.0f, 3.0f, 3.0f, true, 33, 16},
        {40.0f, 20.0f, 1.0f, 1.0f, true, 40, 20},
        {2.0f, 10.0f, 3.0f, 1.0f, true, 0, 10}, // cells larger than the area: no columns
        {10.0f, 10.0f, 0.0f, 1.0f, false, 1, 1},
        {10.0f, 10.0f, 1.0f, -2.0f, false, 1, 1},
        {10.0f, 10.0f, nan, 1.0f, false, 1, 1},
        {-10.0f, 10.0f, 1.0f, 1.0f, false, 1, 1},
        {100000.0f, 100000.0f, 0.01f, 0.01f, false, 1, 1}, // far too many cells
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.areaX) + " x " + std::to_string(row.areaZ) + " by " +
                     std::to_string(row.cellX) + " x " + std::to_string(row.cellZ));
        CMapPartition partition;
        EXPECT_EQ(row.made, partition.Create(row.areaX, row.areaZ, row.cellX, row.cellZ));
        EXPECT_EQ(row.made, partition.IsCreated());
        EXPECT_EQ(row.cellsX, partition.GetCellsX());
        EXPECT_EQ(row.cellsZ, partition.GetCellsZ());
        EXPECT_EQ(row.made ? row.cellsX * row.cellsZ : 0, partition.GetCellCount());
        EXPECT_EQ(row.made && row.cellsX * row.cellsZ > 0, partition.HasSlots());
        // Every slot starts empty.
        for (int index = 0; index < partition.GetCellCount(); ++index)
            ASSERT_EQ(nullptr, partition.GetCellAt(index));
        partition.Release();
        EXPECT_FALSE(partition.IsCreated());
        EXPECT_FALSE(partition.HasSlots());
        EXPECT_EQ(1, partition.GetCellsX());
        EXPECT_EQ(1, partition.GetCellsZ());
        EXPECT_EQ(1.0f, partition.GetSizeX());
        EXPECT_EQ(1.0f, partition.GetCellSizeZ());
    }
}

TEST(MapPartitionTest, ARefusedSizeKeepsTheGridThatWasMade)
{
    CPathFindingDataSource grid;
    ASSERT_TRUE(grid.Create(10.0f, 6.0f, 1.0f, 1.0f));
    EXPECT_FALSE(grid.Create(10.0f, 6.0f, 0.0f, 0.0f));
    EXPECT_EQ(60, grid.GetCellCount());
    EXPECT_NE(nullptr, grid.GetCell(9, 5));
}

TEST(MapPartitionTest, ACellSizeThatIsAPowerOfTwoAddressesPointsAsTheDivisionDoes)
{
    // Such a cell size is divided by multiplying with its inverse: every
    // point must still land on the column and row the division gives, and
    // other sizes keep the division.
    const float sizes[] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f, 0.3f, 0.75f, 3.0f};
    std::mt19937 random(11);
    for (const float cell : sizes)
    {
        SCOPED_TRACE("cell " + std::to_string(cell));
        CMapPartition partition;
        ASSERT_TRUE(partition.Create(37.0f, 23.0f, cell, cell));
        std::uniform_real_distribution<float> along(-30.0f, 30.0f);
        std::vector<float> points = {0.0f, -0.0f, 18.5f, -18.5f, 11.5f, -11.5f, cell * 0.5f, -cell * 0.5f};
        for (int n = 0; n < 2000; ++n)
            points.push_back(along(random));
        // The edges between columns and rows, where a last bit decides the cell.
        for (int i = -1; i <= partition.GetCellsX(); ++i)
            for (const float edge : {partition.CentreX(i) + cell * 0.5f, partition.CentreZ(i) + cell * 0.5f})
                points.insert(points.end(), {edge, std::nextafter(edge, -100.0f), std::nextafter(edge, 100.0f)});
        for (const float at : points)
        {
            ASSERT_EQ(std::floor((at + 37.0f * 0.5f + cell * 0.5f) / cell), partition.ColumnOf(at)) << at;
            ASSERT_EQ(std::floor((at + 23.0f * 0.5f + cell * 0.5f) / cell), partition.RowOf(at)) << at;
        }
    }
}

/// Grids of odd sizes: cells that are no power of two, not square, wider
/// than the area along one axis (no cell there), or one cell in all.
struct SOddGrid
{
    float sizeX, sizeZ, cellX, cellZ;
};
const SOddGrid kOddGrids[] = {
    {37.0f, 23.0f, 1.0f, 1.0f}, {10.0f, 6.1f, 0.3f, 0.3f}, {7.5f, 13.0f, 0.75f, 1.25f},
    {100.0f, 3.0f, 3.0f, 0.5f}, {4.0f, 4.0f, 4.0f, 4.0f},  {0.5f, 10.0f, 1.0f, 1.0f},
};

/// The points a grid is tried on: every edge between its columns (or rows)
/// with the floats either side, where a last bit decides the cell; the
/// area's edges, points far off, the infinities and nan; random points.
std::vector<float> TriedPoints(float size, float cell, std::mt19937& random)
{
    std::vector<float> points = {0.0f,       -0.0f,           size * 0.5f,
                                 -size * 0.5f, 1.0e30f,        -1.0e30f,
                                 std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    const int cells = static_cast<int>(size / cell) + 1;
    for (int i = -1; i <= cells; ++i)
    {
        const float edge = -size * 0.5f + static_cast<float>(i) * cell - cell * 0.5f;
        points.insert(points.end(), {edge, std::nextafter(edge, -1.0e9f), std::nextafter(edge, 1.0e9f)});
    }
    std::uniform_real_distribution<float> along(-size, size);
    for (int n = 0; n < 500; ++n)
        points.push_back(along(random));
    return points;
}

// Every step of every unit addresses cells through GetCellCoordinates and
// CellsUnder, which take no floor: on grids of odd sizes, at the edges
// between cells and off the grid, they must give the cells of the floors.
TEST(PathGridAddressingTest, TheCellsOfAPointAndOfARectangleAreThoseOfTheFloors)
{
    std::mt19937 random(5);
    const float sizes[] = {0.0f, 0.5f, 1.0f, 2.7f, -1.3f, 1.0e-7f, 1.0e30f, 0.75f, 3.0f};
    for (const SOddGrid& odd : kOddGrids)
    {
        SCOPED_TRACE(std::to_string(odd.sizeX) + " x " + std::to_string(odd.sizeZ) + " by " +
                     std::to_string(odd.cellX) + " x " + std::to_string(odd.cellZ));
        CPathFindingDataSource grid;
        ASSERT_TRUE(grid.Create(odd.sizeX, odd.sizeZ, odd.cellX, odd.cellZ));
        const float lastI = static_cast<float>(grid.GetCellsX() - 1);
        const float lastK = static_cast<float>(grid.GetCellsZ() - 1);
        std::vector<float> xs = TriedPoints(odd.sizeX, odd.cellX, random);
        std::vector<float> zs = TriedPoints(odd.sizeZ, odd.cellZ, random);
        // Each x with a few z's, edges with edges and with random points.
        for (std::size_t n = 0; n < xs.size() * 3; ++n)
        {
            const float x = xs[n % xs.size()];
            const float z = zs[(n * 7 + n / xs.size()) % zs.size()];
            const float fi = grid.ColumnOf(x);
            const float fk = grid.RowOf(z);
            const bool onGrid = fi >= 0.0f && fi <= lastI && fk >= 0.0f && fk <= lastK;
            int i = -7, k = -7;
            ASSERT_EQ(onGrid, grid.GetCellCoordinates(x, z, i, k)) << x << ", " << z;
            if (onGrid)
            {
                ASSERT_EQ(static_cast<int>(fi), i) << x;
                ASSERT_EQ(static_cast<int>(fk), k) << z;
            }
            for (std::size_t w = 0; w < std::size(sizes); ++w)
            {
                const float width = sizes[w];
                const float depth = sizes[(w + n) % std::size(sizes)];
                const float hw = std::fabs(width) * 0.5f;
                const float hd = std::fabs(depth) * 0.5f;
                const float fi0 = std::max(0.0f, grid.ColumnOf(x - hw));
                const float fi1 = std::min(lastI, grid.ColumnOf(x + hw));
                const float fk0 = std::max(0.0f, grid.RowOf(z - hd));
                const float fk1 = std::min(lastK, grid.RowOf(z + hd));
                const bool any = std::isfinite(x) && std::isfinite(z) && grid.GetCellCount() > 0 && fi0 <= fi1 &&
                                 fk0 <= fk1;
                const Ashgrave::SCellRange cells = grid.CellsUnder(x, z, width, depth);
                ASSERT_TRUE(grid.Holds(cells));
                SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(z) + " sized " + std::to_string(width) + " x " +
                             std::to_string(depth));
                if (!any)
                {
                    ASSERT_EQ(0, cells.i0);
                    ASSERT_EQ(-1, cells.i1);
                    ASSERT_EQ(0, cells.k0);
                    ASSERT_EQ(-1, cells.k1);
                    continue;
                }
                ASSERT_EQ(static_cast<int>(fi0), cells.i0);
                ASSERT_EQ(static_cast<int>(fi1), cells.i1);
                ASSERT_EQ(static_cast<int>(fk0), cells.k0);
                ASSERT_EQ(static_cast<int>(fk1), cells.k1);
            }
        }
    }
}

TEST(PathGridAddressingTest, EveryCellCentreOfAGridLongerThanWideIsItsOwnCell)
{
    CPathFindingDataSource grid;
    ASSERT_TRUE(grid.Create(40.0f, 20.0f, 1.0f, 1.0f));
    std::set<int> seen;
    for (int i = 0; i < 40; ++i)
        for (int k = 0; k < 20; ++k)
        {
            const float x = grid.CentreX(i);
            const float z = grid.CentreZ(k);
            const int index = grid.GetCellIndex(x, z);
            ASSERT_EQ(i * 20 + k, index) << i << ", " << k;
            const Ashgrave::SPartitionCell* cell = grid.GetCell(i, k);
            ASSERT_NE(nullptr, cell);
            EXPECT_EQ(cell, grid.GetCellAt(index));
            EXPECT_FLOAT_EQ(x, cell->centreX);
            EXPECT_FLOAT_EQ(z, cell->centreZ);
            seen.insert(index);
        }
    EXPECT_EQ(800u, seen.size());
    // Points off the cells have no index; cells off the grid no record.
    EXPECT_EQ(-1, grid.GetCellIndex(grid.CentreX(40), 0.0f));
    EXPECT_EQ(-1, grid.GetCellIndex(0.0f, grid.CentreZ(20)));
    EXPECT_EQ(-1, grid.GetCellIndex(-21.0f, 0.0f));
    EXPECT_EQ(nullptr, grid.GetCell(0, 20));
    EXPECT_EQ(nullptr, grid.GetCell(40, 0));
    EXPECT_EQ(nullptr, grid.GetCell(-1, 3));

    // A square grid keeps the numbers of the row-by-row rule.
    CPathFindingDataSource square;
    ASSERT_TRUE(square.Create(10.0f, 10.0f, 1.0f, 1.0f));
    EXPECT_EQ(55, square.GetCellIndex(0.0f, 0.0f));
}

/// The cells (i, k) the unit holds on the grid.
std::set<std::pair<int, int>> HeldCells(const CPathFindingDataSource& grid, const CBaseUnit* unit)
{
    std::set<std::pair<int, int>> held;
    for (int i = 0; i < grid.GetCellsX(); ++i)
        for (int k = 0; k < grid.GetCellsZ(); ++k)
            if (grid.CellOccupant(i * grid.GetCellsZ() + k) == unit)
                held.insert({i, k});
    return held;
}

TEST(PathGridOccupancyTest, AFootprintHoldsTheCellsUnderItsRectangle)
{
    // A 10 x 6 grid of unit cells: cell (i, k) is centred on (i - 5, k - 3).
    struct SRow
    {
        float x, z, width, depth;
        std::set<std::pair<int, int>> cells;
    };
    const std::vector<SRow> rows = {
        {0.0f, 0.0f, 0.5f, 0.5f, {{5, 3}}},
        {0.0f, 0.0f, 1.0f, 0.5f, {{5, 3}, {6, 3}}}, // the right edge reaches the next centre's half
        {0.0f, 0.0f, 2.0f, 2.0f, {{4, 2}, {5, 2}, {6, 2}, {4, 3}, {5, 3}, {6, 3}, {4, 4}, {5, 4}, {6, 4}}},
        {-5.0f, -3.0f, 0.5f, 0.5f, {{0, 0}}},
        {4.2f, 2.0f, 0.5f, 3.0f, {{9, 4}, {9, 5}}}, // cut at the grid's edge
        {30.0f, 0.0f, 1.0f, 1.0f, {}},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.x) + ", " + std::to_string(row.z));
        CPathFindingDataSource grid;
        ASSERT_TRUE(grid.Create(10.0f, 6.0f, 1.0f, 1.0f));
        CBaseUnit unit("Walker", nullptr, "BaseUnit", nullptr);
        grid.MarkOccupied(row.x, row.z, row.width, row.depth, &unit);
        EXPECT_EQ(row.cells, HeldCells(grid, &unit));
        EXPECT_EQ(static_cast<int>(row.cells.size()), grid.GetUnitOccupiedCount());
        grid.MarkOccupied(row.x, row.z, row.width, row.depth, nullptr);
        EXPECT_TRUE(HeldCells(grid, &unit).empty());
        EXPECT_EQ(0, grid.GetUnitOccupiedCount());
    }
}

TEST(PathGridOccupancyTest, ARangeMarksAndFreesOnlyOnTheMakingOfTheGridItWasCountedOn)
{
    CPathFindingDataSource grid;
    ASSERT_TRUE(grid.Create(10.0f, 6.0f, 1.0f, 1.0f));
    CBaseUnit unit("Walker", nullptr, "BaseUnit", nullptr);
    // A range covers the cells the rectangle's own marking takes.
    const Ashgrave::SCellRange cells = grid.CellsUnder(0.0f, 0.0f, 1.0f, 0.5f);
    EXPECT_TRUE(grid.Holds(cells));
    EXPECT_EQ(5, cells.i0);
    EXPECT_EQ(6, cells.i1);
    EXPECT_EQ(3, cells.k0);
    EXPECT_EQ(3, cells.k1);
    grid.MarkOccupied(cells, &unit);
    EXPECT_EQ((std::set<std::pair<int, int>>{{5, 3}, {6, 3}}), HeldCells(grid, &unit));
    grid.ClearOccupant(cells, &unit);
    EXPECT_TRUE(HeldCells(grid, &unit).empty());

    // Off the grid the range is empty, and marks nothing.
    const Ashgrave::SCellRange off = grid.CellsUnder(30.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_LT(off.i1, off.i0);
    grid.MarkOccupied(off, &unit);
    EXPECT_EQ(0, grid.GetUnitOccupiedCount());

    // Another grid of the same sizes, or this one made again, is not the
    // grid the range was counted on: the range marks and frees nothing
    // there (on a smaller grid its cells would not even exist).
    CPathFindingDataSource other;
    ASSERT_TRUE(other.Create(10.0f, 6.0f, 1.0f, 1.0f));
    EXPECT_FALSE(other.Holds(cells));
    other.MarkOccupied(cells, &unit);
    EXPECT_EQ(0, other.GetUnitOccupiedCount());
    grid.MarkOccupied(cells, &unit);
    ASSERT_TRUE(grid.Create(2.0f, 2.0f, 1.0f, 1.0f));
    EXPECT_FALSE(grid.Holds(cells));
    grid.MarkOccupied(cells, &unit);
    EXPECT_EQ(0, grid.GetUnitOccupiedCount());
    grid.MarkOccupied(0.0f, 0.0f, 0.5f, 0.5f, &unit);
    grid.ClearOccupant(cells, &unit);
    EXPECT_EQ(1, grid.GetUnitOccupiedCount());
    const Ashgrave::SCellRange now = grid.CellsUnder(0.0f, 0.0f, 0.5f, 0.5f);
    grid.Release();
    EXPECT_FALSE(grid.Holds(now));
    EXPECT_FALSE(grid.Holds(Ashgrave::SCellRange()));
}

// A unit's step moves its marks in one call: the cells it leaves, those
// it enters and the count of held cells must be those of ClearOccupant,
// CellsUnder and MarkOccupied in turn, around obstacles of both kinds and
// other units, on and off the grid, and for a range of another grid.
TEST(PathGridOccupancyTest, AStepMovesTheMarksAsFreeingCountingAndMarkingInTurnDo)
{
    std::mt19937 random(8);
    for (const SOddGrid& odd : kOddGrids)
    {
        SCOPED_TRACE(std::to_string(odd.sizeX) + " x " + std::to_string(odd.sizeZ));
        CPathFindingDataSource stepped;
        CPathFindingDataSource longWay;
        CBaseUnit walker("Walker", nullptr, "BaseUnit", nullptr);
        CBaseUnit other("Other", nullptr, "BaseUnit", nullptr);
        std::uniform_real_distribution<float> x(-odd.sizeX * 0.6f, odd.sizeX * 0.6f);
        std::uniform_real_distribution<float> z(-odd.sizeZ * 0.6f, odd.sizeZ * 0.6f);
        std::uniform_real_distribution<float> size(-0.5f, 2.5f);
        for (CPathFindingDataSource* grid : {&stepped, &longWay})
        {
            ASSERT_TRUE(grid->Create(odd.sizeX, odd.sizeZ, odd.cellX, odd.cellZ));
            grid->MarkObstacle(odd.sizeX * 0.1f, 0.0f, odd.cellX, true);
            grid->MarkObstacle(-odd.sizeX * 0.1f, 0.0f, odd.cellX, false);
            grid->MarkOccupied(0.0f, odd.sizeZ * 0.2f, odd.cellX * 2.0f, odd.cellZ, &other);
        }
        // A range counted on another grid frees nothing here.
        CPathFindingDataSource elsewhere;
        ASSERT_TRUE(elsewhere.Create(odd.sizeX, odd.sizeZ, odd.cellX, odd.cellZ));
        Ashgrave::SCellRange held = elsewhere.CellsUnder(0.0f, odd.sizeZ * 0.2f, 1.0f, 1.0f);
        Ashgrave::SCellRange heldLong = held;
        for (int step = 0; step < 300; ++step)
        {
            const float atX = step % 50 == 49 ? 1.0e30f : x(random);
            const float atZ = z(random);
            const float width = size(random);
            const float depth = size(random);
            stepped.MoveOccupant(held, atX, atZ, width, depth, &walker);
            longWay.ClearOccupant(heldLong, &walker);
            heldLong = longWay.CellsUnder(atX, atZ, width, depth);
            longWay.MarkOccupied(heldLong, &walker);
            ASSERT_TRUE(stepped.Holds(held));
            ASSERT_EQ(std::tie(heldLong.i0, heldLong.i1, heldLong.k0, heldLong.k1),
                      std::tie(held.i0, held.i1, held.k0, held.k1))
                << step;
            ASSERT_EQ(longWay.GetUnitOccupiedCount(), stepped.GetUnitOccupiedCount()) << step;
            for (int index = 0; index < stepped.GetCellCount(); ++index)
            {
                ASSERT_EQ(longWay.CellFlags(index), stepped.CellFlags(index)) << step << " at " << index;
                ASSERT_EQ(longWay.CellOccupant(index), stepped.CellOccupant(index)) << step << " at " << index;
            }
        }
    }
}

TEST(PathGridOccupancyTest, FreeingLetsAnObstaclesMarksAndOtherUnitsBe)
{
    CPathFindingDataSource grid;
    ASSERT_TRUE(grid.Create(10.0f, 10.0f, 1.0f, 1.0f));
    CBaseUnit first("First", nullptr, "BaseUnit", nullptr);
    CBaseUnit second("Second", nullptr, "BaseUnit", nullptr);
    grid.MarkObstacle(0.0f, 0.0f, 0.2f, true); // occupied, no occupant
    grid.MarkOccupied(0.0f, 0.0f, 2.0f, 0.5f, &first);
    grid.MarkOccupied(1.0f, 0.0f, 0.5f, 0.5f, &second);
    EXPECT_EQ((std::set<std::pair<int, int>>{{4, 5}}), HeldCells(grid, &first));

    grid.ClearOccupant(0.0f, 0.0f, 2.0f, 0.5f, &first);
    EXPECT_TRUE(HeldCells(grid, &first).empty());
    EXPECT_EQ((std::set<std::pair<int, int>>{{6, 5}}), HeldCells(grid, &second));
    const int obstacle = grid.GetCellIndex(0.0f, 0.0f);
    ASSERT_LE(0, obstacle);
    EXPECT_EQ(CPathFindingDataSource::kWalkable | CPathFindingDataSource::kOccupied, grid.CellFlags(obstacle));
    EXPECT_EQ(nullptr, grid.CellOccupant(obstacle));

    grid.ForgetOccupant(&second);
    EXPECT_EQ(0, grid.GetUnitOccupiedCount());
    // Nothing happens on a grid that does not exist.
    CPathFindingDataSource none;
    none.MarkOccupied(0.0f, 0.0f, 1.0f, 1.0f, &first);
    EXPECT_EQ(0, none.GetUnitOccupiedCount());
}

TEST(PathGridSearchTest, FreeCellsNearAPointAvoidTakenCells)
{
    CPathFindingDataSource grid;
    ASSERT_TRUE(grid.Create(10.0f, 10.0f, 1.0f, 1.0f));
    grid.MarkObstacle(0.0f, 0.0f, 0.1f, false);
    grid.MarkObstacle(1.0f, 0.0f, 0.1f, true);
    struct SRow
    {
        CVector3 centre;
        float radius;
        bool found;
        CVector3 expected;
    };
    const std::vector<SRow> rows = {
        {{2.0f, 7.0f, 3.0f}, 1.0f, true, {2.0f, 7.0f, 3.0f}},  // free itself
        {{0.0f, 1.5f, 0.0f}, 1.0f, true, {-1.0f, 1.5f, 0.0f}}, // first of the nearest in walking order
        {{0.0f, 0.0f, 0.0f}, 0.5f, false, {}},                 // nothing free within the radius
        {{40.0f, 0.0f, 0.0f}, 2.0f, false, {}},                // off the grid
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.centre.x) + ", " + std::to_string(row.centre.z));
        CVector3 result(99.0f, 99.0f, 99.0f);
        EXPECT_EQ(row.found, grid.FindFreeCellNear(row.centre, row.radius, 0.5f, 0.5f, result));
        if (row.found)
        {
            EXPECT_FLOAT_EQ(row.expected.x, result.x);
            EXPECT_FLOAT_EQ(row.expected.y, result.y);
            EXPECT_FLOAT_EQ(row.expected.z, result.z);
        }
    }

    std::srand(5);
    for (int attempt = 0; attempt < 50; ++attempt)
    {
        CVector3 point;
        ASSERT_TRUE(grid.FindRandomFreePointNear(CVector3(0.0f, 2.0f, 0.0f), 3.0f, 0.5f, 0.5f, point));
        EXPECT_TRUE(grid.IsFootprintFree(point.x, point.z, 0.5f, 0.5f));
        EXPECT_LE(std::fabs(point.x), 3.0f);
        EXPECT_LE(std::fabs(point.z), 3.0f);
        EXPECT_EQ(2.0f, point.y);
    }
    // Radius 0 asks the nearest free cell within 1.
    CVector3 near;
    ASSERT_TRUE(grid.FindRandomFreePointNear(CVector3(0.0f, 0.0f, 0.0f), 0.0f, 0.5f, 0.5f, near));
    EXPECT_FLOAT_EQ(-1.0f, near.x);
    // A grid without free cells gives up after its tries.
    CPathFindingDataSource full;
    ASSERT_TRUE(full.Create(4.0f, 4.0f, 1.0f, 1.0f));
    full.MarkObstacle(0.0f, 0.0f, 10.0f, false);
    EXPECT_FALSE(full.FindRandomFreePointNear(CVector3(), 2.0f, 0.5f, 0.5f, near));
}

TEST(PathGridSearchTest, LinesAreWalkableOnlyOverCellsTheUnitMayEnter)
{
    CPathFindingDataSource grid;
    ASSERT_TRUE(grid.Create(20.0f, 10.0f, 1.0f, 1.0f));
    CBaseUnit self("Self", nullptr, "BaseUnit", nullptr);
    CBaseUnit other("Other", nullptr, "BaseUnit", nullptr);
    grid.MarkObstacle(0.0f, 2.0f, 0.1f, false);  // unwalkable
    grid.MarkObstacle(0.0f, -2.0f, 0.1f, true);  // occupied, nobody on it
    grid.MarkOccupied(3.0f, 0.0f, 0.5f, 0.5f, &other);
    grid.MarkOccupied(-3.0f, 0.0f, 0.5f, 0.5f, &self);
    struct SRow
    {
        const char* what;
        CVector3 start, end;
        float step;
        const CBaseUnit* alsoFree;
        bool walkable;
    };
    const std::vector<SRow> rows = {
        {"open ground", {-2, 0, 0}, {2, 0, 0}, 0.5f, nullptr, true},
        {"through an unwalkable cell", {-2, 0, 2}, {2, 0, 2}, 0.5f, nullptr, false},
        {"through an obstacle's occupied cell", {-2, 0, -2}, {2, 0, -2}, 0.5f, nullptr, false},
        {"through another unit", {0, 0, 0}, {5, 0, 0}, 0.5f, nullptr, false},
        {"through another unit that counts as free", {0, 0, 0}, {5, 0, 0}, 0.5f, &other, true},
        {"through the unit's own cells", {0, 0, 0}, {-5, 0, 0}, 0.5f, nullptr, true},
        {"ending on the blocked cell the step jumps over", {-2, 0, 2}, {0, 0, 2}, 5.0f, nullptr, false},
        {"leaving the grid", {0, 0, 0}, {0, 0, 8}, 0.5f, nullptr, false},
        {"a step of 0", {0, 0, 0}, {0, 0, 80}, 0.0f, nullptr, true},
    };
    for (const SRow& row : rows)
        EXPECT_EQ(row.walkable, grid.IsLineWalkable(row.start, row.end, &self, row.step, row.alsoFree)) << row.what;
}

/// The line check as the grid's addressing gives it, sample by sample:
/// every sample's cell looked up through GetCellIndex and asked.
bool SampledLine(const CPathFindingDataSource& grid, const CVector3& start, const CVector3& end,
                 const CBaseUnit* unit, float step, const CBaseUnit* alsoFree)
{
    const float dx = end.x - start.x;
    const float dz = end.z - start.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    const float stride = std::max(std::fabs(step), std::min(grid.GetCellSizeX(), grid.GetCellSizeZ()) * 0.25f);
    const int samples = static_cast<int>(length / stride);
    auto walkable = [&](float x, float z) {
        const int index = grid.GetCellIndex(x, z);
        return index >= 0 && grid.IsCellFreeFor(index, unit, alsoFree);
    };
    for (int n = 0; n <= samples; ++n)
    {
        const float t = length > 0.0f ? static_cast<float>(n) * stride / length : 0.0f;
        if (!walkable(start.x + dx * t, start.z + dz * t))
            return false;
    }
    return walkable(end.x, end.z);
}

/// The line check by the partition's floored addressing: each sample's
/// column and row taken as ColumnOf and RowOf give them (the floors of the
/// quotients), checked against the grid's counts, the sample's place
/// computed with its fraction of the line for a line of any length.
bool FlooredLine(const CPathFindingDataSource& grid, const CVector3& start, const CVector3& end,
                 const CBaseUnit* unit, float step, const CBaseUnit* alsoFree)
{
    if (step == 0.0f)
        return true;
    const float dx = end.x - start.x;
    const float dz = end.z - start.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    if (!std::isfinite(step) || !std::isfinite(length))
        return false;
    const float stride = std::max(std::fabs(step), std::min(grid.GetCellSizeX(), grid.GetCellSizeZ()) * 0.25f);
    const int samples = static_cast<int>(length / stride);
    auto walkable = [&](float x, float z) {
        const float fi = grid.ColumnOf(x);
        const float fk = grid.RowOf(z);
        if (!(fi >= 0.0f && fi < static_cast<float>(grid.GetCellsX()) && fk >= 0.0f &&
              fk < static_cast<float>(grid.GetCellsZ())))
            return false;
        return grid.IsCellFreeFor(static_cast<int>(fi) * grid.GetCellsZ() + static_cast<int>(fk), unit, alsoFree);
    };
    for (int n = 0; n <= samples; ++n)
    {
        const float t = length > 0.0f ? static_cast<float>(n) * stride / length : 0.0f;
        if (!walkable(start.x + dx * t, start.z + dz * t))
            return false;
    }
    return walkable(end.x, end.z);
}

TEST(PathGridSearchTest, LinesOnCellEdgesAndCornersAgreeWithTheFlooredAddressing)
{
    // The lines the seeded ones seldom meet: through cell corners exactly,
    // along cell edges, on the grid's rim and just off it, of no length or
    // almost none, and off the grid altogether; on a grid of power-of-two
    // cells (addressed by the exact inverse) and one of cells that are not.
    CBaseUnit self("Self", nullptr, "BaseUnit", nullptr);
    CBaseUnit other("Other", nullptr, "BaseUnit", nullptr);
    struct SGridSize
    {
        float sizeX, sizeZ, cellX, cellZ;
    };
    struct SLine
    {
        const char* what;
        CVector3 start, end;
        float step;
    };
    const float tiny = std::numeric_limits<float>::denorm_min();
    const std::vector<SLine> lines = {
        {"through corners on the diagonal", {-4.5f, 0, -4.5f}, {4.5f, 0, 4.5f}, 0.25f},
        {"through corners, stepping a cell", {-4.5f, 0, -4.5f}, {4.5f, 0, 4.5f}, 1.0f},
        {"along a column edge", {-0.5f, 0, -6.0f}, {-0.5f, 0, 6.0f}, 0.5f},
        {"along a row edge", {-6.0f, 0, 1.5f}, {6.0f, 0, 1.5f}, 0.5f},
        {"along the low rim", {-10.0f, 0, -5.5f}, {10.0f, 0, -5.5f}, 0.5f},
        {"along the high rim", {-10.0f, 0, 5.0f}, {10.0f, 0, 5.0f}, 0.5f},
        {"ending just off the grid", {0.0f, 0, 0.0f}, {10.5f, 0, 0.0f}, 0.5f},
        {"starting just off the grid", {-10.6f, 0, 0.0f}, {0.0f, 0, 0.0f}, 0.5f},
        {"off the grid altogether", {30.0f, 0, 30.0f}, {40.0f, 0, 31.0f}, 0.5f},
        {"of no length", {1.5f, 0, -0.5f}, {1.5f, 0, -0.5f}, 0.5f},
        {"of no length on negative zero", {-0.0f, 0, -0.0f}, {-0.0f, 0, -0.0f}, 0.5f},
        {"of no length off the grid", {-11.0f, 0, 0.0f}, {-11.0f, 0, 0.0f}, 0.5f},
        {"shorter than a float's square", {0.25f, 0, 0.25f}, {0.25f + tiny, 0, 0.25f}, 0.5f},
        {"backwards through corners", {3.5f, 0, 2.5f}, {-3.5f, 0, -4.5f}, 0.3f},
        {"a blocked corner cell between free ones", {-2.5f, 0, 1.5f}, {1.5f, 0, -2.5f}, 0.1f},
    };
    const SGridSize sizes[] = {{21.0f, 11.0f, 1.0f, 1.0f}, {21.0f, 11.0f, 0.5f, 0.5f}, {21.0f, 11.0f, 0.7f, 1.3f}};
    int checked = 0;
    for (const SGridSize& size : sizes)
    {
        CPathFindingDataSource grid;
        ASSERT_TRUE(grid.Create(size.sizeX, size.sizeZ, size.cellX, size.cellZ));
        // Blocked cells next to the corners the lines pass.
        grid.MarkObstacle(-1.0f, 1.0f, 0.1f, false);
        grid.MarkObstacle(1.0f, -1.0f, 0.1f, true);
        grid.MarkOccupied(2.0f, 2.0f, 0.5f, 0.5f, &other);
        grid.MarkOccupied(-2.0f, -2.0f, 0.5f, 0.5f, &self);
        for (const SLine& line : lines)
            for (const CBaseUnit* alsoFree : {static_cast<const CBaseUnit*>(nullptr), static_cast<const CBaseUnit*>(&other)})
            {
                EXPECT_EQ(FlooredLine(grid, line.start, line.end, &self, line.step, alsoFree),
                          grid.IsLineWalkable(line.start, line.end, &self, line.step, alsoFree))
                    << line.what << " on cells " << size.cellX << " x " << size.cellZ;
                ++checked;
            }
    }
    EXPECT_EQ(static_cast<int>(lines.size()) * 6, checked);
}

TEST(PathGridSearchTest, LinesAgreeWithTheirSamplesCellByCellOnSeededGrids)
{
    // Cells of sizes that do not divide a metre, lines that cross cell edges
    // and corners, leave the grid, run along a row of blocked cells or pass
    // between blocked cells diagonally, and steps finer and coarser than a cell.
    struct SGridSize
    {
        float sizeX, sizeZ, cellX, cellZ;
    };
    const SGridSize sizes[] = {{40.0f, 30.0f, 1.0f, 1.0f}, {37.0f, 23.0f, 0.7f, 1.3f}, {64.0f, 64.0f, 2.5f, 2.5f}};
    std::mt19937 random(127);
    CBaseUnit self("Self", nullptr, "BaseUnit", nullptr);
    CBaseUnit other("Other", nullptr, "BaseUnit", nullptr);
    int blocked = 0;
    int clear = 0;
    for (const SGridSize& size : sizes)
    {
        CPathFindingDataSource grid;
        ASSERT_TRUE(grid.Create(size.sizeX, size.sizeZ, size.cellX, size.cellZ));
        std::uniform_real_distribution<float> x(-size.sizeX * 0.6f, size.sizeX * 0.6f);
        std::uniform_real_distribution<float> z(-size.sizeZ * 0.6f, size.sizeZ * 0.6f);
        for (int mark = 0; mark < 25; ++mark)
        {
            const CVector3 at(x(random), 0.0f, z(random));
            switch (mark % 4)
            {
            case 0: grid.MarkObstacle(at.x, at.z, size.cellX * 0.4f, false); break;
            case 1: grid.MarkObstacle(at.x, at.z, size.cellX * 0.4f, true); break;
            case 2: grid.MarkOccupied(at.x, at.z, 0.5f, 0.5f, &other); break;
            default: grid.MarkOccupied(at.x, at.z, 0.5f, 0.5f, &self); break;
            }
        }
        const float steps[] = {0.05f, 0.25f, 0.5f, 1.7f, -0.5f};
        for (int line = 0; line < 400; ++line)
        {
            const CVector3 start(x(random), 0.0f, z(random));
            // Every fifth line runs along a row or a column.
            const CVector3 end = line % 5 == 0 ? CVector3(x(random), 0.0f, start.z) : CVector3(x(random), 0.0f, z(random));
            const float step = steps[line % 5];
            const CBaseUnit* alsoFree = line % 3 == 0 ? &other : nullptr;
            const bool expected = SampledLine(grid, start, end, &self, step, alsoFree);
            EXPECT_EQ(expected, FlooredLine(grid, start, end, &self, step, alsoFree)) << "line " << line;
            (expected ? clear : blocked) += 1;
            EXPECT_EQ(expected, grid.IsLineWalkable(start, end, &self, step, alsoFree))
                << "line " << line << " from " << start.x << "," << start.z << " to " << end.x << "," << end.z
                << " step " << step;
        }
    }
    // Both answers were met often enough for the comparison to mean something.
    EXPECT_GT(blocked, 200);
    EXPECT_GT(clear, 200);
}

TEST(PathGridSearchTest, NeighbourCellsOfAFootprintAreCollectedOnceEach)
{
    CPathFindingDataSource grid;
    ASSERT_TRUE(grid.Create(20.0f, 20.0f, 1.0f, 1.0f));
    CBaseUnit self("Self", nullptr, "BaseUnit", nullptr);
    CBaseUnit other("Other", nullptr, "BaseUnit", nullptr);
    // A wall of another unit's cells round the unit at the origin.
    for (int x = -3; x <= 3; ++x)
        for (int z = -3; z <= 3; ++z)
            if (std::abs(x) >= 2 || std::abs(z) >= 2)
                grid.MarkOccupied(static_cast<float>(x), static_cast<float>(z), 0.5f, 0.5f, &other);
    std::vector<std::size_t> counts;
    for (int direction = 0; direction <= 8; ++direction)
    {
        std::vector<int> cells;
        Ashgrave::CollectOccupiedNeighbourCells(self, grid, CVector3(0.4f, 0.0f, -0.4f), direction, cells);
        EXPECT_EQ(std::set<int>(cells.begin(), cells.end()).size(), cells.size()) << direction;
        for (const int cell : cells)
            EXPECT_EQ(&other, grid.CellOccupant(cell)) << direction;
        counts.push_back(cells.size());
    }
    // Footprint 0.5 at (0, 0): columns and rows span -1 .. 1, the sides lie
    // at -2 and 2: three cells a side, and the corner.
    EXPECT_EQ((std::vector<std::size_t>{7, 3, 7, 3, 3, 7, 3, 7, 0}), counts);
}

// --- A* against a plain shortest-path search ---------------------------------------

/// The shortest cost from start to goal over 8 neighbours with the finder's
/// costs, never cutting a blocked corner; infinity when unreachable.
double PlainShortestCost(const CPathFindingDataSource& grid, int start, int goal)
{
    const int nx = grid.GetCellsX();
    const int nz = grid.GetCellsZ();
    const double cx = grid.GetCellSizeX();
    const double cz = grid.GetCellSizeZ();
    auto free = [&](int i, int k) { return i >= 0 && k >= 0 && i < nx && k < nz && grid.IsCellFree(i * nz + k); };
    std::vector<double> best(static_cast<std::size_t>(nx * nz), std::numeric_limits<double>::infinity());
    using SEntry = std::pair<double, int>;
    std::priority_queue<SEntry, std::vector<SEntry>, std::greater<SEntry>> open;
    best[start] = 0.0;
    open.push({0.0, start});
    while (!open.empty())
    {
        const auto [cost, index] = open.top();
        open.pop();
        if (cost > best[index])
            continue;
        const int i = index / nz;
        const int k = index % nz;
        for (int di = -1; di <= 1; ++di)
            for (int dk = -1; dk <= 1; ++dk)
            {
                if ((di == 0 && dk == 0) || !free(i + di, k + dk))
                    continue;
                if (di != 0 && dk != 0 && (!free(i + di, k) || !free(i, k + dk)))
                    continue;
                const double step = di != 0 && dk != 0 ? std::sqrt(cx * cx + cz * cz) : (di != 0 ? cx : cz);
                const int next = (i + di) * nz + k + dk;
                if (cost + step < best[next])
                {
                    best[next] = cost + step;
                    open.push({best[next], next});
                }
            }
    }
    return best[goal];
}

TEST(AStarPathFinderTest, PathsOnSeededGridsAreShortestAndFollowFreeSteps)
{
    struct SRow
    {
        float sizeX, sizeZ, cellX, cellZ;
        double blocked;
        unsigned seed;
    };
    const std::vector<SRow> rows = {
        {12.0f, 9.0f, 1.0f, 1.0f, 0.25, 1},
        {9.0f, 14.0f, 1.0f, 1.0f, 0.35, 2},
        {10.0f, 10.0f, 0.5f, 0.5f, 0.2, 3},
        {12.0f, 8.0f, 1.0f, 0.5f, 0.3, 4}, // cells longer than wide
    };
    int unreachable = 0;
    int reached = 0;
    for (const SRow& row : rows)
    {
        SCOPED_TRACE("seed " + std::to_string(row.seed));
        CPathFindingDataSource grid;
        ASSERT_TRUE(grid.Create(row.sizeX, row.sizeZ, row.cellX, row.cellZ));
        std::mt19937 random(row.seed);
        std::bernoulli_distribution block(row.blocked);
        for (int index = 0; index < grid.GetCellCount(); ++index)
            if (block(random))
                grid.MarkCellUnwalkable(index);
        CAStarPathFinder finder(nullptr, &grid);
        std::uniform_int_distribution<int> pick(0, grid.GetCellCount() - 1);
        for (int trial = 0; trial < 60; ++trial)
        {
            const int start = pick(random);
            const int goal = pick(random);
            const Ashgrave::SPathCellPlace& from = grid.CellPlace(start);
            const Ashgrave::SPathCellPlace& to = grid.CellPlace(goal);
            std::vector<CVector3> path;
            const bool found = finder.FindPath(CVector3(from.centreX, 0.0f, from.centreZ),
                                               CVector3(to.centreX, 0.0f, to.centreZ), nullptr, path);
            const double expected = grid.IsCellFree(goal) ? PlainShortestCost(grid, start, goal)
                                                : std::numeric_limits<double>::infinity();
            if (std::isinf(expected))
            {
                ++unreachable;
                EXPECT_FALSE(found);
                EXPECT_TRUE(path.empty());
                continue;
            }
            ++reached;
            ASSERT_TRUE(found) << start << " -> " << goal;
            EXPECT_NEAR(expected, finder.GetLastPathCost(), 1e-3);
            // The points are free cells one step apart, ending on the goal,
            // and their steps sum to the cost.
            ASSERT_FALSE(path.empty());
            EXPECT_FLOAT_EQ(to.centreX, path.back().x);
            EXPECT_FLOAT_EQ(to.centreZ, path.back().z);
            double walked = 0.0;
            CVector3 at(from.centreX, 0.0f, from.centreZ);
            for (const CVector3& point : path)
            {
                const int cell = grid.GetCellIndex(point.x, point.z);
                ASSERT_LE(0, cell);
                EXPECT_TRUE(grid.IsCellFree(cell) || start == goal);
                const double dx = std::fabs(point.x - at.x);
                const double dz = std::fabs(point.z - at.z);
                EXPECT_LE(dx, row.cellX * 1.01);
                EXPECT_LE(dz, row.cellZ * 1.01);
                walked += std::sqrt(dx * dx + dz * dz);
                at = point;
            }
            EXPECT_NEAR(expected, walked, 1e-3);
        }
    }
    // The seeds give both kinds of goal.
    EXPECT_GT(unreachable, 5);
    EXPECT_GT(reached, 100);
}

TEST(AStarPathFinderTest, FindersOfSeveralGridsSearchingInTurnsFindWhatEachFindsAlone)
{
    // The finders of a thread share their search storage: two grids of one
    // size (one walled), and a larger one after them.
    struct SWorld
    {
        float sizeX, sizeZ;
        bool walled;
        CPathFindingDataSource grid;
    };
    std::vector<std::unique_ptr<SWorld>> worlds;
    for (const auto& [x, z, walled] : std::vector<std::tuple<float, float, bool>>{
             {10.0f, 10.0f, false}, {10.0f, 10.0f, true}, {16.0f, 8.0f, false}})
    {
        worlds.push_back(std::make_unique<SWorld>());
        SWorld& world = *worlds.back();
        world.sizeX = x;
        world.sizeZ = z;
        ASSERT_TRUE(world.grid.Create(x, z, 1.0f, 1.0f));
        if (walled)
            for (int k = -5; k <= 3; ++k)
                world.grid.MarkObstacle(0.5f, static_cast<float>(k) + 0.5f, 0.1f, false);
    }
    std::vector<std::unique_ptr<CAStarPathFinder>> finders;
    for (const auto& world : worlds)
        finders.push_back(std::make_unique<CAStarPathFinder>(nullptr, &world->grid));
    std::mt19937 random(5);
    for (int trial = 0; trial < 90; ++trial)
    {
        const std::size_t which = static_cast<std::size_t>(trial) % worlds.size();
        const CPathFindingDataSource& grid = worlds[which]->grid;
        std::uniform_int_distribution<int> pick(0, grid.GetCellCount() - 1);
        const int start = pick(random);
        const int goal = pick(random);
        const Ashgrave::SPathCellPlace& from = grid.CellPlace(start);
        const Ashgrave::SPathCellPlace& to = grid.CellPlace(goal);
        if (!grid.IsCellFree(start) || !grid.IsCellFree(goal))
            continue;
        SCOPED_TRACE("grid " + std::to_string(which) + ": " + std::to_string(start) + " -> " + std::to_string(goal));
        std::vector<CVector3> path;
        ASSERT_TRUE(finders[which]->FindPath(CVector3(from.centreX, 0.0f, from.centreZ),
                                             CVector3(to.centreX, 0.0f, to.centreZ), nullptr, path));
        EXPECT_NEAR(PlainShortestCost(grid, start, goal), finders[which]->GetLastPathCost(), 1e-3);
    }
}

TEST(AStarPathFinderTest, GoalsOffTheGridOrBlockedGiveAnEmptyPath)
{
    CPathFindingDataSource grid;
    ASSERT_TRUE(grid.Create(10.0f, 10.0f, 1.0f, 1.0f));
    grid.MarkObstacle(2.0f, 2.0f, 0.1f, false);
    // A ring of obstacles round (-3, -3).
    for (int x = -4; x <= -2; ++x)
        for (int z = -4; z <= -2; ++z)
            if (x != -3 || z != -3)
                grid.MarkObstacle(static_cast<float>(x), static_cast<float>(z), 0.1f, true);
    CAStarPathFinder finder(nullptr, &grid);
    Ashgrave::CAIUnitCommand* command = new Ashgrave::CAIUnitCommand();
    command->GetPath().push_back(CVector3(1.0f, 1.0f, 1.0f));
    struct SRow
    {
        const char* what;
        CVector3 goal;
    };
    for (const SRow& row : std::vector<SRow>{{"off the grid", {30, 0, 0}},
                                            {"an unwalkable goal", {2, 0, 2}},
                                            {"an occupied goal", {-2, 0, -2}},
                                            {"a walled-in goal", {-3, 0, -3}}})
    {
        EXPECT_FALSE(finder.FindPath(CVector3(3.0f, 0.0f, 3.0f), row.goal, nullptr, command->GetPath())) << row.what;
        EXPECT_TRUE(command->IsPathEmpty()) << row.what;
        EXPECT_EQ(0.0f, finder.GetLastPathCost()) << row.what;
    }
    // Without an owner there is no start.
    command->GetPath().push_back(CVector3());
    EXPECT_FALSE(finder.FindPathToPosition(CVector3(), *command));
    EXPECT_TRUE(command->IsPathEmpty());
    command->Release();
}

TEST(AStarPathFinderTest, UnitsInTheWayAreWalkedRoundAndTheTargetsCellsAreFree)
{
    // A corridor along x, one cell wide, beside a wider way round.
    CPathFindingDataSource grid;
    ASSERT_TRUE(grid.Create(20.0f, 20.0f, 1.0f, 1.0f));
    CBaseUnit walker("Walker", nullptr, "BaseUnit", nullptr);
    CBaseUnit blocker("Blocker", nullptr, "BaseUnit", nullptr);
    walker.SetPosition(CVector3(-6.0f, 0.0f, 0.0f));
    blocker.SetPosition(CVector3(0.0f, 0.0f, 0.0f));
    grid.MarkOccupied(-6.0f, 0.0f, 0.5f, 0.5f, &walker);
    grid.MarkOccupied(0.0f, 0.0f, 0.5f, 0.5f, &blocker);
    CAStarPathFinder finder(&walker, &grid);

    std::vector<CVector3> path;
    ASSERT_TRUE(finder.FindPath(walker.GetPosition(), CVector3(6.0f, 0.0f, 0.0f), nullptr, path));
    EXPECT_GT(finder.GetLastPathCost(), 12.0f); // the straight line passes the blocker
    for (const CVector3& point : path)
        EXPECT_GT(std::fabs(point.x) + std::fabs(point.z), 1.0f) << point.x << ", " << point.z;

    // Going for the blocker itself: its cell is the goal.
    Ashgrave::CAIUnitCommandAttack* attack = new Ashgrave::CAIUnitCommandAttack(&blocker, false, false);
    ASSERT_TRUE(finder.FindPathToActor(&blocker, *attack));
    EXPECT_FLOAT_EQ(0.0f, attack->GetPath().back().x);
    EXPECT_FLOAT_EQ(0.0f, attack->GetPath().back().z);
    attack->Release();
}

}
