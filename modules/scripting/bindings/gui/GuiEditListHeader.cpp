// The header of a multi-column list: its columns and their segments,
// sorting, sizing and dragging, after the window's entries.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/gui/GuiEditParts.h"
#include "scripting/bindings/gui/GuiWindowBlock.h"

#include <TorvaneApi/GUIMultiColumnLists.h>

namespace Quillex
{

namespace
{

using TorvaneApi::IGUIListHeader;
using TorvaneApi::IGUIListHeaderSegment;

typedef void (IGUIListHeader::*MoveColumnToPlace)(unsigned int, unsigned int);
typedef void (IGUIListHeader::*MoveColumnToSegment)(unsigned int, IGUIListHeaderSegment*);
typedef void (IGUIListHeader::*MoveSegmentToPlace)(IGUIListHeaderSegment*, unsigned int);
typedef void (IGUIListHeader::*MoveSegmentToSegment)(IGUIListHeaderSegment*, IGUIListHeaderSegment*);

/// Columns, segments, offsets, widths and settings as the header answers
/// them (the first sixteen).
void DefHeaderQueryEntries(luabind::class_<IGUIListHeader>& bound)
{
    bound.def("GetColumnCount", &IGUIListHeader::GetColumnCount)
        .def("GetSegmentFromColumn", &IGUIListHeader::GetSegmentFromColumn)
        .def("GetSegmentFromID", &IGUIListHeader::GetSegmentFromID)
        .def("GetSortSegment", &IGUIListHeader::GetSortSegment)
        .def("GetColumnFromSegment", &IGUIListHeader::GetColumnFromSegment)
        .def("GetColumnFromID", &IGUIListHeader::GetColumnFromID)
        .def("GetSortColumn", &IGUIListHeader::GetSortColumn)
        .def("GetColumnWithText", &IGUIListHeader::GetColumnWithText)
        .def("GetPixelOffsetToSegment", &IGUIListHeader::GetPixelOffsetToSegment)
        .def("GetPixelOffsetToColumn", &IGUIListHeader::GetPixelOffsetToColumn)
        .def("GetTotalSegmentsPixelExtent", &IGUIListHeader::GetTotalSegmentsPixelExtent)
        .def("GetColumnWidth", &IGUIListHeader::GetColumnWidth)
        .def("IsSortingEnabled", &IGUIListHeader::IsSortingEnabled)
        .def("IsColumnSizingEnabled", &IGUIListHeader::IsColumnSizingEnabled)
        .def("IsColumnDraggingEnabled", &IGUIListHeader::IsColumnDraggingEnabled)
        .def("GetSegmentOffset", &IGUIListHeader::GetSegmentOffset);
}

/// Settings, sorting, and adding, removing, moving and sizing columns (the
/// last seventeen).
void DefHeaderChangeEntries(luabind::class_<IGUIListHeader>& bound)
{
    bound.def("SetSortingEnabled", &IGUIListHeader::SetSortingEnabled)
        .def("SetSortDirection", &IGUIListHeader::SetSortDirection)
        .def("SetSortSegment", &IGUIListHeader::SetSortSegment)
        .def("SetSortColumn", &IGUIListHeader::SetSortColumn)
        .def("SetSortColumnFromID", &IGUIListHeader::SetSortColumnFromID)
        .def("SetColumnSizingEnabled", &IGUIListHeader::SetColumnSizingEnabled)
        .def("SetColumnDraggingEnabled", &IGUIListHeader::SetColumnDraggingEnabled)
        .def("AddColumn", &IGUIListHeader::AddColumn)
        .def("InsertColumn", &IGUIListHeader::InsertColumn)
        .def("RemoveColumn", &IGUIListHeader::RemoveColumn)
        .def("RemoveSegment", &IGUIListHeader::RemoveSegment)
        .def("MoveColumn", static_cast<MoveColumnToPlace>(&IGUIListHeader::MoveColumn))
        .def("MoveColumn", static_cast<MoveColumnToSegment>(&IGUIListHeader::MoveColumn))
        .def("MoveSegment", static_cast<MoveSegmentToPlace>(&IGUIListHeader::MoveSegment))
        .def("MoveSegment", static_cast<MoveSegmentToSegment>(&IGUIListHeader::MoveSegment))
        .def("SetSegmentOffset", &IGUIListHeader::SetSegmentOffset)
        .def("SetColumnWidth", &IGUIListHeader::SetColumnWidth);
}

}

void BindGuiListHeaderClass(lua_State* state)
{
    InstallBindingExceptionHandler();
    luabind::class_<IGUIListHeader> bound("IGUIListHeader");
    DefWindowBlock(bound);
    DefHeaderQueryEntries(bound);
    DefHeaderChangeEntries(bound);
    luabind::module(state)[bound];
}

}
