// The wrappers of the multi-column list, its list header and the header's
// segments: their property tables and own rows, the list's sizes, columns,
// rows and cells by grid reference, selection modes and sorting, the
// header's segments and the segment's flags and cursors, failures on what
// the list does not hold, and Clone.

#include "tests/support/GuiFacadeScene.h"
#include "tests/support/ThrownException.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include "graphics/gui/widgets/GUIListboxItem.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/GUIMultiColumnLists.h>
#include <TorvaneApi/GUIWindow.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using TorvaneApi::IGUIListboxItem;
using TorvaneApi::IGUIListHeader;
using TorvaneApi::IGUIListHeaderSegment;
using TorvaneApi::IGUIMultiColumnList;
using TorvaneApi::IGUIWindow;

class MultiColumnListTest : public TestSupport::CGuiSheetTest
{
protected:
    void SetUp() override
    {
        CGuiSheetTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        list = Add<IGUIMultiColumnList>("TaharezLook/MultiColumnList", "Grid");
    }

    /// Columns "Name" (ID 10) and "Size" (ID 20), and the rows "b", "a",
    /// "c" (row IDs 1, 2, 3), each with its size "2", "1", "3".
    void Fill()
    {
        list->AddColumn("Name", 10, 0.5f);
        list->AddColumn("Size", 20, 0.25f);
        const char* const names[] = {"b", "a", "c"};
        const char* const sizes[] = {"2", "1", "3"};
        for (unsigned int i = 0; i < 3; ++i)
        {
            const unsigned int row = list->AddRow(names[i], 100 + i, 10, i + 1);
            list->SetItem(sizes[i], 200 + i, 20u, row);
        }
    }

    /// The text of a cell.
    std::string Cell(short row, short column)
    {
        IGUIListboxItem* item = list->GetItemAtGridReference(row, column);
        return item != nullptr ? item->GetText() : "<empty>";
    }

    CEGUI::MultiColumnList& CeguiList() const { return dynamic_cast<CEGUI::MultiColumnList&>(Cegui(list)); }

    IGUIMultiColumnList* list = nullptr;
};

// Each class has the 23 common rows, then its own rows (linked, writable,
// without description), then "Component".
TEST_F(MultiColumnListTest, EachTableListsItsOwnRowsBeforeComponent)
{
    list->AddColumn("Name", 10, 0.5f);
    typedef COwnRow Own;
    const std::vector<std::string> flag = {"False", "True"};
    const std::vector<std::string> directions = {"Ascending", "Descending", "None"};
    struct Table
    {
        IGUIWindow* window;
        std::vector<Own> own;
    } const tables[] = {
        {list,
         {{"User_sort_control", Core::CPT_BOOL, flag},
          {"User_column_sizing", Core::CPT_BOOL, flag},
          {"User_column_dragging", Core::CPT_BOOL, flag},
          {"Sort_direction", Core::CPT_STRING, directions},
          {"Selection_mode", Core::CPT_STRING,
           {"CellMultiple", "CellSingle", "ColumnMultiple", "ColumnSingle", "NominatedColumnMultiple",
            "NominatedColumnSimple", "NominatedRowMultiple", "NominatedSowSingle", "RowSingle", "RowMultiple"}},
          {"Vert_scroll", Core::CPT_BOOL, flag},
          {"Horz_scroll", Core::CPT_BOOL, flag}}},
        {list->GetListHeader(),
         {{"Sort_direction", Core::CPT_STRING, directions},
          {"Sort", Core::CPT_BOOL, flag},
          {"Column_sizing", Core::CPT_BOOL, flag},
          {"Column_dragging", Core::CPT_BOOL, flag}}},
        {list->GetHeaderSegmentForColumn(0), {}},
    };
    for (const Table& table : tables)
    {
        ASSERT_NE(table.window, nullptr);
        SCOPED_TRACE(table.window->GetType());
        ExpectOwnRows(table.window, table.own);
    }
    // The segment has no row of its own: the header's names are unknown to it.
    IGUIWindow* segment = list->GetHeaderSegmentForColumn(0);
    const auto code = [](const std::function<void()>& call) { return TestSupport::Thrown(call).GetErrorCode(); };
    EXPECT_EQ(code([&] { segment->SetPropertyValue("Sort_direction", "None", nullptr); }),
              Core::CCoreException::E_ITEM_NOT_FOUND);
    EXPECT_EQ(code([&] { segment->GetPropertyValue("Sort_direction", nullptr); }),
              Core::CCoreException::E_ITEM_NOT_FOUND);
}

