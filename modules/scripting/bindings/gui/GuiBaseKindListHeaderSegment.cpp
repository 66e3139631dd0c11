// The list header segment class: the window's entries, then its sizing,
// dragging and click state, and its cursors. The sort direction it shows
// is set only; scripts read it from the header.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiBaseKinds.h"
#include "scripting/bindings/gui/GuiWindowBlock.h"

#include <TorvaneApi/GUIMultiColumnLists.h>
#include <TorvaneApi/GUIResources.h>

#include <string>

namespace Quillex
{

namespace
{

using luabind::class_;
using TorvaneApi::IGUIListHeaderSegment;

typedef void (IGUIListHeaderSegment::*SegmentCursorByImage)(TorvaneApi::IGUIImage*);
typedef void (IGUIListHeaderSegment::*SegmentCursorByName)(const std::string&, const std::string&);

/// What the user may do with the segment and what it is doing now.
void DefSegmentStateEntries(class_<IGUIListHeaderSegment>& bound)
{
    bound.def("IsSizingEnabled", &IGUIListHeaderSegment::IsSizingEnabled)
        .def("IsDragMovingEnabled", &IGUIListHeaderSegment::IsDragMovingEnabled)
        .def("GetDragMoveOffsetX", &IGUIListHeaderSegment::GetDragMoveOffsetX)
        .def("GetDragMoveOffsetY", &IGUIListHeaderSegment::GetDragMoveOffsetY)
        .def("IsClickable", &IGUIListHeaderSegment::IsClickable)
        .def("IsSegmentHovering", &IGUIListHeaderSegment::IsSegmentHovering)
        .def("IsSegmentPushed", &IGUIListHeaderSegment::IsSegmentPushed)
        .def("IsSplitterHovering", &IGUIListHeaderSegment::IsSplitterHovering)
        .def("IsBeingDragMoved", &IGUIListHeaderSegment::IsBeingDragMoved)
        .def("IsBeingDragSized", &IGUIListHeaderSegment::IsBeingDragSized)
        .def("GetSizingCursorImage", &IGUIListHeaderSegment::GetSizingCursorImage)
        .def("GetMovingCursorImage", &IGUIListHeaderSegment::GetMovingCursorImage);
}

/// The settings, and the cursors by image or by image set and image name.
void DefSegmentSetterEntries(class_<IGUIListHeaderSegment>& bound)
{
    bound.def("SetSizingEnabled", &IGUIListHeaderSegment::SetSizingEnabled)
        .def("SetSortDirection", &IGUIListHeaderSegment::SetSortDirection)
        .def("SetDragMovingEnabled", &IGUIListHeaderSegment::SetDragMovingEnabled)
        .def("SetClickable", &IGUIListHeaderSegment::SetClickable)
        .def("SetSizingCursorImage", static_cast<SegmentCursorByImage>(&IGUIListHeaderSegment::SetSizingCursorImage))
        .def("SetSizingCursorImage", static_cast<SegmentCursorByName>(&IGUIListHeaderSegment::SetSizingCursorImage))
        .def("SetMovingCursorImage", static_cast<SegmentCursorByImage>(&IGUIListHeaderSegment::SetMovingCursorImage))
        .def("SetMovingCursorImage", static_cast<SegmentCursorByName>(&IGUIListHeaderSegment::SetMovingCursorImage));
}

}

void BindGuiListHeaderSegmentClass(lua_State* state)
{
    class_<IGUIListHeaderSegment> bound("IGUIListHeaderSegment");
    DefWindowBlock(bound);
    DefSegmentStateEntries(bound);
    DefSegmentSetterEntries(bound);
    luabind::module(state)[bound];
}

}
