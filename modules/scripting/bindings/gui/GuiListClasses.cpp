// Thumbs, title bars, tooltips, drop lists, drag containers, item list
// boxes, list box items and menus, in their registration order.

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/gui/GuiListParts.h"

namespace Quillex
{

void BindGuiListClasses(lua_State* state)
{
    InstallBindingExceptionHandler();
    BindGuiThumbClass(state);
    BindGuiTitlebarClass(state);
    BindGuiTooltipClass(state);
    BindGuiDroplistClass(state);
    BindGuiDragContainerClass(state);
    BindGuiItemListboxClass(state);
    BindGuiListboxItemClass(state);
    BindGuiMenuClass(state);
}

}
