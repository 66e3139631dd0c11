// Overlays and their elements, viewports and the render window, terrains,
// images, triggered areas and the GPU parameter classes as scripts see
// them, on the graphics module's own objects over a headless Ogre. Viewports
// and render windows need a real window, so only their classes are checked.

#include "tests/support/GpuParametersFixture.h"
#include "tests/support/ThrowUnused.h"
#include "tests/scripting/graphics/GraphicsBindingsFixture.h"

#include "graphics/objects/GpuProgramParameters.h"
#include "graphics/objects/Image.h"


#include <OGRE/OgreGpuProgramParams.h>
#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayManager.h>
#include <OGRE/Overlay/OgreOverlaySystem.h>

#include <memory>

namespace
{

using TestSupport::CLuaCase;
typedef Ogre::GpuProgramParameters OgreGpuParameters;

/// Parameters with a float, a four-float vector, a matrix and an int
/// constant, made by hand: no render system compiles programs here.
Ogre::GpuProgramParametersSharedPtr HandMadeNamedParameters()
{
    static const TestSupport::SGpuConstant constants[] = {
        {"scale", Ogre::GCT_FLOAT1, 0, 1},
        {"tint", Ogre::GCT_FLOAT4, 1, 4},
        {"worldviewproj_matrix", Ogre::GCT_MATRIX_4X4, 5, 16},
        {"count", Ogre::GCT_INT1, 0, 1},
        {"diffuse", Ogre::GCT_SAMPLER2D, 1, 1},
    };
    return TestSupport::MakeNamedGpuParameters(constants, 21, 2);
}

/// Parameters reached by logical index only, as a low-level program's are:
/// each index gets its buffer room when it is first set.
Ogre::GpuProgramParametersSharedPtr MakeIndexedGpuParameters()
{
    auto parameters = std::make_shared<OgreGpuParameters>();
    parameters->_setLogicalIndexes(std::make_shared<Ogre::GpuLogicalBufferStruct>(),
                                   std::make_shared<Ogre::GpuLogicalBufferStruct>(),
                                   std::make_shared<Ogre::GpuLogicalBufferStruct>());
    return parameters;
}

/// A window without a display: the filling operations give fixed numbers,
/// each Update form leaves its letter, the width throws as an engine
/// failure would, and the rest answers defaults.
class CMeasuredWindow : public TorvaneApi::IRenderWindow
{
public:
    void GetMetrics(unsigned int& width, unsigned int& height, unsigned int& colourDepth, int& left, int& top) override
    {
        width = 640;
        height = 480;
        colourDepth = 32;
        left = -10;
        top = 20;
    }
    void GetStatistics(float& lastFPS, float& averageFPS, float& bestFPS, float& worstFPS) override
    {
        lastFPS = 60;
        averageFPS = 50.5f;
        bestFPS = 75;
        worstFPS = 12.25f;
    }
    void Update(bool swapBuffers) override { updates += swapBuffers ? 'S' : 'N'; }
    void Update() override { updates += 'U'; }
    unsigned int GetWidth() override { TestSupport::ThrowUnused("CMeasuredWindow::GetWidth", __LINE__); }

