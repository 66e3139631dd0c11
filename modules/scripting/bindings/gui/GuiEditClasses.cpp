// Edit boxes, frame windows, sheets, item entries and lists, list headers, menu items, multi-column lists.

#include "bindings/BindingPch.h"

#include "bindings/BindingSteps.h"
#include "bindings/gui/GuiBindingParts.h"

namespace Quillex
{

void BindGuiEditClasses(lua_State*) {}

}
