#ifndef QUILLEX_STATERECORD_H
#define QUILLEX_STATERECORD_H

// What the engine keeps about one Lua state while it is open: its limits,
// how much of them is spent, how deep the calls into it go and its serial.
// The record is the user data of the state's allocator, so the count hook,
// the allocator and any C function bound into the state find it from any
// of the state's threads with one call (lua_getallocf), without a table.

#include <lua.hpp>

#include <cstddef>
#include <cstdint>

namespace Quillex
{

/// The per-state record, with the allocator and count hook that use it.
struct CStateRecord
{
    /// Instructions between two fires of the count hook: often enough to
    /// end a loop soon, rarely enough to cost nothing measurable.
    static constexpr int kHookPeriod = 1000;

    /// Instructions one call from the engine may run (0: no budget).
    std::uint64_t budget = 0;
    /// What is left of it in the current outermost call; at or below zero
    /// the budget is spent and every hook fire raises again.
    std::int64_t remaining = 0;
    /// Bytes the state may hold (0: no cap).
    std::size_t cap = 0;
    /// Bytes the state holds.
    std::size_t inUse = 0;
    /// Calls from the engine into the state under way.
    int depth = 0;
    /// The state's process-wide serial (see CLuaState::Serial).
    std::uint64_t serial = 0;
    /// True while lua_close runs the state's finalisers.
    bool closing = false;
    /// The thread last seen running: the main thread at a call's start, the
    /// hook's thread at each fire. Cleared when its memory is freed, so it
    /// is always a live thread of the state or null.
    lua_State* running = nullptr;
    /// Whether the allocator refused a block since the outermost call began.
    bool refused = false;
    /// Whether that refusal was the total cap of all states, not this one's.
    bool refusedTotal = false;
    /// Where the running thread was when the allocator refused: the chunk
    /// as Lua names it in messages and the line (0 when unknown).
    char refusedSource[LUA_IDSIZE] = {0};
    int refusedLine = 0;

    /// The record of the state `lua` belongs to (its allocator's user data).
    static CStateRecord& Of(lua_State* lua);
    /// The allocator of the states: realloc and free with the cap applied.
    static void* Allocate(void* user, void* block, std::size_t oldSize, std::size_t newSize);
    /// Bytes all the open states hold together (the total cap's count).
    static std::size_t TotalInUse();
    /// The count hook: takes a period off the budget and raises the budget
    /// error, after a log line, once it is spent.
    static void CountHook(lua_State* lua, lua_Debug* debug);

    /// Starts an outermost call on `main`: the full budget again, no refusal.
    void StartCall(lua_State* main);
    /// True when a budget is set and the current call has spent it.
    bool IsSpent() const { return budget != 0 && remaining <= 0; }
    /// The text of a refused allocation: where, and that the cap was reached.
    void DescribeRefusal(char* text, std::size_t size) const;

private:
    /// Notes where the running thread is, and which cap (`total`: the one
    /// of all states), for the refusal's message.
    void NoteRefusal(bool total);
};

}

#endif
