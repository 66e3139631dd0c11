#include "scripting/sandbox/ScriptFiles.h"

#include "scripting/StateRecord.h"
#include "scripting/sandbox/ProjectFiles.h"

#include <lua.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

// Lua errors unwind with longjmp through these functions: nothing with a
// destructor may be alive across a call that can raise one, so the C++
// parts live in helpers that return before Lua may raise.

namespace Quillex
{

namespace
{

/// The most read formats io.lines keeps for its iterator (Lua's own limit).
const int kMaxLineFormats = LUA_MINSTACK - 3;

/// The handle's close: plain fclose (the standard streams never become
/// script handles, so there is nothing to keep open).
int CloseStream(lua_State* state)
{
    luaL_Stream* stream = static_cast<luaL_Stream*>(luaL_checkudata(state, 1, LUA_FILEHANDLE));
    return luaL_fileresult(state, std::fclose(stream->f) == 0, nullptr);
}

/// Opens `path` into `stream`; on failure leaves it closed and pushes the
/// message. Answers the errno value, 0 on success.
int OpenInto(lua_State* state, luaL_Stream* stream, const char* path)
{
    try
    {
        SFileFailure failure;
        stream->f = OpenProjectFile(path, failure);
        if (stream->f != nullptr)
        {
            stream->closef = CloseStream;
            return 0;
        }
        lua_pushlstring(state, failure.message.data(), failure.message.size());
        return failure.code != 0 ? failure.code : EACCES;
    }
    catch (const std::exception&)
    {
        lua_pushfstring(state, "%s: %s", path, std::strerror(ENOMEM));
        return ENOMEM;
    }
}

/// Logs and pushes the refusal of `mode` for `path` (nil and the message).
void PushModeRefusal(lua_State* state, const char* path, const char* mode)
{
    lua_pushnil(state);
    lua_pushfstring(state, "%s: mode '%s' refused, scripts may only read files", path, mode);
    try
    {
        LogRefusedPath(path, std::string("mode '") + mode + "' refused");
    }
    catch (const std::exception&)
    {
        // The refusal stands without its log line.
    }
}

/// io.open(path [, mode]): read modes only.
int OpenFile(lua_State* state)
{
    const char* path = luaL_checkstring(state, 1);
    const char* mode = luaL_optstring(state, 2, "r");
    if (std::strcmp(mode, "r") == 0 || std::strcmp(mode, "rb") == 0)
        return PushProjectFile(state, path);
    PushModeRefusal(state, path, mode);
    lua_pushinteger(state, EACCES);
    return 3;
}

/// The iterator of io.lines: reads with the kept formats and closes the
/// file at its end, as Lua's own does.
int ReadLines(lua_State* state)
{
    const luaL_Stream* stream = static_cast<const luaL_Stream*>(lua_touserdata(state, lua_upvalueindex(1)));
    if (stream->closef == nullptr)
        return luaL_error(state, "file is already closed");
    const int formats = static_cast<int>(lua_tointeger(state, lua_upvalueindex(2)));
    lua_settop(state, 0);
    CStateRecord::CheckStack(state, formats + 2, "too many arguments");
    lua_getfield(state, lua_upvalueindex(1), "read");
    lua_pushvalue(state, lua_upvalueindex(1));
    for (int i = 1; i <= formats; ++i)
        lua_pushvalue(state, lua_upvalueindex(2 + i));
    lua_call(state, formats + 1, LUA_MULTRET);
    const int results = lua_gettop(state);
    if (results > 0 && !lua_isnil(state, 1))
        return results;
    if (results > 1 && lua_isstring(state, 2))
        return luaL_error(state, "%s", lua_tostring(state, 2));
    lua_getfield(state, lua_upvalueindex(1), "close");
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_call(state, 1, 0);
    return 0;
}

/// io.lines(path, ...): a named file only (no standard input).
int LinesOfFile(lua_State* state)
{
    const char* path = luaL_checkstring(state, 1);
    const int formats = lua_gettop(state) - 1;
    luaL_argcheck(state, formats <= kMaxLineFormats, kMaxLineFormats + 2, "too many arguments");
    if (PushProjectFile(state, path) != 1)
        return luaL_error(state, "%s", lua_tostring(state, -2));
    lua_replace(state, 1);
    lua_pushinteger(state, formats);
    lua_insert(state, 2);
    lua_pushcclosure(state, ReadLines, formats + 2);
    return 1;
}

/// io.close(file): the file must be given (the default output is the
/// engine's own standard output).
int CloseFile(lua_State* state)
{
    luaL_checkudata(state, 1, LUA_FILEHANDLE);
    lua_getfield(state, 1, "close");
    lua_pushvalue(state, 1);
    lua_call(state, 1, LUA_MULTRET);
    return lua_gettop(state) - 1;
}

}

int PushProjectFile(lua_State* state, const char* path)
{
    // The handle exists, closed, before the file is opened: a memory error
    // after the open would otherwise leak the file.
    luaL_Stream* stream = static_cast<luaL_Stream*>(lua_newuserdata(state, sizeof(luaL_Stream)));
    stream->f = nullptr;
    stream->closef = nullptr;
    luaL_setmetatable(state, LUA_FILEHANDLE);
    const int error = OpenInto(state, stream, path);
    if (error == 0)
        return 1;
    lua_pushnil(state);
    lua_replace(state, -3);
    lua_pushinteger(state, error);
    return 3;
}

void InstallScriptFiles(lua_State* state)
{
    static const luaL_Reg functions[] = {
        {"open", OpenFile},
        {"lines", LinesOfFile},
        {"close", CloseFile},
        {nullptr, nullptr},
    };
    luaL_setfuncs(state, functions, 0);
}

}
