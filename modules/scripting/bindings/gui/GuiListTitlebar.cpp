// The title bar class: the window's entries and whether dragging the bar
// moves its frame window.

#include "bindings/BindingPch.h"

#include "bindings/gui/GuiListParts.h"
#include "bindings/gui/GuiWindowBlock.h"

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
