// Scripts on plain GUI windows and on the GUI's resources: the window
// entries every window class repeats, the overloads of windows, fonts and
// images, nil for object parameters, copies as results, and windows whose
// GUI window is gone.

#include "tests/scripting/gui/GuiBindingsFixture.h"

#include "graphics/bridge/GraphicsCeilings.h"
#include "graphics/gui/widgets/GUIWindowRegistry.h"

#include <Core/INIReader.h>

#include <TorvaneApi/GUIResources.h>

#include <map>
#include <string>

namespace
{

using TestSupport::CLuaCase;
using TorvaneApi::IGUIWindow;

/// A sheet of 200 x 100 pixels with a button "UwButton" (identifier 7) and a
/// plain child "UwPane" on it, and the resources scripts reach: the default
/// font and cursor image, a new texture with an image set on it, and the
/// scheme. All are globals of the script as their declared classes.
class GuiWindowBindingsTest : public TestSupport::CGuiBindingsTest
{
protected:
    void SetUp() override
    {
        CGuiBindingsTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        sheet = facade->WindowAdd("DefaultWindow", "UwSheet", "");
        facade->SetRootSheet(sheet);
        sheet->SetAbsolute(true);
        sheet->SetPosition(0, 0);
        sheet->SetSize(200, 100);
        button = AddChild("TaharezLook/Button", "UwButton");
        button->SetID(7);
        AddChild("DefaultWindow", "UwPane")->SetID(8);
        texture = facade->TextureAdd();
        imageSet = facade->ImageSetAdd("UwSet", texture);
        lua.Global("sheet", sheet);
        lua.Global("button", button);
        lua.Global("font", facade->GetDefaultFont());
        lua.Global("cursor", facade->GetDefaultMouseCursor());
        lua.Global("texture", texture);
        lua.Global("set", imageSet);
        lua.Global("scheme", facade->GetScheme("TaharezLook"));
    }

    void TearDown() override
    {
        // CEGUI's image sets and textures outlive the facade.
        if (facade && imageSet)
        {
            facade->ImageSetRemove(imageSet);
            facade->TextureRemove(texture);
        }
        CGuiBindingsTest::TearDown();
    }

    IGUIWindow* AddChild(const std::string& type, const std::string& name)
    {
        IGUIWindow* window = facade->WindowAdd(type, name, "");
        sheet->AddChildWindow(window);
        return window;
    }

