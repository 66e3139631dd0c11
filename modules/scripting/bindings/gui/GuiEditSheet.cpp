// The sheet: a plain window, with the window's entries only.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/gui/GuiEditParts.h"
#include "scripting/bindings/gui/GuiWindowBlock.h"

#include <TorvaneApi/GUIWindow.h>

namespace Quillex
{

void BindGuiSheetClass(lua_State* state)
{
    InstallBindingExceptionHandler();
    luabind::class_<TorvaneApi::IGUISheet> bound("IGUISheet");
    DefWindowBlock(bound);
    luabind::module(state)[bound];
}

}
