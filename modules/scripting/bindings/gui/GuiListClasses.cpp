// Thumbs, title bars, tooltips, drop lists, drag containers, item list boxes, menus.

#include "bindings/BindingPch.h"

#include "bindings/BindingSteps.h"
#include "bindings/gui/GuiBindingParts.h"

namespace Quillex
{

void BindGuiListClasses(lua_State*) {}

}
