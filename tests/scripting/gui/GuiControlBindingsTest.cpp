// Scripts on the GUI's controls: multi-line edit boxes, pop-up menus,
// progress bars, push, radio and tab buttons, scrollable panes, scroll bars,
// sliders, spinners and tab controls, each a Lua class of its own with the
// window operations first.

#include "tests/scripting/gui/GuiBindingsFixture.h"

#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIContainers.h>
#include <TorvaneApi/GUIEditboxes.h>
#include <TorvaneApi/GUIMenus.h>
#include <TorvaneApi/GUIResources.h>

#include <string>

namespace
{

using TestSupport::CLuaCase;
using TorvaneApi::IGUIImage;
using TorvaneApi::IGUIMenuItem;
using TorvaneApi::IGUIMultilineEditbox;
using TorvaneApi::IGUIPopupMenu;
using TorvaneApi::IGUIProgressBar;
using TorvaneApi::IGUIRadioButton;
using TorvaneApi::IGUIScrollablePane;
using TorvaneApi::IGUIScrollbar;
using TorvaneApi::IGUISlider;
using TorvaneApi::IGUISpinner;
using TorvaneApi::IGUITabButton;
using TorvaneApi::IGUITabControl;
using TorvaneApi::IGUIThumb;
using TorvaneApi::IGUIWindow;

/// One control of every class on a root sheet, each a global of its own
/// class: `medit`, `popup`, `progress`, `radio`, `pane`, `scrollbar`,
/// `slider`, `spinner`, `tabbutton` and `tabs`; the push button comes from
/// the scroll bar. The tab control holds the pages "First" (ID 2), "2"
/// (ID 7) and "Third" (ID 9), in that order, so a tab's ID, name and
/// position all differ.
class GuiControlBindingsTest : public TestSupport::CGuiBindingsTest
{
protected:
    // Order matters here: Place() adds to `sheet` and AddPage() adds to `tabs`, so the sheet comes
    // before the controls and the tab control before its pages. The test bodies find every global
    // of the class comment already in place.
    void SetUp() override
    {
        CGuiBindingsTest::SetUp();
        // A fatal assertion or a skip in the base set-up only returns from that function, so this
        // one would otherwise carry on and use `facade` after a set-up that stopped early.
        if (HasFatalFailure() || IsSkipped())
            return;
        sheet = facade->WindowAdd("DefaultWindow", "Sheet", "");
        facade->SetRootSheet(sheet);
        // Place() publishes the control to Lua whether or not its result is kept. The pointer is
        // stored where C++ needs it too: `radio` and `spinner` for the tests, `tabs` for
        // AddPage().
        Place<IGUIMultilineEditbox>("medit", "TaharezLook/MultiLineEditbox");
        Place<IGUIPopupMenu>("popup", "TaharezLook/PopupMenu");
        Place<IGUIProgressBar>("progress", "TaharezLook/ProgressBar");
        radio = Place<IGUIRadioButton>("radio", "TaharezLook/RadioButton");
        Place<IGUIScrollablePane>("pane", "TaharezLook/ScrollablePane");
        Place<IGUIScrollbar>("scrollbar", "TaharezLook/VerticalScrollbar");
        Place<IGUISlider>("slider", "TaharezLook/Slider");
        spinner = Place<IGUISpinner>("spinner", "TaharezLook/Spinner");
        Place<IGUITabButton>("tabbutton", "TaharezLook/TabButton");
        tabs = Place<IGUITabControl>("tabs", "TaharezLook/TabControl");
        // The calls' order gives the positions 0, 1 and 2, and the values overlap on purpose: the
        // number 2 is the ID of "First", the string '2' is the name of the page at index 1, and
        // index 2 is "Third". A lookup that mixed up the three keys would return a different page,
        // not the same one by luck.
        AddPage("First", 2);
        AddPage("2", 7);
        AddPage("Third", 9);
    }

