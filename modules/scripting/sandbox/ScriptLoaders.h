#ifndef QUILLEX_SANDBOX_SCRIPTLOADERS_H
#define QUILLEX_SANDBOX_SCRIPTLOADERS_H

// Every way a script turns text into a function: load (and loadstring, the
// same function), loadfile, dofile and require's searcher. All of them load
// text only, whatever mode a script asks for: a precompiled chunk is
// refused with Lua's own error, since malformed bytecode crashes the VM.
// Each compiles under the call's budgets and the chunk limit (ChunkLoader.h);
// a compile ended by a spent budget raises its error, as the budget does.
// Files come from the project folder only, modules from its script folder.

struct lua_State;

namespace Quillex
{

/// Sets load, loadstring, loadfile and dofile in the globals, and makes the
/// package searchers the preload searcher and the project's script folder.
/// Lua errors (memory) propagate.
void InstallScriptLoaders(lua_State* state);

}

#endif
