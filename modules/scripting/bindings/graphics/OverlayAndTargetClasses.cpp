// Overlays, viewports, the render window, terrains, images, triggered areas, GPU parameters.

#include "bindings/BindingPch.h"

#include "bindings/BindingSteps.h"
#include "bindings/graphics/GraphicsBindingParts.h"

namespace Quillex
{

void BindOverlayAndTargetClasses(lua_State*) {}

}
