// Overlays, viewports, the render window, terrains, images, triggered areas,
// GPU parameters: each run of classes is bound in a unit of its own.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/graphics/GraphicsBindingParts.h"
#include "scripting/bindings/graphics/OverlayAndTargetParts.h"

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