    TorvaneApi::IGraphicsInterface* GetParent() override { return nullptr; }
    void SetFullscreen(bool, unsigned int, unsigned int) override {}
    void Resize(unsigned int, unsigned int) override {}
    void WindowMovedOrResized() override {}
    void Reposition(int, int) override {}
    bool IsVisible() override { return true; }
    bool IsActive() override { return true; }
    bool IsClosed() override { return false; }
    bool IsPrimary() override { return true; }
    void SwapBuffers(bool) override {}
    bool IsFullScreen() override { return false; }
    unsigned int GetHeight() override { return 480; }
    unsigned int GetColourDepth() override { return 32; }
    TorvaneApi::IViewport* AddViewport(TorvaneApi::ICamera*, int, float, float, float, float) override
    {
        return nullptr;
    }
    unsigned short GetNumViewports() override { return 0; }
    TorvaneApi::IViewport* GetViewport(unsigned short) override { return nullptr; }
    void RemoveViewport(int) override {}
    void RemoveAllViewports() override {}
    float GetLastFPS() override { return 60; }
    float GetAverageFPS() override { return 50.5f; }
    float GetBestFPS() override { return 75; }
    float GetWorstFPS() override { return 12.25f; }
    float GetBestFrameTime() override { return 0; }
    float GetWorstFrameTime() override { return 0; }
    void ResetStatistics() override {}
    void SetPriority(unsigned char) override {}
    unsigned char GetPriority() override { return 0; }
    void SetActive(bool) override {}
    void SetAutoUpdated(bool) override {}
    bool IsAutoUpdated() override { return true; }
    void WriteContentsToFile(std::string) override {}
    std::string WriteContentsToTimestampedFile(std::string, std::string) override { return {}; }
    bool RequiresTextureFlipping() override { return false; }
    unsigned int GetTriangleCount() override { return 0; }

    std::string updates;
};

class OverlayBindingsTest : public TestSupport::CGraphicsBindingsTest
{
protected:
    /// The engine's application makes the overlay system; the headless
    /// harness has none. It outlives every fixture, whose facades release
    /// their overlay objects first.
    static void SetUpTestSuite()
    {
        TestSupport::CHeadlessOgre::Root();
        if (Ogre::OverlayManager::getSingletonPtr() == nullptr)
            overlaySystem = new Ogre::OverlaySystem();
    }
    static void TearDownTestSuite()
    {
        delete overlaySystem;
        overlaySystem = nullptr;
    }

    /// An image of the facade's registry, 2 by 2 pixels, red at (1, 0).
    TorvaneApi::IImage* MakeImage(const std::string& name)
    {
        TorvaneApi::IImage* image = headless.facade.ImageAdd(name);
        Ogre::Image* pixels = static_cast<TorvaneApi::CImage*>(image)->GetOgreObject();
        pixels->create(Ogre::PF_BYTE_RGBA, 2, 2);
        for (std::size_t y = 0; y < 2; ++y)
            for (std::size_t x = 0; x < 2; ++x)
                pixels->setColourAt(x == 1 && y == 0 ? Ogre::ColourValue::Red : Ogre::ColourValue::Black, x, y, 0);
        return image;
    }

