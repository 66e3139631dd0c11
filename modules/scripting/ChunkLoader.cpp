#include "scripting/ChunkLoader.h"

#include "scripting/RunningScript.h"
#include "scripting/ScriptLimits.h"
#include "scripting/ScriptingLog.h"
#include "scripting/StateRecord.h"

#include <algorithm>
#include <cstdio>
#include <string>

// The reader runs inside the compiler, and its errors unwind with longjmp
// through the compiler's C frames and its own: nothing with a destructor is
// alive across a call that can raise one.

namespace Quillex
{

namespace
{

/// Every chunk loads as text.
const char kTextOnly[] = "t";

/// The source a reader hands, cut into pieces for the compiler.
struct CPieces
{
    lua_Reader source;        ///< the reader of the source
    void* data;               ///< its data
    std::uint64_t size;       ///< the chunk's size when known, else kUnknownSize
    std::uint64_t limit;      ///< the bytes a chunk may hold (0: no limit)
    CStateRecord* record;     ///< the budgets the compile runs under
    const char* next;         ///< what the compiler has not had of the source's last piece
    std::size_t left;         ///< its bytes
    std::uint64_t handed;     ///< the bytes the compiler has had
    bool started;             ///< whether the compiler asked for a piece yet
    bool ended;               ///< whether the source has no more
};

/// One buffer, handed whole, for CPieces to cut.
struct CBuffer
{
    const char* text;
    std::size_t length;
};

const char* ReadBuffer(lua_State*, void* data, std::size_t* size)
{
    CBuffer* buffer = static_cast<CBuffer*>(data);
    *size = buffer->length;
    buffer->length = 0;
    return *size > 0 ? buffer->text : nullptr;
}

/// Writes the refusal of a chunk of `bytes` (at least that many when
/// `atLeast`) into `text`, naming the limit and its key.
void DescribeRefusal(char* text, std::size_t room, std::uint64_t bytes, bool atLeast, std::uint64_t limit)
{
    std::snprintf(text, room,
                  "the chunk of %s%llu bytes is above the limit of %llu KB (key ChunkLimitKB of section [script] "
                  "in Main.ini)",
                  atLeast ? "at least " : "", static_cast<unsigned long long>(bytes),
                  static_cast<unsigned long long>(limit / 1024));
}

/// Logs that the running script compiles no chunk, and why.
void LogRefusal(const char* text) noexcept
{
    try
    {
        LogScriptingError(CRunningScript::Name() + " cannot compile: " + text);
    }
    catch (...)
    {
        // No memory for the line: the compile fails all the same.
    }
}

/// Logs and raises the refusal of the chunk being read.
int RaiseRefusal(lua_State* lua, std::uint64_t bytes, bool atLeast, std::uint64_t limit)
{
    char text[192];
    DescribeRefusal(text, sizeof(text), bytes, atLeast, limit);
    LogRefusal(text);
    lua_pushstring(lua, text);
    return lua_error(lua);
}

/// The reader lua_load is given: the source's pieces, at most kPieceBytes
/// at a time, each after a check of the budgets (which raises their error
/// once one is spent) and of the chunk's size.
const char* ReadPiece(lua_State* lua, void* data, std::size_t* size)
{
    CPieces& pieces = *static_cast<CPieces*>(data);
    *size = 0;
    if (!pieces.started)
    {
        pieces.started = true;
        if (pieces.limit != 0 && pieces.size != CChunkLoader::kUnknownSize && pieces.size > pieces.limit)
            RaiseRefusal(lua, pieces.size, false, pieces.limit);
    }
    if (pieces.left == 0 && !pieces.ended)
    {
        pieces.next = pieces.source(lua, pieces.data, &pieces.left);
        if (pieces.next == nullptr || pieces.left == 0)
        {
            pieces.left = 0;
            pieces.ended = true;
        }
        else if (pieces.limit != 0 && pieces.left > pieces.limit - pieces.handed)
            // A source that hands more than it said (a file that grew), or
            // whose size was not known.
            RaiseRefusal(lua, pieces.handed + pieces.left, true, pieces.limit);
    }
    if (pieces.left == 0)
        return nullptr;
    const std::size_t piece = std::min(pieces.left, CChunkLoader::kPieceBytes);
    const std::int64_t instructions =
        static_cast<std::int64_t>((piece + CStateRecord::kBytesPerInstruction - 1) / CStateRecord::kBytesPerInstruction);
    pieces.record->Charge(lua, instructions);
    const char* handed = pieces.next;
    pieces.next += piece;
    pieces.left -= piece;
    pieces.handed += piece;
    *size = piece;
    return handed;
}

}

int CChunkLoader::LoadBuffer(lua_State* lua, const char* text, std::size_t length, const char* name)
{
    CBuffer buffer{text, length};
    return Load(lua, ReadBuffer, &buffer, name, length);
}

int CChunkLoader::Load(lua_State* lua, lua_Reader reader, void* data, const char* name, std::uint64_t size)
{
    CPieces pieces{reader, data, size, CScriptLimits::ChunkLimitBytes(), &CStateRecord::Of(lua), nullptr, 0, 0,
                   false, false};
    return lua_load(lua, ReadPiece, &pieces, name, kTextOnly);
}

}
