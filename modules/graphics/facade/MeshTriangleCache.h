#ifndef PRISMANE_MESHTRIANGLECACHE_H
#define PRISMANE_MESHTRIANGLECACHE_H

// The vertices and triangle indices of meshes in their own (untransformed)
// space, read from the hardware buffers once and kept until the mesh
// changes: picks to the triangle test the same meshes over and over, and
// locking and walking the buffers is the costly part. A mesh counts as
// changed when it was loaded, reloaded or unloaded (its state count moves)
// or when a vertex or index buffer was swapped or its range changed. Data
// written into a buffer in place is not seen: whoever does that marks the
// mesh with Resource::_dirtyState().
//
// Use inside the render section, like every other reading of Ogre's scene.

#include <OGRE/OgreHardwareBuffer.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Prismane
{

/// One sub-mesh's geometry in the mesh's space.
struct SLocalSubMesh
{
    /// Whether it indexes the mesh's shared vertices.
    bool usesShared = false;
    /// Its own vertices; empty when it uses the shared ones.
    std::vector<Ogre::Vector3> vertices;
    /// Its indices as stored, the count rounded down to whole triangles.
    std::vector<Ogre::uint32> indices;
};

/// A mesh's geometry in its own space.
struct SLocalMesh
{
    std::vector<Ogre::Vector3> sharedVertices;
    std::vector<SLocalSubMesh> subMeshes;
};

/// Where a mesh stands: a local point v lies at orientation * (v * scale) + position.
struct SPlacement
{
    Ogre::Vector3 position;
    Ogre::Quaternion orientation;
    Ogre::Vector3 scale;

    /// The world point of the local point.
    Ogre::Vector3 operator()(const Ogre::Vector3& local) const { return orientation * (local * scale) + position; }
};

/// Placed vertices and the indices into them, three to a triangle.
struct SPlacedTriangles
{
    std::vector<Ogre::Vector3> vertices;
    std::vector<Ogre::uint32> indices;
};

/// The shared vertices once (where the first sub-mesh using them stands),
/// then every sub-mesh's own in sub-mesh order; each sub-mesh's indices
/// offset to its vertices.
void PlaceMesh(const SLocalMesh& mesh, const SPlacement& placement, SPlacedTriangles& out);
/// Sub-mesh `index` alone, its indices as stored. Shared vertices are placed
/// only when `sharedAdded` is false, which then becomes true.
void PlaceSubMesh(const SLocalMesh& mesh, std::size_t index, const SPlacement& placement, bool& sharedAdded,
                  SPlacedTriangles& out);

class CMeshTriangleCache
{
public:
    /// The mesh's local geometry, read now when not kept yet or changed
    /// since; valid until the next call.
    const SLocalMesh& Get(const Ogre::MeshPtr& mesh);

    /// Reads a mesh's local geometry from its buffers (the uncached walk).
    static SLocalMesh Read(const Ogre::Mesh& mesh);

    /// Storage for the callers' placed triangles, reused from pick to pick.
    SPlacedTriangles& Scratch() { return scratch; }

private:
    /// What the kept geometry was read from: the state count, the buffers'
    /// addresses and the ranges read.
    struct SSource
    {
        std::size_t stateCount = 0;
        std::vector<const Ogre::HardwareBuffer*> buffers;
        std::vector<std::size_t> ranges;

        bool operator==(const SSource& other) const;
    };

    struct SEntry
    {
        std::weak_ptr<Ogre::Mesh> mesh;
        SSource source;
        /// Tells whether a buffer read is gone (a newcomer may have its
        /// address). Not owning: the cache may outlive the buffer manager,
        /// which a buffer's release reports to.
        std::vector<std::weak_ptr<Ogre::HardwareBuffer>> held;
        SLocalMesh local;
    };

    /// Fills `source` (its storage reused) and, when given, `held`.
    static void SourceOf(const Ogre::Mesh& mesh, SSource& source,
                         std::vector<std::weak_ptr<Ogre::HardwareBuffer>>* held);
    /// Drops the entries of meshes that are gone, once the table has grown.
    void Sweep();

    std::unordered_map<const Ogre::Mesh*, SEntry> entries;
    std::size_t sweepAt = 64;
    SPlacedTriangles scratch;
    /// The source of the mesh asked for, built without allocating once warm.
    SSource probe;
};

}

#endif
