// Coverage maps and splatting channels without a display: textures keep
// their pixels in memory, so uploads can be read back box by box.

#include "tests/terrain/SplattingFixtures.h"
#include "tests/terrain/TerrainFixtures.h"
#include "tests/support/HeadlessOgre.h"

#include "graphics/terrain/DynamicTexture.h"
#include "graphics/terrain/SplattingLayout.h"
#include "graphics/terrain/SplattingManager.h"

#include <OGRE/OgreRoot.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using SplattingFixtures::CFlatBrush;
using SplattingFixtures::MemoryOf;

/// Records what a manager tells it, one line per call.
class CRecordingSplatListener : public ET::SplattingListener
{
public:
    void texturesChanged(const ET::NameList& names) override
    {
        // The event is recorded before the callback runs, so a callback that counts events already
        // sees the one being told.
        events.push_back("textures:" + Joined(names));
        // Calling an empty std::function throws, so listeners without a callback skip this.
        if (onTextures)
            onTextures();
    }
    void mapsChanged(const ET::NameList& names) override { events.push_back("maps:" + Joined(names)); }

    // Joins with commas and no spaces. An empty name in the middle still shows as a gap, so "A",
    // "", "B" gives "A,,B", but a list holding a single empty name gives the same empty text as an
    // empty list.
    static std::string Joined(const ET::NameList& names)
    {
        std::string text;
        for (const std::string& entry : names)
            text += (text.empty() ? "" : ",") + entry;
        return text;
    }

    std::vector<std::string> events;
    std::function<void()> onTextures;  ///< run after texturesChanged is recorded
};

// Runs each test against Ogre without a window. Managers and maps are locals of the test bodies,
// so they are gone before the fixture's texture manager is destroyed.
class SplattingTest : public ::testing::Test
{
protected:
    SplattingTest() { TestSupport::CHeadlessOgre::Root(); }

    /// An 8 x 8 manager over four-channel maps, first texture "A".
    std::unique_ptr<ET::SplattingManager> Manager()
    {
        // With a scale of (1, 1) the positions given to paint are texel coordinates, which lets
        // the tests below read brush centres directly as map indices.
        return std::make_unique<ET::SplattingManager>("Splat", "General", 8, 8, Ogre::PF_A8B8G8R8,
                                                      Ogre::Vector2(1, 1), "A");
    }

    // Must outlive every texture a test makes. As a fixture member it is destroyed after the test
    // body's locals.
    SplattingFixtures::CMemoryTextureManager textures;
};

// For colours read back from texture memory, where a channel is stored in 8 bits: 0.75 becomes
// 191/255, about 0.749. One step of 1/255 is allowed per channel. The float colour arrays are
// compared exactly instead.
bool SameColour(const Ogre::ColourValue& expected, const Ogre::ColourValue& actual)
{
    const float tolerance = 1.0f / 255;
    return std::abs(expected.r - actual.r) <= tolerance && std::abs(expected.g - actual.g) <= tolerance &&
           std::abs(expected.b - actual.b) <= tolerance && std::abs(expected.a - actual.a) <= tolerance;
}

// Right and bottom are exclusive in an Ogre box, so a whole 8 x 8 map reads "0,0-8,8". EditRect,
// by contrast, has inclusive ends and shows the same area as 0,0,7,7.
std::string BoxText(const Ogre::Box& box)
{
    std::ostringstream out;
    out << box.left << "," << box.top << "-" << box.right << "," << box.bottom;
    return out.str();
}

