// Manual objects and projectors.

#include "bindings/BindingPch.h"

#include "bindings/BindingSteps.h"
#include "bindings/graphics/GraphicsBindingParts.h"

namespace Quillex
{

void BindManualObjectAndProjectorClasses(lua_State*) {}

}
