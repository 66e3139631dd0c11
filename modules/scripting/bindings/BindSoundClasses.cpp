#include "BindingPch.h"

#include "BindingSteps.h"

namespace Quillex
{

void BindSoundClasses(lua_State*) {}

}
