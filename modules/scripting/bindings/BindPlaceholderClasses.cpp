#include "BindingPch.h"

#include "BindingSteps.h"

namespace Quillex
{

void BindGraphicsPlaceholderClasses(lua_State*) {}

void BindGuiPlaceholderClasses(lua_State*) {}

}
