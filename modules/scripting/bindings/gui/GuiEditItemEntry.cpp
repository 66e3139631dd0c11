// The item entry: size, owning list and selection, after the window's
// entries.

#include "bindings/BindingPch.h"

#include "bindings/BindingSupport.h"
#include "bindings/gui/GuiEditItemEntryEntries.h"
#include "bindings/gui/GuiEditParts.h"
#include "bindings/gui/GuiWindowBlock.h"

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
