// Scripts on real edit boxes, frame windows, sheets, item entries and lists,
// list headers, menu items and multi-column lists: each class answers the
// window's operations and its own, overloads are chosen by the arguments,
// nil for an item or a segment is refused with a Lua error, and values come
// back as copies.

#include "tests/scripting/gui/GuiBindingsFixture.h"

#include <TorvaneApi/GUIEditboxes.h>
#include <TorvaneApi/GUIFrameWindow.h>
#include <TorvaneApi/GUIItemLists.h>
#include <TorvaneApi/GUIMenus.h>
#include <TorvaneApi/GUIMultiColumnLists.h>

#include <map>
#include <string>

namespace
{

using TestSupport::CLuaCase;
using TorvaneApi::IGUIWindow;

class GuiEditBindingsTest : public TestSupport::CGuiBindingsTest
{
protected:
    /// Makes a window of the CEGUI type `type` and publishes it to scripts
    /// as the `Kind` it is, under `name`.
    template <class Kind>
    void Publish(const char* type, const char* name)
    {
        IGUIWindow* window = facade->WindowAdd(type, name, "");
        ASSERT_NE(nullptr, window) << log.Text();
        Kind* kind = dynamic_cast<Kind*>(window);
        ASSERT_NE(nullptr, kind) << type;
        lua.Global(name, kind);
    }