// The own rows write the widget (a flag only on the exact "True", a sort
// direction or selection mode only from its own text, anything else the
// first) and read it back, by index and by name alike.
TEST_F(MultiColumnListTest, OwnRowsWriteAndReadTheWidgetByIndexAndByName)
{
    list->AddColumn("Name", 10, 0.5f);
    IGUIListHeader* header = list->GetListHeader();
    CEGUI::MultiColumnList& widget = CeguiList();
    CEGUI::ListHeader& bar = *widget.getListHeader();
    struct Row
    {
        IGUIWindow* window;
        int index;
        const char* name;
        const char* text;
        const char* read;
        std::function<std::string()> cegui;   // the widget's state, as text
    };
    const auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
    const auto direction = [](CEGUI::ListHeaderSegment::SortDirection d) {
        return std::string(d == CEGUI::ListHeaderSegment::Ascending    ? "Ascending"
                           : d == CEGUI::ListHeaderSegment::Descending ? "Descending"
                                                                       : "None");
    };
    const std::function<std::string()> listDirection = [&] { return direction(widget.getSortDirection()); };
    const std::function<std::string()> headerDirection = [&] { return direction(bar.getSortDirection()); };
    // CEGUI's selection mode numbers are the list's: the texts in number order.
    const char* const modes[] = {"RowSingle",      "RowMultiple",           "CellSingle",
                                 "CellMultiple",   "NominatedColumnSimple", "NominatedColumnMultiple",
                                 "ColumnSingle",   "ColumnMultiple",        "NominatedSowSingle",
                                 "NominatedRowMultiple"};
    const std::function<std::string()> mode = [&] { return std::string(modes[widget.getSelectionMode()]); };
    const std::function<std::string()> sorting = [&] { return flag(widget.isUserSortControlEnabled()); };
    const std::function<std::string()> sizing = [&] { return flag(widget.isUserColumnSizingEnabled()); };
    const std::function<std::string()> dragging = [&] { return flag(widget.isUserColumnDraggingEnabled()); };
    const Row rows[] = {
        {list, 23, "User_sort_control", "False", "False", sorting},
        {list, 23, "User_sort_control", "True", "True", sorting},
        {list, 24, "User_column_sizing", "true", "False", sizing},
        {list, 24, "User_column_sizing", "True", "True", sizing},
        {list, 25, "User_column_dragging", "True", "True", dragging},
        {list, 25, "User_column_dragging", "1", "False", dragging},
        {list, 26, "Sort_direction", "Descending", "Descending", listDirection},
        {list, 26, "Sort_direction", "None", "None", listDirection},
        {list, 26, "Sort_direction", "descending", "Ascending", listDirection},
        {list, 27, "Selection_mode", "NominatedSowSingle", "NominatedSowSingle", mode},
        {list, 27, "Selection_mode", "ColumnMultiple", "ColumnMultiple", mode},
        // CEGUI's own name of mode 8 is not one of the texts.
        {list, 27, "Selection_mode", "NominatedRowSingle", "RowSingle", mode},
        {list, 28, "Vert_scroll", "True", "True", [&] { return flag(widget.isVertScrollbarAlwaysShown()); }},
        {list, 28, "Vert_scroll", "TRUE", "False", [&] { return flag(widget.isVertScrollbarAlwaysShown()); }},
        {list, 29, "Horz_scroll", "True", "True", [&] { return flag(widget.isHorzScrollbarAlwaysShown()); }},
        {list, 29, "Horz_scroll", "", "False", [&] { return flag(widget.isHorzScrollbarAlwaysShown()); }},
        {header, 23, "Sort_direction", "Descending", "Descending", headerDirection},
        {header, 23, "Sort_direction", "None", "None", headerDirection},
        {header, 23, "Sort_direction", "Up", "Ascending", headerDirection},
        {header, 24, "Sort", "True", "True", [&] { return flag(bar.isSortingEnabled()); }},
        {header, 24, "Sort", "yes", "False", [&] { return flag(bar.isSortingEnabled()); }},
        {header, 25, "Column_sizing", "False", "False", [&] { return flag(bar.isColumnSizingEnabled()); }},
        {header, 25, "Column_sizing", "True", "True", [&] { return flag(bar.isColumnSizingEnabled()); }},
        {header, 26, "Column_dragging", "True", "True", [&] { return flag(bar.isColumnDraggingEnabled()); }},
        {header, 26, "Column_dragging", "true", "False", [&] { return flag(bar.isColumnDraggingEnabled()); }},
    };
    for (bool byName : {false, true})
        for (const Row& row : rows)
        {
            SCOPED_TRACE(testing::Message() << row.name << " \"" << row.text << "\"" << (byName ? " by name" : ""));
            if (byName)
                row.window->SetPropertyValue(row.name, row.text, nullptr);
            else
                row.window->SetPropertyValue(row.index, row.text, nullptr);
            EXPECT_EQ(row.window->GetPropertyValue(row.index, nullptr), row.read);
            EXPECT_EQ(row.window->GetPropertyValue(row.name, nullptr), row.read);
            EXPECT_EQ(row.cegui(), row.read);
        }
}

