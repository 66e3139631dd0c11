#ifndef TORVANEAPI_GUICOMBOBOX_H
#define TORVANEAPI_GUICOMBOBOX_H

// The API object of the GUI's combo boxes: an edit box over a drop-down
// list, with the push button that opens the list. The edit box, the button
// and the list are part windows with wrappers of their own; the list's
// items are list box items. Every setting lives in the GUI library's
// widget: the wrapper reads and writes it there on each call.

#include <TorvaneApi/GUIWindow.h>

#include <string>

namespace TorvaneApi
{

class IGUIDroplist;
class IGUIEditbox;
class IGUIListboxItem;
class IGUIPushButton;

/// A combo box (a button whose IsPushed is always false).
class IGUICombobox : public IGUIButton
{
public:
    /// Whether one click both opens the list and picks an item.
    virtual bool GetSingleClickEnabled() = 0;
    /// Whether the drop-down list is showing.
    virtual bool IsDropDownListVisible() = 0;
    /// The wrapper of the combo box's edit box.
    virtual IGUIEditbox* GetEditbox() = 0;
    /// The wrapper of the button that opens the list.
    virtual IGUIPushButton* GetPushButton() = 0;
    /// The wrapper of the drop-down list.
    virtual IGUIDroplist* GetDropDownList() = 0;
    /// Whether the edit box has the keyboard.
    virtual bool HasInputFocus() = 0;
    /// Whether the text cannot be edited.
    virtual bool IsReadOnly() = 0;
    /// Whether the text matches the validation string as a whole.
    virtual bool IsTextValid() = 0;
    /// The pattern the text is validated with (UTF-8).
    virtual std::string GetValidationString() = 0;
    /// The caret's position in the text (characters).
    virtual unsigned int GetCaratIndex() = 0;
    /// Where the selected text starts.
    virtual unsigned int GetSelectionStartIndex() = 0;
    /// Where the selected text ends.
    virtual unsigned int GetSelectionEndIndex() = 0;
    /// How many characters are selected.
    virtual unsigned int GetSelectionLength() = 0;
    /// The most characters the text may hold.
    virtual unsigned int GetMaxTextLength() = 0;
    /// How many items the list holds.
    virtual unsigned int GetItemCount() = 0;
    /// The item at `index` (0 first); fails for an index outside the list.
    virtual IGUIListboxItem* GetItem(unsigned int index) = 0;
    /// The selected item, or null.
    virtual IGUIListboxItem* GetSelectedItem() = 0;
    /// Where `item` stands in the list.
    virtual unsigned int GetItemIndex(IGUIListboxItem* item) = 0;
    /// Whether the list keeps its items sorted by text.
    virtual bool IsSortedEnabled() = 0;
    /// Whether the item at `index` is selected.
    virtual bool IsItemSelected(unsigned int index) = 0;
    /// The first item after `start` (null: from the top) whose text is `text`, or null.
    virtual IGUIListboxItem* FindItemWithText(const std::string& text, IGUIListboxItem* start) = 0;
    /// Whether `item` is in this list.
    virtual bool IsItemInList(IGUIListboxItem* item) = 0;
    /// Whether the list's vertical scroll bar always shows.
    virtual bool IsVertScrollbarAlwaysShown() = 0;
    /// Whether the list's horizontal scroll bar always shows.
    virtual bool IsHorzScrollbarAlwaysShown() = 0;
    /// Opens the drop-down list.
    virtual void ShowDropList() = 0;
    /// Closes the drop-down list.
    virtual void HideDropList() = 0;
    /// Lets one click open the list and pick an item.
    virtual void SetSingleClickEnabled(bool setting) = 0;
    /// Makes the text read-only or editable.
    virtual void SetReadOnly(bool setting) = 0;
    /// Sets the pattern the text is validated with.
    virtual void SetValidationString(const std::string& pattern) = 0;
    /// Moves the caret.
    virtual void SetCaratIndex(unsigned int index) = 0;
    /// Selects the text from `start` to `end`.
    virtual void SetSelection(unsigned int start, unsigned int end) = 0;
    /// Limits the text to `length` characters.
    virtual void SetMaxLength(unsigned int length) = 0;
    /// Gives the edit box the keyboard.
    virtual void ActivateEditBox() = 0;
    /// Removes every item.
    virtual void ResetList() = 0;
    /// Appends a text item with that ID and returns it.
    virtual IGUIListboxItem* AddItem(const std::string& text, int id) = 0;
    /// Inserts a text item with that ID before `position` (null: at the top) and returns it.
    virtual IGUIListboxItem* InsertItem(const std::string& text, int id, IGUIListboxItem* position) = 0;
    /// Removes `item` from the list.
    virtual void RemoveItem(IGUIListboxItem* item) = 0;
    /// Deselects every item.
    virtual void ClearAllSelections() = 0;
    /// Keeps the items sorted by text, or not.
    virtual void SetSortingEnabled(bool setting) = 0;
    /// Always shows the list's vertical scroll bar, or only when needed.
    virtual void SetShowVertScrollbar(bool setting) = 0;
    /// Always shows the list's horizontal scroll bar, or only when needed.
    virtual void SetShowHorzScrollbar(bool setting) = 0;
    /// Selects or deselects the item at `index`.
    virtual void SetItemSelectState(unsigned int index, bool state) = 0;
    /// Selects or deselects `item`.
    virtual void SetItemSelectState(IGUIListboxItem* item, bool state) = 0;
    /// Tells the list that its items' data changed (re-sorts and redraws).
    virtual void UpdateListItemData() = 0;
};

}

#endif
