// The API objects of textures, images, fonts and compositors without a
// display: their property rows, the enumerations they take both ways, the
// caller errors they refuse and the wrappers they hand out. Textures come
// from a manager whose textures hold no pixels (what needs pixels is in the
// GL tests).

#include "tests/support/HeadlessFacade.h"
#include "tests/support/NullTextureManager.h"
#include "tests/support/ThrownException.h"

#include "graphics/objects/Compositor.h"
#include "graphics/objects/Font.h"
#include "graphics/objects/Image.h"
#include "graphics/objects/Texture.h"

#include <OGRE/Ogre.h>
#include <OGRE/Overlay/OgreFontManager.h>
#include <OGRE/Overlay/OgreOverlaySystem.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace
{

using TestSupport::ExpectCoreException;
using TestSupport::Thrown;
using namespace TorvaneApi;

// Fixture for the texture and image tests. googletest builds a fresh one for each test, so texture
// changes made by one test don't carry into the next.
class TextureWrappersTest : public ::testing::Test
{
protected:
    // TearDown runs before the fixture's members are destroyed, so the textures are dropped while
    // their manager is still there to be asked.
    void TearDown() override { Ogre::TextureManager::getSingleton().removeAll(); }

    /// A 16 x 8 texture of four bytes a pixel, made through the facade.
    CTexture& Probe(TEXTURE_TYPE type = GTT_2D)
    {
        // Created with no mipmaps and at 16 x 8, so width and height can't be mistaken for each
        // other in the checks. The tests below rely on these exact numbers.
        ITexture* made = headless.facade.TextureCreateManual("probe", "General", type, 16, 8, 0, GPF_A8R8G8B8, 0);
        // A cast to a reference throws std::bad_cast when the facade returns some other
        // implementation, so a wrong wrapper type fails the test at once. Callers only borrow the
        // object and never delete it.
        return dynamic_cast<CTexture&>(*made);
    }

    // Members are built in this order and destroyed in reverse: the facade's environment exists
    // before the texture manager is made and is still there when that manager goes.
    TestSupport::CHeadlessFacade headless;
    TestSupport::CNullTextureManager textures;
};

/// One row: where it is, the text written, and what it reads after the write.
struct SRowCase
{
    // Null for a row that sits directly on the object, otherwise the name of the nested
    // collection, such as "Size" for "Width".
    const char* collection;
    const char* name;
    // Null skips the write, so the case only reads.
    const char* written;
    // Where this differs from `written`, the write was either ignored ("3D" still reads "2D") or
    // taken in part ("2abc" reads "2").
    const char* expected;
};

/// The place of the named row in `collection`, or -1.
int IndexOf(Core::CPropertiesCollection& collection, const std::string& name)
{
    // Looks only at the direct rows of the collection it is given and stops at the first match. A
    // row of a nested collection is not found from the outer object.
    for (int i = 0; i < collection.GetNumProperties(); ++i)
        if (collection.GetProperty(i)->GetName() == name)
            return i;
    return -1;
}

// Runs the cases in order on one object without resetting it, so writes add up and the last
// accepted one is what the caller finds afterwards. Each row is read by name and then by index,
// and both reads must agree.
void ExpectRows(Core::CPropertiesCollection& object, const std::vector<SRowCase>& cases)
{
    for (const SRowCase& c : cases)
    {
        // Building a std::string from a null pointer is undefined, hence the replacement for cases
        // without a collection.
        SCOPED_TRACE(std::string(c.collection ? c.collection : "") + "/" + c.name);
        Core::CPropertiesCollection* collection = c.collection ? object.GetCollection(c.collection) : nullptr;
        // Stops at a collection name the object doesn't know, since going on with null would
        // address the object's own rows instead. The assertion leaves only this helper: later
        // cases are skipped, but the calling test continues.
        ASSERT_TRUE(c.collection == nullptr || collection != nullptr);
        if (c.written != nullptr)
            object.SetPropertyValue(c.name, c.written, collection);
        EXPECT_EQ(c.expected, object.GetPropertyValue(c.name, collection));
        // By index the same row answers the same.
        const int index = IndexOf(collection ? *collection : object, c.name);
        // The index counts within the same collection that is passed along, so for "Width" it is
        // the place inside "Size", not among the object's own rows.
        EXPECT_EQ(c.expected, object.GetPropertyValue(index, collection));
    }
}

TEST_F(TextureWrappersTest, TextureRowsShowTheTextureAndOnlyTheMipmapCountAndCategoryTakeWrites)
{
    CTexture& texture = Probe();
    // Halving 16 x 8 gives 8 x 4, 4 x 2, 2 x 1 and 1 x 1, so 4 mipmaps is the full chain and is
    // still accepted. The three mipmap writes then show how text becomes a number: leading digits
    // count, and text without any gives 0.
    ExpectRows(texture, {
                            {nullptr, "Name", nullptr, "probe"},
                            {nullptr, "Group", nullptr, "General"},
                            {nullptr, "Type", "3D", "2D"},
                            {nullptr, "Gamma", "2.5", "1.000000"},
                            {"Size", "Width", "99", "16"},
                            {"Size", "Height", nullptr, "8"},
                            {"Size", "Depth", nullptr, "1"},
                            {nullptr, "Format", "GPF_L8", "GPF_A8R8G8B8"},
                            {nullptr, "Alpha", "False", "True"},
                            {nullptr, "Faces_number", "6", "1"},
                            {nullptr, "Mipmaps_number", "4", "4"},
                            {nullptr, "Mipmaps_number", "2abc", "2"},
                            {nullptr, "Mipmaps_number", "none", "0"},
                            {nullptr, "Category", "Walls and floors", "Walls and floors"},
                        });
    // The last mipmap write was "none", so the texture itself must now hold 0, not merely show it
    // in the row.
    EXPECT_EQ(0u, texture.GetNumMipmaps());
    EXPECT_EQ(1.0f, texture.GetGamma());
    // The ignored writes of "2.5" and "99" are checked through the typed getters too, so a row
    // that hides a changed value would be caught.
    EXPECT_EQ(16u, texture.GetWidth());
    // A mip count past what the texture can have is refused through the row too.
    EXPECT_EQ(Core::E_INVALID_OPERATION,
              Thrown([&] { texture.SetPropertyValue("Mipmaps_number", "9"); }).GetErrorCode());
    // The refused 9 must leave the earlier 0 in place.
    EXPECT_EQ("0", texture.GetPropertyValue("Mipmaps_number"));
}

// Covers three ways to miss a row: a name that doesn't exist, a name that exists only inside a
// nested collection, and an object without the row. Reads, writes and, where given, reads by index
// must all fail with the same code and message.
TEST_F(TextureWrappersTest, UnknownRowsOfEveryClassAreCodeFiveAndChangeNothing)
{
    CTexture& texture = Probe();
    auto image = std::make_unique<Ogre::Image>();
    CImage imageObject(image.get(), "picture");
    // Indices start at 0, so the row count is itself the first index past the end.
    const int textureRows = texture.GetNumProperties();
    struct
    {
        Core::CPropertiesCollection* object;
        // Put in front of the method name to form the source the exception must report, for
        // example "TorvaneApi::CTexture::GetPropertyValue".
        std::string className;
        const char* name;
        // -1 leaves out the check by index. Index 0 for the image means that not even a first row
        // may exist.
        int index;
    } cases[] = {{&texture, "TorvaneApi::CTexture", "Nothing", textureRows},
                 {&texture, "TorvaneApi::CTexture", "Width", -1},
                 {&imageObject, "TorvaneApi::CImage", "Name", 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.className + " " + c.name);
        ExpectCoreException([&] { c.object->SetPropertyValue(c.name, "1"); },
                            Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                            c.className + "::SetPropertyValue");
        ExpectCoreException([&] { c.object->GetPropertyValue(c.name); },
                            Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                            c.className + "::GetPropertyValue");
        if (c.index >= 0)
            ExpectCoreException([&] { c.object->GetPropertyValue(c.index); },
                                Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                c.className + "::GetPropertyValue");
    }
    // Failed lookups must not create rows as a side effect, nor let the written "1" reach the
    // mipmap count.
    EXPECT_EQ(textureRows, texture.GetNumProperties());
    EXPECT_EQ(0u, texture.GetNumMipmaps());
}

// All cases share one texture, so their order matters: the valid 2D case comes just before 0 and
// 5, and that is the type those two must leave behind.
TEST_F(TextureWrappersTest, TextureTypesGoBothWaysAndOthersAreTwoDimensional)
{
    CTexture& texture = Probe();
    const struct
    {
        // Held as an int so that the table can also carry values the enumeration doesn't name; the
        // cast happens at the call.
        int set;
        Ogre::TextureType ogre;
        TEXTURE_TYPE read;
        const char* row;
    } cases[] = {{GTT_1D, Ogre::TEX_TYPE_1D, GTT_1D, "1D"},
                 {GTT_3D, Ogre::TEX_TYPE_3D, GTT_3D, "3D"},
                 {GTT_CUBE_MAP, Ogre::TEX_TYPE_CUBE_MAP, GTT_CUBE_MAP, "Cube map"},
                 {GTT_2D, Ogre::TEX_TYPE_2D, GTT_2D, "2D"},
                 // Outside 1-4: nothing changes.
                 {0, Ogre::TEX_TYPE_2D, GTT_2D, "2D"},
                 {5, Ogre::TEX_TYPE_2D, GTT_2D, "2D"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.set);
        texture.SetTextureType(static_cast<TEXTURE_TYPE>(c.set));
        // The same type is checked at three levels: in the Ogre texture, through the typed getter
        // and as row text. The row follows SetTextureType even though writing to the row has no
        // effect.
        EXPECT_EQ(c.ogre, texture.GetOgreObject()->getTextureType());
        EXPECT_EQ(c.read, texture.GetTextureType());
        EXPECT_EQ(c.row, texture.GetPropertyValue("Type"));
    }
    // Kinds the API has no number for read as 2D.
    texture.GetOgreObject()->setTextureType(Ogre::TEX_TYPE_2D_ARRAY);
    // The array type was set on the Ogre object directly because SetTextureType has no value for
    // it. Only the reading direction is tested here, and getter and row must fall back alike.
    EXPECT_EQ(GTT_2D, texture.GetTextureType());
    EXPECT_EQ("2D", texture.GetPropertyValue("Type"));
}

TEST_F(TextureWrappersTest, CallerErrorsOfTexturesAreRefusedBeforeReachingTheTexture)
{
    CTexture& texture = Probe();
    // NaN makes every ordered comparison false, so a plain "not above zero" test written as `gamma
    // <= 0` would let it through. Zero is therefore tested as a separate case.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Every entry pairs a call with the error code and the method name it must report. One texture
    // serves all entries, which works because a refused call leaves nothing behind for the next.
    TestSupport::ExpectFailures(
        {
            {"texture.SetNumMipmaps(99);", [&] { texture.SetNumMipmaps(99); },
             Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CTexture::SetNumMipmaps"},
            {"texture.SetWidth(0);", [&] { texture.SetWidth(0); }, Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CTexture::SetWidth"},
            {"texture.SetHeight(1u << 20);", [&] { texture.SetHeight(1u << 20); },
             Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CTexture::SetHeight"},
            {"texture.SetDepth(0);", [&] { texture.SetDepth(0); }, Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CTexture::SetDepth"},
            {"texture.SetGamma(nan);", [&] { texture.SetGamma(nan); }, Core::CCoreException::E_INVALID_OPERATION,
             nullptr, "TorvaneApi::CTexture::SetGamma"},
            {"texture.SetGamma(0.0f);", [&] { texture.SetGamma(0.0f); }, Core::CCoreException::E_INVALID_OPERATION,
             nullptr, "TorvaneApi::CTexture::SetGamma"},
            {"texture.LoadImage(nullptr);", [&] { texture.LoadImage(nullptr); },
             Core::CCoreException::E_INVALID_POINTER, nullptr,
             "TorvaneApi::CTexture::LoadImage"},
            {"texture.CopyToTexture(nullptr);", [&] { texture.CopyToTexture(nullptr); },
             Core::CCoreException::E_INVALID_POINTER, nullptr,
             "TorvaneApi::CTexture::CopyToTexture"},
            {"texture.WritePixelData(nullptr, 4);", [&] { texture.WritePixelData(nullptr, 4); },
             Core::CCoreException::E_INVALID_POINTER, nullptr,
             "TorvaneApi::CTexture::WritePixelData"},
            {"texture.ReadPixelData(nullptr, 4, 0, 0);", [&] { texture.ReadPixelData(nullptr, 4, 0, 0); },
             Core::CCoreException::E_INVALID_POINTER, nullptr,
             "TorvaneApi::CTexture::ReadPixelData"},
            {"no image to blit", [&] { texture.BlitFromImage(nullptr, 0, 0, 0, 0); },
             Core::CCoreException::E_INVALID_POINTER, nullptr,
             "TorvaneApi::CTexture::BlitFromImage"},
        },
        "");
    // Neither the refused width of 0 nor the refused gammas may have been stored before the error
    // was raised.
    EXPECT_EQ(16u, texture.GetWidth());
    EXPECT_EQ(1.0f, texture.GetGamma());
}

TEST_F(TextureWrappersTest, ImagesCopyResizeAndRefuseWhatOgreWouldReadPastTheEnd)
{
    Ogre::Image source(Ogre::PF_BYTE_RGBA, 4, 2);
    // (3, 1) is the last pixel of a 4 x 2 image, so the colour only turns up there after the copy
    // if rows and columns kept their places.
    source.setColourAt(Ogre::ColourValue(1.0f, 0.0f, 0.0f, 1.0f), 3, 1, 0);
    Ogre::Image copied;
    // The wrappers are given the addresses of local images. Being declared after them, they are
    // destroyed first and never outlive what they point to.
    CImage from(&source, "from");
    CImage to(&copied, "to");

    to.Copy(&from);
    EXPECT_EQ(4u, to.GetWidth());
    EXPECT_EQ(2u, to.GetHeight());
    // PF_BYTE_RGBA names a byte order in memory, which on a little-endian machine is the packed
    // format A8B8G8R8.
    EXPECT_EQ(GPF_A8B8G8R8, to.GetFormat());
    const CColourValue red = to.GetColourAt(3, 1, 0);
    EXPECT_FLOAT_EQ(1.0f, red.r);
    EXPECT_FLOAT_EQ(0.0f, red.g);
    EXPECT_FLOAT_EQ(1.0f, red.a);

    // A filter outside 0-5 leaves the image as it was.
    to.Resize(8, 8, static_cast<IMAGE_FILTER>(6));
    EXPECT_EQ(4u, to.GetWidth());
    to.Resize(8, 4, GIF_FILTER_NEAREST);
    EXPECT_EQ(8u, to.GetWidth());
    EXPECT_EQ(4u, to.GetHeight());
    // Resizing the copy must leave the source at its own height, so the two images don't share
    // their dimensions.
    EXPECT_EQ(2u, from.GetHeight());

    // The image is 8 x 4 x 1 by now: x runs from 0 to 7, y from 0 to 3, and z can only be 0. The
    // coordinates 8, -1 and 1 are each the first value outside.
    TestSupport::ExpectFailures(
        {
            {"to.GetColourAt(8, 0, 0);", [&] { to.GetColourAt(8, 0, 0); }, Core::CCoreException::E_ITEM_NOT_FOUND,
             nullptr,
             "TorvaneApi::CImage::GetColourAt"},
            {"to.GetColourAt(0, -1, 0);", [&] { to.GetColourAt(0, -1, 0); }, Core::CCoreException::E_ITEM_NOT_FOUND,
             nullptr,
             "TorvaneApi::CImage::GetColourAt"},
            {"to.GetColourAt(0, 0, 1);", [&] { to.GetColourAt(0, 0, 1); }, Core::CCoreException::E_ITEM_NOT_FOUND,
             nullptr,
             "TorvaneApi::CImage::GetColourAt"},
            {"to.Copy(nullptr);", [&] { to.Copy(nullptr); }, Core::CCoreException::E_INVALID_POINTER, nullptr,
             "TorvaneApi::CImage::Copy"},
            {"to.Resize(0, 4, GIF_FILTER_BOX);", [&] { to.Resize(0, 4, GIF_FILTER_BOX); },
             Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CImage::Resize"},
        },
        "");
    // The refused resize to width 0 must not have touched the image.
    EXPECT_EQ(8u, to.GetWidth());
}

// Fixture with one TrueType font of size 12 that is made in Ogre and then fetched through the
// facade. The font is never loaded, so the tests need neither a font file nor a display.
class FontWrapperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The overlay system brings the font manager with it, and an Ogre singleton may exist only
        // once. A second one is therefore made only if none is there yet.
        if (Ogre::FontManager::getSingletonPtr() == nullptr)
            overlays = std::make_unique<Ogre::OverlaySystem>();
        Ogre::FontPtr made = Ogre::FontManager::getSingleton().create("Plain", "General");
        made->setType(Ogre::FT_TRUETYPE);
        made->setTrueTypeSize(12.0f);
        font = dynamic_cast<CFont*>(headless.facade.FontGet("Plain"));
        // The pointer cast gives null for a missing font or another class. A fatal failure in
        // SetUp keeps the test body from running, so the tests can use `font` unchecked.
        ASSERT_NE(nullptr, font);
    }
    // Also frees the name "Plain", which the next SetUp creates again, in case the manager
    // outlives this fixture.
    void TearDown() override { Ogre::FontManager::getSingleton().removeAll(); }

    TestSupport::CHeadlessFacade headless;
    std::unique_ptr<Ogre::OverlaySystem> overlays;
    CFont* font = nullptr;
};

// Each value outside the enumeration follows a different valid one: 7 must keep the image type and
// -1 the TrueType type. Falling back to a fixed default would fail one of the two.
TEST_F(FontWrapperTest, TypesGoBothWaysAndOtherValuesChangeNothing)
{
    const struct
    {
        int set;
        Ogre::FontType ogre;
        int read;
    } cases[] = {{GFT_IMAGE, Ogre::FT_IMAGE, 1}, {7, Ogre::FT_IMAGE, 1}, {GFT_TRUTYPE, Ogre::FT_TRUETYPE, 0},
                 {-1, Ogre::FT_TRUETYPE, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.set);
        font->SetType(static_cast<FONT_TYPE>(c.set));
        EXPECT_EQ(c.ogre, font->GetOgreObject()->getType());
        EXPECT_EQ(c.read, font->GetType());
    }
    EXPECT_EQ(&headless.facade, font->GetParent());
}

TEST_F(FontWrapperTest, RowsAreShownOnlyAndTheOperationsCarryTheValues)
{
    // Every row is linked without a branch: writes change nothing, reads give the text it started with.
    for (const char* row : {"Truetype_size", "Type", "Source", "Name", "Antialias_colour"})
    {
        SCOPED_TRACE(row);
        // Taken afresh for each row, so the comparison needs no knowledge of how the row formats
        // its value.
        const std::string before = font->GetPropertyValue(row);
        font->SetPropertyValue(row, "24");
        EXPECT_EQ(before, font->GetPropertyValue(row));
    }
    // The "24" written to "Truetype_size" never reached the font, which keeps the size from SetUp.
    EXPECT_EQ(12.0f, font->GetTrueTypeSize());
    // A known row ignores a write silently, while an unknown name throws. "Size" is not a short
    // form of "Truetype_size".
    ExpectCoreException([&] { font->SetPropertyValue("Size", "1"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                        "TorvaneApi::CFont::SetPropertyValue");

    // The same values that the rows refuse to take do change through the typed setters.
    font->SetTrueTypeSize(20.0f);
    font->SetTrueTypeResolution(96);
    font->SetAntialiasColour(true);
    font->SetSource("DejaVuSans.ttf");
    EXPECT_EQ(20.0f, font->GetTrueTypeSize());
    EXPECT_EQ(96u, font->GetTrueTypeResolution());
    EXPECT_TRUE(font->GetAntialiasColour());
    EXPECT_EQ("DejaVuSans.ttf", font->GetSource());
    EXPECT_EQ("General", font->GetGroup());
    // Naming a source and a size only stores them; neither may trigger loading.
    EXPECT_FALSE(font->IsLoaded());
    // No material before the font loads.
    EXPECT_EQ(nullptr, font->GetMaterial());

    // Size and resolution are tried at both ends, zero and far too large, so a check of only one
    // bound would be noticed.
    TestSupport::ExpectFailures(
        {
            {"font->SetTrueTypeSize(0.0f);", [&] { font->SetTrueTypeSize(0.0f); },
             Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CFont::SetTrueTypeSize"},
            {"font->SetTrueTypeSize(1e6f);", [&] { font->SetTrueTypeSize(1e6f); },
             Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CFont::SetTrueTypeSize"},
            {"font->SetTrueTypeResolution(0);", [&] { font->SetTrueTypeResolution(0); },
             Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CFont::SetTrueTypeResolution"},
            {"font->SetTrueTypeResolution(100000);", [&] { font->SetTrueTypeResolution(100000); },
             Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CFont::SetTrueTypeResolution"},
            {"font->SetGlyphAspectRatio('a', -1.0f);", [&] { font->SetGlyphAspectRatio('a', -1.0f); },
             Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CFont::SetGlyphAspectRatio"},
            {"a corner not a number", [&] { font->SetGlyphTexCoords(65, std::nanf(""), 0, 1, 1, 1); },
             Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CFont::SetGlyphTexCoords"},
        },
        "");
    // Still the last accepted size, after both 0 and 1e6 were refused.
    EXPECT_EQ(20.0f, font->GetTrueTypeSize());
}

TEST_F(FontWrapperTest, GlyphsAreAddressedByCodePointAndEightBitCharactersWidenWithTheirSign)
{
    // Ogre multiplies the last argument by the glyph's width over its height. This box is 0.5 wide
    // (0.25 to 0.75) and 0.5 high (0.5 to 1.0), so 2.0 comes back unchanged below.
    font->SetGlyphTexCoords(65, 0.25f, 0.5f, 0.75f, 1.0f, 2.0f);
    // Start values that match none of the expected corners, so an output the getter fails to fill
    // is noticed.
    float left = -1, top = -1, right = -1, bottom = -1;
    font->GetGlyphTexCoords(65, left, top, right, bottom);
    EXPECT_EQ(0.25f, left);
    EXPECT_EQ(0.5f, top);
    EXPECT_EQ(0.75f, right);
    EXPECT_EQ(1.0f, bottom);
    // 'A' is code point 65, so the character overload must find the glyph that was set by number.
    EXPECT_FLOAT_EQ(2.0f, font->GetGlyphAspectRatio('A'));
    font->SetGlyphAspectRatio('A', 0.5f);
    EXPECT_FLOAT_EQ(0.5f, font->GetOgreObject()->getGlyphAspectRatio(65));

    // A character above 127 is a code point among the top 128 of the 32-bit range.
    const char high = static_cast<char>(0xE9);
    // Where char is signed, the byte 0xE9 is 233 - 256 = -23, and widening that to 32 bits gives
    // 0xFFFFFFE9. The glyph is stored under that number so that the lookup by character can find
    // it.
    font->SetGlyphTexCoords(0xFFFFFFE9u, 0, 0, 1, 1, 3.0f);
    EXPECT_FLOAT_EQ(3.0f, font->GetGlyphAspectRatio(high));
    font->SetGlyphAspectRatio(high, 1.5f);
    EXPECT_FLOAT_EQ(1.5f, font->GetOgreObject()->getGlyphAspectRatio(0xFFFFFFE9u));
    // Ogre answers 1.0 for a glyph it doesn't have. Code point 233 must still be absent, which
    // shows that the write went to the sign-extended number alone.
    EXPECT_FLOAT_EQ(1.0f, font->GetOgreObject()->getGlyphAspectRatio(0xE9u));
}

TEST(CompositorWrapperTest, TechniquesAreRemovedByCheckedIndexAndRowsIgnoreWrites)
{
    TestSupport::CHeadlessFacade headless;
    Ogre::CompositorManager* compositors = Ogre::CompositorManager::getSingletonPtr();
    // Stays empty when a manager already exists. When filled, it is declared after the facade and
    // so is destroyed before it.
    std::unique_ptr<Ogre::CompositorManager> own;
    if (compositors == nullptr)
    {
        own = std::make_unique<Ogre::CompositorManager>();
        compositors = own.get();
    }
    Ogre::CompositorPtr made = compositors->create("Blur", "General");
    made->createTechnique();
    made->createTechnique();
    // The wrapper gets a raw pointer, while `made` holds the shared reference that keeps the
    // compositor alive until the end of the test.
    CCompositor compositor(made.get(), headless.facade.GetFacadeRef());
    EXPECT_EQ(2u, compositor.GetNumTechniques());

    for (const char* row : {"Name", "Group", "Supported_techniques_number", "Loaded", "Reloadable"})
    {
        SCOPED_TRACE(row);
        // These writes must pass without an exception: the rows exist, they just don't take
        // values.
        compositor.SetPropertyValue(row, "Other");
    }
    EXPECT_EQ("Blur", compositor.GetPropertyValue("Name"));
    EXPECT_EQ("General", compositor.GetPropertyValue("Group"));
    // Made without a loader of its own: not loaded by hand.
    EXPECT_EQ("False", compositor.GetPropertyValue("Manually_loaded"));
    EXPECT_FALSE(compositor.isManuallyLoaded());

    // With two techniques the valid indices are 0 and 1, so 2 is the first one out of range, and
    // the count must stay the same after the refusal.
    ExpectCoreException([&] { compositor.RemoveTechnique(2); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Technique index out of range",
                        "TorvaneApi::CCompositor::RemoveTechnique");
    EXPECT_EQ(2u, compositor.GetNumTechniques());
    compositor.RemoveTechnique(0);
    EXPECT_EQ(1u, compositor.GetNumTechniques());
    compositor.RemoveAllTechniques();
    EXPECT_EQ(0u, compositor.GetNumTechniques());
    // "Supported_techniques_number" is a row but "Techniques" is not, so this write throws where
    // the ones above were ignored.
    ExpectCoreException([&] { compositor.SetPropertyValue("Techniques", "1"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                        "TorvaneApi::CCompositor::SetPropertyValue");
    // If the manager was there before this test, it lives on, and a leftover "Blur" would clash
    // with a later creation under that name.
    compositors->removeAll();
}

}