// Checks how a channel number turns into a map and a colour component: map = channel / perMap,
// component = channel % perMap. For PF_R8G8B8, channel 5 is in map 1 with component 2, hence the
// blue mask.
TEST_F(SplattingTest, ChannelsSpreadOverMapsByFormat)
{
    struct SFormatCase
    {
        Ogre::PixelFormat format;
        unsigned int perMap;
        // Lies between perMap and 2 * perMap - 1, or the masks expected below would belong to
        // another map.
        unsigned int channel;  ///< a channel of map 1
        Ogre::ColourValue mask;  ///< its mask in map 1
    };
    const Ogre::ColourValue none(0, 0, 0, 0);
    // Two-component formats differ in their second mask: PF_BYTE_LA sets green and alpha together,
    // PF_SHORT_GR only green.
    const SFormatCase cases[] = {
        { Ogre::PF_L8, 1, 1, Ogre::ColourValue(1, 0, 0, 0) },
        { Ogre::PF_FLOAT32_R, 1, 1, Ogre::ColourValue(1, 0, 0, 0) },
        { Ogre::PF_BYTE_LA, 2, 3, Ogre::ColourValue(0, 1, 0, 1) },
        { Ogre::PF_SHORT_GR, 2, 3, Ogre::ColourValue(0, 1, 0, 0) },
        { Ogre::PF_R8G8B8, 3, 5, Ogre::ColourValue(0, 0, 1, 0) },
        { Ogre::PF_SHORT_RGB, 3, 4, Ogre::ColourValue(0, 1, 0, 0) },
        { Ogre::PF_A8B8G8R8, 4, 7, Ogre::ColourValue(0, 0, 0, 1) },
        { Ogre::PF_X8R8G8B8, 4, 6, Ogre::ColourValue(0, 0, 1, 0) },
    };
    for (const SFormatCase& row : cases)
    {
        const std::string format = Ogre::PixelUtil::getFormatName(row.format);
        EXPECT_EQ(row.perMap, ET::SplattingLayout::getChannelsPerMap(row.format)) << format;
        EXPECT_EQ(0u, ET::SplattingLayout::getNumMapsFor(row.format, 0)) << format;
        // The number of maps is rounded up: with four channels per map, 5 channels need two maps
        // and 8 still fit in two. No channels need no map.
        EXPECT_EQ(2u, ET::SplattingLayout::getNumMapsFor(row.format, row.perMap + 1)) << format;
        EXPECT_EQ(2u, ET::SplattingLayout::getNumMapsFor(row.format, 2 * row.perMap)) << format;
        EXPECT_EQ(row.mask, ET::SplattingLayout::getChannelMask(row.format, 1, row.channel)) << format;
        // The maps on either side of the channel's own get an all-zero mask, so painting a channel
        // there blends towards nothing rather than into a neighbour's component.
        EXPECT_EQ(none, ET::SplattingLayout::getChannelMask(row.format, 0, row.channel)) << format;
        EXPECT_EQ(none, ET::SplattingLayout::getChannelMask(row.format, 2, row.channel)) << format;
    }
    for (const Ogre::PixelFormat refused : { Ogre::PF_UNKNOWN, Ogre::PF_A8, Ogre::PF_DXT1 })
    {
        TerrainFixtures::ExpectInvalidParameters([&] { ET::SplattingLayout::getChannelsPerMap(refused); },
                                                 "Unsupported pixel format", "ET::SplattingLayout");
        // The manager's constructor lets the layout's own exception through, with the layout as
        // its source, so an unsuitable format is refused at construction and not at the first
        // stroke.
        TerrainFixtures::ExpectInvalidParameters(
            [&] { ET::SplattingManager("Refused", "General", 4, 4, refused, Ogre::Vector2(1, 1), "A"); },
            "Unsupported pixel format", "ET::SplattingLayout");
    }
}

