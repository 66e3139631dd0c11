#include "physics/world/ShapeBuilders.h"

#include "physics/world/PhysicalMaterial.h"
#include "physics/world/PhysicsApplication.h"

#include "physics/ode/Body.h"
#include "physics/ode/BoxGeometry.h"
#include "physics/ode/CapsuleGeometry.h"
#include "physics/ode/ConvexGeometry.h"
#include "physics/ode/CylinderGeometry.h"
#include "physics/ode/EntityInformer.h"
#include "physics/ode/InfinitePlaneGeometry.h"
#include "physics/ode/Space.h"
#include "physics/ode/SphereGeometry.h"
#include "physics/ode/World.h"

#include <Core/CoreException.h>

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreSceneNode.h>

#include <stdexcept>

namespace Kinetar
{

namespace
{

// The shapes the kinds are made of.
enum class EShape
{
    NONE,
    PLANE,
    BOX,
    SPHERE,
    CAPSULE,
    CYLINDER,
    TERRAIN,
    TRIMESH,
    CONVEX
};

// Where a shape's dimensions or vertices come from.
enum class ESource
{
    SIZES,    // the request's sizes, or the named mesh measured when one is given
    MESH,     // the named mesh's vertices and triangles
    NODE      // the vertices and triangles of every entity on the node
};

// The dimensions of a round or box shape, scaled.
struct SDimensions
{
    Ogre::Vector3 size;
    Ogre::Real radius;
    Ogre::Real length;
};

// What a shape is made from once its source has been read.
struct SShapeInput
{
    SDimensions given;  // the request's own dimensions, scaled
    SDimensions shape;  // the dimensions the geometry gets (measured when a mesh is given)
    std::unique_ptr<Ode::CEntityInformer> mesh;
};

using GeometryMaker = std::unique_ptr<Ode::CGeometry> (*)(const SShapeRequest&, const SShapeInput&, dSpaceID);
// Fills a mass record of `amount` (a total mass, or a density when `total` is false).
using MassMaker = void (*)(dMass*, dReal amount, bool total, const SShapeInput&);

// ODE's axis number for local Y, the axis our round shapes stand along.
const int kAxisY = 2;

std::unique_ptr<Ode::CGeometry> MakePlane(const SShapeRequest& request, const SShapeInput&, dSpaceID space)
{
    return std::make_unique<Ode::CInfinitePlaneGeometry>(request.plane, space);
}

std::unique_ptr<Ode::CGeometry> MakeBox(const SShapeRequest&, const SShapeInput& input, dSpaceID space)
{
    return std::make_unique<Ode::CBoxGeometry>(input.shape.size, space);
}

std::unique_ptr<Ode::CGeometry> MakeSphere(const SShapeRequest&, const SShapeInput& input, dSpaceID space)
{
    return std::make_unique<Ode::CSphereGeometry>(input.shape.radius, space);
}

std::unique_ptr<Ode::CGeometry> MakeCapsule(const SShapeRequest&, const SShapeInput& input, dSpaceID space)
{
    return std::make_unique<Ode::CCapsuleGeometry>(input.shape.radius, input.shape.length, space);
}

std::unique_ptr<Ode::CGeometry> MakeCylinder(const SShapeRequest&, const SShapeInput& input, dSpaceID space)
{
    return std::make_unique<Ode::CCylinderGeometry>(input.shape.radius, input.shape.length, space);
}

std::unique_ptr<Ode::CGeometry> MakeTerrain(const SShapeRequest& request, const SShapeInput&, dSpaceID space)
{
    const Ogre::Vector3& scale = request.scale;
    const Ode::CTerrainGeometry::HeightSource heights = request.heights;
    const dReal heightScale = scale.y;
    return std::make_unique<Ode::CTerrainGeometry>(
        [heights, heightScale](int x, int z) { return heights(x, z) * heightScale; },
        request.worldSize * scale.x, request.worldSize * scale.z, request.nodesPerSide, request.nodesPerSide,
        request.thickness, space);
}

std::unique_ptr<Ode::CGeometry> MakeTrimesh(const SShapeRequest&, const SShapeInput& input, dSpaceID space)
{
    return std::make_unique<Ode::CTriangleMeshGeometry>(input.mesh->GetVertices(), input.mesh->GetIndices(), space);
}

std::unique_ptr<Ode::CGeometry> MakeConvex(const SShapeRequest&, const SShapeInput& input, dSpaceID space)
{
    return std::make_unique<Ode::CConvexGeometry>(input.mesh->GetVertices(), space);
}

// A box's mass follows the size asked for, not the measured one.
void BoxMass(dMass* mass, dReal amount, bool total, const SShapeInput& input)
{
    const Ogre::Vector3& s = input.given.size;
    total ? dMassSetBoxTotal(mass, amount, s.x, s.y, s.z) : dMassSetBox(mass, amount, s.x, s.y, s.z);
}

void SphereMass(dMass* mass, dReal amount, bool total, const SShapeInput& input)
{
    total ? dMassSetSphereTotal(mass, amount, input.shape.radius) : dMassSetSphere(mass, amount, input.shape.radius);
}

void CapsuleMass(dMass* mass, dReal amount, bool total, const SShapeInput& input)
{
    const SDimensions& d = input.shape;
    total ? dMassSetCapsuleTotal(mass, amount, kAxisY, d.radius, d.length)
          : dMassSetCapsule(mass, amount, kAxisY, d.radius, d.length);
}

void CylinderMass(dMass* mass, dReal amount, bool total, const SShapeInput& input)
{
    const SDimensions& d = input.shape;
    total ? dMassSetCylinderTotal(mass, amount, kAxisY, d.radius, d.length)
          : dMassSetCylinder(mass, amount, kAxisY, d.radius, d.length);
}

// One kind: its shape, where its data come from, whether it has a body and
// how the geometry and the body's mass are made (null: none).
struct SKindRow
{
    EShapeKind kind;
    EShape shape;
    ESource source;
    bool dynamic;
    GeometryMaker makeGeometry;
    MassMaker makeMass;
};

const SKindRow kKinds[] = {
    {EShapeKind::STATIC_PLANE, EShape::PLANE, ESource::SIZES, false, MakePlane, nullptr},
    {EShapeKind::STATIC_BOX, EShape::BOX, ESource::SIZES, false, MakeBox, nullptr},
    {EShapeKind::STATIC_SPHERE, EShape::SPHERE, ESource::SIZES, false, MakeSphere, nullptr},
    {EShapeKind::STATIC_CAPSULE, EShape::CAPSULE, ESource::SIZES, false, MakeCapsule, nullptr},
    {EShapeKind::STATIC_CYLINDER, EShape::CYLINDER, ESource::SIZES, false, MakeCylinder, nullptr},
    {EShapeKind::STATIC_TERRAIN, EShape::TERRAIN, ESource::SIZES, false, MakeTerrain, nullptr},
    {EShapeKind::STATIC_TRIMESH, EShape::TRIMESH, ESource::MESH, false, MakeTrimesh, nullptr},
    {EShapeKind::STATIC_CONVEX, EShape::CONVEX, ESource::MESH, false, MakeConvex, nullptr},
    {EShapeKind::STATIC_TRIMESH_FROM_NODE, EShape::TRIMESH, ESource::NODE, false, MakeTrimesh, nullptr},
    {EShapeKind::STATIC_CONVEX_FROM_NODE, EShape::CONVEX, ESource::NODE, false, MakeConvex, nullptr},
    // The bare body's mass is a box of the size asked for.
    {EShapeKind::DYNAMIC, EShape::NONE, ESource::SIZES, true, nullptr, BoxMass},
    {EShapeKind::DYNAMIC_BOX, EShape::BOX, ESource::SIZES, true, MakeBox, BoxMass},
    {EShapeKind::DYNAMIC_SPHERE, EShape::SPHERE, ESource::SIZES, true, MakeSphere, SphereMass},
    {EShapeKind::DYNAMIC_CAPSULE, EShape::CAPSULE, ESource::SIZES, true, MakeCapsule, CapsuleMass},
    {EShapeKind::DYNAMIC_CYLINDER, EShape::CYLINDER, ESource::SIZES, true, MakeCylinder, CylinderMass},
    // A convex body keeps ODE's default mass.
    {EShapeKind::DYNAMIC_CONVEX, EShape::CONVEX, ESource::MESH, true, MakeConvex, nullptr},
};

[[noreturn]] void Fail(Core::CCoreException::ERROR_CODE code, const std::string& text)
{
    throw Core::CCoreException(code, "Physics - " + text, "CShapeBuilders::Build", "ShapeBuilders", __LINE__);
}

const SKindRow& RowOf(EShapeKind kind)
{
    for (const SKindRow& row : kKinds)
        if (row.kind == kind)
            return row;
    Fail(Core::E_INVALID_OPERATION, "unknown shape kind");
}

Ogre::Matrix4 ScaleMatrix(const Ogre::Vector3& scale)
{
    Ogre::Matrix4 matrix = Ogre::Matrix4::IDENTITY;
    matrix.setScale(scale);
    return matrix;
}

// The named mesh, loaded with shadow buffers so that its vertices can be read back.
Ogre::MeshPtr LoadMesh(const std::string& name)
{
    Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
    const std::string& anyGroup = Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME;
    Ogre::MeshPtr mesh = meshes.getByName(name, anyGroup);
    if (mesh)
    {
        mesh->load();
        return mesh;
    }
    if (name.empty() || !Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(name))
        Fail(Core::E_ITEM_NOT_FOUND, "unknown mesh: " + name);
    return meshes.load(name, anyGroup, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY,
                       Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true, true);
}

// The vertices of every entity on the node, scaled by the node.
std::unique_ptr<Ode::CEntityInformer> ReadNode(Ogre::SceneNode* node)
{
    if (node == nullptr)
        Fail(Core::E_INVALID_POINTER, "no node to read");
    node->_update(true, true);
    const Ogre::Matrix4 scale = ScaleMatrix(node->_getDerivedScale());
    std::unique_ptr<Ode::CEntityInformer> read;
    for (Ogre::MovableObject* object : node->getAttachedObjects())
    {
        if (object->getMovableType() != "Entity")
            continue;
        Ogre::Entity* entity = static_cast<Ogre::Entity*>(object);
        if (read)
            read->AddEntity(entity, scale);
        else
            read = std::make_unique<Ode::CEntityInformer>(entity, scale);
    }
    return read;
}

bool Positive(const Ogre::Vector3& v) { return v.x > 0 && v.y > 0 && v.z > 0; }

// The dimensions the shape needs are all above zero.
bool HasVolume(EShape shape, const SDimensions& d)
{
    switch (shape)
    {
    case EShape::BOX:
    case EShape::NONE:
        return Positive(d.size);
    case EShape::SPHERE:
        return d.radius > 0;
    case EShape::CAPSULE:
    case EShape::CYLINDER:
        return d.radius > 0 && d.length > 0;
    default:
        return true;
    }
}

SDimensions Scaled(const SDimensions& d, const Ogre::Vector3& scale)
{
    return {d.size * scale, d.radius * scale.x, d.length * scale.y};
}

// Reads what the row's shape is made from, and refuses what would make no shape.
SShapeInput ReadInput(const SKindRow& row, const SShapeRequest& request)
{
    SShapeInput input;
    input.given = Scaled({request.size, request.radius, request.length}, request.scale);
    input.shape = input.given;
    if (row.source == ESource::NODE)
        input.mesh = ReadNode(request.node);
    else if (row.source == ESource::MESH || !request.mesh.empty())
    {
        const Ogre::MeshPtr mesh = LoadMesh(request.mesh);
        const Ogre::Matrix4 scale =
            row.source == ESource::MESH ? ScaleMatrix(request.scale) : Ogre::Matrix4::IDENTITY;
        input.mesh = std::make_unique<Ode::CEntityInformer>(*mesh, scale);
    }
    if (row.source == ESource::SIZES && input.mesh)
    {
        if (input.mesh->GetVertices().empty())
            Fail(Core::E_INVALID_OPERATION, "mesh without vertices: " + request.mesh);
        const Ogre::Real radius = input.mesh->GetRadius();
        input.shape = Scaled({input.mesh->GetSize(), radius, input.mesh->GetSize().x}, request.scale);
    }
    if (row.source != ESource::SIZES && (!input.mesh || input.mesh->GetIndices().empty()))
        Fail(Core::E_INVALID_OPERATION, "mesh without triangles for " + request.name);
    if (!HasVolume(row.shape, input.shape) || (row.makeMass == BoxMass && !Positive(input.given.size)))
        Fail(Core::E_INVALID_OPERATION, "shape without volume: " + request.name);
    if (row.shape == EShape::TERRAIN &&
        (request.node == nullptr || !request.heights || request.nodesPerSide < 2 || request.worldSize <= 0))
        Fail(Core::E_INVALID_POINTER, "terrain without node, heights or samples: " + request.name);
    return input;
}

std::unique_ptr<Ode::CGeometry> MakeGeometry(const SKindRow& row, const SShapeRequest& request,
                                             const SShapeInput& input, dSpaceID space)
{
    try
    {
        return row.makeGeometry(request, input, space);
    }
    catch (const std::invalid_argument& flat)
    {
        Fail(Core::E_INVALID_OPERATION, request.name + ": " + flat.what());
    }
}

// Puts a static geometry where its kind says: a plane where its equation
// does, a terrain or node-read mesh at its node, the rest at the request's pose.
void Place(const SKindRow& row, const SShapeRequest& request, Ode::CGeometry& geometry)
{
    if (row.shape == EShape::PLANE)
        return;
    if (row.source == ESource::NODE || row.shape == EShape::TERRAIN)
    {
        const Ogre::Quaternion orientation = request.node->_getDerivedOrientation();
        Ogre::Vector3 position = request.node->_getDerivedPosition();
        if (row.shape == EShape::TERRAIN && !request.centred)
        {
            const Ogre::Real half = request.worldSize / Ogre::Real(2);
            position += orientation * Ogre::Vector3(half * request.scale.x, 0, half * request.scale.z);
        }
        geometry.SetOrientation(orientation);
        geometry.SetPosition(position);
        return;
    }
    geometry.SetOrientation(request.orientation);
    geometry.SetPosition(request.position);
}

// Sets the body's settings from its material and request, before it takes its geometry.
void ConfigureBody(const SKindRow& row, const SShapeRequest& request, const SShapeInput& input,
                   const CPhysicalMaterialValues& material, Ode::CBody& body)
{
    if (row.makeMass != nullptr)
    {
        dMass mass;
        const bool total = material.mass != 0;
        row.makeMass(&mass, total ? material.mass : material.density, total, input);
        body.SetMass(mass);
    }
    if (request.node != nullptr)
        body.SetSceneNode(request.node);
    body.SetAutoSleepDefaults();
    body.SetAffectedByGravity(material.affectedByGravity);
    body.SetOrientation(request.orientation);
    body.SetPosition(request.position);
}

// Starts a new body awake or asleep as its material says.
void Activate(CPhysicsApplication& world, const std::string& name, const CPhysicalMaterialValues& material,
              Ode::CBody& body, Ode::CGeometry* geometry)
{
    if (material.automaticActivation && geometry != nullptr)
    {
        world.GetActiveGeometriesManager().AddActiveGeometry(name, geometry);
        return;
    }
    if (geometry != nullptr)
        material.initiallyEnabled ? geometry->Enable() : geometry->Disable();
    material.initiallyEnabled ? body.Wake() : body.Sleep();
}

}

CShapeBuilders::CShapeBuilders(CPhysicsApplication& theWorld, CPhysicalMaterial& theDefaultMaterial)
    : world(theWorld), defaultMaterial(theDefaultMaterial)
{
}

SBuiltShape CShapeBuilders::Build(EShapeKind kind, const SShapeRequest& request) const
{
    const SKindRow& row = RowOf(kind);
    if (world.GetWorld() == nullptr)
        Fail(Core::E_INVALID_OPERATION, "no world to build " + request.name + " in");
    if (world.FindGeometry(request.name) != nullptr || (row.dynamic && world.FindBody(request.name) != nullptr))
        Fail(Core::E_ALREADY_EXISTS, "name already used: " + request.name);
    const SShapeInput input = ReadInput(row, request);

    // From here on the world changes: keep a concurrent step or synchronise out.
    Core::Os::CScopedLock guard(world.GetLock());
    const dSpaceID space = (request.space != nullptr ? request.space : world.GetWorld()->GetDefaultSpace())->GetId();
    std::unique_ptr<Ode::CGeometry> geometry;
    if (row.makeGeometry != nullptr)
    {
        geometry = MakeGeometry(row, request, input, space);
        Place(row, request, *geometry);
    }
    CPhysicalMaterial* material = request.material;
    if (!row.dynamic)
    {
        geometry->SetMaterial(material);
        return {nullptr, world.AddGeometry(request.name, std::move(geometry))};
    }
    if (material == nullptr)
        material = &defaultMaterial;
    if (geometry)
        geometry->SetMaterial(material);
    auto body = std::make_unique<Ode::CBody>(world.GetWorld(), request.name);
    ConfigureBody(row, request, input, material->values, *body);
    Ode::CGeometry* made = geometry.get();
    Ode::CBody* added = world.AddBody(request.name, std::move(body), std::move(geometry));
    Activate(world, request.name, material->values, *added, made);
    return {added, made};
}

}
