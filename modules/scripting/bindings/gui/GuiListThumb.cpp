// The thumb class: the window's entries, then whether it is pushed, how it
// moves and the ranges it moves in. The ranges are set only: their getters
// answer a pair, which scripts have no class for.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiListParts.h"
#include "scripting/bindings/gui/GuiWindowBlock.h"

#include <TorvaneApi/GUIButtons.h>

namespace Quillex
{

void BindGuiThumbClass(lua_State* state)
{
    using TorvaneApi::IGUIThumb;
    luabind::class_<IGUIThumb> bound("IGUIThumb");
    DefWindowBlock(bound);
    bound.def("IsPushed", &IGUIThumb::IsPushed)
        .def("IsHotTracked", &IGUIThumb::IsHotTracked)
        .def("IsVertFree", &IGUIThumb::IsVertFree)
        .def("IsHorzFree", &IGUIThumb::IsHorzFree)
        .def("SetHotTracked", &IGUIThumb::SetHotTracked)
        .def("SetVertFree", &IGUIThumb::SetVertFree)
        .def("SetHorzFree", &IGUIThumb::SetHorzFree)
        .def("SetVertRange", &IGUIThumb::SetVertRange)
        .def("SetHorzRange", &IGUIThumb::SetHorzRange);
    luabind::module(state)[bound];
}

}
