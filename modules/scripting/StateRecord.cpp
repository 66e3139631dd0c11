#include "scripting/StateRecord.h"

#include "scripting/RunningScript.h"
#include "scripting/ScriptLimits.h"
#include "scripting/ScriptingLog.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Quillex
{

namespace
{

/// Bytes all the open states hold together, against the total cap: states
/// open and allocate on more than one thread.
std::atomic<std::size_t> totalInUse{0};

/// True when `thread` lies in the `size` bytes at `block`: a thread's
/// lua_State sits inside the block Lua allocates for it.
bool Inside(const void* thread, const void* block, std::size_t size)
{
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(thread);
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(block);
    return at - start < size;
}

/// The log line of a spent budget. Called from the hook, inside Lua's C
/// frames: nothing may leave it as a C++ exception.
void LogSpent(std::uint64_t budget, int line) noexcept
{
    try
    {
        LogScriptingError(CRunningScript::Name() + " ran out of its instruction budget (" + std::to_string(budget) +
                          " instructions) at line " + std::to_string(line));
    }
    catch (...)
    {
        // No memory for the line: the Lua error still ends the script.
    }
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
        if (block != nullptr && Inside(record.running, block, held))
            record.running = nullptr;
        std::free(block);
        record.inUse -= held;
        totalInUse -= held;
        return nullptr;
    }
    // Only growth is refused: Lua relies on shrinking never failing.
    const bool grows = newSize > held;
    if (grows && record.cap != 0 && record.inUse - held + newSize > record.cap)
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
        if (totalCap != 0 && before + growth > totalCap)
        {
            totalInUse -= growth;
            record.NoteRefusal(true);
            return nullptr;
        }
    }
    const bool holdsRunning = block != nullptr && Inside(record.running, block, held);
    void* moved = std::realloc(block, newSize);
    if (moved == nullptr)
    {
        totalInUse -= growth;
        return nullptr;
    }
    if (holdsRunning && moved != block)
        record.running = nullptr;
    record.inUse = record.inUse - held + newSize;
    if (!grows)
        totalInUse -= held - newSize;
    return moved;
}

std::size_t CStateRecord::TotalInUse() { return totalInUse.load(); }

void CStateRecord::CountHook(lua_State* lua, lua_Debug* debug)
{
    CStateRecord& record = Of(lua);
    record.running = lua;
    if (record.budget == 0)
        return;
    record.remaining -= kHookPeriod;
    if (record.remaining > 0)
        return;
    // Hooks see the line only when asked for it.
    const int line = lua_getinfo(lua, "Sl", debug) != 0 ? debug->currentline : 0;
    LogSpent(record.budget, line);
    // The position of level 0, the function the hook interrupted: luaL_error
    // would name its caller's line (none for a chunk the engine called).
    luaL_where(lua, 0);
    lua_pushfstring(lua, "the script ran out of its instruction budget (%f instructions)",
                    static_cast<lua_Number>(record.budget));
    lua_concat(lua, 2);
    lua_error(lua);
}

void CStateRecord::StartCall(lua_State* main)
{
    remaining = static_cast<std::int64_t>(budget);
    running = main;
    refused = false;
    refusedTotal = false;
    refusedSource[0] = '\0';
    refusedLine = 0;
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

void CStateRecord::NoteRefusal(bool total)
{
    refused = true;
    refusedTotal = total;
    refusedLine = 0;
    if (running == nullptr)
        return;
    // The first level that runs Lua code: a refusal inside a C function
    // (string.rep) is reported at the line that called it. lua_getstack and
    // lua_getinfo "Sl" read the call chain and the prototype only; they
    // neither allocate nor change the state.
    lua_Debug debug;
    for (int level = 0; lua_getstack(running, level, &debug) != 0; ++level)
    {
        if (lua_getinfo(running, "Sl", &debug) != 0 && debug.currentline > 0)
        {
            std::snprintf(refusedSource, sizeof(refusedSource), "%s", debug.short_src);
            refusedLine = debug.currentline;
            return;
        }
    }
}

}
