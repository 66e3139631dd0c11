#ifndef TORVANEAPI_GRAPHICSPICKING_H
#define TORVANEAPI_GRAPHICSPICKING_H

// What picking and mesh queries hand back.

#include <TorvaneApi/GraphicsTypes.h>
#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <vector>

namespace TorvaneApi
{

/// A mesh instance hit by a pick ray, with the distance along the ray to its
/// bounding box truncated toward zero; (0, null) when nothing is hit.
struct MeshInstancePick
{
    std::int32_t distance = 0;             ///< distance along the ray, truncated
    IMeshInstance* meshInstance = nullptr; ///< the mesh instance hit, or null
};

/// Every mesh instance along a pick ray, nearest first.
typedef std::vector<MeshInstancePick> MeshInstancePicks;

/// A sub-mesh instance hit by a pick ray, with the mesh instance it belongs
/// to; (null, null) when nothing is hit.
struct SubMeshInstancePick
{
    IMeshInstance* meshInstance = nullptr;       ///< the mesh instance hit, or null
    ISubmeshInstance* subMeshInstance = nullptr; ///< its sub-mesh instance hit, or null
};

/// The world-space geometry of a mesh or of one of its sub-meshes: every
/// three consecutive indices form one triangle. Both arrays are allocated
/// with new[] by the query and belong to the caller, who releases them with
/// delete[].
struct MeshInformation
{
    std::uint32_t vertexCount = 0;          ///< number of entries of vertices
    TorvaneMath::CVector3* vertices = nullptr; ///< world-space vertex positions
    std::uint32_t indexCount = 0;           ///< number of entries of indices, a multiple of 3
    std::uint32_t* indices = nullptr;       ///< indices into vertices
};

}

#endif
