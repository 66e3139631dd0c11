// Movable texts in a real GL scene: Latin-1 and UTF-16 captions drawn with a
// TrueType font made here (DejaVu Sans with Latin-1 and Greek), one quad per
// glyph the font has, rebuilds on change, and the manager's ownership.

#include "tests/support/GraphicsScene.h"

#include "graphics/scene/MovableText.h"
#include "graphics/scene/MovableTextManager.h"

#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/Overlay/OgreFontManager.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Prismane;

namespace
{

const char* const FONT_GROUP = "MovableTextTestFonts";
const char* const FONT = "TestSans";

class MovableTextTest : public TestSupport::GraphicsSceneTest
{
protected:
    void AfterSetup() override
    {
        CreateFont();
        node = Scene()->getRootSceneNode()->createChildSceneNode(
            Camera()->getDerivedPosition() + Camera()->getDerivedDirection() * 10.0f);
    }

    void TearDown() override
    {
        // Texts hold hardware buffers: they go before Ogre does.
        texts.Release();
        GraphicsSceneTest::TearDown();
    }

    /// DejaVu Sans with printable Latin-1 and the Greek letters, made in code.
    void CreateFont()
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.createResourceGroup(FONT_GROUP, true);
        groups.addResourceLocation("/usr/share/fonts/truetype/dejavu", "FileSystem", FONT_GROUP);
        Ogre::FontPtr font = Ogre::FontManager::getSingleton().create(FONT, FONT_GROUP);
        font->setType(Ogre::FT_TRUETYPE);
        font->setSource("DejaVuSans.ttf");
        font->setTrueTypeSize(24);
        font->setTrueTypeResolution(96);
        font->addCodePointRange(Ogre::Font::CodePointRange(32, 126));
        font->addCodePointRange(Ogre::Font::CodePointRange(160, 255));
        font->addCodePointRange(Ogre::Font::CodePointRange(0x391, 0x3C9));
        font->load();
    }

    CMovableText* AttachedText(const std::string& caption)
    {
        CMovableText* text = texts.Create("Label", caption, FONT);
        node->attachObject(text);
        return text;
    }

    static size_t DrawnQuads(CMovableText& text)
    {
        Ogre::RenderOperation operation;
        text.getRenderOperation(operation);
        return operation.vertexData->vertexCount / 6;
    }

    /// The position buffer the text draws from now; holding it keeps a
    /// rebuilt text from reusing it.
    static Ogre::HardwareVertexBufferSharedPtr PositionBuffer(CMovableText& text)
    {
        Ogre::RenderOperation operation;
        text.getRenderOperation(operation);
        return operation.vertexData->vertexBufferBinding->isBufferBound(0)
                   ? operation.vertexData->vertexBufferBinding->getBuffer(0)
                   : Ogre::HardwareVertexBufferSharedPtr();
    }

    static Ogre::Real Width(const std::string& glyph, Ogre::Real height)
    {
        Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName(FONT, FONT_GROUP);
        return font->getGlyphAspectRatio(static_cast<unsigned char>(glyph[0])) * height * 2.0f;
    }

    /// The number of pixels of the last frame that match.
    int CountPixels(const std::function<bool(const Ogre::ColourValue&)>& match)
    {
        const Ogre::Image image = WindowContents();
        int count = 0;
        for (unsigned int y = 0; y < image.getHeight(); ++y)
            for (unsigned int x = 0; x < image.getWidth(); ++x)
                count += match(image.getColourAt(x, y, 0)) ? 1 : 0;
        return count;
    }

    CMovableTextManager texts;
    Ogre::SceneNode* node = nullptr;
};

TEST_F(MovableTextTest, ConstructionRefusesEmptyNameEmptyCaptionAndUnknownFont)
{
    struct Case
    {
        std::string name, caption, font;
        std::function<bool(const Ogre::Exception&)> hasType;
        std::string description, source;
    };
    // Ogre 1.12 tells the error number by the exception's type.
    auto invalidParameters = [](const Ogre::Exception& e) {
        return dynamic_cast<const Ogre::InvalidParametersException*>(&e) != nullptr;
    };
    auto itemNotFound = [](const Ogre::Exception& e) {
        return dynamic_cast<const Ogre::ItemIdentityException*>(&e) != nullptr;
    };
    const Case cases[] = {
        {"", "caption", FONT, invalidParameters, "Trying to create MovableText without name",
         "MovableText::CMovableText"},
        {"Label", "", FONT, invalidParameters, "Trying to create MovableText without caption",
         "MovableText::CMovableText"},
        {"Label", "caption", "NoSuchFont", itemNotFound, "Could not find font NoSuchFont",
         "CMovableText::setFontName"},
    };
    for (const Case& c : cases)
    {
        try
        {
            CMovableText text(c.name, c.caption, c.font, 1.0f, Ogre::ColourValue::White);
            ADD_FAILURE() << "no exception for \"" << c.description << "\"";
        }
        catch (const Ogre::Exception& e)
        {
            EXPECT_TRUE(c.hasType(e)) << c.description;
            EXPECT_EQ(c.description, e.getDescription());
            EXPECT_EQ(c.source, e.getSource());
        }
    }
}