// WindowAdd gives a new list 320 by 200 pixels within 10 by 10 and 1024 by
// 1024; a list CEGUI made keeps its size when wrapped, and headers and
// segments are never sized by their wrappers.
TEST_F(MultiColumnListTest, NewListsAre320By200AndWrappedWindowsKeepTheirSizes)
{
    EXPECT_EQ(Cegui(list).getSize(), CEGUI::USize(cegui_absdim(320), cegui_absdim(200)));
    EXPECT_EQ(Cegui(list).getMinSize(), CEGUI::USize(cegui_absdim(10), cegui_absdim(10)));
    EXPECT_EQ(Cegui(list).getMaxSize(), CEGUI::USize(cegui_absdim(1024), cegui_absdim(1024)));

    CEGUI::Window& raw = *Windows().createWindow("TaharezLook/MultiColumnList", "Raw");
    const CEGUI::USize size = raw.getSize();
    auto* wrapped = Wrapped<IGUIMultiColumnList>(&raw);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(raw.getSize(), size);
    wrapped->AddColumn("Only", 1, 0.5f);
    CEGUI::Window& header = *static_cast<CEGUI::MultiColumnList&>(raw).getListHeader();
    CEGUI::Window& segment = static_cast<CEGUI::MultiColumnList&>(raw).getHeaderSegmentForColumn(0);
    const CEGUI::USize headerSize = header.getSize();
    const CEGUI::USize segmentSize = segment.getSize();
    EXPECT_EQ(TorvaneApi::CeguiWindowOf(wrapped->GetListHeader()), &header);
    EXPECT_EQ(TorvaneApi::CeguiWindowOf(wrapped->GetHeaderSegmentForColumn(0)), &segment);
    EXPECT_EQ(header.getSize(), headerSize);
    EXPECT_EQ(segment.getSize(), segmentSize);
    Windows().destroyWindow(&raw);
}

// Column widths are fractions of the list's width whatever "Absolute"
// says, and read back as given; columns are found by ID and header text,
// inserted, moved and removed by index and by ID, the header seeing the same.
TEST_F(MultiColumnListTest, ColumnsAreAddedFoundMovedAndRemovedByIndexAndId)
{
    list->SetPropertyValue("Absolute", "True", nullptr);
    list->AddColumn("Name", 10, 0.25f);
    list->AddColumn("Size", 20, 0.5f);
    list->InsertColumn("Kind", 30, 0.125f, 1);
    EXPECT_EQ(CeguiList().getColumnHeaderWidth(0), CEGUI::UDim(0.25f, 0.0f));
    EXPECT_EQ(CeguiList().getColumnHeaderWidth(1), CEGUI::UDim(0.125f, 0.0f));
    EXPECT_FLOAT_EQ(list->GetColumnHeaderWidth(2), 0.5f);
    EXPECT_FLOAT_EQ(list->GetTotalColumnHeadersWidth(), 0.875f);
    IGUIListHeader* header = list->GetListHeader();
    EXPECT_FLOAT_EQ(header->GetColumnWidth(1), 0.125f);

    ASSERT_EQ(list->GetColumnCount(), 3u);
    EXPECT_EQ(header->GetColumnCount(), 3u);
    EXPECT_EQ(list->GetColumnWithID(30), 1u);
    EXPECT_EQ(list->GetColumnWithHeaderText("Size"), 2u);
    EXPECT_EQ(header->GetColumnWithText("Size"), 2u);
    EXPECT_EQ(list->GetColumnID(0), 10u);

    list->SetColumnHeaderWidth(0, 0.375f);
    EXPECT_EQ(CeguiList().getColumnHeaderWidth(0), CEGUI::UDim(0.375f, 0.0f));
    header->SetColumnWidth(0, 0.0625f);
    EXPECT_FLOAT_EQ(list->GetColumnHeaderWidth(0), 0.0625f);

    list->MoveColumn(0, 2);   // Kind, Size, Name
    EXPECT_EQ(list->GetColumnWithID(10), 2u);
    list->MoveColumnWithID(20, 0);   // Size, Kind, Name
    EXPECT_EQ(list->GetColumnID(0), 20u);
    EXPECT_EQ(header->GetColumnFromID(30), 1u);
    list->RemoveColumnWithID(30);
    list->RemoveColumn(0);
    ASSERT_EQ(list->GetColumnCount(), 1u);
    EXPECT_EQ(list->GetColumnID(0), 10u);
}