TEST_F(SplattingTest, ANewManagerCoversAllWithItsFirstTextureAndTellsAListenerBothLists)
{
    std::unique_ptr<ET::SplattingManager> manager = Manager();
    ASSERT_EQ(1u, manager->getImpl()->getMaps().size());
    // A reference into the manager's map list; it must not be used after the manager is reset at
    // the end of the test.
    const ET::DynamicTexture& map = *manager->getImpl()->getMaps()[0];
    // A map's texture is named after the manager followed by the map's index.
    EXPECT_EQ("Splat0", map.getTexture()->getName());
    SplattingFixtures::CMemoryPixelBuffer* memory = MemoryOf(map.getTexture());
    ASSERT_NE(nullptr, memory);
    // Construction itself uploads the initial coverage once, over the whole map, without waiting
    // for a stroke or an update.
    ASSERT_EQ(1u, memory->uploads.size());
    EXPECT_EQ("0,0-8,8", BoxText(memory->uploads[0]));
    for (unsigned int z = 0; z < 8; ++z)
        for (unsigned int x = 0; x < 8; ++x)
        {
            ASSERT_EQ(Ogre::ColourValue(1, 0, 0, 0), map.getColourArray().at(x, z));
            ASSERT_TRUE(SameColour(Ogre::ColourValue(1, 0, 0, 0), memory->At(x, z))) << x << "," << z;
        }

    CRecordingSplatListener listener;
    // Adding a listener tells it the current textures and maps at once. Tests that only care about
    // later events therefore clear the recorder after this call.
    manager->addListener(&listener);
    EXPECT_EQ((std::vector<std::string>{ "textures:A", "maps:Splat0" }), listener.events);
    // Destroying the manager must also remove its textures from Ogre's texture manager, or a later
    // manager of the same name would meet the old "Splat0".
    manager.reset();
    EXPECT_FALSE(Ogre::TextureManager::getSingleton().resourceExists("Splat0", "General"));
}

TEST_F(SplattingTest, StrokesBlendTowardsTheMaskAndUploadOnlyTheirRectangle)
{
    // Two world units per texel here, so a stroke at (12, 4) lands on texel (6, 2), and a brush of
    // side 2 covers a single texel.
    ET::DynamicTexture map("Painted", "General", 8, 8, Ogre::PF_A8B8G8R8, Ogre::Vector2(2, 2),
                           Ogre::ColourValue(0.5f, 0.5f, 0.5f, 0.5f));
    SplattingFixtures::CMemoryPixelBuffer* memory = MemoryOf(map.getTexture());
    // Drops the upload made at construction, so the counts below start with the strokes.
    memory->uploads.clear();
    const Ogre::ColourValue target(1, 0, 0, 0);

    // Intensity 0 changes no colour yet still marks the stroke for upload.
    map.paint(4, 4, CFlatBrush(2, 1), target, 0);
    EXPECT_EQ(Ogre::ColourValue(0.5f, 0.5f, 0.5f, 0.5f), map.getColourArray().at(2, 2));
    EXPECT_FALSE(map.getDirtyRect().isEmpty());

    // Full strength on a second stroke reaches the target exactly; half blends halfway.
    map.paint(12, 4, CFlatBrush(2, 1), target, 1);
    map.paint(4, 12, CFlatBrush(2, 0.5f), target, 1);
    EXPECT_EQ(target, map.getColourArray().at(6, 2));
    // Brush value times intensity is the blend factor: 0.5 + (1 - 0.5) * 0.5 = 0.75 for red and
    // 0.5 + (0 - 0.5) * 0.5 = 0.25 for the others.
    EXPECT_EQ(Ogre::ColourValue(0.75f, 0.25f, 0.25f, 0.25f), map.getColourArray().at(2, 6));
    // Texel (4, 4) lies inside the joint rectangle of the strokes but under none of them, so it is
    // uploaded with its colour unchanged.
    EXPECT_EQ(Ogre::ColourValue(0.5f, 0.5f, 0.5f, 0.5f), map.getColourArray().at(4, 4));
    map.update();
    ASSERT_EQ(1u, memory->uploads.size());
    // Strokes collect in one dirty rectangle until update. Texels (2, 2), (6, 2) and (2, 6) span 2
    // to 6 inclusive, which becomes the half-open box 2,2-7,7 in a single upload.
    EXPECT_EQ("2,2-7,7", BoxText(memory->uploads[0]));
    EXPECT_TRUE(SameColour(target, memory->At(6, 2)));
    EXPECT_TRUE(SameColour(Ogre::ColourValue(0.75f, 0.25f, 0.25f, 0.25f), memory->At(2, 6)));
    // The update empties the rectangle; otherwise each later update would send the same texels
    // again.
    EXPECT_TRUE(map.getDirtyRect().isEmpty());

    // Nothing new: nothing goes up; a stroke off the map marks nothing.
    map.paint(-40, -40, CFlatBrush(2, 1), target, 1);
    map.update();
    EXPECT_EQ(1u, memory->uploads.size());

    // Another size is refused and leaves the colours; the same size replaces them all.
    TerrainFixtures::ExpectInvalidParameters([&] { map.setColourArray(ET::Array2D<Ogre::ColourValue>(8, 7)); },
                                             "New colour array must have the same dimensions as the old one",
                                             "ET::DynamicTexture::setColourArray");
    // The size is checked before anything is copied, so the painted colour survives the refusal.
    EXPECT_EQ(target, map.getColourArray().at(6, 2));
    // Replacing the array marks the whole map, although the previous update had left nothing to
    // upload.
    map.setColourArray(ET::Array2D<Ogre::ColourValue>(8, 8, Ogre::ColourValue(0, 1, 0, 0)));
    map.update();
    ASSERT_EQ(2u, memory->uploads.size());
    EXPECT_EQ("0,0-8,8", BoxText(memory->uploads[1]));
    EXPECT_TRUE(SameColour(Ogre::ColourValue(0, 1, 0, 0), memory->At(6, 2)));

    // A reload refills the texture from the colours.
    map.getTexture()->reload();
    // The buffer is looked up again because a reload unloads the texture first, and the earlier
    // pointer may no longer be the one in use.
    EXPECT_TRUE(SameColour(Ogre::ColourValue(0, 1, 0, 0), MemoryOf(map.getTexture())->At(7, 7)));
}

