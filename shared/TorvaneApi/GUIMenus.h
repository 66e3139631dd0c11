#ifndef TORVANEAPI_GUIMENUS_H
#define TORVANEAPI_GUIMENUS_H

// The API objects of the GUI's menus: menu bars (and other menus that are no
// popup menus), popup menus and their menu items. A menu is an item list of
// menu items; an item can own a popup menu that it opens and closes. Every
// setting lives in the GUI library's widgets.

#include <TorvaneApi/GUIItemLists.h>
#include <TorvaneApi/GUITypes.h>
#include <TorvaneApi/GUIWindow.h>

#include <string>

namespace TorvaneApi
{

class IGUIMenuItem;

/// How a menu sorts its items: the item lists' modes (GSM_ASCENDING,
/// GSM_DESCENDING, GSM_USERSORT).
typedef GUI_ITEMLIST_SORTMODE GUI_SORTMODE;

/// A menu: a row (menu bar) or column (popup menu) of menu items.
class IGUIMenu : public IGUIWindow
{
public:
    /// The space between two items, in pixels.
    virtual float GetItemSpacing() = 0;
    /// Whether several popups of the menu can be open at once.
    virtual bool IsMultiplePopupsAllowed() = 0;
    /// The item whose popup is open now, or null.
    virtual IGUIMenuItem* GetPopupMenuItem() = 0;
    /// Sets the space between two items (the items are laid out again).
    virtual void SetItemSpacing(float spacing) = 0;
    /// Makes the item's popup the open one, closing the one open before.
    virtual void ChangePopupMenuItem(IGUIMenuItem* item) = 0;
    /// Allows several open popups at once, or one.
    virtual void SetAllowMultiplePopups(bool allow) = 0;
    /// The number of items.
    virtual unsigned int GetItemCount() = 0;
    /// The item at `index` (E_ITEM_NOT_FOUND for an index outside the menu).
    virtual IGUIItemEntry* GetItem(unsigned int index) = 0;
    /// The item's index (the GUI library refuses an item the menu does not hold).
    virtual unsigned int GetItemIndex(IGUIItemEntry* item) = 0;
    /// The first item after `startItem` (null: from the first) whose text is `text`, or null.
    virtual IGUIItemEntry* FindItemWithText(const std::string& text, IGUIItemEntry* startItem) = 0;
    /// Whether the menu holds the item.
    virtual bool IsItemInList(IGUIItemEntry* item) = 0;
    /// Whether the menu sizes itself to its items.
    virtual bool IsAutoResizeEnabled() = 0;
    /// Whether the menu keeps its items sorted.
    virtual bool IsSortEnabled() = 0;
    /// The sort mode; a mode outside the three reads as ascending.
    virtual GUI_SORTMODE GetSortMode() = 0;
    /// Runs the window's component set-up again (InitializeComponents).
    virtual void InitialiseComponents() = 0;
    /// Removes every item.
    virtual void ResetList() = 0;
    /// A new menu item of that window name, appended; destroyed with the menu.
    virtual IGUIMenuItem* AddItem(const std::string& name) = 0;
    /// A new menu item of that window name, put before `position` (null: at the start).
    virtual IGUIMenuItem* InsertItem(const std::string& name, IGUIItemEntry* position) = 0;
    /// Removes the item (the GUI library destroys an item its parent destroys).
    virtual void RemoveItem(IGUIItemEntry* item) = 0;
    /// Tells the menu its items' data changed, resorting them when asked.
    virtual void HandleUpdatedItemData(bool resort) = 0;
    /// Lets the menu size itself to its items, or not.
    virtual void SetAutoResizeEnabled(bool enabled) = 0;
    /// Sizes the menu to its items now.
    virtual void SizeToContent() = 0;
    /// Ends the window's initialisation (the menu lays its items out again).
    virtual void EndInitialisation() = 0;
    /// Lays the window's children out.
    virtual void PerformChildWindowLayout() = 0;
    /// The area the items are drawn in, in pixels.
    virtual TorvaneMath::CRectangle GetItemRenderArea() = 0;
    /// The window that holds the items, as its wrapper (the menu's own when it holds them itself).
    virtual IGUIWindow* GetContentPane() = 0;
    /// Tells the menu the item was clicked.
    virtual void NotifyItemClicked(IGUIItemEntry* item) = 0;
    /// Tells the menu the item's selection changed.
    virtual void NotifyItemSelectState(IGUIItemEntry* item, bool state) = 0;
    /// Keeps the items sorted, or in the order they came.
    virtual void SetSortEnabled(bool enabled) = 0;
    /// Sets one of the three sort modes; any other value changes nothing.
    virtual void SetSortMode(GUI_SORTMODE mode) = 0;
    /// Sorts the items now, laying them out again when asked.
    virtual void SortList(bool relayout) = 0;
};

/// A menu that opens on its own or from a menu item, fading in and out.
class IGUIPopupMenu : public IGUIMenu
{
public:
    /// The seconds the menu takes to fade in.
    virtual float GetFadeInTime() = 0;
    /// The seconds the menu takes to fade out.
    virtual float GetFadeOutTime() = 0;
    /// Whether the menu is open.
    virtual bool IsPopupMenuOpen() = 0;
    /// Sets the fade-in time (only stored).
    virtual void SetFadeInTime(float seconds) = 0;
    /// Sets the fade-out time (only stored).
    virtual void SetFadeOutTime(float seconds) = 0;
    /// Opens the menu; `notify` tells the item that owns it.
    virtual void OpenPopupMenu(bool notify) = 0;
    /// Closes the menu; `notify` tells the item that owns it.
    virtual void ClosePopupMenu(bool notify) = 0;
};

/// An item of a menu, which can own a popup menu.
class IGUIMenuItem : public IGUIItemEntry
{
public:
    /// Whether the mouse is over the item.
    virtual bool IsHovering() = 0;
    /// Whether the item is held down.
    virtual bool IsPushed() = 0;
    /// Whether the item's popup menu is open.
    virtual bool IsOpened() = 0;
    /// The item's popup menu, or null.
    virtual IGUIPopupMenu* GetPopupMenu() = 0;
    /// Makes the popup menu the item's own.
    virtual void SetPopupMenu(IGUIPopupMenu* popup) = 0;
    /// Opens the item's popup menu; `notify` tells the owning menu.
    virtual void OpenPopupMenu(bool notify) = 0;
    /// Closes the item's popup menu; `notify` tells the owning menu.
    virtual void ClosePopupMenu(bool notify) = 0;
    /// Opens the popup menu when closed, closes it when open; whether it was opened.
    virtual bool TogglePopupMenu() = 0;
};

}

#endif
