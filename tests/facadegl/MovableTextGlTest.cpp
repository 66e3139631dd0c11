// Movable texts through the facade on a real GL application: the registry,
// the API object's setters and alignment, and captions outside ASCII
// (Latin-1 and Greek) drawn over rendered frames.

#include "tests/support/FacadeScene.h"
#include "tests/support/ReleaseProbe.h"
#include "tests/support/RenderTargetImage.h"

#include "tests/support/ThrownException.h"

#include "graphics/bridge/ApiLink.h"
#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/ApiMovableText.h"

#include <Core/CoreException.h>

#include <OGRE/Ogre.h>
#include <OGRE/Overlay/OgreFontManager.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{

using TorvaneApi::IMovableText;

// The name the fixture registers its font under; texts pick their font by this name.
const char* const kLabelFont = "GlSans";
const std::string kFacadeName = "TorvaneApi::CGraphicsAPIInterface::";

// Fixture that loads a font and places a node in front of the camera before each test. Texts are
// driven through the facade's interface and checked on the Prismane object underneath.
class MovableTextGlTest : public TestSupport::FacadeSceneTest
{
protected:
    void AfterSetup() override
    {
        // The font is created ahead of the base setup, so it is ready before a test adds its first
        // text.
        MakeFont();
        FacadeSceneTest::AfterSetup();
        // The node sits ten units along the camera's viewing direction, so a text attached to it
        // is in view wherever the camera starts.
        Scene()
            ->getRootSceneNode()
            ->createChildSceneNode("Anchor", Camera()->getDerivedPosition() + Camera()->getDerivedDirection() * 10.0f);
    }

    /// DejaVu Sans with printable Latin-1 and the Greek letters.
    static void MakeFont()
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        // The group must exist before a location or a font can be put in it.
        groups.createResourceGroup("GlTextFonts", true);
        groups.addResourceLocation("/usr/share/fonts/truetype/dejavu", "FileSystem", "GlTextFonts");
        Ogre::FontPtr font = Ogre::FontManager::getSingleton().create(kLabelFont, "GlTextFonts");
        font->setType(Ogre::FT_TRUETYPE);
        font->setSource("DejaVuSans.ttf");
        // 24 points at 96 dots per inch make glyphs of 24 * 96 / 72 = 32 pixels.
        font->setTrueTypeSize(24);
        font->setTrueTypeResolution(96);
        // load() rasterises the ranges known at that moment, so both must be added before it. A
        // caption with characters outside them needs a further range here.
        font->addCodePointRange(Ogre::Font::CodePointRange(32, 255));
        font->addCodePointRange(Ogre::Font::CodePointRange(0x391, 0x3C9));
        font->load();
    }

    static Prismane::CMovableText& TextOf(IMovableText* text)
    {
        // The cast to a reference throws std::bad_cast for an object of another type, so a mix-up
        // ends the test instead of reading wrong memory. The pointer must not be null.
        return *dynamic_cast<TorvaneApi::CMovableText_&>(*text).GetOgreObject();
    }

    /// The extent of the text's quads once rebuilt.
    static Ogre::AxisAlignedBox Extent(IMovableText* text)
    {
        Ogre::RenderOperation operation;
        // Asking for the render operation makes the text rebuild its quads. The operation itself
        // is dropped; the call must come before the box is read, or the box could still show the
        // previous settings.
        TextOf(text).getRenderOperation(operation);
        return TextOf(text).getBoundingBox();
    }

    /// Green pixels of the last frame (the texts here are green).
    int BrightPixels() { return TestSupport::GreenPixelsOfAFreshFrame(Window()); }

    // Checks the code and the reporting function of the exception thrown by the call. An empty
    // description means the text is not compared.
    void ExpectFailure(int code, const std::string& description, const std::string& operation,
                       const std::function<void()>& call)
    {
        const Core::CCoreException thrown = TestSupport::Thrown(call);
        EXPECT_EQ(code, thrown.GetErrorCode()) << operation;
        EXPECT_EQ(kFacadeName + operation, thrown.GetSourceFunction());
        if (!description.empty())
        {
            EXPECT_EQ(description, thrown.GetDescription()) << operation;
        }
    }

    /// Second links on texts, which tell when a text's links are released;
    /// they outlive the application, should a link stay.
    TestSupport::CReleaseProbe probes[3];
};

