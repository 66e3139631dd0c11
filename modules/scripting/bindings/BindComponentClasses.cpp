// The typed component classes: one Lua class per component kind, offering
// only the link to the engine object or value the component stands for.
// Scripts reach the rest of a component through the plain component class;
// the pointer casts let a typed component go wherever a plain one is taken.
// Each module's kinds are registered by a unit of their own, so that no unit
// grows heavy to compile.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/BindingSupport.h"

namespace Quillex
{

void BindComponentClasses(lua_State* state)
{
    InstallBindingExceptionHandler();
    BindGraphicsComponentClasses(state);
    BindValueComponentClasses(state);
    BindPhysicsComponentClasses(state);
    BindSoundComponentClasses(state);
    BindGuiComponentClasses(state);
}

}