/// One stroke: texture name, centre and side of a full-strength square brush.
struct SStroke
{
    const char* texture;
    float x;
    float z;
    float side;
};

// One run of a fresh manager: the strokes prepare the coverage, then painting one unknown texture
// is checked by its printed steps, the events heard, and the channels and maps left.
struct SChannelCase
{
    const char* what;
    std::vector<SStroke> strokes;
    const char* added;  ///< the new texture painted last
    std::string output;  ///< printed while it is added
    std::vector<std::string> heard;  ///< what a listener hears meanwhile
    // Channel names in channel order after the addition; the position in the list is the channel
    // number.
    std::vector<std::string> channels;
    unsigned int maps;
};

// Adding a texture tests every channel for coverage, from the outer ring of its rectangle inwards.
// A free last channel is dropped, a free middle one is reused, and with none free the texture is
// appended.
TEST_F(SplattingTest, AddingATextureFreesChannelsWithoutCoverageAndReusesOrAppends)
{
    // The two numbers after a "used" line are the coverage at the two points compared. In the
    // first case B's stroke covers texels 0 to 2, so A has 0 at (0, 0) but still 1 at (0, 7),
    // which is enough to keep channel 0. In the last case B survives only at (2, 3): ring 1,1,5,5
    // is empty, and ring 2,2,4,4 finds it on its left column with values 1 and 0.
    const SChannelCase cases[] = {
        { "a fifth texture takes a new map",
          { { "B", 1, 1, 2 }, { "C", 5, 1, 2 }, { "D", 1, 5, 2 } },
          "E",
          "Checking channel 0 with dirty rect: 0,0,7,7\n"
          "Channel used at x = 0, y = (0,7): 0, 1\n"
          "Checking channel 1 with dirty rect: 0,0,2,2\n"
          "Channel used at x = 0, y = (0,2): 1, 1\n"
          "Checking channel 2 with dirty rect: 4,0,6,2\n"
          "Channel used at x = 4, y = (0,2): 1, 1\n"
          "Checking channel 3 with dirty rect: 0,4,2,6\n"
          "Channel used at x = 0, y = (4,6): 1, 1\n"
          "Added texture in channel 4\n",
          { "textures:A,B,C,D,E", "maps:Splat0,Splat1" },
          { "A", "B", "C", "D", "E" },
          2 },
        { "a middle channel painted away is reused",
          { { "B", 2, 2, 2 }, { "C", 5, 5, 2 }, { "A", 2, 2, 2 } },
          "D",
          "Checking channel 0 with dirty rect: 0,0,7,7\n"
          "Channel used at x = 0, y = (0,7): 1, 1\n"
          "Checking channel 1 with dirty rect: 1,1,3,3\n"
          "Channel is not in use.\n"
          "Checking channel 2 with dirty rect: 4,4,6,6\n"
          "Channel used at x = 4, y = (4,6): 1, 1\n"
          "Reusing channel 1\n",
          { "textures:A,D,C" },
          { "A", "D", "C" },
          1 },
        { "the last channel painted away is dropped first",
          { { "B", 2, 2, 2 }, { "A", 2, 2, 2 } },
          "C",
          "Checking channel 0 with dirty rect: 0,0,7,7\n"
          "Channel used at x = 0, y = (0,7): 1, 1\n"
          "Checking channel 1 with dirty rect: 1,1,3,3\n"
          "Channel is not in use.\n"
          "Channel is last in list, delete it.\n"
          "Added texture in channel 1\n",
          { "textures:A,C" },
          { "A", "C" },
          1 },
        { "coverage deep inside is found on a column of an inner ring",
          { { "B", 3, 3, 4 }, { "A", 3, 3, 4 }, { "B", 2, 3, 0.5f } },
          "C",
          "Checking channel 0 with dirty rect: 0,0,7,7\n"
          "Channel used at x = 0, y = (0,7): 1, 1\n"
          "Checking channel 1 with dirty rect: 1,1,5,5\n"
          "Channel used at x = (2,4, y = 3): 1, 0\n"
          "Added texture in channel 2\n",
          { "textures:A,B,C" },
          { "A", "B", "C" },
          1 },
    };
    for (const SChannelCase& row : cases)
    {
        std::unique_ptr<ET::SplattingManager> manager = Manager();
        CRecordingSplatListener listener;
        manager->addListener(&listener);
        // Painting a texture the manager doesn't know adds it first, so the preparing strokes
        // print channel checks too. That output is captured apart and thrown away.
        testing::internal::CaptureStdout();
        for (const SStroke& stroke : row.strokes)
            manager->paint(stroke.x, stroke.z, CFlatBrush(stroke.side, 1), stroke.texture, 1);
        testing::internal::GetCapturedStdout();
        // Forgets the lists told on joining and during the strokes, leaving just what the last
        // addition causes.
        listener.events.clear();

        testing::internal::CaptureStdout();
        // The small brush covers only texel (6, 6), at full strength. The texture is added before
        // the stroke is blended, so the printed checks see the coverage as the earlier strokes
        // left it.
        manager->paint(6, 6, CFlatBrush(0.5f, 1), row.added, 1);
        EXPECT_EQ(row.output, testing::internal::GetCapturedStdout()) << row.what;
        EXPECT_EQ(row.heard, listener.events) << row.what;
        EXPECT_EQ(row.channels, manager->getChannelNames()) << row.what;
        EXPECT_EQ(row.channels.size(), manager->getNumChannels()) << row.what;
        // Four channels fit in one map: only the case that reaches channel 4 needs a second one,
        // and only there does the listener hear of maps.
        EXPECT_EQ(row.maps, manager->getImpl()->getMaps().size()) << row.what;
        // Looks the channel up by name and then the name by channel, since both tables must agree
        // after a reuse as well as after an append.
        const unsigned int channel = manager->getChannelOfTexture().at(row.added);
        EXPECT_EQ(row.added, manager->getChannelNames()[channel]) << row.what;
        EXPECT_NEAR(1, manager->getImpl()->getChannelValue(6, 6, channel), 1e-6) << row.what;
    }
}

