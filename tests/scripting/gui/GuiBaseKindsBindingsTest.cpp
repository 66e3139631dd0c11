// Buttons, check boxes, combo boxes, list boxes and header segments as
// scripts hold them: each kind answers the window's entries and its own,
// and nothing another kind or the window has on top.

#include "tests/scripting/gui/GuiBindingsFixture.h"

#include <Core/CoreException.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUICombobox.h>
#include <TorvaneApi/GUIEditboxes.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/GUIMultiColumnLists.h>
#include <TorvaneApi/GUIResources.h>

#include <cctype>
#include <string>

namespace
{

using TestSupport::CLuaCase;
using TorvaneApi::IGUIWindow;

class GuiBaseKindsBindingsTest : public TestSupport::CGuiBindingsTest
{
protected:
    void SetUp() override
    {
        CGuiBindingsTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        IGUIWindow* sheet = facade->WindowAdd("DefaultWindow", "Sheet", "");
        facade->SetRootSheet(sheet);
        button = Add<TorvaneApi::IGUIButton>(sheet, "TaharezLook/Button", "Button");
        Add<TorvaneApi::IGUICheckbox>(sheet, "TaharezLook/Checkbox", "Check");
        Add<TorvaneApi::IGUICombobox>(sheet, "TaharezLook/Combobox", "Combo");
        list = Add<TorvaneApi::IGUIListbox>(sheet, "TaharezLook/Listbox", "List");
        Add<TorvaneApi::IGUIListHeaderSegment>(sheet, "TaharezLook/ListHeaderSegment", "Segment");
        lua.Global("buttonWindow", static_cast<IGUIWindow*>(button));
    }

    /// A new window of `type` on `sheet`, handed to scripts as the global
    /// `name` in lower case, an object of interface I's class.
    template <class I>
    I* Add(IGUIWindow* sheet, const char* type, const std::string& name)
    {
        IGUIWindow* window = facade->WindowAdd(type, name, "");
        sheet->AddChildWindow(window);
        I* kind = dynamic_cast<I*>(window);
        EXPECT_NE(kind, nullptr) << type;
        std::string global = name;
        global[0] = static_cast<char>(std::tolower(global[0]));
        lua.Global(global.c_str(), kind);
        return kind;
    }

