#ifndef QUILLEX_SANDBOX_SCRIPTFILES_H
#define QUILLEX_SANDBOX_SCRIPTFILES_H

// The io functions a script keeps, over the project folder only: io.open
// (read modes), io.lines of a named file and io.close of a given file. The
// files are Lua's own file handles, so f:read, f:lines, f:seek and f:close
// work as usual.

struct lua_State;

namespace Quillex
{

/// Sets open, lines and close of the io table on top of the stack to the
/// confined forms. Lua errors (memory) propagate.
void InstallScriptFiles(lua_State* state);
/// Opens the project file `path` and pushes it as a Lua file handle; on
/// failure pushes nil, the message and the errno value. Answers the
/// number of values pushed (1 or 3).
int PushProjectFile(lua_State* state, const char* path);

}

#endif
