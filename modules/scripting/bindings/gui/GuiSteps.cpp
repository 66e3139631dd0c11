// The first GUI registration step, whose classes are bound in several
// units: it runs its parts in its classes' registration order.

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/gui/GuiBindingParts.h"

namespace Quillex
{

void BindGuiBaseClasses(lua_State* state)
{
    BindGuiInterfaceClass(state);
    BindGuiTextureAndFontClasses(state);
    BindGuiWindowClass(state);
    BindGuiImageClasses(state);
    BindGuiBaseWindowKinds(state);
    BindGuiSchemeClass(state);
}

}
