#ifndef QUILLEX_STATERECORD_H
#define QUILLEX_STATERECORD_H

// What the engine keeps about one Lua state while it is open: its limits,
// how much of them is spent, how deep the calls into it go and its serial.
// The record is the user data of the state's allocator, so the count hook,
// the allocator and any C function bound into the state find it from any
// of the state's threads with one call (lua_getallocf), without a table.
//
// The time budget is the one part another thread touches: the watchdog
// (ScriptWatchdog.h) times the current call, marks the call late and
// makes the running thread fire its hook at once. Those fields are atomic,
// and the running thread's pointer changes under `runningLock`, so the
// watchdog never pokes a thread whose memory has been freed.

#include <lua.hpp>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace Quillex
{

/// The per-state record, with the allocator and count hook that use it.
struct CStateRecord
{
    /// Instructions between two fires of the count hook: often enough to
    /// end a loop soon, rarely enough to cost nothing measurable.
    static constexpr int kHookPeriod = 1000;

    /// Bytes of C work (string building, a collection's walk of the heap)
    /// that count as one instruction: memory is touched at about that rate
    /// per instruction's time, so a loop around such work spends its budget.
    static constexpr std::int64_t kBytesPerInstruction = 128;

    /// Instructions one call from the engine may run (0: no budget).
    std::uint64_t budget = 0;
    /// Milliseconds one outermost call may take (0: no time budget).
    std::uint64_t timeBudgetMS = 0;
    /// What is left of it in the current outermost call; at or below zero
    /// the budget is spent and every hook fire raises again.
    std::int64_t remaining = 0;
    /// Bytes the state may hold (0: no cap).
    std::size_t cap = 0;
    /// Bytes the state may hold beyond its cap, and beyond the cap of all
    /// states, while it recovers from a refusal or closes (0 otherwise): the
    /// finalisers that give the memory back need a little of their own.
    std::size_t reserve = 0;
    /// Bytes the state holds.
    std::size_t inUse = 0;
    /// Calls from the engine into the state under way.
    int depth = 0;
    /// The state's process-wide serial (see CLuaState::Serial).
    std::uint64_t serial = 0;
    /// True while lua_close runs the state's finalisers.
    bool closing = false;
    /// True while the state is being opened: its bindings are half made, so
    /// no recovery collection runs their finalisers.
    bool opening = false;
    /// True while the collection after a refusal runs (see reserve): a
    /// finaliser that spends the budget there is dropped, not raised.
    bool recovering = false;
    /// The thread last seen running: the main thread at a call's start, a
    /// coroutine while resume runs it, the hook's thread at each fire.
    /// Cleared when its memory is freed, so it is always a live thread of
    /// the state or null. Changed only under `runningLock` (see SetRunning).
    std::atomic<lua_State*> running{nullptr};
    /// Held by the watchdog while it pokes `running`, and by the state's
    /// thread while it changes it: the poked thread cannot be freed meanwhile.
    std::mutex runningLock;
    /// Counts the starts and ends of outermost calls: odd while a call is
    /// under way, each call's value its own. Written by the state's thread
    /// alone, with plain stores: the watchdog times a call from when it
    /// first sees its value, so no call reads the clock.
    std::atomic<std::uint64_t> call{0};
    /// The value of `call` during the last call the watchdog found late.
    std::atomic<std::uint64_t> lateCall{0};
    /// The watchdog's own: the call it saw last and when (steady-clock
    /// nanoseconds). Only the watchdog's thread touches them.
    std::uint64_t watchedCall = 0;
    std::int64_t watchedSince = 0;
    /// Whether the allocator refused a block since the outermost call began.
    bool refused = false;
    /// Growths refused since the outermost call began, by a cap or by the
    /// heap itself: the state needs its recovery collection when the call
    /// ends, and a failed lua_checkstack that counted one found no memory.
    std::uint64_t refusals = 0;
    /// Whether that refusal was the total cap of all states, not this one's.
    bool refusedTotal = false;
    /// Where the running thread was when the allocator refused: the chunk
    /// as Lua names it in messages and the line (0 when unknown).
    char refusedSource[LUA_IDSIZE] = {0};
    int refusedLine = 0;

    /// A context (an API object's critical section) a script entered in the
    /// current outermost call, kept so the call's end can leave it.
    struct CEnteredContext
    {
        /// The API object, compared by identity.
        void* api;
        /// Leaves the object's context once.
        void (*leave)(void* api);
    };
    /// The contexts the running call entered and has not left, outermost
    /// first. A coroutine that yields while holding one leaves it here: it is
    /// released when the outermost call that resumed it ends, since a lock a
    /// suspended coroutine held would otherwise outlive every call.
    std::vector<CEnteredContext> entered;

    /// Enters `api`'s context through `enter` and records it for the running
    /// call; nothing is recorded when `enter` throws, and a record that
    /// cannot be stored leaves nothing entered.
    void EnterContext(void* api, void (*enter)(void*), void (*leave)(void*));
    /// Leaves the innermost entry of `api` made in the running call. False,
    /// and nothing left, when the call holds no entry of it: the section is
    /// not the thread's to unlock.
    bool LeaveContext(void* api);
    /// What ReleaseContexts left: how many contexts, and how many of them
    /// failed to leave.
    struct CReleased
    {
        std::size_t count;
        std::size_t failed;
    };
    /// Leaves every context still entered, innermost first: the end of an
    /// outermost call, however it ended, must not keep an engine lock. The
    /// caller reports what it left (ScriptContext.h).
    CReleased ReleaseContexts() noexcept;

    /// The record of the state `lua` belongs to (its allocator's user data).
    static CStateRecord& Of(lua_State* lua);
    /// The allocator of the states: realloc and free with the cap applied.
    static void* Allocate(void* user, void* block, std::size_t oldSize, std::size_t newSize);
    /// Bytes all the open states hold together (the total cap's count).
    static std::size_t TotalInUse();
    /// The count hook: takes a period off the budget and raises the budget
    /// error, after a log line, once it is spent or the call is late.
    static void CountHook(lua_State* lua, lua_Debug* debug);
    /// Steady-clock nanoseconds, the watchdog's clock.
    static std::int64_t Now();

    /// Starts an outermost call on `main`: the full budgets again, no
    /// refusal. With a null `main` (a state being opened) only the former.
    void StartCall(lua_State* main);
    /// Ends the outermost call started with a state: the watchdog leaves
    /// the state alone until the next.
    void EndCall()
    {
        const std::uint64_t current = call.load(std::memory_order_relaxed);
        if ((current & 1) != 0)
            call.store(current + 1, std::memory_order_release);
    }
    /// True when the current call has spent its instruction budget or is
    /// past its time budget: protected calls must not catch its error.
    bool IsSpent() const { return (budget != 0 && remaining <= 0) || IsLate(); }
    /// True when the watchdog found the current call past its time budget.
    bool IsLate() const
    {
        const std::uint64_t current = call.load(std::memory_order_relaxed);
        return (current & 1) != 0 && lateCall.load(std::memory_order_relaxed) == current;
    }
    /// Counts `instructions` of C work done on `lua` (a thread of the state)
    /// against the call's budgets and raises the budget error, as the hook
    /// does, once one is spent. For C functions whose work the count hook
    /// cannot see: only Lua-safe frames (no C++ destructors) may be alive.
    void Charge(lua_State* lua, std::int64_t instructions);
    /// Notes that `thread` runs now, for the watchdog to poke.
    void SetRunning(lua_State* thread)
    {
        if (running.load(std::memory_order_relaxed) == thread)
            return;
        std::lock_guard<std::mutex> hold(runningLock);
        running.store(thread, std::memory_order_relaxed);
    }
    /// Called by the watchdog with the time: when the current call has run
    /// for longer than its time budget since the watchdog first saw it,
    /// marks it late and makes the running thread fire its count hook at
    /// its next instruction (lua_sethook may be called from another thread).
    void InterruptIfLate(std::int64_t now);
    /// The text of a refused allocation: where, and that the cap was reached.
    void DescribeRefusal(char* text, std::size_t size) const;

    /// lua_checkstack on `lua`, telling why it failed: `refused` is set when
    /// the allocator refused the room (Lua answers 0 for that and for the
    /// stack's own limit alike).
    static bool HasStack(lua_State* lua, int space, bool& refused);
    /// luaL_checkstack on `lua`, but room the allocator refused raises Lua's
    /// memory error, not "stack overflow (`message`)".
    static void CheckStack(lua_State* lua, int space, const char* message);
    /// Raises Lua's memory error on `lua` (status LUA_ERRMEM, its own
    /// message), the refusal that caused it still described. Never returns.
    static int RaiseMemoryError(lua_State* lua);

private:
    /// Larger than any block a heap grants (the C library refuses sizes
    /// above PTRDIFF_MAX).
    static constexpr std::size_t kNeverGranted = static_cast<std::size_t>(PTRDIFF_MAX);

    /// Notes where the running thread is, and which cap (`total`: the one
    /// of all states), for the refusal's message.
    void NoteRefusal(bool total);
    /// Clears `running` when it lies in the `size` bytes at `block`, which
    /// are about to be freed or moved (a thread's lua_State sits inside the
    /// block Lua allocates for it). Inline: every free passes here.
    void ForgetRunningIn(const void* block, std::size_t size)
    {
        const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(running.load(std::memory_order_relaxed));
        if (at - reinterpret_cast<std::uintptr_t>(block) < size)
            ForgetRunning();
    }
    /// Clears `running`, under the lock the watchdog holds while it pokes.
    void ForgetRunning();
    /// Logs and raises the error of the spent budget (the time budget when
    /// the call is late) on `lua`, at the first level that runs Lua code.
    static int RaiseSpent(lua_State* lua, CStateRecord& record);
};

}

#endif
