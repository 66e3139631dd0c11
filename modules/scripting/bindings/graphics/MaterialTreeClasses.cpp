// Materials, techniques, passes and texture units.

#include "bindings/BindingPch.h"

#include "bindings/BindingSteps.h"
#include "bindings/graphics/GraphicsBindingParts.h"

namespace Quillex
{

void BindMaterialTreeClasses(lua_State*) {}

}
