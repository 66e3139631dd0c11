/*
 * Wraps a CEGUI::ItemListbox, adding selection to the item list operations. Selection calls go
 * straight to the CEGUI list box, while most item and sorting calls forward to the shared
 * ItemListOperations, which accept it as an ItemListBase. Methods that find an entry go through
 * the private Entry template, which does the guarding and wrapping in one place; text search is
 * guarded separately. The selection and the position of a walk over it live in the CEGUI object,
 * not in the wrapper.
 */
#include "graphics/gui/widgets/GUIItemListbox.h"

#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include <CEGUI/widgets/ItemEntry.h>
#include <CEGUI/widgets/ItemListbox.h>

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUIItemListbox, CGUIItemListboxTraits>;

const char* const CGUIItemListboxTraits::kClassName = "TorvaneApi::CGUIItemListbox";

namespace
{
Prismane::CHeldGuiObject<CEGUI::ItemListbox> ItemListboxOf(Prismane::CHeldGuiObject<CEGUI::Window>&& window)
{
    return std::move(window).As<CEGUI::ItemListbox>();
}
}

namespace Items = ItemListOperations;

void CGUIItemListboxTraits::DefaultSizes(IGUIWindow& wrapper) { StartingSizes(wrapper, 120.0f, 200.0f); }

CGUIItemListbox::CGUIItemListbox(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIWindowFamily(ceguiWindow, guiFacade)
{
}

// Callers supply only the CEGUI lookup. `find` gets the live list box and returns a raw entry or
// null, which WrapEntry turns into a wrapper or null, all inside Guarded so that a throwing lookup
// is reported under `operation`. The template can be defined in this file because it is private
// and its callers are all here.
template <class Find>
IGUIItemEntry* CGUIItemListbox::Entry(const char* operation, Find&& find)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, operation,
                   [&] { return Items::WrapEntry(find(*ItemListboxOf(Live())), facade); });
}

unsigned int CGUIItemListbox::GetSelectedCount() { return static_cast<unsigned int>(ItemListboxOf(Live())->getSelectedCount()); }

IGUIItemEntry* CGUIItemListbox::GetLastSelectedItem()
{
    return Entry("GetLastSelectedItem", [](CEGUI::ItemListbox& box) { return box.getLastSelectedItem(); });
}

IGUIItemEntry* CGUIItemListbox::GetFirstSelectedItem(unsigned int startIndex)
{
    // Begins a walk over the selection: CEGUI remembers where it stopped, and GetNextSelectedItem
    // goes on from there. With items 1 and 4 selected, a start index of 2 finds item 4.
    return Entry("GetFirstSelectedItem",
                 [startIndex](CEGUI::ItemListbox& box) { return box.getFirstSelectedItem(startIndex); });
}

IGUIItemEntry* CGUIItemListbox::GetNextSelectedItem()
{
    // Depends on an earlier GetFirstSelectedItem, as CEGUI holds the place reached. Two walks over
    // one list box at the same time would disturb each other.
    return Entry("GetNextSelectedItem", [](CEGUI::ItemListbox& box) { return box.getNextSelectedItem(); });
}

IGUIItemEntry* CGUIItemListbox::GetNextSelectedItemAfter(IGUIItemEntry* startItem)
{
    return Entry("GetNextSelectedItemAfter", [startItem](CEGUI::ItemListbox& box) {
        // Unwrapping happens inside the lambda, so it runs under Guarded too. The starting point
        // is the given item, not the place CEGUI remembers for GetNextSelectedItem.
        return box.getNextSelectedItemAfter(Items::EntryOf(startItem));
    });
}

