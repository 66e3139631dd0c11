// Buttons, check boxes, combo boxes, list boxes and list header segments,
// in their registration order.

#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/gui/GuiBaseKinds.h"
#include "scripting/bindings/gui/GuiBindingParts.h"

namespace Quillex
{

void BindGuiBaseWindowKinds(lua_State* state)
{
    InstallBindingExceptionHandler();
    BindGuiButtonClass(state);
    BindGuiCheckboxClass(state);
    BindGuiComboboxClass(state);
    BindGuiListboxClass(state);
    BindGuiListHeaderSegmentClass(state);
}

}
