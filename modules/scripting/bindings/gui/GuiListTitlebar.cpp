// The title bar class: the window's entries and whether dragging the bar
// moves its frame window.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiListParts.h"
#include "scripting/bindings/gui/GuiWindowBlock.h"

#include <TorvaneApi/GUIButtons.h>

namespace Quillex
{

void BindGuiTitlebarClass(lua_State* state)
{
    using TorvaneApi::IGUITitlebar;
    luabind::class_<IGUITitlebar> bound("IGUITitlebar");
    DefWindowBlock(bound);
    bound.def("IsDraggingEnabled", &IGUITitlebar::IsDraggingEnabled)
        .def("SetDraggingEnabled", &IGUITitlebar::SetDraggingEnabled);
    luabind::module(state)[bound];
}

}
