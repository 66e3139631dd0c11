#ifndef PRISMANE_MESHFILECHECK_H
#define PRISMANE_MESHFILECHECK_H

// The check every binary .mesh file passes before Ogre's serializer reads
// it. Ogre trusts the file: a vertex or index count larger than the bytes
// behind it, an index past the vertices, a chunk length past its parent or
// a vertex size that disagrees with the declaration make it allocate what
// the count says, read past its buffers or crash later (building tangents,
// edge lists, shadows). Project authors supply their meshes, so a damaged
// one is refused here with a one-line reason and the rest of the scene
// loads.
//
// The check walks the chunks as Ogre's serializer nests them and holds every
// count to the bytes that carry it. It calls nothing of Ogre, so it is fast,
// runs in unit tests and fuzzers, and allocates no more than the file's size
// allows (a few words per chunk).

#include <cstddef>
#include <cstdint>
#include <string>

namespace Prismane
{

/// What the check of a mesh file found.
struct SMeshFileVerdict
{
    bool sound = true;   ///< true when Ogre may read the file
    std::string reason;  ///< when not sound: one line naming the fault and its byte
};

/// Checks the bytes of a binary .mesh file (either byte order) against the
/// layout Ogre's serializer reads; a file of a format version this engine
/// does not read is refused as well.
SMeshFileVerdict CheckMeshFile(const std::uint8_t* data, std::size_t size);

}

#endif
