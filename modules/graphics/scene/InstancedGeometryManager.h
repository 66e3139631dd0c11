#ifndef PRISMANE_INSTANCEDGEOMETRYMANAGER_H
#define PRISMANE_INSTANCEDGEOMETRYMANAGER_H

// Fills batched geometries with many copies of one mesh: scattered at random
// in a box, or placed on a template mesh (on its vertices or inside its
// triangles). The geometries are Ogre static geometries and belong to the
// scene manager, which destroys them with the scene.

#include <OGRE/OgreMesh.h>
#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Ogre
{
class Entity;
class SceneManager;
class StaticGeometry;
}

namespace Prismane
{

class CInstancedGeometryManager
{
public:
    CInstancedGeometryManager();

    /// The scene manager the geometries are made in.
    void SetSceneManager(Ogre::SceneManager* scene) { sceneManager = scene; }
    Ogre::SceneManager* GetSceneManager() const { return sceneManager; }

    /// A built geometry of count copies of the mesh, each turned at random
    /// about the up axis. When the up axis is +X, +Y or +Z the copies are
    /// scattered in the box of that size around origin, otherwise they all
    /// sit at origin. An Ogre error raises E_INVALID_OPERATION. Null without a scene
    /// manager.
    Ogre::StaticGeometry* GenerateRandomInstancedGeometry(const std::string& name, const std::string& meshName,
                                                          const std::string& materialName, unsigned int count,
                                                          const Ogre::Vector3& origin, const Ogre::Vector3& size,
                                                          const Ogre::Vector3& upAxis, const Ogre::Vector3& scale,
                                                          bool castShadows);
    /// A built geometry of copies of the instance mesh on the template mesh
    /// placed at position: on its vertices (one in about 2 of density when
    /// density > 1) or, without vertices, six per triangle for each round of
    /// (density - 1) / 3 + 1 along the triangle's shrinking midpoints. Ogre
    /// errors pass through. Null without a scene manager.
    Ogre::StaticGeometry* GenerateFromMeshTemplate(const std::string& name, const std::string& templateMeshName,
                                                   const std::string& instanceMeshName,
                                                   const Ogre::Vector3& position, const Ogre::Vector3& scale,
                                                   const Ogre::Vector3& upVector, bool useVertices,
                                                   unsigned int density, bool alignToNormals, bool castShadows);

    /// The mesh's vertices (placed: orientation x (vertex x scale) +
    /// position), their normals (as stored) and its 32-bit triangle indices
    /// into those vertices, shared vertex data counted once.
    static void ReadMeshGeometry(const Ogre::MeshPtr& mesh, std::vector<Ogre::Vector3>& vertices,
                                 std::vector<Ogre::Vector3>& normals, std::vector<std::uint32_t>& indices,
                                 const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                                 const Ogre::Vector3& scale);

private:
    /// Places copies of entity on the template's vertices.
    static void PlaceOnVertices(Ogre::StaticGeometry* geometry, Ogre::Entity* entity,
                                const std::vector<Ogre::Vector3>& vertices, const std::vector<Ogre::Vector3>& normals,
                                const Ogre::Vector3& scale, const Ogre::Vector3& upVector, unsigned int density,
                                bool alignToNormals);
    /// Places copies of entity inside the template's triangles.
    static void PlaceInTriangles(Ogre::StaticGeometry* geometry, Ogre::Entity* entity,
                                 const std::vector<Ogre::Vector3>& vertices,
                                 const std::vector<Ogre::Vector3>& normals, const std::vector<std::uint32_t>& indices,
                                 const Ogre::Vector3& scale, unsigned int density);

    Ogre::SceneManager* sceneManager;
};

}

#endif
