#include "BindingPch.h"

#include "BindingSteps.h"

namespace Quillex
{

void BindComponentClasses(lua_State*) {}

}
