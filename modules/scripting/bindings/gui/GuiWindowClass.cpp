// The window class: what scripts get for every window handed out as a plain
// window, whatever its kind.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/gui/GuiBindingParts.h"
#include "scripting/bindings/gui/GuiWindowBlock.h"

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
