// The tab button: whether it is held down or selected, and the contents
// window it stands for.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiControlClass.h"
#include "scripting/bindings/gui/GuiControlParts.h"

#include <TorvaneApi/GUIButtons.h>

namespace Quillex
{

namespace
{

using TorvaneApi::IGUITabButton;

/// The pushed and selected state and the target window.
void DefTabButtonEntries(luabind::class_<IGUITabButton>& bound)
{
    bound.def("IsPushed", &IGUITabButton::IsPushed)
        .def("SetSelected", &IGUITabButton::SetSelected)
        .def("IsSelected", &IGUITabButton::IsSelected)
        .def("SetTargetWindow", &IGUITabButton::SetTargetWindow)
        .def("GetTargetWindow", &IGUITabButton::GetTargetWindow);
}

}

void BindGuiTabButtonClass(lua_State* state)
{
    BindControlClass(state, "IGUITabButton", &DefTabButtonEntries);
}

}