// A check that has to go inwards stores the ring where it found coverage, so the next check starts
// there and skips the rings already known to be empty.
TEST_F(SplattingTest, CoverageFoundKeepsItsRingAsTheChannelsRectangle)
{
    std::unique_ptr<ET::SplattingManager> manager = Manager();
    testing::internal::CaptureStdout();
    manager->paint(3, 3, CFlatBrush(4, 1), "B", 1);
    manager->paint(3, 3, CFlatBrush(4, 1), "A", 1);
    manager->paint(2, 3, CFlatBrush(0.5f, 1), "B", 1);
    // B is left with texel (2, 3) alone. This first check starts at 1,1,5,5 and moves in to
    // 2,2,4,4; the second addition must then start at the smaller rectangle.
    manager->addTexture("C");
    manager->addTexture("D");
    const std::string output = testing::internal::GetCapturedStdout();
    // Only the second addition can print this line, as the first one starts from the wider
    // rectangle.
    EXPECT_NE(std::string::npos, output.find("Checking channel 1 with dirty rect: 2,2,4,4\n")) << output;
    const ET::EditRect& ring = manager->getUsedRects()[1];
    EXPECT_EQ("2,2,4,4", std::to_string(ring.x0) + "," + std::to_string(ring.z0) + "," + std::to_string(ring.x1) +
                             "," + std::to_string(ring.z1));
}

