// Density and colour maps read from textures the GL render system holds:
// nearest and bilinear sampling over the map bounds, the channels, sharing
// by texture and channel, the vertex colour format, and empty bounds.

#include "tests/support/GraphicsScene.h"

#include "graphics/vegetation/ColorMap.h"
#include "graphics/vegetation/DensityMap.h"
#include "graphics/vegetation/VertexColour.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

/// A position, what is expected there, and why.
struct SSample
{
    const char* what;
    float x;
    float z;
    // A density between 0 and 1. The tables use 0 for positions the sampler treats as outside the
    // map, a value no texel of the gradient can give, since its smallest red is 8.
    float expected;
};

// Ogre refuses a second texture of the same name in a group, so names taken by one test must be
// given back before another could use them. Texture() notes what it creates in `made`, and
// TearDown() takes those names out of the manager.
class VegetationMapsGlTest : public TestSupport::GraphicsSceneTest
{
protected:
    void TearDown() override
    {
        // The loop needs the texture manager's singleton, so it comes before the base class takes
        // down what it set up. Names a test put into `made` by hand are removed here too.
        for (const std::string& name : made)
            Ogre::TextureManager::getSingleton().remove(name, "General");
        GraphicsSceneTest::TearDown();
    }

    /// A side x side texture of `format` holding `bytes` (rows of side texels).
    Ogre::TexturePtr Texture(const std::string& name, unsigned int side, Ogre::PixelFormat format,
                             std::vector<Ogre::uint8> bytes)
    {
        Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
            name, "General", Ogre::TEX_TYPE_2D, side, side, 0, format);
        // The pixel box merely points at `bytes`; the blit copies the texels into the texture, so
        // the vector may go when this returns. The box does not know the vector's length: `bytes`
        // must hold side x side texels of `format`, 64 bytes for a 4 x 4 RGBA texture.
        texture->getBuffer()->blitFromMemory(Ogre::PixelBox(side, side, 1, format, bytes.data()));
        made.push_back(name);
        return texture;
    }

    /// 4 x 4 RGBA texels (bytes R, G, B, A): red 16 x row + 4 x column + 8,
    /// green 255 - red, blue 100, alpha 200.
    Ogre::TexturePtr Gradient(const std::string& name)
    {
        std::vector<Ogre::uint8> bytes;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
            {
                // Red runs from 8 at (0, 0) to 16 x 3 + 4 x 3 + 8 = 68 at (3, 3), so red and green
                // both fit a byte. As 4 x column stays below 16, no two texels share a red, and a
                // read from the wrong row or column gives a different number.
                const Ogre::uint8 red = Red(column, row);
                bytes.insert(bytes.end(), { red, static_cast<Ogre::uint8>(255 - red), 100, 200 });
            }
        return Texture(name, 4, Ogre::PF_BYTE_RGBA, bytes);
    }

    /// The red byte of the gradient's texel.
    static Ogre::uint8 Red(int column, int row) { return static_cast<Ogre::uint8>(16 * row + 4 * column + 8); }
    /// The red of the gradient's texel as a density.
    static float Density(int column, int row) { return Red(column, row) / 255.0f; }

    // Four texels over 100 units make 25 units a texel: position (30, 80) is 1.2 and 3.2 texels
    // in, so column 1, row 3. On a 2 x 2 texture a texel is 50 units wide.
    const Forests::TBounds bounds{ 0, 0, 100, 100 };
    std::vector<std::string> made;
};

