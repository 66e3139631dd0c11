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

#include <cstdint>
#include <string>

struct lua_State;

namespace Quillex
{

/// The compiled-chunk store of the text events.
class CEventChunks
{
public:
    /// A revision no other text has had (process-wide).
    static int64_t NewRevision();
    /// Pushes the function compiled from `text` (kept under `owner` at
    /// `revision`, compiled and kept when there is none) or the error value,
    /// and answers the status luaL_loadbufferx would (text chunks only).
    static int Load(lua_State* state, const void* owner, int64_t revision, const std::string& text);
};

}

#endif
