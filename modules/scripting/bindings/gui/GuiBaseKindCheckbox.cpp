// The check box class: the window's entries, whether it is pushed, and its
// check state, set as a bool and read back as a number.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiBaseKinds.h"
#include "scripting/bindings/gui/GuiWindowBlock.h"

#include <TorvaneApi/GUIButtons.h>

namespace Quillex
{

void BindGuiCheckboxClass(lua_State* state)
{
    using TorvaneApi::IGUICheckbox;
    luabind::class_<IGUICheckbox> bound("IGUICheckbox");
    DefWindowBlock(bound);
    bound.def("IsPushed", &IGUICheckbox::IsPushed)
        .def("SetSelected", &IGUICheckbox::SetSelected)
        .def("GetSelected", &IGUICheckbox::GetSelected);
    luabind::module(state)[bound];
}

}
