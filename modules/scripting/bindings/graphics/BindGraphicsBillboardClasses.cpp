// Billboards and their sets, trails and chains, animation states, Fresnel surfaces and lines.

#include "bindings/BindingPch.h"

#include "bindings/BindingSteps.h"
#include "bindings/graphics/GraphicsBindingParts.h"

namespace Quillex
{

void BindGraphicsBillboardClasses(lua_State*) {}

}
