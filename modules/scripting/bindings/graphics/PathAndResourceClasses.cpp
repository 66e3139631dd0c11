// Paths, animations, textures, GPU programs, sub-meshes and movable texts.

#include "bindings/BindingPch.h"

#include "bindings/BindingSteps.h"
#include "bindings/graphics/GraphicsBindingParts.h"

namespace Quillex
{

void BindPathAndResourceClasses(lua_State*) {}

}
