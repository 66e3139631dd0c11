#ifndef QUILLEX_BINDINGS_GUI_GUILISTBOXENTRIES_H
#define QUILLEX_BINDINGS_GUI_GUILISTBOXENTRIES_H

// The list operations the list box and the drop list share: the drop list
// declares nothing of its own, so both bind the list box's operations. They
// differ in two things only: the drop list has no index of an item, and it
// lists the two forms of EnsureItemIsVisible the other way round.

#include "scripting/bindings/gui/GuiWindowBlock.h"

#include <luabind/class.hpp>

#include <TorvaneApi/GUIListboxes.h>

namespace Quillex
{

/// What sets one list class's entries apart.
struct SListboxEntries
{
    bool itemIndex;            ///< binds GetItemIndex
    bool showByItemFirst;      ///< EnsureItemIsVisible by item before by index
};

namespace ListboxOverloads
{
typedef void (TorvaneApi::IGUIListbox::*SelectByItem)(TorvaneApi::IGUIListboxItem*, bool);
typedef void (TorvaneApi::IGUIListbox::*SelectByIndex)(unsigned int, bool);
typedef void (TorvaneApi::IGUIListbox::*ShowByItem)(TorvaneApi::IGUIListboxItem*);
typedef void (TorvaneApi::IGUIListbox::*ShowByIndex)(unsigned int);
}

/// The counts, the items and the settings as they stand.
template <class List>
void DefListboxQueryEntries(luabind::class_<List>& bound, const SListboxEntries& kind)
{
    using TorvaneApi::IGUIListbox;
    bound.def("GetItemCount", &IGUIListbox::GetItemCount)
        .def("GetSelectedCount", &IGUIListbox::GetSelectedCount)
        .def("GetFirstSelectedItem", &IGUIListbox::GetFirstSelectedItem)
        .def("GetNextSelectedItem", &IGUIListbox::GetNextSelectedItem)
        .def("GetItem", &IGUIListbox::GetItem);
    if (kind.itemIndex)
        bound.def("GetItemIndex", &IGUIListbox::GetItemIndex);
    bound.def("IsSortEnabled", &IGUIListbox::IsSortEnabled)
        .def("IsMultiselectEnabled", &IGUIListbox::IsMultiselectEnabled)
        .def("IsItemTooltipsEnabled", &IGUIListbox::IsItemTooltipsEnabled)
        .def("IsItemSelected", &IGUIListbox::IsItemSelected)
        .def("FindItemWithText", &IGUIListbox::FindItemWithText)
        .def("IsItemInList", &IGUIListbox::IsItemInList)
        .def("IsVertScrollbarAlwaysShown", &IGUIListbox::IsVertScrollbarAlwaysShown)
        .def("IsHorzScrollbarAlwaysShown", &IGUIListbox::IsHorzScrollbarAlwaysShown);
}

/// Adding, removing and selecting items, and the list's settings.
template <class List>
void DefListboxChangeEntries(luabind::class_<List>& bound, const SListboxEntries& kind)
{
    using TorvaneApi::IGUIListbox;
    using namespace ListboxOverloads;
    bound.def("ResetList", &IGUIListbox::ResetList)
        .def("AddItem", &IGUIListbox::AddItem)
        .def("InsertItem", &IGUIListbox::InsertItem)
        .def("RemoveItem", &IGUIListbox::RemoveItem)
        .def("ClearAllSelections", &IGUIListbox::ClearAllSelections)
        .def("SetSortingEnabled", &IGUIListbox::SetSortingEnabled)
        .def("SetMultiselectEnabled", &IGUIListbox::SetMultiselectEnabled)
        .def("SetShowVertScrollbar", &IGUIListbox::SetShowVertScrollbar)
        .def("SetShowHorzScrollbar", &IGUIListbox::SetShowHorzScrollbar)
        .def("SetItemTooltipsEnabled", &IGUIListbox::SetItemTooltipsEnabled)
        .def("SetItemSelectState", static_cast<SelectByItem>(&IGUIListbox::SetItemSelectState))
        .def("SetItemSelectState", static_cast<SelectByIndex>(&IGUIListbox::SetItemSelectState))
        .def("UpdatedItemData", &IGUIListbox::UpdatedItemData);
    if (kind.showByItemFirst)
        bound.def("EnsureItemIsVisible", static_cast<ShowByItem>(&IGUIListbox::EnsureItemIsVisible))
            .def("EnsureItemIsVisible", static_cast<ShowByIndex>(&IGUIListbox::EnsureItemIsVisible));
    else
        bound.def("EnsureItemIsVisible", static_cast<ShowByIndex>(&IGUIListbox::EnsureItemIsVisible))
            .def("EnsureItemIsVisible", static_cast<ShowByItem>(&IGUIListbox::EnsureItemIsVisible));
}

/// Where the items are drawn, the scroll bars and the items' extent.
template <class List>
void DefListboxLayoutEntries(luabind::class_<List>& bound)
{
    using TorvaneApi::IGUIListbox;
    bound.def("GetListRenderArea", &IGUIListbox::GetListRenderArea)
        .def("GetVertScrollbar", &IGUIListbox::GetVertScrollbar)
        .def("GetHorzScrollbar", &IGUIListbox::GetHorzScrollbar)
        .def("GetTotalItemsHeight", &IGUIListbox::GetTotalItemsHeight)
        .def("GetWidestItemWidth", &IGUIListbox::GetWidestItemWidth);
}

/// The window's entries, then the list's.
template <class List>
void DefListboxClassEntries(luabind::class_<List>& bound, const SListboxEntries& kind)
{
    DefWindowBlock(bound);
    DefListboxQueryEntries(bound, kind);
    DefListboxChangeEntries(bound, kind);
    DefListboxLayoutEntries(bound);
}

}

#endif
