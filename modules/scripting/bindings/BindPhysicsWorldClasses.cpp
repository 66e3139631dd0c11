#include "BindingPch.h"

#include "BindingSteps.h"

namespace Quillex
{

void BindPhysicsWorldClasses(lua_State*) {}

}