// Rows hold the engine's text items: each cell's item has one wrapper, the
// one the list hands out for that cell, with the text and item ID given;
// rows keep their IDs, empty rows insert where asked.
TEST_F(MultiColumnListTest, RowsAndCellsHoldTextItemsFoundByGridReference)
{
    // CEGUI's insertRow with an item looks the column's index up as an ID:
    // the IDs here equal the indexes so that it finds the column.
    list->AddColumn("Name", 0, 0.5f);
    list->AddColumn("Size", 1, 0.5f);
    EXPECT_EQ(list->AddRow("first", 3, 0, 9), 0u);
    EXPECT_EQ(list->GetRowID(0), 9u);
    IGUIListboxItem* item = list->GetItemAtGridReference(0, 0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetText(), "first");
    EXPECT_EQ(item->GetID(), 3u);
    EXPECT_TRUE(item->IsAutoDeleted());
    EXPECT_EQ(TorvaneApi::CeguiItemOf(item), CeguiList().getItemAtGridReference(CEGUI::MCLGridRef(0, 0)));
    EXPECT_EQ(list->GetItemAtGridReference(0, 0), item);
    EXPECT_EQ(list->GetItemAtGridReference(0, 1), nullptr);   // an empty cell

    EXPECT_EQ(list->AddRow(4), 1u);
    EXPECT_EQ(list->InsertRow("second", 5, 1, 1, 6), 1u);
    EXPECT_EQ(list->AddRow(8), 3u);
    EXPECT_EQ(list->InsertRow(0, 7), 0u);   // 7, 9, 6, 4, 8
    ASSERT_EQ(list->GetRowCount(), 5u);
    EXPECT_EQ(list->GetRowID(0), 7u);
    EXPECT_EQ(list->GetItemAtGridReference(0, 0), nullptr);
    EXPECT_EQ(list->GetItemAtGridReference(1, 0), item);
    EXPECT_EQ(list->GetRowWithID(6), 2u);
    list->SetRowID(2, 5);
    EXPECT_EQ(list->GetRowID(2), 5u);
    EXPECT_EQ(list->GetRowID(4), 8u);

    IGUIListboxItem* second = list->GetItemAtGridReference(2, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetText(), "second");
    EXPECT_EQ(list->GetItemRowIndex(second), 2u);
    EXPECT_EQ(list->GetItemColumnIndex(second), 1u);
    EXPECT_EQ(list->GetItemGridRow(second), 2);
    EXPECT_EQ(list->GetItemGridColumn(second), 1);
    EXPECT_TRUE(list->IsListboxItemInRow(second, 2));
    EXPECT_FALSE(list->IsListboxItemInRow(second, 1));
    EXPECT_TRUE(list->IsListboxItemInColumn(second, 1));
    EXPECT_FALSE(list->IsListboxItemInColumn(second, 0));
    EXPECT_TRUE(list->IsListboxItemInList(second));

    // Both SetItem forms fill a cell by column ID and row index.
    list->SetItem("cell", 11, 0u, 3u);
    list->SetItem("small", 12, static_cast<short>(1), static_cast<short>(4));
    EXPECT_EQ(Cell(3, 0), "cell");
    EXPECT_EQ(Cell(4, 1), "small");
    EXPECT_EQ(list->GetItemAtGridReference(4, 1)->GetID(), 12u);

    // Removing a row deletes its items; their wrappers then refuse (code 7).
    list->RemoveRow(2);
    EXPECT_EQ(list->GetRowCount(), 4u);
    EXPECT_EQ(TestSupport::Thrown([&] { second->GetText(); }).GetErrorCode(),
              Core::CCoreException::E_INVALID_OPERATION);
    list->ResetList();
    EXPECT_EQ(list->GetRowCount(), 0u);
    EXPECT_EQ(list->GetColumnCount(), 2u);
}

// Searches start after the start item (null: from the first) and go row
// by row; null when nothing more is found. Empty cells are passed by (CEGUI
// 0.8's own searches crash on them).
TEST_F(MultiColumnListTest, SearchesStartAfterTheStartItemAndEndInNull)
{
    Fill();
    list->SetItem("a", 300, 20u, 2u);   // "a" at (1, 0) and (2, 1)
    list->AddRow(7);                    // a row of empty cells: (3, 0) and (3, 1)
    list->SetItem("a", 301, 20u, 3u);   // and "a" at (3, 1) beside an empty cell
    IGUIListboxItem* first = list->GetItemAtGridReference(1, 0);
    IGUIListboxItem* second = list->GetItemAtGridReference(2, 1);
    EXPECT_EQ(list->FindListItemWithText("a", nullptr), first);
    EXPECT_EQ(list->FindListItemWithText("a", first), second);
    IGUIListboxItem* third = list->GetItemAtGridReference(3, 1);
    EXPECT_EQ(list->FindListItemWithText("a", second), third);
    EXPECT_EQ(list->FindListItemWithText("a", third), nullptr);
    EXPECT_EQ(list->FindColumnItemWithText("a", 0, nullptr), first);
    EXPECT_EQ(list->FindColumnItemWithText("a", 0, first), nullptr);
    EXPECT_EQ(list->FindColumnItemWithText("a", 1, nullptr), second);
    EXPECT_EQ(list->FindColumnItemWithText("a", 1, second), third);
    EXPECT_EQ(list->FindRowItemWithText("a", 2, nullptr), second);
    EXPECT_EQ(list->FindRowItemWithText("a", 3, nullptr), third);
    EXPECT_EQ(list->FindRowItemWithText("b", 3, nullptr), nullptr);
    EXPECT_EQ(list->FindRowItemWithText("a", 0, nullptr), nullptr);
    EXPECT_EQ(list->FindListItemWithText("missing", nullptr), nullptr);
}

