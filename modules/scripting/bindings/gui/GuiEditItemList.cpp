// The item list: scripts reach its window only; its item operations stay
// with the module's own classes.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/gui/GuiEditParts.h"
#include "scripting/bindings/gui/GuiWindowBlock.h"

#include <TorvaneApi/GUIItemLists.h>

namespace Quillex
{

void BindGuiItemListClass(lua_State* state)
{
    InstallBindingExceptionHandler();
    luabind::class_<TorvaneApi::IGUIItemList> bound("IGUIItemList");
    DefWindowBlock(bound);
    luabind::module(state)[bound];
}

}
