// Scripts driving the graphics module of a running GL application: a
// script makes a material and walks it down to a texture unit, adds the
// project's text to an overlay and draws into a render texture, and the
// frames that follow show all three.

#include "tests/scripting/BindingsFixture.h"
#include "tests/support/FacadeScene.h"
#include "tests/support/MeshFixtures.h"
#include "tests/support/RenderTargetImage.h"

#include <TorvaneApi/GraphicsOverlays.h>
#include <TorvaneApi/GraphicsResources.h>

#include <OGRE/Ogre.h>
#include <OGRE/Overlay/OgreFontManager.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

const char* const kFont = "ScriptSans";

class ScriptedGraphicsGlTest : public TestSupport::FacadeSceneTest
{
protected:
    void AfterSetup() override
    {
        MakeFont();
        FacadeSceneTest::AfterSetup();
        TestSupport::MakeSharedCubeMesh("ScriptCube");
        // Scripts cannot make overlays nor give a text its font: the project
        // has the overlay and a panel with a text in its font, not yet shown.
        facade->OverlayAdd("ScriptHud");
        TorvaneApi::IOverlayPanelElement* panel = facade->CreateOverlayPanelElement("ProjectPanel", false);
        panel->SetDimensions(1, 1);
        TorvaneApi::IOverlayTextAreaElement* text = facade->CreateOverlayTextAreaElement("ProjectText", false);
        text->SetMetricsMode(TorvaneApi::GGMM_PIXELS);
        text->SetFontName(kFont);
        text->SetCharHeight(48);
        panel->AddChild(text);
        lua.Global("gapi", static_cast<TorvaneApi::IGraphicsInterface*>(facade.get()));
        const Ogre::Vector3 ahead = Camera()->getDerivedPosition() + Camera()->getDerivedDirection() * 6.0f;
        lua.Global("ahead", TorvaneMath::CVector3(ahead.x, ahead.y, ahead.z));
    }

    static void MakeFont()
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.createResourceGroup("ScriptFonts", true);
        groups.addResourceLocation("/usr/share/fonts/truetype/dejavu", "FileSystem", "ScriptFonts");
        Ogre::FontPtr font = Ogre::FontManager::getSingleton().create(kFont, "ScriptFonts");
        font->setType(Ogre::FT_TRUETYPE);
        font->setSource("DejaVuSans.ttf");
        font->setTrueTypeSize(24);
        font->setTrueTypeResolution(96);
        font->load();
    }

    /// Runs `text`; fails the test with the script's error.
    void Run(const std::string& text)
    {
        TorvaneApi::CScriptingError_Struct error;
        ASSERT_TRUE(lua.interpretor.ExecuteText(text, &error)) << error.errorText << "\n" << lua.log.Text();
    }

    /// Pixels of a fresh frame whose colour is `wanted` (each channel within
    /// a tenth).
    int PixelsOf(const Ogre::ColourValue& wanted)
    {
        Ogre::Image image;
        TestSupport::DrawAndReadBackBuffer(Window(), image);
        int count = 0;
        for (std::uint32_t y = 0; y < image.getHeight(); ++y)
            for (std::uint32_t x = 0; x < image.getWidth(); ++x)
            {
                const Ogre::ColourValue c = image.getColourAt(x, y, 0);
                count += std::abs(c.r - wanted.r) < 0.1f && std::abs(c.g - wanted.g) < 0.1f &&
                         std::abs(c.b - wanted.b) < 0.1f;
            }
        return count;
    }

    TestSupport::CLuaHarness lua;
};

TEST_F(ScriptedGraphicsGlTest, AScriptedMaterialOverlayTextAndRenderTextureReachTheFrames)
{
    const Ogre::ColourValue green(0, 1, 0), red(1, 0, 0);
    ASSERT_TRUE(RenderFrames(2));
    ASSERT_EQ(0, PixelsOf(green)) << "the scene starts without green";
    ASSERT_EQ(0, PixelsOf(red)) << "the scene starts without red";

    // A material made and walked down to a texture unit that paints it green.
    Run("local material = gapi:MaterialAdd('Scripted/Tint', 'General')\n"
        "local technique = material:GetNumTechniques() > 0 and material:GetTechnique(0) or material:CreateTechnique()\n"
        "local pass = technique:GetNumPasses() > 0 and technique:GetPass(0) or technique:CreatePass()\n"
        "pass:SetLightingEnabled(false)\n"
        "local unit = pass:CreateTextureUnitState()\n"
        "unit:SetColourOperationEx(Torvane.GLBX_SOURCE1, Torvane.GLBS_MANUAL, Torvane.GLBS_CURRENT,\n"
        "                          ColourValue(0, 1, 0, 1), ColourValue(0, 0, 0, 1), 0)\n"
        "walked = material:GetTechnique(0):GetPass(0):GetNumTextureUnitStates()\n"
        "local node = gapi:NodeAddAsChild('ScriptNode', 'SceneRoot')\n"
        "local cube = gapi:MeshInstanceAdd('ScriptCubeInstance', 'ScriptCube')\n"
        "cube:SetMaterialName('Scripted/Tint')\n"
        "node:AttachMeshInstance(cube)\n"
        "node:SetPosition(ahead)\n");
    EXPECT_EQ("1", lua.Evaluate("walked"));

    // The project's text, placed, coloured and captioned, its panel added
    // to the project's overlay, which is shown.
    Run("local text = gapi:GetOverlayTextAreaElement('ProjectText', false)\n"
        "text:SetPosition(10, 10)\n"
        "text:SetDimensions(300, 100)\n"
        "text:SetColour(ColourValue(1, 0, 0, 1))\n"
        "text:SetCaption('Script')\n"
        "local hud = gapi:OverlayGet('ScriptHud')\n"
        "hud:Add2dElement(gapi:GetOverlayContainer('ProjectPanel', false))\n"
        "hud:Show()\n");

    // A render texture whose viewport clears to blue.
    Run("local target = gapi:RenderTextureCreate('ScriptCanvas', 16, 16, Torvane.GTT_2D, 12)\n"
        "local viewport = target:AddViewport(gapi:CameraAdd('ScriptCanvasCamera'), 0, 0, 0, 1, 1)\n"
        "viewport:SetBackgroundColour(ColourValue(0, 0, 1, 1))\n"
        "viewport:SetClearEveryFrame(true)\n");

    ASSERT_TRUE(RenderFrames(2));
    EXPECT_GT(PixelsOf(green), 200) << "the scripted material paints the cube";
    EXPECT_GT(PixelsOf(red), 30) << "the scripted text is drawn";
    std::vector<std::uint8_t> pixels(16 * 16 * 4);
    facade->TextureGet("ScriptCanvas")->ReadPixelData(pixels.data(), pixels.size(), 0, 0);
    EXPECT_EQ(std::vector<std::uint8_t>({255, 0, 0}), std::vector<std::uint8_t>(pixels.begin(), pixels.begin() + 3))
        << "the render texture holds its viewport's blue (bytes B, G, R)";
}

}
