// The flat terrain: heights, normals and tangents between the vertices on
// the drawn split of each quad, points beyond the edge, brush deformation
// within 0 .. 1, the batch of changes update hands out, and ray hits.

#include "tests/terrain/TerrainFixtures.h"

#include "graphics/terrain/ArrayBrush.h"

#include <OGRE/OgreRay.h>
#include <Core/CoreException.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

using TerrainFixtures::CRecordingListener;
using TerrainFixtures::LevelTerrain;

// Absolute tolerance, used for heights and positions as well as for the components of unit
// vectors.
const float kTerrainTolerance = 1e-4f;

// Compares component by component, so a failure shows which axis is off; the label and the whole
// actual vector are printed with it.
void ExpectNear(const Ogre::Vector3& expected, const Ogre::Vector3& actual, const char* what)
{
    EXPECT_NEAR(expected.x, actual.x, kTerrainTolerance) << what << " " << actual;
    EXPECT_NEAR(expected.y, actual.y, kTerrainTolerance) << what << " " << actual;
    EXPECT_NEAR(expected.z, actual.z, kTerrainTolerance) << what << " " << actual;
}

/// 3 x 3 vertices 2 units apart along x and 4 along z, heights scaled by 10:
///   row 0: 0.0 0.2 0.4
///   row 1: 0.6 0.8 1.0
///   row 2: 0.1 0.3 0.9
std::unique_ptr<ET::FlatTerrain> UnevenTerrain()
{
    // Written row by row as in the table above, while at() takes the column first, hence at(x, z)
    // against rows[z][x]. Scaled, vertex (1, 1) lies at (2, 8, 4) and the terrain is 4 by 8 units.
    // Only quad (1, 1) is bent: its opposite corners add up to 8 + 9 and 10 + 3. In the other
    // three the sums agree, as 0 + 8 and 2 + 6 do in quad (0, 0), so both their triangles lie in
    // one plane.
    const float rows[3][3] = { { 0.0f, 0.2f, 0.4f }, { 0.6f, 0.8f, 1.0f }, { 0.1f, 0.3f, 0.9f } };
    ET::Array2D<float> heights(3, 3, 0.0f);
    for (unsigned int z = 0; z < 3; ++z)
        for (unsigned int x = 0; x < 3; ++x)
            heights.at(x, z) = rows[z][x];
    return std::make_unique<ET::FlatTerrain>(heights, Ogre::Vector2(2, 4), 10);
}

TEST(FlatTerrain, LevelGroundFacesUpEverywhere)
{
    const std::unique_ptr<ET::FlatTerrain> terrain = LevelTerrain(5, 0.3f, 2, 7);
    // Five vertices 2 units apart make four quads, so 8 units a side. The height extent is the
    // full scale 7, not the ground's own height of 0.3 * 7 = 2.1.
    EXPECT_EQ(Ogre::Vector3(8, 7, 8), terrain->getExtents());
    for (const Ogre::Vector2 at : { Ogre::Vector2(0, 0), Ogre::Vector2(3.3f, 1.1f), Ogre::Vector2(1.5f, 0.5f),
                                    Ogre::Vector2(8, 8), Ogre::Vector2(-4, 30) })
    {
        EXPECT_FLOAT_EQ(2.1f, terrain->getHeightAt(at.x, at.y)) << at;
        ExpectNear(Ogre::Vector3::UNIT_Y, terrain->getNormalAt(at.x, at.y), "normal");
        ExpectNear(Ogre::Vector3::UNIT_X, terrain->getTangentAt(at.x, at.y), "tangent");
        // The binormal is normal cross tangent, and Y cross X is minus Z.
        ExpectNear(Ogre::Vector3::NEGATIVE_UNIT_Z, terrain->getBinormalAt(at.x, at.y), "binormal");
        ExpectNear(Ogre::Vector3::UNIT_Y, terrain->getSmoothNormalAt(at.x, at.y), "smooth normal");
    }
}

