// The world's shape makers: each turns its arguments into the shared
// creating routine's, which builds, binds and names the shape.

#include "api/World.h"

#include "api/PhysicsAPIInterface.h"
#include "api/ShapeCreation.h"

namespace TorvaneApi
{

namespace
{

using Kinetar::EShapeKind;
using Kinetar::Api::CreateDynamicShape;
using Kinetar::Api::CreateStaticShape;
using Kinetar::Api::SShapeArguments;

// A world makes its shapes in its root space (unless a group is given),
// names their API objects and reports failures as its own.
Kinetar::Api::SShapeOwner OwnerOf(CWorld& world)
{
    const CPhysicsAPIInterface* facade = world.GetFacade();
    return {*world.GetApplication(), &world, facade != nullptr ? facade->GetGraphicsInterface() : nullptr, nullptr,
            "TorvaneApi::CWorld", false};
}

// The arguments every placed shape takes.
SShapeArguments Placed(const std::string& name, const TorvaneMath::CVector3& position,
                       const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                       IPhysicsMaterial* material, ICollisionGroup* group)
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

// A round shape's arguments.
SShapeArguments Round(SShapeArguments arguments, float radius, float length, Core::CBase* meshSource)
{
    arguments.radius = radius;
    arguments.length = length;
    arguments.mesh = meshSource;
    return arguments;
}

// A box's arguments.
SShapeArguments Boxed(SShapeArguments arguments, const TorvaneMath::CVector3& size, Core::CBase* meshSource)
{
    arguments.size = size;
    arguments.mesh = meshSource;
    return arguments;
}

// The arguments of a shape read from a mesh.
SShapeArguments Meshed(SShapeArguments arguments, Core::CBase* meshSource)
{
    arguments.mesh = meshSource;
    return arguments;
}

// A body's arguments: the shape's, shown on a node.
SShapeArguments Shown(SShapeArguments arguments, Core::CBase* node)
{
    arguments.node = node;
    return arguments;
}

// The arguments of a shape read from a scene node.
SShapeArguments FromNode(const std::string& name, IPhysicsMaterial* material, Core::CBase* node,
                         ICollisionGroup* group)
{
    SShapeArguments arguments;
    arguments.name = name;
    arguments.material = material;
    arguments.node = node;
    arguments.group = group;
    return arguments;
}

}

IStaticShape* CWorld::AddStaticPlane(const std::string& name, const TorvaneMath::CVector3& position,
                                     const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                     IPhysicsMaterial* material, const TorvaneMath::CVector3&, ICollisionGroup* group)
{
    return CreateStaticShape(OwnerOf(*this), EShapeKind::STATIC_PLANE,
                             Placed(name, position, orientation, scale, material, group));
}

IStaticShape* CWorld::AddStaticBox(const std::string& name, const TorvaneMath::CVector3& position,
                                   const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                   IPhysicsMaterial* material, const TorvaneMath::CVector3& size,
                                   ICollisionGroup* group, Core::CBase* meshSource)
{
    return CreateStaticShape(OwnerOf(*this), EShapeKind::STATIC_BOX,
                             Boxed(Placed(name, position, orientation, scale, material, group), size, meshSource));
}

IStaticShape* CWorld::AddStaticSphere(const std::string& name, const TorvaneMath::CVector3& position,
                                      const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                      IPhysicsMaterial* material, float radius, ICollisionGroup* group,
                                      Core::CBase* meshSource)
{
    return CreateStaticShape(
        OwnerOf(*this), EShapeKind::STATIC_SPHERE,
        Round(Placed(name, position, orientation, scale, material, group), radius, 1, meshSource));
}

IStaticShape* CWorld::AddStaticCapsule(const std::string& name, const TorvaneMath::CVector3& position,
                                       const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                       IPhysicsMaterial* material, float radius, float length, ICollisionGroup* group,
                                       Core::CBase* meshSource)
{
    return CreateStaticShape(
        OwnerOf(*this), EShapeKind::STATIC_CAPSULE,
        Round(Placed(name, position, orientation, scale, material, group), radius, length, meshSource));
}

IStaticShape* CWorld::AddStaticCylinder(const std::string& name, const TorvaneMath::CVector3& position,
                                        const TorvaneMath::CQuaternion& orientation,
                                        const TorvaneMath::CVector3& scale, IPhysicsMaterial* material, float radius,
                                        float length, ICollisionGroup* group, Core::CBase* meshSource)
{
    return CreateStaticShape(
        OwnerOf(*this), EShapeKind::STATIC_CYLINDER,
        Round(Placed(name, position, orientation, scale, material, group), radius, length, meshSource));
}

IStaticShape* CWorld::AddStaticTerrain(const std::string& name, IPhysicsMaterial* material,
                                       const TorvaneMath::CVector3& scale, int nodesPerSide, int worldSize,
                                       int centred, float thickness, Core::CBase* node, ICollisionGroup* group)
{
    SShapeArguments arguments = FromNode(name, material, node, group);
    arguments.scale = scale;
    arguments.nodesPerSide = nodesPerSide;
    arguments.worldSize = worldSize;
    arguments.centred = centred != 0;
    arguments.thickness = thickness;
    return CreateStaticShape(OwnerOf(*this), EShapeKind::STATIC_TERRAIN, arguments);
}

IStaticShape* CWorld::AddStaticTrimesh(const std::string& name, const TorvaneMath::CVector3& position,
                                       const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                       IPhysicsMaterial* material, Core::CBase* meshSource, ICollisionGroup* group)
{
    return CreateStaticShape(OwnerOf(*this), EShapeKind::STATIC_TRIMESH,
                             Meshed(Placed(name, position, orientation, scale, material, group), meshSource));
}

IStaticShape* CWorld::AddStaticConvex(const std::string& name, const TorvaneMath::CVector3& position,
                                      const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                      IPhysicsMaterial* material, Core::CBase* meshSource, ICollisionGroup* group)
{
    return CreateStaticShape(OwnerOf(*this), EShapeKind::STATIC_CONVEX,
                             Meshed(Placed(name, position, orientation, scale, material, group), meshSource));
}

IDynamicShape* CWorld::AddDynamic(const std::string& name, const TorvaneMath::CVector3& position,
                                  const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& size,
                                  IPhysicsMaterial* material, Core::CBase* node)
{
    const TorvaneMath::CVector3 unscaled(1, 1, 1);
    return CreateDynamicShape(
        OwnerOf(*this), EShapeKind::DYNAMIC,
        Shown(Boxed(Placed(name, position, orientation, unscaled, material, nullptr), size, nullptr), node));
}

IDynamicShape* CWorld::AddDynamicBox(const std::string& name, const TorvaneMath::CVector3& position,
                                     const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                     IPhysicsMaterial* material, const TorvaneMath::CVector3& size,
                                     ICollisionGroup* group, Core::CBase* meshSource, Core::CBase* node)
{
    return CreateDynamicShape(
        OwnerOf(*this), EShapeKind::DYNAMIC_BOX,
        Shown(Boxed(Placed(name, position, orientation, scale, material, group), size, meshSource), node));
}

IDynamicShape* CWorld::AddDynamicSphere(const std::string& name, const TorvaneMath::CVector3& position,
                                        const TorvaneMath::CQuaternion& orientation,
                                        const TorvaneMath::CVector3& scale, IPhysicsMaterial* material, float radius,
                                        ICollisionGroup* group, Core::CBase* meshSource, Core::CBase* node)
{
    return CreateDynamicShape(
        OwnerOf(*this), EShapeKind::DYNAMIC_SPHERE,
        Shown(Round(Placed(name, position, orientation, scale, material, group), radius, 1, meshSource), node));
}

IDynamicShape* CWorld::AddDynamicCapsule(const std::string& name, const TorvaneMath::CVector3& position,
                                         const TorvaneMath::CQuaternion& orientation,
                                         const TorvaneMath::CVector3& scale, IPhysicsMaterial* material, float radius,
                                         float length, ICollisionGroup* group, Core::CBase* meshSource,
                                         Core::CBase* node)
{
    return CreateDynamicShape(
        OwnerOf(*this), EShapeKind::DYNAMIC_CAPSULE,
        Shown(Round(Placed(name, position, orientation, scale, material, group), radius, length, meshSource), node));
}

IDynamicShape* CWorld::AddDynamicCylinder(const std::string& name, const TorvaneMath::CVector3& position,
                                          const TorvaneMath::CQuaternion& orientation,
                                          const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                          float radius, float length, ICollisionGroup* group,
                                          Core::CBase* meshSource, Core::CBase* node)
{
    return CreateDynamicShape(
        OwnerOf(*this), EShapeKind::DYNAMIC_CYLINDER,
        Shown(Round(Placed(name, position, orientation, scale, material, group), radius, length, meshSource), node));
}

IDynamicShape* CWorld::AddDynamicConvex(const std::string& name, const TorvaneMath::CVector3& position,
                                        const TorvaneMath::CQuaternion& orientation,
                                        const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                        Core::CBase* meshSource, ICollisionGroup* group, Core::CBase* node)
{
    return CreateDynamicShape(
        OwnerOf(*this), EShapeKind::DYNAMIC_CONVEX,
        Shown(Meshed(Placed(name, position, orientation, scale, material, group), meshSource), node));
}

IStaticShape* CWorld::AddStaticConvex(const std::string& name, IPhysicsMaterial* material, Core::CBase* node,
                                      ICollisionGroup* group)
{
    return CreateStaticShape(OwnerOf(*this), EShapeKind::STATIC_CONVEX_FROM_NODE,
                             FromNode(name, material, node, group));
}

IStaticShape* CWorld::AddStaticTrimesh(const std::string& name, IPhysicsMaterial* material, Core::CBase* node,
                                       ICollisionGroup* group)
{
    return CreateStaticShape(OwnerOf(*this), EShapeKind::STATIC_TRIMESH_FROM_NODE,
                             FromNode(name, material, node, group));
}

}
