// The menu item: the item entry's entries again, then hovering, pushing and
// its popup menu, after the window's entries.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/gui/GuiEditItemEntryEntries.h"
#include "scripting/bindings/gui/GuiEditParts.h"
#include "scripting/bindings/gui/GuiWindowBlock.h"

#include <TorvaneApi/GUIMenus.h>

namespace Quillex
{

void BindGuiMenuItemClass(lua_State* state)
{
    using TorvaneApi::IGUIMenuItem;
    InstallBindingExceptionHandler();
    luabind::class_<IGUIMenuItem> bound("IGUIMenuItem");
    DefWindowBlock(bound);
    DefItemEntryEntries(bound);
    bound.def("IsHovering", &IGUIMenuItem::IsHovering)
        .def("IsPushed", &IGUIMenuItem::IsPushed)
        .def("IsOpened", &IGUIMenuItem::IsOpened)
        .def("GetPopupMenu", &IGUIMenuItem::GetPopupMenu)
        .def("SetPopupMenu", &IGUIMenuItem::SetPopupMenu)
        .def("OpenPopupMenu", &IGUIMenuItem::OpenPopupMenu)
        .def("ClosePopupMenu", &IGUIMenuItem::ClosePopupMenu)
        .def("TogglePopupMenu", &IGUIMenuItem::TogglePopupMenu);
    luabind::module(state)[bound];
}

}
