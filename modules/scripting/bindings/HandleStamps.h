#ifndef QUILLEX_BINDINGS_HANDLESTAMPS_H
#define QUILLEX_BINDINGS_HANDLESTAMPS_H

// What a Lua value that stands for a native object was made under, kept
// beside the value in its state (a weak-keyed registry table, so a value no
// script holds goes as before): for an engine object the generation of its
// address (see LiveObjects.h), for a view of a caller's value the value's
// address while the view lives and false once it has ended, for a view into
// an engine object that object's address and generation. Values that need
// none of these (the common case) carry nothing.

#include <atomic>
#include <cstdint>

struct lua_State;

namespace Core
{
class CLifetimeReport;
}

namespace Quillex
{

/// Records that the value at `index` was made under `generation` (not 0).
void StampGeneration(lua_State* state, int index, std::uint64_t generation);

/// The generation the value at `index` was made under: 0 when none was recorded.
std::uint64_t StampedGeneration(lua_State* state, int index);

/// True when the value at `index`, found to stand for the object whose
/// report part is at `object`, was made under the generation that object
/// has now (see LiveObjects.h); only worth asking once something was
/// destroyed. A value found current is remembered until the next
/// destruction or new generation, so a script calling on the same objects
/// again and again looks each up once.
bool IsCurrentHandle(lua_State* state, int index, const Core::CLifetimeReport* object);

/// IsCurrentHandle for a caller that has the userdata at `index` already
/// (`value`, lua_touserdata's answer).
bool IsCurrentHandle(lua_State* state, int index, const void* value, const Core::CLifetimeReport* object);

/// Records that the value at `index` is a live view of the value at `address`.
void StampView(lua_State* state, int index, const void* address);

/// Records that the value at `index` is a view into `owner`, handed to
/// scripts under `generation`: the view ends when the owner is gone.
void StampOwnedView(lua_State* state, int index, const Core::CLifetimeReport* owner, std::uint64_t generation);

/// Ends the view at `index`: from now on it matches no parameter.
void EndView(lua_State* state, int index);

/// The address the live view at `index` shows, or null when it is no live view.
const void* ViewedAddress(lua_State* state, int index);

/// True once any view of any state has ended or was made into an engine
/// object that may go: until then no value needs looking at.
extern std::atomic<bool> viewsMayHaveEnded;

/// The look-up behind IsEndedView.
bool IsStampedAsEnded(lua_State* state, int index);

/// True when the value at `index` is a view that has ended, or one into an
/// engine object that is gone.
inline bool IsEndedView(lua_State* state, int index)
{
    return viewsMayHaveEnded.load(std::memory_order_relaxed) && IsStampedAsEnded(state, index);
}

}

#endif
