// The drag container class: the window's entries, then its dragging
// settings, its cursor while dragged (by image or by image set and image
// name) and where it would drop.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiListParts.h"
#include "scripting/bindings/gui/GuiWindowBlock.h"

#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIResources.h>

#include <string>

namespace Quillex
{

namespace
{

using luabind::class_;
using TorvaneApi::IGUIDragContainer;

typedef void (IGUIDragContainer::*DragCursorByImage)(TorvaneApi::IGUIImage*);
typedef void (IGUIDragContainer::*DragCursorByName)(const std::string&, const std::string&);

/// Whether and how the window is dragged.
void DefDragSettingEntries(class_<IGUIDragContainer>& bound)
{
    bound.def("IsDraggingEnabled", &IGUIDragContainer::IsDraggingEnabled)
        .def("SetDraggingEnabled", &IGUIDragContainer::SetDraggingEnabled)
        .def("IsBeingDragged", &IGUIDragContainer::IsBeingDragged)
        .def("GetPixelDragThreshold", &IGUIDragContainer::GetPixelDragThreshold)
        .def("SetPixelDragThreshold", &IGUIDragContainer::SetPixelDragThreshold)
        .def("GetDragAlpha", &IGUIDragContainer::GetDragAlpha)
        .def("SetDragAlpha", &IGUIDragContainer::SetDragAlpha);
}

/// The cursor while dragging, and the window that would take the drop.
void DefDragCursorEntries(class_<IGUIDragContainer>& bound)
{
    bound.def("GetDragCursorImage", &IGUIDragContainer::GetDragCursorImage)
        .def("SetDragCursorImage", static_cast<DragCursorByImage>(&IGUIDragContainer::SetDragCursorImage))
        .def("SetDragCursorImage", static_cast<DragCursorByName>(&IGUIDragContainer::SetDragCursorImage))
        .def("GetCurrentDropTarget", &IGUIDragContainer::GetCurrentDropTarget);
}

}

void BindGuiDragContainerClass(lua_State* state)
{
    class_<IGUIDragContainer> bound("IGUIDragContainer");
    DefWindowBlock(bound);
    DefDragSettingEntries(bound);
    DefDragCursorEntries(bound);
    luabind::module(state)[bound];
}

}