    /// One window of each class, published under its name.
    void PublishAll()
    {
        Publish<TorvaneApi::IGUIEditbox>("TaharezLook/Editbox", "edit");
        Publish<TorvaneApi::IGUIFrameWindow>("TaharezLook/FrameWindow", "frame");
        Publish<TorvaneApi::IGUISheet>("DefaultWindow", "sheet");
        Publish<TorvaneApi::IGUIItemEntry>("TaharezLook/ListboxItem", "entry");
        Publish<TorvaneApi::IGUIItemList>("TaharezLook/ItemListbox", "items");
        Publish<TorvaneApi::IGUIMenuItem>("TaharezLook/MenuItem", "menuitem");
        Publish<TorvaneApi::IGUIMultiColumnList>("TaharezLook/MultiColumnList", "grid");
        Publish<TorvaneApi::IGUIListHeader>("TaharezLook/ListHeader", "bar");
    }
};

TEST_F(GuiEditBindingsTest, EachClassHoldsTheWindowBlockAndItsOwnBindings)
{
    // SetItem is bound in one form of its two (both take a text and three
    // numbers), so the multi-column list holds 120 + 73.
    lua.ExpectBoundCounts({{"IGUIEditbox", 138},
                           {"IGUIFrameWindow", 146},
                           {"IGUISheet", 120},
                           {"IGUIItemEntry", 129},
                           {"IGUIItemList", 120},
                           {"IGUIListHeader", 153},
                           {"IGUIMenuItem", 137},
                           {"IGUIMulticolumnList", 193}});

    // The own names bound more than once, beside the window block's.
    const std::map<std::string, int> block = {{"GetChild", 2},      {"IsAncestor", 3},        {"SetFont", 2},
                                              {"AddChildWindow", 2}, {"RemoveChildWindow", 3}, {"SetMouseCursor", 2}};
    const std::map<std::string, std::map<std::string, int>> own = {
        {"IGUIFrameWindow", {}},
        {"IGUIListHeader", {{"MoveColumn", 2}, {"MoveSegment", 2}}},
        {"IGUIMulticolumnList", {{"AddRow", 2}, {"InsertRow", 2}, {"SetItemSelectState", 2}}}};
    for (const auto& expected : own)
    {
        SCOPED_TRACE(expected.first);
        std::map<std::string, int> found;
        for (const auto& entry : lua.BoundOverloads(expected.first.c_str()))
            if (entry.second > 1 && block.count(entry.first) == 0)
                found.insert(entry);
        EXPECT_EQ(expected.second, found);
    }
    EXPECT_EQ(1, lua.BoundOverloads("IGUIMulticolumnList")["SetItem"]);
}

TEST_F(GuiEditBindingsTest, ClassesAreGlobalsThatMakeNoObjects)
{
    const CLuaCase cases[] = {
        {"type(IGUIEditbox)", "userdata"},      {"type(IGUIFrameWindow)", "userdata"},
        {"type(IGUISheet)", "userdata"},        {"type(IGUIItemEntry)", "userdata"},
        {"type(IGUIItemList)", "userdata"},     {"type(IGUIListHeader)", "userdata"},
        {"type(IGUIMenuItem)", "userdata"},     {"type(IGUIMulticolumnList)", "userdata"},
        {"IGUIMulticolumnList()", "error: "},   {"IGUIEditbox()", "error: "},
    };
    lua.ExpectCases(cases);
}

TEST_F(GuiEditBindingsTest, ScriptsDriveEachWindowKindThroughItsOwnClass)
{
    PublishAll();
    ASSERT_FALSE(HasFatalFailure());
    const CLuaCase cases[] = {
        // Every class answers the window block, IsAbsolute with the flag last set.
        {"(function() local all = {edit, frame, sheet, entry, items, menuitem, grid, bar}"
         " for _, w in ipairs(all) do w:SetAbsolute(true) if not w:IsAbsolute() then return w:GetName() end"
         " w:SetAbsolute(false) if w:IsAbsolute() then return w:GetName() end end return 'all' end)()",
         "all"},
        // A sheet and an item list answer the window operations only.
        {"sheet:GetName()", "sheet"},
        {"items:GetText()", ""},
        {"items.AddItem == nil and items.GetItemCount == nil and sheet.GetColumnCount == nil", "true"},
        {"items:AddItem(entry)", "error: attempt to call method 'AddItem'"},

        // Edit box: names spelled as the interface spells them.
        {"(function() edit:SetText('hello') edit:SetCaratIndex(2) return edit:GetCaratIndex() end)()", "2"},
        {"edit.GetCaretIndex == nil and edit.SetCaretIndex == nil", "true"},
        {"(function() edit:SetSelection(1, 4) return edit:GetSelectionLength() end)()", "3"},
        {"(function() edit:SetReadOnly(true) return edit:IsReadOnly() end)()", "true"},
        {"(function() edit:SetMaxTextLength(8) return edit:GetMaxTextLength() end)()", "8"},
        {"edit:SetSelection(1)", "error: No matching overload"},
        {"edit:SetReadOnly('yes')", "error: No matching overload"},

        // Frame window: roll-up, moving, the cursor setters by names only.
        {"(function() frame:SetRollupEnabled(true) frame:ToggleRollup() return frame:IsRolledup() end)()", "true"},
        {"(function() frame:SetDragMovingEnabled(false) return frame:IsDragMovingEnabled() end)()", "false"},
        // The cursor getters take no argument and give the image as an IGUIImage.
        {"(function() local all = {frame:GetNSSizingCursorImage(), frame:GetEWSizingCursorImage(),"
         " frame:GetNWSESizingCursorImage(), frame:GetNESWSizingCursorImage()}"
         " local kinds = '' for _, image in ipairs(all) do"
         " kinds = kinds .. (tostring(image):match('IGUIImage') or '?') .. ' ' end"
         " return #all .. ' ' .. kinds end)()",
         "4 IGUIImage IGUIImage IGUIImage IGUIImage "},
        {"frame:SetNSSizingCursorImage(frame:GetEWSizingCursorImage())", "error: No matching overload"},
        {"frame:SetNSSizingCursorImage('TaharezLook')", "error: No matching overload"},
        {"frame:GetNSSizingCursorImage('TaharezLook')", "error: No matching overload"},
        // No base is declared: an edit box is no IGUIWindow parameter; the name works.
        {"frame:AddChildWindow(edit)", "error: No matching overload"},
        {"(function() frame:AddChildWindow('edit') return frame:GetChild('edit'):GetName() end)()", "edit"},

        // Item entry and menu item: the entry operations on each class itself.
        {"(function() entry:SetSelectable(true) entry:Select() return entry:IsSelected() end)()", "true"},
        {"entry:GetOwnerList()", "nil"},
        {"(function() menuitem:SetSelectable(true) menuitem:Select() return menuitem:IsSelected() end)()", "true"},
        {"(function() menuitem:Deselect() return menuitem:IsSelected() end)()", "false"},
        {"menuitem:GetPopupMenu()", "nil"},
        {"(function() menuitem:SetPopupMenu(nil) return menuitem:GetPopupMenu() end)()", "nil"},
        {"menuitem.IsHovering ~= nil and entry.IsHovering == nil", "true"},
    };
    lua.ExpectCases(cases);
}

TEST_F(GuiEditBindingsTest, ScriptsFillAMultiColumnListAndReadItsHeader)
{
    PublishAll();
    ASSERT_FALSE(HasFatalFailure());
    // CEGUI's row insertion looks the column up by ID even for an empty row:
    // the column IDs here equal their indexes.
    const CLuaCase cases[] = {
        {"(function() grid:AddColumn('Name', 0, 0.5) grid:AddColumn('Size', 1, 0.25)"
         " return grid:GetColumnCount() end)()",
         "2"},
        // AddRow: by a row ID alone, or with a text item for a column ID.
        {"grid:AddRow(10)", "0"},
        {"grid:AddRow('beta', 7, 0, 11)", "1"},
        {"grid:InsertRow(0, 12)", "0"},
        {"grid:InsertRow('alpha', 8, 1, 0, 13)", "0"},
        {"grid:GetRowCount()", "4"},
        {"grid:GetRowID(0)", "13"},
        {"grid:GetRowWithID(11)", "3"},
        // SetItem with a text and three numbers reaches the one form bound.
        {"(function() local before = grid:GetHighestRowItemHeight(1) grid:SetItem('gamma', 9, 1, 1)"
         " return before == 0 and grid:GetHighestRowItemHeight(1) > 0 end)()",
         "true"},
        {"grid:SetItem('delta', 9, 1)", "error: No matching overload"},
        // Cells by short row and column, items selected by cell.
        {"(function() grid:SetSelectionMode(2) grid:SetItemSelectState(3, 0, true)"
         " return grid:IsItemSelected(3, 0) end)()",
         "true"},
        {"grid:GetSelectedCount()", "1"},
        {"grid:GetColumnWithHeaderText('Size')", "1"},
        {"(function() grid:SetColumnHeaderWidth(0, 0.3)"
         " return string.format('%.2f', grid:GetColumnHeaderWidth(0)) end)()",
         "0.30"},
        {"grid.InitialiseComponents ~= nil and grid.InitializeComponents ~= nil", "true"},
        {"grid.SetSortColumnByID ~= nil and grid.SetSortColumnFromID == nil", "true"},
        {"grid.GetSortDirection == nil and grid.GetSelectionMode == nil", "true"},

        // The header of the list, with the list's columns.
        {"(function() header = grid:GetListHeader() return header:GetColumnCount() end)()", "2"},
        {"header:GetColumnWithText('Size')", "1"},
        {"header.SetSortColumnFromID ~= nil and header.SetSortColumnByID == nil", "true"},
        {"header.GetSortDirection == nil", "true"},
        // A header of its own takes columns and moves them (the width a plain number).
        {"(function() bar:AddColumn('Name', 1, 0.5) bar:AddColumn('Size', 2, 0.25)"
         " bar:InsertColumn('Mid', 3, 0.125, 1) return bar:GetColumnWithText('Mid') end)()",
         "1"},
        {"string.format('%.3f', bar:GetColumnWidth(1))", "0.125"},
        {"(function() bar:SetSortColumnFromID(2) return bar:GetSortColumn() end)()", "2"},
        {"(function() bar:MoveColumn(2, 0) return bar:GetColumnFromID(2) end)()", "0"},   // Size, Name, Mid
        // A segment object picks the segment forms; it comes back as its own class.
        {"tostring(bar:GetSegmentFromColumn(2)):match('IGUIListHeaderSegment')", "IGUIListHeaderSegment"},
        {"bar:GetColumnFromSegment(bar:GetSegmentFromID(3))", "2"},
        {"(function() bar:MoveColumn(0, bar:GetSegmentFromColumn(2)) return bar:GetColumnFromID(2) end)()", "2"},
        {"(function() bar:MoveSegment(bar:GetSegmentFromID(3), 0) return bar:GetColumnFromID(3) end)()", "0"},
        {"(function() bar:MoveSegment(bar:GetSegmentFromID(2), bar:GetSegmentFromID(3))"
         " return bar:GetColumnFromID(2) end)()",
         "0"},
        // Another header's segment is CEGUI's to refuse.
        {"bar:GetColumnFromSegment(grid:GetHeaderSegmentForColumn(0))", "error: is not attached to this ListHeader"},

        // Nil for an item or a segment reaches the wrapper, which refuses it.
        {"grid:GetItemRowIndex(nil)", "error: IGUIMulticolumnList:GetItemRowIndex() threw an exception"},
        {"grid:IsListboxItemInList(nil)", "error: IGUIMulticolumnList:IsListboxItemInList() threw an exception"},
        {"grid:SetItemSelectState(nil, true)", "error: IGUIMulticolumnList:SetItemSelectState() threw an exception"},
        {"header:GetColumnFromSegment(nil)", "error: IGUIListHeader:GetColumnFromSegment() threw an exception"},
        {"bar:MoveSegment(nil, 0)", "error: IGUIListHeader:MoveSegment() threw an exception"},
        {"bar:MoveColumn(0, nil)", "error: IGUIListHeader:MoveColumn() threw an exception"},
        {"bar:SetSortSegment(nil)", "error: IGUIListHeader:SetSortSegment() threw an exception"},
        {"bar:RemoveSegment(nil)", "error: IGUIListHeader:RemoveSegment() threw an exception"},
        {"bar:GetColumnCount()", "3"},

        // Results are copies: changing the area a script got changes no list.
        {"(function() local area = grid:GetListRenderArea() local right = area:GetRight() area:SetRight(right + 50)"
         " return grid:GetListRenderArea():GetRight() == right end)()",
         "true"},
        {"(function() local name = grid:GetName() name = name .. 'x' return grid:GetName() end)()", "grid"},
    };
    lua.ExpectCases(cases);
}

TEST_F(GuiEditBindingsTest, ADestroyedWindowRefusesItsScriptsOperations)
{
    PublishAll();
    ASSERT_FALSE(HasFatalFailure());
    const CLuaCase destroyed[] = {
        {"(function() header = grid:GetListHeader() grid:Destroy() return nil end)()", "nil"},
        {"grid:GetColumnCount()", "error: IGUIMulticolumnList:GetColumnCount() threw an exception"},
        {"header:GetColumnCount()", "error: IGUIListHeader:GetColumnCount() threw an exception"},
        {"edit:GetCaratIndex()", "0"},
    };
    lua.ExpectCases(destroyed);
    facade->WindowRemove("frame");
    const CLuaCase removed[] = {
        {"frame:IsRolledup()", "error: IGUIFrameWindow:IsRolledup() threw an exception"},
        {"sheet:GetName()", "sheet"},
    };
    lua.ExpectCases(removed);
}

}
