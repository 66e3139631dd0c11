// The slider: its value, maximum, click step and thumb.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiControlClass.h"
#include "scripting/bindings/gui/GuiControlParts.h"

#include <TorvaneApi/GUIButtons.h>

namespace Quillex
{

namespace
{

using TorvaneApi::IGUISlider;

/// The slider's getters, its parts' set-up and its setters.
void DefSliderEntries(luabind::class_<IGUISlider>& bound)
{
    bound.def("GetCurrentValue", &IGUISlider::GetCurrentValue)
        .def("GetMaxValue", &IGUISlider::GetMaxValue)
        .def("GetClickStep", &IGUISlider::GetClickStep)
        .def("GetThumb", &IGUISlider::GetThumb)
        .def("InitialiseComponents", &IGUISlider::InitialiseComponents)
        .def("SetMaxValue", &IGUISlider::SetMaxValue)
        .def("SetCurrentValue", &IGUISlider::SetCurrentValue)
        .def("SetClickStep", &IGUISlider::SetClickStep);
}

}

void BindGuiSliderClass(lua_State* state)
{
    BindControlClass(state, "IGUISlider", &DefSliderEntries);
}

}
