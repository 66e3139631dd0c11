// The member definitions of CGUIListFamily (see GUIListbox.h). Only the
// list classes' sources include this file; it brings the window family's
// definitions (GUIWindowFamily.inl) it builds on.
// Sources of the library compile in batches, where several may include it.
#ifndef PRISMANE_GUILISTBOX_INL
#define PRISMANE_GUILISTBOX_INL

#include "graphics/gui/widgets/GUIListbox.h"
#include "graphics/gui/widgets/GUIListboxItem.h"
#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include <TorvaneApi/GUIButtons.h>

#include <CEGUI/widgets/Listbox.h>
#include <CEGUI/widgets/Scrollbar.h>

#include <memory>

namespace TorvaneApi
{

#define PRISMANE_LIST template <class Interface, class Traits>
#define PRISMANE_LIST_SELF CGUIListFamily<Interface, Traits>

PRISMANE_LIST
PRISMANE_LIST_SELF::CGUIListFamily(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIWindowFamily<Interface, Traits>(ceguiWindow, guiFacade)
{
}

PRISMANE_LIST
Prismane::CHeldGuiObject<CEGUI::Listbox> PRISMANE_LIST_SELF::List() const { return this->template LiveAs<CEGUI::Listbox>(); }

// Items are handed out through their links: every call for one item gives
// the one wrapper.
PRISMANE_LIST
template <class Find>
IGUIListboxItem* PRISMANE_LIST_SELF::ItemAs(const char* operation, Find&& find) const
{
    return this->Guarded(Core::E_ITEM_NOT_FOUND, operation,
                         [&] { return FindListboxItemWrapper(find(), this->facade, this->Function(operation)); });
}

PRISMANE_LIST
template <class Place>
IGUIListboxItem* PRISMANE_LIST_SELF::NewItem(const std::string& text, int id, Place&& place)
{
    const auto listHeld = List();
    CEGUI::Listbox& list = *listHeld;
    // The list owns the item once placed; a refused place (a position item
    // in no list, or in another) leaves the list as it was and the item to go.
    std::unique_ptr<CGUIListboxTextItem> item(NewListboxItem(text, static_cast<unsigned int>(id), this->facade));
    place(list, item.get());
    CGUIListboxTextItem& placed = *item.release();
    if (Traits::kSetsSelectionColours)
        placed.setSelectionColours(CEGUI::Colour(1.0f, 1.0f, 1.0f, 0.0f));
    return dynamic_cast<IGUIListboxItem*>(placed.GetLink());
}

PRISMANE_LIST
unsigned int PRISMANE_LIST_SELF::GetItemCount() { return static_cast<unsigned int>(List()->getItemCount()); }
PRISMANE_LIST
unsigned int PRISMANE_LIST_SELF::GetSelectedCount() { return static_cast<unsigned int>(List()->getSelectedCount()); }

PRISMANE_LIST
IGUIListboxItem* PRISMANE_LIST_SELF::GetFirstSelectedItem()
{
    return ItemAs("GetFirstSelectedItem", [this] { return List()->getFirstSelectedItem(); });
}

PRISMANE_LIST
IGUIListboxItem* PRISMANE_LIST_SELF::GetNextSelectedItem(IGUIListboxItem* start)
{
    return ItemAs("GetNextSelectedItem", [&] { return List()->getNextSelected(CeguiItemOf(start)); });
}

PRISMANE_LIST
IGUIListboxItem* PRISMANE_LIST_SELF::GetItem(unsigned int index)
{
    return ItemAs("GetItem", [&] { return List()->getListboxItemFromIndex(index); });
}

PRISMANE_LIST
unsigned int PRISMANE_LIST_SELF::GetItemIndex(IGUIListboxItem* item)
{
    return static_cast<unsigned int>(List()->getItemIndex(CeguiItemOf(item)));
}

PRISMANE_LIST
bool PRISMANE_LIST_SELF::IsSortEnabled() { return List()->isSortEnabled(); }
PRISMANE_LIST
bool PRISMANE_LIST_SELF::IsMultiselectEnabled() { return List()->isMultiselectEnabled(); }
PRISMANE_LIST
bool PRISMANE_LIST_SELF::IsItemTooltipsEnabled() { return List()->isItemTooltipsEnabled(); }
PRISMANE_LIST
bool PRISMANE_LIST_SELF::IsItemSelected(unsigned int index) { return List()->isItemSelected(index); }

PRISMANE_LIST
IGUIListboxItem* PRISMANE_LIST_SELF::FindItemWithText(const std::string& text, IGUIListboxItem* start)
{
    return ItemAs("FindItemWithText", [&] {
        return List()->findItemWithText(WindowFamilyDetail::Text(text), CeguiItemOf(start));
    });
}

PRISMANE_LIST
bool PRISMANE_LIST_SELF::IsItemInList(IGUIListboxItem* item) { return List()->isListboxItemInList(CeguiItemOf(item)); }
PRISMANE_LIST
bool PRISMANE_LIST_SELF::IsVertScrollbarAlwaysShown() { return List()->isVertScrollbarAlwaysShown(); }
PRISMANE_LIST
bool PRISMANE_LIST_SELF::IsHorzScrollbarAlwaysShown() { return List()->isHorzScrollbarAlwaysShown(); }
PRISMANE_LIST
void PRISMANE_LIST_SELF::ResetList() { List()->resetList(); }

PRISMANE_LIST
IGUIListboxItem* PRISMANE_LIST_SELF::AddItem(const std::string& text, int id)
{
    return NewItem(text, id, [](CEGUI::Listbox& list, CEGUI::ListboxItem* item) { list.addItem(item); });
}

PRISMANE_LIST
IGUIListboxItem* PRISMANE_LIST_SELF::InsertItem(const std::string& text, int id, IGUIListboxItem* position)
{
    const CEGUI::ListboxItem* before = CeguiItemOf(position);
    return NewItem(text, id, [before](CEGUI::Listbox& list, CEGUI::ListboxItem* item) { list.insertItem(item, before); });
}

PRISMANE_LIST
void PRISMANE_LIST_SELF::RemoveItem(IGUIListboxItem* item) { List()->removeItem(CeguiItemOf(item)); }
PRISMANE_LIST
void PRISMANE_LIST_SELF::ClearAllSelections() { List()->clearAllSelections(); }
PRISMANE_LIST
void PRISMANE_LIST_SELF::SetSortingEnabled(bool setting) { List()->setSortingEnabled(setting); }
PRISMANE_LIST
void PRISMANE_LIST_SELF::SetMultiselectEnabled(bool setting) { List()->setMultiselectEnabled(setting); }
PRISMANE_LIST
void PRISMANE_LIST_SELF::SetShowVertScrollbar(bool setting) { List()->setShowVertScrollbar(setting); }
PRISMANE_LIST
void PRISMANE_LIST_SELF::SetShowHorzScrollbar(bool setting) { List()->setShowHorzScrollbar(setting); }
PRISMANE_LIST
void PRISMANE_LIST_SELF::SetItemTooltipsEnabled(bool setting) { List()->setItemTooltipsEnabled(setting); }
PRISMANE_LIST
void PRISMANE_LIST_SELF::SetItemSelectState(unsigned int index, bool state) { List()->setItemSelectState(index, state); }

PRISMANE_LIST
void PRISMANE_LIST_SELF::SetItemSelectState(IGUIListboxItem* item, bool state)
{
    List()->setItemSelectState(CeguiItemOf(item), state);
}

PRISMANE_LIST
void PRISMANE_LIST_SELF::UpdatedItemData() { List()->handleUpdatedItemData(); }
PRISMANE_LIST
void PRISMANE_LIST_SELF::EnsureItemIsVisible(IGUIListboxItem* item) { List()->ensureItemIsVisible(CeguiItemOf(item)); }
PRISMANE_LIST
void PRISMANE_LIST_SELF::EnsureItemIsVisible(unsigned int index) { List()->ensureItemIsVisible(static_cast<size_t>(index)); }

PRISMANE_LIST
TorvaneMath::CRectangle PRISMANE_LIST_SELF::GetListRenderArea()
{
    return WindowFamilyDetail::Rectangle(List()->getListRenderArea());
}

// The scroll bars are the factory's scroll bar wrappers, linked to their
// windows: every call for one bar gives the one wrapper.
PRISMANE_LIST
IGUIScrollbar* PRISMANE_LIST_SELF::GetVertScrollbar()
{
    return this->template WrapAs<IGUIScrollbar>("GetVertScrollbar",
                                                [this]() -> CEGUI::Window* { return List()->getVertScrollbar(); });
}

PRISMANE_LIST
IGUIScrollbar* PRISMANE_LIST_SELF::GetHorzScrollbar()
{
    return this->template WrapAs<IGUIScrollbar>("GetHorzScrollbar",
                                                [this]() -> CEGUI::Window* { return List()->getHorzScrollbar(); });
}

PRISMANE_LIST
float PRISMANE_LIST_SELF::GetTotalItemsHeight() { return List()->getTotalItemsHeight(); }
PRISMANE_LIST
float PRISMANE_LIST_SELF::GetWidestItemWidth() { return List()->getWidestItemWidth(); }

#undef PRISMANE_LIST
#undef PRISMANE_LIST_SELF

}

#endif
