/*
 * Puts the menu item interface on top of a CEGUI menu item, reading state back from CEGUI on each
 * call instead of caching it. Calls go through Live() and Item(), which give a typed handle that
 * keeps the GUI context held, and selection and size go to the helpers shared by the item lists.
 * The popup menu can be reached in two ways, as a wrapper or, for the property row, by window
 * name.
 */
#include "graphics/gui/widgets/GUIMenuItem.h"

#include "graphics/gui/widgets/GUIItemListOperations.h"
#include "graphics/gui/widgets/GUIPopupMenu.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include "graphics/gui/widgets/GUIWindowFamily.inl"
#include "graphics/gui/widgets/GUIWindowRegistry.h"

#include "graphics/gui/GuiWrapperKeeper.h"

#include <Core/CoreException.h>

#include <CEGUI/widgets/MenuItem.h>
#include <CEGUI/widgets/PopupMenu.h>

#include <memory>

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUIMenuItem, CGUIMenuItemTraits>;

const char* const CGUIMenuItemTraits::kClassName = "TorvaneApi::CGUIMenuItem";

namespace
{
Prismane::CHeldGuiObject<CEGUI::MenuItem> Item(Prismane::CHeldGuiObject<CEGUI::Window>&& window)
{
    // The handle is moved on, so the context stays held under the new type. In a one-line call it
    // is a temporary that lives until the CEGUI call has returned.
    return std::move(window).As<CEGUI::MenuItem>();
}
}

std::string CGUIMenuItemTraits::PopupName(IGUIWindow& item)
{
    const auto menuItem = Item(WindowOf(item));
    const CEGUI::PopupMenu* popup = menuItem->getPopupMenu();
    return popup != nullptr ? Prismane::GuiText::FromCegui(popup->getName()) : std::string();
}

void CGUIMenuItemTraits::SetPopupByName(IGUIWindow& item, const std::string& name)
{
    // PopupName reads "" for an item without a popup menu, so writing that value back has to pass
    // without a lookup that would throw.
    if (name.empty())
        return;
    const auto menuItemHeld = Item(WindowOf(item));
    CEGUI::MenuItem& menuItem = *menuItemHeld;
    // CEGUI 0.8 has no global window names: the facade's name map has them.
    CEGUI::Window* window = GuiWindowRegistry::Named(name);
    if (window == nullptr)
        Prismane::GuiText::Throw(Core::CCoreException::E_ITEM_NOT_FOUND, "No window is named " + name,
                                 "TorvaneApi::CGUIMenuItem::SetPropertyValue");
    // The cast gives null for a window of another kind, and null detaches the present popup menu.
    // An unknown name was refused above, before the item was touched.
    Prismane::GuiText::Converting<CEGUI::Exception>(
        Core::CCoreException::E_ITEM_NOT_FOUND, "TorvaneApi::CGUIMenuItem::SetPropertyValue",
        [&] { menuItem.setPopupMenu(dynamic_cast<CEGUI::PopupMenu*>(window)); });
}

CGUIMenuItem::CGUIMenuItem(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIWindowFamily(ceguiWindow, guiFacade)
{
}

float CGUIMenuItem::GetItemPixelSizeX() { return ItemListOperations::GetItemPixelSizeX(*Item(Live())); }
float CGUIMenuItem::GetItemPixelSizeY() { return ItemListOperations::GetItemPixelSizeY(*Item(Live())); }

IGUIItemList* CGUIMenuItem::GetOwnerList()
{
    return Guarded(Core::E_INVALID_OPERATION, "GetOwnerList",
                   [this] { return ItemListOperations::WrapList(Item(Live())->getOwnerList(), facade); });
}

bool CGUIMenuItem::IsSelected() { return ItemListOperations::IsSelected(*Item(Live())); }
bool CGUIMenuItem::IsSelectable() { return ItemListOperations::IsSelectable(*Item(Live())); }
void CGUIMenuItem::SetSelected(bool state) { ItemListOperations::SetSelected(*Item(Live()), state); }
void CGUIMenuItem::Select() { ItemListOperations::SetSelected(*Item(Live()), true); }
void CGUIMenuItem::Deselect() { ItemListOperations::SetSelected(*Item(Live()), false); }
void CGUIMenuItem::SetSelectable(bool setting) { ItemListOperations::SetSelectable(*Item(Live()), setting); }

bool CGUIMenuItem::IsHovering() { return Item(Live())->isHovering(); }
bool CGUIMenuItem::IsPushed() { return Item(Live())->isPushed(); }
bool CGUIMenuItem::IsOpened() { return Item(Live())->isOpened(); }

IGUIPopupMenu* CGUIMenuItem::GetPopupMenu()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetPopupMenu", [this]() -> IGUIPopupMenu* {
        const auto item = Item(Live());
        CEGUI::PopupMenu* popup = item->getPopupMenu();
        // Having no popup menu is an ordinary answer, not an error, and must be settled before the
        // link of the popup is read.
        if (popup == nullptr)
            return nullptr;
        // A link to a wrapper of another interface fails the cast; a popup menu wrapper is then
        // made and linked in its place.
        if (auto* linked = dynamic_cast<IGUIPopupMenu*>(GuiWindowRegistry::LinkedWrapper(popup)))
            return linked;
        IGUIPopupMenu* made = Prismane::GuiWrappers::Keep(std::make_unique<CGUIPopupMenu>(popup, facade));
        LinkWindowWrapper(popup, made);
        return made;
    });
}

void CGUIMenuItem::SetPopupMenu(IGUIPopupMenu* popup)
{
    // A null popup stays null through the cast, which is how a caller takes the menu off the item.
    Item(Live())->setPopupMenu(static_cast<CEGUI::PopupMenu*>(CeguiWindowOf(popup)));
}

void CGUIMenuItem::OpenPopupMenu(bool notify) { Item(Live())->openPopupMenu(notify); }
void CGUIMenuItem::ClosePopupMenu(bool notify) { Item(Live())->closePopupMenu(notify); }
bool CGUIMenuItem::TogglePopupMenu() { return Item(Live())->togglePopupMenu(); }

}
