#include "scripting/sandbox/ScriptLibraries.h"

#include "scripting/RunningScript.h"
#include "scripting/ScriptingLog.h"
#include "scripting/StateRecord.h"
#include "scripting/sandbox/ProjectFiles.h"
#include "scripting/sandbox/ScriptFiles.h"
#include "scripting/sandbox/ScriptLoaders.h"

#include <lua.hpp>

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

/// What a script keeps of os: the clock and the calendar.
const char* const kOsKept[] = {"time", "clock", "date", "difftime", nullptr};
/// What a script keeps of io: its file handles' type test, and the confined
/// and logging forms set afterwards.
const char* const kIoKept[] = {"type", nullptr};
/// Taken from package: native libraries and the probe for files anywhere.
const char* const kPackageRemoved[] = {"loadlib", "cpath", "searchpath", nullptr};

/// `text` as one log line: line breaks and other control characters are
/// written as escapes, so a script cannot forge lines of its own.
std::string OneLine(const char* text, std::size_t length)
{
    std::string line;
    line.reserve(length);
    for (std::size_t i = 0; i < length; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n')
            line += "\\n";
        else if ((c < 0x20 && c != '\t') || c == 0x7f)
        {
            char escape[8];
            std::snprintf(escape, sizeof(escape), "\\%03u", static_cast<unsigned>(c));
            line += escape;
        }
        else
            line += static_cast<char>(c);
    }
    return line;
}

/// Writes what the running script printed as one Info line naming it.
void LogOutput(const char* text, std::size_t length)
{
    try
    {
        LogScriptingInfo(CRunningScript::Name() + ": " + OneLine(text, length));
    }
    catch (const std::exception&)
    {
        // Output that cannot be logged is dropped, as with no log.
    }
}

/// print(...): the values through tostring, tab-separated, on one line.
int Print(lua_State* state)
{
    const int count = lua_gettop(state);
    CStateRecord::CheckStack(state, 2 * count + 2, "too many arguments");
    lua_getglobal(state, "tostring");
    const int tostring = lua_gettop(state);
    for (int i = 1; i <= count; ++i)
    {
        if (i > 1)
            lua_pushliteral(state, "\t");
        lua_pushvalue(state, tostring);
        lua_pushvalue(state, i);
        lua_call(state, 1, 1);
        if (!lua_isstring(state, -1))
            return luaL_error(state, LUA_QL("tostring") " must return a string to " LUA_QL("print"));
    }
    lua_concat(state, lua_gettop(state) - tostring);
    std::size_t length = 0;
    const char* text = lua_tolstring(state, -1, &length);
    LogOutput(text, length);
    return 0;
}

/// io.write(...): strings and numbers, one log line per call (a final line
/// break is the line's end).
int Write(lua_State* state)
{
    const int count = lua_gettop(state);
    for (int i = 1; i <= count; ++i)
        luaL_checklstring(state, i, nullptr);
    if (count == 0)
        return 0;
    lua_concat(state, count);
    std::size_t length = 0;
    const char* text = lua_tolstring(state, -1, &length);
    if (length > 0 && text[length - 1] == '\n')
        --length;
    LogOutput(text, length);
    return 0;
}

/// True when `name` is one of `kept` (null-terminated).
bool IsKept(const char* name, const char* const* kept)
{
    for (; *kept != nullptr; ++kept)
        if (std::strcmp(name, *kept) == 0)
            return true;
    return false;
}

/// Removes every entry of the global table `library` whose name is not
/// `kept`. The table itself stays (package.loaded names it too).
void KeepOnly(lua_State* state, const char* library, const char* const* kept)
{
    lua_getglobal(state, library);
    lua_pushnil(state);
    while (lua_next(state, -2) != 0)
    {
        lua_pop(state, 1);
        if (lua_type(state, -1) != LUA_TSTRING || !IsKept(lua_tostring(state, -1), kept))
        {
            lua_pushvalue(state, -1);
            lua_pushnil(state);
            lua_rawset(state, -4);
        }
    }
    lua_pop(state, 1);
}

/// Sets `library`.`name` to nil for each of `names`.
void Remove(lua_State* state, const char* library, const char* const* names)
{
    lua_getglobal(state, library);
    for (; *names != nullptr; ++names)
    {
        lua_pushnil(state);
        lua_setfield(state, -2, *names);
    }
    lua_pop(state, 1);
}

/// Pushes where require looks, for scripts to read (require itself goes
/// by the project folder of the moment).
void PushModuleFolder(lua_State* state)
{
    try
    {
        const std::string folder = ProjectFolder();
        const std::string path = (folder.empty() ? std::string() : folder + "/") + "Common/AIScripting/?.lua";
        lua_pushlstring(state, path.data(), path.size());
    }
    catch (const std::exception&)
    {
        lua_pushliteral(state, "Common/AIScripting/?.lua");
    }
}

/// Hides the file handles' metatable from getmetatable: a __gc a script
/// stored there would run, with Lua's hooks off, whenever a handle is
/// collected, beyond the reach of the instruction budget.
void ProtectFileMetatable(lua_State* state)
{
    luaL_getmetatable(state, LUA_FILEHANDLE);
    if (lua_istable(state, -1))
    {
        lua_pushboolean(state, 0);
        lua_setfield(state, -2, "__metatable");
    }
    lua_pop(state, 1);
}

void OpenLibraries(lua_State* state)
{
    static const luaL_Reg libraries[] = {
        {"_G", luaopen_base},
        {LUA_LOADLIBNAME, luaopen_package},
        {LUA_TABLIBNAME, luaopen_table},
        {LUA_STRLIBNAME, luaopen_string},
        {LUA_MATHLIBNAME, luaopen_math},
        {LUA_COLIBNAME, luaopen_coroutine},
        {LUA_BITLIBNAME, luaopen_bit32},
        {LUA_OSLIBNAME, luaopen_os},
        {LUA_IOLIBNAME, luaopen_io},
    };
    for (const luaL_Reg& library : libraries)
    {
        luaL_requiref(state, library.name, library.func, 1);
        lua_pop(state, 1);
    }
}

}

int OpenScriptLibraries(lua_State* state)
{
    OpenLibraries(state);
    KeepOnly(state, LUA_OSLIBNAME, kOsKept);
    KeepOnly(state, LUA_IOLIBNAME, kIoKept);
    static const char* const dump[] = {"dump", nullptr};
    Remove(state, LUA_STRLIBNAME, dump);
    Remove(state, LUA_LOADLIBNAME, kPackageRemoved);

    lua_register(state, "print", Print);
    lua_getglobal(state, LUA_IOLIBNAME);
    InstallScriptFiles(state);
    lua_pushcfunction(state, Write);
    lua_setfield(state, -2, "write");
    lua_pop(state, 1);
    ProtectFileMetatable(state);

    InstallScriptLoaders(state);
    lua_getglobal(state, LUA_LOADLIBNAME);
    PushModuleFolder(state);
    lua_setfield(state, -2, "path");
    lua_pop(state, 1);
    return 0;
}

}
