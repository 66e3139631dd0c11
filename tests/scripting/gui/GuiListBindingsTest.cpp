// Thumbs, title bars, tooltips, drop lists, drag containers, item list
// boxes, list box items and menus as scripts hold them: each window kind
// answers the window's entries and its own, the item answers its own only,
// and a deleted item refuses every call as a Lua error.

#include "tests/scripting/gui/GuiBindingsFixture.h"

#include <Core/CoreException.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIItemLists.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/GUIMenus.h>
#include <TorvaneApi/GUIResources.h>

#include <cctype>
#include <string>

namespace
{

using TestSupport::CLuaCase;
using TorvaneApi::IGUIWindow;

class GuiListBindingsTest : public TestSupport::CGuiBindingsTest
{
protected:
    void SetUp() override
    {
        CGuiBindingsTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        sheet = facade->WindowAdd("DefaultWindow", "Sheet", "");
        facade->SetRootSheet(sheet);
        TorvaneApi::IGUIThumb* thumb = Add<TorvaneApi::IGUIThumb>("TaharezLook/HorizontalScrollbarThumb", "Thumb");
        Add<TorvaneApi::IGUITitlebar>("TaharezLook/Titlebar", "Titlebar");
        Add<TorvaneApi::IGUITooltip>("TaharezLook/Tooltip", "Tooltip");
        droplist = Add<TorvaneApi::IGUIDroplist>("TaharezLook/ComboDropList", "Droplist");
        drag = Add<TorvaneApi::IGUIDragContainer>("DragContainer", "Drag");
        TorvaneApi::IGUIItemListbox* items = Add<TorvaneApi::IGUIItemListbox>("TaharezLook/ItemListbox", "ItemListbox");
        Add<TorvaneApi::IGUIMenu>("TaharezLook/Menubar", "Menu");
        for (const char* name : {"EntryA", "EntryB"})
            items->AddItem(dynamic_cast<TorvaneApi::IGUIItemEntry*>(facade->WindowAdd("TaharezLook/ListboxItem", name, "")));
        // A list box's item, made through the list box.
        list = dynamic_cast<TorvaneApi::IGUIListbox*>(facade->WindowAdd("TaharezLook/Listbox", "List", ""));
        ASSERT_NE(list, nullptr);
        sheet->AddChildWindow(list);
        lua.Global("listItem", list->AddItem("listed", 7));
        lua.Global("thumbWindow", static_cast<IGUIWindow*>(thumb));
        thumbKind = thumb;
    }

    /// A new window of `type` on the sheet, handed to scripts as the global
    /// `name` in lower case, an object of interface I's class.
    template <class I>
    I* Add(const char* type, const std::string& name)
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

