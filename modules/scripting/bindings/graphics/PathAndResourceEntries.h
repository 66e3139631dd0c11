#ifndef QUILLEX_BINDINGS_GRAPHICS_PATHANDRESOURCEENTRIES_H
#define QUILLEX_BINDINGS_GRAPHICS_PATHANDRESOURCEENTRIES_H

// Entry blocks the path and resource classes share. Lua classes have no
// bases, so each class repeats what its interface inherits.

#include "scripting/bindings/BindingCasts.h"
#include "scripting/bindings/CoreEntries.h"

#include <Core/Base.h>

namespace Quillex
{

namespace PathAndResource
{

/// The by-name property accessors every class ends with, and the casts that
/// let its objects go where a `CBase` is taken.
template <class Class>
void DefBaseEntries(luabind::class_<Class>& bound)
{
    DefPropertyValueEntries(bound);
    AddPointerCasts<Class, Core::CBase>(bound);
}

/// The life of a loaded resource (textures, GPU programs), with its name.
template <class Class>
void DefLoadEntries(luabind::class_<Class>& bound)
{
    bound.def("Load", &Class::Load)
        .def("Reload", &Class::Reload)
        .def("IsReloadable", &Class::IsReloadable)
        .def("IsManuallyLoaded", &Class::IsManuallyLoaded)
        .def("Unload", &Class::Unload)
        .def("Touch", &Class::Touch)
        .def("GetName", &Core::CBase::GetName)
        .def("IsLoaded", &Class::IsLoaded)
        .def("GetGroup", &Class::GetGroup)
        .def("ChangeGroupOwnership", &Class::ChangeGroupOwnership);
}

}

}

#endif
