#ifndef FORESTS_CONVERTER_H
#define FORESTS_CONVERTER_H

// Gives every sub mesh of a mesh its own vertices in place of the mesh's
// shared vertex data, so that sub meshes can be merged one by one.

#include <OGRE/OgreHardwareIndexBuffer.h>
#include <OGRE/OgreMesh.h>

#include <cstddef>
#include <cstdint>
#include <map>

namespace Forests
{

/// Old vertex index to new, in order of first use.
typedef std::map<std::uint32_t, std::uint32_t> VertexIndexMap;

/// Numbers the vertices that count indices of the given type use, in order
/// of first use, into indexMap; returns how many there are. A type other
/// than 16 or 32 bits throws an Ogre exception by value.
std::size_t CountVertices(Ogre::HardwareIndexBuffer::IndexType type, const void* indices, std::size_t count,
                          VertexIndexMap& indexMap);

/// Moves the shared vertices into each sub mesh (only those it uses) and
/// deletes the shared vertex data; a mesh without any is left as it is.
void ConvertSharedVertexData(Ogre::Mesh& mesh);

}  // namespace Forests

#endif
