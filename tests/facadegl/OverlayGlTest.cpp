// Overlays through the facade on a real GL application: a text area in a
// panel of an overlay is drawn once the overlay is shown.

#include "tests/support/FacadeScene.h"
#include "tests/support/RenderTargetImage.h"

#include "graphics/facade/GraphicsAPIInterface.h"

#include <OGRE/Ogre.h>
#include <OGRE/Overlay/OgreFontManager.h>
#include <gtest/gtest.h>

#include <memory>

namespace
{

// Loads a TrueType font straight through Ogre, then builds an overlay, a panel and a text area
// through the facade, and counts green pixels before and after the overlay is shown. The font's
// name joins the two halves: MakeFont registers the font under it and the test hands the same name
// to the text area.
const char* const kFont = "GlOverlaySans";

class OverlayGlTest : public TestSupport::FacadeSceneTest
{
protected:
    void AfterSetup() override
    {
        MakeFont();
        FacadeSceneTest::AfterSetup();
    }

    static void MakeFont()
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        // The true puts the group in Ogre's global pool, so the font can be found by its name
        // alone.
        groups.createResourceGroup("GlOverlayFonts", true);
        groups.addResourceLocation("/usr/share/fonts/truetype/dejavu", "FileSystem", "GlOverlayFonts");
        Ogre::FontPtr font = Ogre::FontManager::getSingleton().create(kFont, "GlOverlayFonts");
        font->setType(Ogre::FT_TRUETYPE);
        font->setSource("DejaVuSans.ttf");
        font->setTrueTypeSize(24);
        font->setTrueTypeResolution(96);
        font->load();
    }

    /// Green pixels of a fresh frame (the text here is green).
    int GreenPixels() { return TestSupport::GreenPixelsOfAFreshFrame(Window()); }
};

TEST_F(OverlayGlTest, TextAreaOfAShownOverlayIsDrawn)
{
    TorvaneApi::IOverlay* hud = facade->OverlayAdd("GlHud");
    TorvaneApi::IOverlayPanelElement* panel = facade->CreateOverlayPanelElement("GlPanel", false);
    panel->SetDimensions(1, 1);
    TorvaneApi::IOverlayTextAreaElement* text = facade->CreateOverlayTextAreaElement("GlText", false);
    // Pixel mode comes before the numbers, so 10, 10 and 300, 100 are taken as pixels.
    text->SetMetricsMode(TorvaneApi::GGMM_PIXELS);
    text->SetPosition(10, 10);
    text->SetDimensions(300, 100);
    text->SetFontName(kFont);
    EXPECT_EQ(kFont, text->GetFontName());
    text->SetCharHeight(64);
    text->SetColour(TorvaneApi::CColourValue(0, 1, 0, 1));
    text->SetCaption("Hallo");
    panel->AddChild(text);
    hud->Add2dElement(panel);

    ASSERT_TRUE(RenderFrames(2));
    // A count of 0 here also shows that nothing else in the scene is green, so the later pixels
    // come from the text.
    EXPECT_EQ(0, GreenPixels()) << "hidden overlays are not drawn";
    hud->Show();
    ASSERT_TRUE(RenderFrames(2));
    EXPECT_GT(GreenPixels(), 100);
}

}
