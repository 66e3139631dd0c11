#include "BindingPch.h"

#include "BindingSteps.h"

namespace Quillex
{

void BindPhysicsShapeClasses(lua_State*) {}

}