// The selection mode says what one selection takes: a whole row, one cell,
// a whole column; numbers outside the ten change nothing.
TEST_F(MultiColumnListTest, SelectionModesSelectRowsCellsOrColumns)
{
    Fill();
    struct Mode
    {
        int mode;
        unsigned int selected;   // selecting cell (1, 1) selects this many items
    } const modes[] = {
        {TorvaneApi::GSM_ROWSINGLE, 2}, {TorvaneApi::GSM_CELLSINGLE, 1}, {TorvaneApi::GSM_COLUMNSINGLE, 3}};
    for (const Mode& m : modes)
    {
        SCOPED_TRACE(m.mode);
        list->SetSelectionMode(m.mode);
        EXPECT_EQ(list->GetSelectionMode(), m.mode);
        EXPECT_EQ(static_cast<int>(CeguiList().getSelectionMode()), m.mode);
        list->SetItemSelectState(1, 1, true);
        EXPECT_EQ(list->GetSelectedCount(), m.selected);
        EXPECT_TRUE(list->IsItemSelected(1, 1));
        list->ClearAllSelections();
        EXPECT_EQ(list->GetSelectedCount(), 0u);
        EXPECT_EQ(list->GetFirstSelectedItem(), nullptr);
    }
    list->SetSelectionMode(TorvaneApi::GSM_COLUMNMULTIPLE);
    for (int outside : {10, -1})
    {
        list->SetSelectionMode(outside);
        EXPECT_EQ(list->GetSelectionMode(), TorvaneApi::GSM_COLUMNMULTIPLE);
    }

    // Several cells one by one; the selected items come back in grid order, then null.
    list->SetSelectionMode(TorvaneApi::GSM_CELLMULTIPLE);
    IGUIListboxItem* late = list->GetItemAtGridReference(2, 0);
    IGUIListboxItem* early = list->GetItemAtGridReference(0, 1);
    list->SetItemSelectState(late, true);
    list->SetItemSelectState(0, 1, true);
    EXPECT_EQ(list->GetSelectedCount(), 2u);
    EXPECT_EQ(list->GetFirstSelectedItem(), early);
    EXPECT_EQ(list->GetNextSelectedItem(early), late);
    EXPECT_EQ(list->GetNextSelectedItem(late), nullptr);
    EXPECT_TRUE(late->IsSelected());

    // The nominated modes select in the nominated column.
    list->ClearAllSelections();
    list->SetSelectionMode(TorvaneApi::GSM_NOMINATEDCOLUMNSIMPLE);
    list->SetNominatedSelectionColumnID(20);
    EXPECT_EQ(list->GetNominatedSelectionColumn(), 1u);
    list->SetNominatedSelectionColumn(0);
    EXPECT_EQ(list->GetNominatedSelectionColumnID(), 10u);
    list->SetNominatedSelectionRow(2);
    EXPECT_EQ(list->GetNominatedSelectionRow(), 2u);
}

