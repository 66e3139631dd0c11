#ifndef QUILLEX_BINDINGS_REGISTRYTABLES_H
#define QUILLEX_BINDINGS_REGISTRYTABLES_H

// Tables the bindings keep in a state's registry, each under the address of
// a variable of their own (a key no script can reach or forge).

#include <lua.hpp>

namespace Quillex
{

/// Pushes the table kept in the registry under `key`. When there is none:
/// with `make`, makes one, lets `fill` ready it (the new table on top of the
/// stack), keeps it and pushes it; without, pushes nothing and answers false.
template <class Fill>
bool PushRegistryTable(lua_State* state, const void* key, bool make, Fill fill)
{
    lua_rawgetp(state, LUA_REGISTRYINDEX, key);
    if (lua_istable(state, -1))
        return true;
    lua_pop(state, 1);
    if (!make)
        return false;
    lua_newtable(state);
    fill(state);
    lua_pushvalue(state, -1);
    lua_rawsetp(state, LUA_REGISTRYINDEX, key);
    return true;
}

}

#endif
