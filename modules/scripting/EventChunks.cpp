/*
 * Compiles event texts and keeps the resulting functions in the Lua registry, so that an unchanged
 * text is not compiled again. Two tables, keyed by the owner's address, hold the function and the
 * revision it came from; a differing revision means a new compile. The longer Load first tries the
 * caller's own registry reference, then falls back to those tables. Either way one value is left
 * on the stack: the function, or the error message when the status is not LUA_OK.
 */
#include "scripting/EventChunks.h"

#include "scripting/ChunkLoader.h"

#include <lua.hpp>

#include <atomic>

namespace Quillex
{

namespace
{

// The registry keys of the two tables: owner -> function, owner -> revision.
const char kFunctions = 0;
// Only the addresses serve as keys, so the equal values do not matter.
const char kRevisions = 0;

/// Pushes the registry table under `key`, creating it on first use.
void PushTable(lua_State* state, const void* key)
{
    lua_rawgetp(state, LUA_REGISTRYINDEX, key);
    if (lua_istable(state, -1))
        return;
    lua_pop(state, 1);
    lua_newtable(state);
    lua_pushvalue(state, -1);
    lua_rawsetp(state, LUA_REGISTRYINDEX, key);
}

/// Pushes the kept function when it was compiled from `revision`; false
/// (nothing pushed) otherwise.
bool PushKept(lua_State* state, const void* owner, int64_t revision)
{
    PushTable(state, &kRevisions);
    lua_rawgetp(state, -1, owner);
    // An unknown owner reads as nil, which lua_tointeger turns into 0: without the number test,
    // revision 0 would match it.
    const bool current = lua_isnumber(state, -1) && lua_tointeger(state, -1) == static_cast<lua_Integer>(revision);
    lua_pop(state, 2);
    if (!current)
        return false;
    PushTable(state, &kFunctions);
    lua_rawgetp(state, -1, owner);
    lua_remove(state, -2);
    if (lua_isfunction(state, -1))
        return true;
    lua_pop(state, 1);
    return false;
}

/// Keeps the function on top of the stack (it stays there) for `owner`.
void Keep(lua_State* state, const void* owner, int64_t revision)
{
    PushTable(state, &kFunctions);
    lua_pushvalue(state, -2);
    lua_rawsetp(state, -2, owner);
    lua_pop(state, 1);
    // The revision goes in last: if storing it raises a memory error, the new function is not yet
    // marked current and is compiled again.
    PushTable(state, &kRevisions);
    lua_pushinteger(state, static_cast<lua_Integer>(revision));
    lua_rawsetp(state, -2, owner);
    lua_pop(state, 1);
}

}

void CStateRef::Keep(lua_State* lua, std::uint64_t serial, std::int64_t wanted)
{
    Release(lua, serial);
    lua_pushvalue(lua, -1);
    ref = luaL_ref(lua, LUA_REGISTRYINDEX);
    state = serial;
    revision = wanted;
}

void CStateRef::Release(lua_State* lua, std::uint64_t serial)
{
    // A reference is a slot number in one state's registry; released in another state, it could
    // free a slot in use there.
    if (lua != nullptr && state == serial && serial != 0)
        luaL_unref(lua, LUA_REGISTRYINDEX, ref);
    state = 0;
    ref = LUA_NOREF;
}

int64_t CEventChunks::NewRevision()
{
    // The first revision is 1, and concurrent callers get different numbers.
    static std::atomic<int64_t> last(0);
    return ++last;
}

int CEventChunks::Load(lua_State* state, const void* owner, int64_t revision, const std::string& text)
{
    if (PushKept(state, owner, revision))
        return LUA_OK;
    // A failed compile keeps nothing, so the next call tries again.
    const int status = CChunkLoader::LoadBuffer(state, text.data(), text.size(), text.c_str());
    if (status == LUA_OK)
        Keep(state, owner, revision);
    return status;
}

int CEventChunks::Load(lua_State* state, std::uint64_t serial, CStateRef& kept, const void* owner, int64_t revision,
                       const std::string& text)
{
    if (kept.Holds(serial, revision))
    {
        lua_rawgeti(state, LUA_REGISTRYINDEX, kept.ref);
        return LUA_OK;
    }
    const int status = Load(state, owner, revision, text);
    if (status == LUA_OK)
        kept.Keep(state, serial, revision);
    return status;
}

}
