// Fonts, skeletons, meshes, compositors, bones and tag points.

#include "bindings/BindingPch.h"

#include "bindings/BindingSteps.h"
#include "bindings/graphics/GraphicsBindingParts.h"

namespace Quillex
{

void BindFontMeshAndSkeletonClasses(lua_State*) {}

}