    static Ogre::OverlaySystem* overlaySystem;
};

Ogre::OverlaySystem* OverlayBindingsTest::overlaySystem = nullptr;

TEST_F(OverlayBindingsTest, EveryClassHoldsItsBindings)
{
    ExpectBoundCounts({
        {"IOverlay", 29},
        {"IOverlayContainer", 24},
        {"IOverlayTextAreaElement", 24},
        {"IOverlayPanelElement", 30},
        {"IOverlayBorderPanelElement", 34},
        {"IViewport", 32},
        {"IRenderWindow", 40},
        {"ITerrain", 2},
        {"ITerrainBrush", 2},
        {"IImage", 18},
        {"ITriggeredArea", 15},
        {"IGPUProgramParameters", 52},
        {"IGPUNamedConstants", 7},
        {"IGPUConstantDefinition", 12},
        {"IGPUAutoConstantEntry", 12},
    });
    // The overloaded names keep one binding per parameter list.
    EXPECT_EQ(2, BoundOverloads("IRenderWindow")["Update"]);
    EXPECT_EQ(9, BoundOverloads("IGPUProgramParameters")["SetConstant"]);
    EXPECT_EQ(9, BoundOverloads("IGPUProgramParameters")["SetNamedConstant"]);
}

TEST_F(OverlayBindingsTest, TheWindowsFilledNumbersComeBackAsResults)
{
    CMeasuredWindow window;
    Global("window", static_cast<TorvaneApi::IRenderWindow*>(&window));
    const CLuaCase cases[] = {
        {"select('#', window:GetMetrics())", "5"},
        {"table.concat({window:GetMetrics()}, ' ')", "640 480 32 -10 20"},
        {"table.concat({window:GetStatistics()}, ' ')", "60 50.5 75 12.25"},
        // The filled numbers are results only: a script cannot pass them.
        {"window:GetMetrics(1, 2, 3, 4, 5)", "error: No matching overload"},
        {"(window:Update(true))", "nil"},
        {"(window:Update())", "nil"},
        {"(window:Update(false))", "nil"},
        {"window:GetWidth()", "error: IRenderWindow:GetWidth() threw an exception"},
        {"window:GetViewport(0)", "nil"},
        {"window.SetFullscreen", "nil"},
    };
    ExpectCases(cases);
    EXPECT_EQ("SUN", window.updates);
}

TEST_F(OverlayBindingsTest, OverlaysAndElementsAnswerScripts)
{
    Global("hud", headless.facade.OverlayAdd("Hud"));
    Global("panel", headless.facade.CreateOverlayPanelElement("Panel", false));
    Global("border", headless.facade.CreateOverlayBorderPanelElement("Border", false));
    Global("text", headless.facade.CreateOverlayTextAreaElement("Text", false));
    Global("node", headless.facade.NodeAdd("Marker"));
    const CLuaCase cases[] = {
        {"hud:GetName()", "Hud"},
        {"hud:SetRotate(Radian(0.5)) or hud:GetRotate():ValueRadians()", "0.5"},
        {"hud:SetScroll(0.25, -0.5) or hud:GetScrollY()", "-0.5"},
        {"hud:SetPropertyValue('Scroll_X', '0.5', nil) or hud:GetPropertyValue('Scroll_X', nil)", "0.5"},
        // The plain element look-ups are refused by the overlay itself.
        {"hud:GetElementAt(0, 0)", "error: IOverlay:GetElementAt() threw an exception"},
        {"hud:OverlayGetElement('Panel')", "error: IOverlay:OverlayGetElement() threw an exception"},
        // A panel goes where a container is taken.
        {"(hud:Add2dElement(panel))", "nil"},
        {"hud:OverlayGetPanelElement('Panel').GetName == nil", "true"},
        {"hud:OverlayGetPanelElement('Panel') ~= nil", "true"},
        {"(hud:Add3dElement(node))", "nil"},
        {"hud.Show(panel)", "error: No matching overload"},
        {"panel:SetTiling(2, 3, 0) or panel:GetTileY()", "3"},
        // The panel answers false whatever was set.
        {"panel:SetTransparent(true) or panel:GetTransparent()", "false"},
        {"panel:SetColour(ColourValue(1, 0, 0, 1)) or panel:GetColour() == ColourValue(1, 0, 0, 1)", "true"},
        {"panel:SetPosition(0.25, 0.5) or panel.GetLeft", "nil"},
        {"panel.AddChild", "nil"},
        {"border:SetBorderSize(0.1, 0.2, 0.3, 0.4) or border.GetTransparent", "nil"},
        {"border:SetTiling(4, 1, 0) or border:GetTileX()", "4"},
        {"text:SetCaption('hello') or text:GetCaption()", "hello"},
        {"text:SetDimensions(0.5, 0.25) or text:GetHeight()", "0.25"},
        {"text.SetFontName", "nil"},
        {"text:SetPropertyValue('Caption', 'kept', nil) or text:GetPropertyValue('Caption', nil)", "kept"},
        {"IOverlay()", "error: "},
    };
    ExpectCases(cases);
    Ogre::Overlay* hud = Ogre::OverlayManager::getSingleton().getByName("Hud");
    ASSERT_NE(nullptr, hud);
    EXPECT_NE(nullptr, hud->getChild("Panel"));
    EXPECT_FLOAT_EQ(0.5f, hud->getRotate().valueRadians());
}

TEST_F(OverlayBindingsTest, ImagesBrushesAndAreasAnswerScripts)
{
    Global("image", MakeImage("Picture"));
    Global("other", headless.facade.ImageAdd("Empty"));
    Global("brush", headless.facade.TerrainAddBrush("Brush", MakeImage("BrushImage"), 3, 5));
    Global("area", headless.facade.TriggeredAreaAdd("Area"));
    Global("node", headless.facade.NodeAdd("Watched"));
    const CLuaCase cases[] = {
        {"image:GetWidth()", "2"},
        {"image:GetBPP()", "32"},
        {"image:GetColourAt(1, 0, 0) == ColourValue(1, 0, 0, 1)", "true"},
        {"image:GetColourAt(2, 0, 0)", "error: IImage:GetColourAt() threw an exception"},
        {"image.GetFormat", "nil"},
        {"other:Copy(image) or other:GetHeight()", "2"},
        {"other:Copy(nil)", "error: IImage:Copy() threw an exception"},
        {"image:Resize(4, 3, 0) or image:GetHeight()", "3"},
        // Only the property operations exist on a brush.
        {"brush:GetPropertyValue('Width', nil)", "3"},
        {"brush.SetWidth", "nil"},
        {"brush.GetName", "nil"},
        {"area:SetCallback(nil) or area:GetCallback()", "nil"},
        {"area:SetSize(Vector3(1, 2, 3)) or area:GetSize():GetY()", "2"},
        // A result is the script's own copy.
        {"area:GetSize():SetX(9) or area:GetSize():GetX()", "1"},
        {"area:AddNodeToCheck(node, 0, Vector3(1, 1, 1)) or area:IsNodeRegisteredToCheck(node)", "true"},
        {"area:RemoveNodeFromChecking(node) or area:IsNodeRegisteredToCheck(node)", "false"},
        // Nil reaches the operation as a null node, which the area refuses.
        {"area:IsNodeInTriggerArea(nil)", "error: ITriggeredArea:IsNodeInTriggerArea() threw an exception"},
        {"area.SetEventableInterface", "nil"},
        {"area:SetPosition(image)", "error: No matching overload"},
    };
    ExpectCases(cases);
}

TEST_F(OverlayBindingsTest, RemovedObjectsRefuseTheirCalls)
{
    Global("area", headless.facade.TriggeredAreaAdd("Gone"));
    Global("image", headless.facade.ImageAdd("GoneImage"));
    Global("text", headless.facade.CreateOverlayTextAreaElement("GoneText", false));
    Global("brush", headless.facade.TerrainAddBrush("GoneBrush", MakeImage("GoneBrushImage"), 3, 3));
    headless.facade.TriggeredAreaRemove("Gone");
    headless.facade.TerrainRemoveBrush("GoneBrush");
    headless.facade.ImageRemove("GoneImage");
    headless.facade.DestroyOverlayElement("GoneText", false);
    const CLuaCase cases[] = {
        {"area:GetSize()", "error: GetSize(ITriggeredArea&)"},
        {"image:GetWidth()", "error: GetWidth(IImage&)"},
        {"text:GetCaption()", "error: GetCaption(IOverlayTextAreaElement&)"},
        {"brush:GetPropertyValue('Width', nil)", "error: GetPropertyValue(ITerrainBrush&"},
    };
    ExpectCases(cases);
}

TEST_F(OverlayBindingsTest, GpuParametersPickTheirOverloadsAndHandOutTheirParts)
{
    TorvaneApi::CGPUProgramParameters parameters(HandMadeNamedParameters(), nullptr);
    TorvaneApi::CGPUProgramParameters source(HandMadeNamedParameters(), nullptr);
    TorvaneApi::CGPUProgramParameters indexed(MakeIndexedGpuParameters(), nullptr);
    source.SetNamedConstant("scale", 7.0f);
    Global("params", static_cast<TorvaneApi::IGPUProgramParameters*>(&parameters));
    Global("source", static_cast<TorvaneApi::IGPUProgramParameters*>(&source));
    Global("indexed", static_cast<TorvaneApi::IGPUProgramParameters*>(&indexed));
    Global("ACT_TIME", static_cast<int>(OgreGpuParameters::ACT_TIME));
    const CLuaCase cases[] = {
        {"params:HasNamedParameters()", "true"},
        // A number is the float form, a vector the form of its class.
        {"indexed:SetConstant(0, 2.5) or indexed:GetFloatConstantList()[1]", "2.5"},
        {"indexed:SetConstant(1, Vector4(1, 2, 3, 4)) or indexed:GetFloatConstantList()[8]", "4"},
        {"indexed:SetConstant(2, Vector3(5, 6, 7)) or indexed:GetFloatConstantList()[11]", "7"},
        {"#indexed:GetFloatConstantList()", "12"},
        {"indexed:SetConstant(3, ColourValue(0.5, 0, 0, 1)) or indexed:GetFloatConstantList()[13]", "0.5"},
        {"indexed:GetFloatLogicalIndexForPhysicalIndex(4)", "1"},
        {"#params:GetFloatConstantList()", "21"},
        // By name a number is the integer form: its fraction is cut off.
        {"params:SetNamedConstant('count', 3.75) or params:GetIntConstantList()[1]", "3"},
        {"params:SetNamedConstant('tint', ColourValue(0.5, 0, 0, 1)) or params:GetFloatConstantList()[2]", "0.5"},
        // Arrays are nil-only: the four array forms all take nil, and the
        // parameters refuse a missing array of a non-zero count.
        {"indexed:SetConstant(0, nil, 1)", "error: Ambiguous"},
        {"params:SetNamedConstant('tint', nil, 1)",
         "error: IGPUProgramParameters:SetNamedConstant() threw an exception"},
        {"params:SetNamedConstant('tint', nil, 1, 4)", "error: Ambiguous"},
        // The list is filled into the script's table; nil is no list.
        {"params:GetAutoConstantList(nil)", "error: No matching overload"},
        {"params:GetConstantDefinition('tint'):GetPhysicalIndex()", "1"},
        {"params:GetConstantDefinition('tint'):GetConstantType()", "4"},
        {"params:GetConstantDefinition('diffuse'):IsSampler()", "true"},
        {"params:GetConstantDefinition('tint').GetParent", "nil"},
        {"params:GetConstantDefinitions():GetFloatBufferSize()", "21"},
        // The constant map is a table keyed by the constants' names.
        {"params:GetConstantDefinitions():GetConstantDefinitionMap().tint:GetPhysicalIndex()", "1"},
        {"params:GetConstantDefinitions():GetConstantDefinitionMap().diffuse:IsSampler()", "true"},
        // A pointer into a buffer has no Lua class.
        {"params:GetFloatPointer(0)", "error: unregistered class"},
        {"params:FindAutoConstantEntry('scale')", "nil"},
        {"params:SetNamedAutoConstantNumber('scale', ACT_TIME, 2.5) or params:GetAutoConstantCount()", "1"},
        {"params:FindAutoConstantEntry('scale'):GetAdditionalDataAsInt()", "2"},
        {"params:FindAutoConstantEntry('scale'):GetAutoConstantType() == ACT_TIME", "true"},
        {"(function() local list = {} params:GetAutoConstantList(list) return #list .. ' ' .. "
         "tostring(list[1]:GetAutoConstantType() == ACT_TIME) end)()",
         "1 true"},
        {"params:ClearNamedAutoConstant('scale') or params:HasAutoConstants()", "false"},
        {"params:CopyConstantsFrom(source) or params:GetFloatConstantList()[1]", "7"},
        {"params.FindNamedConstantDefinition", "nil"},
    };
    ExpectCases(cases);
}

}
