#ifndef QUILLEX_BINDINGS_GRAPHICS_BILLBOARDENTRIES_H
#define QUILLEX_BINDINGS_GRAPHICS_BILLBOARDENTRIES_H

// Entry blocks that billboard sets, ribbon trails, billboard chains and
// renderable lines all offer: each is a scene object in its own interface,
// with no common base the Lua classes could share, so every class lists
// these again, taken from its own interface.

#include <luabind/class.hpp>

namespace Quillex
{

/// The distance past which the object is not drawn.
template <class Class>
void DefRenderingDistanceEntries(luabind::class_<Class>& bound)
{
    bound.def("SetRenderingDistance", &Class::SetRenderingDistance)
        .def("GetRenderingDistance", &Class::GetRenderingDistance);
}

/// Where the object hangs in the scene.
template <class Class>
void DefPlacementEntries(luabind::class_<Class>& bound)
{
    bound.def("GetParentNode", &Class::GetParentNode)
        .def("IsAttached", &Class::IsAttached)
        .def("IsInScene", &Class::IsInScene);
}

/// The visibility flag accessors.
template <class Class>
void DefVisibilityFlagEntries(luabind::class_<Class>& bound)
{
    bound.def("SetVisibilityFlags", &Class::SetVisibilityFlags)
        .def("GetVisibilityFlags", &Class::GetVisibilityFlags)
        .def("AddVisibilityFlags", &Class::AddVisibilityFlags)
        .def("RemoveVisibilityFlags", &Class::RemoveVisibilityFlags);
}

/// Polygon mode, render queue group and the derived placement.
template <class Class>
void DefRenderStateEntries(luabind::class_<Class>& bound)
{
    bound.def("SetPolygonModeOverrideable", &Class::SetPolygonModeOverrideable)
        .def("GetPolygonModeOverrideable", &Class::GetPolygonModeOverrideable)
        .def("SetRenderQueueGroup", &Class::SetRenderQueueGroup)
        .def("GetRenderQueueGroup", &Class::GetRenderQueueGroup)
        .def("GetAbsolutePosition", &Class::GetAbsolutePosition)
        .def("GetAbsoluteOrientation", &Class::GetAbsoluteOrientation);
}

/// The light mask accessors.
template <class Class>
void DefLightMaskEntries(luabind::class_<Class>& bound)
{
    bound.def("GetLightMask", &Class::GetLightMask).def("SetLightMask", &Class::SetLightMask);
}

}

#endif
