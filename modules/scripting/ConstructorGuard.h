#ifndef QUILLEX_CONSTRUCTORGUARD_H
#define QUILLEX_CONSTRUCTORGUARD_H

// A bound class's constructor is an entry `__init` in the class's tables,
// and luabind's constructor takes any first argument as the new object to
// build into: `Vector3.__init(5)` or `Vector3.__init({})` writes through a
// null pointer, and `Vector3.__init(v)` on a made object overwrites (and
// leaks) the C++ object it holds. The class call (`Vector3(1, 2, 3)`) hands
// `__init` a new, empty object, and so does a script class derived from a
// bound one when its own `__init` calls the base's on `self`; nothing else
// has a reason to call it.
//
// So every bound class's `__init` is wrapped, in both tables it sits in
// (the one the class call and objects look members up in, and the one
// `Class.__init` reads): the wrapper lets through only a new object of the
// class or of a class derived from it (a script class included) and raises
// a Lua error naming the class for anything else, before luabind sees the
// argument. A script class derived later copies the wrapped entry with the
// base's other members, so it is covered as well.

struct lua_State;

namespace Quillex
{

/// Wraps the `__init` of every class bound in `state` that has one and is
/// not wrapped yet: call it once the registration steps (or further
/// bindings) ran, inside a protected call (it allocates). The wrapped
/// entry refuses, with "<Class>.__init needs a new <Class>, not <what it
/// got>: make one with <Class>(...)", any first argument but an object of
/// the class or of a derived class that holds no C++ object yet.
void GuardBoundConstructors(lua_State* state);

}

#endif
