#ifndef QUILLEX_BINDINGS_BINDINGCASTS_H
#define QUILLEX_BINDINGS_BINDINGCASTS_H

// Lua classes are registered without bases, so scripts never see one class's
// entries on another. luabind still hands an object out under its most
// derived bound class (an `IEvent*` that is a `CTargetableEvent` arrives as
// `CTargetableEvent`), and without a cast between the two classes every call
// on such an object, and every pass of it where the other class is taken,
// fails to match. These casts connect the pointers, not the Lua classes.

#include <luabind/class.hpp>

namespace Quillex
{

/// Lets the objects of `Derived` be converted to and from `Base` when a call
/// needs it, without making `Base`'s entries part of `Derived`'s Lua class.
template <class Derived, class Base>
void AddPointerCasts(luabind::class_<Derived>& bound)
{
    using luabind::detail::registered_class;
    bound.add_cast(registered_class<Derived>::id, registered_class<Base>::id,
                   luabind::detail::static_cast_<Derived, Base>::execute);
    bound.add_cast(registered_class<Base>::id, registered_class<Derived>::id,
                   luabind::detail::dynamic_cast_<Base, Derived>::execute);
}

}

#endif
