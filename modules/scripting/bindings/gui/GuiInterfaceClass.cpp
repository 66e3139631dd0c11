// The GUI module's API object.

#include "bindings/BindingPch.h"

#include "bindings/BindingSteps.h"
#include "bindings/gui/GuiBindingParts.h"

namespace Quillex
{

void BindGuiInterfaceClass(lua_State*) {}

}
