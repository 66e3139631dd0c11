#include "BudgetedLibrary.h"

#include "RunningScript.h"
#include "ScriptingLog.h"
#include "StateRecord.h"

#include <lua.hpp>

#include <cstdio>
#include <string>

namespace Quillex
{

namespace
{

/// Room for the name of the script that set a finaliser.
constexpr std::size_t kNameSize = 256;

/// The end of pcall and xpcall, as Lua's own: the status in slot 1 and the
/// results or the error after it; but a spent budget's error goes on.
int FinishProtected(lua_State* lua, bool succeeded)
{
    if (!succeeded && CStateRecord::Of(lua).IsSpent())
        return lua_error(lua);
    if (!lua_checkstack(lua, 1))
    {
        lua_settop(lua, 0);
        lua_pushboolean(lua, 0);
        lua_pushstring(lua, "stack overflow");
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
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, 1);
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

/// coroutine.resume (upvalue 1), passing a spent budget's error on.
int BudgetedResume(lua_State* lua)
{
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    if (lua_toboolean(lua, 1) == 0 && CStateRecord::Of(lua).IsSpent())
    {
        lua_settop(lua, 2);
        return lua_error(lua);
    }
    return lua_gettop(lua);
}

/// Runs the coroutine `thread` (finaliser and object on its stack) as a
/// script named `setBy` would run. No Lua error leaves lua_resume.
int ResumeFinaliser(lua_State* thread, lua_State* from, const char* setBy) noexcept
{
    try
    {
        const std::string name(setBy);
        const CRunningScript running("finaliser of", name, nullptr);
        return lua_resume(thread, from, 1);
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

/// The wrapped __gc: the script's finaliser (upvalue 1) in a new coroutine,
/// which the count hook reaches, named after the script that set it
/// (upvalue 2). A failure is logged; once the budget is spent it goes on.
int RunFinaliser(lua_State* lua)
{
    const char* setBy = lua_tostring(lua, lua_upvalueindex(2));
    lua_State* thread = lua_newthread(lua);
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_pushvalue(lua, 1);
    lua_xmove(lua, thread, 2);
    const int status = ResumeFinaliser(thread, lua, setBy != nullptr ? setBy : "a script");
    if (status == LUA_OK || status == LUA_YIELD)
        return 0;
    LogFinaliserFailure(setBy, lua_tostring(thread, -1));
    if (!CStateRecord::Of(lua).IsSpent())
        return 0;
    lua_xmove(thread, lua, 1);
    return lua_error(lua);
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

/// Replaces the __gc function of the metatable at `index` by RunFinaliser.
void WrapFinaliser(lua_State* lua, int index)
{
    lua_pushliteral(lua, "__gc");
    lua_rawget(lua, index);
    if (!lua_isfunction(lua, -1) || lua_tocfunction(lua, -1) == RunFinaliser)
    {
        lua_pop(lua, 1);
        return;
    }
    char name[kNameSize];
    RunningName(name, sizeof(name));
    lua_pushstring(lua, name);
    lua_pushcclosure(lua, RunFinaliser, 2);
    lua_pushliteral(lua, "__gc");
    lua_insert(lua, -2);
    lua_rawset(lua, index);
}

/// setmetatable or debug.setmetatable (upvalue 1) with the finaliser wrapped.
int BudgetedSetMetatable(lua_State* lua)
{
    if (lua_type(lua, 2) == LUA_TTABLE)
        WrapFinaliser(lua, 2);
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    return lua_gettop(lua);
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
    WrapLibraryField(lua, "debug", "setmetatable", BudgetedSetMetatable);
}

}
