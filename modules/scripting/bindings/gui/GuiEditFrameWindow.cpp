// The frame window: frame, title bar, close button, roll-up, sizing and its
// cursors, after the window's entries. The cursor setters are bound in their
// image-set-and-name form only.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/gui/GuiEditParts.h"
#include "scripting/bindings/gui/GuiWindowBlock.h"

#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIFrameWindow.h>
#include <TorvaneApi/GUIResources.h>

#include <string>

namespace Quillex
{

namespace
{

using TorvaneApi::IGUIFrameWindow;

typedef void (IGUIFrameWindow::*SetCursorByName)(const std::string&, const std::string&);

/// Flags, roll-up, sizing border and moving (the first seventeen).
void DefFrameStateEntries(luabind::class_<IGUIFrameWindow>& bound)
{
    bound.def("IsSizingEnabled", &IGUIFrameWindow::IsSizingEnabled)
        .def("IsFrameEnabled", &IGUIFrameWindow::IsFrameEnabled)
        .def("IsTitleBarEnabled", &IGUIFrameWindow::IsTitleBarEnabled)
        .def("IsCloseButtonEnabled", &IGUIFrameWindow::IsCloseButtonEnabled)
        .def("IsRollupEnabled", &IGUIFrameWindow::IsRollupEnabled)
        .def("IsRolledup", &IGUIFrameWindow::IsRolledup)
        .def("GetSizingBorderThickness", &IGUIFrameWindow::GetSizingBorderThickness)
        .def("SetSizingEnabled", &IGUIFrameWindow::SetSizingEnabled)
        .def("SetFrameEnabled", &IGUIFrameWindow::SetFrameEnabled)
        .def("SetTitleBarEnabled", &IGUIFrameWindow::SetTitleBarEnabled)
        .def("SetCloseButtonEnabled", &IGUIFrameWindow::SetCloseButtonEnabled)
        .def("SetRollupEnabled", &IGUIFrameWindow::SetRollupEnabled)
        .def("ToggleRollup", &IGUIFrameWindow::ToggleRollup)
        .def("SetSizingBorderThickness", &IGUIFrameWindow::SetSizingBorderThickness)
        .def("OffsetPixelPosition", &IGUIFrameWindow::OffsetPixelPosition)
        .def("IsDragMovingEnabled", &IGUIFrameWindow::IsDragMovingEnabled)
        .def("SetDragMovingEnabled", &IGUIFrameWindow::SetDragMovingEnabled);
}

/// The sizing cursors and the title bar (the last nine).
void DefFrameCursorEntries(luabind::class_<IGUIFrameWindow>& bound)
{
    bound.def("GetNSSizingCursorImage", &IGUIFrameWindow::GetNSSizingCursorImage)
        .def("GetEWSizingCursorImage", &IGUIFrameWindow::GetEWSizingCursorImage)
        .def("GetNWSESizingCursorImage", &IGUIFrameWindow::GetNWSESizingCursorImage)
        .def("GetNESWSizingCursorImage", &IGUIFrameWindow::GetNESWSizingCursorImage)
        .def("SetNSSizingCursorImage", static_cast<SetCursorByName>(&IGUIFrameWindow::SetNSSizingCursorImage))
        .def("SetEWSizingCursorImage", static_cast<SetCursorByName>(&IGUIFrameWindow::SetEWSizingCursorImage))
        .def("SetNWSESizingCursorImage", static_cast<SetCursorByName>(&IGUIFrameWindow::SetNWSESizingCursorImage))
        .def("SetNESWSizingCursorImage", static_cast<SetCursorByName>(&IGUIFrameWindow::SetNESWSizingCursorImage))
        .def("GetTitlebar", &IGUIFrameWindow::GetTitlebar);
}

}

void BindGuiFrameWindowClass(lua_State* state)
{
    InstallBindingExceptionHandler();
    luabind::class_<IGUIFrameWindow> bound("IGUIFrameWindow");
    DefWindowBlock(bound);
    DefFrameStateEntries(bound);
    DefFrameCursorEntries(bound);
    luabind::module(state)[bound];
}

}
