#ifndef TORVANEAPI_GUIITEMLISTS_H
#define TORVANEAPI_GUIITEMLISTS_H

// The API objects of the GUI's item lists: item entries (the item windows a
// list holds), item lists and item list boxes. Items cross as their entry
// wrappers: an entry asked for twice gives the same wrapper, and a null item
// stands for no entry. Every setting lives in the GUI library's widgets.

#include <TorvaneApi/GUIWindow.h>

#include <string>

namespace TorvaneApi
{

class IGUIItemList;

/// An item of an item list (the menu item derives from it).
class IGUIItemEntry : public IGUIWindow
{
public:
    /// The width the entry asks of its list, in pixels.
    virtual float GetItemPixelSizeX() = 0;
    /// The height the entry asks of its list, in pixels.
    virtual float GetItemPixelSizeY() = 0;
    /// The wrapper of the list that holds the entry, or null when no list holds it.
    virtual IGUIItemList* GetOwnerList() = 0;
    /// Whether the entry is selected.
    virtual bool IsSelected() = 0;
    /// Whether the entry can be selected.
    virtual bool IsSelectable() = 0;
    /// Selects or deselects the entry; its list hears of the change.
    virtual void SetSelected(bool state) = 0;
    /// Selects the entry; its list hears of the change.
    virtual void Select() = 0;
    /// Deselects the entry; its list hears of the change.
    virtual void Deselect() = 0;
    /// Lets the entry be selected, or not.
    virtual void SetSelectable(bool setting) = 0;
};

/// A list of item entries that can sort them and size itself to them. Its
/// item operations belong to the wrapper classes; scripts see its window
/// operations only.
class IGUIItemList : public IGUIWindow
{
};

/// An item list box: a scrolled item list of which one entry, or several
/// with multi-select on, can be selected.
class IGUIItemListbox : public IGUIItemList
{
public:
    /// The number of selected entries.
    virtual unsigned int GetSelectedCount() = 0;
    /// The entry selected last, or null.
    virtual IGUIItemEntry* GetLastSelectedItem() = 0;
    /// The first selected entry from `startIndex` on, or null; starts the selection walk.
    virtual IGUIItemEntry* GetFirstSelectedItem(unsigned int startIndex) = 0;
    /// The next selected entry of the walk, or null after the last (the walk is the list box's, shared by all callers).
    virtual IGUIItemEntry* GetNextSelectedItem() = 0;
    /// The next selected entry after `startItem` (multi-select only), or null.
    virtual IGUIItemEntry* GetNextSelectedItemAfter(IGUIItemEntry* startItem) = 0;
    /// Whether several entries can be selected at once.
    virtual bool IsMultiSelectEnabled() = 0;
    /// Whether the entry at `index` is selected (the GUI library refuses an index outside the list).
    virtual bool IsItemSelected(unsigned int index) = 0;
    /// Allows several selected entries, or one.
    virtual void SetMultiSelectEnabled(bool enabled) = 0;
    /// Deselects every entry.
    virtual void ClearAllSelections() = 0;
    /// Selects the entries from `start` to `end`, both included (multi-select only).
    virtual void SelectRange(unsigned int start, unsigned int end) = 0;
    /// Selects every entry (multi-select only).
    virtual void SelectAllItems() = 0;
    /// The number of entries.
    virtual unsigned int GetItemCount() = 0;
    /// The entry at `index` (E_ITEM_NOT_FOUND for an index outside the list).
    virtual IGUIItemEntry* GetItemFromIndex(unsigned int index) = 0;
    /// The index of the item (the GUI library refuses an item the list does not hold).
    virtual unsigned int GetItemIndex(IGUIItemEntry* item) = 0;
    /// The first entry after `startItem` (null: from the start) whose text is `text`, or null.
    virtual IGUIItemEntry* FindItemWithText(const std::string& text, IGUIItemEntry* startItem) = 0;
    /// Whether the list holds the item.
    virtual bool IsItemInList(IGUIItemEntry* item) = 0;
    /// Whether the list sizes itself to its entries.
    virtual bool IsAutoResizeEnabled() = 0;
    /// Whether the list keeps its entries sorted.
    virtual bool IsSortEnabled() = 0;
    /// The sort mode as the GUI library holds it (GUI_ITEMLIST_SORTMODE numbers).
    virtual int GetSortMode() = 0;
    /// Removes every entry.
    virtual void ResetList() = 0;
    /// Appends the item (in sort order while sorting is on).
    virtual void AddItem(IGUIItemEntry* item) = 0;
    /// Puts the item before `position` (null: at the start; in sort order while sorting is on).
    virtual void InsertItem(IGUIItemEntry* item, IGUIItemEntry* position) = 0;
    /// Removes the item (an item the list does not hold changes nothing).
    virtual void RemoveItem(IGUIItemEntry* item) = 0;
    /// Lets the list size itself to its entries, or not.
    virtual void SetAutoResizeEnabled(bool enabled) = 0;
    /// Sizes the list to its entries now.
    virtual void SizeToContent() = 0;
    /// The area the entries are drawn in, in pixels.
    virtual TorvaneMath::CRectangle GetItemRenderArea() = 0;
    /// Keeps the entries sorted, or in the order they came.
    virtual void SetSortEnabled(bool enabled) = 0;
    /// Sets the sort mode, handing any number to the GUI library unchecked.
    virtual void SetSortMode(int mode) = 0;
};

}

#endif