TEST_F(VegetationMapsGlTest, MapsAreSharedByTextureAndChannelUntilTheirLastUserUnloads)
{
    Ogre::TexturePtr texture = Gradient("Shared.png");
    Forests::DensityMap* first = Forests::DensityMap::load(texture, Forests::CHANNEL_RED);
    Forests::DensityMap* second = Forests::DensityMap::load(texture, Forests::CHANNEL_RED);
    EXPECT_EQ(first, second);
    EXPECT_EQ(2, first->getReferenceCount());
    EXPECT_EQ("Shared.png0", first->getSelfKey());
    Forests::DensityMap* green = Forests::DensityMap::load(texture, Forests::CHANNEL_GREEN);
    EXPECT_NE(first, green);
    EXPECT_EQ("Shared.png1", green->getSelfKey());

    // Owners share the filter: the last one set wins for all.
    first->setFilter(Forests::MAPFILTER_NONE);
    EXPECT_EQ(Forests::MAPFILTER_NONE, second->getFilter());
    EXPECT_EQ(Forests::MAPFILTER_BILINEAR, green->getFilter());

    // `first` and `second` are one object, so this takes the count from 2 to 1 and the map must
    // stay usable through `second`.
    first->unload();
    EXPECT_EQ(1, second->getReferenceCount());
    second->unload();
    // The key left the registry with the last user: the next load makes a new map.
    Forests::DensityMap* again = Forests::DensityMap::load(texture, Forests::CHANNEL_RED);
    EXPECT_EQ(1, again->getReferenceCount());
    // The earlier map was left on MAPFILTER_NONE, so the bilinear default here shows that this is
    // another map and not the old one counted up again.
    EXPECT_EQ(Forests::MAPFILTER_BILINEAR, again->getFilter());
    again->unload();
    green->unload();

    Forests::ColorMap* colours = Forests::ColorMap::load(texture, Forests::CHANNEL_COLOR);
    // The load inside the comparison counts as a use of its own, which is why two unloads follow.
    EXPECT_EQ(colours, Forests::ColorMap::load(texture, Forests::CHANNEL_COLOR));
    EXPECT_EQ(2, colours->getReferenceCount());
    colours->unload();
    colours->unload();
}

TEST_F(VegetationMapsGlTest, AMapLoadsItsImageFileThroughTheTextureManager)
{
    std::vector<Ogre::uint8> bytes(4 * 4, 0);
    // The index is row x width + column, 2 x 4 + 1 = 9, and 204 / 255 is the 0.8 expected below.
    bytes[2 * 4 + 1] = 204;  // column 1, row 2
    Ogre::Image image;
    // The image reads the vector's memory without copying it, so `bytes` has to outlive the save.
    image.loadDynamicImage(bytes.data(), 4, 4, 1, Ogre::PF_L8);
    const std::string maps = folder + "/Maps";
    std::filesystem::create_directories(maps);
    image.save(maps + "/Density.png");
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(maps, "FileSystem", "General");
    // This texture is made by the map's load and not by Texture(), so its name is noted by hand
    // for TearDown().
    made.push_back("Density.png");

    Forests::DensityMap* map = Forests::DensityMap::load("Density.png", Forests::CHANNEL_COLOR);
    EXPECT_EQ("Density.png4", map->getSelfKey());
    EXPECT_NEAR(0.8f, map->getDensityAtUnfiltered(30, 60, bounds), 1 / 255.0f);
    // The same numbers with the axes swapped fall on column 2, row 1, which is black, so a
    // transposed read would fail both checks.
    EXPECT_EQ(0.0f, map->getDensityAtUnfiltered(60, 30, bounds));
    map->unload();
    // A file that is not there fails in Ogre, and no map is left behind.
    EXPECT_THROW(Forests::ColorMap::load("NoSuchMap.png", Forests::CHANNEL_COLOR), Ogre::Exception);
}

TEST_F(VegetationMapsGlTest, TheNearestDensityIsTheTexelUnderThePositionOverEveryColumnOfTheMap)
{
    Forests::DensityMap* map = Forests::DensityMap::load(Gradient("Nearest.png"), Forests::CHANNEL_RED);
    // All four columns are read, with rows four texels apart: a map of
    // width 4 is not read as width 3 on GL.
    const std::vector<SSample> cases = {
        { "column 1, row 3", 30, 80, Density(1, 3) },
        { "column 3, row 0: the last column", 80, 10, Density(3, 0) },
        { "column 3, row 3: the last texel", 99.9f, 99.9f, Density(3, 3) },
        { "column 4 is off the map", 100, 50, 0 },
        { "more than a texel left of the map", -30, 50, 0 },
        { "less than a texel left truncates to column 0", -1, 50, Density(0, 2) },
        { "less than a texel above truncates to row 0", 60, -20, Density(2, 0) },
        { "below the map", 60, 100, 0 },
    };
    // Traced at 25 units a texel: 99.9 gives 3.996, still column 3, while 100 gives 4, one past
    // the end. On the other side -1 gives -0.04, which truncates to 0 and reads column 0, but -30
    // gives -1.2, which truncates to -1 and is off the map.
    for (const SSample& row : cases)
        EXPECT_FLOAT_EQ(row.expected, map->getDensityAtUnfiltered(row.x, row.z, bounds)) << row.what;
    map->unload();
}

