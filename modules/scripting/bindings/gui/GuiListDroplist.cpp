// The drop list class: the window's entries, then the list box's list
// operations under the list box's names, all but the index of an item.
// Items are selected and scrolled into view by item or by index.

#include "bindings/BindingPch.h"

#include "bindings/gui/GuiListParts.h"
#include "bindings/gui/GuiWindowBlock.h"

#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIListboxes.h>

namespace Quillex
{

namespace
{

using luabind::class_;
using TorvaneApi::IGUIDroplist;
using TorvaneApi::IGUIListboxItem;

// The drop list declares nothing of its own: its operations are the list
// box's, picked through the list box's member pointers.
typedef void (TorvaneApi::IGUIListbox::*DroplistSelectByItem)(IGUIListboxItem*, bool);
typedef void (TorvaneApi::IGUIListbox::*DroplistSelectByIndex)(unsigned int, bool);
typedef void (TorvaneApi::IGUIListbox::*DroplistShowByIndex)(unsigned int);
typedef void (TorvaneApi::IGUIListbox::*DroplistShowByItem)(IGUIListboxItem*);

/// The counts, the items and the settings as they stand.
void DefDroplistQueryEntries(class_<IGUIDroplist>& bound)
{
    bound.def("GetItemCount", &IGUIDroplist::GetItemCount)
        .def("GetSelectedCount", &IGUIDroplist::GetSelectedCount)
        .def("GetFirstSelectedItem", &IGUIDroplist::GetFirstSelectedItem)
        .def("GetNextSelectedItem", &IGUIDroplist::GetNextSelectedItem)
        .def("GetItem", &IGUIDroplist::GetItem)
        .def("IsSortEnabled", &IGUIDroplist::IsSortEnabled)
        .def("IsMultiselectEnabled", &IGUIDroplist::IsMultiselectEnabled)
        .def("IsItemTooltipsEnabled", &IGUIDroplist::IsItemTooltipsEnabled)
        .def("IsItemSelected", &IGUIDroplist::IsItemSelected)
        .def("FindItemWithText", &IGUIDroplist::FindItemWithText)
        .def("IsItemInList", &IGUIDroplist::IsItemInList)
        .def("IsVertScrollbarAlwaysShown", &IGUIDroplist::IsVertScrollbarAlwaysShown)
        .def("IsHorzScrollbarAlwaysShown", &IGUIDroplist::IsHorzScrollbarAlwaysShown);
}

/// Adding, removing and selecting items, and the list's settings.
void DefDroplistChangeEntries(class_<IGUIDroplist>& bound)
{
    bound.def("ResetList", &IGUIDroplist::ResetList)
        .def("AddItem", &IGUIDroplist::AddItem)
        .def("InsertItem", &IGUIDroplist::InsertItem)
        .def("RemoveItem", &IGUIDroplist::RemoveItem)
        .def("ClearAllSelections", &IGUIDroplist::ClearAllSelections)
        .def("SetSortingEnabled", &IGUIDroplist::SetSortingEnabled)
        .def("SetMultiselectEnabled", &IGUIDroplist::SetMultiselectEnabled)
        .def("SetShowVertScrollbar", &IGUIDroplist::SetShowVertScrollbar)
        .def("SetShowHorzScrollbar", &IGUIDroplist::SetShowHorzScrollbar)
        .def("SetItemTooltipsEnabled", &IGUIDroplist::SetItemTooltipsEnabled)
        .def("SetItemSelectState", static_cast<DroplistSelectByItem>(&IGUIDroplist::SetItemSelectState))
        .def("SetItemSelectState", static_cast<DroplistSelectByIndex>(&IGUIDroplist::SetItemSelectState))
        .def("UpdatedItemData", &IGUIDroplist::UpdatedItemData)
        .def("EnsureItemIsVisible", static_cast<DroplistShowByIndex>(&IGUIDroplist::EnsureItemIsVisible))
        .def("EnsureItemIsVisible", static_cast<DroplistShowByItem>(&IGUIDroplist::EnsureItemIsVisible));
}

/// Where the items are drawn, the scroll bars and the items' extent.
void DefDroplistLayoutEntries(class_<IGUIDroplist>& bound)
{
    bound.def("GetListRenderArea", &IGUIDroplist::GetListRenderArea)
        .def("GetVertScrollbar", &IGUIDroplist::GetVertScrollbar)
        .def("GetHorzScrollbar", &IGUIDroplist::GetHorzScrollbar)
        .def("GetTotalItemsHeight", &IGUIDroplist::GetTotalItemsHeight)
        .def("GetWidestItemWidth", &IGUIDroplist::GetWidestItemWidth);
}

}

void BindGuiDroplistClass(lua_State* state)
{
    class_<IGUIDroplist> bound("IGUIDroplist");
    DefWindowBlock(bound);
    DefDroplistQueryEntries(bound);
    DefDroplistChangeEntries(bound);
    DefDroplistLayoutEntries(bound);
    luabind::module(state)[bound];
}

}
