// The push button: the window operations and whether it is held down.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiControlClass.h"
#include "scripting/bindings/gui/GuiControlParts.h"

#include <TorvaneApi/GUIButtons.h>

namespace Quillex
{

namespace
{

using TorvaneApi::IGUIPushButton;

/// The button's pushed state, the only entry of its own.
void DefPushButtonEntries(luabind::class_<IGUIPushButton>& bound)
{
    bound.def("IsPushed", &IGUIPushButton::IsPushed);
}

}

void BindGuiPushButtonClass(lua_State* state)
{
    BindControlClass(state, "IGUIPushButton", &DefPushButtonEntries);
}

}