// Sorting by a column orders the rows by its texts, in the direction the
// list maps to CEGUI's (0 ascending, 1 descending, 2 none); other numbers
// change nothing. The header and its sort segment see the same.
TEST_F(MultiColumnListTest, SortingOrdersRowsByTheSortColumnInTheMappedDirection)
{
    Fill();
    IGUIListHeader* header = list->GetListHeader();
    list->SetSortColumnByID(20);
    EXPECT_EQ(list->GetSortColumn(), 1u);
    list->SetSortColumn(0);
    EXPECT_EQ(header->GetSortColumn(), 0u);
    EXPECT_EQ(header->GetSortSegment(), list->GetHeaderSegmentForColumn(0));

    struct Direction
    {
        int direction;
        CEGUI::ListHeaderSegment::SortDirection cegui;
        const char* top;   // the first row's name after sorting
    } const directions[] = {
        {TorvaneApi::GSD_DESCENDING, CEGUI::ListHeaderSegment::Descending, "c"},
        {TorvaneApi::GSD_ASCENDING, CEGUI::ListHeaderSegment::Ascending, "a"},
        {TorvaneApi::GSD_NONE, CEGUI::ListHeaderSegment::None, "a"},   // stays as last sorted
    };
    for (const Direction& d : directions)
    {
        SCOPED_TRACE(d.direction);
        list->SetSortDirection(d.direction);
        EXPECT_EQ(CeguiList().getSortDirection(), d.cegui);
        EXPECT_EQ(list->GetSortDirection(), d.direction);
        EXPECT_EQ(header->GetSortDirection(), d.direction);
        EXPECT_EQ(Cell(0, 0), d.top);
        list->SetSortDirection(3);
        EXPECT_EQ(list->GetSortDirection(), d.direction);
    }
    // Rows keep their IDs and cells while they move.
    list->SetSortDirection(TorvaneApi::GSD_DESCENDING);
    EXPECT_EQ(list->GetRowID(0), 3u);
    EXPECT_EQ(Cell(0, 1), "3");

    // Through the header: another column, a direction, and the list follows.
    header->SetSortColumnFromID(20);
    header->SetSortDirection(TorvaneApi::GSD_ASCENDING);
    EXPECT_EQ(list->GetSortColumn(), 1u);
    EXPECT_EQ(Cell(0, 1), "1");
    header->SetSortDirection(7);
    EXPECT_EQ(list->GetSortDirection(), TorvaneApi::GSD_ASCENDING);
    header->SetSortSegment(header->GetSegmentFromID(10));
    EXPECT_EQ(list->GetSortColumn(), 0u);

    // The user settings change only their own flag.
    list->SetUserColumnSizingEnabled(false);
    list->SetUserColumnDraggingEnabled(true);
    list->SetUserSortControlEnabled(true);
    EXPECT_FALSE(list->IsUserColumnSizingEnabled());
    EXPECT_TRUE(list->IsUserColumnDraggingEnabled());
    EXPECT_TRUE(list->IsUserSortControlEnabled());
    list->SetUserColumnDraggingEnabled(false);
    EXPECT_FALSE(list->IsUserColumnSizingEnabled());
    EXPECT_FALSE(list->IsUserColumnDraggingEnabled());
    EXPECT_TRUE(header->IsColumnDraggingEnabled() == list->IsUserColumnDraggingEnabled());
}

// The list's parts come back as the one wrapper of each part; the header's
// segments are found by column and ID, move and go.
TEST_F(MultiColumnListTest, PartsAndSegmentsComeBackAsOneWrapperEach)
{
    Fill();
    IGUIListHeader* header = list->GetListHeader();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(list->GetListHeader(), header);
    EXPECT_EQ(TorvaneApi::CeguiWindowOf(header), CeguiList().getListHeader());
    TorvaneApi::IGUIScrollbar* vertical = list->GetVertScrollbar();
    EXPECT_EQ(TorvaneApi::CeguiWindowOf(vertical), CeguiList().getVertScrollbar());
    EXPECT_EQ(list->GetVertScrollbar(), vertical);
    EXPECT_EQ(TorvaneApi::CeguiWindowOf(list->GetHorzScrollbar()), CeguiList().getHorzScrollbar());

    IGUIListHeaderSegment* name = list->GetHeaderSegmentForColumn(0);
    IGUIListHeaderSegment* size = header->GetSegmentFromColumn(1);
    EXPECT_EQ(header->GetSegmentFromID(10), name);
    EXPECT_EQ(header->GetSegmentFromColumn(0), name);
    EXPECT_EQ(name->GetText(), "Name");
    EXPECT_EQ(header->GetColumnFromSegment(size), 1u);
    EXPECT_FLOAT_EQ(header->GetPixelOffsetToSegment(size), header->GetPixelOffsetToColumn(1));
    EXPECT_FLOAT_EQ(header->GetPixelOffsetToColumn(1), name->GetPixelSizeX());
    EXPECT_FLOAT_EQ(header->GetTotalSegmentsPixelExtent(), name->GetPixelSizeX() + size->GetPixelSizeX());

    header->MoveSegment(size, name);
    EXPECT_EQ(header->GetSegmentFromColumn(0), size);
    EXPECT_EQ(list->GetColumnID(0), 20u);
    header->MoveColumn(1, 0u);
    EXPECT_EQ(header->GetSegmentFromColumn(0), name);
    header->MoveColumn(0, size);
    EXPECT_EQ(header->GetSegmentFromColumn(1), name);
    header->MoveSegment(name, 0u);
    EXPECT_EQ(list->GetColumnID(0), 10u);

    header->SetSegmentOffset(12.0f);
    EXPECT_FLOAT_EQ(header->GetSegmentOffset(), 12.0f);

    const TorvaneMath::CRectangle area = list->GetListRenderArea();
    const CEGUI::Rectf cegui = CeguiList().getListRenderArea();
    EXPECT_EQ(area, TorvaneMath::CRectangle(cegui.left(), cegui.top(), cegui.right(), cegui.bottom()));
    EXPECT_GT(area.bottom, area.top);
    EXPECT_GT(list->GetTotalRowsHeight(), 0.0f);
    EXPECT_GT(list->GetWidestColumnItemWidth(0), 0.0f);
    EXPECT_GT(list->GetHighestRowItemHeight(0), 0.0f);

    // Columns added and removed through the header are the header's alone:
    // CEGUI's list is not told.
    header->AddColumn("Extra", 40, 0.25f);
    header->InsertColumn("First", 50, 0.25f, 0);
    EXPECT_EQ(header->GetColumnFromID(50), 0u);
    EXPECT_FLOAT_EQ(header->GetColumnWidth(0), 0.25f);
    header->RemoveColumn(0);
    header->RemoveSegment(header->GetSegmentFromID(40));
    EXPECT_EQ(header->GetColumnCount(), 2u);
}

