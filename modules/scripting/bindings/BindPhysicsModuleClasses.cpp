#include "BindingPch.h"

#include "BindingSteps.h"

namespace Quillex
{

void BindPhysicsModuleClasses(lua_State*) {}

}
