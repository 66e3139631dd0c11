#ifndef QUILLEX_BINDINGS_DIRECTLOOKUPS_H
#define QUILLEX_BINDINGS_DIRECTLOOKUPS_H

// luabind finds an object's members through one C function that the
// metatable all its objects share holds as __index: it looks in the
// object's own table, then in that table's metatable, and calls a
// property's getter. Every `object:Method()` of a script is then a C call
// before the method's own, which costs more than the method's work for the
// small entries scripts call in loops.
//
// For a class without properties whose member table has no metatable, an
// object whose own table is still its class's member table finds exactly
// the same members by a plain table look-up in that member table. Such
// objects get a metatable of their class: the shared one's fields, with the
// member table as __index, so Lua's own look-up finds the member. Writing a
// field on such an object and finalising it first give it the shared
// metatable back and then do what the shared metatable does, so an object
// with fields of its own and every finaliser behave as before.

struct lua_State;

namespace Quillex
{

/// Lets the objects of the bound class `className` that are handed to
/// scripts from now on (see UseDirectLookups) look their members up
/// directly. Nothing for a name that is no bound class, for a class with
/// properties and for one whose member table has a metatable: those keep
/// luabind's look-up.
void EnableDirectLookups(lua_State* state, const char* className);

/// Gives the object on top of the stack its class's direct-lookup metatable
/// when its class has one and the object still has the shared metatable and
/// its class's member table as its own; leaves every other value as it is.
void UseDirectLookups(lua_State* state);

}

#endif
