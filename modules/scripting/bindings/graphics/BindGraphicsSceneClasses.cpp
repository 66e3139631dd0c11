// Particle systems, emitters and affectors, cameras, lights, nodes and mesh instances.

#include "bindings/BindingPch.h"

#include "bindings/BindingSteps.h"
#include "bindings/graphics/GraphicsBindingParts.h"

namespace Quillex
{

void BindGraphicsSceneClasses(lua_State*) {}

}
