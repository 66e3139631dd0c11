#ifndef KINETAR_SHAPEBUILDERS_H
#define KINETAR_SHAPEBUILDERS_H

// Builds the static geometries and dynamic bodies of one world from sizes or
// from Ogre meshes, and registers them with the world under their names.
// Every kind is one row of a table (what geometry it makes, what mass its
// body gets), so the kinds differ only where their shapes do.
//
// Meshes are measured and read from their vertices: a box sized from the
// mesh bounds would float, since Ogre pads them.
//
// Thread contract: a build that names a mesh or a node looks the mesh up in
// Ogre's mesh manager, may load it and reads its buffers. Ogre takes no locks
// of its own, so call it on the graphics thread, or on a thread registered
// with the graphics module while holding its render section. Builds from
// sizes alone touch no Ogre resource. Meshes are read before the world's
// lock is taken; making and registering the shape hold it.
//
// Bad input throws Core::CCoreException and leaves the world as it was:
// a taken name E_ALREADY_EXISTS, an unknown mesh E_ITEM_NOT_FOUND, a mesh
// without triangles, a hull without volume or a dimension not above zero
// E_INVALID_OPERATION, a missing node, terrain heights or terrain samples
// E_INVALID_POINTER.

#include "physics/ode/TerrainGeometry.h"

#include <OGRE/OgrePlane.h>
#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <string>

namespace Ogre
{
class SceneNode;
}

namespace Kinetar
{
class CPhysicalMaterial;
class CPhysicsApplication;

namespace Ode
{
class CBody;
class CGeometry;
class CSpace;
}

/// The kinds of shape a world builds.
enum class EShapeKind
{
    STATIC_PLANE,
    STATIC_BOX,
    STATIC_SPHERE,
    STATIC_CAPSULE,
    STATIC_CYLINDER,
    STATIC_TERRAIN,
    STATIC_TRIMESH,
    STATIC_CONVEX,
    STATIC_TRIMESH_FROM_NODE,
    STATIC_CONVEX_FROM_NODE,
    DYNAMIC,
    DYNAMIC_BOX,
    DYNAMIC_SPHERE,
    DYNAMIC_CAPSULE,
    DYNAMIC_CYLINDER,
    DYNAMIC_CONVEX
};

/// Everything a build may read; each kind reads only its own fields.
struct SShapeRequest
{
    std::string name;                                        ///< unique among the world's geometries and bodies
    Ogre::Vector3 position = Ogre::Vector3::ZERO;            ///< where the shape is placed
    Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY; ///< how the shape is turned
    Ogre::Vector3 scale = Ogre::Vector3::UNIT_SCALE;         ///< multiplied into the dimensions per axis
    CPhysicalMaterial* material = nullptr;                   ///< null: none (dynamic kinds: the default)
    Ode::CSpace* space = nullptr;                            ///< null: the world's default space
    std::string mesh;                                        ///< a mesh to measure or read; empty: none
    Ogre::SceneNode* node = nullptr;                         ///< the node a body shows on, or a terrain or mesh source
    Ogre::Vector3 size = Ogre::Vector3::UNIT_SCALE;          ///< box edges (and the bare body's mass box)
    Ogre::Real radius = 1;                                   ///< sphere, capsule and cylinder radius
    Ogre::Real length = 1;                                   ///< capsule and cylinder length along local Y
    Ogre::Plane plane = Ogre::Plane(Ogre::Vector3::UNIT_Y, 0); ///< the infinite plane
    Ode::CTerrainGeometry::HeightSource heights;             ///< terrain heights per node
    int nodesPerSide = 2;                                    ///< terrain samples along each side
    int worldSize = 1;                                       ///< terrain edge length
    bool centred = true;                                     ///< terrain centred on the node (else its corner is)
    Ogre::Real thickness = 1;                                ///< terrain depth below its lowest node
};

/// What a build made: a body for the dynamic kinds (null for the static
/// ones), a geometry for every kind but the bare body.
struct SBuiltShape
{
    Ode::CBody* body = nullptr;          ///< the dynamic body
    Ode::CGeometry* geometry = nullptr;  ///< the collision geometry
};

/// The builders of one world.
class CShapeBuilders
{
public:
    /// Builders for `world`; dynamic shapes given no material take `defaultMaterial`.
    CShapeBuilders(CPhysicsApplication& theWorld, CPhysicalMaterial& theDefaultMaterial);

    /// Builds and registers a shape of `kind` (see the thread contract above).
    SBuiltShape Build(EShapeKind kind, const SShapeRequest& request) const;

private:
    CPhysicsApplication& world;
    CPhysicalMaterial& defaultMaterial;
};

}

#endif
