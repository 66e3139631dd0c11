// The item entry: size, owning list and selection, after the window's
// entries.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/gui/GuiEditItemEntryEntries.h"
#include "scripting/bindings/gui/GuiEditParts.h"
#include "scripting/bindings/gui/GuiWindowBlock.h"

#include <TorvaneApi/GUIItemLists.h>

namespace Quillex
{

void BindGuiItemEntryClass(lua_State* state)
{
    InstallBindingExceptionHandler();
    luabind::class_<TorvaneApi::IGUIItemEntry> bound("IGUIItemEntry");
    DefWindowBlock(bound);
    DefItemEntryEntries(bound);
    luabind::module(state)[bound];
}

}