// Covers the registry by name, then removal by pointer, by name and all at once.
TEST_F(MovableTextGlTest, TextsAreAddedFoundAttachedAndRemoved)
{
    IMovableText* label = facade->MovableTextAdd("Label", "Hallo", kLabelFont);
    ASSERT_NE(nullptr, label);
    EXPECT_EQ("Label", label->GetName());
    EXPECT_EQ(label, facade->MovableTextGet("Label"));
    ExpectFailure(Core::CCoreException::E_ALREADY_EXISTS,
                  "", "MovableTextAdd", [&] { facade->MovableTextAdd("Label", "Again", kLabelFont); });
    ExpectFailure(Core::CCoreException::E_ALREADY_EXISTS,
                  "", "MovableTextAdd", [&] { facade->MovableTextAdd("Other", "Text", "NoSuchFont"); });
    ExpectFailure(Core::CCoreException::E_ITEM_NOT_FOUND,
                  "There is not movable text object with the specified name available", "MovableTextGet",
                  [&] { facade->MovableTextGet("Missing"); });
    ExpectFailure(Core::CCoreException::E_ITEM_NOT_FOUND,
                  "Not movable text with the specified name in the system", "MovableTextRemove",
                  [&] { facade->MovableTextRemove("Missing"); });
    // Only the same pointer coming back shows that the failed calls left the registered text in
    // place.
    EXPECT_EQ(label, facade->MovableTextGet("Label")) << "a failed removal removes nothing";

    facade->MovableTextAttachToNode(label, "SceneRoot");
    EXPECT_EQ(Scene()->getRootSceneNode(), TextOf(label).getParentSceneNode());
    ExpectFailure(Core::CCoreException::E_ITEM_NOT_FOUND,
                  "", "MovableTextAttachToNode", [&] { facade->MovableTextAttachToNode(label, "Missing"); });
    ASSERT_NE(nullptr, label->GetParentNode());

    // Each removal road frees the API objects linked to the text with it.
    for (int road = 0; road < 3; ++road)
    {
        // The same name is used in each round, so adding it again works only if the previous round
        // really freed it.
        IMovableText* text = facade->MovableTextAdd("Gone", "Bye", kLabelFont);
        TestSupport::CReleaseProbe& probe = probes[road];
        // The probe is linked to the text like an API object and counts its releases, so exactly 1
        // is expected: 0 would be a link left behind, 2 a double release. Each road has its own
        // probe, which keeps the counts apart.
        Prismane::SetApiLink(Prismane::LinkBindingsOf(&TextOf(text)), &probe);
        if (road == 0)
            facade->MovableTextRemove(text);
        else if (road == 1)
            facade->MovableTextRemove("Gone");
        else
            facade->MovableTextRemoveAll();
        EXPECT_EQ(1, probe.releases) << "road " << road;
        ExpectFailure(Core::CCoreException::E_ITEM_NOT_FOUND,
                      "", "MovableTextGet", [&] { facade->MovableTextGet("Gone"); });
    }
}

