/*
 * Translates between the wrappers' interface types and CEGUI's list and entry classes, for several
 * wrappers at once. Items going in are unwrapped by EntryOf; entries and lists coming out pass
 * through WrapEntry and WrapList, which reuse the linked wrapper or make, keep and link a new one.
 * That link is the shared state that gives one entry the same wrapper on each call. The last
 * functions serve the property rows: they start from a window wrapper, find its list through
 * ListOf and convert values to and from text.
 */
#include "graphics/gui/widgets/GUIItemListOperations.h"

#include "graphics/gui/widgets/GUIEnumerationTexts.h"
#include "graphics/gui/widgets/GUIItemEntry.h"
#include "graphics/gui/widgets/GUIItemList.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include "graphics/gui/widgets/GUIWindowRegistry.h"

#include "graphics/gui/GuiText.h"
#include "graphics/gui/GuiWrapperKeeper.h"

#include <CEGUI/widgets/ItemEntry.h>
#include <CEGUI/widgets/ItemListBase.h>

#include <cstring>
#include <memory>

namespace TorvaneApi
{
namespace ItemListOperations
{

namespace
{

// The property rows are handed a plain IGUIWindow, so the list has to be found from the wrapper.
// As does not check here that the window suits; call this only for wrappers of item lists.
Prismane::CHeldGuiObject<CEGUI::ItemListBase> ListOf(IGUIWindow& wrapper)
{
    return CGUIWindowTraits::WindowOf(wrapper).As<CEGUI::ItemListBase>();
}

// Compares the characters, not the pointers, so the row name may come from any string. FlagText
// and SetFlag treat every name other than "Sort" as the auto-resize row.
bool IsSortRow(const char* row) { return std::strcmp(row, "Sort") == 0; }

}

CEGUI::ItemEntry* EntryOf(IGUIItemEntry* item)
{
    // Every item entry wrapper wraps a CEGUI item entry (the factory and the
    // lists make them only for those).
    return static_cast<CEGUI::ItemEntry*>(CeguiWindowOf(item));
}

IGUIItemEntry* WrapEntry(CEGUI::ItemEntry* entry, CGUIAPIInterface* facade)
{
    if (entry == nullptr)
        return nullptr;
    // The dynamic_cast gives null both when nothing is linked and when the linked wrapper is of
    // another kind; either way a new wrapper is made below.
    if (auto* linked = dynamic_cast<IGUIItemEntry*>(GuiWindowRegistry::LinkedWrapper(entry)))
        return linked;
    // Keep takes over ownership and gives back a plain pointer, so callers must not delete the
    // result.
    IGUIItemEntry* made = Prismane::GuiWrappers::Keep(std::make_unique<CGUIItemEntry>(entry, facade));
    // Without this link the next call for the same entry would make a second wrapper, and
    // comparing item pointers would no longer tell whether two items are the same.
    LinkWindowWrapper(entry, made);
    return made;
}

// Works as WrapEntry does, for lists. An item list box that already has its wrapper gets that one
// back, so CGUIItemList is made only for a list whose linked wrapper is missing or is no
// IGUIItemList.
IGUIItemList* WrapList(CEGUI::ItemListBase* list, CGUIAPIInterface* facade)
{
    if (list == nullptr)
        return nullptr;
    if (auto* linked = dynamic_cast<IGUIItemList*>(GuiWindowRegistry::LinkedWrapper(list)))
        return linked;
    IGUIItemList* made = Prismane::GuiWrappers::Keep(std::make_unique<CGUIItemList>(list, facade));
    LinkWindowWrapper(list, made);
    return made;
}

unsigned int GetItemCount(const CEGUI::ItemListBase& list) { return static_cast<unsigned int>(list.getItemCount()); }

IGUIItemEntry* GetItem(const CEGUI::ItemListBase& list, unsigned int index, CGUIAPIInterface* facade)
{
    return WrapEntry(list.getItemFromIndex(index), facade);
}

unsigned int GetItemIndex(const CEGUI::ItemListBase& list, IGUIItemEntry* item)
{
    return static_cast<unsigned int>(list.getItemIndex(EntryOf(item)));
}

IGUIItemEntry* FindItemWithText(CEGUI::ItemListBase& list, const std::string& text, IGUIItemEntry* start,
                                CGUIAPIInterface* facade)
{
    return WrapEntry(list.findItemWithText(Prismane::GuiText::ToCegui(text), EntryOf(start)), facade);
}

// CEGUI reads through the entry it is given in these three, so a null item
// stops here: no list holds it, and there is nothing to notify about.
bool IsItemInList(const CEGUI::ItemListBase& list, IGUIItemEntry* item)
{
    const CEGUI::ItemEntry* entry = EntryOf(item);
    // The null test must come first, since && then skips the CEGUI call.
    return entry != nullptr && list.isItemInList(entry);
}
bool IsAutoResizeEnabled(const CEGUI::ItemListBase& list) { return list.isAutoResizeEnabled(); }
bool IsSortEnabled(const CEGUI::ItemListBase& list) { return list.isSortEnabled(); }

GUI_ITEMLIST_SORTMODE GetSortMode(const CEGUI::ItemListBase& list)
{
    switch (list.getSortMode())
    {
    case CEGUI::ItemListBase::Descending:
        return GSM_DESCENDING;
    case CEGUI::ItemListBase::UserSort:
        return GSM_USERSORT;
    // Takes in CEGUI's Ascending too, so each path returns one of the three interface modes.
    default:
        return GSM_ASCENDING;
    }
}

void ResetList(CEGUI::ItemListBase& list) { list.resetList(); }
void AddItem(CEGUI::ItemListBase& list, IGUIItemEntry* item) { list.addItem(EntryOf(item)); }

void InsertItem(CEGUI::ItemListBase& list, IGUIItemEntry* item, IGUIItemEntry* position)
{
    // A null position stays null on its way to CEGUI, which reads it as the start of the list.
    list.insertItem(EntryOf(item), EntryOf(position));
}

void RemoveItem(CEGUI::ItemListBase& list, IGUIItemEntry* item) { list.removeItem(EntryOf(item)); }
void HandleUpdatedItemData(CEGUI::ItemListBase& list, bool resort) { list.handleUpdatedItemData(resort); }
void SetAutoResizeEnabled(CEGUI::ItemListBase& list, bool enabled) { list.setAutoResizeEnabled(enabled); }
void SizeToContent(CEGUI::ItemListBase& list) { list.sizeToContent(); }
void EndInitialisation(CEGUI::ItemListBase& list) { list.endInitialisation(); }
void PerformChildWindowLayout(CEGUI::ItemListBase& list) { list.performChildWindowLayout(); }

TorvaneMath::CRectangle GetItemRenderArea(const CEGUI::ItemListBase& list)
{
    const CEGUI::Rectf area = list.getItemRenderArea();
    // Passes edges, not a width and height: an area from (5, 10) to (105, 60) goes in as 5, 10,
    // 105, 60, not as 5, 10, 100, 50.
    return TorvaneMath::CRectangle(area.left(), area.top(), area.right(), area.bottom());
}

IGUIWindow* GetContentPane(const CEGUI::ItemListBase& list, IGUIWindow* self, CGUIAPIInterface* facade)
{
    CEGUI::Window* pane = list.getContentPane();
    // Tested before the lookup so that a list holding its own items answers with the wrapper the
    // caller already has, without asking the factory.
    if (pane == &list)
        return self;
    return pane != nullptr ? FindWindowWrapper(pane, facade) : nullptr;
}

void NotifyItemClicked(CEGUI::ItemListBase& list, IGUIItemEntry* item)
{
    if (CEGUI::ItemEntry* entry = EntryOf(item))
        list.notifyItemClicked(entry);
}

void NotifyItemSelectState(CEGUI::ItemListBase& list, IGUIItemEntry* item, bool state)
{
    if (CEGUI::ItemEntry* entry = EntryOf(item))
        list.notifyItemSelectState(entry, state);
}

void SetSortEnabled(CEGUI::ItemListBase& list, bool enabled) { list.setSortEnabled(enabled); }

// Takes an int because the item list box passes a plain number. The switch maps each interface
// mode by name, so the two enumerations needn't share their numbering, and no other number reaches
// CEGUI.
void SetSortMode(CEGUI::ItemListBase& list, int mode)
{
    switch (mode)
    {
    case GSM_ASCENDING:
        return list.setSortMode(CEGUI::ItemListBase::Ascending);
    case GSM_DESCENDING:
        return list.setSortMode(CEGUI::ItemListBase::Descending);
    case GSM_USERSORT:
        return list.setSortMode(CEGUI::ItemListBase::UserSort);
    default:
        return;
    }
}

void SortList(CEGUI::ItemListBase& list, bool relayout) { list.sortList(relayout); }

float GetItemPixelSizeX(const CEGUI::ItemEntry& entry) { return entry.getItemPixelSize().d_width; }
float GetItemPixelSizeY(const CEGUI::ItemEntry& entry) { return entry.getItemPixelSize().d_height; }
bool IsSelected(const CEGUI::ItemEntry& entry) { return entry.isSelected(); }
bool IsSelectable(const CEGUI::ItemEntry& entry) { return entry.isSelectable(); }
// The second argument asks CEGUI to notify the owner list, which lets a list box keep its
// selection rules when code changes an entry. CEGUI ignores the call for an entry that isn't
// selectable.
void SetSelected(CEGUI::ItemEntry& entry, bool state) { entry.setSelected_impl(state, true); }
void SetSelectable(CEGUI::ItemEntry& entry, bool setting) { entry.setSelectable(setting); }

std::string FlagText(IGUIWindow& wrapper, const char* row)
{
    const auto list = ListOf(wrapper);
    return Prismane::GuiText::BoolText(IsSortRow(row) ? list->isSortEnabled() : list->isAutoResizeEnabled());
}

void SetFlag(IGUIWindow& wrapper, const char* row, const std::string& value)
{
    const auto list = ListOf(wrapper);
    // The match is exact: "True" switches the flag on, while "true", "1" or an empty text switches
    // it off.
    const bool on = Prismane::GuiText::IsTrue(value);
    if (IsSortRow(row))
        list->setSortEnabled(on);
    else
        list->setAutoResizeEnabled(on);
}

std::string SortModeText(IGUIWindow& wrapper)
{
    return GetStringFromItemListSortMode(static_cast<int>(ListOf(wrapper)->getSortMode()));
}

void SetSortModeText(IGUIWindow& wrapper, const std::string& value)
{
    // The text becomes an interface mode first, then SetSortMode maps it to CEGUI's: "UserDefined"
    // gives GSM_USERSORT, which sets UserSort.
    SetSortMode(*ListOf(wrapper), GetItemListSortModeFromString(value));
}

}
}