// A segment's own settings: sizing, moving and clicking flags, its sort
// direction through the shared mapping, and its two cursor images, each
// image with one wrapper.
TEST_F(MultiColumnListTest, SegmentFlagsDirectionAndCursorsReachTheSegment)
{
    list->AddColumn("Name", 10, 0.5f);
    IGUIListHeaderSegment* segment = list->GetHeaderSegmentForColumn(0);
    auto& cegui = dynamic_cast<CEGUI::ListHeaderSegment&>(Cegui(segment));
    struct Flag
    {
        const char* what;
        std::function<void(bool)> set;
        std::function<bool()> get;
        std::function<bool()> widget;
    } const flags[] = {
        {"sizing", [&](bool v) { segment->SetSizingEnabled(v); }, [&] { return segment->IsSizingEnabled(); },
         [&] { return cegui.isSizingEnabled(); }},
        {"moving", [&](bool v) { segment->SetDragMovingEnabled(v); }, [&] { return segment->IsDragMovingEnabled(); },
         [&] { return cegui.isDragMovingEnabled(); }},
        {"clicking", [&](bool v) { segment->SetClickable(v); }, [&] { return segment->IsClickable(); },
         [&] { return cegui.isClickable(); }},
    };
    for (const Flag& f : flags)
        for (bool value : {false, true, false})
        {
            SCOPED_TRACE(testing::Message() << f.what << " " << value);
            f.set(value);
            EXPECT_EQ(f.get(), value);
            EXPECT_EQ(f.widget(), value);
        }
    EXPECT_FALSE(segment->IsBeingDragMoved());
    EXPECT_FALSE(segment->IsBeingDragSized());
    EXPECT_FALSE(segment->IsSegmentPushed());
    EXPECT_FALSE(segment->IsSplitterHovering());
    EXPECT_FALSE(segment->IsSegmentHovering());
    EXPECT_EQ(segment->GetDragMoveOffsetX(), cegui.getDragMoveOffset().d_x);
    EXPECT_EQ(segment->GetDragMoveOffsetY(), cegui.getDragMoveOffset().d_y);

    segment->SetSortDirection(TorvaneApi::GSD_ASCENDING);
    EXPECT_EQ(cegui.getSortDirection(), CEGUI::ListHeaderSegment::Ascending);
    EXPECT_EQ(segment->GetSortDirection(), TorvaneApi::GSD_ASCENDING);
    segment->SetSortDirection(TorvaneApi::GSD_NONE);
    EXPECT_EQ(cegui.getSortDirection(), CEGUI::ListHeaderSegment::None);
    EXPECT_EQ(segment->GetSortDirection(), TorvaneApi::GSD_NONE);
    segment->SetSortDirection(5);
    EXPECT_EQ(segment->GetSortDirection(), TorvaneApi::GSD_NONE);

    // Cursors: none gives null; set by set and image name, found again as one wrapper.
    cegui.setSizingCursorImage(static_cast<const CEGUI::Image*>(nullptr));
    EXPECT_EQ(segment->GetSizingCursorImage(), nullptr);
    segment->SetMovingCursorImage("TaharezLook", "MouseArrow");
    TorvaneApi::IGUIImage* moving = segment->GetMovingCursorImage();
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(segment->GetMovingCursorImage(), moving);
    EXPECT_EQ(cegui.getMovingCursorImage()->getName(), "TaharezLook/MouseArrow");
    segment->SetSizingCursorImage(moving);
    EXPECT_EQ(segment->GetSizingCursorImage(), moving);
    segment->SetSizingCursorImage("TaharezLook", "MouseTextBar");
    EXPECT_EQ(cegui.getSizingCursorImage()->getName(), "TaharezLook/MouseTextBar");
    EXPECT_THROW(segment->SetSizingCursorImage("TaharezLook", "NoSuchImage"), CEGUI::Exception);
    EXPECT_EQ(cegui.getSizingCursorImage()->getName(), "TaharezLook/MouseTextBar");
}

