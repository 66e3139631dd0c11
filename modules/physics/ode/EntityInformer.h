#ifndef KINETAR_ODE_ENTITYINFORMER_H
#define KINETAR_ODE_ENTITYINFORMER_H

// Measures Ogre entities by their meshes' vertices and builds simple
// geometries from them. The vertices are read, not the mesh bounds: Ogre
// pads the bounds, and a shape sized from them would float above the
// ground.

#include "BoxGeometry.h"
#include "SphereGeometry.h"
#include "TriangleMeshGeometry.h"

#include <OGRE/OgreMatrix4.h>

#include <cstdint>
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

private:
    SDynamicShape Dynamic(const dMass& mass, std::unique_ptr<CGeometry> geometry, CWorld* world) const;
    void Place(CGeometry& geometry, const Ogre::Vector3& localCenter) const;

    Ogre::Entity* first;
    std::vector<Ogre::Vector3> vertices;
    std::vector<std::uint32_t> indices;
};

}
}

#endif
