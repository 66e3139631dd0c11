#ifndef QUILLEX_BUDGETEDLIBRARY_H
#define QUILLEX_BUDGETEDLIBRARY_H

// The instruction budget is enforced by a count hook raising an error. Three
// things in the standard library would let a script outlive it, and are
// replaced when a state opens:
//  - pcall, xpcall and coroutine.resume catch that error, so a loop around
//    them would go on for ever: once the budget is spent, their versions
//    pass the error on instead of returning it;
//  - Lua calls an xpcall message handler for an error raised by a hook with
//    the hooks off, so a looping handler could not be ended: once the budget
//    is spent, the handler is not called;
//  - Lua runs __gc finalisers with the hooks off: setmetatable (and
//    debug.setmetatable) wrap a metatable's __gc so that the finaliser runs
//    in a new coroutine, where the hook works, and its errors are logged.
//    A __gc stored into a metatable after setmetatable is not wrapped.

struct lua_State;

namespace Quillex
{

/// Installs the budget-aware pcall, xpcall, coroutine.resume and setmetatable.
class CBudgetedLibrary
{
public:
    /// Replaces the functions in the state's globals (the state is fresh:
    /// the standard libraries open, no script run yet).
    static void Install(lua_State* lua);
};

}

#endif
