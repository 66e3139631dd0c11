// The tooltip class: the window's entries, then its target, its times and
// its placing and sizing.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiListParts.h"
#include "scripting/bindings/gui/GuiWindowBlock.h"

#include <TorvaneApi/GUIButtons.h>

namespace Quillex
{

void BindGuiTooltipClass(lua_State* state)
{
    using TorvaneApi::IGUITooltip;
    luabind::class_<IGUITooltip> bound("IGUITooltip");
    DefWindowBlock(bound);
    bound.def("SetTargetWindow", &IGUITooltip::SetTargetWindow)
        .def("GetTargetWindow", &IGUITooltip::GetTargetWindow)
        .def("ResetTimer", &IGUITooltip::ResetTimer)
        .def("GetHoverTime", &IGUITooltip::GetHoverTime)
        .def("SetDisplayTime", &IGUITooltip::SetDisplayTime)
        .def("GetFadeTime", &IGUITooltip::GetFadeTime)
        .def("SetHoverTime", &IGUITooltip::SetHoverTime)
        .def("GetDisplayTime", &IGUITooltip::GetDisplayTime)
        .def("SetFadeTime", &IGUITooltip::SetFadeTime)
        .def("PositionSelf", &IGUITooltip::PositionSelf)
        .def("SizeSelf", &IGUITooltip::SizeSelf)
        .def("GetTextSizeX", &IGUITooltip::GetTextSizeX)
        .def("GetTextSizeY", &IGUITooltip::GetTextSizeY);
    luabind::module(state)[bound];
}

}
