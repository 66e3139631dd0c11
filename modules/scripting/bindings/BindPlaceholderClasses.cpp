// The GUI classes that other steps take and return, registered without
// members until the GUI bindings give them entries, so that such objects
// can pass through scripts and `guiapi` is set. The GUI widget classes that
// the widget components link to are registered the same way, under the
// names the GUI steps give them, and only where those steps have not bound
// them: once the GUI steps bind every widget, this goes.

#include "bindings/BindingPch.h"

#include "bindings/BindingSteps.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUICombobox.h>
#include <TorvaneApi/GUIContainers.h>
#include <TorvaneApi/GUIEditboxes.h>
#include <TorvaneApi/GUIFrameWindow.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/GUIMenus.h>
#include <TorvaneApi/GUIWindow.h>

#include <luabind/detail/class_registry.hpp>

#include <typeinfo>

namespace Quillex
{

namespace
{

/// Registers `Bound` under `luaName` without members unless a step has bound
/// it already: that class carries the entries, and luabind refuses a second
/// registration of a class outright (it aborts).
template <class Bound>
void BindUnlessBound(lua_State* state, const char* luaName)
{
    if (luabind::detail::class_registry::get_registry(state)->find_class(typeid(Bound)) == nullptr)
        luabind::module(state)[luabind::class_<Bound>(luaName)];
}

}

void BindGuiPlaceholderClasses(lua_State* state)
{
    BindUnlessBound<TorvaneApi::IGUIInterface>(state, "IGUIInterface");
}

void BindGuiWidgetPlaceholderClasses(lua_State* state)
{
    using namespace TorvaneApi;
    BindUnlessBound<IGUIButton>(state, "IGUIButton");
    BindUnlessBound<IGUICheckbox>(state, "IGUICheckbox");
    BindUnlessBound<IGUIFrameWindow>(state, "IGUIFrameWindow");
    BindUnlessBound<IGUIEditbox>(state, "IGUIEditbox");
    BindUnlessBound<IGUICombobox>(state, "IGUICombobox");
    BindUnlessBound<IGUIListbox>(state, "IGUIListbox");
    BindUnlessBound<IGUIMultilineEditbox>(state, "IGUIMultilineEditbox");
    BindUnlessBound<IGUIPopupMenu>(state, "IGUIPopupMenu");
    BindUnlessBound<IGUIProgressBar>(state, "IGUIProgressBar");
    BindUnlessBound<IGUIRadioButton>(state, "IGUIRadioButton");
    BindUnlessBound<IGUIScrollablePane>(state, "IGUIScrollablePane");
    BindUnlessBound<IGUISheet>(state, "IGUISheet");
    BindUnlessBound<IGUISlider>(state, "IGUISlider");
    BindUnlessBound<IGUISpinner>(state, "IGUISpinner");
    BindUnlessBound<IGUITabButton>(state, "IGUITabButton");
    BindUnlessBound<IGUITabControl>(state, "IGUITabControl");
}

}