    TorvaneApi::IGUIButton* button = nullptr;
    TorvaneApi::IGUIListbox* list = nullptr;
};

TEST_F(GuiBaseKindsBindingsTest, EveryKindBindsTheWindowBlockThenItsOwnEntries)
{
    lua.ExpectBoundCounts({
        {"IGUIButton", 121},
        {"IGUICheckbox", 123},
        {"IGUICombobox", 162},
        {"IGUIListbox", 154},
        {"IGUIListHeaderSegment", 140},
    });
    const TestSupport::CLuaHarness::COverloadCount overloads[] = {
        {"IGUIListbox", "SetItemSelectState", 2},
        {"IGUIListbox", "EnsureItemIsVisible", 2},
        {"IGUIListHeaderSegment", "SetSizingCursorImage", 2},
        {"IGUIListHeaderSegment", "SetMovingCursorImage", 2},
        {"IGUICheckbox", "IsPushed", 1},
    };
    lua.ExpectOverloadCounts(overloads);
}

TEST_F(GuiBaseKindsBindingsTest, ScriptsReachEachKindsOwnOperations)
{
    const CLuaCase cases[] = {
        // IsPushed is the buttons' and check boxes' own, not the window's
        // nor the combo box's, though the combo box is a button in C++.
        {"button:IsPushed()", "false"},
        {"check:IsPushed()", "false"},
        {"buttonWindow.IsPushed == nil", "true"},
        {"combo.IsPushed == nil", "true"},
        {"(function() button:SetText('Go') return buttonWindow:GetText() end)()", "Go"},
        // The check state goes in as a bool and comes back as a number.
        {"(function() check:SetSelected(true) return check:GetSelected() end)()", "1"},
        {"type(check:GetSelected())", "number"},
        {"(function() check:SetSelected(false) return check:GetSelected() end)()", "0"},
        // The combo box's parts come as their own kinds.
        {"tostring(combo:GetPushButton()):match('^IGUIPushButton') ~= nil", "true"},
        {"tostring(combo:GetEditbox()):match('^IGUIEditbox') ~= nil", "true"},
        {"tostring(combo:GetDropDownList()):match('^IGUIDroplist') ~= nil", "true"},
        // Each list kind has its own spelling of like operations.
        {"combo.IsSortEnabled == nil and list.IsSortedEnabled == nil", "true"},
        {"combo.SetItemSelectState == nil and combo.EnsureItemIsVisible == nil", "true"},
        {"combo.SetMultiselectEnabled == nil and list.UpdateListItemData == nil", "true"},
        {"(function() combo:AddItem('b', 2) combo:AddItem('a', 1) return combo:GetItemCount() end)()", "2"},
        {"combo:GetItemIndex(combo:FindItemWithText('a', nil))", "1"},
        {"combo:GetSelectedItem() == nil", "true"},
        // Selection on the list box by index and by item.
        {"(function() list:SetMultiselectEnabled(true) list:AddItem('zero', 0) list:AddItem('one', 1) "
         "list:AddItem('two', 2) list:SetItemSelectState(2, true) return list:GetSelectedCount() end)()",
         "1"},
        {"list:IsItemSelected(2)", "true"},
        {"(function() list:SetItemSelectState(list:GetItem(0), true) return list:IsItemSelected(0) end)()", "true"},
        {"list:GetItemIndex(list:GetFirstSelectedItem())", "0"},
        {"list:GetItemIndex(list:GetNextSelectedItem(list:GetItem(0)))", "2"},
        {"(function() list:SetItemSelectState(0, false) return list:GetSelectedCount() end)()", "1"},
        // nil for an item reaches the list as none: a list with no such
        // item refuses with a Lua error, or, removing it, does nothing.
        {"list:SetItemSelectState(nil, true)", "error: ListboxItem"},
        {"list:GetItemIndex(nil)", "error: ListboxItem"},
        {"list:EnsureItemIsVisible(nil)", "error: ListboxItem"},
        {"(function() list:RemoveItem(nil) return list:GetItemCount() end)()", "3"},
        {"list:SetItemSelectState('two', true)", "error: "},
        {"combo:GetItemIndex(nil)", "error: ListboxItem"},
        // A rectangle result is the script's own copy.
        {"(function() local r = list:GetListRenderArea() r:SetLeft(-500) "
         "return list:GetListRenderArea():GetLeft() ~= -500 end)()",
         "true"},
        // The segment's own settings, its sort direction set only.
        {"(function() segment:SetClickable(false) return segment:IsClickable() end)()", "false"},
        {"(function() segment:SetSizingEnabled(true) return segment:IsSizingEnabled() end)()", "true"},
        {"segment.GetSortDirection == nil", "true"},
        {"(function() segment:SetSortDirection(Torvane.GSD_ASCENDING) return 'set' end)()", "set"},
        {"(function() segment:SetSizingCursorImage(nil) return segment:GetSizingCursorImage() end)()", "nil"},
        {"(function() segment:SetMovingCursorImage('TaharezLook', 'MouseArrow') "
         "return segment:GetMovingCursorImage() ~= nil end)()",
         "true"},
        {"segment:SetMovingCursorImage('TaharezLook')", "error: "},
    };
    lua.ExpectCases(cases);
}

// A script may keep an item the list has deleted since: every use of it
// through the list is refused as a Lua error, the list stays as it was.
TEST_F(GuiBaseKindsBindingsTest, DeletedItemsAreRefusedAsLuaErrors)
{
    const CLuaCase cases[] = {
        {"(function() gone = list:AddItem('gone', 1) kept = list:AddItem('kept', 2) list:RemoveItem(gone) "
         "return list:GetItemCount() end)()",
         "1"},
        {"list:IsItemInList(gone)", "error: IGUIListbox:IsItemInList() threw an exception"},
        {"list:SetItemSelectState(gone, true)", "error: IGUIListbox:SetItemSelectState() threw an exception"},
        {"list:InsertItem('new', 3, gone)", "error: IGUIListbox:InsertItem() threw an exception"},
        {"list:GetItemCount()", "1"},
        {"(function() list:ResetList() return list:IsItemInList(kept) end)()", "error: threw an exception"},
    };
    lua.ExpectCases(cases);
    // The refusal is the item wrapper's own: the item is gone.
    TorvaneApi::IGUIListboxItem* gone = list->AddItem("again", 4);
    list->RemoveItem(gone);
    try
    {
        list->IsItemInList(gone);
        ADD_FAILURE() << "a deleted item was taken";
    }
    catch (const Core::CCoreException& failure)
    {
        EXPECT_EQ(Core::E_INVALID_OPERATION, failure.GetErrorCode());
    }
}

// Once a window is destroyed, the scripts' values of it and of its items
// are refused as Lua errors; the other windows' values work on.
TEST_F(GuiBaseKindsBindingsTest, DestroyedWindowsAreRefusedAsLuaErrors)
{
    const CLuaCase destroy[] = {
        {"(function() item = list:AddItem('item', 1) list:Destroy() return 'gone' end)()", "gone"},
        {"list:GetItemCount()", "error: GetItemCount"},
    };
    lua.ExpectCases(destroy);
    // CEGUI deletes a destroyed window, and so its items, with the next frame.
    RenderFrame();
    const CLuaCase cases[] = {
        {"combo:IsItemInList(item)", "error: IGUICombobox:IsItemInList() threw an exception"},
        {"(function() combo:Destroy() check:Destroy() return 'gone' end)()", "gone"},
        {"combo:GetItemCount()", "error: GetItemCount"},
        {"check:GetSelected()", "error: GetSelected"},
        {"button:IsPushed()", "false"},
        {"segment:IsClickable()", "true"},
    };
    lua.ExpectCases(cases);
}

}
