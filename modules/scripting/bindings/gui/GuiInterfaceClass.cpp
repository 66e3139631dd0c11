// The GUI module's API object, the class scripts reach as `guiapi`.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/gui/GuiBindingParts.h"
#include "scripting/bindings/gui/GuiInterfaceParts.h"

namespace Quillex
{

void BindGuiInterfaceClass(lua_State* state)
{
    InstallBindingExceptionHandler();
    luabind::class_<TorvaneApi::IGUIInterface> bound("IGUIInterface");
    DefGuiApiSystemAndRendererEntries(bound);
    DefGuiApiCursorAndInputEntries(bound);
    DefGuiApiWindowAndResourceEntries(bound);
    DefGuiApiSubscriptionEntries(bound);
    luabind::module(state)[bound];
}

}
