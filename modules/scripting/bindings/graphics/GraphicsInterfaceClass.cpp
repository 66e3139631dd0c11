// The graphics module's API object.

#include "bindings/BindingPch.h"

#include "bindings/BindingSteps.h"
#include "bindings/graphics/GraphicsBindingParts.h"

namespace Quillex
{

void BindGraphicsInterfaceClass(lua_State*) {}

}
