// Buttons, check boxes, combo boxes, list boxes and list header segments.

#include "bindings/BindingPch.h"

#include "bindings/BindingSteps.h"
#include "bindings/gui/GuiBindingParts.h"

namespace Quillex
{

void BindGuiBaseWindowKinds(lua_State*) {}

}
