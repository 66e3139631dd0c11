// The multi-line edit box: its text state, caret and selection, scroll bars
// and selection brush.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiControlClass.h"
#include "scripting/bindings/gui/GuiControlParts.h"

#include <TorvaneApi/GUIEditboxes.h>

namespace Quillex
{

namespace
{

using TorvaneApi::IGUIMultilineEditbox;

/// Focus, read-only flag, caret, selection, wrapping, scroll bars and text area.
void DefMultilineEditboxQueries(luabind::class_<IGUIMultilineEditbox>& bound)
{
    bound.def("HasInputFocus", &IGUIMultilineEditbox::HasInputFocus)
        .def("IsReadOnly", &IGUIMultilineEditbox::IsReadOnly)
        .def("GetCaratIndex", &IGUIMultilineEditbox::GetCaratIndex)
        .def("GetSelectionStartIndex", &IGUIMultilineEditbox::GetSelectionStartIndex)
        .def("GetSelectionEndIndex", &IGUIMultilineEditbox::GetSelectionEndIndex)
        .def("GetSelectionLength", &IGUIMultilineEditbox::GetSelectionLength)
        .def("GetMaxTextLength", &IGUIMultilineEditbox::GetMaxTextLength)
        .def("IsWordWrapped", &IGUIMultilineEditbox::IsWordWrapped)
        .def("GetVertScrollbar", &IGUIMultilineEditbox::GetVertScrollbar)
        .def("GetHorzScrollbar", &IGUIMultilineEditbox::GetHorzScrollbar)
        .def("GetTextRenderArea", &IGUIMultilineEditbox::GetTextRenderArea)
        .def("GetLineNumberFromIndex", &IGUIMultilineEditbox::GetLineNumberFromIndex);
}

/// The box's own component set-up beside the window's, and its setters.
void DefMultilineEditboxChanges(luabind::class_<IGUIMultilineEditbox>& bound)
{
    bound.def("InitialiseComponents", &IGUIMultilineEditbox::InitialiseComponents)
        .def("SetReadOnly", &IGUIMultilineEditbox::SetReadOnly)
        .def("SetCaratIndex", &IGUIMultilineEditbox::SetCaratIndex)
        .def("SetSelection", &IGUIMultilineEditbox::SetSelection)
        .def("SetMaxTextLength", &IGUIMultilineEditbox::SetMaxTextLength)
        .def("EnsureCaratIsVisible", &IGUIMultilineEditbox::EnsureCaratIsVisible)
        .def("SetWordWrapping", &IGUIMultilineEditbox::SetWordWrapping)
        .def("SetSelectionBrushImage", &IGUIMultilineEditbox::SetSelectionBrushImage)
        .def("GetSelectionBrushImage", &IGUIMultilineEditbox::GetSelectionBrushImage);
}

/// The box's own entries, in the order scripts list them.
void DefMultilineEditboxEntries(luabind::class_<IGUIMultilineEditbox>& bound)
{
    DefMultilineEditboxQueries(bound);
    DefMultilineEditboxChanges(bound);
}

}

void BindGuiMultilineEditboxClass(lua_State* state)
{
    BindControlClass(state, "IGUIMultilineEditbox", &DefMultilineEditboxEntries);
}

}
