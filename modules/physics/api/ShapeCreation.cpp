#include "physics/api/ShapeCreation.h"

#include "physics/api/Body.h"
#include "physics/api/CollisionGroup.h"
#include "physics/api/Geometry.h"
#include "physics/api/ApiValues.h"
#include "physics/api/PhysicsApiCommon.h"
#include "physics/api/PhysicsLimits.h"
#include "physics/api/PhysicsMaterial.h"

#include "physics/world/PhysicsApplication.h"
#include "physics/world/PhysicsApplicationManager.h"

#include "physics/ode/Space.h"
#include "physics/ode/World.h"

#include <Core/ApiError.h>
#include <Core/Base.h>
#include <Core/CoreException.h>
#include <Core/ValueGuard.h>
#include <Core/os/CriticalSection.h>

#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreSceneManager.h>

namespace Kinetar
{
namespace Api
{

SShapeArguments SShapeArguments::Placed(const std::string& name, const TorvaneMath::CVector3& position,
                                        const TorvaneMath::CQuaternion& orientation,
                                        const TorvaneMath::CVector3& scale, TorvaneApi::IPhysicsMaterial* material,
                                        TorvaneApi::ICollisionGroup* group)
{
    SShapeArguments arguments;
    arguments.name = name;
    arguments.position = position;
    arguments.orientation = orientation;
    arguments.scale = scale;
    arguments.material = material;
    arguments.group = group;
    return arguments;
}

SShapeArguments SShapeArguments::FromNode(const std::string& name, TorvaneApi::IPhysicsMaterial* material,
                                          Core::CBase* node, TorvaneApi::ICollisionGroup* group)
{
    SShapeArguments arguments;
    arguments.name = name;
    arguments.material = material;
    arguments.node = node;
    arguments.group = group;
    return arguments;
}

SShapeArguments SShapeArguments::Round(float shapeRadius, float shapeLength, Core::CBase* meshSource) const
{
    SShapeArguments arguments = *this;
    arguments.radius = shapeRadius;
    arguments.length = shapeLength;
    arguments.mesh = meshSource;
    return arguments;
}

SShapeArguments SShapeArguments::Boxed(const TorvaneMath::CVector3& edges, Core::CBase* meshSource) const
{
    SShapeArguments arguments = *this;
    arguments.size = edges;
    arguments.mesh = meshSource;
    return arguments;
}

SShapeArguments SShapeArguments::Meshed(Core::CBase* meshSource) const
{
    SShapeArguments arguments = *this;
    arguments.mesh = meshSource;
    return arguments;
}

SShapeArguments SShapeArguments::Shown(Core::CBase* sceneNode) const
{
    SShapeArguments arguments = *this;
    arguments.node = sceneNode;
    return arguments;
}

namespace
{

// Whether an operation reads a graphics object, and whether it cannot do
// without the one it names.
enum class ENeed
{
    NONE,
    OPTIONAL,
    REQUIRED
};

// How one kind's operation differs from the others.
struct SCreationRow
{
    EShapeKind kind;
    const char* operation;     // qualified by the owner's class in failures
    const char* message;       // every failure's description
    const char* groupMessage;  // a collision group's description, when it differs (null: the same)
    ENeed mesh;
    ENeed node;
    bool named;                // a world's API object gets the shape's name
    bool meshTemplate;         // the API object remembers its mesh for Clone
};

const SCreationRow kRows[] = {
    {EShapeKind::STATIC_PLANE, "AddStaticPlane", "Static plane geometry cannot be created", nullptr, ENeed::NONE,
     ENeed::NONE, false, false},
    {EShapeKind::STATIC_BOX, "AddStaticBox", "Static box geometry cannot be created", nullptr, ENeed::OPTIONAL,
     ENeed::NONE, true, false},
    {EShapeKind::STATIC_SPHERE, "AddStaticSphere", "Static sphere geometry cannot be created", nullptr,
     ENeed::OPTIONAL, ENeed::NONE, true, false},
    {EShapeKind::STATIC_CAPSULE, "AddStaticCapsule", "Static capsule geometry cannot be created", nullptr,
     ENeed::OPTIONAL, ENeed::NONE, true, false},
    {EShapeKind::STATIC_CYLINDER, "AddStaticCylinder", "Static cylinder geometry cannot be created", nullptr,
     ENeed::OPTIONAL, ENeed::NONE, true, false},
    {EShapeKind::STATIC_TERRAIN, "AddStaticTerrain", "Static terrain geometry cannot be created", nullptr,
     ENeed::NONE, ENeed::REQUIRED, true, false},
    {EShapeKind::STATIC_TRIMESH, "AddStaticTrimesh", "Static trimesh geometry cannot be created", nullptr,
     ENeed::REQUIRED, ENeed::NONE, true, true},
    {EShapeKind::STATIC_CONVEX, "AddStaticConvex", "Static convex geometry cannot be created", nullptr,
     ENeed::REQUIRED, ENeed::NONE, true, false},
    {EShapeKind::STATIC_TRIMESH_FROM_NODE, "AddStaticTrimesh", "Static trimesh geometry cannot be created", nullptr,
     ENeed::NONE, ENeed::REQUIRED, true, false},
    {EShapeKind::STATIC_CONVEX_FROM_NODE, "AddStaticConvex", "Static convex geometry cannot be created", nullptr,
     ENeed::NONE, ENeed::REQUIRED, true, false},
    {EShapeKind::DYNAMIC, "AddDynamic", "Dynamic sphere geometry cannot be created",
     "Dynamic box geometry cannot be created", ENeed::NONE, ENeed::OPTIONAL, true, false},
    {EShapeKind::DYNAMIC_BOX, "AddDynamicBox", "Dynamic box geometry cannot be created", nullptr, ENeed::OPTIONAL,
     ENeed::OPTIONAL, true, false},
    {EShapeKind::DYNAMIC_SPHERE, "AddDynamicSphere", "Dynamic sphere geometry cannot be created", nullptr,
     ENeed::OPTIONAL, ENeed::OPTIONAL, true, false},
    {EShapeKind::DYNAMIC_CAPSULE, "AddDynamicCapsule", "Dynamic capsule geometry cannot be created", nullptr,
     ENeed::OPTIONAL, ENeed::OPTIONAL, true, false},
    {EShapeKind::DYNAMIC_CYLINDER, "AddDynamicCylinder", "Dynamic cylinder geometry cannot be created", nullptr,
     ENeed::OPTIONAL, ENeed::OPTIONAL, true, false},
    {EShapeKind::DYNAMIC_CONVEX, "AddDynamicConvex", "Static convex geometry cannot be created", nullptr,
     ENeed::REQUIRED, ENeed::OPTIONAL, true, false},
};

// One operation's failure: who reports it and what it says.
struct SFailure
{
    std::string function;
    const char* message;

