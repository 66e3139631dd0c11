// The graphics registration steps whose classes are bound in several units:
// each step runs its parts in its classes' registration order.

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/graphics/GraphicsBindingParts.h"

namespace Quillex
{

void BindGraphicsMaterialClasses(lua_State* state)
{
    BindMaterialTreeClasses(state);
    BindOverlayAndTargetClasses(state);
    BindManualObjectAndProjectorClasses(state);
}

void BindGraphicsInterfaceClasses(lua_State* state)
{
    BindGraphicsInterfaceClass(state);
    BindPathAndResourceClasses(state);
}

void BindGraphicsResourceClasses(lua_State* state)
{
    BindFontMeshAndSkeletonClasses(state);
    BindSceneResourceClasses(state);
}

}
