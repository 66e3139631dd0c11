// The scrollable pane: its scroll bars, content area, steps, overlaps and
// scroll positions. The vertical step is read only: its setter is not bound.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiControlClass.h"
#include "scripting/bindings/gui/GuiControlParts.h"

#include <TorvaneApi/GUIContainers.h>

namespace Quillex
{

namespace
{

using TorvaneApi::IGUIScrollablePane;

/// Scroll bar modes, the content area and the horizontal scrolling.
void DefScrollablePaneLayout(luabind::class_<IGUIScrollablePane>& bound)
{
    bound.def("IsVertScrollbarAlwaysShown", &IGUIScrollablePane::IsVertScrollbarAlwaysShown)
        .def("SetShowVertScrollbar", &IGUIScrollablePane::SetShowVertScrollbar)
        .def("IsHorzScrollbarAlwaysShown", &IGUIScrollablePane::IsHorzScrollbarAlwaysShown)
        .def("SetShowHorzScrollbar", &IGUIScrollablePane::SetShowHorzScrollbar)
        .def("IsContentPaneAutoSized", &IGUIScrollablePane::IsContentPaneAutoSized)
        .def("SetContentPaneAutoSized", &IGUIScrollablePane::SetContentPaneAutoSized)
        .def("GetContentPaneArea", &IGUIScrollablePane::GetContentPaneArea)
        .def("SetContentPaneArea", &IGUIScrollablePane::SetContentPaneArea)
        .def("GetHorizontalStepSize", &IGUIScrollablePane::GetHorizontalStepSize)
        .def("SetHorizontalStepSize", &IGUIScrollablePane::SetHorizontalStepSize)
        .def("GetHorizontalOverlapSize", &IGUIScrollablePane::GetHorizontalOverlapSize)
        .def("SetHorizontalOverlapSize", &IGUIScrollablePane::SetHorizontalOverlapSize)
        .def("GetHorizontalScrollPosition", &IGUIScrollablePane::GetHorizontalScrollPosition)
        .def("SetHorizontalScrollPosition", &IGUIScrollablePane::SetHorizontalScrollPosition);
}

/// The vertical scrolling, the viewable area and the scroll bars.
void DefScrollablePaneScrolling(luabind::class_<IGUIScrollablePane>& bound)
{
    bound.def("GetVerticalStepSize", &IGUIScrollablePane::GetVerticalStepSize)
        .def("GetVerticalOverlapSize", &IGUIScrollablePane::GetVerticalOverlapSize)
        .def("SetVerticalOverlapSize", &IGUIScrollablePane::SetVerticalOverlapSize)
        .def("GetVerticalScrollPosition", &IGUIScrollablePane::GetVerticalScrollPosition)
        .def("SetVerticalScrollPosition", &IGUIScrollablePane::SetVerticalScrollPosition)
        .def("GetViewableArea", &IGUIScrollablePane::GetViewableArea)
        .def("GetVertScrollbar", &IGUIScrollablePane::GetVertScrollbar)
        .def("GetHorzScrollbar", &IGUIScrollablePane::GetHorzScrollbar);
}

/// The pane's own entries, in the order scripts list them.
void DefScrollablePaneEntries(luabind::class_<IGUIScrollablePane>& bound)
{
    DefScrollablePaneLayout(bound);
    DefScrollablePaneScrolling(bound);
}

}

void BindGuiScrollablePaneClass(lua_State* state)
{
    BindControlClass(state, "IGUIScrollablePane", &DefScrollablePaneEntries);
}

}
