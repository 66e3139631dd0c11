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
//  - Lua runs finalisers with the hooks off: a table's __gc (also one a
//    script stores in the metatable later) and the `__finalize` a script
//    gives a bound class run in a coroutine instead, where the hook works,
//    and their errors are logged. setmetatable gives a table with a __gc a
//    sentinel whose finaliser does this; the binding library's objects
//    share one metatable, whose finaliser is wrapped. The coroutine is
//    kept for the next finaliser (Lua runs them back to back with its
//    collector stopped), and a finaliser that finds no memory for one is
//    logged and dropped: the collector still goes on.
// And C work that the count hook cannot see counts against the budgets:
// string.rep's bytes and the heap a collection walks, the steps of pattern
// matching (LuaPatterns.h) and the comparisons of table.sort (LuaSort.h).
// coroutine.resume and coroutine.wrap note the coroutine they run, so that
// the watchdog of the time budget interrupts the thread that runs
// (ScriptWatchdog.h).

struct lua_State;

namespace Quillex
{

/// Installs the budget-aware pcall, xpcall, coroutine.resume and wrap,
/// setmetatable, string.rep, collectgarbage, the pattern functions,
/// table.sort and the binding library's finaliser.
class CBudgetedLibrary
{
public:
    /// Replaces the functions in the state's globals (the state is fresh:
    /// the binding library and the standard libraries open, no script run yet).
    static void Install(lua_State* lua);
};

}

#endif