// What the list does not hold: the wrapper-giving operations fail with code
// 5 and CEGUI's message, the others let CEGUI's exception through; either
// way the list, its header and its cells stay as they were.
TEST_F(MultiColumnListTest, BadIndicesIdsAndGridReferencesFailAndChangeNothing)
{
    Fill();
    IGUIListHeader* header = list->GetListHeader();
    IGUIListboxItem* corner = list->GetItemAtGridReference(2, 1);
    const auto unchanged = [&] {
        EXPECT_EQ(list->GetColumnCount(), 2u);
        EXPECT_EQ(list->GetRowCount(), 3u);
        EXPECT_EQ(list->GetItemAtGridReference(2, 1), corner);
        EXPECT_EQ(Cell(0, 0), "b");
        EXPECT_EQ(list->GetSelectedCount(), 0u);
    };
    const std::string mcl = "TorvaneApi::CGUIMultiColumnList::";
    const std::string lh = "TorvaneApi::CGUIListHeader::";
    struct Case
    {
        const char* what;
        std::function<void()> call;
        std::string function;
    } const wrapping[] = {
        {"cell below the grid", [&] { list->GetItemAtGridReference(3, 0); }, mcl + "GetItemAtGridReference"},
        {"cell right of the grid", [&] { list->GetItemAtGridReference(0, 2); }, mcl + "GetItemAtGridReference"},
        {"negative row", [&] { list->GetItemAtGridReference(-1, 0); }, mcl + "GetItemAtGridReference"},
        {"search past the columns", [&] { list->FindColumnItemWithText("a", 2, nullptr); },
         mcl + "FindColumnItemWithText"},
        {"search past the rows", [&] { list->FindRowItemWithText("a", 3, nullptr); }, mcl + "FindRowItemWithText"},
        {"segment past the columns", [&] { list->GetHeaderSegmentForColumn(2); }, mcl + "GetHeaderSegmentForColumn"},
        {"header segment past the columns", [&] { header->GetSegmentFromColumn(2); }, lh + "GetSegmentFromColumn"},
        {"header segment of no ID", [&] { header->GetSegmentFromID(99); }, lh + "GetSegmentFromID"},
    };
    for (const Case& c : wrapping)
    {
        SCOPED_TRACE(c.what);
        const Core::CCoreException failure = TestSupport::Thrown(c.call);
        EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
        EXPECT_EQ(failure.GetSourceFunction(), c.function);
        EXPECT_EQ(failure.GetSourceFile(), "GuiAPIInterface");
        EXPECT_NE(failure.GetDescription(), "");
        unchanged();
    }
    const std::function<void()> passing[] = {
        [&] { list->AddRow("x", 1, 99, 1); },
        [&] { list->SetItem("x", 1, 99u, 0u); },
        [&] { list->SetItem("x", 1, 10u, 3u); },
        [&] { list->SetItem("x", 1, static_cast<short>(-1), static_cast<short>(0)); },
        [&] { list->RemoveRow(3); },
        [&] { list->RemoveColumn(2); },
        [&] { list->RemoveColumnWithID(99); },
        [&] { list->MoveColumn(2, 0); },
        [&] { list->GetColumnWithID(99); },
        [&] { list->GetRowID(3); },
        [&] { list->SetRowID(3, 1); },
        [&] { list->SetItemSelectState(3, 0, true); },
        [&] { list->SetItemSelectState(0, -1, true); },
        [&] { list->IsItemSelected(0, 2); },
        [&] { list->SetColumnHeaderWidth(2, 0.5f); },
        [&] { header->GetColumnFromID(99); },
        [&] { header->SetColumnWidth(2, 0.5f); },
    };
    for (size_t i = 0; i < sizeof passing / sizeof passing[0]; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_THROW(passing[i](), CEGUI::Exception);
        unchanged();
    }

    // A header without columns has no sort segment.
    auto* empty = Add<IGUIMultiColumnList>("TaharezLook/MultiColumnList", "Empty");
    const Core::CCoreException failure = TestSupport::Thrown([&] { empty->GetListHeader()->GetSortSegment(); });
    EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
    EXPECT_EQ(failure.GetSourceFunction(), lh + "GetSortSegment");
}

// A copy is a list of its own with the same rows: writing one of its own
// rows leaves the original as it was.
TEST_F(MultiColumnListTest, CloneMakesAListOfItsOwnWithTheSameRows)
{
    list->SetPropertyValue("Selection_mode", "CellMultiple", nullptr);
    IGUIWindow* copy = CheckedClone(list);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(dynamic_cast<IGUIMultiColumnList*>(copy), nullptr);
    copy->SetPropertyValue("Selection_mode", "ColumnSingle", nullptr);
    copy->SetPropertyValue("Vert_scroll", "True", nullptr);
    EXPECT_EQ(copy->GetPropertyValue("Selection_mode", nullptr), "ColumnSingle");
    EXPECT_EQ(list->GetPropertyValue("Selection_mode", nullptr), "CellMultiple");
    EXPECT_EQ(list->GetPropertyValue("Vert_scroll", nullptr), "False");
    EXPECT_EQ(Cegui(copy).getSize(), CEGUI::USize(cegui_absdim(320), cegui_absdim(200)));
}

}
