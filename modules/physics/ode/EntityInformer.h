#ifndef KINETAR_ODE_ENTITYINFORMER_H
#define KINETAR_ODE_ENTITYINFORMER_H

// Measures Ogre entities by their meshes' vertices and builds simple
// geometries from them. The vertices are read, not the mesh bounds: Ogre
// pads the bounds, and a shape sized from them would float above the
// ground.

#include "physics/ode/BoxGeometry.h"
#include "physics/ode/CapsuleGeometry.h"
#include "physics/ode/SphereGeometry.h"
#include "physics/ode/TriangleMeshGeometry.h"

#include <OGRE/OgreMatrix4.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreSkeleton.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Ogre
{
class Entity;
class Mesh;
}

namespace Kinetar
{
namespace Ode
{
class CBody;
class CWorld;

/// The vertices and triangles of one or more entities, in the informer's
/// space (each entity's own space through the transform given with it).
class CEntityInformer
{
public:
    /// A body with its one geometry, made for an entity.
    struct SDynamicShape
    {
        std::unique_ptr<CBody> body;
        std::unique_ptr<CGeometry> geometry;
    };

    /// Reads the entity's mesh, its vertices moved by `transform`.
    explicit CEntityInformer(Ogre::Entity* entity, const Ogre::Matrix4& transform = Ogre::Matrix4::IDENTITY);

    /// Reads a mesh with no entity, its vertices moved by `transform`; the
    /// Create calls, which place what they make at an entity's node, place
    /// it at the origin.
    explicit CEntityInformer(const Ogre::Mesh& mesh, const Ogre::Matrix4& transform = Ogre::Matrix4::IDENTITY);

    /// Adds another entity's vertices and triangles (its indices follow the
    /// vertices read before).
    void AddEntity(Ogre::Entity* entity, const Ogre::Matrix4& transform = Ogre::Matrix4::IDENTITY);
    /// Adds a mesh's vertices and triangles, as AddEntity does.
    void AddMesh(const Ogre::Mesh& mesh, const Ogre::Matrix4& transform = Ogre::Matrix4::IDENTITY);

    /// The vertices read.
    const std::vector<Ogre::Vector3>& GetVertices() const { return vertices; }
    /// The triangles read, three indices into GetVertices each.
    const std::vector<std::uint32_t>& GetIndices() const { return indices; }
    /// The centre of the vertices' box.
    Ogre::Vector3 GetCenter() const;
    /// The edge lengths of the vertices' box (zero without vertices).
    Ogre::Vector3 GetSize() const;
    /// Half the longest edge of the vertices' box.
    Ogre::Real GetRadius() const;

    /// A body of the given mass in `world` with a sphere of GetRadius in
    /// `space`, placed and shown at the first entity's node.
    SDynamicShape CreateSingleDynamicSphere(Ogre::Real mass, CWorld* world, dSpaceID space) const;
    /// The same with a box of GetSize.
    SDynamicShape CreateSingleDynamicBox(Ogre::Real mass, CWorld* world, dSpaceID space) const;
    /// A triangle mesh of everything read, at the first entity's node; null
    /// when no triangle was read.
    std::unique_ptr<CTriangleMeshGeometry> CreateStaticTriangleMesh(dSpaceID space) const;
    /// A box of GetSize around the vertices, at the first entity's node.
    std::unique_ptr<CBoxGeometry> CreateStaticBox(dSpaceID space) const;

    // Per-bone shapes: around the vertices a bone moves most (a vertex
    // belongs to the bone of its largest weight), with the skeleton in its
    // binding pose, at the first entity's node. Null when no skeleton was
    // read or the bone moves no vertex.
    /// A capsule along the bone's Y axis, turned with the bone.
    std::unique_ptr<CCapsuleGeometry> CreateOrientedCapsule(unsigned short bone, dSpaceID space) const;
    /// A box turned with the bone.
    std::unique_ptr<CBoxGeometry> CreateOrientedBox(unsigned short bone, dSpaceID space) const;
    /// A box along the mesh's axes.
    std::unique_ptr<CBoxGeometry> CreateAlignedBox(unsigned short bone, dSpaceID space) const;

private:
    SDynamicShape Dynamic(const dMass& mass, std::unique_ptr<CGeometry> geometry, CWorld* world) const;
    void Place(CGeometry& geometry, const Ogre::Vector3& localCenter) const;
    /// A turn in the informer's space as placed at the first entity's node.
    Ogre::Quaternion PlacedOrientation(const Ogre::Quaternion& local) const;
    /// Notes the bone of each vertex of `data` (read from `first` on).
    void ReadBones(const Ogre::Mesh::VertexBoneAssignmentList& assignments, std::uint32_t firstVertex);
    /// The bone's pose in the informer's space; false without it.
    bool BonePose(unsigned short bone, Ogre::Vector3& position, Ogre::Quaternion& orientation) const;
    /// The box of the bone's vertices in a frame (null: none); false when it moves none.
    bool BoneBox(unsigned short bone, const Ogre::Vector3& origin, const Ogre::Quaternion& frame,
                 Ogre::AxisAlignedBox& box) const;

    Ogre::Entity* first;
    std::vector<Ogre::Vector3> vertices;
    std::vector<std::uint32_t> indices;
    /// The first skeleton read, and the transform its mesh was read with.
    Ogre::SkeletonPtr skeleton;
    Ogre::Matrix4 skeletonTransform = Ogre::Matrix4::IDENTITY;
    /// The bone of each vertex that has one, and the weight that decided it.
    std::map<std::uint32_t, std::pair<unsigned short, Ogre::Real>> boneOfVertex;
};

}
}

#endif
