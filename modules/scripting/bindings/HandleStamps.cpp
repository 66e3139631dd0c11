#include "scripting/bindings/HandleStamps.h"

#include "scripting/bindings/LiveObjects.h"
#include "scripting/bindings/RegistryTables.h"

#include <lua.hpp>

#include <cstddef>

namespace Quillex
{

std::atomic<bool> viewsMayHaveEnded{false};

namespace
{

// The registry key of the stamps table: value -> generation (a number),
// viewed address (a light userdata), false (an ended view) or the owner's
// address and generation (a table of two) for a view into an engine object.
const char kStamps = 0;

/// A value found current, with the object it stood for and when.
struct CCheckedValue
{
    const void* value = nullptr;
    const Core::CLifetimeReport* object = nullptr;
    std::uint64_t epoch = 0;
};

// A few values per thread (each state runs on one thread at a time); a value
// made while the epoch holds is made current, so a slot that another value
// took over at the same place in memory is still right.
constexpr std::size_t kCheckedSlots = 64;
thread_local CCheckedValue checked[kCheckedSlots];

/// Pushes the stamps table, made (weak-keyed) on first use when `make`;
/// answers false, with nothing pushed, when there is none.
bool PushStamps(lua_State* state, bool make)
{
    return PushRegistryTable(state, &kStamps, make, [](lua_State* made) {
        lua_createtable(made, 0, 1);
        lua_pushliteral(made, "k");
        lua_setfield(made, -2, "__mode");
        lua_setmetatable(made, -2);
    });
}

/// Pushes the stamp of the value at `index` (nil when it has none).
void PushStamp(lua_State* state, int index)
{
    index = lua_absindex(state, index);
    if (!PushStamps(state, false))
    {
        lua_pushnil(state);
        return;
    }
    lua_pushvalue(state, index);
    lua_rawget(state, -2);
    lua_remove(state, -2);
}

/// Stamps the value at `index` with what `push` leaves on the stack.
template <class Push>
void Stamp(lua_State* state, int index, const Push& push)
{
    index = lua_absindex(state, index);
    PushStamps(state, true);
    lua_pushvalue(state, index);
    push(state);
    lua_rawset(state, -3);
    lua_pop(state, 1);
}

}

bool IsCurrentHandle(lua_State* state, int index, const Core::CLifetimeReport* object)
{
    return IsCurrentHandle(state, index, lua_touserdata(state, index), object);
}

bool IsCurrentHandle(lua_State* state, int index, const void* value, const Core::CLifetimeReport* object)
{
    const std::uint64_t epoch = recordEpoch.load(std::memory_order_acquire);
    // The slot's address is taken once: each access of the thread's slots
    // from this library is a call to find them.
    CCheckedValue* const slot = &checked[(reinterpret_cast<std::uintptr_t>(value) >> 4) % kCheckedSlots];
    const CCheckedValue seen = *slot;
    if (seen.value == value && seen.object == object && seen.epoch == epoch)
        return true;
    const std::uint64_t generation = RecordedGeneration(object);
    if (generation != 0 && generation != StampedGeneration(state, index))
        return false;
    *slot = CCheckedValue{value, object, epoch};
    return true;
}

void StampGeneration(lua_State* state, int index, std::uint64_t generation)
{
    Stamp(state, index, [generation](lua_State* lua) { lua_pushnumber(lua, static_cast<lua_Number>(generation)); });
}

std::uint64_t StampedGeneration(lua_State* state, int index)
{
    PushStamp(state, index);
    const std::uint64_t generation =
        lua_type(state, -1) == LUA_TNUMBER ? static_cast<std::uint64_t>(lua_tonumber(state, -1)) : 0;
    lua_pop(state, 1);
    return generation;
}

void StampView(lua_State* state, int index, const void* address)
{
    Stamp(state, index, [address](lua_State* lua) { lua_pushlightuserdata(lua, const_cast<void*>(address)); });
}

void StampOwnedView(lua_State* state, int index, const Core::CLifetimeReport* owner, std::uint64_t generation)
{
    viewsMayHaveEnded.store(true, std::memory_order_relaxed);
    Stamp(state, index, [owner, generation](lua_State* lua) {
        lua_createtable(lua, 2, 0);
        lua_pushlightuserdata(lua, const_cast<Core::CLifetimeReport*>(owner));
        lua_rawseti(lua, -2, 1);
        lua_pushnumber(lua, static_cast<lua_Number>(generation));
        lua_rawseti(lua, -2, 2);
    });
}

void EndView(lua_State* state, int index)
{
    viewsMayHaveEnded.store(true, std::memory_order_relaxed);
    Stamp(state, index, [](lua_State* lua) { lua_pushboolean(lua, 0); });
}

const void* ViewedAddress(lua_State* state, int index)
{
    PushStamp(state, index);
    const void* address = lua_islightuserdata(state, -1) ? lua_touserdata(state, -1) : nullptr;
    lua_pop(state, 1);
    return address;
}

bool IsStampedAsEnded(lua_State* state, int index)
{
    PushStamp(state, index);
    bool ended = lua_isboolean(state, -1) && !lua_toboolean(state, -1);
    if (lua_istable(state, -1))
    {
        lua_rawgeti(state, -1, 1);
        lua_rawgeti(state, -2, 2);
        const auto* owner = static_cast<const Core::CLifetimeReport*>(lua_touserdata(state, -2));
        ended = GenerationAt(owner) != static_cast<std::uint64_t>(lua_tonumber(state, -1));
        lua_pop(state, 2);
    }
    lua_pop(state, 1);
    return ended;
}

}
