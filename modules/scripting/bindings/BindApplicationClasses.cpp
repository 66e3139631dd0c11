#include "BindingPch.h"

#include "BindingSteps.h"

namespace Quillex
{

void BindApplicationClasses(lua_State* state)
{
    BindValueClasses(state);
    BindScriptingClasses(state);
}

}
