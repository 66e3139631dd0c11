// Multi-line edit boxes, pop-up menus, progress bars, push and radio buttons, panes, scroll bars, sliders, spinners, tabs.

#include "bindings/BindingPch.h"

#include "bindings/BindingSteps.h"
#include "bindings/gui/GuiBindingParts.h"

namespace Quillex
{

void BindGuiControlClasses(lua_State*) {}

}