bool CGUIItemListbox::IsMultiSelectEnabled() { return ItemListboxOf(Live())->isMultiSelectEnabled(); }
// Unguarded, so an index outside the list surfaces as CEGUI's exception, whereas GetItemFromIndex
// reports E_ITEM_NOT_FOUND for the same index.
bool CGUIItemListbox::IsItemSelected(unsigned int index) { return ItemListboxOf(Live())->isItemSelected(index); }
void CGUIItemListbox::SetMultiSelectEnabled(bool enabled) { ItemListboxOf(Live())->setMultiSelectEnabled(enabled); }
void CGUIItemListbox::ClearAllSelections() { ItemListboxOf(Live())->clearAllSelections(); }
void CGUIItemListbox::SelectRange(unsigned int start, unsigned int end) { ItemListboxOf(Live())->selectRange(start, end); }
void CGUIItemListbox::SelectAllItems() { ItemListboxOf(Live())->selectAllItems(); }
unsigned int CGUIItemListbox::GetItemCount() { return Items::GetItemCount(*ItemListboxOf(Live())); }

IGUIItemEntry* CGUIItemListbox::GetItemFromIndex(unsigned int index)
{
    return Entry("GetItemFromIndex", [index](CEGUI::ItemListbox& box) { return box.getItemFromIndex(index); });
}

unsigned int CGUIItemListbox::GetItemIndex(IGUIItemEntry* item) { return Items::GetItemIndex(*ItemListboxOf(Live()), item); }

IGUIItemEntry* CGUIItemListbox::FindItemWithText(const std::string& text, IGUIItemEntry* startItem)
{
    // Calls Guarded directly instead of Entry because the shared function already returns a
    // wrapper, and Entry expects a raw CEGUI entry to wrap.
    return Guarded(Core::E_ITEM_NOT_FOUND, "FindItemWithText",
                   [&] { return Items::FindItemWithText(*ItemListboxOf(Live()), text, startItem, facade); });
}

bool CGUIItemListbox::IsItemInList(IGUIItemEntry* item) { return Items::IsItemInList(*ItemListboxOf(Live()), item); }
bool CGUIItemListbox::IsAutoResizeEnabled() { return Items::IsAutoResizeEnabled(*ItemListboxOf(Live())); }
bool CGUIItemListbox::IsSortEnabled() { return Items::IsSortEnabled(*ItemListboxOf(Live())); }
// Gives the number of CEGUI's own enumerator, without the mapping to GUI_ITEMLIST_SORTMODE that
// the item list's method applies.
int CGUIItemListbox::GetSortMode() { return static_cast<int>(ItemListboxOf(Live())->getSortMode()); }
void CGUIItemListbox::ResetList() { Items::ResetList(*ItemListboxOf(Live())); }
void CGUIItemListbox::AddItem(IGUIItemEntry* item) { Items::AddItem(*ItemListboxOf(Live()), item); }

void CGUIItemListbox::InsertItem(IGUIItemEntry* item, IGUIItemEntry* position)
{
    // The position counts only while sorting is off; with sorting on, CEGUI places the item by its
    // sort order.
    Items::InsertItem(*ItemListboxOf(Live()), item, position);
}

void CGUIItemListbox::RemoveItem(IGUIItemEntry* item) { Items::RemoveItem(*ItemListboxOf(Live()), item); }
void CGUIItemListbox::SetAutoResizeEnabled(bool enabled) { Items::SetAutoResizeEnabled(*ItemListboxOf(Live()), enabled); }
void CGUIItemListbox::SizeToContent() { Items::SizeToContent(*ItemListboxOf(Live())); }
TorvaneMath::CRectangle CGUIItemListbox::GetItemRenderArea() { return Items::GetItemRenderArea(*ItemListboxOf(Live())); }
void CGUIItemListbox::SetSortEnabled(bool enabled) { Items::SetSortEnabled(*ItemListboxOf(Live()), enabled); }

// A number outside CEGUI's three modes would be stored in CEGUI's enumeration
// (undefined behaviour, and an assertion when CEGUI reads it): it changes
// nothing, as on the item list.
void CGUIItemListbox::SetSortMode(int mode) { Items::SetSortMode(*ItemListboxOf(Live()), mode); }

}
