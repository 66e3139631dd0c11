#ifndef TORVANEAPI_PHYSICSCOLLISIONGROUP_H
#define TORVANEAPI_PHYSICSCOLLISIONGROUP_H

// A collision group (space) of a physics world.

#include <TorvaneApi/PhysicsTypes.h>

#include <Core/Base.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>

#include <string>
#include <vector>

namespace TorvaneApi
{
class IPlane;

/// A collision group: a space of a world holding static shapes, the
/// geometries of dynamic shapes and further groups. Shapes made through a
/// group go into its space and keep an empty API name (the world knows them
/// by the name they were made with). The operations keep their order:
/// scripts bind them by place.
class ICollisionGroup : public Core::CBase
{
public:
    /// The world the group belongs to.
    virtual IWorld* GetWorld() = 0;
    /// The number of geometries (and groups) directly in the group.
    virtual int GetStaticShapeCount() = 0;
    /// Whether the group's members are tested against each other.
    virtual void SetInternalCollisions(bool on) = 0;
    /// Whether the group's members are tested against each other.
    virtual bool GetInternalCollisions() = 0;
    /// The space's id in the collision library.
    virtual unsigned long GetID() = 0;
    /// A group nested in this one: kind 1 hash table, 2 quad tree (centre,
    /// extents and depth used only there), anything else simple. A taken
    /// name: E_INVALID_OPERATION.
    virtual ICollisionGroup* AddCollisionGroup(const std::string& name, int kind, bool internalCollisions,
                                               const TorvaneMath::CVector3& centre,
                                               const TorvaneMath::CVector3& extents, int depth) = 0;
    /// The plane y = 1 in this group, whatever the position, orientation,
    /// vector and plane object say; the material must be given (null: E_INVALID_POINTER).
    virtual IStaticShape* AddStaticPlane(const std::string& name, const TorvaneMath::CVector3& position,
                                         const TorvaneMath::CQuaternion& orientation,
                                         const TorvaneMath::CVector3& unused, IPhysicsMaterial* material,
                                         IPlane* plane) = 0;
    /// A static box in this group (a mesh source gives the size).
    virtual IStaticShape* AddStaticBox(const std::string& name, const TorvaneMath::CVector3& position,
                                       const TorvaneMath::CQuaternion& orientation,
                                       const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                       const TorvaneMath::CVector3& size, Core::CBase* meshSource) = 0;
    /// A static sphere in this group.
    virtual IStaticShape* AddStaticSphere(const std::string& name, const TorvaneMath::CVector3& position,
                                          const TorvaneMath::CQuaternion& orientation,
                                          const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                          float radius, Core::CBase* meshSource) = 0;
    /// A static capsule in this group.
    virtual IStaticShape* AddStaticCapsule(const std::string& name, const TorvaneMath::CVector3& position,
                                           const TorvaneMath::CQuaternion& orientation,
                                           const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                           float radius, float length, Core::CBase* meshSource) = 0;
    /// A static cylinder in this group.
    virtual IStaticShape* AddStaticCylinder(const std::string& name, const TorvaneMath::CVector3& position,
                                            const TorvaneMath::CQuaternion& orientation,
                                            const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                            float radius, float length, Core::CBase* meshSource) = 0;
    /// A static terrain in this group, placed at the node.
    virtual IStaticShape* AddStaticTerrain(const std::string& name, IPhysicsMaterial* material,
                                           const TorvaneMath::CVector3& scale, int nodesPerSide, int worldSize,
                                           bool centred, float thickness, Core::CBase* node) = 0;
    /// A static triangle mesh of a mesh in this group.
    virtual IStaticShape* AddStaticTrimesh(const std::string& name, const TorvaneMath::CVector3& position,
                                           const TorvaneMath::CQuaternion& orientation,
                                           const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                           Core::CBase* meshSource) = 0;
    /// A static convex hull of a mesh in this group.
    virtual IStaticShape* AddStaticConvex(const std::string& name, const TorvaneMath::CVector3& position,
                                          const TorvaneMath::CQuaternion& orientation,
                                          const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                          Core::CBase* meshSource) = 0;
    /// A body without geometry (a box mass of that size), shown on the node.
    virtual IDynamicShape* AddDynamic(const std::string& name, const TorvaneMath::CVector3& position,
                                      const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& size,
                                      IPhysicsMaterial* material, Core::CBase* node) = 0;
    /// A body with a box in this group.
    virtual IDynamicShape* AddDynamicBox(const std::string& name, const TorvaneMath::CVector3& position,
                                         const TorvaneMath::CQuaternion& orientation,
                                         const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                         const TorvaneMath::CVector3& size, Core::CBase* meshSource,
                                         Core::CBase* node) = 0;
    /// A body with a sphere in this group.
    virtual IDynamicShape* AddDynamicSphere(const std::string& name, const TorvaneMath::CVector3& position,
                                            const TorvaneMath::CQuaternion& orientation,
                                            const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                            float radius, Core::CBase* meshSource, Core::CBase* node) = 0;
    /// A body with a capsule in this group.
    virtual IDynamicShape* AddDynamicCapsule(const std::string& name, const TorvaneMath::CVector3& position,
                                             const TorvaneMath::CQuaternion& orientation,
                                             const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                             float radius, float length, Core::CBase* meshSource,
                                             Core::CBase* node) = 0;
    /// A body with a cylinder in this group.
    virtual IDynamicShape* AddDynamicCylinder(const std::string& name, const TorvaneMath::CVector3& position,
                                              const TorvaneMath::CQuaternion& orientation,
                                              const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                              float radius, float length, Core::CBase* meshSource,
                                              Core::CBase* node) = 0;
    /// A body with a convex hull of a mesh in this group.
    virtual IDynamicShape* AddDynamicConvex(const std::string& name, const TorvaneMath::CVector3& position,
                                            const TorvaneMath::CQuaternion& orientation,
                                            const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                            Core::CBase* meshSource, Core::CBase* node) = 0;
    /// The groups nested directly in this one that already have API objects
    /// (none is made), in name order.
    virtual std::vector<ICollisionGroup*> CollisionGroupGetAll() = 0;
    /// The shapes directly in this group that already have API objects
    /// (none is made).
    virtual std::vector<IStaticShape*> StaticShapeGetAll() = 0;
    /// Removes the world's static shape of that name, as the world does.
    virtual void RemoveStaticShape(const std::string& name) = 0;
    /// Takes the shape out of this group; it stays in the world (null: E_INVALID_POINTER).
    virtual void RemoveStaticShape(IStaticShape* shape) = 0;
    /// Refused with E_FEATURE_NOT_SUPPORTED: groups are removed through the world.
    virtual void RemoveCollisionGroup(const std::string& name) = 0;
    /// Removes the world's dynamic shape of that name, as the world does.
    virtual void RemoveDynamicShape(const std::string& name) = 0;
    /// The world's group of that name (made on first request); E_ITEM_NOT_FOUND when absent.
    virtual ICollisionGroup* GetCollisionGroup(const std::string& name) = 0;
    /// The API object of the world's body of that name; null when absent or unwrapped.
    virtual IDynamicShape* GetDynamicShape(const std::string& name) = 0;
    /// The API object of the world's geometry of that name; null when absent or unwrapped.
    virtual IStaticShape* GetStaticShape(const std::string& name) = 0;
    /// Refused with E_FEATURE_NOT_SUPPORTED.
    virtual bool ContainsStaticShape(IStaticShape* shape) = 0;
    /// Refused with E_FEATURE_NOT_SUPPORTED: read the "Min_level" property.
    virtual int GetMinimumLevel() = 0;
    /// Refused with E_FEATURE_NOT_SUPPORTED: read the "Max_level" property.
    virtual int GetMaximumLevel() = 0;
    /// The group this one is nested in (made on first request); null at the top.
    virtual ICollisionGroup* GetParentCollisionGroup() = 0;
    /// Asks the group to destroy what is left in it when it goes; the
    /// physics module keeps this off, since the world owns its shapes.
    virtual void SetAutoCleanup(bool on) = 0;
    /// Whether destroying the group destroys what is left in it.
    virtual bool GetAutoCleanup() = 0;
    /// A static convex hull of what is attached to the node, in this group.
    virtual IStaticShape* AddStaticConvex(const std::string& name, IPhysicsMaterial* material,
                                          Core::CBase* node) = 0;
    /// A static triangle mesh of what is attached to the node, in this group.
    virtual IStaticShape* AddStaticTrimesh(const std::string& name, IPhysicsMaterial* material,
                                           Core::CBase* node) = 0;
};

}

#endif
