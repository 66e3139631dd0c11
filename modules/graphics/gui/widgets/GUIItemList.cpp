/*
 * Wraps a CEGUI::ItemListBase by forwarding to the shared ItemListOperations. Nearly every method
 * takes the window from Live(), views it as a list for one statement and lets the shared function
 * translate items, modes and rectangles. Three methods that hand out wrappers run under Guarded
 * and report E_ITEM_NOT_FOUND; elsewhere CEGUI's exceptions reach the caller unchanged.
 */
#include "graphics/gui/widgets/GUIItemList.h"

#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include <CEGUI/widgets/ItemListBase.h>

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUIItemList, CGUIItemListTraits>;

const char* const CGUIItemListTraits::kClassName = "TorvaneApi::CGUIItemList";

namespace
{
// Takes the held window as an rvalue because As is called on the moved object. The reference from
// dereferencing the result must not outlive the calling statement.
Prismane::CHeldGuiObject<CEGUI::ItemListBase> List(Prismane::CHeldGuiObject<CEGUI::Window>&& window)
{
    return std::move(window).As<CEGUI::ItemListBase>();
}
}

namespace Items = ItemListOperations;

CGUIItemList::CGUIItemList(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIWindowFamily(ceguiWindow, guiFacade)
{
}

unsigned int CGUIItemList::GetItemCount() { return Items::GetItemCount(*List(Live())); }

IGUIItemEntry* CGUIItemList::GetItem(unsigned int index)
{
    // Live() and the wrapping run inside the lambda as well, so a failure there also goes through
    // Guarded. With three items, index 2 gives the last one and index 3 makes CEGUI throw, which
    // becomes E_ITEM_NOT_FOUND.
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetItem", [&] { return Items::GetItem(*List(Live()), index, facade); });
}

// Not guarded: for an item outside the list the caller sees CEGUI's own exception, unlike GetItem.
// Ask IsItemInList first where that matters.
unsigned int CGUIItemList::GetItemIndex(IGUIItemEntry* item) { return Items::GetItemIndex(*List(Live()), item); }

IGUIItemEntry* CGUIItemList::FindItemWithText(const std::string& text, IGUIItemEntry* startItem)
{
    // No match is not a failure: CEGUI returns null, which stays null. E_ITEM_NOT_FOUND comes only
    // from a CEGUI exception.
    return Guarded(Core::E_ITEM_NOT_FOUND, "FindItemWithText",
                   [&] { return Items::FindItemWithText(*List(Live()), text, startItem, facade); });
}

bool CGUIItemList::IsItemInList(IGUIItemEntry* item) { return Items::IsItemInList(*List(Live()), item); }
bool CGUIItemList::IsAutoResizeEnabled() { return Items::IsAutoResizeEnabled(*List(Live())); }
bool CGUIItemList::IsSortEnabled() { return Items::IsSortEnabled(*List(Live())); }
GUI_ITEMLIST_SORTMODE CGUIItemList::GetSortMode() { return Items::GetSortMode(*List(Live())); }
// Goes to the window family's own method, not to the CEGUI list, so it is the one operation here
// that doesn't use List.
void CGUIItemList::InitialiseComponents() { InitializeComponents(); }
void CGUIItemList::ResetList() { Items::ResetList(*List(Live())); }
void CGUIItemList::AddItem(IGUIItemEntry* item) { Items::AddItem(*List(Live()), item); }

void CGUIItemList::InsertItem(IGUIItemEntry* item, IGUIItemEntry* position)
{
    Items::InsertItem(*List(Live()), item, position);
}

void CGUIItemList::RemoveItem(IGUIItemEntry* item) { Items::RemoveItem(*List(Live()), item); }
void CGUIItemList::HandleUpdatedItemData(bool resort) { Items::HandleUpdatedItemData(*List(Live()), resort); }
void CGUIItemList::SetAutoResizeEnabled(bool enabled) { Items::SetAutoResizeEnabled(*List(Live()), enabled); }
void CGUIItemList::SizeToContent() { Items::SizeToContent(*List(Live())); }
void CGUIItemList::EndInitialisation() { Items::EndInitialisation(*List(Live())); }
void CGUIItemList::PerformChildWindowLayout() { Items::PerformChildWindowLayout(*List(Live())); }
TorvaneMath::CRectangle CGUIItemList::GetItemRenderArea() { return Items::GetItemRenderArea(*List(Live())); }

IGUIWindow* CGUIItemList::GetContentPane()
{
    // A pane without a wrapper class is the factory's refusal, which passes as it is.
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetContentPane",
                   [&] { return Items::GetContentPane(*List(Live()), this, facade); });
}

void CGUIItemList::NotifyItemClicked(IGUIItemEntry* item) { Items::NotifyItemClicked(*List(Live()), item); }

void CGUIItemList::NotifyItemSelectState(IGUIItemEntry* item, bool state)
{
    Items::NotifyItemSelectState(*List(Live()), item, state);
}

void CGUIItemList::SetSortEnabled(bool enabled) { Items::SetSortEnabled(*List(Live()), enabled); }
// The enumeration converts to the int that the shared function takes, and that function's switch
// filters out values other than the three modes.
void CGUIItemList::SetSortMode(GUI_ITEMLIST_SORTMODE mode) { Items::SetSortMode(*List(Live()), mode); }
void CGUIItemList::SortList(bool relayout) { Items::SortList(*List(Live()), relayout); }

}
