// Heightmaps and colour maps to and from images, and the bilinear sample
// of float grids between their elements.

#include "tests/terrain/TerrainFixtures.h"

#include "graphics/terrain/ArraySampling.h"
#include "graphics/terrain/ImageArrays.h"

#include <OGRE/OgreImage.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{

/// An image of the bytes in the format (one row of `width` pixels per
/// width x bytes-per-pixel bytes).
Ogre::Image ImageOf(const std::vector<Ogre::uchar>& bytes, unsigned int width, unsigned int height,
                    Ogre::PixelFormat format)
{
    // The image is loaded with its auto-delete flag set, so it takes over this buffer and frees it
    // through Ogre's allocator. The memory must therefore come from OGRE_ALLOC_T in the general
    // category, not from new or from the vector itself.
    Ogre::uchar* buffer = OGRE_ALLOC_T(Ogre::uchar, bytes.size(), Ogre::MEMCATEGORY_GENERAL);
    std::memcpy(buffer, bytes.data(), bytes.size());
    Ogre::Image image;
    image.loadDynamicImage(buffer, width, height, 1, format, true);
    return image;
}

// Copies the bytes out, so the result stays valid when the image is a temporary, as in the calls
// on a freshly saved image.
std::vector<Ogre::uchar> BytesOf(const Ogre::Image& image)
{
    return std::vector<Ogre::uchar>(image.getData(), image.getData() + image.getSize());
}

TEST(ImageArrays, PixelsReadAsLittleEndianFractionsOfTheirWidth)
{
    // Each pixel is one unsigned integer, lowest byte first, divided by the largest value of its
    // width. The bytes 0, 0, 0x80 of a 24-bit pixel give 0x800000 = 8388608, over 2^24 - 1 =
    // 16777215. The channels of a colour format play no part in this.
    struct SCase
    {
        Ogre::PixelFormat format;
        std::vector<Ogre::uchar> bytes;   // two pixels
        float first, second;
        bool exact;   // both values survive the float: the bytes come back
    };
    const SCase cases[] = {
        { Ogre::PF_L8, { 0, 255 }, 0, 1, true },
        { Ogre::PF_L16, { 0xFF, 0x00, 0xFF, 0xFF }, 255.0f / 65535, 1, false },
        { Ogre::PF_L16, { 0x00, 0x00, 0xFF, 0xFF }, 0, 1, true },
        { Ogre::PF_R8G8B8, { 0, 0, 0x80, 0xFF, 0xFF, 0xFF }, 8388608.0f / 16777215, 1, false },
        { Ogre::PF_A8R8G8B8, { 1, 0, 0, 0, 0, 0, 0, 0x80 }, 1.0f / 4294967295.0f, 2147483648.0f / 4294967295.0f, false },
        { Ogre::PF_A8R8G8B8, { 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF }, 0, 1, true },
    };
    for (const SCase& c : cases)
    {
        const ET::Array2D<float> array = ET::loadRealArrayFromImage(ImageOf(c.bytes, 2, 1, c.format));
        // The size is asserted before any element is read, so a wrong size ends the test instead
        // of reading outside the array.
        ASSERT_EQ(2u, array.getWidth());
        ASSERT_EQ(1u, array.getHeight());
        EXPECT_FLOAT_EQ(c.first, array.at(0, 0)) << c.format;
        EXPECT_FLOAT_EQ(c.second, array.at(1, 0)) << c.format;
        // Only cases whose two values are 0 and 1 are written back. Saving truncates, so a
        // fraction that a float rounds slightly down could come back one lower.
        if (c.exact)
        {
            EXPECT_EQ(c.bytes, BytesOf(ET::saveRealArrayToImage(array, c.format))) << c.format;
        }
    }
}

TEST(ImageArrays, RowsBecomeZ)
{
    // Two pixels per row, three rows: byte 102 starts the second row and is read at (0, 1) as 102
    // / 255 = 0.4. The first image row is z = 0, with no vertical flip.
    const ET::Array2D<float> array = ET::loadRealArrayFromImage(ImageOf({ 0, 51, 102, 153, 204, 255 }, 2, 3, Ogre::PF_L8));
    ASSERT_EQ(3u, array.getHeight());
    EXPECT_FLOAT_EQ(0.4f, array.at(0, 1));
    EXPECT_FLOAT_EQ(1.0f, array.at(1, 2));
}

