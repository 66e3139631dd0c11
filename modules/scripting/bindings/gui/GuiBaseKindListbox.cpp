// The list box class: the window's entries, then the queries of its items,
// the changes of items, selection and settings, and its layout. Items are
// selected and scrolled into view by item or by index.

#include "bindings/BindingPch.h"

#include "bindings/gui/GuiBaseKinds.h"
#include "bindings/gui/GuiWindowBlock.h"

#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIListboxes.h>

namespace Quillex
{

namespace
{

using luabind::class_;
using TorvaneApi::IGUIListbox;
using TorvaneApi::IGUIListboxItem;

typedef void (IGUIListbox::*ListboxSelectByItem)(IGUIListboxItem*, bool);
typedef void (IGUIListbox::*ListboxSelectByIndex)(unsigned int, bool);
typedef void (IGUIListbox::*ListboxShowByItem)(IGUIListboxItem*);
typedef void (IGUIListbox::*ListboxShowByIndex)(unsigned int);

/// The counts, the items and the settings as they stand.
void DefListboxQueryEntries(class_<IGUIListbox>& bound)
{
    bound.def("GetItemCount", &IGUIListbox::GetItemCount)
        .def("GetSelectedCount", &IGUIListbox::GetSelectedCount)
        .def("GetFirstSelectedItem", &IGUIListbox::GetFirstSelectedItem)
        .def("GetNextSelectedItem", &IGUIListbox::GetNextSelectedItem)
        .def("GetItem", &IGUIListbox::GetItem)
        .def("GetItemIndex", &IGUIListbox::GetItemIndex)
        .def("IsSortEnabled", &IGUIListbox::IsSortEnabled)
        .def("IsMultiselectEnabled", &IGUIListbox::IsMultiselectEnabled)
        .def("IsItemTooltipsEnabled", &IGUIListbox::IsItemTooltipsEnabled)
        .def("IsItemSelected", &IGUIListbox::IsItemSelected)
        .def("FindItemWithText", &IGUIListbox::FindItemWithText)
        .def("IsItemInList", &IGUIListbox::IsItemInList)
        .def("IsVertScrollbarAlwaysShown", &IGUIListbox::IsVertScrollbarAlwaysShown)
        .def("IsHorzScrollbarAlwaysShown", &IGUIListbox::IsHorzScrollbarAlwaysShown);
}

/// Adding, removing and selecting items, and the list's settings.
void DefListboxChangeEntries(class_<IGUIListbox>& bound)
{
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
        .def("SetItemSelectState", static_cast<ListboxSelectByItem>(&IGUIListbox::SetItemSelectState))
        .def("SetItemSelectState", static_cast<ListboxSelectByIndex>(&IGUIListbox::SetItemSelectState))
        .def("UpdatedItemData", &IGUIListbox::UpdatedItemData)
        .def("EnsureItemIsVisible", static_cast<ListboxShowByItem>(&IGUIListbox::EnsureItemIsVisible))
        .def("EnsureItemIsVisible", static_cast<ListboxShowByIndex>(&IGUIListbox::EnsureItemIsVisible));
}

/// Where the items are drawn, the scroll bars and the items' extent.
void DefListboxLayoutEntries(class_<IGUIListbox>& bound)
{
    bound.def("GetListRenderArea", &IGUIListbox::GetListRenderArea)
        .def("GetVertScrollbar", &IGUIListbox::GetVertScrollbar)
        .def("GetHorzScrollbar", &IGUIListbox::GetHorzScrollbar)
        .def("GetTotalItemsHeight", &IGUIListbox::GetTotalItemsHeight)
        .def("GetWidestItemWidth", &IGUIListbox::GetWidestItemWidth);
}

}

void BindGuiListboxClass(lua_State* state)
{
    class_<IGUIListbox> bound("IGUIListbox");
    DefWindowBlock(bound);
    DefListboxQueryEntries(bound);
    DefListboxChangeEntries(bound);
    DefListboxLayoutEntries(bound);
    luabind::module(state)[bound];
}

}
