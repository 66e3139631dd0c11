#include "scripting/LuaSort.h"

#include "scripting/StateRecord.h"

#include <lua.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>

// Lua errors unwind with longjmp through the sort: it is plain C++ with no
// objects that have destructors, and it raises errors only through the Lua
// API, so the texts are Lua's own ("attempt to compare ...", "invalid order
// function for sorting", "bad argument #1 to 'sort' ...").
//
// The quicksort is Lua 5.2's, step for step: the same comparisons in the
// same order, so an array sorts as Lua sorts it (ties included) and an
// inconsistent comparator fails where Lua's fails. Only a range that has
// been split more often than kPartitionsPerHalving times the halvings of
// the whole array is heap-sorted instead.

namespace Quillex
{

namespace
{

/// Partitions a range may go through per halving of the array before it is
/// heap-sorted: Lua's quicksort goes far less deep on any array not made to
/// defeat its median of three, and on one that is, the partitions cost at
/// most this many times n log2 n comparisons before the heap sort's 2 n log2 n.
constexpr int kPartitionsPerHalving = 4;

/// The running sort's state: its thread and the budgets it counts against.
struct CSort
{
    lua_State* lua;
    CStateRecord* record;
};

/// Whether the value at `a` goes before the one at `b` (negative stack
/// indices, as Lua's sort_comp takes them): the comparator at index 2, or
/// `<`. Each comparison counts as an instruction, one of two strings also by
/// the bytes it may read, and is preceded by a check of the budgets.
bool Less(CSort& sort, int a, int b)
{
    lua_State* lua = sort.lua;
    if (!lua_isnil(lua, 2))
    {
        sort.record->Charge(lua, 1);
        lua_pushvalue(lua, 2);
        lua_pushvalue(lua, a - 1);   // -1: the function pushed
        lua_pushvalue(lua, b - 2);   // -2: the function and `a` pushed
        lua_call(lua, 2, 1);
        const int result = lua_toboolean(lua, -1);
        lua_pop(lua, 1);
        return result != 0;
    }
    std::int64_t instructions = 1;
    if (lua_type(lua, a) == LUA_TSTRING && lua_type(lua, b) == LUA_TSTRING)
        instructions += static_cast<std::int64_t>(std::min(lua_rawlen(lua, a), lua_rawlen(lua, b)) /
                                                  CStateRecord::kBytesPerInstruction);
    sort.record->Charge(lua, instructions);
    return lua_compare(lua, a, b, LUA_OPLT) != 0;
}

/// Stores the value on top at `i` and the one below it at `j` (popping both).
void Set2(lua_State* lua, int i, int j)
{
    lua_rawseti(lua, 1, i);
    lua_rawseti(lua, 1, j);
}

/// Sifts the value at offset `root` of the heap of `count` values from `l`
/// down to its place (offsets from 0: the children of k are 2k+1 and 2k+2).
void SiftDown(CSort& sort, int l, std::int64_t root, std::int64_t count)
{
    lua_State* lua = sort.lua;
    for (;;)
    {
        std::int64_t child = 2 * root + 1;
        if (child >= count)
            return;
        if (child + 1 < count)
        {
            lua_rawgeti(lua, 1, static_cast<int>(l + child));
            lua_rawgeti(lua, 1, static_cast<int>(l + child + 1));
            if (Less(sort, -2, -1))
                ++child;
            lua_pop(lua, 2);
        }
        lua_rawgeti(lua, 1, static_cast<int>(l + root));
        lua_rawgeti(lua, 1, static_cast<int>(l + child));
        if (!Less(sort, -2, -1))
        {
            lua_pop(lua, 2);
            return;
        }
        Set2(lua, static_cast<int>(l + root), static_cast<int>(l + child));
        root = child;
    }
}

/// Sorts a[l..u] by a heap sort: n log n comparisons whatever the values,
/// and whatever the comparator answers, every index stays inside the range.
void HeapSort(CSort& sort, int l, int u)
{
    lua_State* lua = sort.lua;
    const std::int64_t count = static_cast<std::int64_t>(u) - l + 1;
    for (std::int64_t start = count / 2 - 1; start >= 0; --start)
        SiftDown(sort, l, start, count);
    for (std::int64_t end = count - 1; end > 0; --end)
    {
        lua_rawgeti(lua, 1, l);
        lua_rawgeti(lua, 1, static_cast<int>(l + end));
        Set2(lua, l, static_cast<int>(l + end));
        SiftDown(sort, l, 0, end);
    }
}

/// Sorts a[l..u] as Lua 5.2's auxsort does, heap-sorting a range once
/// `depth` partitions have led to it.
void AuxSort(CSort& sort, int l, int u, int depth)
{
    lua_State* lua = sort.lua;
    while (l < u)
    {
        if (depth-- == 0)
        {
            HeapSort(sort, l, u);
            return;
        }
        // Sort a[l], a[(l+u)/2] and a[u].
        lua_rawgeti(lua, 1, l);
        lua_rawgeti(lua, 1, u);
        if (Less(sort, -1, -2))   // a[u] < a[l]?
            Set2(lua, l, u);
        else
            lua_pop(lua, 2);
        if (u - l == 1)
            break;   // only 2 values
        int i = l + (u - l) / 2;
        lua_rawgeti(lua, 1, i);
        lua_rawgeti(lua, 1, l);
        if (Less(sort, -2, -1))   // a[i] < a[l]?
            Set2(lua, i, l);
        else
        {
            lua_pop(lua, 1);
            lua_rawgeti(lua, 1, u);
            if (Less(sort, -1, -2))   // a[u] < a[i]?
                Set2(lua, i, u);
            else
                lua_pop(lua, 2);
        }
        if (u - l == 2)
            break;   // only 3 values
        lua_rawgeti(lua, 1, i);   // the pivot
        lua_pushvalue(lua, -1);
        lua_rawgeti(lua, 1, u - 1);
        Set2(lua, i, u - 1);
        // a[l] <= P == a[u-1] <= a[u]: only a[l+1..u-2] is left to partition.
        i = l;
        int j = u - 1;
        for (;;)
        {
            // Invariant: a[l..i] <= P <= a[j..u]. On until a[i] >= P.
            while (lua_rawgeti(lua, 1, ++i), Less(sort, -1, -2))
            {
                if (i >= u)
                    luaL_error(lua, "invalid order function for sorting");
                lua_pop(lua, 1);
            }
            // Back until a[j] <= P.
            while (lua_rawgeti(lua, 1, --j), Less(sort, -3, -1))
            {
                if (j <= l)
                    luaL_error(lua, "invalid order function for sorting");
                lua_pop(lua, 1);
            }
            if (j < i)
            {
                lua_pop(lua, 3);   // the pivot, a[i] and a[j]
                break;
            }
            Set2(lua, i, j);
        }
        lua_rawgeti(lua, 1, u - 1);
        lua_rawgeti(lua, 1, i);
        Set2(lua, u - 1, i);   // the pivot to a[i]
        // a[l..i-1] <= a[i] == P <= a[i+1..u]: the smaller part in [j..i]
        // is sorted by recursion, the larger in [l..u] by the loop.
        if (i - l < u - i)
        {
            j = l;
            i = i - 1;
            l = i + 2;
        }
        else
        {
            j = i + 1;
            i = u;
            u = j - 2;
        }
        AuxSort(sort, j, i, depth);
    }
}

/// The depth AuxSort starts with for `n` values.
int DepthFor(int n)
{
    int halvings = 0;
    for (unsigned int rest = static_cast<unsigned int>(n); rest > 1; rest >>= 1)
        ++halvings;
    return kPartitionsPerHalving * (halvings + 1);
}

/// table.sort(list [, comp]).
int Sort(lua_State* lua)
{
    luaL_checktype(lua, 1, LUA_TTABLE);
    const int n = luaL_len(lua, 1);
    CStateRecord::CheckStack(lua, 40, "");   // as Lua's: what one level of the sort pushes
    if (!lua_isnoneornil(lua, 2))
        luaL_checktype(lua, 2, LUA_TFUNCTION);
    lua_settop(lua, 2);
    CSort sort{lua, &CStateRecord::Of(lua)};
    AuxSort(sort, 1, n, DepthFor(n));
    return 0;
}

}

void CLuaSort::Install(lua_State* lua)
{
    lua_getglobal(lua, "table");
    if (lua_istable(lua, -1))
    {
        lua_pushcfunction(lua, Sort);
        lua_setfield(lua, -2, "sort");
    }
    lua_pop(lua, 1);
}

}
