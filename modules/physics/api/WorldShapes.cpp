// The world's shape makers: each turns its arguments into the shared
// creating routine's, which builds, binds and names the shape.

#include "physics/api/World.h"

#include "physics/api/PhysicsAPIInterface.h"
#include "physics/api/ShapeCreation.h"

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
    // The facade may be null, and is tested before use; the world then makes shapes with a null
    // graphics interface instead of failing here.
    const CPhysicsAPIInterface* facade = world.GetFacade();
    // The initialisers are matched to the owner's members by position, so reordering that struct's
    // members changes what is passed here. The application is dereferenced, so the world must
    // still have one when a shape is added.
    return {*world.GetApplication(), &world, facade != nullptr ? facade->GetGraphicsInterface() : nullptr, nullptr,
            "TorvaneApi::CWorld", false};
}

}

// The unnamed vector before the group is accepted but ignored: whatever a caller passes there, the
// plane is described by position, orientation and scale alone.
IStaticShape* CWorld::AddStaticPlane(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                     const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                     IPhysicsMaterial* material, const TorvaneMath::CVector3&, ICollisionGroup* group)
{
    // The owner and the arguments are temporaries of this one expression, so they live until the
    // creating call returns and no longer.
    return CreateStaticShape(OwnerOf(*this), EShapeKind::STATIC_PLANE,
                             SShapeArguments::Placed(shapeName, position, orientation, scale, material, group));
}

// Scale and size are both vectors, so swapping them still compiles; scale goes in with the
// placement, size with the box data.
IStaticShape* CWorld::AddStaticBox(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                   const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                   IPhysicsMaterial* material, const TorvaneMath::CVector3& size,
                                   ICollisionGroup* group, Core::CBase* meshSource)
{
    // The mesh source travels with the size in one step, and is passed on unchecked, null
    // included.
    return CreateStaticShape(OwnerOf(*this), EShapeKind::STATIC_BOX,
                             SShapeArguments::Placed(shapeName, position, orientation, scale, material, group)
                                 .Boxed(size, meshSource));
}

// There is no length parameter, unlike the capsule and cylinder makers.
IStaticShape* CWorld::AddStaticSphere(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                      const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                      IPhysicsMaterial* material, float radius, ICollisionGroup* group,
                                      Core::CBase* meshSource)
{
    // Round takes a radius and a length for all the round kinds; a sphere has no length to give,
    // so a fixed 1 fills the place. A radius of 2.5 goes in as the pair 2.5 and 1.
    return CreateStaticShape(
        OwnerOf(*this), EShapeKind::STATIC_SPHERE,
        SShapeArguments::Placed(shapeName, position, orientation, scale, material, group).Round(radius, 1, meshSource));
}

// Radius comes before length, and both are floats, so a swapped pair compiles without a warning
// and gives a different capsule.
IStaticShape* CWorld::AddStaticCapsule(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                       const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                       IPhysicsMaterial* material, float radius, float length, ICollisionGroup* group,
                                       Core::CBase* meshSource)
{
    // Both measures go on exactly as given; no range is checked and no scale is multiplied in at
    // this point.
    return CreateStaticShape(OwnerOf(*this), EShapeKind::STATIC_CAPSULE,
                             SShapeArguments::Placed(shapeName, position, orientation, scale, material, group)
                                 .Round(radius, length, meshSource));
}

// Takes the same arguments in the same order as the capsule maker.
IStaticShape* CWorld::AddStaticCylinder(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                        const TorvaneMath::CQuaternion& orientation,
                                        const TorvaneMath::CVector3& scale, IPhysicsMaterial* material, float radius,
                                        float length, ICollisionGroup* group, Core::CBase* meshSource)
{
    // Only the kind tells this call from the capsule's, so the kind must be right: the arguments
    // alone would not reveal a mix-up.
    return CreateStaticShape(OwnerOf(*this), EShapeKind::STATIC_CYLINDER,
                             SShapeArguments::Placed(shapeName, position, orientation, scale, material, group)
                                 .Round(radius, length, meshSource));
}

// The terrain takes a node instead of a position and orientation, and its material and scale come
// before the grid figures, unlike the order in the other makers.
IStaticShape* CWorld::AddStaticTerrain(const std::string& shapeName, IPhysicsMaterial* material,
                                       const TorvaneMath::CVector3& scale, int nodesPerSide, int worldSize,
                                       int centred, float thickness, Core::CBase* node, ICollisionGroup* group)
{
    // Starts from the node form, then fills in the terrain's own fields one by one, which is why
    // this maker needs a named variable where the others chain calls.
    SShapeArguments arguments = SShapeArguments::FromNode(shapeName, material, node, group);
    // FromNode is given no scale, so the caller's is set afterwards; without this line the
    // caller's scale would be lost.
    arguments.scale = scale;
    arguments.nodesPerSide = nodesPerSide;
    arguments.worldSize = worldSize;
    // The flag arrives as an int and any nonzero value counts as true: 0 gives false, while 1, 2
    // and -1 give true.
    arguments.centred = centred != 0;
    arguments.thickness = thickness;
    return CreateStaticShape(OwnerOf(*this), EShapeKind::STATIC_TERRAIN, arguments);
}

// This overload is placed by explicit position and orientation and takes its mesh from a separate
// source; the shorter one further down takes a node alone.
IStaticShape* CWorld::AddStaticTrimesh(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                       const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                       IPhysicsMaterial* material, Core::CBase* meshSource, ICollisionGroup* group)
{
    // Meshed carries only the mesh source, as this kind has no size, radius or length.
    return CreateStaticShape(OwnerOf(*this), EShapeKind::STATIC_TRIMESH,
                             SShapeArguments::Placed(shapeName, position, orientation, scale, material, group)
                                 .Meshed(meshSource));
}

