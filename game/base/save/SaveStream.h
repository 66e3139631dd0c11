#ifndef ASHGRAVE_SAVESTREAM_H
#define ASHGRAVE_SAVESTREAM_H

// A savable object's handle on its manager's open file.

// The manager itself, not a declaration: a field's write goes through to it
// inline.
#include "game/base/save/LoadSaveManager.h"

#include <cstddef>

namespace Ashgrave
{

/// Reads and writes through the manager that owns the open file.
class CSaveStream
{
public:
    /// The five bytes that open every chunk: "chunk" without its zero.
    static constexpr std::size_t kMarkerSize = 5;

    /// A stream bound to `manager` (not owned).
    explicit CSaveStream(CLoadSaveManager& manager);

    /// Reads `count` bytes at the file's position; false when they are not all there.
    bool Read(void* buffer, std::size_t count);
    /// Bytes of the file being read still after its position (0: none being read).
    std::size_t BytesLeft() const { return manager.BytesLeft(); }
    /// Writes `count` bytes at the end of the file being built.
    bool Write(const void* buffer, std::size_t count) { return manager.Write(buffer, count); }
    /// Reads the chunk marker and drops it: its bytes are not compared.
    bool ReadChunkMarker();
    /// Writes the chunk marker.
    bool WriteChunkMarker();

private:
    CLoadSaveManager& manager;
};

}

#endif