    IGUIWindow* sheet = nullptr;
    IGUIWindow* button = nullptr;
    TorvaneApi::IGUITexture* texture = nullptr;
    TorvaneApi::IGUIImageSet* imageSet = nullptr;
};

TEST_F(GuiWindowBindingsTest, ClassesHoldTheirBindings)
{
    lua.ExpectBoundCounts({{"IGUIWindow", 120},
                           {"IGUITexture", 7},
                           {"IGUIFont", 20},
                           {"IGUIImage", 12},
                           {"IGUIImageSet", 13},
                           {"IGUIScheme", 6}});
    const std::map<std::string, int> window = lua.BoundOverloads("IGUIWindow");
    EXPECT_EQ(112u, window.size());
    const std::map<std::string, int> overloaded = {{"GetChild", 2},       {"IsAncestor", 3},
                                                   {"SetFont", 2},        {"AddChildWindow", 2},
                                                   {"RemoveChildWindow", 3}, {"SetMouseCursor", 2}};
    for (const auto& name : overloaded)
        EXPECT_EQ(name.second, window.at(name.first)) << name.first;
    EXPECT_EQ(8, lua.BoundOverloads("IGUIFont").at("DrawText"));
    EXPECT_EQ(2, lua.BoundOverloads("IGUIFont").at("GetCharAtPixel"));
    EXPECT_EQ(5, lua.BoundOverloads("IGUIImage").at("Draw"));
}

TEST_F(GuiWindowBindingsTest, OperationsNotListedAreAbsent)
{
    const CLuaCase cases[] = {
        {"sheet.GetParent", "nil"},          {"sheet.GetWideText", "nil"},
        {"sheet.GetUserData", "nil"},        {"sheet.GetVerticalAlignement", "nil"},
        {"sheet.IsPushed", "nil"},           {"texture.GetName", "nil"},
        {"font.GetName", "nil"},             {"font.GetPropertyValue", "nil"},
        {"cursor.SetPropertyValue", "nil"},  {"set.GetImage", "nil"},
        {"scheme.GetPropertyValue", "nil"},
    };
    lua.ExpectCases(cases);
}

TEST_F(GuiWindowBindingsTest, WindowBlockOnARealWindow)
{
    const CLuaCase cases[] = {
        // Type, name and state.
        {"button:GetType()", "TaharezLook/Button"},
        {"button:GetName()", "UwButton"},
        {"button:IsDisabled(false)", "false"},
        {"(button:IsDisabled())", "error: No matching overload"},
        {"sheet:GetChildCount()", "2"},
        {"sheet:GetChildAtIndex(1):GetName()", "UwPane"},
        {"(sheet:GetChildAtIndex(-1))", "error: IGUIWindow:GetChildAtIndex() threw"},
        // Children by name and by identifier, ancestors three ways.
        {"sheet:GetChild('UwButton'):GetID()", "7"},
        {"tostring(sheet:GetChild('UwButton')):sub(1, 17)", "IGUIWindow object"},
        {"sheet:GetChild(8):GetName()", "UwPane"},
        {"(sheet:GetChild(99))", "error: IGUIWindow:GetChild() threw"},
        {"button:IsAncestor('UwSheet')", "true"},
        {"button:IsAncestor(sheet:GetID())", "true"},
        {"button:IsAncestor(sheet)", "true"},
        {"sheet:IsAncestor(button)", "false"},
        {"sheet:IsChild(button)", "true"},
        // The absolute flag decides pixels or fractions of the parent.
        {"button:SetAbsolute(false) or button:IsAbsolute()", "false"},
        {"button:SetWidth(0.5) or button:GetPixelSizeX()", "100"},
        {"button:GetWidth()", "0.5"},
        {"button:SetAbsolute(true) or button:IsAbsolute()", "true"},
        {"button:SetWidth(0.5) or button:GetWidth()", "0.5"},
        {"button:SetPosition(10, 20) or button:GetXPosition() + button:GetYPosition()", "30"},
        // Results are copies the script owns.
        {"button:SetSize(40, 30) or button:GetPixelRect():Width()", "40"},
        {"(function() local r = button:GetPixelRect(); r:SetLeft(-500); return button:GetPixelRect():GetLeft() end)()",
         "10"},
        // Text, font and properties.
        {"button:SetText('Go') or button:GetText()", "Go"},
        {"button:SetFont('DejaVuSans-12') or button:GetFont(false):GetFontHeight(1) > 0", "true"},
        {"button:SetFont(font) or button:GetFont(false):GetTextExtent('Go', 1) > 0", "true"},
        {"button:GetPropertyValue('Text', nil)", "Go"},
        {"button:SetPropertyValue('Text', 'Stop', nil) or button:GetText()", "Stop"},
        // Alignments are the numbers of the constants (2: bottom, right).
        {"button:SetVerticalAlignement(2) or button:GetPropertyValue('Vert_alignment', nil)", "Bottom"},
        {"button:SetHorizontalAlignement(2) or button:GetPropertyValue('Horz_alignment', nil)", "Right"},
        // Children removed by identifier, by name and by window, and added back two ways.
        {"sheet:RemoveChildWindow(8) or sheet:GetChildCount()", "1"},
        {"sheet:AddChildWindow('UwPane') or sheet:GetChildCount()", "2"},
        {"sheet:RemoveChildWindow('UwPane') or sheet:IsChildRecursive(8)", "false"},
        {"sheet:RemoveChildWindow(button) or sheet:IsChild(button)", "false"},
        {"sheet:AddChildWindow(button) or sheet:IsChild(button)", "true"},
        {"(sheet:RemoveChildWindow(99))", "nil"},
        {"sheet:GetChildCount()", "1"},
    };
    lua.ExpectCases(cases);
}

TEST_F(GuiWindowBindingsTest, NilForAnObjectParameter)
{
    // nil reaches the window as a null pointer: queries answer no, and
    // adding nothing as a child is refused with a script error.
    const CLuaCase cases[] = {
        {"sheet:IsChild(nil)", "false"},
        {"button:IsAncestor(nil)", "false"},
        {"(sheet:AddChildWindow(nil))", "error: IGUIWindow:AddChildWindow() threw"},
        {"sheet:GetChildCount()", "2"},
        {"button:SetFont(nil) or button:GetFont(true) ~= nil", "true"},
        {"button:SetTooltip(nil) or button:IsUsingDefaultTooltip()", "true"},
        {"button:SetMouseCursor(nil) or button:GetMouseCursor() ~= nil", "true"},
    };
    lua.ExpectCases(cases);
}

TEST_F(GuiWindowBindingsTest, CursorImageSetters)
{
    const std::string arrow = facade->GetDefaultMouseCursor()->GetName();
    const CLuaCase cases[] = {
        {"button:SetMouseCursor('TaharezLook', 'MouseTarget') or button:GetMouseCursor():GetName()",
         "TaharezLook/MouseTarget"},
        {"button:SetMouseCursor(cursor) or button:GetMouseCursor():GetName()", arrow},
        {"(button:SetMouseCursor('TaharezLook', 'NoSuchImage'))", "error: Image not defined"},
        {"(button:SetMouseCursor('TaharezLook'))", "error: No matching overload"},
        {"(button:SetMouseCursor(texture))", "error: No matching overload"},
    };
    lua.ExpectCases(cases);
}

TEST_F(GuiWindowBindingsTest, ADestroyedWindowsValueRaisesAnError)
{
    IGUIWindow* gone = facade->WindowAdd("TaharezLook/Button", "UwGone", "");
    IGUIWindow* removed = facade->WindowAdd("TaharezLook/Button", "UwRemoved", "");
    lua.Global("gone", gone);
    lua.Global("removed", removed);
    facade->WindowRemove(removed);
    const CLuaCase cases[] = {
        {"gone:Destroy() or 1", "1"},
        {"(gone:GetText())", "error: IGUIWindow:GetText() threw"},
        {"(gone:SetText('x'))", "error: IGUIWindow:SetText() threw"},
        // As a parameter it stands for no window.
        {"sheet:IsChild(gone)", "false"},
        {"(removed:GetName())", "error: IGUIWindow:GetName() threw"},
        {"(removed:Show())", "error: IGUIWindow:Show() threw"},
        {"sheet:GetChildCount()", "2"},
    };
    lua.ExpectCases(cases);
}

TEST_F(GuiWindowBindingsTest, FontOverloads)
{
    // Each drawing form by its arguments: a Rectangle area or a Vector3
    // position, a clip, a formatting number, a colour. The formatted forms
    // answer a line count, the others nothing.
    const CLuaCase cases[] = {
        {"font:DrawText('a', Rectangle(0,0,50,20), 0, Rectangle(0,0,50,20), 0, ColourValue(1,1,1,1), 1, 1)", "0"},
        {"font:DrawText('a', Rectangle(0,0,50,20), 0, Rectangle(0,0,50,20), 0, 1, 1)", "0"},
        {"(font:DrawText('a', Rectangle(0,0,50,20), 0, Rectangle(0,0,50,20), 1, 1))", "nil"},
        {"font:DrawText('a', Rectangle(0,0,50,20), 0, 2, ColourValue(1,1,1,1), 1, 1)", "0"},
        {"font:DrawText('a', Rectangle(0,0,50,20), 0, 2, 1, 1)", "0"},
        {"(font:DrawText('a', Rectangle(0,0,50,20), 0, 1, 1))", "nil"},
        {"(font:DrawText('a', Vector3(1,2,0), Rectangle(0,0,50,20), ColourValue(1,1,1,1), 1, 1))", "nil"},
        {"(font:DrawText('a', Vector3(1,2,0), Rectangle(0,0,50,20), 1, 1))", "nil"},
        {"(font:DrawText('a', Vector3(1,2,0), 0, 1, 1))", "error: No matching overload"},
        {"(font:DrawText('a', Rectangle(0,0,50,20)))", "error: No matching overload"},
        // The character at a pixel, from the start or from an index.
        {"font:GetCharAtPixel('abcdef', 0, 1)", "0"},
        {"font:GetCharAtPixel('abcdef', 2, 0, 1)", "2"},
        {"font:GetCharAtPixel('abcdef', 1000, 1)", "6"},
        {"font:GetFontHeight(2) > font:GetFontHeight(1)", "true"},
        {"font:GetTextExtent('abc', 1) > font:GetTextExtent('a', 1)", "true"},
        {"font:GetFormatedLineCount('a', Rectangle(0,0,50,20), 0, 1)", "0"},
        // The font and its resource group outlive the test: both are left as found.
        {"font:NotifyScreenResolution(320, 240) or 1", "1"},
        {"(function() local g = font:GetDefaultResourceGroup(); font:SetDefaultResourceGroup('Fonts'); "
         "local r = font:GetDefaultResourceGroup(); font:SetDefaultResourceGroup(g); return r end)()",
         "Fonts"},
    };
    lua.ExpectCases(cases);
}

TEST_F(GuiWindowBindingsTest, ImageAndImageSetOperations)
{
    const CLuaCase cases[] = {
        // The five drawing forms: area or position, one colour or four.
        {"cursor:Draw(Rectangle(0,0,8,8), 0, Rectangle(0,0,50,50), ColourValue(1,1,1,1), ColourValue(1,0,0,1), "
         "ColourValue(0,1,0,1), ColourValue(0,0,1,1), 0) or 1",
         "1"},
        {"cursor:Draw(Vector3(1,2,0), 8, 8, Rectangle(0,0,50,50), ColourValue(1,1,1,1), 1) or 1", "1"},
        {"cursor:Draw(Vector3(1,2,0), Rectangle(0,0,50,50), ColourValue(1,1,1,1), 0) or 1", "1"},
        {"cursor:Draw(Vector3(1,2,0), Rectangle(0,0,50,50), ColourValue(1,1,1,1), ColourValue(1,0,0,1), "
         "ColourValue(0,1,0,1), ColourValue(0,0,1,1), 0) or 1",
         "1"},
        {"cursor:Draw(Rectangle(0,0,8,8), 0, Rectangle(0,0,50,50), ColourValue(1,1,1,1), 0) or 1", "1"},
        // The form with a size and four colours is not offered.
        {"cursor:Draw(Vector3(1,2,0), 8, 8, Rectangle(0,0,50,50), ColourValue(1,1,1,1), ColourValue(1,0,0,1), "
         "ColourValue(0,1,0,1), ColourValue(0,0,1,1), 0)",
         "error: No matching overload"},
        {"cursor:GetImagesetName()", "TaharezLook"},
        {"cursor:GetSourceTextureArea():Width() > 0", "true"},
        // An image set on a new texture; its new image is an image object.
        {"set:GetName()", "UwSet"},
        {"set:GetImageCount()", "0"},
        {"tostring(set:GetTexture()):sub(1, 18)", "IGUITexture object"},
        {"tostring(set:AddImage('Dot', 0, 0, 4, 2, 1, 1)):sub(1, 16)", "IGUIImage object"},
        {"set:GetImageCount()", "1"},
        {"(function() set:RemoveImage('Dot'); return set:AddImage('Dot', 0, 0, 4, 2, 1, 1):GetImagesetName() end)()",
         "UwSet"},
        {"set:GetImageCount()", "1"},
        {"set:IsImageDefined('Dot')", "true"},
        {"set:SetNativeResolution(640, 480) or set:GetNativeResolutionX()", "640"},
        {"set:RemoveImage('Dot') or set:IsImageDefined('Dot')", "false"},
        {"texture:GetWidth() >= 0", "true"},
        {"scheme:GetName()", "TaharezLook"},
        {"scheme:ResourcesLoaded()", "true"},
    };
    lua.ExpectCases(cases);
}

// ---- engine objects ----------------------------------------------------------
// (rows: a bomb of GUI windows)

TEST_F(GuiWindowBindingsTest, ABombOfWindowsStopsAtItsCeilingAndCreationWorksOnceBelow)
{
    constexpr int kRoom = 3;
    Prismane::CGraphicsCeilings::Read(
        Core::CIniPairs{{"MaxGuiWindows", std::to_string(TorvaneApi::GuiWindowRegistry::NamedCount() + kRoom)}},
        &lua.log);
    auto run = [&](const std::string& script) {
        TorvaneApi::CScriptingError_Struct error;
        return lua.interpretor.ExecuteText(script, &error) ? std::string() : error.errorText;
    };
    const char* const refusal = "CGUIAPIInterface::WindowAdd refused: Too many GUI windows: the ceiling of";
    const std::string inPcall = "local made, refused, message = 0, 0, ''\n"
                                "for n = 1, 1e7 do\n"
                                "  local ok, e = pcall(function() return guiapi:WindowAdd('DefaultWindow', 'Bomb' .. n, '') end)\n"
                                "  if ok then made = made + 1 else refused = refused + 1 message = tostring(e) end\n"
                                "  if refused == 100 then break end\n"
                                "end\n"
                                "assert(made == 3, 'made ' .. made)\n"
                                "assert(message:find('IGUIInterface:WindowAdd() threw an exception', 1, true), message)";
    const std::string clear = "for n = 1, 3 do guiapi:WindowRemove('Bomb' .. n) end";
    EXPECT_EQ("", run(inPcall));
    const std::string error = run("for n = 1, 1e7 do guiapi:WindowAdd('DefaultWindow', 'More' .. n, '') end");
    EXPECT_TRUE(TestSupport::Contains(error, "IGUIInterface:WindowAdd() threw an exception")) << error;
    EXPECT_EQ(1, lua.log.Count(refusal)) << lua.log.Text();
    // Removed, they leave room again, and a new crossing logs again.
    EXPECT_EQ("", run(clear));
    EXPECT_EQ("", run(inPcall));
    EXPECT_EQ(2, lua.log.Count(refusal)) << lua.log.Text();
    EXPECT_EQ("", run(clear));
    EXPECT_EQ("", run("alive = 1")) << "the interpretor no longer runs scripts";
    Prismane::CGraphicsCeilings::Read(Core::CIniPairs(), nullptr);
}

}
