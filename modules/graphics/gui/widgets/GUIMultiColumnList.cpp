/*
 * Carries the multi-column list interface over to CEGUI, with cells named by index, by column ID
 * or by item wrapper. List() gives the CEGUI list inside its held context, ItemArgument turns a
 * caller's wrapper into an item and refuses null, and ItemAs turns a found item back into its
 * linked wrapper. New items pass through PlaceNewItem, which gives them to the list once CEGUI has
 * accepted them. Text searches walk the grid here through MatchingCell. Columns have to exist
 * before items are placed, because a new item names its column by ID.
 */
#include "graphics/gui/widgets/GUIMultiColumnList.h"

#include "graphics/gui/widgets/GUIListHeaderSegment.h"
#include "graphics/gui/widgets/GUIListboxItem.h"
#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include <TorvaneApi/GUIButtons.h>

#include <CEGUI/Exceptions.h>
#include <CEGUI/widgets/ListHeader.h>
#include <CEGUI/widgets/MultiColumnList.h>
#include <CEGUI/widgets/Scrollbar.h>

#include <memory>

namespace TorvaneApi
{

// The bodies of the family's members come from the .inl included above; this line compiles them
// for the list in this source file.
template class CGUIWindowFamily<IGUIMultiColumnList, CGUIMultiColumnListTraits>;

const char* const CGUIMultiColumnListTraits::kClassName = "TorvaneApi::CGUIMultiColumnList";

namespace
{

// Modes count from 0, so 0 to 9 are valid. The getter and the setter share this bound and cast the
// number without a table, so the engine's mode values have to keep CEGUI's order.
const int kSelectionModes = 10;

// A cell's row and column as callers give them: 16-bit signed numbers,
// widened with their sign (a negative one names no cell).
CEGUI::MCLGridRef GridRef(short row, short column)
{
    // Row -1 becomes 4294967295, far beyond the row count of a real list, so CEGUI's range check
    // refuses it instead of finding some other cell.
    return CEGUI::MCLGridRef(static_cast<CEGUI::uint>(static_cast<int>(row)),
                             static_cast<CEGUI::uint>(static_cast<int>(column)));
}

}

void CGUIMultiColumnListTraits::DefaultSizes(IGUIWindow& wrapper) { StartingSizes(wrapper, 320.0f, 200.0f); }
std::string CGUIMultiColumnListTraits::DirectionText(int direction) { return GetStringFromSortDirection(direction); }
int CGUIMultiColumnListTraits::DirectionOf(const std::string& text) { return GetSortDirectionFromString(text); }
std::string CGUIMultiColumnListTraits::ModeText(int mode) { return GetStringFromSelectionMode(mode); }
int CGUIMultiColumnListTraits::ModeOf(const std::string& text) { return GetSelectionModeFromString(text); }

void CGUIMultiColumnListTraits::ShowHorzScrollbar(IGUIMultiColumnList& list, bool setting)
{
    // A static function of the traits has just the interface to work with, so it reaches the
    // window through WindowOf instead of the wrapper's List().
    WindowOf(list).As<CEGUI::MultiColumnList>()->setShowHorzScrollbar(setting);
}

CGUIMultiColumnList::CGUIMultiColumnList(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIWindowFamily(ceguiWindow, guiFacade)
{
}

// The handle keeps the context held for as long as it lives: to the end of the full expression in
// a one-line call, to the end of the scope when it is named. A reference taken from it must not be
// used after that.
Prismane::CHeldGuiObject<CEGUI::MultiColumnList> CGUIMultiColumnList::List() const { return LiveAs<CEGUI::MultiColumnList>(); }

// CEGUI finds a null item in the first empty cell, and selecting it then
// reads through null: an operation about an item refuses none.
CEGUI::ListboxItem* CGUIMultiColumnList::ItemArgument(IGUIListboxItem* item, const char* operation) const
{
    // Null comes back only for a null wrapper; a wrapper whose item CEGUI has deleted already
    // throws inside this call.
    CEGUI::ListboxItem* cegui = CeguiItemOf(item);
    if (cegui == nullptr)
        Prismane::GuiText::Throw(Core::CCoreException::E_INVALID_OPERATION, "No list item was given",
                                 Function(operation));
    return cegui;
}

template <class Find>
IGUIListboxItem* CGUIMultiColumnList::ItemAs(const char* operation, Find&& find) const
{
    // The search runs inside the guard, so a CEGUI exception from it, such as one for a cell
    // outside the grid, becomes E_ITEM_NOT_FOUND. A search that ends without a hit gives null,
    // which passes through as a null wrapper and is no error.
    return Guarded(Core::E_ITEM_NOT_FOUND, operation,
                   [&] { return FindListboxItemWrapper(find(), facade, Function(operation)); });
}

template <class Place>
unsigned int CGUIMultiColumnList::PlaceNewItem(const std::string& text, unsigned int itemId, Place&& place)
{
    // Named, not a temporary, so that the context stays held while the item is made and placed.
    const auto listHeld = List();
    CEGUI::MultiColumnList& list = *listHeld;
    // The list owns the item once it took it; an item it refused (no such
    // column or row) goes with its wrapper, and the list is as it was.
    std::unique_ptr<CGUIListboxTextItem> item(NewListboxItem(text, itemId, facade));
    // When this throws, the unique_ptr deletes the item, and the item's destructor tells its
    // wrapper, which refuses operations from then on.
    const unsigned int result = place(list, item.get());
    // This must follow the placement and come before the return: earlier, a refused item would
    // leak; left out, the item would be deleted here while the list still points to it.
    item.release();
    return result;
}

bool CGUIMultiColumnList::IsUserSortControlEnabled() { return List()->isUserSortControlEnabled(); }
bool CGUIMultiColumnList::IsUserColumnSizingEnabled() { return List()->isUserColumnSizingEnabled(); }
bool CGUIMultiColumnList::IsUserColumnDraggingEnabled() { return List()->isUserColumnDraggingEnabled(); }
unsigned int CGUIMultiColumnList::GetColumnCount() { return List()->getColumnCount(); }
unsigned int CGUIMultiColumnList::GetRowCount() { return List()->getRowCount(); }
unsigned int CGUIMultiColumnList::GetSortColumn() { return List()->getSortColumn(); }
// CEGUI throws when no column has the ID. Plain forwards like this one have no guard, so its
// exception reaches the caller unconverted.
unsigned int CGUIMultiColumnList::GetColumnWithID(unsigned int columnId) { return List()->getColumnWithID(columnId); }

unsigned int CGUIMultiColumnList::GetColumnWithHeaderText(const std::string& text)
{
    return List()->getColumnWithHeaderText(WindowFamilyDetail::Text(text));
}

// The setters put a width into the fraction; reading fraction plus pixels
// gives that width back unchanged.
float CGUIMultiColumnList::GetTotalColumnHeadersWidth() { return FromUDim(List()->getTotalColumnHeadersWidth(), false); }

float CGUIMultiColumnList::GetColumnHeaderWidth(unsigned int column)
{
    return FromUDim(List()->getColumnHeaderWidth(column), false);
}

int CGUIMultiColumnList::GetSortDirection() { return SortDirectionOf(List()->getSortDirection()); }

IGUIListHeaderSegment* CGUIMultiColumnList::GetHeaderSegmentForColumn(unsigned int column)
{
    // CEGUI returns a reference here, while the wrapper lookup works on a window pointer, hence
    // the address.
    return WrapAs<IGUIListHeaderSegment>("GetHeaderSegmentForColumn",
                                         [&] { return &List()->getHeaderSegmentForColumn(column); });
}

unsigned int CGUIMultiColumnList::GetItemRowIndex(IGUIListboxItem* item)
{
    return List()->getItemRowIndex(ItemArgument(item, "GetItemRowIndex"));
}

unsigned int CGUIMultiColumnList::GetItemColumnIndex(IGUIListboxItem* item)
{
    return List()->getItemColumnIndex(ItemArgument(item, "GetItemColumnIndex"));
}

short CGUIMultiColumnList::GetItemGridRow(IGUIListboxItem* item)
{
    // The low 16 bits go into a signed result: rows 0 to 32767 come back as they are, while row
    // 40000 reads as -25536. GetItemRowIndex returns the full index.
    return static_cast<short>(List()->getItemGridReference(ItemArgument(item, "GetItemGridRow")).row & 0xFFFFu);
}

short CGUIMultiColumnList::GetItemGridColumn(IGUIListboxItem* item)
{
    return static_cast<short>(List()->getItemGridReference(ItemArgument(item, "GetItemGridColumn")).column & 0xFFFFu);
}

IGUIListboxItem* CGUIMultiColumnList::GetItemAtGridReference(short row, short column)
{
    // An empty cell gives null, while a cell outside the grid gives E_ITEM_NOT_FOUND, so callers
    // can tell the two apart.
    return ItemAs("GetItemAtGridReference", [&] { return List()->getItemAtGridReference(GridRef(row, column)); });
}

bool CGUIMultiColumnList::IsListboxItemInColumn(IGUIListboxItem* item, unsigned int column)
{
    return List()->isListboxItemInColumn(ItemArgument(item, "IsListboxItemInColumn"), column);
}

bool CGUIMultiColumnList::IsListboxItemInRow(IGUIListboxItem* item, unsigned int row)
{
    return List()->isListboxItemInRow(ItemArgument(item, "IsListboxItemInRow"), row);
}

bool CGUIMultiColumnList::IsListboxItemInList(IGUIListboxItem* item)
{
    return List()->isListboxItemInList(ItemArgument(item, "IsListboxItemInList"));
}

// CEGUI 0.8's own text searches read every cell's text, and crash on the
// first empty cell: the searches walk the grid here, in CEGUI's order, and
// pass empty cells by.
IGUIListboxItem* CGUIMultiColumnList::FindColumnItemWithText(const std::string& text, unsigned int column,
                                                             IGUIListboxItem* start)
{
    return ItemAs("FindColumnItemWithText", [&]() -> CEGUI::ListboxItem* {
        const auto listHeld = List();
        const CEGUI::MultiColumnList& list = *listHeld;
        // Checked before the loop because a list without rows never enters it, and a bad column
        // would then look like a search without a hit. The exception is CEGUI's own type so that
        // the guard in ItemAs converts it.
        if (column >= list.getColumnCount())
            CEGUI_THROW(CEGUI::InvalidRequestException("the column index given is out of range"));
        const CEGUI::ListboxItem* from = CeguiItemOf(start);
        // The search starts below the start item: an item in row 2 makes row 3 the first one
        // compared, and no start item means row 0. Only the row of the start item counts, so it
        // may sit in another column.
        for (CEGUI::uint row = from != nullptr ? list.getItemRowIndex(from) + 1 : 0; row < list.getRowCount(); ++row)
            if (CEGUI::ListboxItem* cell = MatchingCell(row, column, text))
                return cell;
        return nullptr;
    });
}

IGUIListboxItem* CGUIMultiColumnList::FindRowItemWithText(const std::string& text, unsigned int row,
                                                          IGUIListboxItem* start)
{
    return ItemAs("FindRowItemWithText", [&]() -> CEGUI::ListboxItem* {
        const auto listHeld = List();
        const CEGUI::MultiColumnList& list = *listHeld;
        // As in the column search, a bad row has to be refused even when there are no columns to
        // walk.
        if (row >= list.getRowCount())
            CEGUI_THROW(CEGUI::InvalidRequestException("the row index given is out of range"));
        const CEGUI::ListboxItem* from = CeguiItemOf(start);
        // A start item in column 1 makes column 2 the first one compared. The search ends with
        // this row and does not wrap round to the columns before the start.
        for (CEGUI::uint column = from != nullptr ? list.getItemColumnIndex(from) + 1 : 0;
             column < list.getColumnCount(); ++column)
            if (CEGUI::ListboxItem* cell = MatchingCell(row, column, text))
                return cell;
        return nullptr;
    });
}

IGUIListboxItem* CGUIMultiColumnList::FindListItemWithText(const std::string& text, IGUIListboxItem* start)
{
    return ItemAs("FindListItemWithText", [&]() -> CEGUI::ListboxItem* {
        const auto listHeld = List();
        const CEGUI::MultiColumnList& list = *listHeld;
        CEGUI::MCLGridRef from(0, 0);
        if (const CEGUI::ListboxItem* item = CeguiItemOf(start))
        {
            // One step past the start item, so that repeated calls move on instead of finding the
            // same item again. The column may now equal the column count, which the loop below
            // allows for.
            from = list.getItemGridReference(item);
            ++from.column;
        }
        // The start column holds for the first row alone; the loop's step sets it back to 0. With
        // 3 columns and a start item at row 1, column 2, the position is (1, 3): the inner loop
        // runs zero times, and the search goes on at (2, 0).
        for (CEGUI::uint row = from.row; row < list.getRowCount(); ++row, from.column = 0)
            for (CEGUI::uint column = from.column; column < list.getColumnCount(); ++column)
                if (CEGUI::ListboxItem* cell = MatchingCell(row, column, text))
                    return cell;
        return nullptr;
    });
}

CEGUI::ListboxItem* CGUIMultiColumnList::MatchingCell(unsigned int row, unsigned int column,
                                                      const std::string& text) const
{
    // The searches call this while they hold the list themselves, so the held context is entered a
    // second time and has to allow nesting.
    CEGUI::ListboxItem* cell = List()->getItemAtGridReference(CEGUI::MCLGridRef(row, column));
    // The null test comes first because an empty cell has no text to read. The comparison is exact
    // and respects case; an empty search text finds items with empty text but not empty cells.
    return cell != nullptr && cell->getText() == WindowFamilyDetail::Text(text) ? cell : nullptr;
}

IGUIListboxItem* CGUIMultiColumnList::GetFirstSelectedItem()
{
    return ItemAs("GetFirstSelectedItem", [&] { return List()->getFirstSelectedItem(); });
}

IGUIListboxItem* CGUIMultiColumnList::GetNextSelectedItem(IGUIListboxItem* start)
{
    // Null is allowed here, unlike in the operations that use ItemArgument: CEGUI then starts at
    // the first cell. Passing each result back in walks the whole selection until null comes back.
    return ItemAs("GetNextSelectedItem", [&] { return List()->getNextSelected(CeguiItemOf(start)); });
}

unsigned int CGUIMultiColumnList::GetSelectedCount() { return List()->getSelectedCount(); }
bool CGUIMultiColumnList::IsItemSelected(short row, short column)
{
    return List()->isItemSelected(GridRef(row, column));
}
unsigned int CGUIMultiColumnList::GetNominatedSelectionColumnID() { return List()->getNominatedSelectionColumnID(); }
unsigned int CGUIMultiColumnList::GetNominatedSelectionColumn() { return List()->getNominatedSelectionColumn(); }
unsigned int CGUIMultiColumnList::GetNominatedSelectionRow() { return List()->getNominatedSelectionRow(); }

int CGUIMultiColumnList::GetSelectionMode()
{
    const int mode = static_cast<int>(List()->getSelectionMode());
    // A value outside 0 to 9 is reported as single row selection, so callers never see a number
    // the engine has no mode for.
    return mode >= 0 && mode < kSelectionModes ? mode : GSM_ROWSINGLE;
}

bool CGUIMultiColumnList::IsVertScrollbarAlwaysShown() { return List()->isVertScrollbarAlwaysShown(); }
bool CGUIMultiColumnList::IsHorzScrollbarAlwaysShown() { return List()->isHorzScrollbarAlwaysShown(); }
unsigned int CGUIMultiColumnList::GetColumnID(unsigned int column) { return List()->getColumnID(column); }
unsigned int CGUIMultiColumnList::GetRowID(unsigned int row) { return List()->getRowID(row); }
unsigned int CGUIMultiColumnList::GetRowWithID(unsigned int rowId) { return List()->getRowWithID(rowId); }

TorvaneMath::CRectangle CGUIMultiColumnList::GetListRenderArea()
{
    return WindowFamilyDetail::Rectangle(List()->getListRenderArea());
}

IGUIScrollbar* CGUIMultiColumnList::GetVertScrollbar()
{
    return WrapAs<IGUIScrollbar>("GetVertScrollbar", [&] { return List()->getVertScrollbar(); });
}

IGUIScrollbar* CGUIMultiColumnList::GetHorzScrollbar()
{
    return WrapAs<IGUIScrollbar>("GetHorzScrollbar", [&] { return List()->getHorzScrollbar(); });
}

IGUIListHeader* CGUIMultiColumnList::GetListHeader()
{
    return WrapAs<IGUIListHeader>("GetListHeader", [&] { return List()->getListHeader(); });
}

float CGUIMultiColumnList::GetTotalRowsHeight() { return List()->getTotalRowsHeight(); }
float CGUIMultiColumnList::GetWidestColumnItemWidth(unsigned int column)
{
    return List()->getWidestColumnItemWidth(column);
}
float CGUIMultiColumnList::GetHighestRowItemHeight(unsigned int row) { return List()->getHighestRowItemHeight(row); }
void CGUIMultiColumnList::InitialiseComponents() { List()->initialiseComponents(); }
// Items set to auto-delete are destroyed here, and wrappers still held for them answer with
// E_INVALID_OPERATION afterwards. The same goes for removing a row or a column.
void CGUIMultiColumnList::ResetList() { List()->resetList(); }

void CGUIMultiColumnList::AddColumn(const std::string& text, unsigned int columnId, float width)
{
    // The width is the scale part of the UDim and the pixel part stays 0, so 0.25 asks for a
    // quarter of the reference width, not for a quarter of a pixel.
    List()->addColumn(WindowFamilyDetail::Text(text), columnId, CEGUI::UDim(width, 0.0f));
}

void CGUIMultiColumnList::InsertColumn(const std::string& text, unsigned int columnId, float width,
                                       unsigned int position)
{
    List()->insertColumn(WindowFamilyDetail::Text(text), columnId, CEGUI::UDim(width, 0.0f), position);
}

void CGUIMultiColumnList::RemoveColumn(unsigned int column) { List()->removeColumn(column); }
void CGUIMultiColumnList::RemoveColumnWithID(unsigned int columnId) { List()->removeColumnWithID(columnId); }
void CGUIMultiColumnList::MoveColumn(unsigned int column, unsigned int position)
{
    List()->moveColumn(column, position);
}

void CGUIMultiColumnList::MoveColumnWithID(unsigned int columnId, unsigned int position)
{
    List()->moveColumnWithID(columnId, position);
}

unsigned int CGUIMultiColumnList::AddRow(const std::string& text, unsigned int itemId, unsigned int columnId,
                                         unsigned int rowId)
{
    return PlaceNewItem(text, itemId, [&](CEGUI::MultiColumnList& list, CEGUI::ListboxItem* item) {
        // The column is named by its ID, not its index, and an unknown ID makes CEGUI throw, which
        // destroys the new item. On a sorted list the row goes where the sort puts it, so use the
        // returned index and do not assume the last row.
        return list.addRow(item, columnId, rowId);
    });
}

// A row added this way has nothing but empty cells until SetItem fills them; these are cells the
// text searches have to step over.
unsigned int CGUIMultiColumnList::AddRow(unsigned int rowId) { return List()->addRow(rowId); }

unsigned int CGUIMultiColumnList::InsertRow(const std::string& text, unsigned int itemId, unsigned int columnId,
                                            unsigned int row, unsigned int rowId)
{
    return PlaceNewItem(text, itemId, [&](CEGUI::MultiColumnList& list, CEGUI::ListboxItem* item) {
        // On a sorted list CEGUI places the row by the sort order and not at the given index, so
        // the returned index is the one to rely on.
        return list.insertRow(item, columnId, row, rowId);
    });
}

unsigned int CGUIMultiColumnList::InsertRow(unsigned int row, unsigned int rowId)
{
    return List()->insertRow(row, rowId);
}
// Rows behind the removed one move up: after row 2 is removed, the former row 5 is row 4. Remove
// several rows from the highest index down.
void CGUIMultiColumnList::RemoveRow(unsigned int row) { List()->removeRow(row); }

void CGUIMultiColumnList::SetItem(const std::string& text, unsigned int itemId, unsigned int columnId, unsigned int row)
{
    // An item already in the cell is replaced, and deleted if it is set to auto-delete. CEGUI's
    // call returns nothing, so the 0 merely satisfies PlaceNewItem and is dropped.
    PlaceNewItem(text, itemId, [&](CEGUI::MultiColumnList& list, CEGUI::ListboxItem* item) {
        list.setItem(item, columnId, row);
        return 0u;
    });
}

void CGUIMultiColumnList::SetItem(const std::string& text, unsigned int itemId, short columnId, short row)
{
    // The casts select the unsigned overload; with plain shorts this function would call itself
    // without end. The column comes before the row here and is an ID, whereas the other operations
    // on 16-bit cells take the row first and a column index.
    SetItem(text, itemId, static_cast<unsigned int>(static_cast<int>(columnId)),
            static_cast<unsigned int>(static_cast<int>(row)));
}

void CGUIMultiColumnList::SetSelectionMode(int mode)
{
    // Any other number, such as -1 or 10, is ignored without an error, and the list keeps its
    // mode.
    if (mode >= 0 && mode < kSelectionModes)
        List()->setSelectionMode(static_cast<CEGUI::MultiColumnList::SelectionMode>(mode));
}

void CGUIMultiColumnList::SetNominatedSelectionColumnID(unsigned int columnId)
{
    List()->setNominatedSelectionColumnID(columnId);
}

void CGUIMultiColumnList::SetNominatedSelectionColumn(unsigned int column)
{
    List()->setNominatedSelectionColumn(column);
}
void CGUIMultiColumnList::SetNominatedSelectionRow(unsigned int row) { List()->setNominatedSelectionRow(row); }

void CGUIMultiColumnList::SetSortDirection(int direction)
{
    const int cegui = CeguiSortDirection(direction);
    // A negative result means that the number stands for no CEGUI direction; the list then keeps
    // the one it has.
    if (cegui >= 0)
        List()->setSortDirection(static_cast<CEGUI::ListHeaderSegment::SortDirection>(cegui));
}

void CGUIMultiColumnList::SetSortColumn(unsigned int column) { List()->setSortColumn(column); }
void CGUIMultiColumnList::SetSortColumnByID(unsigned int columnId) { List()->setSortColumnByID(columnId); }
void CGUIMultiColumnList::SetShowVertScrollbar(bool setting) { List()->setShowVertScrollbar(setting); }
void CGUIMultiColumnList::ClearAllSelections() { List()->clearAllSelections(); }

void CGUIMultiColumnList::SetItemSelectState(short row, short column, bool state)
{
    List()->setItemSelectState(GridRef(row, column), state);
}

void CGUIMultiColumnList::SetItemSelectState(IGUIListboxItem* item, bool state)
{
    List()->setItemSelectState(ItemArgument(item, "SetItemSelectState"), state);
}

// CEGUI items do not tell their list when their text or other data changes, so this call is needed
// after such a change for the list to sort, measure and draw them anew.
void CGUIMultiColumnList::HandleUpdatedItemData() { List()->handleUpdatedItemData(); }

void CGUIMultiColumnList::SetColumnHeaderWidth(unsigned int column, const float& width)
{
    List()->setColumnHeaderWidth(column, CEGUI::UDim(width, 0.0f));
}

void CGUIMultiColumnList::SetUserSortControlEnabled(bool setting) { List()->setUserSortControlEnabled(setting); }
void CGUIMultiColumnList::SetUserColumnSizingEnabled(bool setting) { List()->setUserColumnSizingEnabled(setting); }
void CGUIMultiColumnList::SetUserColumnDraggingEnabled(bool setting) { List()->setUserColumnDraggingEnabled(setting); }
// CEGUI stores the fitted width in pixels, not as a fraction, so a column fitted to 85 pixels then
// reads as 85 from GetColumnHeaderWidth.
void CGUIMultiColumnList::AutoSizeColumnHeader(unsigned int column) { List()->autoSizeColumnHeader(column); }
// Row indices shift when rows are inserted, removed or sorted, while the ID stays with its row;
// GetRowWithID turns it back into the current index.
void CGUIMultiColumnList::SetRowID(unsigned int row, unsigned int rowId) { List()->setRowID(row, rowId); }

}
