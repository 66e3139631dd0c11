// Static geometry, planes, shadow-camera setups, render system, paged geometry, render queues.

#include "bindings/BindingPch.h"

#include "bindings/BindingSteps.h"
#include "bindings/graphics/GraphicsBindingParts.h"

namespace Quillex
{

void BindSceneResourceClasses(lua_State*) {}

}
