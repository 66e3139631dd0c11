#include "BindingPch.h"

#include "BindingSteps.h"

namespace Quillex
{

void BindScriptingClasses(lua_State*) {}

}
