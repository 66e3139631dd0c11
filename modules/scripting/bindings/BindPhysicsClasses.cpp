// The physics step, split over three units so that none of them needs more
// compiler time and memory than the others.

#include "scripting/bindings/BindingSteps.h"

namespace Quillex
{

void BindPhysicsClasses(lua_State* state)
{
    BindPhysicsShapeClasses(state);
    BindPhysicsWorldClasses(state);
    BindPhysicsModuleClasses(state);
}

}
