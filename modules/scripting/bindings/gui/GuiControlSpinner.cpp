// The spinner: its value, step, range and text input mode. The mode is
// written only, and any number reaches the spinner, which ignores the
// numbers that are no mode.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiControlClass.h"
#include "scripting/bindings/gui/GuiControlParts.h"

#include <TorvaneApi/GUIButtons.h>

namespace Quillex
{

namespace
{

using TorvaneApi::IGUISpinner;

/// The spinner's parts' set-up, its getters and its setters.
void DefSpinnerEntries(luabind::class_<IGUISpinner>& bound)
{
    bound.def("InitialiseComponents", &IGUISpinner::InitialiseComponents)
        .def("GetCurrentValue", &IGUISpinner::GetCurrentValue)
        .def("GetStepSize", &IGUISpinner::GetStepSize)
        .def("GetMaximumValue", &IGUISpinner::GetMaximumValue)
        .def("GetMinimumValue", &IGUISpinner::GetMinimumValue)
        .def("SetCurrentValue", &IGUISpinner::SetCurrentValue)
        .def("SetStepSize", &IGUISpinner::SetStepSize)
        .def("SetMaximumValue", &IGUISpinner::SetMaximumValue)
        .def("SetMinimumValue", &IGUISpinner::SetMinimumValue)
        .def("SetTextInputMode", &IGUISpinner::SetTextInputMode);
}

}

void BindGuiSpinnerClass(lua_State* state)
{
    BindControlClass(state, "IGUISpinner", &DefSpinnerEntries);
}

}
