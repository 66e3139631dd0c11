#ifndef QUILLEX_BINDINGS_BINDINGSTEPS_H
#define QUILLEX_BINDINGS_BINDINGSTEPS_H

// The registration steps that the binding units implement. Kept free of
// luabind so that the step list can name them without paying for its headers.

struct lua_State;

namespace Quillex
{

/// Registers the core library's property, object and event classes.
void BindCoreClasses(lua_State* state);

}

#endif
