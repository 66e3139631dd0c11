// Multi-line edit boxes, pop-up menus, progress bars, push and radio buttons, panes, scroll bars, sliders, spinners, tabs.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/gui/GuiControlParts.h"

namespace Quillex
{

void BindGuiControlClasses(lua_State* state)
{
    InstallBindingExceptionHandler();
    BindGuiMultilineEditboxClass(state);
    BindGuiPopupMenuClass(state);
    BindGuiProgressBarClass(state);
    BindGuiPushButtonClass(state);
    BindGuiRadioButtonClass(state);
    BindGuiScrollablePaneClass(state);
    BindGuiScrollbarClass(state);
    BindGuiSliderClass(state);
    BindGuiSpinnerClass(state);
    BindGuiTabButtonClass(state);
    BindGuiTabControlClass(state);
}

}