TEST(ImageArrays, OtherPixelWidthsAreRefused)
{
    // These formats take 12 and 8 bytes per pixel, and the image holds exactly one pixel of zeros.
    for (const Ogre::PixelFormat format : { Ogre::PF_FLOAT32_RGB, Ogre::PF_FLOAT16_RGBA })
    {
        // Built outside the lambda, so that only the load itself can raise the expected error.
        const Ogre::Image image = ImageOf(std::vector<Ogre::uchar>(Ogre::PixelUtil::getNumElemBytes(format), 0), 1, 1,
                                          format);
        TerrainFixtures::ExpectInvalidParameters([&] { ET::loadRealArrayFromImage(image); },
                                                 "Image must have 1, 2, 3 or 4 bytes per pixel",
                                                 "ET::loadRealArrayFromImage");
    }
}

TEST(ImageArrays, ValuesBeyondOneAreWrittenUnclamped)
{
    // Saving multiplies by 255, cuts towards zero and keeps the low byte. 1.5 thus becomes 382 =
    // 0x17E and is stored as 0x7E, darker than 1.0. Code that wants saturation has to clamp the
    // array before it saves.
    ET::Array2D<float> array(3, 1, 0.0f);
    array.at(0, 0) = 1.5f;    // 382 -> low byte 0x7E
    array.at(1, 0) = -0.5f;   // -127 -> 0x81
    array.at(2, 0) = 0.999f;  // truncated to 254
    EXPECT_EQ((std::vector<Ogre::uchar>{ 0x7E, 0x81, 254 }), BytesOf(ET::saveRealArrayToImage(array, Ogre::PF_L8)));
}

TEST(ImageArrays, ColoursTravelBothWays)
{
    // All components are 0 or 1, which eight bits hold exactly, so the colours can be compared
    // with ==. The two odd texels differ, so swapped axes would show.
    ET::Array2D<Ogre::ColourValue> colours(2, 2, Ogre::ColourValue::White);
    colours.at(1, 0) = Ogre::ColourValue(1, 0, 0, 1);
    colours.at(0, 1) = Ogre::ColourValue(0, 1, 0, 0);
    const Ogre::Image image = ET::saveColourArrayToImage(colours, Ogre::PF_A8B8G8R8);
    EXPECT_EQ(2u, image.getWidth());
    const ET::Array2D<Ogre::ColourValue> back = ET::loadColourArrayFromImage(image);
    for (unsigned int z = 0; z < 2; ++z)
        for (unsigned int x = 0; x < 2; ++x)
            EXPECT_EQ(colours.at(x, z), back.at(x, z)) << x << ", " << z;
    // A format without alpha reads alpha as 1.
    EXPECT_EQ(Ogre::ColourValue(0, 1, 0, 1),
              ET::loadColourArrayFromImage(ET::saveColourArrayToImage(colours, Ogre::PF_R8G8B8)).at(0, 1));
}

TEST(ArraySampling, InterpolatesBilinearlyAndReadsTheEdgeBeyond)
{
    // The corner value 4 keeps the grid from being a plane: the centre is (0 + 1 + 2 + 4) / 4 =
    // 1.75, where a plane through the other three corners would give 1.5. Coordinates outside are
    // pulled to the nearest edge on each axis, so (-1, 2) reads element (0, 1).
    ET::Array2D<float> grid(2, 2, 0.0f);
    grid.at(1, 0) = 1;
    grid.at(0, 1) = 2;
    grid.at(1, 1) = 4;
    struct SCase
    {
        float x, z, value;
    };
    const SCase cases[] = {
        { 0, 0, 0 },     { 1, 1, 4 },     { 0.5f, 0, 0.5f }, { 0, 0.5f, 1 },
        { 0.5f, 0.5f, 1.75f }, { 1.5f, 0, 1 }, { -1, 2, 2 },  { 1, 1.0001f, 4 },
    };
    for (const SCase& c : cases)
        EXPECT_FLOAT_EQ(c.value, ET::getInterpolatedValue(grid, c.x, c.z)) << c.x << ", " << c.z;
}

TEST(Array2D, SizesBeyondTheBoundAreRefused)
{
    // A single long side is refused even though the array would have just 100000 elements. The
    // square one would need 2^28. A zero side is valid and gives an empty array.
    EXPECT_THROW(ET::Array2D<float>(100000, 1, 0.0f), Core::CCoreException);
    EXPECT_THROW(ET::Array2D<float>(16384, 16384, 0.0f), Core::CCoreException);
    EXPECT_EQ(0u, ET::Array2D<float>(0, 7, 0.0f).getCount());
}

}
