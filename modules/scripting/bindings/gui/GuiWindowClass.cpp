// The window class: what scripts get for every window handed out as a plain
// window, whatever its kind.

#include "bindings/BindingPch.h"

#include "bindings/BindingSteps.h"
#include "bindings/BindingSupport.h"
#include "bindings/gui/GuiBindingParts.h"
#include "bindings/gui/GuiWindowBlock.h"

#include <TorvaneApi/GUIWindow.h>

namespace Quillex
{

void BindGuiWindowClass(lua_State* state)
{
    InstallBindingExceptionHandler();
    luabind::class_<TorvaneApi::IGUIWindow> bound("IGUIWindow");
    DefWindowBlock(bound);
    luabind::module(state)[bound];
}

}
