#ifndef QUILLEX_CHUNKLOADER_H
#define QUILLEX_CHUNKLOADER_H

// Every chunk the module compiles passes here: the text the engine runs, an
// event's text, and what a script loads (load and loadstring, loadfile,
// dofile, require). Lua's compiler runs inside one C call, where the count
// hook never fires, and it is quadratic on some sources: a chain of a
// hundred thousand `and`s or `elseif`s holds it for a minute. So the
// compiler is handed the source in small pieces, and before each piece the
// call's budgets are checked as a C function's work is (CStateRecord::
// Charge): a call the watchdog found late ends its compile with the time
// budget's error, logged with the script's name, and the bytes compiled
// count against the instruction budget. A chunk larger than the limit of
// the settings (CScriptLimits::ChunkLimitBytes) is refused before a byte of
// it is compiled, with its size and the key. Everything is raised inside
// lua_load's own protection, so a refusal is the compile's error, never a
// Lua error outside a protected call. Every chunk is text: a precompiled
// one is refused with Lua's own error.

#include <cstddef>
#include <cstdint>

#include <lua.hpp>

namespace Quillex
{

/// The budgeted compile of the module's chunks.
class CChunkLoader
{
public:
    /// Bytes handed to the compiler at a time. A piece costs the compiler
    /// at most its tokens times the code compiled so far (a jump list
    /// walked, a label looked up), so a late call is noticed within a few
    /// milliseconds of compiling, however hostile the source.
    static constexpr std::size_t kPieceBytes = 256;
    /// The size of a chunk not known before it is read (a script's reader).
    static constexpr std::uint64_t kUnknownSize = UINT64_MAX;

    /// Compiles `length` bytes at `text` as a text chunk named `name` and
    /// pushes the function, or the error message; answers the status.
    static int LoadBuffer(lua_State* lua, const char* text, std::size_t length, const char* name);
    /// Compiles the text chunk that `reader` hands (a lua_Reader, with
    /// `data`), named `name`, of `size` bytes when known before it is read;
    /// pushes the function or the error message and answers the status.
    /// The reader's pieces may be of any size: they are cut into smaller.
    static int Load(lua_State* lua, lua_Reader reader, void* data, const char* name,
                    std::uint64_t size = kUnknownSize);
};

}

#endif
