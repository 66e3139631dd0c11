#ifndef QUILLEX_BINDINGS_GRAPHICS_SCENERESOURCEPARTS_H
#define QUILLEX_BINDINGS_GRAPHICS_SCENERESOURCEPARTS_H

// What the units of the scene-resource classes share: the paged-geometry
// run registered from a unit of its own, and the entries every engine
// object class of the run ends with.

#include <luabind/class.hpp>

#include "scripting/bindings/BindingCasts.h"
#include "scripting/bindings/CoreEntries.h"

#include <Core/Base.h>

struct lua_State;

namespace Quillex
{

/// Paged geometry, batched geometry, batch and impostor pages, the grass
/// loader and its layers and the two tree loaders, in that order.
void BindPagedGeometryClasses(lua_State* state);

/// The by-name property accessors, and the casts that let the object go
/// where a `CBase` is taken (the accessors' own object included).
template <class Class>
void DefObjectPropertyEntries(luabind::class_<Class>& bound)
{
    DefPropertyValueEntries(bound);
    AddPointerCasts<Class, Core::CBase>(bound);
}

}

#endif
