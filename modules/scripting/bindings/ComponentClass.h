#ifndef QUILLEX_BINDINGS_COMPONENTCLASS_H
#define QUILLEX_BINDINGS_COMPONENTCLASS_H

// The registration every typed component class shares, for the units that
// register the component kinds between them.

#include "bindings/BindingCasts.h"

#include <TorvaneApi/Component.h>

#include <luabind/class.hpp>

namespace Quillex
{

/// A typed class without entries: the kind can still be cast to and from
/// the plain component class.
template <class Kind>
luabind::class_<Kind> LinklessComponentClass(const char* luaName)
{
    luabind::class_<Kind> bound(luaName);
    AddPointerCasts<Kind, TorvaneApi::IComponent>(bound);
    return bound;
}

/// A typed class with the two link entries every kind answers.
template <class Kind>
luabind::class_<Kind> ComponentClass(const char* luaName)
{
    luabind::class_<Kind> bound = LinklessComponentClass<Kind>(luaName);
    bound.def("GetComponentObject", &Kind::GetComponentObject)
        .def("SetComponentObject", &Kind::SetComponentObject);
    return bound;
}

}

#endif
