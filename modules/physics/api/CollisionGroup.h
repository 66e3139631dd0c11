#ifndef KINETAR_API_COLLISIONGROUP_H
#define KINETAR_API_COLLISIONGROUP_H

// The API object of one collision space of a world. The space belongs to the
// world's spaces manager (or, for "RootSpace", to the ODE world) and owns
// this object through its back link; this object owns neither the space nor
// the shapes made through it.

#include <TorvaneApi/Physics.h>

#include <Core/PropertyTable.h>

#include <string>
#include <vector>

namespace Kinetar
{
class CPhysicsApplication;
struct CSpaceRequest;

namespace Api
{
struct SShapeOwner;
}

namespace Ode
{
class CSpace;
}
}

namespace TorvaneApi
{
class CWorld;

/// A collision group: its space's settings as properties, the groups and
/// shapes made in it, and lookups of the world's groups and shapes.
class CSpace : public ICollisionGroup
{
public:
    /// Wraps space of application, whose API object is world (neither owned).
    CSpace(Kinetar::Ode::CSpace* theSpace, Kinetar::CPhysicsApplication* theApplication, CWorld* theWorld);
    /// Touches nothing: the space is being destroyed.
    ~CSpace() override = default;
    CSpace(const CSpace&) = delete;
    CSpace& operator=(const CSpace&) = delete;

    /// The shared property table of every collision group API object.
    static const Core::CPropertyTable& ClassProperties();

    /// The wrapped space.
    Kinetar::Ode::CSpace* GetSpace() const { return space; }
    /// The engine world the space belongs to.
    Kinetar::CPhysicsApplication* GetApplication() const { return application; }

    /// Makes the requested space (a kind other than hash table or quad tree
    /// becomes simple) and its API object, named as the space; null when the
    /// spaces manager refuses (a taken name).
    static CSpace* Create(Kinetar::CPhysicsApplication& application, CWorld* world,
                          const Kinetar::CSpaceRequest& request);
    /// Create for an API operation: a refused space fails with code
    /// E_INVALID_OPERATION, reported by `function`.
    static ICollisionGroup* Add(Kinetar::CPhysicsApplication& application, CWorld* world,
                                const Kinetar::CSpaceRequest& request, const char* function);

    // ---- Core::CBase --------------------------------------------------------
    /// Deletes this object (the space's link is the only owner).
    void ReleaseApiObject() override;
    /// A new group of this kind, nested in `parent` (a collision group) or
    /// else in the world's root space, with this group's property values.
    Core::CBase* Clone(const std::string& name, Core::CBase* parent) override;