// Here the mesh source comes before the group, whereas the box and round makers take the group
// first. The pointer types differ, so a swap is caught by the compiler unless the arguments are
// null literals.
IStaticShape* CWorld::AddStaticConvex(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                      const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                      IPhysicsMaterial* material, Core::CBase* meshSource, ICollisionGroup* group)
{
    // Uses the kind for a placed convex; the node overload has a kind of its own.
    return CreateStaticShape(OwnerOf(*this), EShapeKind::STATIC_CONVEX,
                             SShapeArguments::Placed(shapeName, position, orientation, scale, material, group)
                                 .Meshed(meshSource));
}

// Takes a size where the other dynamic makers take a scale, and has no group or mesh source
// parameter.
IDynamicShape* CWorld::AddDynamic(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                  const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& size,
                                  IPhysicsMaterial* material, Core::CBase* node)
{
    // Placed requires a scale, so a neutral one is passed; for a size of (2, 3, 4) the arguments
    // hold that size beside a scale of (1, 1, 1).
    const TorvaneMath::CVector3 unscaled(1, 1, 1);
    // The two null pointers are the group and the mesh source; with no group the shape goes to the
    // world's root space.
    return CreateDynamicShape(
        OwnerOf(*this), EShapeKind::DYNAMIC,
        SShapeArguments::Placed(shapeName, position, orientation, unscaled, material, nullptr)
            .Boxed(size, nullptr)
            .Shown(node));
}

// Mesh source and node share one pointer type, so swapping these last two arguments compiles
// silently.
IDynamicShape* CWorld::AddDynamicBox(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                     const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                     IPhysicsMaterial* material, const TorvaneMath::CVector3& size,
                                     ICollisionGroup* group, Core::CBase* meshSource, Core::CBase* node)
{
    // Same arguments as the static box, plus the node handed over through Shown.
    return CreateDynamicShape(
        OwnerOf(*this), EShapeKind::DYNAMIC_BOX,
        SShapeArguments::Placed(shapeName, position, orientation, scale, material, group)
            .Boxed(size, meshSource)
            .Shown(node));
}

IDynamicShape* CWorld::AddDynamicSphere(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                        const TorvaneMath::CQuaternion& orientation,
                                        const TorvaneMath::CVector3& scale, IPhysicsMaterial* material, float radius,
                                        ICollisionGroup* group, Core::CBase* meshSource, Core::CBase* node)
{
    // The 1 fills the unused length, as for the static sphere.
    return CreateDynamicShape(
        OwnerOf(*this), EShapeKind::DYNAMIC_SPHERE,
        SShapeArguments::Placed(shapeName, position, orientation, scale, material, group)
            .Round(radius, 1, meshSource)
            .Shown(node));
}

// Radius and length are neighbouring floats, and mesh source and node neighbouring pointers of one
// type, so check the order of both pairs when editing a call.
IDynamicShape* CWorld::AddDynamicCapsule(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                         const TorvaneMath::CQuaternion& orientation,
                                         const TorvaneMath::CVector3& scale, IPhysicsMaterial* material, float radius,
                                         float length, ICollisionGroup* group, Core::CBase* meshSource,
                                         Core::CBase* node)
{
    return CreateDynamicShape(
        OwnerOf(*this), EShapeKind::DYNAMIC_CAPSULE,
        SShapeArguments::Placed(shapeName, position, orientation, scale, material, group)
            .Round(radius, length, meshSource)
            .Shown(node));
}

IDynamicShape* CWorld::AddDynamicCylinder(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                          const TorvaneMath::CQuaternion& orientation,
                                          const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                          float radius, float length, ICollisionGroup* group,
                                          Core::CBase* meshSource, Core::CBase* node)
{
    // Differs from the dynamic capsule only in its kind.
    return CreateDynamicShape(
        OwnerOf(*this), EShapeKind::DYNAMIC_CYLINDER,
        SShapeArguments::Placed(shapeName, position, orientation, scale, material, group)
            .Round(radius, length, meshSource)
            .Shown(node));
}

// The mesh source, the group and the node come in that order, so the group sits between the two
// pointers of the same type.
IDynamicShape* CWorld::AddDynamicConvex(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                        const TorvaneMath::CQuaternion& orientation,
                                        const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                        Core::CBase* meshSource, ICollisionGroup* group, Core::CBase* node)
{
    // Combines the static convex's mesh step with the node step that the dynamic makers share.
    return CreateDynamicShape(OwnerOf(*this), EShapeKind::DYNAMIC_CONVEX,
                              SShapeArguments::Placed(shapeName, position, orientation, scale, material, group)
                                  .Meshed(meshSource)
                                  .Shown(node));
}

// The overload is chosen by the argument list: four arguments, with no position, orientation or
// scale, select this node form.
IStaticShape* CWorld::AddStaticConvex(const std::string& shapeName, IPhysicsMaterial* material, Core::CBase* node,
                                      ICollisionGroup* group)
{
    // The separate kind tells the creating routine that the arguments came from FromNode rather
    // than Placed, so kind and argument maker must be changed together.
    return CreateStaticShape(OwnerOf(*this), EShapeKind::STATIC_CONVEX_FROM_NODE,
                             SShapeArguments::FromNode(shapeName, material, node, group));
}

IStaticShape* CWorld::AddStaticTrimesh(const std::string& shapeName, IPhysicsMaterial* material, Core::CBase* node,
                                       ICollisionGroup* group)
{
    // Paired with FromNode in the same way as the convex above.
    return CreateStaticShape(OwnerOf(*this), EShapeKind::STATIC_TRIMESH_FROM_NODE,
                             SShapeArguments::FromNode(shapeName, material, node, group));
}

}
