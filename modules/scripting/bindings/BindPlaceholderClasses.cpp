// The graphics and GUI classes that other steps take and return, registered
// without members until their own bindings give them entries, so that such
// objects can pass through scripts and `gapi` and `guiapi` are set. The GUI
// widget classes that the widget components link to are registered the same
// way, under the names the GUI steps give them, and only where those steps
// have not bound them: once the GUI steps bind every widget, this goes.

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
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsSceneObjects.h>

#include <luabind/detail/class_registry.hpp>

#include <typeinfo>

namespace Quillex
{

namespace
{

/// Registers `Widget` under `luaName` without members unless a GUI step has
/// bound it already: that class carries the widget's entries, and luabind
/// refuses a second registration of a class outright (it aborts).
template <class Widget>
void BindWidgetUnlessBound(lua_State* state, const char* luaName)
{
    if (luabind::detail::class_registry::get_registry(state)->find_class(typeid(Widget)) == nullptr)
        luabind::module(state)[luabind::class_<Widget>(luaName)];
}

}

void BindGraphicsPlaceholderClasses(lua_State* state)
{
    using luabind::class_;
    luabind::module(state)[class_<TorvaneApi::INode>("INode")];
    luabind::module(state)[class_<TorvaneApi::IMesh>("IMesh")];
    luabind::module(state)[class_<TorvaneApi::IMeshInstance>("IMeshInstance")];
    luabind::module(state)[class_<TorvaneApi::IPlane>("IPlane")];
    luabind::module(state)[class_<TorvaneApi::ICamera>("ICamera")];
    luabind::module(state)[class_<TorvaneApi::IGraphicsInterface>("IGraphicsInterface")];
}

void BindGuiPlaceholderClasses(lua_State* state)
{
    luabind::module(state)[luabind::class_<TorvaneApi::IGUIInterface>("IGUIInterface")];
}

void BindGuiWidgetPlaceholderClasses(lua_State* state)
{
    using namespace TorvaneApi;
    BindWidgetUnlessBound<IGUIButton>(state, "IGUIButton");
    BindWidgetUnlessBound<IGUICheckbox>(state, "IGUICheckbox");
    BindWidgetUnlessBound<IGUIFrameWindow>(state, "IGUIFrameWindow");
    BindWidgetUnlessBound<IGUIEditbox>(state, "IGUIEditbox");
    BindWidgetUnlessBound<IGUICombobox>(state, "IGUICombobox");
    BindWidgetUnlessBound<IGUIListbox>(state, "IGUIListbox");
    BindWidgetUnlessBound<IGUIMultilineEditbox>(state, "IGUIMultilineEditbox");
    BindWidgetUnlessBound<IGUIPopupMenu>(state, "IGUIPopupMenu");
    BindWidgetUnlessBound<IGUIProgressBar>(state, "IGUIProgressBar");
    BindWidgetUnlessBound<IGUIRadioButton>(state, "IGUIRadioButton");
    BindWidgetUnlessBound<IGUIScrollablePane>(state, "IGUIScrollablePane");
    BindWidgetUnlessBound<IGUISheet>(state, "IGUISheet");
    BindWidgetUnlessBound<IGUISlider>(state, "IGUISlider");
    BindWidgetUnlessBound<IGUISpinner>(state, "IGUISpinner");
    BindWidgetUnlessBound<IGUITabButton>(state, "IGUITabButton");
    BindWidgetUnlessBound<IGUITabControl>(state, "IGUITabControl");
}

}
