#include "BindingPch.h"

#include "BindingSteps.h"

namespace Quillex
{

void BindLogicClasses(lua_State*) {}

}