TEST_F(SplattingTest, RemovingAndRenamingTexturesKeepChannelNumbersAndTellNoListener)
{
    std::unique_ptr<ET::SplattingManager> manager = Manager();
    CRecordingSplatListener listener;
    testing::internal::CaptureStdout();
    // With "A" these make five channels, so the manager starts with two maps.
    const SStroke strokes[] = { { "B", 1, 1, 2 }, { "C", 5, 1, 2 }, { "D", 1, 5, 2 }, { "E", 5, 5, 2 } };
    for (const SStroke& stroke : strokes)
        manager->paint(stroke.x, stroke.z, CFlatBrush(stroke.side, 1), stroke.texture, 1);
    manager->addListener(&listener);
    listener.events.clear();

    // A middle channel keeps its place with an empty name. Closing the gap would shift D and E to
    // other channels while their coverage stayed in the old ones.
    manager->removeTexture("C");
    // Unknown names are ignored by both removing and renaming, without an exception or a new
    // channel.
    manager->removeTexture("unknown");
    manager->renameTexture("unknown", "X");
    manager->renameTexture("D", "Dee");
    EXPECT_EQ((ET::NameList{ "A", "B", "", "Dee", "E" }), manager->getChannelNames());
    EXPECT_EQ(3u, manager->getChannelOfTexture().at("Dee"));
    EXPECT_EQ(0u, manager->getChannelOfTexture().count("C") + manager->getChannelOfTexture().count("D"));

    // The last channel goes with its texture, and its map with it.
    manager->removeTexture("E");
    EXPECT_EQ(4u, manager->getNumChannels());
    // Channels 0 to 3 remain, the unnamed one included, and fit in one map, so the second map is
    // released.
    EXPECT_EQ(1u, manager->getImpl()->getMaps().size());
    EXPECT_TRUE(listener.events.empty());

    // The freed middle channel takes the next new texture.
    manager->addTexture("F");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(2u, manager->getChannelOfTexture().at("F"));
    // The event carries the whole list, so the listener learns of the earlier rename and removal
    // only now. No maps event follows, because reusing channel 2 leaves the number of maps as it
    // was.
    EXPECT_EQ((std::vector<std::string>{ "textures:A,B,F,Dee" }), listener.events);

    // A listener taken off hears nothing more.
    manager->removeListener(&listener);
    testing::internal::CaptureStdout();
    manager->addTexture("G");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(1u, listener.events.size());
}

