// The pop-up menu: the menu settings every menu has (not its item list,
// which scripts reach through the menu class) and its opening and fading.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiControlClass.h"
#include "scripting/bindings/gui/GuiControlParts.h"

#include <TorvaneApi/GUIMenus.h>

namespace Quillex
{

namespace
{

using TorvaneApi::IGUIPopupMenu;

/// The six menu settings, then the fading, opening and closing.
void DefPopupMenuEntries(luabind::class_<IGUIPopupMenu>& bound)
{
    bound.def("GetItemSpacing", &IGUIPopupMenu::GetItemSpacing)
        .def("IsMultiplePopupsAllowed", &IGUIPopupMenu::IsMultiplePopupsAllowed)
        .def("GetPopupMenuItem", &IGUIPopupMenu::GetPopupMenuItem)
        .def("SetItemSpacing", &IGUIPopupMenu::SetItemSpacing)
        .def("ChangePopupMenuItem", &IGUIPopupMenu::ChangePopupMenuItem)
        .def("SetAllowMultiplePopups", &IGUIPopupMenu::SetAllowMultiplePopups)
        .def("GetFadeInTime", &IGUIPopupMenu::GetFadeInTime)
        .def("GetFadeOutTime", &IGUIPopupMenu::GetFadeOutTime)
        .def("IsPopupMenuOpen", &IGUIPopupMenu::IsPopupMenuOpen)
        .def("SetFadeInTime", &IGUIPopupMenu::SetFadeInTime)
        .def("SetFadeOutTime", &IGUIPopupMenu::SetFadeOutTime)
        .def("OpenPopupMenu", &IGUIPopupMenu::OpenPopupMenu)
        .def("ClosePopupMenu", &IGUIPopupMenu::ClosePopupMenu);
}

}

void BindGuiPopupMenuClass(lua_State* state)
{
    BindControlClass(state, "IGUIPopupMenu", &DefPopupMenuEntries);
}

}
