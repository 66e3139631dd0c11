// The scroll bar: its document, page, step, overlap and position, and its
// buttons and thumb.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiControlClass.h"
#include "scripting/bindings/gui/GuiControlParts.h"

#include <TorvaneApi/GUIButtons.h>

namespace Quillex
{

namespace
{

using TorvaneApi::IGUIScrollbar;

/// The scroll bar's getters, its parts' set-up and its setters.
void DefScrollbarEntries(luabind::class_<IGUIScrollbar>& bound)
{
    bound.def("GetDocumentSize", &IGUIScrollbar::GetDocumentSize)
        .def("GetPageSize", &IGUIScrollbar::GetPageSize)
        .def("GetStepSize", &IGUIScrollbar::GetStepSize)
        .def("GetOverlapSize", &IGUIScrollbar::GetOverlapSize)
        .def("GetScrollPosition", &IGUIScrollbar::GetScrollPosition)
        .def("GetIncreaseButton", &IGUIScrollbar::GetIncreaseButton)
        .def("GetDecreaseButton", &IGUIScrollbar::GetDecreaseButton)
        .def("GetThumb", &IGUIScrollbar::GetThumb)
        .def("InitialiseComponents", &IGUIScrollbar::InitialiseComponents)
        .def("SetDocumentSize", &IGUIScrollbar::SetDocumentSize)
        .def("SetPageSize", &IGUIScrollbar::SetPageSize)
        .def("SetStepSize", &IGUIScrollbar::SetStepSize)
        .def("SetOverlapSize", &IGUIScrollbar::SetOverlapSize)
        .def("SetScrollPosition", &IGUIScrollbar::SetScrollPosition);
}

}

void BindGuiScrollbarClass(lua_State* state)
{
    BindControlClass(state, "IGUIScrollbar", &DefScrollbarEntries);
}

}