    /// A new window of `type` on the sheet, the global `name` as interface I.
    template <class I>
    I* Place(const char* name, const std::string& type)
    {
        // WindowAdd() gives the general window interface, and the cast yields null when the window
        // made for `type` is not an I. The expectation is of the non-fatal kind because gtest's
        // ASSERT forms need a function that returns void; the type name in its message tells which
        // control was wrong.
        auto* window = dynamic_cast<I*>(facade->WindowAdd(type, name, ""));
        EXPECT_NE(window, nullptr) << type;
        sheet->AddChildWindow(window);
        // The pointer passed on has the static type I*, not the IGUIWindow* that WindowAdd()
        // returned, so the script gets the control's own class. The window bears the same name as
        // the global, which is why a script's GetName() on `radio` answers "radio".
        lua.Global(name, window);
        return window;
    }

    /// A plain window as the tab control's next tab.
    void AddPage(const std::string& name, unsigned int id)
    {
        // A page is an ordinary window whose parent is the tab control. Its text stays empty, so
        // tests tell pages apart by name, ID or position and not by a caption.
        IGUIWindow* page = facade->WindowAdd("DefaultWindow", name, "");
        page->SetID(id);
        tabs->AddChildWindow(page);
    }

    // These stay null until SetUp() fills them. The class never deletes what they point to, and a
    // script can destroy a window while its pointer here keeps the old address.
    IGUIWindow* sheet = nullptr;
    IGUIRadioButton* radio = nullptr;
    IGUISpinner* spinner = nullptr;
    IGUITabControl* tabs = nullptr;
};

TEST_F(GuiControlBindingsTest, EachClassHoldsTheWindowBlockAndItsOwnEntries)
{
    // The totals include the window block, which is 120 entries, the count a plain IGUISheet has.
    // IGUIPushButton at 121 thus adds one entry of its own and IGUIProgressBar at 126 adds six.
    // Binding or dropping a single entry changes a total, so the number here has to follow.
    lua.ExpectBoundCounts({{"IGUIMultilineEditbox", 141},
                           {"IGUIPopupMenu", 133},
                           {"IGUIProgressBar", 126},
                           {"IGUIPushButton", 121},
                           {"IGUIRadioButton", 124},
                           {"IGUIScrollablePane", 142},
                           {"IGUIScrollbar", 134},
                           {"IGUISlider", 128},
                           {"IGUISpinner", 130},
                           {"IGUITabButton", 125},
                           {"IGUITabControl", 135}});

    // The second component set-up only where the interface declares one
    // beside the window's.
    struct Setup
    {
        const char* className;
        // The number of entries expected under the name InitialiseComponents, with 0 for a class
        // that does not bind that spelling.
        int initialise;
    };
    const Setup setups[] = {
        {"IGUIMultilineEditbox", 1}, {"IGUIPopupMenu", 0}, {"IGUIProgressBar", 0}, {"IGUIPushButton", 0},
        {"IGUIRadioButton", 0},      {"IGUIScrollablePane", 0}, {"IGUIScrollbar", 1}, {"IGUISlider", 1},
        {"IGUISpinner", 1},          {"IGUITabButton", 0},      {"IGUITabControl", 0},
    };
    for (const Setup& s : setups)
    {
        // The same two expectations run for eleven classes, so the trace is what names the class
        // in a failure message.
        SCOPED_TRACE(s.className);
        std::map<std::string, int> entries = lua.BoundOverloads(s.className);
        EXPECT_EQ(entries["InitializeComponents"], 1);
        // Indexing a std::map with a name it lacks inserts a zero, so an unbound name compares
        // equal to 0 here without a separate lookup. This is also why `entries` is a non-const
        // copy.
        EXPECT_EQ(entries["InitialiseComponents"], s.initialise);
    }

    // Two entries under one name are the pair of forms these operations have: one takes a number
    // as window ID, the other a string as window name.
    std::map<std::string, int> tabEntries = lua.BoundOverloads("IGUITabControl");
    EXPECT_EQ(tabEntries["SetSelectedTab"], 2);
    EXPECT_EQ(tabEntries["MakeTabVisible"], 2);
    EXPECT_EQ(tabEntries["GetTabContents"], 2);
}

TEST_F(GuiControlBindingsTest, TabsAreFoundByTheLuaTypeOfTheArgument)
{
    // The cases share one tab control and depend on their order. IsTabContentsSelected() is true
    // for ID 9 because the case before it selected index 2, and the MakeTabVisible case still
    // reads 2 because showing a tab does not select it. GetTabContents(99) differs from
    // SetSelectedTab(true): the number finds a form to call and fails in the lookup, while the
    // boolean matches no form at all.
    const CLuaCase cases[] = {
        {"tabs:GetTabCount()", "3"},
        // A number is a window ID, a string a name, even one of digits.
        {"tabs:GetTabContents(2):GetName()", "First"},
        {"tabs:GetTabContents('2'):GetName()", "2"},
        {"tabs:GetTabContentsAtIndex(2):GetName()", "Third"},
        {"tabs:GetTabContents(7):GetName()", "2"},
        {"(function() tabs:SetSelectedTab(2) return tabs:GetSelectedTabIndex() end)()", "0"},
        {"(function() tabs:SetSelectedTab('2') return tabs:GetSelectedTabIndex() end)()", "1"},
        {"(function() tabs:SetSelectedTabAtIndex(2) return tabs:GetSelectedTabIndex() end)()", "2"},
        {"tabs:IsTabContentsSelected(tabs:GetTabContents(9))", "true"},
        {"tabs:IsTabContentsSelected(tabs:GetTabContents('First'))", "false"},
        {"(function() tabs:MakeTabVisible('First') tabs:MakeTabVisible(9) tabs:MakeTabVisibleAtIndex(1) "
         "return tabs:GetSelectedTabIndex() end)()",
         "2"},
        // Neither a boolean nor a tab the control lacks reaches a tab.
        {"tabs:SetSelectedTab(true)", "error: No matching overload"},
        {"tabs:GetTabContents()", "error: No matching overload"},
        {"tabs:GetTabContents(99)", "error: "},
        {"tabs:GetTabContentsAtIndex(3)", "error: "},
        {"tabs:IsTabContentsSelected(nil)", "error: "},
        {"type(tabs:GetTabTextPxadding())", "number"},
        {"type(tabs:GetTabHeight())", "number"},
        {"tabs.GetTabTextPadding", "nil"},
        {"tabs.GetTabPanePosition", "nil"},
        // Any number reaches the control; it keeps the two positions it knows.
        {"(function() tabs:SetTabPanePosition(1) tabs:SetTabPanePosition(7) "
         "return tabs:GetPropertyValue('Tab_position', nil) end)()",
         "Bottom"},
    };
    lua.ExpectCases(cases);
}

TEST_F(GuiControlBindingsTest, ControlScriptsReachTheirWindows)
{
    // Later cases build on values set by earlier ones. The slider's 25 is cut to the maximum of 10
    // set before it; the progress goes 0.25 + 0.5 = 0.75, then 0.75 - 0.5 = 0.25; the scroll bar's
    // 500 stops at document size less page size, 100 - 10 = 90. The fractions are exact in binary,
    // so a float prints in Lua as written; 0.1 would show extra digits. Fade times of 0 let the
    // pop-up menu open and close with no time passing between the calls.
    const CLuaCase cases[] = {
        {"(function() slider:SetMaxValue(10) slider:SetCurrentValue(4) slider:SetClickStep(0.5) "
         "return slider:GetCurrentValue() .. ' ' .. slider:GetMaxValue() .. ' ' .. slider:GetClickStep() end)()",
         "4 10 0.5"},
        {"(function() slider:SetCurrentValue(25) return slider:GetCurrentValue() end)()", "10"},
        {"type(slider:GetThumb())", "userdata"},
        {"(function() spinner:SetMinimumValue(-5) spinner:SetMaximumValue(5) spinner:SetStepSize(2) "
         "spinner:SetCurrentValue(3) return spinner:GetCurrentValue() .. ' ' .. spinner:GetMinimumValue() .. "
         "' ' .. spinner:GetMaximumValue() .. ' ' .. spinner:GetStepSize() end)()",
         "3 -5 5 2"},
        {"spinner.GetTextInputMode", "nil"},
        // The text input mode goes through unchecked; the spinner ignores what is no mode.
        {"(function() spinner:SetTextInputMode(1) spinner:SetTextInputMode(9) return 0 end)()", "0"},
        {"(function() progress:SetProgress(0.25) progress:SetStepSize(0.5) progress:Step() "
         "return progress:GetProgress() .. ' ' .. progress:GetStep() end)()",
         "0.75 0.5"},
        {"(function() progress:AdjustProgress(-0.5) return progress:GetProgress() end)()", "0.25"},
        {"(function() scrollbar:SetDocumentSize(100) scrollbar:SetPageSize(10) scrollbar:SetStepSize(3) "
         "scrollbar:SetOverlapSize(1) scrollbar:SetScrollPosition(50) return scrollbar:GetScrollPosition() .. ' ' "
         ".. scrollbar:GetDocumentSize() .. ' ' .. scrollbar:GetPageSize() .. ' ' .. scrollbar:GetStepSize() "
         ".. ' ' .. scrollbar:GetOverlapSize() end)()",
         "50 100 10 3 1"},
        {"(function() scrollbar:SetScrollPosition(500) return scrollbar:GetScrollPosition() end)()", "90"},
        // Push, radio and tab buttons answer IsPushed through their own class.
        {"scrollbar:GetIncreaseButton():IsPushed()", "false"},
        {"scrollbar:GetDecreaseButton():IsPushed()", "false"},
        {"radio:IsPushed()", "false"},
        {"tabbutton:IsPushed()", "false"},
        {"(function() tabbutton:SetSelected(true) return tabbutton:IsSelected() end)()", "true"},
        {"(function() tabbutton:SetTargetWindow(tabs:GetTabContents(9)) "
         "return tabbutton:GetTargetWindow():GetName() end)()",
         "Third"},
        {"(function() tabbutton:SetTargetWindow(nil) return tabbutton:GetTargetWindow() end)()", "nil"},
        // Objects go only where their own class is taken.
        {"tabbutton:SetTargetWindow(pane)", "error: No matching overload"},
        {"tabbutton:SetTargetWindow(scrollbar:GetIncreaseButton())", "error: No matching overload"},
        {"(function() popup:SetFadeInTime(0.5) popup:SetFadeOutTime(0.25) popup:SetItemSpacing(3) "
         "popup:SetAllowMultiplePopups(true) return popup:GetFadeInTime() .. ' ' .. popup:GetFadeOutTime() .. ' ' "
         ".. popup:GetItemSpacing() .. ' ' .. tostring(popup:IsMultiplePopupsAllowed()) end)()",
         "0.5 0.25 3 true"},
        {"(function() popup:SetFadeInTime(0) popup:OpenPopupMenu(false) return popup:IsPopupMenuOpen() end)()", "true"},
        {"(function() popup:SetFadeOutTime(0) popup:ClosePopupMenu(false) return popup:IsPopupMenuOpen() end)()",
         "false"},
        {"popup:GetPopupMenuItem()", "nil"},
        {"popup:ChangePopupMenuItem(nil)", "error: IGUIPopupMenu:ChangePopupMenuItem() threw an exception"},
        {"popup.GetItemCount", "nil"},
        {"popup.AddItem", "nil"},
        {"popup.InitialiseComponents", "nil"},
    };
    lua.ExpectCases(cases);
    // Read through the C++ pointer, these show that the script changed the very window the fixture
    // made. For the input mode this is the one way to check, since scripts have no getter for it:
    // the mode is still the one set by 1 after the call with 9.
    EXPECT_EQ(spinner->GetCurrentValue(), 3.0f);
    EXPECT_EQ(spinner->GetTextInputMode(), static_cast<unsigned int>(TorvaneApi::GGTIM_INTEGER));
}

TEST_F(GuiControlBindingsTest, EditBoxAndPaneScriptsGetCopies)
{
    // The copy cases change a fetched rectangle and then fetch it again: the pane's right edge is
    // still 4000 after SetRight(1) on the first result. Auto-sizing is turned off before the area
    // is set, so the area is the script's and not worked out from the contents. Pane scroll
    // positions are fractions from 0 to 1, hence 5 reads back as 1 and -5 as 0. The selection from
    // 4 to 7 covers "two", a length of 3.
    const CLuaCase cases[] = {
        {"(function() medit:SetText('one two three') medit:SetSelection(4, 7) "
         "return medit:GetSelectionStartIndex() .. ' ' .. medit:GetSelectionEndIndex() .. ' ' .. "
         "medit:GetSelectionLength() end)()",
         "4 7 3"},
        {"(function() medit:SetCaratIndex(2) medit:EnsureCaratIsVisible() return medit:GetCaratIndex() end)()",
         "2"},
        {"(function() medit:SetReadOnly(true) medit:SetWordWrapping(false) medit:SetMaxTextLength(50) "
         "return tostring(medit:IsReadOnly()) .. ' ' .. tostring(medit:IsWordWrapped()) .. ' ' .. "
         "medit:GetMaxTextLength() end)()",
         "true false 50"},
        {"medit:GetLineNumberFromIndex(0)", "0"},
        {"medit:HasInputFocus()", "false"},
        {"type(medit:GetVertScrollbar():GetDocumentSize())", "number"},
        {"medit:GetHorzScrollbar():GetType()", "TaharezLook/HorizontalScrollbar"},
        {"(function() local r = medit:GetTextRenderArea() r:SetLeft(-99) "
         "return medit:GetTextRenderArea():GetLeft() ~= -99 end)()",
         "true"},
        {"(function() pane:SetContentPaneAutoSized(false) pane:SetContentPaneArea(Rectangle(0, 0, 4000, 3000)) "
         "local r = pane:GetContentPaneArea() r:SetRight(1) return pane:GetContentPaneArea():GetRight() .. ' ' .. "
         "tostring(pane:IsContentPaneAutoSized()) end)()",
         "4000 false"},
        {"(function() pane:SetShowVertScrollbar(true) pane:SetShowHorzScrollbar(false) "
         "return tostring(pane:IsVertScrollbarAlwaysShown()) .. ' ' .. tostring(pane:IsHorzScrollbarAlwaysShown()) "
         "end)()",
         "true false"},
        {"(function() pane:SetHorizontalStepSize(0.25) pane:SetHorizontalOverlapSize(0.125) "
         "pane:SetVerticalOverlapSize(0.5) return pane:GetHorizontalStepSize() .. ' ' .. "
         "pane:GetHorizontalOverlapSize() .. ' ' .. pane:GetVerticalOverlapSize() end)()",
         "0.25 0.125 0.5"},
        {"(function() pane:SetVerticalScrollPosition(5) pane:SetHorizontalScrollPosition(-5) "
         "return pane:GetVerticalScrollPosition() .. ' ' .. pane:GetHorizontalScrollPosition() end)()",
         "1 0"},
        {"type(pane:GetVerticalStepSize())", "number"},
        {"pane.SetVerticalStepSize", "nil"},
        {"type(pane:GetViewableArea():Width())", "number"},
        {"pane:GetVertScrollbar():GetType()", "TaharezLook/VerticalScrollbar"},
        // No brush: the selection draws without one.
        {"(function() medit:SetSelectionBrushImage(nil) medit:SetSelection(0, 3) "
         "return medit:GetSelectionBrushImage() end)()",
         "nil"},
    };
    lua.ExpectCases(cases);
    // The last case leaves characters 0 to 3 selected with the brush image set to nil, and this
    // frame draws the edit box in that state. It has to follow the cases, because reading the nil
    // back does not exercise the drawing.
    RenderFrame();
}

TEST_F(GuiControlBindingsTest, NumbersTheGuiCannotTakeAreRefusedAndChangeNothing)
{
    // In Lua 0/0 is NaN and 1/0 is infinity, and neither raises an error in the script itself, so
    // the refusal has to come from the call. NaN compares false with everything, so a plain range
    // clamp could let it through. The first case stores 4 and 10 so that the later reading of "4
    // 10" proves the refused calls left both alone; the progress likewise still reads its initial
    // 0. A Rectangle with an infinite edge can be built, and is refused when the pane is given it.
    const CLuaCase cases[] = {
        {"(function() slider:SetMaxValue(10) slider:SetCurrentValue(4) return 0 end)()", "0"},
        {"slider:SetCurrentValue(0/0)", "error: IGUISlider:SetCurrentValue() threw an exception"},
        {"slider:SetMaxValue(1/0)", "error: IGUISlider:SetMaxValue() threw an exception"},
        {"slider:GetCurrentValue() .. ' ' .. slider:GetMaxValue()", "4 10"},
        {"scrollbar:SetDocumentSize(1/0)", "error: IGUIScrollbar:SetDocumentSize() threw an exception"},
        {"scrollbar:SetScrollPosition(-1/0)", "error: IGUIScrollbar:SetScrollPosition() threw an exception"},
        {"progress:AdjustProgress(0/0)", "error: IGUIProgressBar:AdjustProgress() threw an exception"},
        {"progress:GetProgress()", "0"},
        {"spinner:SetStepSize(0/0)", "error: IGUISpinner:SetStepSize() threw an exception"},
        {"pane:SetContentPaneArea(Rectangle(0, 0, 1/0, 10))",
         "error: IGUIScrollablePane:SetContentPaneArea() threw an exception"},
        {"pane:SetVerticalScrollPosition(0/0)",
         "error: IGUIScrollablePane:SetVerticalScrollPosition() threw an exception"},
        {"popup:SetFadeInTime(1/0)", "error: IGUIPopupMenu:SetFadeInTime() threw an exception"},
        {"popup:SetItemSpacing(0/0)", "error: IGUIPopupMenu:SetItemSpacing() threw an exception"},
    };
    lua.ExpectCases(cases);
}

TEST_F(GuiControlBindingsTest, RadioButtonsReadTheirGroupAndSelection)
{
    // Scripts can read the group and the selection but have no setters for them, so the test
    // changes both from C++. A negative ID checks that the sign survives the way to Lua.
    radio->SetGroupID(-3);
    const CLuaCase unselected[] = {
        {"radio:GetGroupID()", "-3"},
        {"radio:IsSelected()", "false"},
        {"radio:GetSelectedButtonInGroup()", "nil"},
        {"radio.SetSelected", "nil"},
        {"radio.SetGroupID", "nil"},
    };
    // This batch has to run before the button is selected: with no selected button in the group,
    // the lookup gives nil and not an error.
    lua.ExpectCases(unselected);
    radio->SetSelected(true);
    // The same global now gives the new answers, so scripts read the live state of the window. The
    // button is the selected one of group -3 and the lookup therefore returns the button itself.
    const CLuaCase selected[] = {
        {"radio:IsSelected()", "true"},
        {"radio:GetSelectedButtonInGroup():GetName()", "radio"},
        {"radio:GetSelectedButtonInGroup():GetGroupID()", "-3"},
    };
    lua.ExpectCases(selected);
}

TEST_F(GuiControlBindingsTest, EveryClassKeepsItsAbsoluteFlagAndRefusesDestroyedWindows)
{
    // The loop checks the flag both ways, so a getter stuck at one value fails. It returns the
    // name of the first window that answers wrongly, and otherwise the length of the list: ten
    // globals and the scroll bar's push button make 11. Destroying the spinner comes after it,
    // since the loop still uses that window; the Lua global outlives the window and its calls then
    // end in an error.
    const CLuaCase cases[] = {
        {"(function() local all = {medit, popup, progress, radio, pane, scrollbar, slider, spinner, tabbutton, "
         "tabs, scrollbar:GetIncreaseButton()} for _, w in ipairs(all) do w:SetAbsolute(false) "
         "if w:IsAbsolute() then return w:GetName() end w:SetAbsolute(true) "
         "if not w:IsAbsolute() then return w:GetName() end end return #all end)()",
         "11"},
        {"(function() spinner:Destroy() return 0 end)()", "0"},
        {"spinner:GetCurrentValue()", "error: "},
    };
    lua.ExpectCases(cases);
    // The check goes by name because the `spinner` member still holds the address of the window
    // the script destroyed and must not be dereferenced here.
    EXPECT_FALSE(facade->IsWindowPresent("spinner"));
}

}
