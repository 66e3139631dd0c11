// Overlays, viewports, the render window, terrains, images, triggered areas,
// GPU parameters: each run of classes is bound in a unit of its own.

#include "bindings/BindingPch.h"

#include "bindings/BindingSupport.h"
#include "bindings/graphics/GraphicsBindingParts.h"
#include "bindings/graphics/OverlayAndTargetParts.h"

namespace Quillex
{

void BindOverlayAndTargetClasses(lua_State* state)
{
    InstallBindingExceptionHandler();
    BindOverlayClasses(state);
    BindTargetClasses(state);
    BindTargetGpuParameterClasses(state);
}

}