// Writes through the interface and reads back from the getter or from the text and its material,
// including values that do not survive the trip unchanged.
TEST_F(MovableTextGlTest, SettersReachTheText)
{
    IMovableText* text = facade->MovableTextAdd("Label", "Hallo", kLabelFont);
    EXPECT_TRUE(text->GetTextFlag());
    text->SetTextFlag(false);
    EXPECT_FALSE(text->GetTextFlag());

    text->SetCharacterHeight(12.7f);
    // The height comes back as an unsigned whole number, with the fraction cut off and not
    // rounded: 12.7 gives 12.
    EXPECT_EQ(12u, text->GetCharacterHeight());
    text->SetRenderQueueGroup(300);
    // The group is kept in eight bits, so 300 wraps to 300 - 256 = 44.
    EXPECT_EQ(44, text->GetRenderQueueGroup());
    text->SetColor(TorvaneApi::CColourValue(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_FLOAT_EQ(0.75f, text->GetColor().b);

    // Wide captions go through UTF-16, and the same one again is no change.
    EXPECT_TRUE(text->SetCaption(std::wstring(L"\u03A9mega \u00C4")));
    // SetCaption returns whether the caption changed, so repeating the same text gives false.
    EXPECT_FALSE(text->SetCaption(std::wstring(L"\u03A9mega \u00C4")));
    EXPECT_EQ(std::u16string(u"\u03A9mega \u00C4"), TextOf(text).getWideCaption());
    EXPECT_EQ(std::wstring(L"\u03A9mega \u00C4"), text->GetWideCaption());

    // The pass is fetched once and read after each switch, so ShowOnTop must change this very
    // pass, not swap in another material. Without the depth check the text is drawn over nearer
    // objects.
    const Ogre::Pass* pass = TextOf(text).getMaterial()->getTechnique(0)->getPass(0);
    text->ShowOnTop(true);
    EXPECT_TRUE(text->GetShowOnTop());
    EXPECT_FALSE(pass->getDepthCheckEnabled());
    text->ShowOnTop(false);
    EXPECT_TRUE(pass->getDepthCheckEnabled());

    const Core::CCoreException thrown = TestSupport::Thrown([&] { text->SetPropertyValue("Caption", "x"); });
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, thrown.GetErrorCode());
    EXPECT_EQ("TorvaneApi::CMovableText_::SetPropertyValue", thrown.GetSourceFunction());
}

// Measures the text once before any alignment is set, then expects each alignment to shift that
// box by a fraction of the width and of the character height.
TEST_F(MovableTextGlTest, AlignmentCentresAndRaisesByTheEnginesValues)
{
    IMovableText* text = facade->MovableTextAdd("Label", "A", kLabelFont);
    const float h = 0.5f;
    text->SetCharacterHeight(h);
    // The baseline must be taken before the loop; the first case, with no shift, confirms that it
    // matches left and top.
    const Ogre::AxisAlignedBox plain = Extent(text);
    const float width = plain.getSize().x;
    struct
    {
        TorvaneApi::HORIZONTAL_ALLIGNEMENT horizontal;
        TorvaneApi::VERTICAL_ALLIGNEMENT vertical;
        float left;    ///< relative to the text's width
        float raised;  ///< relative to the character height
    } const cases[] = {
        {TorvaneApi::GGHA_LEFT, TorvaneApi::GGVA_TOP, 0.0f, 0.0f},
        {TorvaneApi::GGHA_LEFT, TorvaneApi::GGVA_CENTER, 0.0f, 0.5f},
        {TorvaneApi::GGHA_LEFT, TorvaneApi::GGVA_BOTTOM, 0.0f, 1.0f},
        {TorvaneApi::GGHA_CENTER, TorvaneApi::GGVA_TOP, -0.5f, 0.0f},
        {TorvaneApi::GGHA_RIGHT, TorvaneApi::GGVA_BOTTOM, -0.5f, 1.0f},
    };
    for (const auto& c : cases)
    {
        text->SetTextAlignment(c.horizontal, c.vertical);
        const Ogre::AxisAlignedBox box = Extent(text);
        // With GGHA_CENTER the left edge moves by -0.5 of the width. With GGVA_BOTTOM the top edge
        // rises by 1.0 * 0.5 = 0.5 units.
        EXPECT_NEAR(plain.getMinimum().x + c.left * width, box.getMinimum().x, 1e-4f) << c.horizontal << c.vertical;
        EXPECT_NEAR(plain.getMaximum().y + c.raised * h, box.getMaximum().y, 1e-4f) << c.horizontal << c.vertical;
    }
}

TEST_F(MovableTextGlTest, NonAsciiCaptionsRenderFrames)
{
    // The bytes are Latin-1 codes, one per letter. A hex escape takes in all hex digits after it,
    // so a letter from a to f straight after one would become part of the code.
    IMovableText* text = facade->MovableTextAdd("Label", "\xC4rger \xFC\xDF", kLabelFont);
    facade->MovableTextAttachToNode(text, "Anchor");
    text->SetCharacterHeight(2.0f);
    text->SetTextAlignment(TorvaneApi::GGHA_CENTER, TorvaneApi::GGVA_CENTER);
    // Pure green, because the pixel counter looks for green.
    text->SetColor(TorvaneApi::CColourValue(0.0f, 1.0f, 0.0f, 1.0f));
    ASSERT_TRUE(RenderFrames(2));
    EXPECT_GT(BrightPixels(), 100);

    // These four capitals lie in the font's Greek range, 0x391 to 0x3C9.
    EXPECT_TRUE(text->SetCaption(std::wstring(L"\u0391\u0392\u0393\u03A9")));
    ASSERT_TRUE(RenderFrames(2));
    EXPECT_GT(BrightPixels(), 100);

    text->SetVisible(false);
    ASSERT_TRUE(RenderFrames(2));
    // A count of 0 with the text hidden also shows that nothing else in the scene is green, so the
    // counts above came from the text.
    EXPECT_EQ(0, BrightPixels());
}

}
