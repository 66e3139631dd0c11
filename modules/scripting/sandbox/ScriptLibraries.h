#ifndef QUILLEX_SANDBOX_SCRIPTLIBRARIES_H
#define QUILLEX_SANDBOX_SCRIPTLIBRARIES_H

// The standard libraries a project script gets: base, package (for
// require), table, string, math, coroutine and bit32, an os reduced to the
// clock and the calendar, and an io reduced to reading project files and
// writing to the log. Nothing reaches the operating system, native code,
// the debugger's view of other functions or a precompiled chunk; print and
// io.write go to the engine's log under the running script's name.

struct lua_State;

namespace Quillex
{

/// Opens the libraries in `state` (a lua_CFunction: run it protected, a
/// memory error is a Lua error). Takes no arguments and leaves no results.
int OpenScriptLibraries(lua_State* state);

}

#endif
