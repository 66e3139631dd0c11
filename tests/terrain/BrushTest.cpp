// Brushes: the bounds of the turned rectangle, where points fall in it, the
// rectangle of elements a stroke covers, and the array brush's intensities.

#include "tests/terrain/TerrainFixtures.h"

#include "graphics/terrain/ArrayBrush.h"
#include "graphics/terrain/Editable.h"

#include <gtest/gtest.h>

namespace
{

// Absolute tolerance for results that pass through sine and cosine, where a turn of PI / 2 does
// not give exact zeros and ones.
const float kBrushTolerance = 1e-5f;

// Every array element is 1, so the brush has the same intensity throughout and only its size and
// turn matter. Width and height are in world units, the turn in radians.
ET::ArrayBrush FlatBrush(float width, float height, float turn = 0)
{
    return ET::ArrayBrush(ET::Array2D<float>(2, 2, 1.0f), Ogre::Vector2(width, height), Ogre::Radian(turn));
}

// Bounds are relative to the brush's centre. A quarter turn of the 4 x 2 brush swaps the half
// sizes 2 and 1; an eighth turn of the 2 x 2 brush puts its corners on the axes, at half the
// diagonal, sqrt(2).
TEST(Brush, BoundsHoldTheTurnedRectangle)
{
    struct SCase
    {
        float width, height, turn;
        float minX, minZ, maxX, maxZ;
    };
    const SCase cases[] = {
        { 4, 2, 0, -2, -1, 2, 1 },
        { 4, 2, Ogre::Math::HALF_PI, -1, -2, 1, 2 },
        { 2, 2, Ogre::Math::PI / 4, -Ogre::Math::Sqrt(2), -Ogre::Math::Sqrt(2), Ogre::Math::Sqrt(2),
          Ogre::Math::Sqrt(2) },
    };
    for (const SCase& c : cases)
    {
        const ET::ArrayBrush brush = FlatBrush(c.width, c.height, c.turn);
        EXPECT_NEAR(c.minX, brush.getMinX(), kBrushTolerance) << c.turn;
        EXPECT_NEAR(c.minZ, brush.getMinZ(), kBrushTolerance) << c.turn;
        EXPECT_NEAR(c.maxX, brush.getMaxX(), kBrushTolerance) << c.turn;
        EXPECT_NEAR(c.maxZ, brush.getMaxZ(), kBrushTolerance) << c.turn;
    }
    // A setter takes effect with updateBounds.
    ET::ArrayBrush brush = FlatBrush(4, 2);
    brush.setWidth(8);
    brush.updateBounds();
    EXPECT_FLOAT_EQ(4, brush.getMaxX());
}

// Brush coordinates run from 0 to 1 across the rectangle with 0.5 at the centre. For x = 12.01,
// the offset 2.01 over the width 4 plus 0.5 gives 1.0025, just outside.
TEST(Brush, BrushCoordsPlacePointsInTheTurnedRectangle)
{
    const Ogre::Vector2 centre(10, 20);
    struct SCase
    {
        float turn;
        Ogre::Vector2 point;
        bool inside;
        Ogre::Vector2 coords;
    };
    const SCase cases[] = {
        { 0, { 10, 20 }, true, { 0.5f, 0.5f } },
        { 0, { 12, 21 }, true, { 1, 1 } },             // the corner counts
        { 0, { 12.01f, 20 }, false, { 1.0025f, 0.5f } },
        { Ogre::Math::HALF_PI, { 10, 22 }, true, { 1, 0.5f } },   // own x now runs along world z
        { Ogre::Math::HALF_PI, { 12, 20 }, false, { 0.5f, -0.5f } },
    };
    for (const SCase& c : cases)
    {
        const ET::ArrayBrush brush = FlatBrush(4, 2, c.turn);
        const std::pair<bool, Ogre::Vector2> at = brush.getBrushCoords(centre, c.point);
        EXPECT_EQ(c.inside, at.first) << c.point;
        EXPECT_NEAR(c.coords.x, at.second.x, kBrushTolerance) << c.point;
        EXPECT_NEAR(c.coords.y, at.second.y, kBrushTolerance) << c.point;
        // The way back yields an offset from the centre, hence the subtraction below. It is
        // checked for outside points too, so the coordinates must not be clamped.
        const Ogre::Vector2 back = brush.fromBrushCoords(at.second.x, at.second.y);
        EXPECT_NEAR(c.point.x - centre.x, back.x, kBrushTolerance);
        EXPECT_NEAR(c.point.y - centre.y, back.y, kBrushTolerance);
    }
}

TEST(Brush, ArrayBrushSamplesItsArrayAndReadsTheEdgeBeyondIt)
{
    // Row 0 holds 0, 0.5, 1 and row 1 holds 0, 0, 1.
    ET::Array2D<float> ramp(3, 2, 0.0f);
    ramp.at(1, 0) = 0.5f;
    ramp.at(2, 0) = 1;
    ramp.at(2, 1) = 1;
    const ET::ArrayBrush brush(ramp, Ogre::Vector2(1, 1), Ogre::Radian(0));
    struct SCase
    {
        Ogre::Vector2 coords;
        float value;
    };
    // Coordinates 0 to 1 span the first to the last element. At (0.75, 0) x falls at 1.5, between
    // 0.5 and 1, giving 0.75; at (0.5, 0.5) it is the mean of 0.5 and 0 in column 1. Coordinates
    // outside are clamped, so (1.5, -3) reads element (2, 0).
    const SCase cases[] = {
        { { 0, 0 }, 0 },     { { 1, 1 }, 1 },         { { 0.75f, 0 }, 0.75f }, { { 1, 0.5f }, 1 },
        { { 0.5f, 0.5f }, 0.25f }, { { 1.5f, -3 }, 1 }, { { -1, 7 }, 0 },       { { Ogre::Math::NEG_INFINITY, 0.5f }, 0 },
    };
    for (const SCase& c : cases)
        EXPECT_FLOAT_EQ(c.value, brush.getValue(c.coords)) << c.coords;
}

TEST(Editable, EditRectCountsTheElementsUnderTheBrush)
{
    // 10 x 6 elements of 2 x 1 world units.
    ET::Editable area(Ogre::Vector2(2, 1), 10, 6);
    struct SCase
    {
        float x, z, width, height;
        bool empty;
        ET::EditRect rect;
    };
    // Expected corners are x0, z0, x1, z1, and the last two are inclusive: the huge brush gives 9
    // and 5 on a 10 x 6 grid. In the last case the brush spans 0.25 to 0.75 along x, while
    // elements lie at 0 and 2.
    const SCase cases[] = {
        { 6, 3, 4, 2, false, { 2, 2, 4, 4 } },
        { 5, 3, 3, 3, false, { 2, 2, 3, 4 } },          // 3.5 .. 6.5 along x: elements 2 and 3
        { 9, 2.5f, 100, 100, false, { 0, 0, 9, 5 } },   // beyond every side
        { -5, 3, 4, 2, true, {} },                      // wholly before element 0 along x
        { 6, -3, 4, 2, true, {} },                      // ... along z
        { 40, 3, 4, 2, true, {} },                      // beyond the last element
        { 0.5f, 3, 0.5f, 2, true, {} },                 // between two elements
    };
    for (const SCase& c : cases)
    {
        const ET::EditRect rect = area.getEditRect(c.x, c.z, FlatBrush(c.width, c.height));
        EXPECT_EQ(c.empty, rect.isEmpty()) << c.x << ", " << c.z;
        // Corners are compared only for a hit, since the table leaves them unset for empty
        // results.
        if (!c.empty)
        {
            EXPECT_EQ(c.rect.x0, rect.x0) << c.x;
            EXPECT_EQ(c.rect.z0, rect.z0) << c.x;
            EXPECT_EQ(c.rect.x1, rect.x1) << c.x;
            EXPECT_EQ(c.rect.z1, rect.z1) << c.x;
        }
        // The area remembers the latest result, an empty one included, so a miss must replace the
        // rectangle of the stroke before it.
        EXPECT_EQ(rect.isEmpty(), area.getLastEditRect().isEmpty());
        EXPECT_EQ(rect.x1, area.getLastEditRect().x1);
    }
}

}