    IGUIWindow* sheet = nullptr;
    TorvaneApi::IGUIThumb* thumbKind = nullptr;
    TorvaneApi::IGUIDroplist* droplist = nullptr;
    TorvaneApi::IGUIDragContainer* drag = nullptr;
    TorvaneApi::IGUIListbox* list = nullptr;
};

TEST_F(GuiListBindingsTest, EveryClassBindsItsListedOperations)
{
    lua.ExpectBoundCounts({
        {"IGUIThumb", 129},
        {"IGUITitlebar", 122},
        {"IGUITooltip", 133},
        {"IGUIDroplist", 153},
        {"IGUIDragContainer", 131},
        {"IGUIItemListbox", 131},
        {"IGUIListboxItem", 21},
        {"IGUIMenu", 126},
    });
    const TestSupport::CLuaHarness::COverloadCount overloads[] = {
        {"IGUIDroplist", "SetItemSelectState", 2},
        {"IGUIDroplist", "EnsureItemIsVisible", 2},
        {"IGUIDragContainer", "SetDragCursorImage", 2},
        {"IGUIListboxItem", "SetSelectionColours", 2},
        {"IGUIListboxItem", "SetSelectionBrushImage", 2},
        {"IGUIThumb", "IsPushed", 1},
        {"IGUIListboxItem", "SetPropertyValue", 1},
    };
    lua.ExpectOverloadCounts(overloads);
    const CLuaCase cases[] = {
        {"(function() for _, name in ipairs({'IGUIThumb', 'IGUITitlebar', 'IGUITooltip', 'IGUIDroplist', "
         "'IGUIDragContainer', 'IGUIItemListbox', 'IGUIListboxItem', 'IGUIMenu'}) do "
         "if _G[name] == nil then return name end end return 'all' end)()",
         "all"},
        {"IGUIThumb()", "error: "},
        {"IGUIListboxItem()", "error: "},
    };
    lua.ExpectCases(cases);
}

TEST_F(GuiListBindingsTest, ScriptsReachEachClassesOwnOperations)
{
    const CLuaCase cases[] = {
        // Names the classes leave out, and the spellings that differ.
        {"droplist.GetItemIndex == nil", "true"},
        {"droplist.IsMultiselectEnabled ~= nil and droplist.IsMultiSelectEnabled == nil", "true"},
        {"itemListbox.IsMultiSelectEnabled ~= nil and itemListbox.SetMultiselectEnabled == nil", "true"},
        {"thumb.GetVertRange == nil and thumb.GetHorzRange == nil", "true"},
        {"itemListbox.GetItemFromIndex == nil and itemListbox.FindItemWithText == nil", "true"},
        {"menu.GetItem == nil and menu.GetContentPane == nil", "true"},
        {"listItem.GetUserData == nil and listItem.GetFont == nil", "true"},
        {"listItem.GetName == nil and listItem.Show == nil", "true"},
        {"listItem:GetName()", "error: attempt to call method 'GetName'"},
        {"thumbWindow.IsPushed == nil", "true"},
        // The thumb and the title bar.
        {"thumb:IsPushed()", "false"},
        {"(function() thumb:SetHotTracked(false) return thumb:IsHotTracked() end)()", "false"},
        {"(function() thumb:SetVertFree(true) thumb:SetHorzFree(false) "
         "return tostring(thumb:IsVertFree()) .. tostring(thumb:IsHorzFree()) end)()",
         "truefalse"},
        {"(function() thumb:SetVertRange(1, 9) thumb:SetHorzRange(2, 50) return 'set' end)()", "set"},
        {"(function() titlebar:SetDraggingEnabled(false) return titlebar:IsDraggingEnabled() end)()", "false"},
        // The tooltip takes a window object only.
        {"(function() tooltip:SetHoverTime(0.5) tooltip:SetDisplayTime(2) tooltip:SetFadeTime(0.25) "
         "return tooltip:GetHoverTime() .. ' ' .. tooltip:GetDisplayTime() .. ' ' .. tooltip:GetFadeTime() end)()",
         "0.5 2 0.25"},
        {"(function() tooltip:SetTargetWindow(thumbWindow) return tooltip:GetTargetWindow():GetName() end)()", "Thumb"},
        {"tooltip:SetTargetWindow(thumb)", "error: No matching overload"},
        {"(function() tooltip:SetTargetWindow(nil) return tooltip:GetTargetWindow() end)()", "nil"},
        {"(function() tooltip:ResetTimer() tooltip:PositionSelf() tooltip:SizeSelf() "
         "return type(tooltip:GetTextSizeX()) .. type(tooltip:GetTextSizeY()) end)()",
         "numbernumber"},
        // The drop list: no argument to its first selected item; by index
        // or by item where both are bound.
        {"droplist:GetFirstSelectedItem()", "nil"},
        {"droplist:GetFirstSelectedItem(0)", "error: No matching overload"},
        {"(function() droplist:SetMultiselectEnabled(true) a = droplist:AddItem('a', 1) b = droplist:AddItem('b', 2) "
         "c = droplist:AddItem('c', 3) return droplist:GetItemCount() end)()",
         "3"},
        {"(function() droplist:SetItemSelectState(2, true) return droplist:GetFirstSelectedItem():GetText() end)()", "c"},
        {"(function() droplist:SetItemSelectState(a, true) return droplist:GetSelectedCount() end)()", "2"},
        {"droplist:GetNextSelectedItem(a):GetText()", "c"},
        {"droplist:IsItemSelected(0) and not droplist:IsItemSelected(1)", "true"},
        {"droplist:GetItem(1):GetID() .. droplist:FindItemWithText('b', nil):GetText()", "2b"},
        {"droplist:SetItemSelectState('b', true)", "error: No matching overload"},
        {"(function() droplist:EnsureItemIsVisible(99) droplist:EnsureItemIsVisible(c) return 'shown' end)()", "shown"},
        {"(function() droplist:InsertItem('first', 0, a) return droplist:GetItem(0):GetText() end)()", "first"},
        {"a:GetOwnerWindow():GetName()", "Droplist"},
        {"(function() droplist:RemoveItem(b) return droplist:IsItemInList(a) and droplist:GetItemCount() end)()", "3"},
        {"(function() local r = droplist:GetListRenderArea() local w = r:Width() r:SetRight(r:GetRight() + 100) "
         "return droplist:GetListRenderArea():Width() == w end)()",
         "true"},
        {"tostring(droplist:GetVertScrollbar()):match('^IGUIScrollbar') ~= nil", "true"},
        {"type(droplist:GetTotalItemsHeight()) .. type(droplist:GetWidestItemWidth())", "numbernumber"},
        // nil for an item the list must find is refused as a Lua error.
        {"droplist:SetItemSelectState(nil, true)", "error: "},
        {"droplist:EnsureItemIsVisible(nil)", "error: "},
        // The drag container's cursor by two names or by an image object.
        {"(function() drag:SetDraggingEnabled(false) return tostring(drag:IsDraggingEnabled()) .. "
         "tostring(drag:IsBeingDragged()) end)()",
         "falsefalse"},
        {"(function() drag:SetPixelDragThreshold(4) drag:SetDragAlpha(0.25) "
         "return drag:GetPixelDragThreshold() .. ' ' .. drag:GetDragAlpha() end)()",
         "4 0.25"},
        {"drag:SetDragCursorImage('TaharezLook')", "error: No matching overload"},
        {"drag:GetCurrentDropTarget()", "nil"},
        // The item list box starts its walk at an index.
        {"itemListbox:GetFirstSelectedItem()", "error: No matching overload"},
        {"itemListbox:GetFirstSelectedItem(0)", "nil"},
        {"(function() itemListbox:SetMultiSelectEnabled(true) itemListbox:SelectAllItems() "
         "return itemListbox:GetSelectedCount() end)()",
         "2"},
        {"tostring(itemListbox:GetFirstSelectedItem(0)):match('^IGUIItemEntry') ~= nil", "true"},
        {"itemListbox:GetNextSelectedItem() ~= nil and itemListbox:GetLastSelectedItem() ~= nil", "true"},
        {"itemListbox:GetNextSelectedItemAfter(nil)", "nil"},
        {"(function() itemListbox:ClearAllSelections() itemListbox:SelectRange(1, 1) "
         "return tostring(itemListbox:IsItemSelected(1)) .. itemListbox:GetSelectedCount() end)()",
         "true1"},
        // The menu takes menu items only.
        {"(function() menu:SetItemSpacing(3) menu:SetAllowMultiplePopups(true) "
         "return menu:GetItemSpacing() .. tostring(menu:IsMultiplePopupsAllowed()) end)()",
         "3true"},
        // No item is no item to open: nil is refused, and nothing is open.
        {"menu:ChangePopupMenuItem(nil)", "error: IGUIMenu:ChangePopupMenuItem() threw an exception"},
        {"menu:GetPopupMenuItem()", "nil"},
        {"menu:ChangePopupMenuItem(menu)", "error: No matching overload"},
        // The list box item; results are copies.
        {"listItem:GetText() .. listItem:GetID()", "listed7"},
        {"listItem:GetOwnerWindow():GetName()", "List"},
        {"(function() listItem:SetText('renamed') listItem:SetTooltipText('tip') listItem:SetID(9) "
         "return listItem:GetText() .. listItem:GetTooltipText() .. listItem:GetID() end)()",
         "renamedtip9"},
        {"(function() listItem:SetSelected(true) listItem:SetDisabled(true) "
         "return tostring(listItem:IsSelected()) .. tostring(listItem:IsDisabled()) end)()",
         "truetrue"},
        {"(function() listItem:SetAutoDeleted(false) local was = listItem:IsAutoDeleted() "
         "listItem:SetAutoDeleted(true) return tostring(was) .. tostring(listItem:IsAutoDeleted()) end)()",
         "falsetrue"},
        {"(function() listItem:SetSelectionColours(ColourValue(1, 0, 0, 1)) "
         "return listItem:GetSelectionColours() == ColourValue(1, 0, 0, 1) end)()",
         "true"},
        {"(function() listItem:SetSelectionColours(ColourValue(0, 1, 0, 1), ColourValue(0, 0, 1, 1), "
         "ColourValue(0, 0, 1, 1), ColourValue(0, 0, 1, 1)) colour = listItem:GetSelectionColours() "
         "listItem:SetSelectionColours(ColourValue(0, 0, 0, 1)) return colour == ColourValue(0, 1, 0, 1) end)()",
         "true"},
        {"(function() listItem:SetSelectionBrushImage('TaharezLook', 'MouseArrow') brush = "
         "listItem:GetSelectionBrushImage() listItem:SetSelectionBrushImage(nil) local cleared = "
         "listItem:GetSelectionBrushImage() == nil listItem:SetSelectionBrushImage(brush) "
         "return cleared and listItem:GetSelectionBrushImage() ~= nil end)()",
         "true"},
        {"listItem:SetSelectionBrushImage('TaharezLook')", "error: No matching overload"},
        {"(function() listItem:SetPropertyValue('ID', '11', nil) return listItem:GetPropertyValue('ID', nil) end)()",
         "11"},
        {"listItem:GetPropertyValue('Nope', nil)", "error: IGUIListboxItem:GetPropertyValue() threw an exception"},
        // Every window class keeps the flag the window interface holds.
        {"(function() for _, w in ipairs({thumb, titlebar, tooltip, droplist, drag, itemListbox, menu}) do "
         "w:SetAbsolute(true) if not w:IsAbsolute() then return w:GetName() end w:SetAbsolute(false) "
         "if w:IsAbsolute() then return w:GetName() end end return 'kept' end)()",
         "kept"},
    };
    lua.ExpectCases(cases);
    // The ranges the thumb has no getters for in scripts reached it.
    EXPECT_EQ(TorvaneApi::GUIRange(1.0f, 9.0f), thumbKind->GetVertRange());
    EXPECT_EQ(TorvaneApi::GUIRange(2.0f, 50.0f), thumbKind->GetHorzRange());
}

// The drag cursor by image set and image name, by an image object the
// container handed out, and nil for the GUI's default cursor.
TEST_F(GuiListBindingsTest, DragCursorIsSetByNamesOrByAnImage)
{
    const auto cursorName = [this] {
        TorvaneApi::IGUIImage* image = drag->GetDragCursorImage();
        return image != nullptr ? image->GetName() : std::string("none");
    };
    EXPECT_EQ("set", lua.Evaluate("(function() drag:SetDragCursorImage('TaharezLook', 'GenericBrush') return 'set' end)()"));
    EXPECT_EQ("TaharezLook/GenericBrush", cursorName());
    EXPECT_EQ("true", lua.Evaluate("(function() cursor = drag:GetDragCursorImage() drag:SetDragCursorImage(nil) "
                                   "return tostring(cursor):match('^IGUIImage') ~= nil end)()"));
    EXPECT_NE("TaharezLook/GenericBrush", cursorName());
    EXPECT_EQ("set", lua.Evaluate("(function() drag:SetDragCursorImage(cursor) return 'set' end)()"));
    EXPECT_EQ("TaharezLook/GenericBrush", cursorName());
}

// A script may keep an item its list has deleted since (removed, the list
// reset or destroyed): every call on it is refused as a Lua error.
TEST_F(GuiListBindingsTest, DeletedItemsRefuseEveryCallAsLuaErrors)
{
    const CLuaCase cases[] = {
        {"(function() gone = droplist:AddItem('gone', 1) colour = gone:GetSelectionColours() "
         "droplist:RemoveItem(gone) return droplist:GetItemCount() end)()",
         "0"},
        {"gone:GetText()", "error: IGUIListboxItem:GetText() threw an exception"},
        {"gone:SetSelectionColours(ColourValue())", "error: IGUIListboxItem:SetSelectionColours() threw an exception"},
        {"gone:GetPropertyValue('Text', nil)", "error: IGUIListboxItem:GetPropertyValue() threw an exception"},
        {"gone.GetName == nil and colour ~= nil", "true"},
        {"(function() kept = droplist:AddItem('kept', 2) droplist:ResetList() return kept:GetID() end)()",
         "error: IGUIListboxItem:GetID() threw an exception"},
    };
    lua.ExpectCases(cases);
    facade->WindowRemove(list);
    Windows().cleanDeadPool();   // CEGUI deletes the list, and its items, here
    EXPECT_EQ(lua.Evaluate("listItem:GetText()").compare(0, 7, "error: "), 0);
    // The refusal is the item wrapper's own: the item is gone.
    TorvaneApi::IGUIListboxItem* again = droplist->AddItem("again", 4);
    droplist->RemoveItem(again);
    try
    {
        again->GetText();
        ADD_FAILURE() << "a deleted item answered";
    }
    catch (const Core::CCoreException& failure)
    {
        EXPECT_EQ(Core::E_INVALID_OPERATION, failure.GetErrorCode());
    }
    // A window kind's value outlives its window the same way.
    facade->WindowRemove(droplist);
    Windows().cleanDeadPool();
    EXPECT_EQ(lua.Evaluate("droplist:GetItemCount()").compare(0, 7, "error: "), 0);
}

}