    // ---- ICollisionGroup ----------------------------------------------------
    /// The world the group belongs to.
    IWorld* GetWorld() override;
    /// The geometries and groups directly in the space.
    int GetStaticShapeCount() override;
    /// Whether the space's members are tested against each other.
    void SetInternalCollisions(bool on) override;
    /// Whether the space's members are tested against each other.
    bool GetInternalCollisions() override;
    /// The space's ODE id.
    unsigned long GetID() override;
    /// A space nested in this one; an unnamed group takes the name "RootSpace" first.
    ICollisionGroup* AddCollisionGroup(const std::string& name, int kind, bool internalCollisions,
                                       const TorvaneMath::CVector3& centre, const TorvaneMath::CVector3& extents,
                                       int depth) override;
    /// The plane y = 1 in this space; a null material is refused with E_INVALID_POINTER.
    IStaticShape* AddStaticPlane(const std::string& name, const TorvaneMath::CVector3& position,
                                 const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& unused,
                                 IPhysicsMaterial* material, IPlane* plane) override;
    /// A static box in this space.
    IStaticShape* AddStaticBox(const std::string& name, const TorvaneMath::CVector3& position,
                               const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                               IPhysicsMaterial* material, const TorvaneMath::CVector3& size,
                               Core::CBase* meshSource) override;
    /// A static sphere in this space.
    IStaticShape* AddStaticSphere(const std::string& name, const TorvaneMath::CVector3& position,
                                  const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                  IPhysicsMaterial* material, float radius, Core::CBase* meshSource) override;
    /// A static capsule in this space.
    IStaticShape* AddStaticCapsule(const std::string& name, const TorvaneMath::CVector3& position,
                                   const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                   IPhysicsMaterial* material, float radius, float length,
                                   Core::CBase* meshSource) override;
    /// A static cylinder in this space.
    IStaticShape* AddStaticCylinder(const std::string& name, const TorvaneMath::CVector3& position,
                                    const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                    IPhysicsMaterial* material, float radius, float length,
                                    Core::CBase* meshSource) override;
    /// A static terrain in this space.
    IStaticShape* AddStaticTerrain(const std::string& name, IPhysicsMaterial* material,
                                   const TorvaneMath::CVector3& scale, int nodesPerSide, int worldSize, bool centred,
                                   float thickness, Core::CBase* node) override;
    /// A static triangle mesh of a mesh in this space.
    IStaticShape* AddStaticTrimesh(const std::string& name, const TorvaneMath::CVector3& position,
                                   const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                   IPhysicsMaterial* material, Core::CBase* meshSource) override;
    /// A static convex hull of a mesh in this space.
    IStaticShape* AddStaticConvex(const std::string& name, const TorvaneMath::CVector3& position,
                                  const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                  IPhysicsMaterial* material, Core::CBase* meshSource) override;
    /// A body without geometry.
    IDynamicShape* AddDynamic(const std::string& name, const TorvaneMath::CVector3& position,
                              const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& size,
                              IPhysicsMaterial* material, Core::CBase* node) override;
    /// A body with a box in this space.
    IDynamicShape* AddDynamicBox(const std::string& name, const TorvaneMath::CVector3& position,
                                 const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                 IPhysicsMaterial* material, const TorvaneMath::CVector3& size,
                                 Core::CBase* meshSource, Core::CBase* node) override;
    /// A body with a sphere in this space.
    IDynamicShape* AddDynamicSphere(const std::string& name, const TorvaneMath::CVector3& position,
                                    const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                    IPhysicsMaterial* material, float radius, Core::CBase* meshSource,
                                    Core::CBase* node) override;
    /// A body with a capsule in this space.
    IDynamicShape* AddDynamicCapsule(const std::string& name, const TorvaneMath::CVector3& position,
                                     const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                     IPhysicsMaterial* material, float radius, float length,
                                     Core::CBase* meshSource, Core::CBase* node) override;
    /// A body with a cylinder in this space.
    IDynamicShape* AddDynamicCylinder(const std::string& name, const TorvaneMath::CVector3& position,
                                      const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                      IPhysicsMaterial* material, float radius, float length,
                                      Core::CBase* meshSource, Core::CBase* node) override;
    /// A body with a convex hull of a mesh in this space.
    IDynamicShape* AddDynamicConvex(const std::string& name, const TorvaneMath::CVector3& position,
                                    const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                    IPhysicsMaterial* material, Core::CBase* meshSource, Core::CBase* node) override;
    /// The wrapped spaces nested directly in this one.
    std::vector<ICollisionGroup*> CollisionGroupGetAll() override;
    /// The wrapped geometries directly in this space.
    std::vector<IStaticShape*> StaticShapeGetAll() override;
    /// The world's removal of a static shape.
    void RemoveStaticShape(const std::string& name) override;
    /// Takes the shape's geometry out of this space; E_ITEM_NOT_FOUND when that fails.
    void RemoveStaticShape(IStaticShape* shape) override;
    /// Refused with E_FEATURE_NOT_SUPPORTED.
    void RemoveCollisionGroup(const std::string& name) override;
    /// The world's removal of a dynamic shape.
    void RemoveDynamicShape(const std::string& name) override;
    /// The world's space of that name, wrapped unnamed when first met; E_ITEM_NOT_FOUND when absent.
    ICollisionGroup* GetCollisionGroup(const std::string& name) override;
    /// The linked API object of the world's body of that name, or null.
    IDynamicShape* GetDynamicShape(const std::string& name) override;
    /// The linked API object of the world's geometry of that name, or null.
    IStaticShape* GetStaticShape(const std::string& name) override;
    /// Refused with E_FEATURE_NOT_SUPPORTED.
    bool ContainsStaticShape(IStaticShape* shape) override;
    /// Refused with E_FEATURE_NOT_SUPPORTED.
    int GetMinimumLevel() override;
    /// Refused with E_FEATURE_NOT_SUPPORTED.
    int GetMaximumLevel() override;
    /// The parent space's API object, wrapped unnamed when first met; null at the top.
    ICollisionGroup* GetParentCollisionGroup() override;
    /// Ignored: the world's geometries own their ODE geometries, so the space never destroys them.
    void SetAutoCleanup(bool on) override;
    /// Whether the space destroys what is left in it (always false here).
    bool GetAutoCleanup() override;
    /// A static convex hull of a node's meshes in this space.
    IStaticShape* AddStaticConvex(const std::string& name, IPhysicsMaterial* material, Core::CBase* node) override;
    /// A static triangle mesh of a node's meshes in this space.
    IStaticShape* AddStaticTrimesh(const std::string& name, IPhysicsMaterial* material, Core::CBase* node) override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// The kind code: 0 simple, 1 hash table, 2 quad tree.
    int KindCode() const;
    /// "Simple", "Hash" or "Quad".
    std::string KindText() const;
    /// A hash-table space's level (minimum or maximum); 0 for other kinds.
    int Level(bool maximum) const;
    /// Sets one level of a hash-table space; other kinds ignore it.
    void SetLevel(bool maximum, int level);
    /// The name of the parent space's API object; empty without one.
    std::string ParentName() const;
    /// The shape makers' view of this group: its space, unnamed results, its messages.
    Kinetar::Api::SShapeOwner Owner();

    Kinetar::Ode::CSpace* space;                 ///< owns this object through its back link
    Kinetar::CPhysicsApplication* application;   ///< the world the space belongs to; not owned
    CWorld* world;                               ///< the world's API object; not owned
};

}

#endif
