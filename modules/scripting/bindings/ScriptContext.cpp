#include "scripting/bindings/ScriptContext.h"

#include "scripting/RunningScript.h"
#include "scripting/ScriptingLog.h"
#include "scripting/StateRecord.h"

#include <luabind/error.hpp>

#include <lua.hpp>

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quillex
{

namespace
{

/// Places the ledger tells apart; past them, leaks of new places share one
/// entry, so a stream of new places cannot grow it without end either.
constexpr std::size_t kLeakPlaces = 1024;

/// Per thread, for each state with a call under way on it: where its script
/// entered the first context it holds now ("chunk:line"). Entering and the
/// call's end run on the thread that made the call.
thread_local std::vector<std::pair<const CStateRecord*, std::string>> firstEntries;

/// The Lua text that called the bound EnterContext: "chunk:line".
std::string EntryPlace(lua_State* lua)
{
    lua_Debug frame;
    for (int level = 1; lua_getstack(lua, level, &frame) != 0; ++level)
    {
        if (lua_getinfo(lua, "Sl", &frame) != 0 && frame.currentline > 0)
            return std::string(frame.short_src) + ":" + std::to_string(frame.currentline);
    }
    return std::string();
}

/// Notes where the call on `record` entered its first held context; a later
/// entry while it still holds one keeps the first place.
void NoteFirstEntry(lua_State* lua, const CStateRecord& record)
{
    if (!record.entered.empty())
        return;
    std::string place = EntryPlace(lua);
    for (auto& entry : firstEntries)
        if (entry.first == &record)
        {
            entry.second = std::move(place);
            return;
        }
    firstEntries.emplace_back(&record, std::move(place));
}

/// Takes the place noted for `record` ("" for none).
std::string TakeFirstEntry(const CStateRecord& record)
{
    const auto found = std::find_if(firstEntries.begin(), firstEntries.end(),
                                    [&record](const auto& entry) { return entry.first == &record; });
    if (found == firstEntries.end())
        return std::string();
    std::string place = std::move(found->second);
    firstEntries.erase(found);
    return place;
}

/// How many leaks of each script and place went unreported since its last
/// line; every interpretor's thread reports here.
class CLeakLedger
{
public:
    /// Notes one leak of `key`: 0 when it gets no line, else the leaks the
    /// line stands for (1 for the first, kLeakRepeatsPerLine after).
    std::uint64_t Note(const std::string& key)
    {
        std::lock_guard<std::mutex> hold(lock);
        auto found = unreported.find(key);
        if (found == unreported.end())
        {
            // Past the places it tells apart, new ones share the empty key,
            // which no place has (every key names a script).
            const std::string kept = unreported.size() < kLeakPlaces ? key : std::string();
            found = unreported.find(kept);
            if (found == unreported.end())
            {
                unreported.emplace(kept, 0);
                return 1;
            }
        }
        if (++found->second < kLeakRepeatsPerLine)
            return 0;
        const std::uint64_t repeats = found->second;
        found->second = 0;
        return repeats;
    }

private:
    std::mutex lock;
    std::unordered_map<std::string, std::uint64_t> unreported;
};

CLeakLedger& Ledger()
{
    static CLeakLedger ledger;
    return ledger;
}

}

void EnterScriptContext(lua_State* lua, void* api, void (*enter)(void*), void (*leave)(void*))
{
    CStateRecord& record = CStateRecord::Of(lua);
    NoteFirstEntry(lua, record);
    record.EnterContext(api, enter, leave);
}

void LeaveScriptContext(lua_State* lua, void* api, const char* name)
{
    if (CStateRecord::Of(lua).LeaveContext(api))
        return;
    // luabind turns this into a Lua error with the message on the stack.
    lua_pushfstring(lua, "LeaveContext without EnterContext on %s", name);
    throw luabind::error(lua);
}

void ReleaseScriptContexts(CStateRecord& record) noexcept
{
    if (record.entered.empty())
    {
        if (!firstEntries.empty())
            TakeFirstEntry(record);
        return;
    }
    const CStateRecord::CReleased released = record.ReleaseContexts();
    try
    {
        const std::string script = CRunningScript::Name();
        const std::uint64_t lines = Ledger().Note(script + " at " + TakeFirstEntry(record));
        if (lines == 0)
            return;
        const std::string failures = released.failed == 0 ? std::string()
                                                           : ", " + std::to_string(released.failed) +
                                                                 " of them failing to leave";
        const std::string repeats =
            lines == 1 ? std::string() : " (repeated " + std::to_string(lines) + " times since)";
        LogScriptingWarning(script + " ended with " + std::to_string(released.count) +
                            (released.count == 1 ? " context" : " contexts") + " it entered still held: left now" +
                            failures + repeats);
    }
    catch (...)
    {
        // No memory for the line: the contexts are left all the same.
    }
}

}
