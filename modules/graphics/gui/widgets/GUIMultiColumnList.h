#ifndef PRISMANE_GUIMULTICOLUMNLIST_H
#define PRISMANE_GUIMULTICOLUMNLIST_H

// The wrapper of CEGUI multi-column lists. Cells filled from a text hold
// the engine's list items (GUIListboxItem.h), so each cell's item has one
// wrapper, found again through its link.

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <TorvaneApi/GUIMultiColumnLists.h>

#include <string>

namespace CEGUI
{
class ListboxItem;
class MultiColumnList;
}

namespace TorvaneApi
{

/// What the multi-column list adds to the window family.
struct CGUIMultiColumnListTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUIMultiColumnList"

    /// The seven rows of the list's settings, right before "Component".
    template <class B>
    static void OwnRows(B& rows)
    {
        typedef IGUIMultiColumnList L;
        FlagRow(rows, "User_sort_control", &L::IsUserSortControlEnabled, &L::SetUserSortControlEnabled);
        FlagRow(rows, "User_column_sizing", &L::IsUserColumnSizingEnabled, &L::SetUserColumnSizingEnabled);
        FlagRow(rows, "User_column_dragging", &L::IsUserColumnDraggingEnabled, &L::SetUserColumnDraggingEnabled);
        rows.Linked("Sort_direction", Core::CPT_STRING, Core::CPropertyTable::WRITABLE, std::string(),
                    [](L& list) { return DirectionText(list.GetSortDirection()); },
                    [](L& list, const std::string& value) { list.SetSortDirection(DirectionOf(value)); })
            .Options({"Ascending", "Descending", "None"});
        rows.Linked("Selection_mode", Core::CPT_STRING, Core::CPropertyTable::WRITABLE, std::string(),
                    [](L& list) { return ModeText(list.GetSelectionMode()); },
                    [](L& list, const std::string& value) { list.SetSelectionMode(ModeOf(value)); })
            .Options({"CellMultiple", "CellSingle", "ColumnMultiple", "ColumnSingle", "NominatedColumnMultiple",
                      "NominatedColumnSimple", "NominatedRowMultiple", "NominatedSowSingle", "RowSingle",
                      "RowMultiple"});
        FlagRow(rows, "Vert_scroll", &L::IsVertScrollbarAlwaysShown, &L::SetShowVertScrollbar);
        // The interface has no setter for the horizontal bar: the row is its only way.
        rows.Linked(
            "Horz_scroll", Core::CPT_BOOL, Core::CPropertyTable::WRITABLE, std::string(),
            [](L& list) { return Prismane::GuiText::BoolText(list.IsHorzScrollbarAlwaysShown()); },
            [](L& list, const std::string& value) { ShowHorzScrollbar(list, Prismane::GuiText::IsTrue(value)); });
    }
    /// 320 by 200, sizes 10 by 10 to 1024 by 1024.
    static void DefaultSizes(IGUIWindow& wrapper);

    static std::string DirectionText(int direction);
    /// Ascending for any unknown text.
    static int DirectionOf(const std::string& text);
    static std::string ModeText(int mode);
    /// Mode 0 for any unknown text.
    static int ModeOf(const std::string& text);
    static void ShowHorzScrollbar(IGUIMultiColumnList& list, bool setting);
};

