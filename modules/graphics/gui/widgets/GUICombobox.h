#ifndef PRISMANE_GUICOMBOBOX_H
#define PRISMANE_GUICOMBOBOX_H

// The wrapper of CEGUI combo boxes. The edit box, the push button and the
// drop-down list are the factory's wrappers of those part windows, found
// through their links, so every getter hands out the one wrapper a part
// has; the items are the list box items (GUIListboxItem.h).

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <TorvaneApi/GUICombobox.h>

#include <string>

namespace TorvaneApi
{

/// What the combo box adds to the window family.
struct CGUIComboboxTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUICombobox"

    /// Its six rows, right before "Component": the flags are set only by
    /// exactly "True"; "Max_length" takes the whole number the value starts
    /// with (0 when none) and reads as "%d".
    template <class B>
    static void OwnRows(B& rows)
    {
        typedef IGUICombobox C;
        FlagRow(rows, "Single_click_enabled", &C::GetSingleClickEnabled, &C::SetSingleClickEnabled);
        FlagRow(rows, "Readonly", &C::IsReadOnly, &C::SetReadOnly);
        FlagRow(rows, "Sorted", &C::IsSortedEnabled, &C::SetSortingEnabled);
        rows.Linked("Max_length", Core::CPT_INT, Core::CPropertyTable::WRITABLE, std::string(),
                    [](IGUICombobox& box) { return MaxLengthText(box); },
                    [](IGUICombobox& box, const std::string& value) { SetMaxLengthText(box, value); });
        FlagRow(rows, "Vert_scroll", &C::IsVertScrollbarAlwaysShown, &C::SetShowVertScrollbar);
        FlagRow(rows, "Horz_scroll", &C::IsHorzScrollbarAlwaysShown, &C::SetShowHorzScrollbar);
    }
    /// The part windows show the combo box's tooltip text.
    static void Prepare(CEGUI::Window& window);
    /// 120 by 200, sizes 10 by 10 to 1024 by 1024.
    static void DefaultSizes(IGUIWindow& wrapper);

    /// The maximum text length as "%d".
    static std::string MaxLengthText(IGUICombobox& box);
    /// Sets the maximum text length to the whole number `value` starts with.
    static void SetMaxLengthText(IGUICombobox& box, const std::string& value);
};

/// The wrapper of one of CEGUI's combo boxes.
class CGUICombobox : public CGUIWindowFamily<IGUICombobox, CGUIComboboxTraits>
{
public:
    /// Wraps the window for the facade.
    CGUICombobox(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    /// A combo box is never pushed: always false.
    bool IsPushed() override { return false; }

    // --- IGUICombobox (see TorvaneApi/GUICombobox.h) ------------------------------------
    bool GetSingleClickEnabled() override;
    bool IsDropDownListVisible() override;
    IGUIEditbox* GetEditbox() override;
    IGUIPushButton* GetPushButton() override;
    IGUIDroplist* GetDropDownList() override;
    bool HasInputFocus() override;
    bool IsReadOnly() override;
    bool IsTextValid() override;
    std::string GetValidationString() override;
    unsigned int GetCaratIndex() override;
    unsigned int GetSelectionStartIndex() override;
    unsigned int GetSelectionEndIndex() override;
    unsigned int GetSelectionLength() override;
    unsigned int GetMaxTextLength() override;
    unsigned int GetItemCount() override;
    IGUIListboxItem* GetItem(unsigned int index) override;
    IGUIListboxItem* GetSelectedItem() override;
    unsigned int GetItemIndex(IGUIListboxItem* item) override;
    bool IsSortedEnabled() override;
    bool IsItemSelected(unsigned int index) override;
    IGUIListboxItem* FindItemWithText(const std::string& text, IGUIListboxItem* start) override;
    bool IsItemInList(IGUIListboxItem* item) override;
    bool IsVertScrollbarAlwaysShown() override;
    bool IsHorzScrollbarAlwaysShown() override;
    void ShowDropList() override;
    void HideDropList() override;
    void SetSingleClickEnabled(bool setting) override;
    void SetReadOnly(bool setting) override;
    /// A pattern CEGUI refuses fails with CEGUI's own exception, and the box
    /// keeps the pattern it had.
    void SetValidationString(const std::string& pattern) override;
    void SetCaratIndex(unsigned int index) override;
    void SetSelection(unsigned int start, unsigned int end) override;
    void SetMaxLength(unsigned int length) override;
    void ActivateEditBox() override;
    void ResetList() override;
    IGUIListboxItem* AddItem(const std::string& text, int id) override;
    IGUIListboxItem* InsertItem(const std::string& text, int id, IGUIListboxItem* position) override;
    void RemoveItem(IGUIListboxItem* item) override;
    void ClearAllSelections() override;
    void SetSortingEnabled(bool setting) override;
    void SetShowVertScrollbar(bool setting) override;
    void SetShowHorzScrollbar(bool setting) override;
    void SetItemSelectState(unsigned int index, bool state) override;
    void SetItemSelectState(IGUIListboxItem* item, bool state) override;
    void UpdateListItemData() override;

private:
    /// The wrapper of the item `find` gives; null for none, E_ITEM_NOT_FOUND naming
    /// `operation` when CEGUI fails.
    template <class Find>
    IGUIListboxItem* ItemAs(const char* operation, Find&& find) const;
    /// A new text item placed by `place` (add or insert), with its wrapper.
    template <class Place>
    IGUIListboxItem* NewItem(const std::string& text, int id, Place&& place);
};

}

#endif