TEST(FlatTerrain, HeightsFollowTheTriangleThatHoldsThePoint)
{
    const std::unique_ptr<ET::FlatTerrain> terrain = UnevenTerrain();
    struct SCase
    {
        float x, z, height;
    };
    // Quads are split along the diagonal from (1, 0) to (0, 1), and fx and fz are the shares of
    // the way across the quad. At (0.5, 1) that gives 0 + 2 * 0.25 + 6 * 0.25 = 2, measured from
    // vertex (0, 0); past the diagonal the plane is measured back from vertex (1, 1). Outside
    // points are clamped to the edge on each axis, infinities included, and a NaN x reads column
    // 0: row 2 starts at 1.
    const SCase cases[] = {
        { 0, 0, 0 },
        { 2, 4, 8 },             // a vertex
        { 1, 0, 1 },             // halfway along the first row
        { 0.5f, 1, 0.5f + 1.5f },   // first triangle: fx 0.25, fz 0.25
        { 1.5f, 3, 8 + (6 - 8) * 0.25f + (2 - 8) * 0.25f },   // second triangle: fx 0.75, fz 0.75
        { 1, 2, 4 },             // on the diagonal: the mean of (1, 0) and (0, 1)
        { 4, 2, 7 },             // the last column, halfway: 4 and 10
        { 4, 8, 9 },             // the far corner
        { 3, 8, 6 },             // the last row
        // Beyond the terrain: the nearest edge.
        { -3, 0, 0 },
        // Less than a cell before the first column or row, which a cast to
        // an integer truncates into the first cell: still the edge, not the
        // first cell's plane carried on.
        { -0.5f, 2, 3 },
        { 1, -1, 1 },
        { 100, 8, 9 },
        { 4, -50, 4 },
        { Ogre::Math::POS_INFINITY, Ogre::Math::NEG_INFINITY, 4 },
        { std::nanf(""), 8, 1 },
    };
    for (const SCase& c : cases)
        EXPECT_NEAR(c.height, terrain->getHeightAt(c.x, c.z), kTerrainTolerance) << c.x << ", " << c.z;
}

TEST(FlatTerrain, NormalsAndTangentsBelongToTheTriangle)
{
    const std::unique_ptr<ET::FlatTerrain> terrain = UnevenTerrain();
    const auto position = [&](unsigned int x, unsigned int z) { return terrain->getVertexPosition(x, z); };
    // The order of the corners decides the sign. Callers list them so that the cross product
    // points up; swapping two would turn the expected normal over.
    const auto normal = [](const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c) {
        return (b - a).crossProduct(c - a).normalisedCopy();
    };
    // First triangle of quad (0, 0), then the second.
    const Ogre::Vector3 first = normal(position(0, 0), position(0, 1), position(1, 0));
    const Ogre::Vector3 second = normal(position(1, 0), position(0, 1), position(1, 1));
    ExpectNear(first, terrain->getNormalAt(0.5f, 1), "first");
    ExpectNear(second, terrain->getNormalAt(1.5f, 3), "second");
    // A point exactly on the diagonal counts as part of the second triangle.
    ExpectNear(second, terrain->getNormalAt(1, 2), "diagonal");
    // The tangent follows the triangle's own edge along x: row 0 for the first triangle, row 1 for
    // the second.
    ExpectNear((position(1, 0) - position(0, 0)).normalisedCopy(), terrain->getTangentAt(0.5f, 1), "tangent");
    ExpectNear((position(1, 1) - position(0, 1)).normalisedCopy(), terrain->getTangentAt(1.5f, 3), "tangent 2");
    ExpectNear(second.crossProduct((position(1, 1) - position(0, 1)).normalisedCopy()),
               terrain->getBinormalAt(1.5f, 3), "binormal");
    // The split does not touch vertex (0, 0), so it belongs to one triangle only and its normal is
    // that triangle's.
    ExpectNear(terrain->getNormalAt(0, 0), terrain->getVertexNormal(0, 0), "vertex normal");
    // The last column and the last row belong to the last cell, on its
    // second triangle, as do the points just before them.
    const Ogre::Vector3 lastColumn = normal(position(2, 1), position(1, 2), position(2, 2));
    // At x = 4 a plain division gives column 2, where no quad starts. The lookup has to fall back
    // to quad (1, 1), so that the normal does not jump between 3.9 and 4.
    ExpectNear(lastColumn, terrain->getNormalAt(4, 6), "last column");
    ExpectNear(lastColumn, terrain->getNormalAt(3.9f, 6), "before the last column");
    ExpectNear((position(2, 2) - position(1, 2)).normalisedCopy(), terrain->getTangentAt(4, 6), "last column tangent");
    const Ogre::Vector3 lastRow = normal(position(1, 1), position(0, 2), position(1, 2));
    ExpectNear(lastRow, terrain->getNormalAt(1, 8), "last row");
    ExpectNear(lastRow, terrain->getNormalAt(1, 7.9f), "before the last row");
    // The smooth normal at a vertex is that vertex's normal; between, a blend.
    ExpectNear(terrain->getVertexNormal(1, 1), terrain->getSmoothNormalAt(2, 4), "smooth at vertex");
    // The point (1, 0) is halfway between two vertices, so both normals weigh the same and
    // normalising their sum gives the blend.
    const Ogre::Vector3 blend = (terrain->getVertexNormal(0, 0) + terrain->getVertexNormal(1, 0)).normalisedCopy();
    ExpectNear(blend, terrain->getSmoothNormalAt(1, 0), "smooth between");
}

