#ifndef TORVANEAPI_GUIMULTICOLUMNLISTS_H
#define TORVANEAPI_GUIMULTICOLUMNLISTS_H

// The API objects of the GUI's multi-column lists and their headers.
//
// A column index and a row index are zero-based positions in the grid as
// shown; a column ID and a row ID are numbers the caller gives when adding a
// column or row, and stay with it when columns move or rows sort. A cell is
// named by its row index and its column index, in that order.
//
// Column widths handed in are fractions of the list's (or header's) width,
// whatever the wrapper's absolute setting; widths handed back are the GUI
// library's fraction plus its pixel part (so a width set as 0.25 reads 0.25).
//
// Sort directions: 0 ascending, 1 descending, 2 none (GUI_SORTDIRECTION).
// Selection modes: 0 to 9 (GUI_SELECTIONMODE). A number outside these is
// ignored by the setters.

#include <TorvaneApi/GUIWindow.h>

#include <string>

namespace TorvaneApi
{

class IGUIImage;
class IGUIListboxItem;
class IGUIScrollbar;
class IGUIListHeader;
class IGUIListHeaderSegment;

/// A list of rows and columns under a header of column segments.
class IGUIMultiColumnList : public IGUIWindow
{
public:
    /// Whether clicks on the header sort the list.
    virtual bool IsUserSortControlEnabled() = 0;
    /// Whether the user may size columns.
    virtual bool IsUserColumnSizingEnabled() = 0;
    /// Whether the user may drag columns to another place.
    virtual bool IsUserColumnDraggingEnabled() = 0;
    /// The number of columns.
    virtual unsigned int GetColumnCount() = 0;
    /// The number of rows.
    virtual unsigned int GetRowCount() = 0;
    /// The index of the column the list sorts by.
    virtual unsigned int GetSortColumn() = 0;
    /// The index of the column with that ID.
    virtual unsigned int GetColumnWithID(unsigned int columnId) = 0;
    /// The index of the column whose header shows that text.
    virtual unsigned int GetColumnWithHeaderText(const std::string& text) = 0;
    /// The width of all columns together.
    virtual float GetTotalColumnHeadersWidth() = 0;
    /// The width of a column.
    virtual float GetColumnHeaderWidth(unsigned int column) = 0;
    /// The sort direction (GUI_SORTDIRECTION).
    virtual int GetSortDirection() = 0;
    /// The header segment of a column, wrapped; E_ITEM_NOT_FOUND for no such column.
    virtual IGUIListHeaderSegment* GetHeaderSegmentForColumn(unsigned int column) = 0;
    /// The row index of an item.
    virtual unsigned int GetItemRowIndex(IGUIListboxItem* item) = 0;
    /// The column index of an item.
    virtual unsigned int GetItemColumnIndex(IGUIListboxItem* item) = 0;
    /// The row of an item's cell.
    virtual short GetItemGridRow(IGUIListboxItem* item) = 0;
    /// The column of an item's cell.
    virtual short GetItemGridColumn(IGUIListboxItem* item) = 0;
    /// The item in a cell, wrapped; null for an empty cell, E_ITEM_NOT_FOUND outside the grid.
    virtual IGUIListboxItem* GetItemAtGridReference(short row, short column) = 0;
    /// Whether the item lies in that column.
    virtual bool IsListboxItemInColumn(IGUIListboxItem* item, unsigned int column) = 0;
    /// Whether the item lies in that row.
    virtual bool IsListboxItemInRow(IGUIListboxItem* item, unsigned int row) = 0;
    /// Whether the item lies in the list.
    virtual bool IsListboxItemInList(IGUIListboxItem* item) = 0;
    /// The next item of a column with that text after `start` (null: from the top); null for none.
    virtual IGUIListboxItem* FindColumnItemWithText(const std::string& text, unsigned int column,
                                                    IGUIListboxItem* start) = 0;
    /// The next item of a row with that text after `start` (null: from the left); null for none.
    virtual IGUIListboxItem* FindRowItemWithText(const std::string& text, unsigned int row, IGUIListboxItem* start) = 0;
    /// The next item of the list with that text after `start` (null: from the first); null for none.
    virtual IGUIListboxItem* FindListItemWithText(const std::string& text, IGUIListboxItem* start) = 0;
    /// The first selected item, wrapped; null for none.
    virtual IGUIListboxItem* GetFirstSelectedItem() = 0;
    /// The next selected item after `start`, wrapped; null for none.
    virtual IGUIListboxItem* GetNextSelectedItem(IGUIListboxItem* start) = 0;
    /// The number of selected items.
    virtual unsigned int GetSelectedCount() = 0;
    /// Whether the item in that cell is selected.
    virtual bool IsItemSelected(short row, short column) = 0;
    /// The ID of the column the nominated selection modes select in.
    virtual unsigned int GetNominatedSelectionColumnID() = 0;
    /// The index of the column the nominated selection modes select in.
    virtual unsigned int GetNominatedSelectionColumn() = 0;
    /// The index of the row the nominated selection modes select in.
    virtual unsigned int GetNominatedSelectionRow() = 0;
    /// The selection mode (GUI_SELECTIONMODE).
    virtual int GetSelectionMode() = 0;
    /// Whether the vertical scroll bar is always shown.
    virtual bool IsVertScrollbarAlwaysShown() = 0;
    /// Whether the horizontal scroll bar is always shown.
    virtual bool IsHorzScrollbarAlwaysShown() = 0;
    /// The ID of a column.
    virtual unsigned int GetColumnID(unsigned int column) = 0;
    /// The ID of a row.
    virtual unsigned int GetRowID(unsigned int row) = 0;
    /// The index of the row with that ID.
    virtual unsigned int GetRowWithID(unsigned int rowId) = 0;
    /// The area the rows are drawn in (pixels: left, top, right, bottom).
    virtual TorvaneMath::CRectangle GetListRenderArea() = 0;
    /// The vertical scroll bar, wrapped.
    virtual IGUIScrollbar* GetVertScrollbar() = 0;
    /// The horizontal scroll bar, wrapped.
    virtual IGUIScrollbar* GetHorzScrollbar() = 0;
    /// The list header, wrapped.
    virtual IGUIListHeader* GetListHeader() = 0;
    /// The height of all rows together (pixels).
    virtual float GetTotalRowsHeight() = 0;
    /// The width of a column's widest item (pixels).
    virtual float GetWidestColumnItemWidth(unsigned int column) = 0;
    /// The height of a row's highest item (pixels).
    virtual float GetHighestRowItemHeight(unsigned int row) = 0;
    /// Lays out the list's parts again.
    virtual void InitialiseComponents() = 0;
    /// Removes every row (columns stay).
    virtual void ResetList() = 0;
    /// Adds a column at the end.
    virtual void AddColumn(const std::string& text, unsigned int columnId, float width) = 0;
    /// Inserts a column at `position`.
    virtual void InsertColumn(const std::string& text, unsigned int columnId, float width, unsigned int position) = 0;
    /// Removes a column.
    virtual void RemoveColumn(unsigned int column) = 0;
    /// Removes the column with that ID.
    virtual void RemoveColumnWithID(unsigned int columnId) = 0;
    /// Moves a column to `position`.
    virtual void MoveColumn(unsigned int column, unsigned int position) = 0;
    /// Moves the column with that ID to `position`.
    virtual void MoveColumnWithID(unsigned int columnId, unsigned int position) = 0;
    /// Adds a row holding a new text item in the column with `columnId`; its row index.
    virtual unsigned int AddRow(const std::string& text, unsigned int itemId, unsigned int columnId,
                                unsigned int rowId) = 0;
    /// Adds an empty row; its row index.
    virtual unsigned int AddRow(unsigned int rowId) = 0;
    /// Inserts a row holding a new text item at `row`; its row index.
    virtual unsigned int InsertRow(const std::string& text, unsigned int itemId, unsigned int columnId,
                                   unsigned int row, unsigned int rowId) = 0;
    /// Inserts an empty row at `row`; its row index.
    virtual unsigned int InsertRow(unsigned int row, unsigned int rowId) = 0;
    /// Removes a row.
    virtual void RemoveRow(unsigned int row) = 0;
    /// Puts a new text item in the cell of the column with `columnId` and row `row`.
    virtual void SetItem(const std::string& text, unsigned int itemId, unsigned int columnId, unsigned int row) = 0;
    /// As the other SetItem, the two numbers widened with their sign.
    virtual void SetItem(const std::string& text, unsigned int itemId, short columnId, short row) = 0;
    /// Sets the selection mode (GUI_SELECTIONMODE).
    virtual void SetSelectionMode(int mode) = 0;
    /// Nominates the column with that ID for the nominated selection modes.
    virtual void SetNominatedSelectionColumnID(unsigned int columnId) = 0;
    /// Nominates a column for the nominated selection modes.
    virtual void SetNominatedSelectionColumn(unsigned int column) = 0;
    /// Nominates a row for the nominated selection modes.
    virtual void SetNominatedSelectionRow(unsigned int row) = 0;
    /// Sets the sort direction (GUI_SORTDIRECTION).
    virtual void SetSortDirection(int direction) = 0;
    /// Sorts by a column.
    virtual void SetSortColumn(unsigned int column) = 0;
    /// Sorts by the column with that ID.
    virtual void SetSortColumnByID(unsigned int columnId) = 0;
    /// Shows the vertical scroll bar always (true) or when needed.
    virtual void SetShowVertScrollbar(bool setting) = 0;
    /// Deselects every item.
    virtual void ClearAllSelections() = 0;
    /// Selects or deselects the item in a cell (as the selection mode allows).
    virtual void SetItemSelectState(short row, short column, bool state) = 0;
    /// Selects or deselects an item (as the selection mode allows).
    virtual void SetItemSelectState(IGUIListboxItem* item, bool state) = 0;
    /// Lays the list out again after items changed.
    virtual void HandleUpdatedItemData() = 0;
    /// Sets a column's width.
    virtual void SetColumnHeaderWidth(unsigned int column, const float& width) = 0;
    /// Lets clicks on the header sort the list, or not.
    virtual void SetUserSortControlEnabled(bool setting) = 0;
    /// Lets the user size columns, or not.
    virtual void SetUserColumnSizingEnabled(bool setting) = 0;
    /// Lets the user drag columns, or not.
    virtual void SetUserColumnDraggingEnabled(bool setting) = 0;
    /// Sizes a column to its widest item.
    virtual void AutoSizeColumnHeader(unsigned int column) = 0;
    /// Sets a row's ID.
    virtual void SetRowID(unsigned int row, unsigned int rowId) = 0;
};

/// The header of a multi-column list: a row of column segments.
class IGUIListHeader : public IGUIWindow
{
public:
    /// The number of columns.
    virtual unsigned int GetColumnCount() = 0;
    /// The segment of a column, wrapped; E_ITEM_NOT_FOUND for no such column.
    virtual IGUIListHeaderSegment* GetSegmentFromColumn(unsigned int column) = 0;
    /// The segment of the column with that ID, wrapped; E_ITEM_NOT_FOUND for none.
    virtual IGUIListHeaderSegment* GetSegmentFromID(unsigned int id) = 0;
    /// The segment sorted by, wrapped; E_ITEM_NOT_FOUND for a header without columns.
    virtual IGUIListHeaderSegment* GetSortSegment() = 0;
    /// The column of a segment.
    virtual unsigned int GetColumnFromSegment(IGUIListHeaderSegment* segment) = 0;
    /// The column with that ID.
    virtual unsigned int GetColumnFromID(unsigned int id) = 0;
    /// The column sorted by.
    virtual unsigned int GetSortColumn() = 0;
    /// The column whose segment shows that text.
    virtual unsigned int GetColumnWithText(const std::string& text) = 0;
    /// The pixel offset from the header's left to the segment.
    virtual float GetPixelOffsetToSegment(IGUIListHeaderSegment* segment) = 0;
    /// The pixel offset from the header's left to the column.
    virtual float GetPixelOffsetToColumn(unsigned int column) = 0;
    /// The width of all segments together (pixels).
    virtual float GetTotalSegmentsPixelExtent() = 0;
    /// The width of a column.
    virtual float GetColumnWidth(unsigned int column) = 0;
    /// The sort direction (GUI_SORTDIRECTION).
    virtual int GetSortDirection() = 0;
    /// Whether clicks on segments sort.
    virtual bool IsSortingEnabled() = 0;
    /// Whether the user may size columns.
    virtual bool IsColumnSizingEnabled() = 0;
    /// Whether the user may drag columns.
    virtual bool IsColumnDraggingEnabled() = 0;
    /// The offset at which the segments are laid out (pixels).
    virtual float GetSegmentOffset() = 0;
    /// Lets clicks on segments sort, or not.
    virtual void SetSortingEnabled(bool setting) = 0;
    /// Sets the sort direction (GUI_SORTDIRECTION).
    virtual void SetSortDirection(int direction) = 0;
    /// Sorts by a segment's column.
    virtual void SetSortSegment(IGUIListHeaderSegment* segment) = 0;
    /// Sorts by a column.
    virtual void SetSortColumn(unsigned int column) = 0;
    /// Sorts by the column with that ID.
    virtual void SetSortColumnFromID(unsigned int id) = 0;
    /// Lets the user size columns, or not.
    virtual void SetColumnSizingEnabled(bool setting) = 0;
    /// Lets the user drag columns, or not.
    virtual void SetColumnDraggingEnabled(bool setting) = 0;
    /// Adds a column at the end.
    virtual void AddColumn(const std::string& text, unsigned int id, float width) = 0;
    /// Inserts a column at `position`.
    virtual void InsertColumn(const std::string& text, unsigned int id, const float& width, unsigned int position) = 0;
    /// Removes a column.
    virtual void RemoveColumn(unsigned int column) = 0;
    /// Removes a segment's column.
    virtual void RemoveSegment(IGUIListHeaderSegment* segment) = 0;
    /// Moves a column to where a segment is.
    virtual void MoveColumn(unsigned int column, IGUIListHeaderSegment* position) = 0;
    /// Moves a column to `position`.
    virtual void MoveColumn(unsigned int column, unsigned int position) = 0;
    /// Moves a segment to where another is.
    virtual void MoveSegment(IGUIListHeaderSegment* segment, IGUIListHeaderSegment* position) = 0;
    /// Moves a segment to `position`.
    virtual void MoveSegment(IGUIListHeaderSegment* segment, unsigned int position) = 0;
    /// Sets the offset at which the segments are laid out (pixels).
    virtual void SetSegmentOffset(float offset) = 0;
    /// Sets a column's width.
    virtual void SetColumnWidth(unsigned int column, float width) = 0;
};

/// One column's segment of a list header.
class IGUIListHeaderSegment : public IGUIWindow
{
public:
    /// Whether the user may size the segment.
    virtual bool IsSizingEnabled() = 0;
    /// The sort direction the segment shows (GUI_SORTDIRECTION).
    virtual int GetSortDirection() = 0;
    /// Whether the user may drag the segment to another place.
    virtual bool IsDragMovingEnabled() = 0;
    /// X of the segment's drag-move offset.
    virtual float GetDragMoveOffsetX() = 0;
    /// Y of the segment's drag-move offset.
    virtual float GetDragMoveOffsetY() = 0;
    /// Whether the segment reacts to clicks.
    virtual bool IsClickable() = 0;
    /// Whether the mouse is over the segment.
    virtual bool IsSegmentHovering() = 0;
    /// Whether the segment is pressed.
    virtual bool IsSegmentPushed() = 0;
    /// Whether the mouse is over the segment's sizing splitter.
    virtual bool IsSplitterHovering() = 0;
    /// Whether the segment is being dragged.
    virtual bool IsBeingDragMoved() = 0;
    /// Whether the segment is being sized.
    virtual bool IsBeingDragSized() = 0;
    /// The cursor shown while sizing, wrapped; null for none.
    virtual IGUIImage* GetSizingCursorImage() = 0;
    /// The cursor shown while moving, wrapped; null for none.
    virtual IGUIImage* GetMovingCursorImage() = 0;
    /// Lets the user size the segment, or not.
    virtual void SetSizingEnabled(bool setting) = 0;
    /// Sets the sort direction the segment shows (GUI_SORTDIRECTION).
    virtual void SetSortDirection(int direction) = 0;
    /// Lets the user drag the segment, or not.
    virtual void SetDragMovingEnabled(bool setting) = 0;
    /// Lets the segment react to clicks, or not.
    virtual void SetClickable(bool setting) = 0;
    /// Sets the sizing cursor to an image of an image set.
    virtual void SetSizingCursorImage(const std::string& imageSet, const std::string& image) = 0;
    /// Sets the sizing cursor to an image.
    virtual void SetSizingCursorImage(IGUIImage* image) = 0;
    /// Sets the moving cursor to an image of an image set.
    virtual void SetMovingCursorImage(const std::string& imageSet, const std::string& image) = 0;
    /// Sets the moving cursor to an image.
    virtual void SetMovingCursorImage(IGUIImage* image) = 0;
};

}

#endif
