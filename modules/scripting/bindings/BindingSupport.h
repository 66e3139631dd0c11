#ifndef QUILLEX_BINDINGS_BINDINGSUPPORT_H
#define QUILLEX_BINDINGS_BINDINGSUPPORT_H

// What every binding unit shares: the engine's error text for exceptions
// that leave a bound call, and class constants and functions that survive
// rebinding.

#include <initializer_list>

struct lua_State;

namespace Quillex
{

/// Makes an engine exception escaping a bound call a Lua error reading
/// "<class>:<entry>() threw an exception". Process-wide (luabind keeps one
/// handler chain); safe to call from every step, it installs once.
void InstallBindingExceptionHandler();

/// Copies the named constants and functions of the bound class `className`
/// (its enumeration values and scope functions) into the table its objects
/// look members up in, so a script can still reach them through an object
/// once the global that held the class holds an object instead. Throws
/// `Core::CCoreException` when `className` is not a bound class or a name is
/// not one of its constants or functions.
void CopyStaticsToInstances(lua_State* state, const char* className, std::initializer_list<const char*> names);

}

#endif
