// Feeds arbitrary bytes to the check every .mesh file passes before Ogre
// reads it: whatever the bytes, the check must answer (sound or a reason)
// without reading outside them, crashing or allocating beyond their size.

#include "graphics/bridge/MeshFileCheck.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Prismane::SMeshFileVerdict verdict = Prismane::CheckMeshFile(data, size);
    // A refusal always says why.
    if (!verdict.sound && verdict.reason.empty())
        __builtin_trap();
    return 0;
}
