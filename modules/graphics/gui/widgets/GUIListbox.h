#ifndef PRISMANE_GUILISTBOX_H
#define PRISMANE_GUILISTBOX_H

// The wrapper of CEGUI list boxes, and the list operations it shares with
// the drop-down lists of combo boxes (GUIDroplist.h): CGUIListFamily
// carries every IGUIListbox operation once, over any CEGUI::Listbox; a
// list class's traits say what else differs (its rows, its sizes, whether
// new items get the engine's selection colours). The member definitions
// live in GUIListbox.inl, which only the list classes' sources include.

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <TorvaneApi/GUIListboxes.h>

#include <string>

namespace CEGUI
{
class Listbox;
}

namespace TorvaneApi
{

/// The list operations over the window family of `Interface` (an
/// IGUIListbox) and `Traits`, which add to CGUIWindowTraits:
///   static const bool kSetsSelectionColours;   // new items select in transparent white
template <class Interface, class Traits>
class CGUIListFamily : public CGUIWindowFamily<Interface, Traits>
{
public:
    /// Wraps a list box window for the facade.
    CGUIListFamily(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    // --- IGUIListbox (see TorvaneApi/GUIListboxes.h) -----------------------------------
    unsigned int GetItemCount() override;
    unsigned int GetSelectedCount() override;
    IGUIListboxItem* GetFirstSelectedItem() override;
    IGUIListboxItem* GetNextSelectedItem(IGUIListboxItem* start) override;
    IGUIListboxItem* GetItem(unsigned int index) override;
    unsigned int GetItemIndex(IGUIListboxItem* item) override;
    bool IsSortEnabled() override;
    bool IsMultiselectEnabled() override;
    bool IsItemTooltipsEnabled() override;
    bool IsItemSelected(unsigned int index) override;
    IGUIListboxItem* FindItemWithText(const std::string& text, IGUIListboxItem* start) override;
    bool IsItemInList(IGUIListboxItem* item) override;
    bool IsVertScrollbarAlwaysShown() override;
    bool IsHorzScrollbarAlwaysShown() override;
    void ResetList() override;
    IGUIListboxItem* AddItem(const std::string& text, int id) override;
    IGUIListboxItem* InsertItem(const std::string& text, int id, IGUIListboxItem* position) override;
    void RemoveItem(IGUIListboxItem* item) override;
    void ClearAllSelections() override;
    void SetSortingEnabled(bool setting) override;
    void SetMultiselectEnabled(bool setting) override;
    void SetShowVertScrollbar(bool setting) override;
    void SetShowHorzScrollbar(bool setting) override;
    void SetItemTooltipsEnabled(bool setting) override;
    void SetItemSelectState(unsigned int index, bool state) override;
    void SetItemSelectState(IGUIListboxItem* item, bool state) override;
    void UpdatedItemData() override;
    void EnsureItemIsVisible(IGUIListboxItem* item) override;
    void EnsureItemIsVisible(unsigned int index) override;
    TorvaneMath::CRectangle GetListRenderArea() override;
    IGUIScrollbar* GetVertScrollbar() override;
    IGUIScrollbar* GetHorzScrollbar() override;
    float GetTotalItemsHeight() override;
    float GetWidestItemWidth() override;

protected:
    /// The wrapped list; E_INVALID_OPERATION once CEGUI destroyed it.
    Prismane::CHeldGuiObject<CEGUI::Listbox> List() const;

private:
    /// The wrapper of the item `find` gives; null for none, E_ITEM_NOT_FOUND naming
    /// `operation` when CEGUI fails.
    template <class Find>
    IGUIListboxItem* ItemAs(const char* operation, Find&& find) const;
    /// A new text item placed by `place` (add or insert), with its wrapper.
    template <class Place>
    IGUIListboxItem* NewItem(const std::string& text, int id, Place&& place);
};

/// What the list box adds to the window family.
struct CGUIListboxTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUIListbox"
    static const bool kSetsSelectionColours = true;

    /// The list's five flags, right before "Component".
    template <class B>
    static void OwnRows(B& rows)
    {
        typedef IGUIListbox L;
        FlagRow(rows, "Sort", &L::IsSortEnabled, &L::SetSortingEnabled);
        FlagRow(rows, "Multiple_selection", &L::IsMultiselectEnabled, &L::SetMultiselectEnabled);
        FlagRow(rows, "Item_tooltips", &L::IsItemTooltipsEnabled, &L::SetItemTooltipsEnabled);
        FlagRow(rows, "Vert_scroll", &L::IsVertScrollbarAlwaysShown, &L::SetShowVertScrollbar);
        FlagRow(rows, "Horz_scroll", &L::IsHorzScrollbarAlwaysShown, &L::SetShowHorzScrollbar);
    }
    /// 120 by 300, sizes 10 by 10 to 1024 by 1024.
    static void DefaultSizes(IGUIWindow& wrapper);
};

/// The wrapper of one of CEGUI's list boxes.
class CGUIListbox : public CGUIListFamily<IGUIListbox, CGUIListboxTraits>
{
public:
    /// Wraps the window for the facade.
    CGUIListbox(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);
};

}

#endif