TEST_F(MovableTextTest, Latin1CaptionsDrawOneQuadPerGlyphTheFontHas)
{
    struct Case
    {
        std::string caption;
        size_t quads;
    } cases[] = {
        {"Hello", 5},
        {"caf\xE9", 4},             // café: a byte above 0x7F is its own Latin-1 letter
        {"Gr\xFC\xDF" "e", 5},      // Grüße
        {"\xC3\xA9", 2},            // UTF-8 for é is two Latin-1 letters, Ã and ©
        {"a b", 2},                 // a space advances without a quad
        {"a\x80" "b", 2},           // 0x80 is not in the font: skipped, not fatal
        {"\x01\x02", 0},            // nothing drawable at all
        {"two\nl\xEFnes", 8},       // a line feed leaves no quad either
    };
    CMovableText* text = AttachedText("start");
    for (const Case& c : cases)
    {
        text->setCaption(c.caption);
        EXPECT_TRUE(RenderFrames(2)) << c.caption;
        EXPECT_EQ(c.quads, DrawnQuads(*text)) << c.caption;
        // Room is made for every byte: each is one character.
        Ogre::HardwareVertexBufferSharedPtr buffer = PositionBuffer(*text);
        EXPECT_EQ(c.caption.size() * 6, buffer ? buffer->getNumVertices() : 0) << c.caption;
    }
}

TEST_F(MovableTextTest, WideCaptionsDecodeUtf16AndReportChanges)
{
    CMovableText* text = AttachedText("plain");
    EXPECT_TRUE(text->setWideCaption(u"\u03A9mega \u00DF\U0001F600"));  // the emoji is not in the font
    EXPECT_TRUE(RenderFrames(1));
    EXPECT_EQ(6u, DrawnQuads(*text));
    EXPECT_FALSE(text->setWideCaption(u"\u03A9mega \u00DF\U0001F600"));

    // Switching back to the 8-bit caption shows it again, even unchanged.
    text->setCaption("plain");
    EXPECT_EQ(5u, DrawnQuads(*text));
    EXPECT_TRUE(text->setWideCaption(u"\u03A9mega \u00DF\U0001F600"));
}

TEST_F(MovableTextTest, OnlyRealChangesRebuildTheQuads)
{
    CMovableText* text = AttachedText("Label");
    ASSERT_TRUE(RenderFrames(1));
    struct Change
    {
        const char* what;
        std::function<void()> apply;
        bool rebuilds;
    } changes[] = {
        {"same caption", [&] { text->setCaption("Label"); }, false},
        {"same height", [&] { text->setCharacterHeight(1.0f); }, false},
        {"colour", [&] { text->setColor(Ogre::ColourValue::Red); }, false},
        {"caption", [&] { text->setCaption("Other"); }, true},
        {"height", [&] { text->setCharacterHeight(2.0f); }, true},
        {"alignment", [&] { text->setTextAlignment(1, 0); }, true},
        {"space width", [&] { text->setSpaceWidth(0.25f); }, true},
    };
    for (const Change& change : changes)
    {
        const Ogre::HardwareVertexBufferSharedPtr before = PositionBuffer(*text);
        change.apply();
        ASSERT_TRUE(RenderFrames(1));
        EXPECT_EQ(change.rebuilds, PositionBuffer(*text) != before) << change.what;
    }
}