TEST_F(SplattingTest, SettingTheTexturesGivesEachItsChannelAndAsManyMapsAsTheyNeed)
{
    std::unique_ptr<ET::SplattingManager> manager = Manager();
    CRecordingSplatListener listener;
    manager->addListener(&listener);
    listener.events.clear();
    testing::internal::CaptureStdout();

    const ET::NameList five = { "A", "B", "C", "D", "E" };
    // Replaces the whole list at once: channel numbers follow the order of the names, and
    // listeners hear one event for textures and one for maps instead of one per name.
    manager->setTextures(five);
    EXPECT_EQ(five, manager->getChannelNames());
    EXPECT_EQ(5u, manager->getNumChannels());
    EXPECT_EQ(4u, manager->getChannelOfTexture().at("E"));
    ASSERT_EQ(2u, manager->getImpl()->getMaps().size());
    EXPECT_EQ((std::vector<std::string>{ "textures:A,B,C,D,E", "maps:Splat0,Splat1" }), listener.events);

    // Coverage set after this may lie anywhere: no channel is freed unchecked.
    EXPECT_EQ(7u, manager->getUsedRects()[4].x1);
    EXPECT_EQ(7u, manager->getUsedRects()[4].z1);

    // None leaves one free channel; the maps shrink with the channels.
    listener.events.clear();
    manager->setTextures({});
    // At least one channel, and so one map, remains. It has an empty name and no entry in the
    // lookup by texture.
    EXPECT_EQ((ET::NameList{ "" }), manager->getChannelNames());
    EXPECT_TRUE(manager->getChannelOfTexture().empty());
    EXPECT_EQ(1u, manager->getImpl()->getMaps().size());
    EXPECT_EQ((std::vector<std::string>{ "textures:", "maps:Splat0" }), listener.events);

    // A count beyond the layout's bound changes nothing.
    manager->setTextures(five);
    // The count is refused before names or maps are touched, so both still match the previous five
    // textures.
    EXPECT_ANY_THROW(manager->setTextures(ET::NameList(257, "X")));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(five, manager->getChannelNames());
    EXPECT_EQ(2u, manager->getImpl()->getMaps().size());
}

// The manager must cope with its listener list changing in the middle of a round of calls, and
// check again before the maps are told.
TEST_F(SplattingTest, AListenerTakenOffWhileBeingToldHearsNoMore)
{
    std::unique_ptr<ET::SplattingManager> manager = Manager();
    CRecordingSplatListener leaving;
    CRecordingSplatListener staying;
    manager->addListener(&leaving);
    manager->addListener(&staying);
    leaving.events.clear();
    staying.events.clear();
    // Taken off on hearing of the fifth texture, before the new map.
    leaving.onTextures = [&] {
        // Each of B, C, D and E brings one textures event, so the fourth is E, the fifth texture
        // with A. It needs a second map, so a maps event is still to come.
        if (leaving.events.size() == 4)
            manager->removeListener(&leaving);
    };
    testing::internal::CaptureStdout();
    // Single texels far apart, so no stroke wipes out another's coverage and every texture gets a
    // new channel.
    const SStroke strokes[] = { { "B", 1, 1, 0.5f }, { "C", 3, 3, 0.5f }, { "D", 5, 5, 0.5f }, { "E", 7, 7, 0.5f } };
    for (const SStroke& stroke : strokes)
        manager->paint(stroke.x, stroke.z, CFlatBrush(stroke.side, 1), stroke.texture, 1);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(4u, leaving.events.size());
    EXPECT_EQ("textures:A,B,C,D,E", leaving.events.back());
    // Four textures events plus the one for the maps: the departure of the other listener must not
    // make this one miss a call.
    ASSERT_EQ(5u, staying.events.size());
    EXPECT_EQ("maps:Splat0,Splat1", staying.events.back());
}

}
