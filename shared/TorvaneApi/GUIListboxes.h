#ifndef TORVANEAPI_GUILISTBOXES_H
#define TORVANEAPI_GUILISTBOXES_H

// The API objects of the GUI's list boxes: list boxes, their items and the
// drop-down lists of combo boxes. Every setting lives in the GUI library's
// widget or item: the wrappers read and write it there on each call. A list
// hands out one item wrapper per item, the same one on every call; once the
// GUI library deleted an item (removed from its list, list reset, list
// destroyed) its wrapper refuses every operation on it (E_INVALID_OPERATION).

#include <Core/Base.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/GUIWindow.h>

#include <string>

namespace TorvaneApi
{

class IGUIFont;
class IGUIImage;
class IGUIInterface;
class IGUIScrollbar;

/// One item of a list box: a text with an ID, selection and colours.
class IGUIListboxItem : public Core::CBase
{
public:
    /// The item's text.
    virtual std::string GetText() = 0;
    /// The text the item's tooltip shows.
    virtual std::string GetTooltipText() = 0;
    /// The item's ID (the caller's to choose).
    virtual unsigned int GetID() = 0;
    /// The caller's data attached to the item.
    virtual void* GetUserData() = 0;
    /// Whether the item is selected.
    virtual bool IsSelected() = 0;
    /// Whether the item is disabled.
    virtual bool IsDisabled() = 0;
    /// Whether the list deletes the item when it is removed or the list is reset.
    virtual bool IsAutoDeleted() = 0;
    /// The window the item belongs to, wrapped; null for an item in no list.
    virtual IGUIWindow* GetOwnerWindow() = 0;
    /// The top-left colour of the selection highlight.
    virtual CColourValue GetSelectionColours() = 0;
    /// The image the selection highlight is drawn with, wrapped; null for none.
    virtual IGUIImage* GetSelectionBrushImage() = 0;
    /// Sets the item's text.
    virtual void SetText(const std::string& text) = 0;
    /// Sets the text the item's tooltip shows.
    virtual void SetTooltipText(const std::string& text) = 0;
    /// Sets the item's ID.
    virtual void SetID(unsigned int id) = 0;
    /// Attaches the caller's data to the item.
    virtual void SetUserData(void* data) = 0;
    /// Sets the selected flag only: the list is not told.
    virtual void SetSelected(bool selected) = 0;
    /// Disables or enables the item.
    virtual void SetDisabled(bool disabled) = 0;
    /// Lets the list delete the item when it is removed, or not.
    virtual void SetAutoDeleted(bool autoDeleted) = 0;
    /// Sets the selection highlight's four corner colours.
    virtual void SetSelectionColours(const CColourValue& topLeft, const CColourValue& topRight,
                                     const CColourValue& bottomLeft, const CColourValue& bottomRight) = 0;
    /// Sets one selection highlight colour for all four corners.
    virtual void SetSelectionColours(const CColourValue& colour) = 0;
    /// Draws the selection highlight with the image of that name in that image set.
    virtual void SetSelectionBrushImage(const std::string& imageSet, const std::string& image) = 0;
    /// Draws the selection highlight with that image (null: none).
    virtual void SetSelectionBrushImage(IGUIImage* image) = 0;
    /// Draws the item's text in that font (null: the list's font).
    virtual void SetFont(IGUIFont* font) = 0;
    /// The font the item's text is drawn in, wrapped; null for none.
    virtual IGUIFont* GetFont() = 0;
    /// Sets the text's four corner colours.
    virtual void SetTextColours(const CColourValue& topLeft, const CColourValue& topRight,
                                const CColourValue& bottomLeft, const CColourValue& bottomRight) = 0;
    /// Sets one text colour for all four corners.
    virtual void SetTextColours(const CColourValue& colour) = 0;
    /// Copies the text's four corner colours.
    virtual void GetTextColours(CColourValue& topLeft, CColourValue& topRight, CColourValue& bottomLeft,
                                CColourValue& bottomRight) = 0;
    /// Always null.
    virtual void* GetNullObject() = 0;
    /// The GUI API object of the list that made the wrapper, or null.
    virtual IGUIInterface* GetGUIInterface() = 0;
    /// Always empty.
    virtual std::wstring GetWideText() = 0;
    /// Does nothing.
    virtual void SetWideText(const std::wstring& text) = 0;
};

/// A list box: a scrolled list of text items, with sorting and single or
/// multiple selection.
class IGUIListbox : public IGUIWindow
{
public:
    /// The number of items.
    virtual unsigned int GetItemCount() = 0;
    /// The number of selected items.
    virtual unsigned int GetSelectedCount() = 0;
    /// The first selected item, or null.
    virtual IGUIListboxItem* GetFirstSelectedItem() = 0;
    /// The next selected item after `start` (null: from the first item), or null.
    virtual IGUIListboxItem* GetNextSelectedItem(IGUIListboxItem* start) = 0;
    /// The item at `index`; E_ITEM_NOT_FOUND past the last item.
    virtual IGUIListboxItem* GetItem(unsigned int index) = 0;
    /// The index of `item` in the list.
    virtual unsigned int GetItemIndex(IGUIListboxItem* item) = 0;
    /// Whether the list keeps its items sorted by text.
    virtual bool IsSortEnabled() = 0;
    /// Whether more than one item can be selected.
    virtual bool IsMultiselectEnabled() = 0;
    /// Whether the items show their own tooltips.
    virtual bool IsItemTooltipsEnabled() = 0;
    /// Whether the item at `index` is selected.
    virtual bool IsItemSelected(unsigned int index) = 0;
    /// The first item after `start` (null: from the first item) whose text is `text`, or null.
    virtual IGUIListboxItem* FindItemWithText(const std::string& text, IGUIListboxItem* start) = 0;
    /// Whether `item` is in this list.
    virtual bool IsItemInList(IGUIListboxItem* item) = 0;
    /// Whether the vertical scroll bar shows even when nothing needs scrolling.
    virtual bool IsVertScrollbarAlwaysShown() = 0;
    /// Whether the horizontal scroll bar shows even when nothing needs scrolling.
    virtual bool IsHorzScrollbarAlwaysShown() = 0;
    /// Removes (and deletes) every item.
    virtual void ResetList() = 0;
    /// Adds a new text item with that ID (placed by text when sorting is on).
    virtual IGUIListboxItem* AddItem(const std::string& text, int id) = 0;
    /// Inserts a new text item with that ID before `position` (null: first).
    virtual IGUIListboxItem* InsertItem(const std::string& text, int id, IGUIListboxItem* position) = 0;
    /// Removes `item` from the list, which deletes it.
    virtual void RemoveItem(IGUIListboxItem* item) = 0;
    /// Deselects every item.
    virtual void ClearAllSelections() = 0;
    /// Keeps the items sorted by text, or in the order given.
    virtual void SetSortingEnabled(bool setting) = 0;
    /// Allows more than one selected item, or one only.
    virtual void SetMultiselectEnabled(bool setting) = 0;
    /// Forces the vertical scroll bar to show, or lets it show only when needed.
    virtual void SetShowVertScrollbar(bool setting) = 0;
    /// Forces the horizontal scroll bar to show, or lets it show only when needed.
    virtual void SetShowHorzScrollbar(bool setting) = 0;
    /// Lets the items show their own tooltips, or not.
    virtual void SetItemTooltipsEnabled(bool setting) = 0;
    /// Selects or deselects the item at `index`.
    virtual void SetItemSelectState(unsigned int index, bool state) = 0;
    /// Selects or deselects `item`.
    virtual void SetItemSelectState(IGUIListboxItem* item, bool state) = 0;
    /// Tells the list that items changed their texts or sizes.
    virtual void UpdatedItemData() = 0;
    /// Scrolls `item` into view.
    virtual void EnsureItemIsVisible(IGUIListboxItem* item) = 0;
    /// Scrolls the item at `index` into view (past the last item: to the bottom).
    virtual void EnsureItemIsVisible(unsigned int index) = 0;
    /// The area the items are drawn in, in pixels.
    virtual TorvaneMath::CRectangle GetListRenderArea() = 0;
    /// The vertical scroll bar's wrapper (the same one on every call), or null.
    virtual IGUIScrollbar* GetVertScrollbar() = 0;
    /// The horizontal scroll bar's wrapper (the same one on every call), or null.
    virtual IGUIScrollbar* GetHorzScrollbar() = 0;
    /// The height of all items together, in pixels.
    virtual float GetTotalItemsHeight() = 0;
    /// The width of the widest item, in pixels.
    virtual float GetWidestItemWidth() = 0;
};

/// A combo box's drop-down list: a list box.
class IGUIDroplist : public IGUIListbox
{
};

}

#endif
