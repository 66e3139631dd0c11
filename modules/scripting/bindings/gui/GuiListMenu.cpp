// The menu class: the window's entries, then its spacing and its popups.
// Its items are reached as windows, not through this class.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiListParts.h"
#include "scripting/bindings/gui/GuiWindowBlock.h"

#include <TorvaneApi/GUIMenus.h>

namespace Quillex
{

void BindGuiMenuClass(lua_State* state)
{
    using TorvaneApi::IGUIMenu;
    luabind::class_<IGUIMenu> bound("IGUIMenu");
    DefWindowBlock(bound);
    bound.def("GetItemSpacing", &IGUIMenu::GetItemSpacing)
        .def("IsMultiplePopupsAllowed", &IGUIMenu::IsMultiplePopupsAllowed)
        .def("GetPopupMenuItem", &IGUIMenu::GetPopupMenuItem)
        .def("SetItemSpacing", &IGUIMenu::SetItemSpacing)
        .def("ChangePopupMenuItem", &IGUIMenu::ChangePopupMenuItem)
        .def("SetAllowMultiplePopups", &IGUIMenu::SetAllowMultiplePopups);
    luabind::module(state)[bound];
}

}
