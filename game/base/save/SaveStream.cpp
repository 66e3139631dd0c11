/*
 * Forwards reads to the manager, so the streams of its objects advance one shared file position.
 */
#include "game/base/save/SaveStream.h"

#include "game/base/save/LoadSaveManager.h"

namespace Ashgrave
{

CSaveStream::CSaveStream(CLoadSaveManager& theManager) : manager(theManager) {}

bool CSaveStream::Read(void* buffer, std::size_t count) { return manager.Read(buffer, count); }

bool CSaveStream::ReadChunkMarker()
{
    // Only skipped here; SerializeFile compares the marker in the manager's contents.
    char marker[kMarkerSize];
    return Read(marker, kMarkerSize);
}

bool CSaveStream::WriteChunkMarker() { return Write("chunk", kMarkerSize); }

}
