#ifndef QUILLEX_EVENTCHUNKS_H
#define QUILLEX_EVENTCHUNKS_H

// Raising a scripted event every frame should cost the call, not a compile.
// Each text event keeps the function compiled from its text in the Lua
// registry of its interpretor's state, under the event's address and with
// the revision of the text it was compiled from. A new text gives a new
// revision (the entry no longer answers); a new state after a reload starts
// with no entries. A compile failure is never kept, so its error text and
// line are those of compiling again. The chunk name is the text itself, as
// when compiling each time, so run-time messages do not change either.
//
// A raise also keeps a registry reference to the function (CStateRef): the
// function is then found by index in the registry's array, not by two
// lookups of the owner's address.

#include <cstdint>
#include <string>

struct lua_State;

namespace Quillex
{

/// A registry reference held for C++ in one state (by the state's serial,
/// see CLuaState::Serial), with the revision of what it refers to.
struct CStateRef
{
    std::uint64_t state = 0;
    std::int64_t revision = 0;
    int ref = -2;   ///< LUA_NOREF

    /// Whether the reference is one of the state `serial` at `wanted`.
    bool Holds(std::uint64_t serial, std::int64_t wanted) const { return state == serial && revision == wanted; }
    /// Takes the value on top of the stack (it stays there) as the reference
    /// for the state `serial` at `wanted`, dropping the one held in that state.
    void Keep(lua_State* lua, std::uint64_t serial, std::int64_t wanted);
    /// Drops the reference when it belongs to the open state `serial`.
    void Release(lua_State* lua, std::uint64_t serial);
};

/// The compiled-chunk store of the text events.
class CEventChunks
{
public:
    /// A revision no other text has had (process-wide).
    static int64_t NewRevision();
    /// Pushes the function compiled from `text` (kept under `owner` at
    /// `revision`, compiled and kept when there is none) or the error value,
    /// and answers the status of the compile (CChunkLoader::LoadBuffer).
    static int Load(lua_State* state, const void* owner, int64_t revision, const std::string& text);
    /// As Load, through `kept` for the state `serial`: the function it
    /// refers to when it holds `revision` there, else Load's answer, then
    /// referred to by `kept`.
    static int Load(lua_State* state, std::uint64_t serial, CStateRef& kept, const void* owner, int64_t revision,
                    const std::string& text);
};

}

#endif
