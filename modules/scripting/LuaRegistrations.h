#ifndef QUILLEX_LUAREGISTRATIONS_H
#define QUILLEX_LUAREGISTRATIONS_H

// The steps that make the engine's classes known to a new Lua state, in the
// order they must run: application and core first, then graphics and GUI,
// then physics and sound before logic and components (the later ones refer
// to the earlier ones' classes).

#include <cstddef>

struct lua_State;

namespace Quillex
{

/// One registration step: its name (for the log) and what it binds.
struct CLuaRegistration
{
    const char* name;
    void (*bind)(lua_State* state);
};

/// The registration steps in the order they run.
const CLuaRegistration* GetLuaRegistrations(std::size_t& count);

}

#endif
