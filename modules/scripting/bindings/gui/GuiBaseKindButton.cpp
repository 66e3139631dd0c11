// The button class: the window's entries and whether it is pushed.

#include "bindings/BindingPch.h"

#include "bindings/gui/GuiBaseKinds.h"
#include "bindings/gui/GuiWindowBlock.h"

#include <TorvaneApi/GUIWindow.h>

namespace Quillex
{

void BindGuiButtonClass(lua_State* state)
{
    using TorvaneApi::IGUIButton;
    luabind::class_<IGUIButton> bound("IGUIButton");
    DefWindowBlock(bound);
    bound.def("IsPushed", &IGUIButton::IsPushed);
    luabind::module(state)[bound];
}

}