TEST_F(MovableTextTest, LayoutFollowsHeightSpaceWidthAndAlignment)
{
    const Ogre::Real h = 0.5f;
    const Ogre::Real a = Width("A", h);
    CMovableText* text = AttachedText("A A");
    text->setCharacterHeight(h);
    text->setSpaceWidth(0.25f);
    text->setSpaceWidth(0.0f);
    ASSERT_TRUE(RenderFrames(1));
    // A space width of 0 becomes the width of an A at the current height.
    EXPECT_FLOAT_EQ(a, text->getSpaceWidth());
    EXPECT_FLOAT_EQ(0.0f, text->getBoundingBox().getMinimum().x);
    EXPECT_FLOAT_EQ(3.0f * a, text->getBoundingBox().getMaximum().x);
    EXPECT_FLOAT_EQ(0.5f, text->getBoundingBox().getMaximum().y);
    EXPECT_FLOAT_EQ(0.5f - 2.0f * h, text->getBoundingBox().getMinimum().y);

    // Centred: each line moves left by half its own length; the second line
    // starts at -1 and a line lower.
    text->setCaption("AA\nA");
    text->setTextAlignment(1, 0);
    ASSERT_TRUE(RenderFrames(1));
    EXPECT_FLOAT_EQ(std::min(-a, -1.0f - a * 0.5f), text->getBoundingBox().getMinimum().x);
    EXPECT_FLOAT_EQ(a, text->getBoundingBox().getMaximum().x);
    EXPECT_FLOAT_EQ(0.5f - 4.0f * h, text->getBoundingBox().getMinimum().y);

    // Vertical alignment 1 lifts a single line by its height.
    text->setCaption("A");
    text->setTextAlignment(0, 1);
    ASSERT_TRUE(RenderFrames(1));
    EXPECT_FLOAT_EQ(0.5f + h, text->getBoundingBox().getMaximum().y);
    const Ogre::Vector3 corner = text->getBoundingBox().getMaximum();
    EXPECT_GE(text->getBoundingRadius() + 1e-4f, Ogre::Math::Sqrt(corner.x * corner.x + corner.y * corner.y + 1.0f));
}

TEST_F(MovableTextTest, DrawsFacingTheCameraInItsColour)
{
    CMovableText* text = AttachedText("HHH");
    text->setCharacterHeight(2.0f);
    text->setTextAlignment(1, 2);
    text->setColor(Ogre::ColourValue::Red);
    auto red = [](const Ogre::ColourValue& c) { return c.r > 0.5f && c.g < 0.3f && c.b < 0.3f; };
    auto green = [](const Ogre::ColourValue& c) { return c.g > 0.5f && c.r < 0.3f && c.b < 0.3f; };
    ASSERT_TRUE(RenderFrames(2));
    EXPECT_GT(CountPixels(red), 100);

    text->setColor(Ogre::ColourValue::Green);
    ASSERT_TRUE(RenderFrames(2));
    EXPECT_EQ(0, CountPixels(red));
    EXPECT_GT(CountPixels(green), 100);
}

TEST_F(MovableTextTest, OwnMaterialFollowsOnTopAndLeavesWithTheText)
{
    CMovableText* text = AttachedText("Label");
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    Ogre::MaterialPtr material = materials.getByName("LabelMaterial", Ogre::RGN_AUTODETECT);
    ASSERT_TRUE(material);
    EXPECT_EQ(material, text->getMaterial());
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    EXPECT_FALSE(pass->getLightingEnabled());
    EXPECT_EQ(Ogre::CULL_NONE, pass->getCullingMode());
    EXPECT_TRUE(pass->getDepthCheckEnabled());
    EXPECT_FALSE(pass->getDepthWriteEnabled());

    text->showOnTop(true);
    EXPECT_FALSE(pass->getDepthCheckEnabled());
    EXPECT_TRUE(pass->getDepthWriteEnabled());

    // An unknown font leaves the text drawing as before.
    EXPECT_THROW(text->setFontName("NoSuchFont"), Ogre::Exception);
    EXPECT_EQ(FONT, text->getFontName());
    EXPECT_TRUE(RenderFrames(1));

    EXPECT_TRUE(texts.RemoveInstance("Label"));
    EXPECT_FALSE(materials.resourceExists("LabelMaterial", Ogre::RGN_AUTODETECT));
    EXPECT_EQ(0u, node->numAttachedObjects());
}

TEST_F(MovableTextTest, ManagerRefusesTakenNamesAndReleasesItsTexts)
{
    CMovableText* first = texts.Create("Label", "first", FONT);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(Ogre::ColourValue::White, first->getColor());
    EXPECT_FLOAT_EQ(1.0f, first->getCharacterHeight());
    node->attachObject(first);

    // A second text would have been nobody's, and would have taken the
    // first one's material away.
    EXPECT_EQ(nullptr, texts.Create("Label", "second", FONT));
    EXPECT_EQ(1, texts.GetSize());
    EXPECT_EQ(first, texts.GetInstance("Label"));
    EXPECT_EQ("first", first->getCaption());
    EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists("LabelMaterial", Ogre::RGN_AUTODETECT));
    EXPECT_TRUE(RenderFrames(1));

    ASSERT_NE(nullptr, texts.Create("Other", "other", FONT));
    texts.Release();
    EXPECT_EQ(0, texts.GetSize());
    EXPECT_EQ(0u, node->numAttachedObjects());
    EXPECT_TRUE(RenderFrames(1));
}

}
