// The typed component classes of the GUI widget kinds. Their entries take and
// hand out the widget under the GUI steps' class for it.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/ComponentClass.h"

#include <TorvaneApi/ComponentsGUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUICombobox.h>
#include <TorvaneApi/GUIContainers.h>
#include <TorvaneApi/GUIEditboxes.h>
#include <TorvaneApi/GUIFrameWindow.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/GUIMenus.h>
#include <TorvaneApi/GUIWindow.h>

namespace Quillex
{

void BindGuiComponentClasses(lua_State* state)
{
    using namespace TorvaneApi;
    luabind::module(state)[ComponentClass<IComponentGUIButton>("IComponentGUIButton"),
                           ComponentClass<IComponentGUICheckButton>("IComponentGUICheckButton"),
                           ComponentClass<IComponentGUIFrameWindow>("IComponentGUIFrameWindow"),
                           ComponentClass<IComponentGUIEditbox>("IComponentGUIEditbox"),
                           ComponentClass<IComponentGUICombobox>("IComponentGUICombobox"),
                           ComponentClass<IComponentGUIListbox>("IComponentGUIListbox"),
                           ComponentClass<IComponentGUIMultilineEditbox>("IComponentGUIMultilineEditbox"),
                           ComponentClass<IComponentGUIPopupMenu>("IComponentGUIPopupMenu"),
                           ComponentClass<IComponentGUIProgressBar>("IComponentGUIProgressBar"),
                           ComponentClass<IComponentGUIRadioButton>("IComponentGUIRadioButton"),
                           ComponentClass<IComponentGUIScrollablePane>("IComponentGUIScrollablePane"),
                           ComponentClass<IComponentGUISheet>("IComponentGUISheet"),
                           ComponentClass<IComponentGUISlider>("IComponentGUISlider"),
                           ComponentClass<IComponentGUISpinner>("IComponentGUISpinner"),
                           ComponentClass<IComponentGUITabButton>("IComponentGUITabButton"),
                           ComponentClass<IComponentGUITabControl>("IComponentGUITabControl")];
}

}
