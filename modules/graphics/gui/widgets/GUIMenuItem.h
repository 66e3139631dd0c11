#ifndef PRISMANE_GUIMENUITEM_H
#define PRISMANE_GUIMENUITEM_H

// The wrapper of CEGUI menu items. It sets no starting size (an item's size
// is its menu's business) and subscribes to nothing: opening, hovering and
// pushing are CEGUI's, read back on every call.

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <TorvaneApi/GUIMenus.h>

#include <string>

namespace TorvaneApi
{

/// What the menu item adds to the window family.
struct CGUIMenuItemTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUIMenuItem"

    /// "Selectable" and "Popup_menu", right before "Component".
    template <class B>
    static void OwnRows(B& rows)
    {
        FlagRow(rows, "Selectable", &IGUIItemEntry::IsSelectable, &IGUIItemEntry::SetSelectable);
        rows.Linked("Popup_menu", Core::CPT_STRING, Core::CPropertyTable::WRITABLE, std::string(),
                    [](IGUIWindow& item) { return PopupName(item); },
                    [](IGUIWindow& item, const std::string& value) { SetPopupByName(item, value); });
    }

    /// The name of the item's popup menu; the row's own (empty) text when it has none.
    static std::string PopupName(IGUIWindow& item);
    /// Makes the window the facade knows by `name` the item's popup menu (a
    /// window that is no popup menu leaves the item without one); "" changes
    /// nothing; E_ITEM_NOT_FOUND, nothing changed, for a name no window has.
    static void SetPopupByName(IGUIWindow& item, const std::string& name);
};

/// The wrapper of one of CEGUI's menu items.
class CGUIMenuItem : public CGUIWindowFamily<IGUIMenuItem, CGUIMenuItemTraits>
{
public:
    /// Wraps a menu item window for the facade.
    CGUIMenuItem(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    float GetItemPixelSizeX() override;
    float GetItemPixelSizeY() override;
    /// The holding menu's linked wrapper when it is an item list's; else a
    /// new item list wrapper, linked from then on. CEGUI's failures become E_INVALID_OPERATION.
    IGUIItemList* GetOwnerList() override;
    bool IsSelected() override;
    bool IsSelectable() override;
    void SetSelected(bool state) override;
    void Select() override;
    void Deselect() override;
    void SetSelectable(bool setting) override;

    bool IsHovering() override;
    bool IsPushed() override;
    bool IsOpened() override;
    /// The popup's linked wrapper when it is a popup menu's, else a new popup
    /// menu wrapper linked from then on; null for none; E_ITEM_NOT_FOUND on CEGUI's refusal.
    IGUIPopupMenu* GetPopupMenu() override;
    /// Null leaves the item without a popup menu.
    void SetPopupMenu(IGUIPopupMenu* popup) override;
    void OpenPopupMenu(bool notify) override;
    void ClosePopupMenu(bool notify) override;
    bool TogglePopupMenu() override;
};

}

#endif
