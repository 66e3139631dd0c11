// The bodies of CGUIMenuFamily, included by the menu classes' sources only,
// each instantiating its own family.
// Sources of the library compile in batches, where several may include it.
#ifndef PRISMANE_GUIMENU_INL
#define PRISMANE_GUIMENU_INL

#include "graphics/gui/widgets/GUIMenu.h"

#include "graphics/gui/widgets/GUIItemListOperations.h"
#include "graphics/gui/widgets/GUIMenuItem.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include "graphics/gui/widgets/GUIWindowFamily.inl"
#include "graphics/gui/widgets/GUIWindowRegistry.h"

#include "graphics/gui/GuiText.h"
#include "graphics/gui/GuiWrapperKeeper.h"

#include <Core/ValueGuard.h>

#include <CEGUI/WindowFactoryManager.h>
#include <CEGUI/Exceptions.h>
#include <CEGUI/WindowManager.h>
#include <CEGUI/widgets/MenuBase.h>
#include <CEGUI/widgets/MenuItem.h>

#include <memory>

namespace TorvaneApi
{

namespace MenuOperations
{

inline CEGUI::MenuBase& Menu(CEGUI::Window* window) { return *static_cast<CEGUI::MenuBase*>(window); }

/// The menu item's wrapper: the linked one when it is a menu item's, else a
/// new CGUIMenuItem, linked from then on; null for null.
IGUIMenuItem* WrapMenuItem(CEGUI::MenuItem* item, CGUIAPIInterface* facade);
/// The CEGUI menu item the wrapper holds; null for null.
CEGUI::MenuItem* MenuItemOf(IGUIMenuItem* item);
/// A new menu item window named `name` in the look of `menu`'s type.
CEGUI::MenuItem* CreateMenuItem(const CEGUI::MenuBase& menu, const std::string& name);

}

#define PRISMANE_MENU_FAMILY template <class Interface, class Traits>
#define PRISMANE_MENU CGUIMenuFamily<Interface, Traits>

PRISMANE_MENU_FAMILY
float PRISMANE_MENU::GetItemSpacing() { return MenuOperations::Menu(this->Live().Get()).getItemSpacing(); }

PRISMANE_MENU_FAMILY
bool PRISMANE_MENU::IsMultiplePopupsAllowed() { return MenuOperations::Menu(this->Live().Get()).isMultiplePopupsAllowed(); }

PRISMANE_MENU_FAMILY
IGUIMenuItem* PRISMANE_MENU::GetPopupMenuItem()
{
    return Base::Guarded(Core::E_ITEM_NOT_FOUND, "GetPopupMenuItem", [&] {
        return MenuOperations::WrapMenuItem(MenuOperations::Menu(this->Live().Get()).getPopupMenuItem(), this->facade);
    });
}

PRISMANE_MENU_FAMILY
void PRISMANE_MENU::SetItemSpacing(float spacing)
{
    const float finite = Core::ValueGuard::CheckFinite(spacing, Base::LazyFunction("SetItemSpacing"));
    MenuOperations::Menu(this->Live().Get()).setItemSpacing(finite);
}

PRISMANE_MENU_FAMILY
void PRISMANE_MENU::ChangePopupMenuItem(IGUIMenuItem* item)
{
    const auto live = this->Live();
    // CEGUI takes no item as "close the open popup"; a missing item is a
    // caller's mistake here, refused like every other missing window.
    CEGUI::MenuItem* ceguiItem = MenuOperations::MenuItemOf(item);
    if (ceguiItem == nullptr)
        Prismane::GuiText::Throw(Core::E_INVALID_OPERATION, "No menu item was given",
                                 Base::Function("ChangePopupMenuItem"));
    MenuOperations::Menu(live.Get()).changePopupMenuItem(ceguiItem);
}

PRISMANE_MENU_FAMILY
void PRISMANE_MENU::SetAllowMultiplePopups(bool allow)
{
    MenuOperations::Menu(this->Live().Get()).setAllowMultiplePopups(allow);
}

PRISMANE_MENU_FAMILY
unsigned int PRISMANE_MENU::GetItemCount() { return ItemListOperations::GetItemCount(MenuOperations::Menu(this->Live().Get())); }

PRISMANE_MENU_FAMILY
IGUIItemEntry* PRISMANE_MENU::GetItem(unsigned int index)
{
    return Base::Guarded(Core::E_ITEM_NOT_FOUND, "GetItem", [&] {
        return ItemListOperations::GetItem(MenuOperations::Menu(this->Live().Get()), index, this->facade);
    });
}

PRISMANE_MENU_FAMILY
unsigned int PRISMANE_MENU::GetItemIndex(IGUIItemEntry* item)
{
    return ItemListOperations::GetItemIndex(MenuOperations::Menu(this->Live().Get()), item);
}

PRISMANE_MENU_FAMILY
IGUIItemEntry* PRISMANE_MENU::FindItemWithText(const std::string& text, IGUIItemEntry* startItem)
{
    return Base::Guarded(Core::E_ITEM_NOT_FOUND, "FindItemWithText", [&] {
        return ItemListOperations::FindItemWithText(MenuOperations::Menu(this->Live().Get()), text, startItem, this->facade);
    });
}

PRISMANE_MENU_FAMILY
bool PRISMANE_MENU::IsItemInList(IGUIItemEntry* item)
{
    return ItemListOperations::IsItemInList(MenuOperations::Menu(this->Live().Get()), item);
}

PRISMANE_MENU_FAMILY
bool PRISMANE_MENU::IsAutoResizeEnabled()
{
    return ItemListOperations::IsAutoResizeEnabled(MenuOperations::Menu(this->Live().Get()));
}

PRISMANE_MENU_FAMILY
bool PRISMANE_MENU::IsSortEnabled() { return ItemListOperations::IsSortEnabled(MenuOperations::Menu(this->Live().Get())); }

PRISMANE_MENU_FAMILY
GUI_SORTMODE PRISMANE_MENU::GetSortMode() { return ItemListOperations::GetSortMode(MenuOperations::Menu(this->Live().Get())); }

PRISMANE_MENU_FAMILY
void PRISMANE_MENU::InitialiseComponents() { this->InitializeComponents(); }

PRISMANE_MENU_FAMILY
void PRISMANE_MENU::ResetList() { ItemListOperations::ResetList(MenuOperations::Menu(this->Live().Get())); }

PRISMANE_MENU_FAMILY
template <class Put>
IGUIMenuItem* PRISMANE_MENU::MakeItem(const std::string& name, Put&& put)
{
    const auto menuHeld = this->Live();
    CEGUI::MenuBase& menu = MenuOperations::Menu(menuHeld.Get());
    // CEGUI lists an item before it refuses a name one of the menu's
    // windows has, and would keep the refused item: refuse it here first.
    const CEGUI::String ceguiName = Prismane::GuiText::ToCegui(name);
    if (menu.getContentPane()->isChild(ceguiName))
        CEGUI_THROW(CEGUI::AlreadyExistsException("A window named " + ceguiName + " is already attached to " +
                                                  menu.getNamePath()));
    CEGUI::MenuItem* item = MenuOperations::CreateMenuItem(menu, name);
    try
    {
        put(menu, item);
    }
    catch (...)
    {
        // An item the menu refused (a name one of its items has) must not stay behind.
        CEGUI::WindowManager::getSingleton().destroyWindow(item);
        throw;
    }
    return MenuOperations::WrapMenuItem(item, this->facade);
}

PRISMANE_MENU_FAMILY
IGUIMenuItem* PRISMANE_MENU::AddItem(const std::string& name)
{
    return MakeItem(name, [](CEGUI::MenuBase& menu, CEGUI::MenuItem* item) { menu.addItem(item); });
}

PRISMANE_MENU_FAMILY
IGUIMenuItem* PRISMANE_MENU::InsertItem(const std::string& name, IGUIItemEntry* position)
{
    CEGUI::ItemEntry* before = ItemListOperations::EntryOf(position);
    // A position the menu does not hold is refused before an item is made.
    if (before != nullptr)
        MenuOperations::Menu(this->Live().Get()).getItemIndex(before);
    return MakeItem(name, [before](CEGUI::MenuBase& menu, CEGUI::MenuItem* item) { menu.insertItem(item, before); });
}

PRISMANE_MENU_FAMILY
void PRISMANE_MENU::RemoveItem(IGUIItemEntry* item)
{
    ItemListOperations::RemoveItem(MenuOperations::Menu(this->Live().Get()), item);
}

PRISMANE_MENU_FAMILY
void PRISMANE_MENU::HandleUpdatedItemData(bool resort)
{
    ItemListOperations::HandleUpdatedItemData(MenuOperations::Menu(this->Live().Get()), resort);
}

PRISMANE_MENU_FAMILY
void PRISMANE_MENU::SetAutoResizeEnabled(bool enabled)
{
    ItemListOperations::SetAutoResizeEnabled(MenuOperations::Menu(this->Live().Get()), enabled);
}

PRISMANE_MENU_FAMILY
void PRISMANE_MENU::SizeToContent() { ItemListOperations::SizeToContent(MenuOperations::Menu(this->Live().Get())); }

PRISMANE_MENU_FAMILY
void PRISMANE_MENU::EndInitialisation() { ItemListOperations::EndInitialisation(MenuOperations::Menu(this->Live().Get())); }

PRISMANE_MENU_FAMILY
void PRISMANE_MENU::PerformChildWindowLayout()
{
    ItemListOperations::PerformChildWindowLayout(MenuOperations::Menu(this->Live().Get()));
}

PRISMANE_MENU_FAMILY
TorvaneMath::CRectangle PRISMANE_MENU::GetItemRenderArea()
{
    return ItemListOperations::GetItemRenderArea(MenuOperations::Menu(this->Live().Get()));
}

PRISMANE_MENU_FAMILY
IGUIWindow* PRISMANE_MENU::GetContentPane()
{
    return Base::Guarded(Core::E_ITEM_NOT_FOUND, "GetContentPane", [&] {
        return ItemListOperations::GetContentPane(MenuOperations::Menu(this->Live().Get()), this, this->facade);
    });
}

PRISMANE_MENU_FAMILY
void PRISMANE_MENU::NotifyItemClicked(IGUIItemEntry* item)
{
    ItemListOperations::NotifyItemClicked(MenuOperations::Menu(this->Live().Get()), item);
}

PRISMANE_MENU_FAMILY
void PRISMANE_MENU::NotifyItemSelectState(IGUIItemEntry* item, bool state)
{
    ItemListOperations::NotifyItemSelectState(MenuOperations::Menu(this->Live().Get()), item, state);
}

PRISMANE_MENU_FAMILY
void PRISMANE_MENU::SetSortEnabled(bool enabled)
{
    ItemListOperations::SetSortEnabled(MenuOperations::Menu(this->Live().Get()), enabled);
}

PRISMANE_MENU_FAMILY
void PRISMANE_MENU::SetSortMode(GUI_SORTMODE mode) { ItemListOperations::SetSortMode(MenuOperations::Menu(this->Live().Get()), mode); }

PRISMANE_MENU_FAMILY
void PRISMANE_MENU::SortList(bool relayout) { ItemListOperations::SortList(MenuOperations::Menu(this->Live().Get()), relayout); }

#undef PRISMANE_MENU
#undef PRISMANE_MENU_FAMILY

}

#endif
