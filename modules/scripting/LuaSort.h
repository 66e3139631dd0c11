#ifndef QUILLEX_LUASORT_H
#define QUILLEX_LUASORT_H

// Lua 5.2's table.sort, sorting as Lua's own does, results and error texts
// alike, but under the call's budgets. Lua's sort in its default order is
// one C call, where no hook fires, and its quicksort is quadratic on a
// crafted array: 131,072 numbers held the engine's thread for 100 s. Here
// every comparison counts as an instruction (a comparison of two strings
// also by their bytes) and is preceded by a check of the budgets, the time
// budget too; and a range that Lua's quicksort keeps splitting badly is
// heap-sorted instead, so no array costs more than n log n comparisons.
// Values are read and written raw (lua_rawgeti, lua_rawseti), as Lua's
// sort does; the default order is `<` with its metamethods (lua_compare).
// An inconsistent comparator gives Lua's "invalid order function for
// sorting" where Lua's partition finds it out, and otherwise some order of
// the values: no sort reads out of its range or runs for ever.

struct lua_State;

namespace Quillex
{

/// Installs the budgeted table.sort.
class CLuaSort
{
public:
    /// Replaces sort of the state's table library. The state must be one of
    /// the engine's: the comparisons go to its record.
    static void Install(lua_State* lua);
};

}

#endif
