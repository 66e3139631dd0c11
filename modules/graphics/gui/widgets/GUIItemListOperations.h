#ifndef PRISMANE_GUIITEMLISTOPERATIONS_H
#define PRISMANE_GUIITEMLISTOPERATIONS_H

// The item-list and item-entry operations that several wrappers share,
// written once: the item list, the item list box and the menus work on a
// CEGUI::ItemListBase, the item entry and the menu item on a
// CEGUI::ItemEntry. Each wrapper declares the operations in its own place
// and forwards here; the property rows they share are here too.
//
// Items cross as IGUIItemEntry wrappers: CEGUI gets the entry an item wraps
// (null for a null item), and an entry CEGUI hands out comes back as its
// linked wrapper, made and linked on first sight. None of these catches
// CEGUI's exceptions: the wrappers decide which ones they turn into their
// own failures.

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <TorvaneApi/GUIItemLists.h>
#include <TorvaneMath/Rectangle.h>

#include <string>

namespace CEGUI
{
class ItemEntry;
class ItemListBase;
}

namespace TorvaneApi
{

class CGUIAPIInterface;

namespace ItemListOperations
{

// ---- items and lists as wrappers ---------------------------------------------------------

/// The CEGUI entry the item wraps; null for null.
CEGUI::ItemEntry* EntryOf(IGUIItemEntry* item);
/// The entry's wrapper: the linked one when it is an item entry's (a menu
/// item's too), else a new CGUIItemEntry, linked from then on; null for null.
IGUIItemEntry* WrapEntry(CEGUI::ItemEntry* entry, CGUIAPIInterface* facade);
/// The list's wrapper: the linked one when it is an item list's (an item list
/// box's too), else a new CGUIItemList, linked from then on; null for null.
IGUIItemList* WrapList(CEGUI::ItemListBase* list, CGUIAPIInterface* facade);

// ---- the item-list operations --------------------------------------------------------------

/// The number of items.
unsigned int GetItemCount(const CEGUI::ItemListBase& list);
/// The item at `index`, wrapped (CEGUI refuses an index outside the list).
IGUIItemEntry* GetItem(const CEGUI::ItemListBase& list, unsigned int index, CGUIAPIInterface* facade);
/// The item's index (CEGUI refuses an item the list does not hold).
unsigned int GetItemIndex(const CEGUI::ItemListBase& list, IGUIItemEntry* item);
/// The first item after `start` (null: from the first) with the text, wrapped; null for none.
IGUIItemEntry* FindItemWithText(CEGUI::ItemListBase& list, const std::string& text, IGUIItemEntry* start,
                                CGUIAPIInterface* facade);
/// Whether the list holds the item; false for null.
bool IsItemInList(const CEGUI::ItemListBase& list, IGUIItemEntry* item);
/// Whether the list sizes itself to its items.
bool IsAutoResizeEnabled(const CEGUI::ItemListBase& list);
/// Whether the list keeps its items sorted.
bool IsSortEnabled(const CEGUI::ItemListBase& list);
/// The sort mode; a mode outside the three reads as ascending.
GUI_ITEMLIST_SORTMODE GetSortMode(const CEGUI::ItemListBase& list);
/// Removes every item.
void ResetList(CEGUI::ItemListBase& list);
/// Appends the item (in sort order while sorting is on).
void AddItem(CEGUI::ItemListBase& list, IGUIItemEntry* item);
/// Puts the item before `position` (null: at the start).
void InsertItem(CEGUI::ItemListBase& list, IGUIItemEntry* item, IGUIItemEntry* position);
/// Removes the item; CEGUI destroys an entry its parent destroys.
void RemoveItem(CEGUI::ItemListBase& list, IGUIItemEntry* item);
/// Tells the list its items changed (and resorts them when asked).
void HandleUpdatedItemData(CEGUI::ItemListBase& list, bool resort);
/// Lets the list size itself to its items, or not.
void SetAutoResizeEnabled(CEGUI::ItemListBase& list, bool enabled);
/// Sizes the list to its items (the list class's own way).
void SizeToContent(CEGUI::ItemListBase& list);
/// Ends the list's initialisation (the list class's own way).
void EndInitialisation(CEGUI::ItemListBase& list);
/// Lays the list's children out (the list class's own way).
void PerformChildWindowLayout(CEGUI::ItemListBase& list);
/// The area the items are drawn in, edge for edge.
TorvaneMath::CRectangle GetItemRenderArea(const CEGUI::ItemListBase& list);
/// The window that holds the items, as its window wrapper (`self`, the
/// list's own wrapper, when it holds them itself); null for none. The
/// factory's refusals pass.
IGUIWindow* GetContentPane(const CEGUI::ItemListBase& list, IGUIWindow* self, CGUIAPIInterface* facade);
/// Tells the list the item was clicked; nothing for null.
void NotifyItemClicked(CEGUI::ItemListBase& list, IGUIItemEntry* item);
/// Tells the list the item's selection changed to `state`; nothing for null.
void NotifyItemSelectState(CEGUI::ItemListBase& list, IGUIItemEntry* item, bool state);
/// Keeps the items sorted, or in the order they came.
void SetSortEnabled(CEGUI::ItemListBase& list, bool enabled);
/// Sets one of the three sort modes; any other value changes nothing.
void SetSortMode(CEGUI::ItemListBase& list, int mode);
/// Sorts the items now, laying them out again when asked.
void SortList(CEGUI::ItemListBase& list, bool relayout);

// ---- the item-entry operations -----------------------------------------------------------

/// The width the entry asks of its list.
float GetItemPixelSizeX(const CEGUI::ItemEntry& entry);
/// The height the entry asks of its list.
float GetItemPixelSizeY(const CEGUI::ItemEntry& entry);
/// Whether the entry is selected.
bool IsSelected(const CEGUI::ItemEntry& entry);
/// Whether the entry can be selected.
bool IsSelectable(const CEGUI::ItemEntry& entry);
/// Selects or deselects the entry, telling its list.
void SetSelected(CEGUI::ItemEntry& entry, bool state);
/// Lets the entry be selected, or not.
void SetSelectable(CEGUI::ItemEntry& entry, bool setting);

// ---- the rows the lists share ------------------------------------------------------------

/// Reads the list's flag of `row` ("Auto_resize" or "Sort") as "True"/"False".
std::string FlagText(IGUIWindow& wrapper, const char* row);
/// Sets the list's flag of `row`: on only for exactly "True".
void SetFlag(IGUIWindow& wrapper, const char* row, const std::string& value);
/// The list's sort mode as "Ascending", "Descending" or "UserDefined" (any other mode "Ascending").
std::string SortModeText(IGUIWindow& wrapper);
/// Sets the mode the text names; any other text sets ascending.
void SetSortModeText(IGUIWindow& wrapper, const std::string& value);

/// "Auto_resize", "Sort" and "Sort_mode": linked, writable, no description,
/// read and written on the wrapper's CEGUI list.
template <class B>
void AddListRows(B& rows)
{
    for (const char* name : {"Auto_resize", "Sort"})
        rows.Linked(name, Core::CPT_BOOL, Core::CPropertyTable::WRITABLE, std::string(),
                    [name](IGUIWindow& wrapper) { return FlagText(wrapper, name); },
                    [name](IGUIWindow& wrapper, const std::string& value) { SetFlag(wrapper, name, value); });
    rows.Linked("Sort_mode", Core::CPT_STRING, Core::CPropertyTable::WRITABLE, std::string(),
                [](IGUIWindow& wrapper) { return SortModeText(wrapper); },
                [](IGUIWindow& wrapper, const std::string& value) { SetSortModeText(wrapper, value); })
        .Options({"Ascending", "Descending", "UserDefined"});
}

}
}

#endif
