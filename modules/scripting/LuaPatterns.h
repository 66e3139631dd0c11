#ifndef QUILLEX_LUAPATTERNS_H
#define QUILLEX_LUAPATTERNS_H

// Lua 5.2's pattern functions (string.find, match, gmatch, gsub), matching
// as Lua's own do, results and error texts alike, but counting their steps
// against the call's budgets. Lua's matcher runs inside one C call, where
// no hook fires: a backtracking pattern ("a-a-a-...b" on a run of a's) would
// hold the engine's thread for ever. Here every step (a try at a position,
// a repetition, a character of a balance) counts as an instruction, and
// every few thousand steps the budgets are checked, the time budget too.

struct lua_State;

namespace Quillex
{

/// Installs the counting pattern functions.
class CLuaPatterns
{
public:
    /// Steps between two checks of the budgets.
    static constexpr int kStepsPerCheck = 4096;

    /// Replaces find, match, gmatch and gsub of the state's string table
    /// (the strings' metatable's __index, so methods see them too). The
    /// state must be one of the engine's: the steps go to its record.
    static void Install(lua_State* lua);
};

}

#endif
