// The button class: the window's entries and whether it is pushed.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiBaseKinds.h"
#include "scripting/bindings/gui/GuiWindowBlock.h"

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
