#ifndef QUILLEX_BINDINGS_GUI_GUIEDITITEMENTRYENTRIES_H
#define QUILLEX_BINDINGS_GUI_GUIEDITITEMENTRYENTRIES_H

// The item entry's own entries, which the menu item binds again on its own
// class: with no bases declared, a menu item answers only what its class
// lists.

#include <luabind/class.hpp>

#include <TorvaneApi/GUIItemLists.h>

namespace Quillex
{

/// Binds the nine item-entry operations on the entry kind `Entry`.
template <class Entry>
void DefItemEntryEntries(luabind::class_<Entry>& bound)
{
    bound.def("GetItemPixelSizeX", &Entry::GetItemPixelSizeX)
        .def("GetItemPixelSizeY", &Entry::GetItemPixelSizeY)
        .def("GetOwnerList", &Entry::GetOwnerList)
        .def("IsSelected", &Entry::IsSelected)
        .def("IsSelectable", &Entry::IsSelectable)
        .def("SetSelected", &Entry::SetSelected)
        .def("Select", &Entry::Select)
        .def("Deselect", &Entry::Deselect)
        .def("SetSelectable", &Entry::SetSelectable);
}

}

#endif
