// The progress bar: its progress and step.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiControlClass.h"
#include "scripting/bindings/gui/GuiControlParts.h"

#include <TorvaneApi/GUIButtons.h>

namespace Quillex
{

namespace
{

using TorvaneApi::IGUIProgressBar;

/// The progress and its step.
void DefProgressBarEntries(luabind::class_<IGUIProgressBar>& bound)
{
    // The step size is read through GetStep but written through SetStepSize, while Step is an
    // entry of its own. No name repeats, so no overload cast is needed.
    bound.def("GetProgress", &IGUIProgressBar::GetProgress)
        .def("GetStep", &IGUIProgressBar::GetStep)
        .def("SetProgress", &IGUIProgressBar::SetProgress)
        .def("SetStepSize", &IGUIProgressBar::SetStepSize)
        .def("Step", &IGUIProgressBar::Step)
        .def("AdjustProgress", &IGUIProgressBar::AdjustProgress);
}

}

void BindGuiProgressBarClass(lua_State* state)
{
    // The window type is deduced from the function pointer's parameter, so the name string is the
    // only part the compiler cannot check against it.
    BindControlClass(state, "IGUIProgressBar", &DefProgressBarEntries);
}

}
