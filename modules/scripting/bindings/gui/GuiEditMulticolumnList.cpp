// The multi-column list: columns, rows, cells, items, selection, sorting
// and its parts, after the window's entries.
//
// Both cell forms of SetItem take a text and three numbers, so luabind
// would find every script call ambiguous: only the form with unsigned
// column ID and row is bound. It reaches every cell, like AddRow and
// InsertRow; the 16-bit form would fold a number past 32767 onto another
// cell without a word.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/gui/GuiEditParts.h"
#include "scripting/bindings/gui/GuiWindowBlock.h"

#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/GUIMultiColumnLists.h>

#include <string>

namespace Quillex
{

namespace
{

using TorvaneApi::IGUIListboxItem;
using TorvaneApi::IGUIMultiColumnList;

typedef unsigned int (IGUIMultiColumnList::*AddEmptyRow)(unsigned int);
typedef unsigned int (IGUIMultiColumnList::*AddTextRow)(const std::string&, unsigned int, unsigned int, unsigned int);
typedef unsigned int (IGUIMultiColumnList::*InsertEmptyRow)(unsigned int, unsigned int);
typedef unsigned int (IGUIMultiColumnList::*InsertTextRow)(const std::string&, unsigned int, unsigned int,
                                                           unsigned int, unsigned int);
typedef void (IGUIMultiColumnList::*SetTextItem)(const std::string&, unsigned int, unsigned int, unsigned int);
typedef void (IGUIMultiColumnList::*SelectItem)(IGUIListboxItem*, bool);
typedef void (IGUIMultiColumnList::*SelectCell)(short, short, bool);

/// User settings, counts, columns and header widths (places 1 to 11).
void DefListColumnQueryEntries(luabind::class_<IGUIMultiColumnList>& bound)
{
    bound.def("IsUserSortControlEnabled", &IGUIMultiColumnList::IsUserSortControlEnabled)
        .def("IsUserColumnSizingEnabled", &IGUIMultiColumnList::IsUserColumnSizingEnabled)
        .def("IsUserColumnDraggingEnabled", &IGUIMultiColumnList::IsUserColumnDraggingEnabled)
        .def("GetColumnCount", &IGUIMultiColumnList::GetColumnCount)
        .def("GetRowCount", &IGUIMultiColumnList::GetRowCount)
        .def("GetSortColumn", &IGUIMultiColumnList::GetSortColumn)
        .def("GetColumnWithID", &IGUIMultiColumnList::GetColumnWithID)
        .def("GetColumnWithHeaderText", &IGUIMultiColumnList::GetColumnWithHeaderText)
        .def("GetTotalColumnHeadersWidth", &IGUIMultiColumnList::GetTotalColumnHeadersWidth)
        .def("GetColumnHeaderWidth", &IGUIMultiColumnList::GetColumnHeaderWidth)
        .def("GetHeaderSegmentForColumn", &IGUIMultiColumnList::GetHeaderSegmentForColumn);
}

/// Items, their cells, searches and the selection (places 12 to 29).
void DefListItemQueryEntries(luabind::class_<IGUIMultiColumnList>& bound)
{
    bound.def("GetItemRowIndex", &IGUIMultiColumnList::GetItemRowIndex)
        .def("GetItemColumnIndex", &IGUIMultiColumnList::GetItemColumnIndex)
        .def("GetItemGridRow", &IGUIMultiColumnList::GetItemGridRow)
        .def("GetItemGridColumn", &IGUIMultiColumnList::GetItemGridColumn)
        .def("GetItemAtGridReference", &IGUIMultiColumnList::GetItemAtGridReference)
        .def("IsListboxItemInColumn", &IGUIMultiColumnList::IsListboxItemInColumn)
        .def("IsListboxItemInRow", &IGUIMultiColumnList::IsListboxItemInRow)
        .def("IsListboxItemInList", &IGUIMultiColumnList::IsListboxItemInList)
        .def("FindColumnItemWithText", &IGUIMultiColumnList::FindColumnItemWithText)
        .def("FindRowItemWithText", &IGUIMultiColumnList::FindRowItemWithText)
        .def("FindListItemWithText", &IGUIMultiColumnList::FindListItemWithText)
        .def("GetFirstSelectedItem", &IGUIMultiColumnList::GetFirstSelectedItem)
        .def("GetNextSelectedItem", &IGUIMultiColumnList::GetNextSelectedItem)
        .def("GetSelectedCount", &IGUIMultiColumnList::GetSelectedCount)
        .def("IsItemSelected", &IGUIMultiColumnList::IsItemSelected)
        .def("GetNominatedSelectionColumnID", &IGUIMultiColumnList::GetNominatedSelectionColumnID)
        .def("GetNominatedSelectionColumn", &IGUIMultiColumnList::GetNominatedSelectionColumn)
        .def("GetNominatedSelectionRow", &IGUIMultiColumnList::GetNominatedSelectionRow);
}

/// Scroll bars, IDs, the render area, the list's parts and its extents
/// (places 30 to 41).
void DefListPartEntries(luabind::class_<IGUIMultiColumnList>& bound)
{
    bound.def("IsVertScrollbarAlwaysShown", &IGUIMultiColumnList::IsVertScrollbarAlwaysShown)
        .def("IsHorzScrollbarAlwaysShown", &IGUIMultiColumnList::IsHorzScrollbarAlwaysShown)
        .def("GetColumnID", &IGUIMultiColumnList::GetColumnID)
        .def("GetRowID", &IGUIMultiColumnList::GetRowID)
        .def("GetRowWithID", &IGUIMultiColumnList::GetRowWithID)
        .def("GetListRenderArea", &IGUIMultiColumnList::GetListRenderArea)
        .def("GetVertScrollbar", &IGUIMultiColumnList::GetVertScrollbar)
        .def("GetHorzScrollbar", &IGUIMultiColumnList::GetHorzScrollbar)
        .def("GetListHeader", &IGUIMultiColumnList::GetListHeader)
        .def("GetTotalRowsHeight", &IGUIMultiColumnList::GetTotalRowsHeight)
        .def("GetWidestColumnItemWidth", &IGUIMultiColumnList::GetWidestColumnItemWidth)
        .def("GetHighestRowItemHeight", &IGUIMultiColumnList::GetHighestRowItemHeight);
}

/// Laying out, columns, rows and cells (places 42 to 55).
void DefListGridEntries(luabind::class_<IGUIMultiColumnList>& bound)
{
    bound.def("InitialiseComponents", &IGUIMultiColumnList::InitialiseComponents)
        .def("ResetList", &IGUIMultiColumnList::ResetList)
        .def("AddColumn", &IGUIMultiColumnList::AddColumn)
        .def("InsertColumn", &IGUIMultiColumnList::InsertColumn)
        .def("RemoveColumn", &IGUIMultiColumnList::RemoveColumn)
        .def("RemoveColumnWithID", &IGUIMultiColumnList::RemoveColumnWithID)
        .def("MoveColumn", &IGUIMultiColumnList::MoveColumn)
        .def("MoveColumnWithID", &IGUIMultiColumnList::MoveColumnWithID)
        .def("AddRow", static_cast<AddEmptyRow>(&IGUIMultiColumnList::AddRow))
        .def("AddRow", static_cast<AddTextRow>(&IGUIMultiColumnList::AddRow))
        .def("InsertRow", static_cast<InsertEmptyRow>(&IGUIMultiColumnList::InsertRow))
        .def("InsertRow", static_cast<InsertTextRow>(&IGUIMultiColumnList::InsertRow))
        .def("RemoveRow", &IGUIMultiColumnList::RemoveRow)
        .def("SetItem", static_cast<SetTextItem>(&IGUIMultiColumnList::SetItem));
}

/// Selection, sorting, scroll bar, updates, widths and user settings
/// (places 56 to 73).
void DefListSettingEntries(luabind::class_<IGUIMultiColumnList>& bound)
{
    bound.def("SetSelectionMode", &IGUIMultiColumnList::SetSelectionMode)
        .def("SetNominatedSelectionColumnID", &IGUIMultiColumnList::SetNominatedSelectionColumnID)
        .def("SetNominatedSelectionColumn", &IGUIMultiColumnList::SetNominatedSelectionColumn)
        .def("SetNominatedSelectionRow", &IGUIMultiColumnList::SetNominatedSelectionRow)
        .def("SetSortDirection", &IGUIMultiColumnList::SetSortDirection)
        .def("SetSortColumn", &IGUIMultiColumnList::SetSortColumn)
        .def("SetSortColumnByID", &IGUIMultiColumnList::SetSortColumnByID)
        .def("SetShowVertScrollbar", &IGUIMultiColumnList::SetShowVertScrollbar)
        .def("ClearAllSelections", &IGUIMultiColumnList::ClearAllSelections)
        .def("SetItemSelectState", static_cast<SelectItem>(&IGUIMultiColumnList::SetItemSelectState))
        .def("SetItemSelectState", static_cast<SelectCell>(&IGUIMultiColumnList::SetItemSelectState))
        .def("HandleUpdatedItemData", &IGUIMultiColumnList::HandleUpdatedItemData)
        .def("SetColumnHeaderWidth", &IGUIMultiColumnList::SetColumnHeaderWidth)
        .def("SetUserSortControlEnabled", &IGUIMultiColumnList::SetUserSortControlEnabled)
        .def("SetUserColumnSizingEnabled", &IGUIMultiColumnList::SetUserColumnSizingEnabled)
        .def("SetUserColumnDraggingEnabled", &IGUIMultiColumnList::SetUserColumnDraggingEnabled)
        .def("AutoSizeColumnHeader", &IGUIMultiColumnList::AutoSizeColumnHeader)
        .def("SetRowID", &IGUIMultiColumnList::SetRowID);
}

}

void BindGuiMulticolumnListClass(lua_State* state)
{
    InstallBindingExceptionHandler();
    luabind::class_<IGUIMultiColumnList> bound("IGUIMulticolumnList");
    DefWindowBlock(bound);
    DefListColumnQueryEntries(bound);
    DefListItemQueryEntries(bound);
    DefListPartEntries(bound);
    DefListGridEntries(bound);
    DefListSettingEntries(bound);
    luabind::module(state)[bound];
}

}