TEST_F(VegetationMapsGlTest, TheBilinearDensityWeighsTheFourTexelsAroundThePosition)
{
    Forests::DensityMap* map = Forests::DensityMap::load(Gradient("Bilinear.png"), Forests::CHANNEL_RED);
    // Texel centres lie at 12.5, 37.5, 62.5 and 87.5. Position 50 is halfway from 37.5 to 62.5, so
    // columns 1 and 2 weigh one half each; 25 on both axes is halfway between the first two
    // centres both ways. Past 87.5 the right or lower neighbour would be a fifth texel, so 90
    // gives 0 although it is on the map.
    const std::vector<SSample> cases = {
        { "the centre of a texel is that texel", 37.5f, 62.5f, Density(1, 2) },
        { "halfway between two columns is their mean", 50, 37.5f, (Density(1, 1) + Density(2, 1)) / 2 },
        { "halfway between two rows is their mean", 62.5f, 50, (Density(2, 1) + Density(2, 2)) / 2 },
        { "the middle of four texels is their mean", 25, 25,
          (Density(0, 0) + Density(1, 0) + Density(0, 1) + Density(1, 1)) / 4 },
        { "within half a texel of the right edge", 90, 50, 0 },
        { "within half a texel of the bottom edge", 50, 90, 0 },
        { "off the map", 150, 50, 0 },
    };
    for (const SSample& row : cases)
        EXPECT_NEAR(row.expected, map->getDensityAtBilinear(row.x, row.z, bounds), 0.01f) << row.what;
    // The filter picks the sampler.
    EXPECT_FLOAT_EQ(map->getDensityAtBilinear(50, 37.5f, bounds), map->getDensityAt(50, 37.5f, bounds));
    map->setFilter(Forests::MAPFILTER_NONE);
    // Nearest sampling at the same position: 50 / 25 = 2 and 37.5 / 25 = 1.5, so column 2, row 1
    // alone, with no share from column 1.
    EXPECT_FLOAT_EQ(Density(2, 1), map->getDensityAt(50, 37.5f, bounds));
    map->unload();
}

TEST_F(VegetationMapsGlTest, EachChannelReadsItsOwnByteAndAnUnknownChannelIsRefused)
{
    Ogre::TexturePtr texture = Gradient("Channels.png");
    const struct
    {
        int channel;
        float expected;  ///< at column 2, row 1
    } cases[] = { { Forests::CHANNEL_RED, Density(2, 1) },
                  { Forests::CHANNEL_GREEN, 1 - Density(2, 1) },
                  { Forests::CHANNEL_BLUE, 100 / 255.0f },
                  { Forests::CHANNEL_ALPHA, 200 / 255.0f } };
    // Position (60, 30) is column 2, row 1, whose red is 16 + 8 + 8 = 32 and green 223. With blue
    // 100 and alpha 200 the four bytes differ, so a map reading a neighbouring channel fails.
    for (const auto& row : cases)
    {
        Forests::DensityMap* map = Forests::DensityMap::load(texture, row.channel);
        EXPECT_FLOAT_EQ(row.expected, map->getDensityAtUnfiltered(60, 30, bounds)) << "channel " << row.channel;
        map->unload();
    }

    // The whole image reads as its luminance: a grey texel is its grey.
    Ogre::TexturePtr grey = Texture("Grey.png", 2, Ogre::PF_BYTE_RGBA,
                                    { 50, 50, 50, 255, 90, 90, 90, 255, 130, 130, 130, 255, 170, 170, 170, 255 });
    Forests::DensityMap* luminance = Forests::DensityMap::load(grey, Forests::CHANNEL_COLOR);
    // Two texels a side: 10 / 50 is column 0 and 70 / 50 is row 1, the third texel, grey 130. One
    // byte step is allowed for rounding in the luminance.
    EXPECT_NEAR(130 / 255.0f, luminance->getDensityAtUnfiltered(10, 70, bounds), 1 / 255.0f);
    luminance->unload();

    for (int channel : { -1, 5 })
    {
        try
        {
            Forests::DensityMap::load(texture, channel);
            // Reached when the load did not throw. The failure is recorded and the loop goes on to
            // the remaining refusals.
            ADD_FAILURE() << "density channel " << channel << " accepted";
        }
        catch (const Ogre::IOException& e)
        {
            EXPECT_EQ("Invalid channel", e.getDescription());
            // The two kinds of map report different sources for the same description: this one
            // names a grass layer's setter, the colour map its own constructor.
            EXPECT_EQ("GrassLayer::setDensityMap()", e.getSource());
        }
        try
        {
            Forests::ColorMap::load(texture, channel);
            ADD_FAILURE() << "colour channel " << channel << " accepted";
        }
        catch (const Ogre::IOException& e)
        {
            EXPECT_EQ("Invalid channel", e.getDescription());
            EXPECT_EQ("ColorMap::ColorMap()", e.getSource());
        }
    }
    // A refused load left no map behind: the first good one is new.
    Forests::DensityMap* map = Forests::DensityMap::load(texture, 3);
    EXPECT_EQ(1, map->getReferenceCount());
    map->unload();
}

