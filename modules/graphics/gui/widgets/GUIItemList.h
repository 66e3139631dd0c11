#ifndef PRISMANE_GUIITEMLIST_H
#define PRISMANE_GUIITEMLIST_H

// The wrapper of CEGUI item lists that are neither item list boxes nor menus
// (those have wrappers of their own), and of any item list an entry's owner
// list has no item-list wrapper for. It sets no starting size.

#include "graphics/gui/widgets/GUIItemListOperations.h"
#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <TorvaneApi/GUIItemLists.h>

#include <string>

namespace TorvaneApi
{

/// What the item list adds to the window family.
struct CGUIItemListTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUIItemList"

    /// "Auto_resize", "Sort" and "Sort_mode", right before "Component".
    template <class B>
    static void OwnRows(B& rows)
    {
        ItemListOperations::AddListRows(rows);
    }
};

/// The wrapper of one of CEGUI's item lists. Its item operations are its
/// own (the interface has none): callers reach them through this class.
/// Items are item entry wrappers; a null item stands for no entry.
class CGUIItemList : public CGUIWindowFamily<IGUIItemList, CGUIItemListTraits>
{
public:
    /// Wraps an item list window for the facade.
    CGUIItemList(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    /// The number of items.
    virtual unsigned int GetItemCount();
    /// The item at `index`, always the same wrapper for one entry; E_ITEM_NOT_FOUND for an index outside the list.
    virtual IGUIItemEntry* GetItem(unsigned int index);
    /// The item's index (CEGUI refuses an item the list does not hold).
    virtual unsigned int GetItemIndex(IGUIItemEntry* item);
    /// The first item after `startItem` (null: from the first) whose text is `text`, or null; E_ITEM_NOT_FOUND on
    /// CEGUI's refusal.
    virtual IGUIItemEntry* FindItemWithText(const std::string& text, IGUIItemEntry* startItem);
    /// Whether the list holds the item.
    virtual bool IsItemInList(IGUIItemEntry* item);
    /// Whether the list sizes itself to its items.
    virtual bool IsAutoResizeEnabled();
    /// Whether the list keeps its items sorted.
    virtual bool IsSortEnabled();
    /// The sort mode; a mode outside the three reads as ascending.
    virtual GUI_ITEMLIST_SORTMODE GetSortMode();
    /// Runs the window's component set-up again (InitializeComponents).
    virtual void InitialiseComponents();
    /// Removes every item.
    virtual void ResetList();
    /// Appends the item (in sort order while sorting is on).
    virtual void AddItem(IGUIItemEntry* item);
    /// Puts the item before `position` (null: at the start; in sort order while sorting is on).
    virtual void InsertItem(IGUIItemEntry* item, IGUIItemEntry* position);
    /// Removes the item (CEGUI destroys an entry its parent destroys); an item the list does not hold changes nothing.
    virtual void RemoveItem(IGUIItemEntry* item);
    /// Tells the list its items' data changed, resorting them when asked.
    virtual void HandleUpdatedItemData(bool resort);
    /// Lets the list size itself to its items, or not.
    virtual void SetAutoResizeEnabled(bool enabled);
    /// Sizes the list to its items now.
    virtual void SizeToContent();
    /// Ends the window's initialisation (the list lays its items out again).
    virtual void EndInitialisation();
    /// Lays the window's children out.
    virtual void PerformChildWindowLayout();
    /// The area the items are drawn in, in pixels.
    virtual TorvaneMath::CRectangle GetItemRenderArea();
    /// The window that holds the items, as its wrapper (this one when the list holds them itself); E_ITEM_NOT_FOUND on
    /// CEGUI's refusal.
    virtual IGUIWindow* GetContentPane();
    /// Tells the list the item was clicked.
    virtual void NotifyItemClicked(IGUIItemEntry* item);
    /// Tells the list the item's selection changed.
    virtual void NotifyItemSelectState(IGUIItemEntry* item, bool state);
    /// Keeps the items sorted, or in the order they came.
    virtual void SetSortEnabled(bool enabled);
    /// Sets one of the three sort modes; any other value changes nothing.
    virtual void SetSortMode(GUI_ITEMLIST_SORTMODE mode);
    /// Sorts the items now, laying them out again when asked.
    virtual void SortList(bool relayout);
};

}

#endif
