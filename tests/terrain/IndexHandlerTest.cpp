// The shared triangle lists of one tile size: levels, the stitching to
// coarser neighbours that keeps the borders crack-free, and the cached
// hardware index data.

#include "tests/support/HeadlessOgre.h"
#include "tests/terrain/TerrainFixtures.h"

#include "graphics/terrain/IndexHandler.h"

#include <OGRE/OgreHardwareIndexBuffer.h>
#include <OGRE/OgreVertexIndexData.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace
{

// Always 32 bits wide, whatever the hardware buffer uses, so computed lists and lists read back
// compare directly.
typedef std::vector<std::uint32_t> Indices;

/// Twice the signed area of triangle k in the xz plane (negative: the
/// interior's winding, (x, z), (x, z + 1), (x + 1, z)).
long long TwiceArea(const Indices& indices, std::size_t k, unsigned int width)
{
    // Vertices are numbered row by row, so the remainder is x and the quotient z. The casts to a
    // signed type matter: the differences below can be negative and would wrap if unsigned. For 0,
    // 3, 1 at width 3 the corners are (0, 0), (0, 1), (1, 0) and the result is -1.
    const auto x = [&](std::size_t i) { return static_cast<long long>(indices[i] % width); };
    const auto z = [&](std::size_t i) { return static_cast<long long>(indices[i] / width); };
    const std::size_t a = 3 * k, b = a + 1, c = a + 2;
    return (x(b) - x(a)) * (z(c) - z(a)) - (z(b) - z(a)) * (x(c) - x(a));
}

/// The triangle edges that lie on the tile's border side, as (first, last)
/// coordinate along that side.
std::set<std::pair<unsigned int, unsigned int>> BorderEdges(const Indices& indices, unsigned int size, int side)
{
    // Sides are numbered north 0 (z = 0), east 1, south 2 and west 3, the order in which
    // computeIndices takes its neighbour levels.
    const auto on = [&](std::uint32_t v) {
        const unsigned int x = v % size, z = v / size;
        return side == 0 ? z == 0 : side == 1 ? x == size - 1 : side == 2 ? z == size - 1 : x == 0;
    };
    const auto along = [&](std::uint32_t v) { return side == 0 || side == 2 ? v % size : v / size; };
    std::set<std::pair<unsigned int, unsigned int>> edges;
    // Written as t + 2 < size so that an empty list ends the loop at once; size() - 2 would wrap.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3)
        for (int e = 0; e < 3; ++e)
        {
            const std::uint32_t a = indices[t + e], b = indices[t + (e + 1) % 3];
            // Both ends must lie on the same side, which leaves out diagonals that cut a corner.
            // minmax drops the direction of the edge, but returns references to the two
            // temporaries, so its result must be used up within this statement.
            if (on(a) && on(b))
                edges.insert(std::minmax(along(a), along(b)));
        }
    return edges;
}

TEST(IndexHandler, LevelsAndIndexWidthFollowTheTileSize)
{
    // The smaller side sets the number of levels: 9 = 2^3 + 1 gives 3 for 33 x 9. Wide indices
    // depend on the vertex count instead: 257 x 257 = 66049 and 129 x 513 = 66177 exceed the 65536
    // values of 16 bits. A side of 1 is accepted but has no levels.
    struct SCase
    {
        unsigned int width, height, levels;
        bool wide;
    };
    const SCase cases[] = { { 3, 3, 1, false }, { 33, 33, 5, false }, { 33, 9, 3, false },
                            { 257, 257, 8, true }, { 129, 513, 7, true }, { 1, 33, 0, false } };
    for (const SCase& c : cases)
    {
        const ET::IndexHandler handler(c.width, c.height);
        EXPECT_EQ(c.levels, handler.getNumLODs()) << c.width << " x " << c.height;
        EXPECT_EQ(c.wide, handler.usesWideIndices()) << c.width << " x " << c.height;
    }
    // 2 is refused although it equals 2^0 + 1. 0 and 0xFFFFFFFF test the ends of the unsigned
    // range, where subtracting or adding one wraps.
    for (const unsigned int size : { 0u, 2u, 4u, 32u, 34u, 0xFFFFFFFFu })
        TerrainFixtures::ExpectInvalidParameters([&] { ET::IndexHandler handler(size, 33); },
                                                 "Dimensions must satisfy (2^n)+1", "ET::IndexHandler::findMaxLOD");
    // Sizes of the right shape beyond the tile bound: 2^12 + 1 and 2^31 + 1.
    for (const unsigned int size : { 4097u, 0x80000001u })
        EXPECT_THROW(ET::IndexHandler(size, 33), Core::CCoreException) << size;
}

TEST(IndexHandler, InteriorOfALevelDrawsEveryStepthVertex)
{
    // Four quads of two triangles give 24 indices. The first quad pins both the winding and the
    // diagonal, which runs from vertex 3 to vertex 1.
    const ET::IndexHandler small(3, 3);
    const Indices level0 = small.computeIndices(0, 0, 0, 0, 0);
    EXPECT_EQ(24u, level0.size());
    EXPECT_EQ((Indices{ 0, 3, 1, 3, 4, 1 }), Indices(level0.begin(), level0.begin() + 6));

    const ET::IndexHandler tile(33, 33);
    for (unsigned int level = 0; level < 5; ++level)
    {
        const Indices indices = tile.computeIndices(level, 0, 0, 0, 0);
        // Quads along one side: 32 at level 0 and 2 at level 4, where the whole tile is 2 x 2 x 6
        // = 24 indices.
        const unsigned int quads = 32 >> level;
        EXPECT_EQ(quads * quads * 6u, indices.size()) << level;
        for (const std::uint32_t index : indices)
            ASSERT_TRUE(index % 33 % (1u << level) == 0 && index / 33 % (1u << level) == 0) << level;
    }
}

TEST(IndexHandler, NorthStitchingToTheNextLevelAddsThreeTrianglesPerSegment)
{
    const ET::IndexHandler tile(33, 33);
    const Indices plain = tile.computeIndices(0, 0, 0, 0, 0);
    const Indices stitched = tile.computeIndices(0, 1, 0, 0, 0);
    // The north row of 32 quads gives way to 16 segments of 3 triangles.
    EXPECT_EQ(plain.size() - 32 * 6 + 16 * 3 * 3, stitched.size());
    // The first segment: first half, middle, second half.
    const std::size_t band = stitched.size() - 16 * 9;
    // In a 33-wide tile, 33, 34 and 35 are (0, 1), (1, 1) and (2, 1). Vertex 1 on the border is
    // left out: the coarser neighbour does not have it, and using it would open a crack. The slice
    // also fixes that the stitched band comes after the interior in the list.
    EXPECT_EQ((Indices{ 0, 33, 34, 0, 34, 2, 2, 34, 35 }), Indices(stitched.begin() + band, stitched.begin() + band + 9));
}

TEST(IndexHandler, StitchedTilesCoverThemselvesOnceWithCoarseBorders)
{
    const unsigned int size = 33;
    const ET::IndexHandler tile(size, size);
    struct SCase
    {
        unsigned int level, north, east, south, west;
    };
    // The cases mix one side, opposite sides, adjoining sides that share a corner, and four
    // different levels at once. Zeros beside a higher own level stand for finer neighbours, for
    // which this tile does nothing.
    const SCase cases[] = { { 0, 1, 0, 0, 0 }, { 0, 2, 3, 4, 1 }, { 1, 2, 2, 2, 2 }, { 2, 0, 4, 0, 3 },
                            { 0, 4, 0, 4, 0 }, { 3, 4, 4, 4, 4 }, { 1, 0, 0, 3, 3 } };
    for (const SCase& c : cases)
    {
        const Indices indices = tile.computeIndices(c.level, c.north, c.east, c.south, c.west);
        ASSERT_EQ(0u, indices.size() % 3);
        long long covered = 0;
        for (std::size_t t = 0; t < indices.size() / 3; ++t)
        {
            const long long area = TwiceArea(indices, t, size);
            ASSERT_LT(area, 0) << "triangle " << t << " of level " << c.level;   // one winding, none degenerate
            // Areas are negative here, so this adds up their size. With a single winding nothing
            // cancels out, so a lone gap or overlap would move the sum away from 2 x 32 x 32 =
            // 2048.
            covered -= area;
        }
        EXPECT_EQ(2LL * 32 * 32, covered) << c.level << ": " << c.north << c.east << c.south << c.west;
        // Along every side the border edges are exactly the neighbour's (or
        // the own level's) segments, so the neighbours' edges meet.
        const unsigned int sides[4] = { c.north, c.east, c.south, c.west };
        for (int side = 0; side < 4; ++side)
        {
            // The coarser of the two levels sets the segment length. For level 1 with neighbours
            // 0, 0, 3, 3 the north and east sides have steps of 2, the south and west sides steps
            // of 8.
            const unsigned int step = 1u << (sides[side] > c.level ? sides[side] : c.level);
            std::set<std::pair<unsigned int, unsigned int>> expected;
            for (unsigned int u = 0; u < size - 1; u += step)
                expected.insert(std::make_pair(u, u + step));
            EXPECT_EQ(expected, BorderEdges(indices, size, side)) << "side " << side << " of level " << c.level;
        }
    }
}

TEST(IndexHandler, NeighboursNotCoarserStitchNothing)
{
    const ET::IndexHandler tile(33, 33);
    // Neighbours at the same level or finer give the plain list; the finer tile is the one that
    // adapts.
    EXPECT_EQ(tile.computeIndices(2, 0, 0, 0, 0), tile.computeIndices(2, 2, 1, 0, 2));
    // Levels beyond the tile's read as its coarsest.
    EXPECT_EQ(tile.computeIndices(4, 0, 0, 0, 0), tile.computeIndices(9, 200, 0, 0, 0));
    // Neighbour levels are limited too: the coarsest of a 33-wide tile is 4, so 255 stitches like
    // 4.
    EXPECT_EQ(tile.computeIndices(0, 4, 0, 0, 0), tile.computeIndices(0, 255, 0, 0, 0));
}

class IndexDataTest : public ::testing::Test
{
protected:
    // Hardware index buffers need a running Ogre. As a fixture member it outlives the handlers,
    // which are locals of the test body.
    TestSupport::CHeadlessOgre ogre;
};

/// The indices an index data holds, read back from its buffer.
Indices Read(const Ogre::IndexData& data)
{
    // Reads from the start of the buffer and does not look at indexStart, which the test below
    // checks to be 0. readData counts in bytes, hence the factors 4 and 2; narrow indices are
    // widened afterwards.
    Indices read(data.indexCount);
    const bool wide = data.indexBuffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT;
    std::vector<std::uint16_t> narrow(data.indexCount);
    if (wide)
        data.indexBuffer->readData(0, read.size() * 4, read.data());
    else
    {
        data.indexBuffer->readData(0, narrow.size() * 2, narrow.data());
        read.assign(narrow.begin(), narrow.end());
    }
    return read;
}

TEST_F(IndexDataTest, RequestsAreBuiltOnceAndHoldTheComputedIndices)
{
    struct SCase
    {
        unsigned int size;
        Ogre::HardwareIndexBuffer::IndexType type;
    };
    // 33 x 33 = 1089 vertices fit 16-bit indices, 257 x 257 = 66049 do not, so both buffer types
    // and both branches of Read are used.
    const SCase cases[] = { { 33, Ogre::HardwareIndexBuffer::IT_16BIT }, { 257, Ogre::HardwareIndexBuffer::IT_32BIT } };
    for (const SCase& c : cases)
    {
        ET::IndexHandler handler(c.size, c.size);
        Ogre::IndexData* const stitched = handler.requestIndexData(0, 2, 0, 1, 3);
        ASSERT_NE(nullptr, stitched);
        EXPECT_EQ(c.type, stitched->indexBuffer->getType());
        EXPECT_EQ(0u, stitched->indexStart);
        EXPECT_EQ(handler.computeIndices(0, 2, 0, 1, 3), Read(*stitched));
        // This is the capacity of the buffer, 8 indices per vertex, not the length of the list:
        // 8712 for size 33, while an unstitched level 0 uses 6144. The used part is indexCount.
        EXPECT_EQ(static_cast<std::size_t>(c.size) * c.size * 8, stitched->indexBuffer->getNumIndexes());
        // Comparing pointers shows that the same levels return the cached object, not an equal
        // copy.
        EXPECT_EQ(stitched, handler.requestIndexData(0, 2, 0, 1, 3));
        EXPECT_NE(stitched, handler.requestIndexData(1, 2, 0, 1, 3));
        // Neighbours not above the own level share the unstitched data.
        EXPECT_EQ(handler.requestIndexData(1, 0, 0, 0, 0), handler.requestIndexData(1, 1, 0, 1, 0));
    }
    // A tile without levels has nothing to draw and yields null, so callers must check the result.
    EXPECT_EQ(nullptr, ET::IndexHandler(1, 1).requestIndexData(0, 0, 0, 0, 0));
}

}
