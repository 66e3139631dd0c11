// The GUI API class's entries for the GUI system and its renderer: context
// and log, textures, the render area, the default font and root sheet,
// click timing and the cursor and tooltip defaults.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/ScriptContext.h"

#include "scripting/bindings/gui/GuiInterfaceParts.h"

#include <TorvaneApi/GUIButtons.h>

namespace Quillex
{

/// The API object as a script's unpaired LeaveContext error names it.
constexpr char kGuiApiName[] = "IGUIInterface";

namespace
{

using luabind::class_;
using TorvaneApi::IGUIInterface;

typedef TorvaneApi::IGUITexture* (IGUIInterface::*GuiApiTextureAddEmpty)();
typedef TorvaneApi::IGUITexture* (IGUIInterface::*GuiApiTextureAddFromFile)(const std::string&, const std::string&);
typedef TorvaneApi::IGUITexture* (IGUIInterface::*GuiApiTextureAddBlank)(float);
typedef void (IGUIInterface::*GuiApiSetDefaultFontByName)(const std::string&);
typedef void (IGUIInterface::*GuiApiSetDefaultFontByObject)(TorvaneApi::IGUIFont*);
typedef void (IGUIInterface::*GuiApiCursorByName)(const std::string&, const std::string&);
typedef void (IGUIInterface::*GuiApiCursorByImage)(TorvaneApi::IGUIImage*);
typedef void (IGUIInterface::*GuiApiSetDefaultTooltipByObject)(TorvaneApi::IGUITooltip*);
typedef void (IGUIInterface::*GuiApiSetDefaultTooltipByType)(const std::string&);

/// The render section, the log, the start-up layout and the textures.
void DefGuiApiContextAndTextureEntries(class_<IGUIInterface>& bound)
{
    bound.def("EnterContext", &CScriptContext<IGUIInterface, kGuiApiName>::Enter)
        .def("LeaveContext", &CScriptContext<IGUIInterface, kGuiApiName>::Leave)
        .def("Log", &IGUIInterface::Log)
        .def("GetStartupGuiFilename", &IGUIInterface::GetStartupGuiFilename)
        .def("TextureAdd", static_cast<GuiApiTextureAddEmpty>(&IGUIInterface::TextureAdd))
        .def("TextureAdd", static_cast<GuiApiTextureAddFromFile>(&IGUIInterface::TextureAdd))
        .def("TextureAdd", static_cast<GuiApiTextureAddBlank>(&IGUIInterface::TextureAdd))
        .def("TextureRemove", &IGUIInterface::TextureRemove)
        .def("TextureRemoveAll", &IGUIInterface::TextureRemoveAll);
}

/// The render area and what the renderer reports.
void DefGuiApiRendererEntries(class_<IGUIInterface>& bound)
{
    bound.def("IsQueingEnabled", &IGUIInterface::IsQueingEnabled)
        .def("GetRenderAreaWidth", &IGUIInterface::GetRenderAreaWidth)
        .def("GetRenderAreaHeight", &IGUIInterface::GetRenderAreaHeight)
        .def("GetRenderAreaLeft", &IGUIInterface::GetRenderAreaLeft)
        .def("GetRenderAreaTop", &IGUIInterface::GetRenderAreaTop)
        .def("GetMaxTextureSize", &IGUIInterface::GetMaxTextureSize)
        .def("GetHorzScreenDPI", &IGUIInterface::GetHorzScreenDPI)
        .def("GetVertScreenDPI", &IGUIInterface::GetVertScreenDPI)
        .def("ResetZValue", &IGUIInterface::ResetZValue)
        .def("GetCurrentZ", &IGUIInterface::GetCurrentZ)
        .def("AdvanceZValue", &IGUIInterface::AdvanceZValue)
        .def("GetZLayer", &IGUIInterface::GetZLayer)
        .def("GetIdentifierString", &IGUIInterface::GetIdentifierString);
}

/// The default font, drawing, the root sheet and click timing.
void DefGuiApiSheetAndClickEntries(class_<IGUIInterface>& bound)
{
    bound.def("SetDefaultFont", static_cast<GuiApiSetDefaultFontByName>(&IGUIInterface::SetDefaultFont))
        .def("SetDefaultFont", static_cast<GuiApiSetDefaultFontByObject>(&IGUIInterface::SetDefaultFont))
        .def("GetDefaultFont", &IGUIInterface::GetDefaultFont)
        .def("SignalRedraw", &IGUIInterface::SignalRedraw)
        .def("RenderGUI", &IGUIInterface::RenderGUI)
        .def("SetRootSheet", &IGUIInterface::SetRootSheet)
        .def("GetRootSheet", &IGUIInterface::GetRootSheet)
        .def("GetSingleClickTimeout", &IGUIInterface::GetSingleClickTimeout)
        .def("GetMultiClickTimeout", &IGUIInterface::GetMultiClickTimeout)
        .def("GetMultiClickToleranceAreaX", &IGUIInterface::GetMultiClickToleranceAreaX)
        .def("GetMultiClickToleranceAreaY", &IGUIInterface::GetMultiClickToleranceAreaY)
        .def("SetSingleClickTimeout", &IGUIInterface::SetSingleClickTimeout)
        .def("SetMultiClickTimeout", &IGUIInterface::SetMultiClickTimeout)
        .def("SetMultiClickToleranceAreaSize", &IGUIInterface::SetMultiClickToleranceAreaSize);
}

/// The default cursor and tooltip, mouse scaling and the held keys.
void DefGuiApiDefaultsEntries(class_<IGUIInterface>& bound)
{
    // The setter is spelled with "ll", unlike its getter: scripts use the
    // interface's own spelling.
    bound.def("GetDefaultMouseCursor", &IGUIInterface::GetDefaultMouseCursor)
        .def("SetDefaultMouseCursor", static_cast<GuiApiCursorByName>(&IGUIInterface::SetDefaultMouseCursor))
        .def("SetDefaultMouseCursor", static_cast<GuiApiCursorByImage>(&IGUIInterface::SetDefaultMouseCursor))
        .def("GetWindowContainingMouse", &IGUIInterface::GetWindowContainingMouse)
        .def("GetMouseMoveScaling", &IGUIInterface::GetMouseMoveScaling)
        .def("SetMouseMoveScalling", &IGUIInterface::SetMouseMoveScalling)
        .def("GetSystemKeys", &IGUIInterface::GetSystemKeys)
        .def("SetDefaultTooltip", static_cast<GuiApiSetDefaultTooltipByObject>(&IGUIInterface::SetDefaultTooltip))
        .def("SetDefaultTooltip", static_cast<GuiApiSetDefaultTooltipByType>(&IGUIInterface::SetDefaultTooltip))
        .def("GetDefaultTooltip", &IGUIInterface::GetDefaultTooltip);
}

}

void DefGuiApiSystemAndRendererEntries(class_<IGUIInterface>& bound)
{
    DefGuiApiContextAndTextureEntries(bound);
    DefGuiApiRendererEntries(bound);
    DefGuiApiSheetAndClickEntries(bound);
    DefGuiApiDefaultsEntries(bound);
}

}
