#include "scripting/BudgetedLibrary.h"

#include "scripting/LuaPatterns.h"
#include "scripting/LuaSort.h"
#include "scripting/RunningScript.h"
#include "scripting/ScriptingLog.h"
#include "scripting/StateRecord.h"

#include <lua.hpp>
#include <luabind/detail/class_registry.hpp>

#include <cstdio>
#include <cstring>
#include <string>

namespace Quillex
{

namespace
{

/// Room for the name of the script that set a finaliser.
constexpr std::size_t kNameSize = 256;

/// Calls the function the running C closure wraps (its upvalue 1) with the
/// arguments the closure was given, keeping `results` of its results (or
/// LUA_MULTRET); answers how many values are then on the stack.
int CallWrapped(lua_State* lua, int results)
{
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, results);
    return lua_gettop(lua);
}

/// The end of pcall and xpcall, as Lua's own: the status in slot 1 and the
/// results or the error after it; but a spent budget's error goes on.
int FinishProtected(lua_State* lua, bool succeeded)
{
    if (!succeeded && CStateRecord::Of(lua).IsSpent())
        return lua_error(lua);
    bool refused = false;
    if (!CStateRecord::HasStack(lua, 1, refused))
    {
        // Lua's own text for no memory is never collected: pushing it takes none.
        lua_settop(lua, 0);
        lua_pushboolean(lua, 0);
        lua_pushstring(lua, refused ? "not enough memory" : "stack overflow");
        return 2;
    }
    lua_pushboolean(lua, succeeded ? 1 : 0);
    lua_replace(lua, 1);
    return lua_gettop(lua);
}

/// Where pcall and xpcall go on after the called function yielded.
int ContinueProtected(lua_State* lua)
{
    const int status = lua_getctx(lua, nullptr);
    return FinishProtected(lua, status == LUA_YIELD);
}

int BudgetedPcall(lua_State* lua)
{
    luaL_checkany(lua, 1);
    lua_pushnil(lua);   // the slot of the status
    lua_insert(lua, 1);
    const int status = lua_pcallk(lua, lua_gettop(lua) - 2, LUA_MULTRET, 0, 0, ContinueProtected);
    return FinishProtected(lua, status == LUA_OK);
}

/// The message handler xpcall installs: the script's handler (upvalue 1),
/// unless the budget is spent (then Lua may be calling it with hooks off).
int BudgetedHandler(lua_State* lua)
{
    if (CStateRecord::Of(lua).IsSpent())
        return 1;
    CallWrapped(lua, 1);
    return 1;
}

int BudgetedXpcall(lua_State* lua)
{
    const int count = lua_gettop(lua);
    luaL_argcheck(lua, count >= 2, 2, "value expected");
    // f, handler -> handler, f; then the handler wrapped.
    lua_pushvalue(lua, 1);
    lua_copy(lua, 2, 1);
    lua_replace(lua, 2);
    lua_pushvalue(lua, 1);
    lua_pushcclosure(lua, BudgetedHandler, 1);
    lua_replace(lua, 1);
    const int status = lua_pcallk(lua, count - 2, LUA_MULTRET, 1, 0, ContinueProtected);
    return FinishProtected(lua, status == LUA_OK);
}

/// coroutine.resume (upvalue 1), passing a spent budget's error on. The
/// coroutine is the running thread while it runs, for the watchdog.
int BudgetedResume(lua_State* lua)
{
    CStateRecord& record = CStateRecord::Of(lua);
    lua_State* coroutine = lua_tothread(lua, 1);
    if (coroutine != nullptr)
        record.SetRunning(coroutine);
    CallWrapped(lua, LUA_MULTRET);
    record.SetRunning(lua);
    if (lua_toboolean(lua, 1) == 0 && record.IsSpent())
    {
        lua_settop(lua, 2);
        return lua_error(lua);
    }
    return lua_gettop(lua);
}

/// The function coroutine.wrap makes (upvalue 1: its coroutine), as Lua's
/// own, but the coroutine is the running thread while it runs.
int BudgetedWrapped(lua_State* lua)
{
    lua_State* coroutine = lua_tothread(lua, lua_upvalueindex(1));
    const int count = lua_gettop(lua);
    bool refused = false;
    if (!CStateRecord::HasStack(coroutine, count, refused))
        return refused ? CStateRecord::RaiseMemoryError(lua) : luaL_error(lua, "too many arguments to resume");
    if (lua_status(coroutine) == LUA_OK && lua_gettop(coroutine) == 0)
        return luaL_error(lua, "cannot resume dead coroutine");
    lua_xmove(lua, coroutine, count);
    CStateRecord& record = CStateRecord::Of(lua);
    record.SetRunning(coroutine);
    const int status = lua_resume(coroutine, lua, count);
    record.SetRunning(lua);
    if (status == LUA_OK || status == LUA_YIELD)
    {
        const int results = lua_gettop(coroutine);
        if (!CStateRecord::HasStack(lua, results + 1, refused))
        {
            lua_pop(coroutine, results);
            return refused ? CStateRecord::RaiseMemoryError(lua) : luaL_error(lua, "too many results to resume");
        }
        lua_xmove(coroutine, lua, results);
        return results;
    }
    lua_xmove(coroutine, lua, 1);
    if (record.IsSpent())
        return lua_error(lua);
    if (lua_isstring(lua, -1))
    {
        // The caller's position before the message, as Lua's wrap does.
        luaL_where(lua, 1);
        lua_insert(lua, -2);
        lua_concat(lua, 2);
    }
    return lua_error(lua);
}

/// coroutine.wrap.
int BudgetedWrap(lua_State* lua)
{
    luaL_checktype(lua, 1, LUA_TFUNCTION);
    lua_State* coroutine = lua_newthread(lua);
    lua_pushvalue(lua, 1);
    lua_xmove(lua, coroutine, 1);
    lua_pushcclosure(lua, BudgetedWrapped, 1);
    return 1;
}

/// string.rep (upvalue 1), its bytes counted against the budgets once made
/// (a refused allocation stays a memory error). The arguments are checked
/// here, so that their errors name the function as the caller called it.
int BudgetedRep(lua_State* lua)
{
    std::size_t length = 0;
    std::size_t separator = 0;
    luaL_checklstring(lua, 1, &length);
    const int count = luaL_checkint(lua, 2);
    luaL_optlstring(lua, 3, "", &separator);
    CStateRecord& record = CStateRecord::Of(lua);
    record.Charge(lua, 0);
    CallWrapped(lua, 1);
    const double bytes = count > 0 ? static_cast<double>(count) * static_cast<double>(length + separator) : 0.0;
    record.Charge(lua, static_cast<std::int64_t>(bytes / CStateRecord::kBytesPerInstruction));
    return 1;
}

/// collectgarbage (upvalue 1): a full collection or a step walks the heap,
/// which counts against the budgets. The arguments are checked here too.
int BudgetedCollectGarbage(lua_State* lua)
{
    static const char* const options[] = {"stop",     "restart",    "collect",     "count",
                                          "step",     "setpause",   "setstepmul",  "setmajorinc",
                                          "isrunning", "generational", "incremental", nullptr};
    const int option = luaL_checkoption(lua, 1, "collect", options);
    luaL_optint(lua, 2, 0);
    const bool walks = std::strcmp(options[option], "collect") == 0 || std::strcmp(options[option], "step") == 0;
    CStateRecord& record = CStateRecord::Of(lua);
    record.Charge(lua, 0);
    const std::size_t heap = record.inUse;
    const int results = CallWrapped(lua, LUA_MULTRET);
    if (walks)
        record.Charge(lua, static_cast<std::int64_t>(heap / CStateRecord::kBytesPerInstruction));
    return results;
}

/// Runs the coroutine `thread` (finaliser and object on its stack) as a
/// script named `setBy` would run. No Lua error leaves lua_resume.
int ResumeFinaliser(lua_State* thread, lua_State* from, const char* setBy) noexcept
{
    try
    {
        const std::string name(setBy);
        const CRunningScript running("finaliser of", name, nullptr);
        CStateRecord& record = CStateRecord::Of(thread);
        record.SetRunning(thread);
        const int status = lua_resume(thread, from, 1);
        record.SetRunning(from);
        return status;
    }
    catch (...)
    {
        return LUA_ERRMEM;
    }
}

void LogFinaliserFailure(const char* setBy, const char* text) noexcept
{
    try
    {
        LogScriptingError(std::string("The finaliser set by ") + setBy + " failed: " +
                          (text != nullptr ? text : "(error object is not a string)"));
    }
    catch (...)
    {
        // No memory for the line.
    }
}

// The registry key of the coroutine kept for finalisers (false while
// none is kept, or while it runs one).
const char kFinaliserThread = 0;

/// Pushes the coroutine to run a finaliser in: the one kept, taken out of
/// the registry while it runs (a finaliser may run others), or a new one.
/// Lua runs the pending finalisers back to back with its collector stopped,
/// so a coroutine made for each would stay as garbage until the last has
/// run, and at the cap the rest would find no memory.
int TakeFinaliserThread(lua_State* lua)
{
    lua_rawgetp(lua, LUA_REGISTRYINDEX, &kFinaliserThread);
    if (lua_isthread(lua, -1))
    {
        lua_pushboolean(lua, 0);
        lua_rawsetp(lua, LUA_REGISTRYINDEX, &kFinaliserThread);
        return 1;
    }
    lua_newthread(lua);
    return 1;
}

/// Keeps the coroutine on top of the stack (popped), which ran a finaliser
/// to its end, for the next one. The registry's entry exists from Install,
/// so this allocates nothing.
void KeepFinaliserThread(lua_State* lua)
{
    lua_settop(lua_tothread(lua, -1), 0);
    lua_rawsetp(lua, LUA_REGISTRYINDEX, &kFinaliserThread);
}

/// Calls the function and the object on top of `lua`'s stack (popping
/// both) in a coroutine, which the count hook reaches (Lua runs finalisers
/// with hooks off), as the finaliser set by `setBy`. A failure is logged
/// and the finaliser dropped, also when there is no memory for the
/// coroutine. True when the budget is spent: the error is then left on the
/// stack, to be raised so that the call that let the collector run ends;
/// the recovery collection after a refusal (StateRecord.h) goes on instead.
bool CallFinaliser(lua_State* lua, const char* setBy)
{
    const char* const name = setBy != nullptr ? setBy : "a script";
    lua_pushcfunction(lua, TakeFinaliserThread);
    if (lua_pcall(lua, 0, 1, 0) != LUA_OK)
    {
        LogFinaliserFailure(name, lua_tostring(lua, -1));
        lua_pop(lua, 3);
        return false;
    }
    lua_State* thread = lua_tothread(lua, -1);
    lua_insert(lua, -3);
    lua_xmove(lua, thread, 2);
    const int status = ResumeFinaliser(thread, lua, name);
    if (status == LUA_OK)
    {
        KeepFinaliserThread(lua);
        return false;
    }
    // A coroutine that yielded or failed is not reused.
    if (status == LUA_YIELD)
    {
        lua_pop(lua, 1);
        return false;
    }
    LogFinaliserFailure(name, lua_tostring(thread, -1));
    const CStateRecord& record = CStateRecord::Of(lua);
    const bool spent = record.IsSpent() && !record.recovering;
    if (spent)
        lua_xmove(thread, lua, 1);
    lua_remove(lua, spent ? -2 : -1);
    return spent;
}

/// CallFinaliser as a finaliser's end: raises what it leaves.
int RunFinaliser(lua_State* lua, const char* setBy)
{
    return CallFinaliser(lua, setBy) ? lua_error(lua) : 0;
}

/// Writes the running script's name into `text`.
void RunningName(char* text, std::size_t size) noexcept
{
    try
    {
        std::snprintf(text, size, "%s", CRunningScript::Name().c_str());
    }
    catch (...)
    {
        std::snprintf(text, size, "a script");
    }
}

// Registry keys: the table of finalised tables (weak keys) to their
// sentinels, and the sentinels' metatable.
const char kSentinels = 0;
const char kSentinelMetatable = 0;

/// Pushes the registry table under `key`, made by `make` on first use.
void PushRegistryTable(lua_State* lua, const void* key, void (*make)(lua_State*))
{
    lua_rawgetp(lua, LUA_REGISTRYINDEX, key);
    if (lua_istable(lua, -1))
        return;
    lua_pop(lua, 1);
    make(lua);
    lua_pushvalue(lua, -1);
    lua_rawsetp(lua, LUA_REGISTRYINDEX, key);
}

/// A sentinel's finaliser: the __gc its table's metatable holds now, run
/// on the table as Lua would have run it, but where the hook works. The
/// sentinel's user value holds the table and the name of the script that
/// set the metatable.
int RunTableFinaliser(lua_State* lua)
{
    lua_getuservalue(lua, 1);
    if (!lua_istable(lua, -1))
        return 0;
    lua_rawgeti(lua, -1, 2);
    const char* setBy = lua_tostring(lua, -1);
    lua_rawgeti(lua, -2, 1);
    if (!lua_getmetatable(lua, -1))
        return 0;
    lua_pushliteral(lua, "__gc");
    lua_rawget(lua, -2);
    if (lua_isnil(lua, -1))
        return 0;
    lua_pushvalue(lua, -3);
    return RunFinaliser(lua, setBy);
}

void MakeSentinels(lua_State* lua)
{
    lua_newtable(lua);
    lua_createtable(lua, 0, 1);
    lua_pushliteral(lua, "k");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
}

void MakeSentinelMetatable(lua_State* lua)
{
    lua_createtable(lua, 0, 1);
    lua_pushcfunction(lua, RunTableFinaliser);
    lua_setfield(lua, -2, "__gc");
}

/// Gives the table at index 1 a sentinel, unless it has one: an empty
/// userdata with a finaliser, kept by the table alone (an ephemeron), so it
/// is finalised when the table is.
void AddSentinel(lua_State* lua)
{
    PushRegistryTable(lua, &kSentinels, MakeSentinels);
    lua_pushvalue(lua, 1);
    lua_rawget(lua, -2);
    const bool present = !lua_isnil(lua, -1);
    lua_pop(lua, 1);
    if (present)
    {
        lua_pop(lua, 1);
        return;
    }
    char name[kNameSize];
    RunningName(name, sizeof(name));
    lua_pushvalue(lua, 1);
    lua_newuserdata(lua, 0);
    lua_createtable(lua, 2, 0);
    lua_pushvalue(lua, 1);
    lua_rawseti(lua, -2, 1);
    lua_pushstring(lua, name);
    lua_rawseti(lua, -2, 2);
    lua_setuservalue(lua, -2);
    PushRegistryTable(lua, &kSentinelMetatable, MakeSentinelMetatable);
    lua_setmetatable(lua, -2);
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
}

/// setmetatable. Lua marks a table for finalisation when its new metatable
/// holds a __gc, and then runs the __gc of the moment with hooks off, where
/// a loop could not be ended, also one a script stores there later. So Lua
/// never sees the __gc while the metatable is set: the table gets a
/// sentinel instead, whose finaliser runs that __gc in a coroutine.
int BudgetedSetMetatable(lua_State* lua)
{
    const int type = lua_type(lua, 2);
    luaL_checktype(lua, 1, LUA_TTABLE);
    luaL_argcheck(lua, type == LUA_TNIL || type == LUA_TTABLE, 2, "nil or table expected");
    if (luaL_getmetafield(lua, 1, "__metatable"))
        return luaL_error(lua, "cannot change a protected metatable");
    lua_settop(lua, 2);
    bool finalised = false;
    if (type == LUA_TTABLE)
    {
        lua_pushliteral(lua, "__gc");
        lua_rawget(lua, 2);
        finalised = !lua_isnil(lua, -1);
        lua_pushliteral(lua, "__gc");
        lua_pushnil(lua);
        lua_rawset(lua, 2);
    }
    lua_pushvalue(lua, 2);
    lua_setmetatable(lua, 1);
    if (finalised)
    {
        lua_pushliteral(lua, "__gc");
        lua_insert(lua, -2);
        lua_rawset(lua, 2);
        AddSentinel(lua);
    }
    lua_settop(lua, 1);
    return 1;
}

/// The shared instance metatable's __index while the library's finaliser
/// runs after a script's `__finalize` has: it finds no `__finalize` (upvalue
/// 1: the library's own __index), so the library does not call it again
/// with hooks off, and its own part runs.
int IndexWithoutFinalize(lua_State* lua)
{
    const char* key = lua_tostring(lua, 2);
    if (lua_type(lua, 2) == LUA_TSTRING && std::strcmp(key, "__finalize") == 0)
    {
        lua_pushnil(lua);
        return 1;
    }
    CallWrapped(lua, 1);
    return 1;
}

/// Calls the library's finaliser (upvalue 1 of the running function) on the
/// object at index 1 with the object's metatable's __index replaced by
/// IndexWithoutFinalize (upvalue 2, made once: the finaliser runs where
/// there may be no memory).
void CallLibraryFinaliserAlone(lua_State* lua)
{
    if (!lua_getmetatable(lua, 1))
        return;
    const int metatable = lua_gettop(lua);
    lua_getfield(lua, metatable, "__index");
    const int index = lua_gettop(lua);
    lua_pushvalue(lua, lua_upvalueindex(2));
    lua_setfield(lua, metatable, "__index");
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_pushvalue(lua, 1);
    const int status = lua_pcall(lua, 1, 0, 0);
    lua_pushvalue(lua, index);
    lua_setfield(lua, metatable, "__index");
    if (status != LUA_OK)
        lua_error(lua);
    lua_settop(lua, metatable - 1);
}

/// The __gc of every binding-library object (upvalue 1: the library's own;
/// 2: IndexWithoutFinalize; 3: the name "__finalize", kept so that looking
/// it up, here and in the library, makes no new string).
/// The library calls the `__finalize` a script gave the object's class,
/// which Lua would run with hooks off: that one runs in a coroutine first,
/// then the library's finaliser without it, so the native part is freed
/// also when the script's part failed. Objects without one (nearly all) go
/// straight through.
int RunObjectFinaliser(lua_State* lua)
{
    lua_settop(lua, 1);
    lua_pushvalue(lua, lua_upvalueindex(3));
    lua_gettable(lua, 1);
    if (lua_isnil(lua, -1))
    {
        lua_pop(lua, 1);
        lua_pushvalue(lua, lua_upvalueindex(1));
        lua_pushvalue(lua, 1);
        lua_call(lua, 1, 0);
        return 0;
    }
    lua_pushvalue(lua, 1);
    const bool spent = CallFinaliser(lua, "a class's __finalize");
    CallLibraryFinaliserAlone(lua);
    return spent ? lua_error(lua) : 0;
}

/// Wraps the __gc of the binding library's instance metatable, which all
/// of its objects share, whatever their class. The __index the library's
/// finaliser meets is made from the metatable's own now: the library looks
/// up nothing but `__finalize` there.
void WrapObjectFinaliser(lua_State* lua)
{
    lua_rawgeti(lua, LUA_REGISTRYINDEX, luabind::detail::class_registry::get_registry(lua)->cpp_instance());
    if (lua_istable(lua, -1))
    {
        lua_getfield(lua, -1, "__gc");
        if (lua_tocfunction(lua, -1) != nullptr)
        {
            lua_getfield(lua, -2, "__index");
            lua_pushcclosure(lua, IndexWithoutFinalize, 1);
            lua_pushliteral(lua, "__finalize");
            lua_pushcclosure(lua, RunObjectFinaliser, 3);
            lua_setfield(lua, -2, "__gc");
        }
        else
            lua_pop(lua, 1);
    }
    lua_pop(lua, 1);
}

/// Replaces the field `name` of the table on top of the stack by `function`
/// with the old value as its upvalue; nothing when the field is not there.
void WrapField(lua_State* lua, const char* name, lua_CFunction function)
{
    lua_getfield(lua, -1, name);
    if (lua_isnil(lua, -1))
    {
        lua_pop(lua, 1);
        return;
    }
    lua_pushcclosure(lua, function, 1);
    lua_setfield(lua, -2, name);
}

/// Runs WrapField on the global table `library`, when there is one.
void WrapLibraryField(lua_State* lua, const char* library, const char* name, lua_CFunction function)
{
    lua_getglobal(lua, library);
    if (lua_istable(lua, -1))
        WrapField(lua, name, function);
    lua_pop(lua, 1);
}

}

void CBudgetedLibrary::Install(lua_State* lua)
{
    lua_pushcfunction(lua, BudgetedPcall);
    lua_setglobal(lua, "pcall");
    lua_pushcfunction(lua, BudgetedXpcall);
    lua_setglobal(lua, "xpcall");
    lua_pushglobaltable(lua);
    WrapField(lua, "setmetatable", BudgetedSetMetatable);
    lua_pop(lua, 1);
    WrapLibraryField(lua, "coroutine", "resume", BudgetedResume);
    lua_getglobal(lua, "coroutine");
    if (lua_istable(lua, -1))
    {
        lua_pushcfunction(lua, BudgetedWrap);
        lua_setfield(lua, -2, "wrap");
    }
    lua_pop(lua, 1);
    WrapLibraryField(lua, "string", "rep", BudgetedRep);
    lua_pushglobaltable(lua);
    WrapField(lua, "collectgarbage", BudgetedCollectGarbage);
    lua_pop(lua, 1);
    CLuaPatterns::Install(lua);
    CLuaSort::Install(lua);
    WrapObjectFinaliser(lua);
    lua_pushboolean(lua, 0);
    lua_rawsetp(lua, LUA_REGISTRYINDEX, &kFinaliserThread);
}

}
