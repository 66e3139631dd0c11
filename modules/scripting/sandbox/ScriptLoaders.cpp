#include "scripting/sandbox/ScriptLoaders.h"

#include "scripting/ChunkLoader.h"
#include "scripting/StateRecord.h"
#include "scripting/sandbox/ProjectFiles.h"
#include "scripting/sandbox/ScriptFiles.h"

#include <lua.hpp>

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

// Lua errors unwind with longjmp through these functions: nothing with a
// destructor may be alive across a call that can raise one, so the C++
// parts live in helpers that return before Lua may raise.

namespace Quillex
{

namespace
{

/// The stack slot where load keeps the last piece its reader function gave.
const int kPieceSlot = 5;

/// Reads load's chunk from the function at index 1, piece by piece.
const char* ReadPieces(lua_State* state, void*, std::size_t* size)
{
    CStateRecord::CheckStack(state, 2, "too many nested functions");
    lua_pushvalue(state, 1);
    lua_call(state, 0, 1);
    if (lua_isnil(state, -1))
    {
        lua_pop(state, 1);
        *size = 0;
        return nullptr;
    }
    if (!lua_isstring(state, -1))
        luaL_error(state, "reader function must return a string");
    lua_replace(state, kPieceSlot);
    return lua_tolstring(state, kPieceSlot, size);
}

/// What load and loadfile answer: the function (with `environment`, a stack
/// index or 0, as its first upvalue), or nil and the message. A compile
/// that ended with a spent budget raises its error instead: a script that
/// ignored it would go on past the budget.
int LoadResult(lua_State* state, int status, int environment)
{
    if (status != LUA_OK && CStateRecord::Of(state).IsSpent())
        return lua_error(state);
    if (status != LUA_OK)
    {
        lua_pushnil(state);
        lua_insert(state, -2);
        return 2;
    }
    if (environment != 0)
    {
        lua_pushvalue(state, environment);
        if (lua_setupvalue(state, -2, 1) == nullptr)
            lua_pop(state, 1);
    }
    return 1;
}

/// load(chunk [, chunkname [, mode [, env]]]) and loadstring: the mode is
/// always text.
int LoadText(lua_State* state)
{
    const int environment = lua_isnone(state, 4) ? 0 : 4;
    std::size_t length = 0;
    const char* text = lua_tolstring(state, 1, &length);
    int status = LUA_OK;
    if (text != nullptr)
        status = CChunkLoader::LoadBuffer(state, text, length, luaL_optstring(state, 2, text));
    else
    {
        const char* name = luaL_optstring(state, 2, "=(load)");
        luaL_checktype(state, 1, LUA_TFUNCTION);
        lua_settop(state, kPieceSlot);
        status = CChunkLoader::Load(state, ReadPieces, nullptr, name);
    }
    return LoadResult(state, status, environment);
}

/// A project file being read by lua_load.
struct SFileChunk
{
    std::FILE* file;
    char buffer[LUAL_BUFFERSIZE];
};

/// The bytes of `file` as it stands, or CChunkLoader::kUnknownSize.
std::uint64_t FileSize(std::FILE* file)
{
    struct stat status;
    if (::fstat(::fileno(file), &status) != 0 || status.st_size < 0)
        return CChunkLoader::kUnknownSize;
    return static_cast<std::uint64_t>(status.st_size);
}

const char* ReadFileChunk(lua_State*, void* data, std::size_t* size)
{
    SFileChunk* chunk = static_cast<SFileChunk*>(data);
    *size = std::feof(chunk->file) ? 0 : std::fread(chunk->buffer, 1, sizeof(chunk->buffer), chunk->file);
    return *size > 0 ? chunk->buffer : nullptr;
}

/// Loads the project file `path` as text and pushes the function, or the
/// error message; answers the status. The chunk is named after `path`.
int LoadProjectFile(lua_State* state, const char* path)
{
    if (PushProjectFile(state, path) != 1)
    {
        lua_pop(state, 1);
        lua_remove(state, -2);
        return LUA_ERRFILE;
    }
    // The handle stays on the stack while loading, so a Lua error on the
    // way still closes the file when the handle is collected.
    const int handle = lua_gettop(state);
    SFileChunk chunk;
    chunk.file = static_cast<luaL_Stream*>(lua_touserdata(state, handle))->f;
    lua_pushfstring(state, "@%s", path);
    int status = CChunkLoader::Load(state, ReadFileChunk, &chunk, lua_tostring(state, -1), FileSize(chunk.file));
    if (status == LUA_OK && std::ferror(chunk.file))
    {
        lua_pop(state, 1);
        lua_pushfstring(state, "cannot read %s", path);
        status = LUA_ERRFILE;
    }
    lua_getfield(state, handle, "close");
    lua_pushvalue(state, handle);
    lua_call(state, 1, 0);
    lua_replace(state, handle);
    lua_settop(state, handle);
    return status;
}

/// loadfile(path [, mode [, env]]): a project file, as text.
int LoadFile(lua_State* state)
{
    const char* path = luaL_checkstring(state, 1);
    const int environment = lua_isnone(state, 3) ? 0 : 3;
    return LoadResult(state, LoadProjectFile(state, path), environment);
}

int DoFileContinued(lua_State* state) { return lua_gettop(state) - 1; }

/// dofile(path): runs a project file; a failure to load is an error.
int DoFile(lua_State* state)
{
    const char* path = luaL_checkstring(state, 1);
    lua_settop(state, 1);
    if (LoadProjectFile(state, path) != LUA_OK)
        return lua_error(state);
    lua_callk(state, 0, LUA_MULTRET, 0, DoFileContinued);
    return DoFileContinued(state);
}

/// Pushes the project-relative file of module `name`, or the searcher's
/// message when the name is refused; true for the file.
bool PushModulePath(lua_State* state, const char* name)
{
    try
    {
        std::string path;
        std::string reason;
        if (ScriptModulePath(name, path, reason))
        {
            lua_pushlstring(state, path.data(), path.size());
            return true;
        }
        LogRefusedPath(name, reason);
        lua_pushfstring(state, "\n\tno module '%s': %s", name, reason.c_str());
    }
    catch (const std::exception&)
    {
        lua_pushfstring(state, "\n\tno module '%s'", name);
    }
    return false;
}

/// require's searcher for the project's script folder.
int SearchProjectScripts(lua_State* state)
{
    const char* name = luaL_checkstring(state, 1);
    if (!PushModulePath(state, name))
        return 1;
    const char* path = lua_tostring(state, -1);
    const int status = LoadProjectFile(state, path);
    if (status == LUA_OK)
    {
        lua_insert(state, -2);
        return 2;
    }
    if (CStateRecord::Of(state).IsSpent())
        return lua_error(state);
    if (status == LUA_ERRFILE)
    {
        lua_pushfstring(state, "\n\t%s", lua_tostring(state, -1));
        return 1;
    }
    return luaL_error(state, "error loading module '%s' from file '%s':\n\t%s", name, path, lua_tostring(state, -1));
}

/// Leaves only the preload searcher and the project's in `package.searchers`
/// (the table package.loaders names too) of the package table on top.
void SetSearchers(lua_State* state)
{
    lua_getfield(state, -1, "searchers");
    const int count = static_cast<int>(lua_rawlen(state, -1));
    for (int i = count; i > 1; --i)
    {
        lua_pushnil(state);
        lua_rawseti(state, -2, i);
    }
    lua_pushcfunction(state, SearchProjectScripts);
    lua_rawseti(state, -2, 2);
    lua_pop(state, 1);
}

}

void InstallScriptLoaders(lua_State* state)
{
    static const luaL_Reg globals[] = {
        {"load", LoadText},
        {"loadstring", LoadText},
        {"loadfile", LoadFile},
        {"dofile", DoFile},
        {nullptr, nullptr},
    };
    lua_pushglobaltable(state);
    luaL_setfuncs(state, globals, 0);
    lua_pop(state, 1);
    lua_getglobal(state, LUA_LOADLIBNAME);
    SetSearchers(state);
    lua_pop(state, 1);
}

}
