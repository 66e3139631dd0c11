// The sheet: a plain window, with the window's entries only.

#include "bindings/BindingPch.h"

#include "bindings/BindingSupport.h"
#include "bindings/gui/GuiEditParts.h"
#include "bindings/gui/GuiWindowBlock.h"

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
