// The item list box class: the window's entries, then its selection only.
// The entries it holds are reached as the item list's windows, not through
// this class.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiListParts.h"
#include "scripting/bindings/gui/GuiWindowBlock.h"

#include <TorvaneApi/GUIItemLists.h>

namespace Quillex
{

void BindGuiItemListboxClass(lua_State* state)
{
    using TorvaneApi::IGUIItemListbox;
    luabind::class_<IGUIItemListbox> bound("IGUIItemListbox");
    DefWindowBlock(bound);
    bound.def("GetSelectedCount", &IGUIItemListbox::GetSelectedCount)
        .def("GetLastSelectedItem", &IGUIItemListbox::GetLastSelectedItem)
        .def("GetFirstSelectedItem", &IGUIItemListbox::GetFirstSelectedItem)
        .def("GetNextSelectedItem", &IGUIItemListbox::GetNextSelectedItem)
        .def("GetNextSelectedItemAfter", &IGUIItemListbox::GetNextSelectedItemAfter)
        .def("IsMultiSelectEnabled", &IGUIItemListbox::IsMultiSelectEnabled)
        .def("IsItemSelected", &IGUIItemListbox::IsItemSelected)
        .def("SetMultiSelectEnabled", &IGUIItemListbox::SetMultiSelectEnabled)
        .def("ClearAllSelections", &IGUIItemListbox::ClearAllSelections)
        .def("SelectRange", &IGUIItemListbox::SelectRange)
        .def("SelectAllItems", &IGUIItemListbox::SelectAllItems);
    luabind::module(state)[bound];
}

}
