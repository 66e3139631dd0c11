#include "BindingPch.h"

#include "BindingSteps.h"

namespace Quillex
{

void BindValueClasses(lua_State*) {}

}
