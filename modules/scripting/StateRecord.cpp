#include "scripting/StateRecord.h"

#include "scripting/RunningScript.h"
#include "scripting/ScriptLimits.h"
#include "scripting/ScriptingLog.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

namespace Quillex
{

namespace
{

/// Bytes all the open states hold together, against the total cap: states
/// open and allocate on more than one thread.
std::atomic<std::size_t> totalInUse{0};

/// The log line of a spent budget: `what` names the budget and its size.
/// Called from the hook or a C function, inside Lua's C frames: nothing may
/// leave it as a C++ exception.
void LogSpent(const char* what, int line) noexcept
{
    try
    {
        LogScriptingError(CRunningScript::Name() + " ran out of its " + what + " at line " + std::to_string(line));
    }
    catch (...)
    {
        // No memory for the line: the Lua error still ends the script.
    }
}

/// The first level of `lua`'s call chain that runs Lua code (level 0 in
/// the hook; the caller of a C function), or -1 when none does.
/// lua_getstack and lua_getinfo "Sl" neither allocate nor change the state.
int FirstLuaLevel(lua_State* lua, lua_Debug& debug)
{
    for (int level = 0; lua_getstack(lua, level, &debug) != 0; ++level)
        if (lua_getinfo(lua, "Sl", &debug) != 0 && debug.currentline > 0)
            return level;
    return -1;
}

}

CStateRecord& CStateRecord::Of(lua_State* lua)
{
    void* user = nullptr;
    lua_getallocf(lua, &user);
    return *static_cast<CStateRecord*>(user);
}

void* CStateRecord::Allocate(void* user, void* block, std::size_t oldSize, std::size_t newSize)
{
    CStateRecord& record = *static_cast<CStateRecord*>(user);
    // Without a block, oldSize tells the kind of object, not a size.
    const std::size_t held = block != nullptr ? oldSize : 0;
    if (newSize == 0)
    {
        if (block != nullptr)
            record.ForgetRunningIn(block, held);
        std::free(block);
        record.inUse -= held;
        totalInUse -= held;
        return nullptr;
    }
    // Only growth is refused: Lua relies on shrinking never failing.
    const bool grows = newSize > held;
    // No heap grants such a block: it is RaiseMemoryError's, refused
    // without being noted, so the refusal it reports stays described.
    if (newSize > kNeverGranted)
        return nullptr;
    if (grows && record.cap != 0 && record.inUse - held + newSize > record.cap + record.reserve)
    {
        record.NoteRefusal(false);
        return nullptr;
    }
    // The growth is taken from the shared total first, so two states
    // growing at once cannot both pass the cap.
    const std::size_t growth = grows ? newSize - held : 0;
    if (growth != 0)
    {
        const std::size_t totalCap = static_cast<std::size_t>(CScriptLimits::TotalMemoryLimitBytes());
        const std::size_t before = totalInUse.fetch_add(growth);
        if (totalCap != 0 && before + growth > totalCap + record.reserve)
        {
            totalInUse -= growth;
            record.NoteRefusal(true);
            return nullptr;
        }
    }
    // Lua never moves a thread's block; if it did, the thread would be
    // forgotten before the move, so the watchdog cannot poke the old place.
    if (block != nullptr)
        record.ForgetRunningIn(block, held);
    void* moved = std::realloc(block, newSize);
    if (moved == nullptr)
    {
        totalInUse -= growth;
        ++record.refusals;
        return nullptr;
    }
    record.inUse = record.inUse - held + newSize;
    if (!grows)
        totalInUse -= held - newSize;
    return moved;
}

std::size_t CStateRecord::TotalInUse() { return totalInUse.load(); }

void CStateRecord::CountHook(lua_State* lua, lua_Debug*)
{
    CStateRecord& record = Of(lua);
    record.SetRunning(lua);
    if (lua_gethookcount(lua) != kHookPeriod)
        // The watchdog asked for this fire: back to the usual period, and no
        // period to take off the budget.
        lua_sethook(lua, CountHook, LUA_MASKCOUNT, kHookPeriod);
    else if (record.budget != 0)
        record.remaining -= kHookPeriod;
    if (record.IsSpent())
        RaiseSpent(lua, record);
}

std::int64_t CStateRecord::Now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void CStateRecord::StartCall(lua_State* main)
{
    remaining = static_cast<std::int64_t>(budget);
    SetRunning(main);
    refused = false;
    refusals = 0;
    refusedTotal = false;
    refusedSource[0] = '\0';
    refusedLine = 0;
    const std::uint64_t current = call.load(std::memory_order_relaxed);
    if (main != nullptr && (current & 1) == 0)
        call.store(current + 1, std::memory_order_release);
}

void CStateRecord::EnterContext(void* api, void (*enter)(void*), void (*leave)(void*))
{
    // Room first: once entered, recording it cannot fail.
    entered.reserve(entered.size() + 1);
    enter(api);
    entered.push_back({api, leave});
}

bool CStateRecord::LeaveContext(void* api)
{
    for (auto entry = entered.rbegin(); entry != entered.rend(); ++entry)
    {
        if (entry->api != api)
            continue;
        const CEnteredContext found = *entry;
        entered.erase(std::next(entry).base());
        found.leave(found.api);
        return true;
    }
    return false;
}

CStateRecord::CReleased CStateRecord::ReleaseContexts() noexcept
{
    const std::size_t count = entered.size();
    std::size_t failed = 0;
    // Innermost first: the reverse of the order they were taken in, so the
    // engine's lock order (logic before render) holds on the way out too.
    while (!entered.empty())
    {
        const CEnteredContext last = entered.back();
        entered.pop_back();
        try
        {
            last.leave(last.api);
        }
        catch (...)
        {
            // The rest are left all the same; the report counts it.
            ++failed;
        }
    }
    return {count, failed};
}

void CStateRecord::Charge(lua_State* lua, std::int64_t instructions)
{
    if (budget != 0)
        remaining -= instructions;
    if (IsSpent())
        RaiseSpent(lua, *this);
}

void CStateRecord::InterruptIfLate(std::int64_t now)
{
    const std::uint64_t current = call.load(std::memory_order_acquire);
    if ((current & 1) == 0 || timeBudgetMS == 0)
        return;
    if (current != watchedCall)
    {
        watchedCall = current;
        watchedSince = now;
        return;
    }
    if (now - watchedSince < static_cast<std::int64_t>(timeBudgetMS) * 1000000)
        return;
    // A call that ended meanwhile leaves a stale mark and one early hook
    // fire in the next call, both harmless: the mark names the old call,
    // and the hook only resets its period.
    lateCall.store(current, std::memory_order_release);
    std::lock_guard<std::mutex> hold(runningLock);
    lua_State* thread = running.load(std::memory_order_relaxed);
    if (thread != nullptr)
        lua_sethook(thread, CountHook, LUA_MASKCOUNT, 1);
}

int CStateRecord::RaiseSpent(lua_State* lua, CStateRecord& record)
{
    lua_Debug debug;
    const int level = FirstLuaLevel(lua, debug);
    const int line = level >= 0 ? debug.currentline : 0;
    char what[64];
    if (record.IsLate())
        std::snprintf(what, sizeof(what), "time budget (%llu ms)",
                      static_cast<unsigned long long>(record.timeBudgetMS));
    else
        std::snprintf(what, sizeof(what), "instruction budget (%llu instructions)",
                      static_cast<unsigned long long>(record.budget));
    LogSpent(what, line);
    // The position of that level: luaL_error would name level 1, the
    // caller of the function the hook interrupted (none for a chunk the
    // engine called).
    if (level >= 0)
        luaL_where(lua, level);
    else
        lua_pushliteral(lua, "");
    lua_pushfstring(lua, "the script ran out of its %s", what);
    lua_concat(lua, 2);
    return lua_error(lua);
}

void CStateRecord::ForgetRunning()
{
    std::lock_guard<std::mutex> hold(runningLock);
    running.store(nullptr, std::memory_order_relaxed);
}

void CStateRecord::DescribeRefusal(char* text, std::size_t size) const
{
    // Both caps read "memory limit", so a script or a log search finds
    // either; the words around it name which cap was reached.
    const char* const which = refusedTotal ? "the scripts reached their total memory limit of"
                                           : "the script reached its memory limit of";
    const std::size_t limit = refusedTotal ? static_cast<std::size_t>(CScriptLimits::TotalMemoryLimitBytes()) : cap;
    const unsigned long long megabytes = static_cast<unsigned long long>(limit / (1024 * 1024));
    const char* const where = refusedTotal ? " MB (all Lua states together)" : " MB";
    if (refusedLine > 0)
        std::snprintf(text, size, "%s:%d: not enough memory: %s %llu%s", refusedSource, refusedLine, which,
                      megabytes, where);
    else
        std::snprintf(text, size, "not enough memory: %s %llu%s", which, megabytes, where);
}

bool CStateRecord::HasStack(lua_State* lua, int space, bool& refused)
{
    const CStateRecord& record = Of(lua);
    const std::uint64_t before = record.refusals;
    const bool room = lua_checkstack(lua, space) != 0;
    refused = !room && record.refusals != before;
    return room;
}

void CStateRecord::CheckStack(lua_State* lua, int space, const char* message)
{
    bool refused = false;
    if (HasStack(lua, space, refused))
        return;
    if (refused)
        RaiseMemoryError(lua);
    luaL_error(lua, "stack overflow (%s)", message);
}

int CStateRecord::RaiseMemoryError(lua_State* lua)
{
    // Lua has no call that raises its memory error: a block no heap grants
    // makes it raise one, as for any refusal (after its emergency collection).
    lua_newuserdata(lua, kNeverGranted + 1);
    return 0;
}

void CStateRecord::NoteRefusal(bool total)
{
    refused = true;
    ++refusals;
    refusedTotal = total;
    refusedLine = 0;
    lua_State* thread = running.load(std::memory_order_relaxed);
    if (thread == nullptr)
        return;
    // A refusal inside a C function (string.rep) is reported at the line
    // that called it.
    lua_Debug debug;
    if (FirstLuaLevel(thread, debug) >= 0)
    {
        std::snprintf(refusedSource, sizeof(refusedSource), "%s", debug.short_src);
        refusedLine = debug.currentline;
    }
}

}