/// The wrapper of one of CEGUI's multi-column lists.
class CGUIMultiColumnList : public CGUIWindowFamily<IGUIMultiColumnList, CGUIMultiColumnListTraits>
{
public:
    /// Wraps the window for the facade.
    CGUIMultiColumnList(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    bool IsUserSortControlEnabled() override;
    bool IsUserColumnSizingEnabled() override;
    bool IsUserColumnDraggingEnabled() override;
    unsigned int GetColumnCount() override;
    unsigned int GetRowCount() override;
    unsigned int GetSortColumn() override;
    unsigned int GetColumnWithID(unsigned int columnId) override;
    unsigned int GetColumnWithHeaderText(const std::string& text) override;
    /// The fraction plus the pixel part of CEGUI's width.
    float GetTotalColumnHeadersWidth() override;
    /// The fraction plus the pixel part of CEGUI's width.
    float GetColumnHeaderWidth(unsigned int column) override;
    int GetSortDirection() override;
    IGUIListHeaderSegment* GetHeaderSegmentForColumn(unsigned int column) override;
    unsigned int GetItemRowIndex(IGUIListboxItem* item) override;
    unsigned int GetItemColumnIndex(IGUIListboxItem* item) override;
    short GetItemGridRow(IGUIListboxItem* item) override;
    short GetItemGridColumn(IGUIListboxItem* item) override;
    IGUIListboxItem* GetItemAtGridReference(short row, short column) override;
    bool IsListboxItemInColumn(IGUIListboxItem* item, unsigned int column) override;
    bool IsListboxItemInRow(IGUIListboxItem* item, unsigned int row) override;
    bool IsListboxItemInList(IGUIListboxItem* item) override;
    IGUIListboxItem* FindColumnItemWithText(const std::string& text, unsigned int column,
                                            IGUIListboxItem* start) override;
    IGUIListboxItem* FindRowItemWithText(const std::string& text, unsigned int row, IGUIListboxItem* start) override;
    IGUIListboxItem* FindListItemWithText(const std::string& text, IGUIListboxItem* start) override;
    IGUIListboxItem* GetFirstSelectedItem() override;
    IGUIListboxItem* GetNextSelectedItem(IGUIListboxItem* start) override;
    unsigned int GetSelectedCount() override;
    bool IsItemSelected(short row, short column) override;
    unsigned int GetNominatedSelectionColumnID() override;
    unsigned int GetNominatedSelectionColumn() override;
    unsigned int GetNominatedSelectionRow() override;
    int GetSelectionMode() override;
    bool IsVertScrollbarAlwaysShown() override;
    bool IsHorzScrollbarAlwaysShown() override;
    unsigned int GetColumnID(unsigned int column) override;
    unsigned int GetRowID(unsigned int row) override;
    unsigned int GetRowWithID(unsigned int rowId) override;
    TorvaneMath::CRectangle GetListRenderArea() override;
    IGUIScrollbar* GetVertScrollbar() override;
    IGUIScrollbar* GetHorzScrollbar() override;
    IGUIListHeader* GetListHeader() override;
    float GetTotalRowsHeight() override;
    float GetWidestColumnItemWidth(unsigned int column) override;
    float GetHighestRowItemHeight(unsigned int row) override;
    void InitialiseComponents() override;
    void ResetList() override;
    void AddColumn(const std::string& text, unsigned int columnId, float width) override;
    void InsertColumn(const std::string& text, unsigned int columnId, float width, unsigned int position) override;
    void RemoveColumn(unsigned int column) override;
    void RemoveColumnWithID(unsigned int columnId) override;
    void MoveColumn(unsigned int column, unsigned int position) override;
    void MoveColumnWithID(unsigned int columnId, unsigned int position) override;
    unsigned int AddRow(const std::string& text, unsigned int itemId, unsigned int columnId,
                        unsigned int rowId) override;
    unsigned int AddRow(unsigned int rowId) override;
    unsigned int InsertRow(const std::string& text, unsigned int itemId, unsigned int columnId, unsigned int row,
                           unsigned int rowId) override;
    unsigned int InsertRow(unsigned int row, unsigned int rowId) override;
    void RemoveRow(unsigned int row) override;
    void SetItem(const std::string& text, unsigned int itemId, unsigned int columnId, unsigned int row) override;
    void SetItem(const std::string& text, unsigned int itemId, short columnId, short row) override;
    void SetSelectionMode(int mode) override;
    void SetNominatedSelectionColumnID(unsigned int columnId) override;
    void SetNominatedSelectionColumn(unsigned int column) override;
    void SetNominatedSelectionRow(unsigned int row) override;
    void SetSortDirection(int direction) override;
    void SetSortColumn(unsigned int column) override;
    void SetSortColumnByID(unsigned int columnId) override;
    void SetShowVertScrollbar(bool setting) override;
    void ClearAllSelections() override;
    void SetItemSelectState(short row, short column, bool state) override;
    void SetItemSelectState(IGUIListboxItem* item, bool state) override;
    void HandleUpdatedItemData() override;
    void SetColumnHeaderWidth(unsigned int column, const float& width) override;
    void SetUserSortControlEnabled(bool setting) override;
    void SetUserColumnSizingEnabled(bool setting) override;
    void SetUserColumnDraggingEnabled(bool setting) override;
    void AutoSizeColumnHeader(unsigned int column) override;
    void SetRowID(unsigned int row, unsigned int rowId) override;

private:
    Prismane::CHeldGuiObject<CEGUI::MultiColumnList> List() const;
    /// The CEGUI item an operation is about; E_INVALID_OPERATION naming
    /// `operation` for none (CEGUI takes null for an empty cell).
    CEGUI::ListboxItem* ItemArgument(IGUIListboxItem* item, const char* operation) const;
    /// The cell at (row, column) when it holds `text`; null for an empty or other cell.
    CEGUI::ListboxItem* MatchingCell(unsigned int row, unsigned int column, const std::string& text) const;
    /// The wrapper of the item `find` gives; null for none, E_ITEM_NOT_FOUND naming
    /// `operation` when CEGUI fails.
    template <class Find>
    IGUIListboxItem* ItemAs(const char* operation, Find&& find) const;
    /// A new text item handed to the list by `place`; what `place` returns.
    template <class Place>
    unsigned int PlaceNewItem(const std::string& text, unsigned int itemId, Place&& place);
};

}

#endif
