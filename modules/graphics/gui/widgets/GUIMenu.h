#ifndef PRISMANE_GUIMENU_H
#define PRISMANE_GUIMENU_H

// The wrapper of CEGUI menus that are no popup menus (menu bars above all),
// and the menu operations the popup menu shares: one template carries them
// for both classes. The item-list operations forward to the bodies every
// item list shares (GUIItemListOperations.h).

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <TorvaneApi/GUIMenus.h>

#include <string>

namespace TorvaneApi
{

/// What every menu adds to the window family.
struct CGUIMenuTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUIMenu"

    /// "Item_spacing" and "Multiple_popups", right before "Component".
    template <class B>
    static void OwnRows(B& rows)
    {
        NumberRow(rows, "Item_spacing", &IGUIMenu::GetItemSpacing, &IGUIMenu::SetItemSpacing);
        FlagRow(rows, "Multiple_popups", &IGUIMenu::IsMultiplePopupsAllowed, &IGUIMenu::SetAllowMultiplePopups);
    }
    /// 120 by 32, sizes 10 by 10 to 1024 by 1024.
    static void DefaultSizes(IGUIWindow& wrapper);
};

/// The window family of the menus: the IGUIMenu operations over CEGUI's
/// menu base, for the menu bar and the popup menu alike (GUIMenu.inl).
template <class Interface, class Traits>
class CGUIMenuFamily : public CGUIWindowFamily<Interface, Traits>
{
    typedef CGUIWindowFamily<Interface, Traits> Base;

public:
    using Base::Base;

    float GetItemSpacing() override;
    bool IsMultiplePopupsAllowed() override;
    /// The open popup's item as a menu item wrapper (the linked one, else a
    /// new one linked from then on); null when none is open; E_ITEM_NOT_FOUND on CEGUI's refusal.
    IGUIMenuItem* GetPopupMenuItem() override;
    void SetItemSpacing(float spacing) override;
    void ChangePopupMenuItem(IGUIMenuItem* item) override;
    void SetAllowMultiplePopups(bool allow) override;
    unsigned int GetItemCount() override;
    /// Code 5 for an index outside the menu.
    IGUIItemEntry* GetItem(unsigned int index) override;
    unsigned int GetItemIndex(IGUIItemEntry* item) override;
    /// Code 5 for a start item the menu does not hold.
    IGUIItemEntry* FindItemWithText(const std::string& text, IGUIItemEntry* startItem) override;
    bool IsItemInList(IGUIItemEntry* item) override;
    bool IsAutoResizeEnabled() override;
    bool IsSortEnabled() override;
    GUI_SORTMODE GetSortMode() override;
    void InitialiseComponents() override;
    void ResetList() override;
    /// The item is made by CEGUI's window manager in the menu's look
    /// ("<look>/MenuItem", else "CEGUI/MenuItem"), so it is drawn and is
    /// destroyed with the menu; CEGUI's refusal passes unchanged.
    IGUIMenuItem* AddItem(const std::string& name) override;
    IGUIMenuItem* InsertItem(const std::string& name, IGUIItemEntry* position) override;
    void RemoveItem(IGUIItemEntry* item) override;
    void HandleUpdatedItemData(bool resort) override;
    void SetAutoResizeEnabled(bool enabled) override;
    void SizeToContent() override;
    void EndInitialisation() override;
    void PerformChildWindowLayout() override;
    TorvaneMath::CRectangle GetItemRenderArea() override;
    /// Code 5 on CEGUI's refusal.
    IGUIWindow* GetContentPane() override;
    void NotifyItemClicked(IGUIItemEntry* item) override;
    void NotifyItemSelectState(IGUIItemEntry* item, bool state) override;
    void SetSortEnabled(bool enabled) override;
    void SetSortMode(GUI_SORTMODE mode) override;
    void SortList(bool relayout) override;

private:
    /// A new menu item named `name` in the menu's look, handed to `put`
    /// (which places it in the menu), then wrapped and linked; an item
    /// `put` refuses is destroyed and the refusal passes.
    template <class Put>
    IGUIMenuItem* MakeItem(const std::string& name, Put&& put);
};

/// The wrapper of a menu bar, or of any other menu that is no popup menu.
class CGUIMenu : public CGUIMenuFamily<IGUIMenu, CGUIMenuTraits>
{
public:
    /// Wraps a menu window for the facade.
    CGUIMenu(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);
};

}

#endif
