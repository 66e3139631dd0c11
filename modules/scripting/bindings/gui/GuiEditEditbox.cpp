// The one-line edit box: read-only and masked modes, validation, caret,
// selection and maximum length, after the window's entries.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/gui/GuiEditParts.h"
#include "scripting/bindings/gui/GuiWindowBlock.h"

#include <TorvaneApi/GUIEditboxes.h>

namespace Quillex
{

void BindGuiEditboxClass(lua_State* state)
{
    using TorvaneApi::IGUIEditbox;
    InstallBindingExceptionHandler();
    luabind::class_<IGUIEditbox> bound("IGUIEditbox");
    DefWindowBlock(bound);
    bound.def("HasInputFocus", &IGUIEditbox::HasInputFocus)
        .def("IsReadOnly", &IGUIEditbox::IsReadOnly)
        .def("IsTextMasked", &IGUIEditbox::IsTextMasked)
        .def("IsTextValid", &IGUIEditbox::IsTextValid)
        .def("GetValidationString", &IGUIEditbox::GetValidationString)
        .def("GetCaratIndex", &IGUIEditbox::GetCaratIndex)
        .def("GetSelectionStartIndex", &IGUIEditbox::GetSelectionStartIndex)
        .def("GetSelectionEndIndex", &IGUIEditbox::GetSelectionEndIndex)
        .def("GetSelectionLength", &IGUIEditbox::GetSelectionLength)
        .def("GetMaskCodePoint", &IGUIEditbox::GetMaskCodePoint)
        .def("GetMaxTextLength", &IGUIEditbox::GetMaxTextLength)
        .def("SetReadOnly", &IGUIEditbox::SetReadOnly)
        .def("SetTextMasked", &IGUIEditbox::SetTextMasked)
        .def("SetValidationString", &IGUIEditbox::SetValidationString)
        .def("SetCaratIndex", &IGUIEditbox::SetCaratIndex)
        .def("SetSelection", &IGUIEditbox::SetSelection)
        .def("SetMaskCodePoint", &IGUIEditbox::SetMaskCodePoint)
        .def("SetMaxTextLength", &IGUIEditbox::SetMaxTextLength);
    luabind::module(state)[bound];
}

}
