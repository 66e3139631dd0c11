// The radio button: its state, its group and the group's selected button,
// which scripts read but do not set through this class.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiControlClass.h"
#include "scripting/bindings/gui/GuiControlParts.h"

#include <TorvaneApi/GUIButtons.h>

namespace Quillex
{

namespace
{

using TorvaneApi::IGUIRadioButton;

/// The pushed and selected state, the group and its selected button.
void DefRadioButtonEntries(luabind::class_<IGUIRadioButton>& bound)
{
    bound.def("IsPushed", &IGUIRadioButton::IsPushed)
        .def("IsSelected", &IGUIRadioButton::IsSelected)
        .def("GetGroupID", &IGUIRadioButton::GetGroupID)
        .def("GetSelectedButtonInGroup", &IGUIRadioButton::GetSelectedButtonInGroup);
}

}

void BindGuiRadioButtonClass(lua_State* state)
{
    BindControlClass(state, "IGUIRadioButton", &DefRadioButtonEntries);
}

}
