#ifndef QUILLEX_BINDINGS_GRAPHICS_FONTMESHPARTS_H
#define QUILLEX_BINDINGS_GRAPHICS_FONTMESHPARTS_H

// The units the font, mesh and skeleton classes are bound in, so that no
// unit holds more than about 150 bindings, and the entries their resource
// classes share.

#include <luabind/class.hpp>

#include <Core/Base.h>

#include "scripting/bindings/CoreEntries.h"

struct lua_State;

namespace Quillex
{

/// Bones, tag points and skeleton instances, in that order.
void BindFontMeshBoneClasses(lua_State* state);

namespace FontMesh
{

/// The loading, group, name and property entries every resource class
/// lists; only the Lua name of the manual-load query differs between them
/// (the compositor's starts in lower case, as its operation does).
template <class Class>
void DefResourceEntries(luabind::class_<Class>& bound, const char* manualQueryName, bool (Class::*manualQuery)())
{
    bound.def("Load", &Class::Load)
        .def("Reload", &Class::Reload)
        .def("IsReloadable", &Class::IsReloadable)
        .def(manualQueryName, manualQuery)
        .def("Unload", &Class::Unload)
        .def("Touch", &Class::Touch)
        .def("GetName", &Core::CBase::GetName)
        .def("IsLoaded", &Class::IsLoaded)
        .def("GetGroup", &Class::GetGroup)
        .def("ChangeGroupOwnership", &Class::ChangeGroupOwnership);
    DefPropertyValueEntries(bound);
}

}

}

#endif