    [[noreturn]] void Throw(int line) const
    {
        Core::ThrowApiError(Core::E_INVALID_OPERATION, message, function, kApiSourceFile, line);
    }
};

// The kinds that make bodies close the list of kinds.
bool IsDynamic(EShapeKind kind) { return kind >= EShapeKind::DYNAMIC; }

// The row of a kind that makes a body (dynamic) or not.
const SCreationRow& RowOf(EShapeKind kind, bool dynamic)
{
    for (const SCreationRow& row : kRows)
        if (row.kind == kind && IsDynamic(kind) == dynamic)
            return row;
    Core::ThrowApiError(Core::E_INVALID_OPERATION, "no creating operation of that kind", "Kinetar::Api::RowOf",
                        kApiSourceFile, __LINE__);
}

SFailure FailureOf(const SShapeOwner& owner, const SCreationRow& row)
{
    const char* message = owner.group && row.groupMessage != nullptr ? row.groupMessage : row.message;
    return {Core::ApiFunction(owner.className, row.operation), message};
}

Ogre::Vector3 ToOgre(const TorvaneMath::CVector3& v) { return Ogre::Vector3(v.x, v.y, v.z); }

Ogre::Quaternion ToOgre(const TorvaneMath::CQuaternion& q) { return Ogre::Quaternion(q.w, q.x, q.y, q.z); }

// The name of a loaded (or declared) mesh named as the source; empty when
// there is no source or Ogre knows no such mesh.
std::string MeshOf(Core::CBase* source)
{
    Ogre::MeshManager* meshes = Ogre::MeshManager::getSingletonPtr();
    if (source == nullptr || meshes == nullptr || source->GetName().empty())
        return std::string();
    const std::string& name = source->GetName();
    const bool known = meshes->getByName(name, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME) != nullptr;
    return known ? name : std::string();
}

// The scene node of the registry's scene named as the source; null when there is none.
Ogre::SceneNode* NodeOf(Core::CBase* source)
{
    Ogre::SceneManager* scene = CPhysicsApplicationManager::GetSingleton().GetSceneManager();
    if (source == nullptr || scene == nullptr || !scene->hasSceneNode(source->GetName()))
        return nullptr;
    return scene->getSceneNode(source->GetName());
}

// The engine space of a collision group. A group that is not one of this
// world's spaces is refused rather than silently replaced by the root space:
// a shape registered in one world must not collide in another.
Ode::CSpace* SpaceOf(TorvaneApi::ICollisionGroup* group, const SShapeOwner& owner, const SFailure& failure)
{
    if (group == nullptr)
        return owner.space;
    const auto* ours = dynamic_cast<const TorvaneApi::CSpace*>(group);
    if (ours == nullptr || ours->GetApplication() != &owner.application)
        failure.Throw(__LINE__);
    return ours->GetSpace();
}

CPhysicalMaterial* RecordOf(TorvaneApi::IPhysicsMaterial* material)
{
    const auto* ours = dynamic_cast<TorvaneApi::CPhysicsMaterial*>(material);
    return ours != nullptr ? ours->GetRecord() : nullptr;
}

// Refuses, naming the operation, an argument ODE asserts on or that would
// poison the world: a pose that is not finite or a zero rotation, a negative
// (or not finite) scale or dimension, a terrain count above its bound.
void CheckArguments(const SShapeArguments& arguments, const std::string& function)
{
    using Core::ValueGuard::CheckFinite;
    using Core::ValueGuard::NotNegative;
    FiniteVector(arguments.position, function);
    FiniteRotation(arguments.orientation, function);
    for (const TorvaneMath::CVector3* v : {&arguments.scale, &arguments.size})
    {
        CheckFinite(v->x, function, NotNegative());
        CheckFinite(v->y, function, NotNegative());
        CheckFinite(v->z, function, NotNegative());
    }
    CheckFinite(arguments.radius, function, NotNegative());
    CheckFinite(arguments.length, function, NotNegative());
    CheckFinite(arguments.thickness, function, NotNegative());
    Core::ValueGuard::CheckCount(arguments.nodesPerSide, Limits::kMaxTerrainNodesPerSide, function, 2);
    Core::ValueGuard::CheckCount(arguments.worldSize, Limits::kMaxTerrainWorldSize, function, 0);
}

// The builder's request from the API's arguments, the named graphics
// objects found (a missing required one fails as a refusal).
SShapeRequest RequestOf(const SShapeOwner& owner, const SCreationRow& row, const SShapeArguments& arguments,
                        const SFailure& failure)
{
    SShapeRequest request;
    request.name = arguments.name;
    request.position = ToOgre(arguments.position);
    request.orientation = ToOgre(arguments.orientation);
    request.scale = ToOgre(arguments.scale);
    request.material = RecordOf(arguments.material);
    request.space = SpaceOf(arguments.group, owner, failure);
    request.size = ToOgre(arguments.size);
    request.radius = arguments.radius;
    request.length = arguments.length;
    // Normal (0, 1, 0), constant 1: the plane y = 1, wherever the caller puts it.
    request.plane = Ogre::Plane(Ogre::Vector3::UNIT_Y, 1);
    // The graphics module offers no height query: a terrain lies flat at its node.
    request.heights = [](int, int) { return dReal(0); };
    request.nodesPerSide = arguments.nodesPerSide;
    request.worldSize = arguments.worldSize;
    request.centred = arguments.centred;
    request.thickness = arguments.thickness;
    if (row.mesh != ENeed::NONE)
        request.mesh = MeshOf(arguments.mesh);
    if (row.node != ENeed::NONE)
        request.node = NodeOf(arguments.node);
    if ((row.mesh == ENeed::REQUIRED && request.mesh.empty()) || (row.node == ENeed::REQUIRED && !request.node))
        failure.Throw(__LINE__);
    return request;
}

// Builds the shape; the builder's own refusals (a taken name, a shape it
// cannot make, a missing input) become the operation's failure, anything
// else thrown underneath passes unchanged.
SBuiltShape Build(const SShapeOwner& owner, const SCreationRow& row, const SShapeRequest& request,
                  const SFailure& failure)
{
    CShapeBuilders builders(owner.application,
                            *CPhysicsApplicationManager::GetSingleton().GetMaterialManager().GetDefault());
    try
    {
        return builders.Build(row.kind, request);
    }
    catch (const Core::CCoreException& refused)
    {
        const int code = refused.GetErrorCode();
        if (code == Core::E_ALREADY_EXISTS || code == Core::E_INVALID_OPERATION ||
            code == Core::E_INVALID_POINTER)
            failure.Throw(__LINE__);
        throw;
    }
}

// Refuses a shape past the bounds of what one step works through: the
// geometries of its group, and for a body the bodies of its world.
void CheckRoom(const SShapeOwner& owner, const SShapeRequest& request, bool dynamic, const std::string& function)
{
    // The world's registries change under its lock only.
    Core::Os::CScopedLock world(owner.application.GetLock());
    const Ode::CWorld* simulation = owner.application.GetWorld();
    const Ode::CSpace* space =
        request.space != nullptr ? request.space : (simulation != nullptr ? simulation->GetDefaultSpace() : nullptr);
    if (space != nullptr)
        Core::ValueGuard::CheckCount(static_cast<long long>(space->GetGeometryCount()) + 1,
                                     Limits::kMaxGeometriesPerGroup, function);
    if (dynamic)
        Core::ValueGuard::CheckCount(static_cast<long long>(owner.application.GetNamesOfBodies().size()) + 1,
                                     Limits::kMaxBodiesPerWorld, function);
}

// Runs one creation under the locks it needs, in the module's order: the
// render section (meshes and nodes are Ogre's), the manager (the world
// stays registered), then the world (its registries and new links).
template <class Bind>
auto Create(const SShapeOwner& owner, EShapeKind kind, bool dynamic, const SShapeArguments& arguments, Bind&& bind)
{
    const SCreationRow& row = RowOf(kind, dynamic);
    const SFailure failure = FailureOf(owner, row);
    CheckArguments(arguments, failure.function);
    CGraphicsSection section(owner.graphics);
    Core::Os::CScopedLock manager(CPhysicsApplicationManager::GetSingleton().GetLock());
    const SShapeRequest request = RequestOf(owner, row, arguments, failure);
    CheckRoom(owner, request, dynamic, failure.function);
    const SBuiltShape built = Build(owner, row, request, failure);
    Core::Os::CScopedLock world(owner.application.GetLock());
    return bind(row, request, built);
}

}

TorvaneApi::IStaticShape* CreateStaticShape(const SShapeOwner& owner, EShapeKind kind,
                                            const SShapeArguments& arguments)
{
    return Create(owner, kind, false, arguments,
                  [&owner](const SCreationRow& row, const SShapeRequest& request, const SBuiltShape& built) {
                      auto* shape = FindOrMake<TorvaneApi::CGeometry>(built.geometry, owner.world);
                      if (row.meshTemplate)
                          shape->SetPropertyValue("Mesh_template", request.mesh);
                      if (row.named && !owner.group)
                          shape->SetName(request.name);
                      return static_cast<TorvaneApi::IStaticShape*>(shape);
                  });
}

TorvaneApi::IDynamicShape* CreateDynamicShape(const SShapeOwner& owner, EShapeKind kind,
                                              const SShapeArguments& arguments)
{
    return Create(owner, kind, true, arguments,
                  [&owner](const SCreationRow& row, const SShapeRequest& request, const SBuiltShape& built) {
                      auto* shape = FindOrMake<TorvaneApi::CBody>(built.body, owner.world);
                      // The plain name, not a rename of the engine body.
                      if (row.named && !owner.group)
                          shape->Core::CBase::SetName(request.name);
                      return static_cast<TorvaneApi::IDynamicShape*>(shape);
                  });
}

}
}