TEST_F(VegetationMapsGlTest, ColourMapsHoldTheVertexColourFormatAndSampleNearestAndBilinear)
{
    Ogre::TexturePtr texture = Gradient("Colours.png");
    Forests::ColorMap* map = Forests::ColorMap::load(texture, Forests::CHANNEL_COLOR);
    // The byte positions checked below hold for ABGR alone: alpha in the top byte, then blue,
    // green, and red in the lowest. With another vertex format the rest would compare the wrong
    // bytes, so the test stops here.
    ASSERT_EQ(Ogre::VET_COLOUR_ABGR, Forests::vertexColourType());
    EXPECT_EQ(Ogre::PF_A8B8G8R8, map->getPixelBox().format);

    // A packed texel is the vertex colour of its colour.
    const Ogre::ColourValue texel(Red(1, 3) / 255.0f, (255 - Red(1, 3)) / 255.0f, 100 / 255.0f, 200 / 255.0f);
    // Column 1, row 3 has red 60, green 195, blue 100 and alpha 200, so the packed value is
    // 0xC864C33C.
    EXPECT_EQ(Forests::packVertexColour(texel, Ogre::VET_COLOUR_ABGR), map->getColorAtUnfiltered(30, 80, bounds));
    EXPECT_EQ(0xFFFFFFFFu, map->getColorAtUnfiltered(100, 50, bounds)) << "off the map: opaque white";
    // Position 90 is on the map but past the last texel centre at 87.5. The two samplers answer
    // differently outside their ranges, so a caller cannot test for one shared value.
    EXPECT_EQ(0u, map->getColorAtBilinear(90, 50, bounds)) << "off the bilinear range: transparent black";

    // Halfway between columns 1 and 2 of row 1: each channel the truncated mean.
    const Ogre::uint32 mean = map->getColorAtBilinear(50, 37.5f, bounds);
    // Reds 28 and 32 give 30. Greens 227 and 223 give 225, which is 255 - 30, but may lose one to
    // truncation, hence the tolerance. Blue and alpha are equal in both texels and so must come
    // out exact.
    const Ogre::uint8 red = static_cast<Ogre::uint8>((Red(1, 1) + Red(2, 1)) / 2);
    EXPECT_EQ(red, mean & 0xFF);
    EXPECT_NEAR(255 - red, (mean >> 8) & 0xFF, 1);
    EXPECT_EQ(100u, (mean >> 16) & 0xFF);
    EXPECT_EQ(200u, mean >> 24);

    // Unpacked by the filter.
    map->setFilter(Forests::MAPFILTER_NONE);
    const Ogre::ColourValue unpacked = map->getColorAtUnpacked(30, 80, bounds);
    EXPECT_NEAR(texel.r, unpacked.r, 1e-6f);
    EXPECT_NEAR(texel.g, unpacked.g, 1e-6f);
    EXPECT_NEAR(texel.b, unpacked.b, 1e-6f);
    EXPECT_NEAR(texel.a, unpacked.a, 1e-6f);
    map->setFilter(Forests::MAPFILTER_BILINEAR);
    EXPECT_EQ(Ogre::ColourValue(0, 0, 0, 0), map->getColorAtUnpacked(90, 50, bounds));
    map->unload();
}