TEST(FlatTerrain, WorldFormsGoThroughThePlacement)
{
    const std::unique_ptr<ET::FlatTerrain> terrain = UnevenTerrain();
    const Ogre::Quaternion turn(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    // The quarter turn about Y sends local x to minus world z and local z to world x, so local
    // (1.5, 0, 3) becomes world (103, 5, -1.5).
    terrain->setPlacement(Ogre::Vector3(100, 5, 0), turn, Ogre::Vector3(1, 1, 1));
    const Ogre::Vector3 local(1.5f, 0, 3);
    const Ogre::Vector3 world = terrain->localToWorld(local);
    // The query starts 50 units up to show that its height has no influence; the world form
    // returns the whole surface point, not just a number.
    const Ogre::Vector3 surface = terrain->getHeightAt(world + Ogre::Vector3(0, 50, 0));
    ExpectNear(terrain->localToWorld(Ogre::Vector3(1.5f, terrain->getHeightAt(1.5f, 3), 3)), surface, "surface");
    // Directions are only turned, never moved, so the expected values use the rotation without the
    // position.
    ExpectNear(turn * terrain->getNormalAt(1.5f, 3), terrain->getNormalAt(world), "normal");
    ExpectNear(turn * terrain->getTangentAt(1.5f, 3), terrain->getTangentAt(world), "tangent");
    EXPECT_TRUE(terrain->isInBounds(world));
    // With z negated the point is (103, 0, 1.5), which maps back to local x = -1.5, outside the
    // terrain.
    EXPECT_FALSE(terrain->isInBounds(Ogre::Vector3(world.x, 0, -world.z)));
}

TEST(FlatTerrain, BoundsIncludeTheEdges)
{
    const std::unique_ptr<ET::FlatTerrain> terrain = UnevenTerrain();
    struct SCase
    {
        float x, z;
        bool inside;
    };
    // The terrain reaches from 0 to 4 along x and from 0 to 8 along z. Points exactly on a border
    // are inside, those 0.01 past it are not.
    const SCase cases[] = { { 0, 0, true }, { 4, 8, true }, { -0.01f, 1, false }, { 1, 8.01f, false }, { 2, 3, true } };
    for (const SCase& c : cases)
        EXPECT_EQ(c.inside, terrain->isInBounds(c.x, c.z)) << c.x << ", " << c.z;
}

TEST(FlatTerrain, DeformRaisesUnderTheBrushWithinZeroToOne)
{
    struct SCase
    {
        float x, z, size, intensity;
        float inside, outside;   // heights after, from 0.5
    };
    // With brush values of 1, each covered vertex gains the full intensity and is then clamped.
    // The 2.5 brush at (4, 4) spans 2.75 to 5.25, so 0.5 + 0.25 = 0.75 appears on vertices 3 to 5
    // only. A NaN intensity ends as 0 under the brush and leaves the rest alone.
    const SCase cases[] = {
        { 8, 8, 100, 50, 1, 1 },          // the whole terrain, far up
        { 8, 8, 100, -50, 0, 0 },         // ... far down
        { 4, 4, 2.5f, 0.25f, 0.75f, 0.5f },   // vertices 3 .. 5 around (4, 4)
        { 4, 4, 2.5f, std::nanf(""), 0, 0.5f },
    };
    for (const SCase& c : cases)
    {
        const std::unique_ptr<ET::FlatTerrain> terrain = LevelTerrain(9, 0.5f);
        const ET::ArrayBrush brush(ET::Array2D<float>(2, 2, 1.0f), Ogre::Vector2(c.size, c.size), Ogre::Radian(0));
        terrain->deform(c.x, c.z, brush, c.intensity);
        EXPECT_FLOAT_EQ(c.inside, terrain->getHeight(4, 4)) << c.size << " " << c.intensity;
        EXPECT_FLOAT_EQ(c.inside, terrain->getHeight(3, 5)) << c.size << " " << c.intensity;
        // Vertex (2, 4) is the nearest neighbour outside the small brush, so an edit rectangle one
        // vertex too wide shows up here.
        EXPECT_FLOAT_EQ(c.outside, terrain->getHeight(2, 4)) << c.size << " " << c.intensity;
        EXPECT_FLOAT_EQ(c.outside, terrain->getHeight(0, 8)) << c.size << " " << c.intensity;
    }
}

TEST(FlatTerrain, EditsReachTheListenersInOneBatchOnUpdate)
{
    const std::unique_ptr<ET::FlatTerrain> terrain = LevelTerrain(5);
    CRecordingListener first, second;
    // Listeners are registered by address and go out of scope before the terrain does, so they are
    // removed at the end of the test.
    terrain->addListener(&first);
    terrain->addListener(&second);
    terrain->setHeight(1, 2, 7);      // kept unclamped
    terrain->setHeight(4, 0, -1);
    terrain->setHeight(9, 9, 1);      // beyond the grid: ignored
    EXPECT_FLOAT_EQ(7, terrain->getHeight(1, 2));
    EXPECT_FLOAT_EQ(-1, terrain->getHeight(40, 0));   // reads the edge
    EXPECT_TRUE(first.changes.empty());
    terrain->update();
    // The second call finds nothing pending; it must not deliver the batch again, so one entry is
    // expected.
    terrain->update();
    ASSERT_EQ(1u, first.changes.size());
    // Vertices are numbered z * width + x: (1, 2) is 2 * 5 + 1 = 11 and (4, 0) is 4. The ignored
    // write at (9, 9) adds no index.
    EXPECT_EQ((ET::IndexSet{ 4, 11 }), first.changes[0]);
    EXPECT_EQ(first.changes, second.changes);

    // A new scale moves every vertex, so the next batch holds all 5 * 5 = 25. The extents become 4
    // * 3 = 12 along x and 4 * 1 = 4 along z, with height 2.
    terrain->setVertexScale(Ogre::Vector2(3, 1), 2);
    EXPECT_EQ(Ogre::Vector3(12, 2, 4), terrain->getExtents());
    terrain->update();
    ASSERT_EQ(2u, first.changes.size());
    EXPECT_EQ(25u, first.changes[1].size());
    terrain->removeListener(&first);
    terrain->removeListener(&second);
}

TEST(FlatTerrain, HeightmapOfAnotherSizeIsRefusedAndChangesNothing)
{
    const std::unique_ptr<ET::FlatTerrain> terrain = LevelTerrain(5, 0.25f);
    CRecordingListener listener;
    terrain->addListener(&listener);
    // One array is wrong in its second dimension, the other in its first, so both comparisons are
    // needed to refuse them.
    for (const ET::Array2D<float>& wrong : { ET::Array2D<float>(5, 4, 1.0f), ET::Array2D<float>(6, 5, 1.0f) })
        TerrainFixtures::ExpectInvalidParameters([&] { terrain->setHeightmap(wrong); },
                                                 "New heightmap must have same dimensions as old one",
                                                 "ET::FlatTerrain::setHeightmap");
    // An update after the refusals shows that they left no pending change behind, not merely that
    // the heights stayed.
    terrain->update();
    EXPECT_TRUE(listener.changes.empty());
    EXPECT_FLOAT_EQ(0.25f, terrain->getHeight(2, 2));
    terrain->setHeightmap(ET::Array2D<float>(5, 5, 0.75f));
    terrain->update();
    EXPECT_FLOAT_EQ(0.75f, terrain->getHeight(2, 2));
    ASSERT_EQ(1u, listener.changes.size());
    EXPECT_EQ(25u, listener.changes[0].size());
    terrain->removeListener(&listener);
}

TEST(FlatTerrain, RefusesAGridWithoutAQuad)
{
    // A quad needs two vertices along each side. The first two sizes fail on one side each, and
    // (0, 0) has no vertices at all.
    for (const Ogre::Vector2 size : { Ogre::Vector2(1, 5), Ogre::Vector2(5, 1), Ogre::Vector2(0, 0) })
        EXPECT_THROW(ET::FlatTerrain(ET::Array2D<float>(size.x, size.y, 0.0f), Ogre::Vector2(1, 1), 1),
                     Ogre::InvalidParametersException);
}

// A side past 2,049 vertices is more than a frame carries: refused before
// the terrain is built, along either side; 2,049 itself is taken.
TEST(FlatTerrain, RefusesASideLongerThanTheLargestTerrain)
{
    // Each of the first two sizes exceeds the limit on one side only. The exception type differs
    // from the one for a grid that is too small, so callers can tell the two apart.
    for (const Ogre::Vector2 size : { Ogre::Vector2(2050, 2), Ogre::Vector2(2, 2050), Ogre::Vector2(4097, 4097) })
        EXPECT_THROW(ET::FlatTerrain(ET::Array2D<float>(size.x, size.y, 0.0f), Ogre::Vector2(1, 1), 1),
                     Core::CCoreException);
    // getWidth counts vertices, not world units, and the limit is inclusive.
    EXPECT_EQ(2049u, ET::FlatTerrain(ET::Array2D<float>(2049, 2, 0.0f), Ogre::Vector2(1, 1), 1).getWidth());
}

TEST(FlatTerrain, RaysHitTheDrawnSurface)
{
    const std::unique_ptr<ET::FlatTerrain> terrain = UnevenTerrain();
    // The placement only shifts the terrain, so adding or subtracting origin is enough to go
    // between local and world coordinates.
    terrain->setPlacement(Ogre::Vector3(10, -3, 20), Ogre::Quaternion::IDENTITY, Ogre::Vector3(1, 1, 1));
    const Ogre::Vector3 origin(10, -3, 20);
    struct SCase
    {
        const char* name;
        Ogre::Vector3 from, direction;   // local
        bool hits;
        Ogre::Vector3 at;                // local
    };
    // The highest vertex is 10, so the level ray at 10.5 passes over everything. The ray at height
    // 7 meets row 1 halfway between 6 and 8, at x = 1. The slanting one reaches (2, 8, 4) after
    // exactly one unnormalised direction step: -2 + 4, 30 - 22, -4 + 8. The ray from below hits as
    // well, so the surface counts from both sides.
    const SCase cases[] = {
        { "straight down over a vertex", { 2, 50, 4 }, { 0, -1, 0 }, true, { 2, 8, 4 } },
        { "straight down over the far corner", { 4, 50, 8 }, { 0, -1, 0 }, true, { 4, 9, 8 } },
        { "straight down between vertices", { 1.5f, 50, 3 }, { 0, -1, 0 }, true, { 1.5f, 6, 3 } },
        { "from above, pointing up", { 2, 50, 4 }, { 0, 1, 0 }, false, {} },
        { "from below, pointing up", { 2, -50, 4 }, { 0, 1, 0 }, true, { 2, 8, 4 } },
        { "beside the terrain", { -5, 50, 4 }, { 0, -1, 0 }, false, {} },
        { "level, above every vertex", { -5, 10.5f, 4 }, { 1, 0, 0 }, false, {} },
        { "level into the slope", { -5, 7, 4 }, { 1, 0, 0 }, true, { 1, 7, 4 } },   // row 1 rises from 6 to 8 over 2
        { "slanting down onto a vertex", { -2, 30, -4 }, { 4, -22, 8 }, true, { 2, 8, 4 } },
    };
    for (const SCase& c : cases)
    {
        const std::pair<bool, Ogre::Vector3> hit =
            terrain->getRayIntersection(Ogre::Ray(origin + c.from, c.direction.normalisedCopy()));
        EXPECT_EQ(c.hits, hit.first) << c.name;
        // The point is compared only if a hit was both found and expected; a mismatch has already
        // been reported by the check above.
        if (hit.first && c.hits)
            ExpectNear(c.at, hit.second - origin, c.name);
    }
}

}
