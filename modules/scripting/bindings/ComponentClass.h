#ifndef QUILLEX_BINDINGS_COMPONENTCLASS_H
#define QUILLEX_BINDINGS_COMPONENTCLASS_H

// The registration every typed component class shares, for the units that
// register the component kinds between them.

#include "scripting/bindings/BindingCasts.h"
#include "scripting/bindings/HandleStamps.h"
#include "scripting/bindings/LiveObjects.h"
#include "scripting/bindings/LuaConverters.h"

#include <TorvaneApi/Component.h>

#include <luabind/class.hpp>

#include <cstdint>
#include <type_traits>
#include <utility>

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

/// The compound value a component holds as a writable view: changing it
/// changes the component. The view ends with the component, so a script
/// that keeps it past the component's removal gets an error, not freed memory.
template <class Kind>
luabind::object ComponentValueView(Kind& component, lua_State* state)
{
    const std::uint64_t generation = MarkHandedToScripts(&component);
    luabind::object view(state, &component.GetComponentObject());
    view.push(state);
    StampOwnedView(state, -1, &component, generation);
    lua_pop(state, 1);
    return view;
}

/// A typed class with the two link entries every kind answers.
template <class Kind>
luabind::class_<Kind> ComponentClass(const char* luaName)
{
    using Held = decltype(std::declval<Kind&>().GetComponentObject());
    luabind::class_<Kind> bound = LinklessComponentClass<Kind>(luaName);
    if constexpr (std::is_lvalue_reference<Held>::value && IsValueClass<std::remove_reference_t<Held>>::value)
        bound.def("GetComponentObject", &ComponentValueView<Kind>);
    else
        bound.def("GetComponentObject", &Kind::GetComponentObject);
    bound.def("SetComponentObject", &Kind::SetComponentObject);
    return bound;
}

}

#endif