TEST_F(VegetationMapsGlTest, AChannelOrAGreyscaleImageGivesAnOpaqueGreyColourMap)
{
    Forests::ColorMap* green = Forests::ColorMap::load(Gradient("GreyChannel.png"), Forests::CHANNEL_GREEN);
    const Ogre::uint32 g = 255 - Red(2, 1);
    // Green at column 2, row 1 is 223, or 0xDF, so the expected colour is 0xFFDFDFDF. The alpha is
    // a full 255, not the texel's own 200.
    EXPECT_EQ(0xFF000000u | g << 16 | g << 8 | g, green->getColorAtUnfiltered(60, 30, bounds));
    green->unload();

    // Greyscale through the whole image on ABGR: its grey, through red.
    Ogre::TexturePtr luminance = Texture("Luminance.png", 2, Ogre::PF_L8, { 10, 60, 110, 160 });
    // If the render system had stored the texture in another format, the greyscale case would not
    // be tested at all, so the test stops.
    ASSERT_EQ(Ogre::PF_L8, luminance->getBuffer()->getFormat());
    Forests::ColorMap* grey = Forests::ColorMap::load(luminance, Forests::CHANNEL_COLOR);
    EXPECT_EQ("Luminance.png4", grey->getSelfKey());
    // Column 0, row 1 holds the third byte, 110, which is 0x6E in each colour byte.
    EXPECT_EQ(0xFF6E6E6Eu, grey->getColorAtUnfiltered(10, 70, bounds));
    grey->unload();
}

TEST_F(VegetationMapsGlTest, BoundsWithoutWidthOrHeightGiveNoDensityAndAWhiteColour)
{
    Ogre::TexturePtr texture = Gradient("Empty.png");
    Forests::DensityMap* density = Forests::DensityMap::load(texture, Forests::CHANNEL_RED);
    Forests::ColorMap* colour = Forests::ColorMap::load(texture, Forests::CHANNEL_COLOR);
    // No width, no height, and neither: sizes that a position would otherwise be divided by. The x
    // values below fall before, on and beyond the first box's single edge at 50.
    const Forests::TBounds empty[] = { { 50, 0, 50, 100 }, { 0, 50, 100, 50 }, { 0, 0, 0, 0 } };
    for (const Forests::TBounds& box : empty)
        for (float x : { 0.0f, 50.0f, 75.0f })
        {
            EXPECT_EQ(0.0f, density->getDensityAtUnfiltered(x, 50, box)) << x;
            EXPECT_EQ(0.0f, density->getDensityAtBilinear(x, 50, box)) << x;
            EXPECT_EQ(0xFFFFFFFFu, colour->getColorAtUnfiltered(x, 50, box)) << x;
            // White here, unlike the transparent black the same sampler gives near the edge of
            // bounds that have a size.
            EXPECT_EQ(0xFFFFFFFFu, colour->getColorAtBilinear(x, 50, box)) << x;
            EXPECT_EQ(Ogre::ColourValue::White, colour->getColorAtUnpacked(x, 50, box)) << x;
        }
    // Positions that are not numbers are off the map.
    EXPECT_EQ(0.0f, density->getDensityAtUnfiltered(std::nanf(""), 50, bounds));
    // Comparisons with a NaN are false, so a range test that asks whether a position is too small
    // or too large lets it through. One axis is tried with each sampler.
    EXPECT_EQ(0.0f, density->getDensityAtBilinear(50, std::nanf(""), bounds));
    density->unload();
    colour->unload();
}

}
