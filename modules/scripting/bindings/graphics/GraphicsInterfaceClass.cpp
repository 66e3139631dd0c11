// The graphics module's API object, the class scripts reach as `gapi`: its
// entries come from three units, and it is registered here once.

#include "bindings/BindingPch.h"

#include "bindings/BindingSupport.h"
#include "bindings/BindingSteps.h"
#include "bindings/CoreEntries.h"
#include "bindings/graphics/GraphicsBindingParts.h"
#include "bindings/graphics/GraphicsInterfaceParts.h"

#include <TorvaneApi/Graphics.h>

namespace Quillex
{

void BindGraphicsInterfaceClass(lua_State* state)
{
    InstallBindingExceptionHandler();
    luabind::class_<TorvaneApi::IGraphicsInterface> bound("IGraphicsInterface");
    DefPart1(bound);
    DefPart2(bound);
    DefPart3(bound);
    DefPropertyValueEntries(bound);
    luabind::module(state)[bound];
}

}
