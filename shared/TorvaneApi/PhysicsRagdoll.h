#ifndef TORVANEAPI_PHYSICSRAGDOLL_H
#define TORVANEAPI_PHYSICSRAGDOLL_H

// A ragdoll: a skinned mesh whose bones follow bodies of a physics world.

#include <TorvaneApi/PhysicsTypes.h>

#include <Core/Base.h>
#include <TorvaneMath/Vector3.h>
#include <TorvaneMath/Vector4.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Ogre
{
class MovableObject;
}

namespace TorvaneApi
{

/// What a bone's body and its joint to the parent bone are made from. The
/// geometry type takes the static shapes' codes (1 box, 2 sphere, 3 capsule)
/// and the joint type the joints' codes (0 ball, 1 hinge, 2 slider, 3 fixed,
/// 4 universal, 5 suspension, 6 angular motor). The collapse type says what
/// becomes of the bone: 0 it gets a body of its own, 1 it gets none and rides
/// rigidly on its parent's body (its children join that body), 2 neither it
/// nor any bone under it gets a body.
class CBoneSettings
{
public:
    /// Geometry of the bone: 1 box, 2 sphere, 3 capsule.
    void SetGeometryType(int type) { geometryType = type; }
    /// Joint to the parent bone (joint codes).
    void SetJointType(int type) { jointType = type; }
    /// First joint axis, in the bone's space.
    void SetPrimaryAxis(const TorvaneMath::CVector3& axis) { primaryAxis = axis; }
    /// First joint axis.
    const TorvaneMath::CVector3& GetPrimaryAxis() const { return primaryAxis; }
    /// Second joint axis, in the bone's space.
    void SetSecondaryAxis(const TorvaneMath::CVector3& axis) { secondaryAxis = axis; }
    /// Second joint axis.
    const TorvaneMath::CVector3& GetSecondaryAxis() const { return secondaryAxis; }
    /// What becomes of the bone: 0, 1 or 2 (see the class comment).
    void SetCollapseType(int type) { collapseType = type; }
    /// Mass of the bone's body.
    void SetMass(float value) { mass = value; }
    /// Mass of the bone's body.
    float GetMass() const { return mass; }
    /// Radius of the bone's geometry.
    void SetRadius(float value) { radius = value; }
    /// Radius of the bone's geometry.
    float GetRadius() const { return radius; }
    /// Upper stop of the first axis.
    void SetPrimaryHiStop(float value) { primaryHiStop = value; }
    /// Upper stop of the first axis.
    float GetPrimaryHiStop() const { return primaryHiStop; }
    /// Lower stop of the first axis.
    void SetPrimaryLowStop(float value) { primaryLowStop = value; }
    /// Lower stop of the first axis.
    float GetPrimaryLowStop() const { return primaryLowStop; }
    /// Upper stop of the second axis.
    void SetSecondaryHiStop(float value) { secondaryHiStop = value; }
    /// Upper stop of the second axis.
    float GetSecondaryHiStop() const { return secondaryHiStop; }
    /// Lower stop of the second axis.
    void SetSecondaryLowStop(float value) { secondaryLowStop = value; }
    /// Lower stop of the second axis.
    float GetSecondaryLowStop() const { return secondaryLowStop; }
    /// Linear damping of the bone's body.
    void SetLinearDamping(float value) { linearDamping = value; }
    /// Linear damping of the bone's body.
    float GetLinearDamping() const { return linearDamping; }
    /// Angular damping of the bone's body.
    void SetAngularDamping(float value) { angularDamping = value; }
    /// Angular damping of the bone's body.
    float GetAngularDamping() const { return angularDamping; }

    // The codes, read by the physics module (scripts have no getter).
    /// Geometry code.
    int GetGeometryType() const { return geometryType; }
    /// Joint code.
    int GetJointType() const { return jointType; }
    /// Collapse code.
    int GetCollapseType() const { return collapseType; }

private:
    int geometryType = 3;
    int jointType = 0;
    TorvaneMath::CVector3 primaryAxis = TorvaneMath::CVector3(1, 0, 0);
    TorvaneMath::CVector3 secondaryAxis = TorvaneMath::CVector3(0, 0, 1);
    int collapseType = 0;
    float mass = 1;
    float radius = 0;
    float primaryHiStop = 0;
    float primaryLowStop = 0;
    float secondaryHiStop = 0;
    float secondaryLowStop = 0;
    float linearDamping = 0;
    float angularDamping = 0;
};

/// A ragdoll of a world: a mesh instance whose skeleton the world can take
/// over, one body per bone joined to its parent's. The operations keep their
/// order: scripts and other modules bind them by place.
class IRagdoll : public Core::CBase
{
public:
    /// The world that holds the ragdoll.
    virtual IWorld* GetWorld() = 0;
    /// Settings of every bone without settings of its own.
    virtual void SetDefaultBoneSettings(CBoneSettings settings) = 0;
    /// Settings of every bone without settings of its own.
    virtual CBoneSettings GetDefaultBoneSettings() = 0;
    /// Settings of one bone (by its skeleton name).
    virtual void SetBoneSettings(const std::string& boneName, CBoneSettings settings) = 0;
    /// Whether the ragdoll's own bodies collide with each other.
    virtual void SetSelfCollisions(bool collide) = 0;
    /// Gives every bone a body in a world (and group, null: the world's), still when `isStatic`; a material goes on each body's first shape.
    virtual void TakePhysicalControl(IWorld* world, ICollisionGroup* group, bool isStatic,
                                     IPhysicsMaterial* material) = 0;
    /// Freezes the bodies where they are.
    virtual void TurnToStone() = 0;
    /// Destroys the bodies; the skeleton goes back to its animation.
    virtual void ReleasePhysicalControl() = 0;
    /// Whether the bones follow bodies.
    virtual bool isPhysical() = 0;
    /// Whether the bodies are frozen.
    virtual bool isStatic() = 0;
    /// Does nothing: ragdolls are set up through their bone settings.
    virtual void LoadFromFile(const std::string& fileName, const std::string& group) = 0;
    /// Casts the ray against the bones' shapes; true on a hit, `shape` then names the body hit.
    virtual bool Pick(IRay* ray, IDynamicShape*& shape, const TorvaneMath::CVector3& position) = 0;
    /// Name of the mesh.
    virtual std::string GetMeshName() = 0;
    /// Light mask.
    virtual std::uint32_t GetLightMask() = 0;
    /// Light mask.
    virtual void SetLightMask(std::uint32_t mask) = 0;
    /// Number of sub-mesh instances.
    virtual int GetSubMeshInstancesCount() = 0;
    /// Material of every sub-mesh instance.
    virtual void SetMaterialName(const std::string& material) = 0;
    /// Material of one sub-mesh instance (an index out of range does nothing).
    virtual void SetSubMeshInstanceMaterialName(const std::string& material, std::int16_t index) = 0;
    /// Shows the skeleton.
    virtual void SetDisplaySkeleton(bool display) = 0;
    /// Whether the skeleton shows.
    virtual bool GetDisplaySkeleton() = 0;
    /// Material LOD bias.
    virtual void SetMaterialLodBias(float factor, std::uint16_t maxDetailIndex, std::uint16_t minDetailIndex) = 0;
    /// Material LOD bias, as SetMaterialLodBias.
    virtual void SetLodBias(float factor, std::uint16_t maxDetailIndex, std::uint16_t minDetailIndex) = 0;
    /// Does nothing.
    virtual void Unused(int) = 0;
    /// Does nothing.
    virtual void Unused(int, int, int, int, int) = 0;
    /// Detaches an object from its bone and returns it.
    virtual Ogre::MovableObject* DetachObjectFromBone(const std::string& objectName) = 0;
    /// Detaches every object from the bones.
    virtual void DetachAllObjectsFromBone() = 0;
    /// Whether the instance is visible.
    virtual bool GetVisible() = 0;
    /// Shows or hides the instance.
    virtual void SetVisible(bool visible) = 0;
    /// Whether the instance hangs on a node.
    virtual bool IsAttached() = 0;
    /// Whether the instance casts shadows.
    virtual void SetCastShadows(bool cast) = 0;
    /// Whether the instance casts shadows.
    virtual bool GetCastShadows() = 0;
    /// Builds tangents into a mesh (not this instance's own).
    virtual void SetGenerateTangents(const std::string& meshName) = 0;
    /// Distance beyond which the instance is not drawn.
    virtual void SetRenderingDistance(float distance) = 0;
    /// Distance beyond which the instance is not drawn.
    virtual float GetRenderingDistance() = 0;
    /// Whether the instance animates in hardware.
    virtual bool IsHardwareAnimationEnabled() = 0;
    /// Software animation requests.
    virtual int GetSoftwareAnimationRequests() = 0;
    /// Software animation requests that include normals.
    virtual int GetSoftwareAnimationNormalsRequests() = 0;
    /// Asks for software animation (normals too).
    virtual void AddSoftwareAnimationRequest(bool normals) = 0;
    /// Withdraws a software animation request.
    virtual void RemoveSoftwareAnimationRequest(bool normals) = 0;
    /// Whether the mesh has vertex animation.
    virtual bool HasVertexAnimation() = 0;
    /// Name of the parent scene node (empty: none).
    virtual std::string GetParentSceneNodeName() = 0;
    /// Name of the parent node (empty: none).
    virtual std::string GetParentNodeName() = 0;
    /// Name of the skeleton (empty: none).
    virtual std::string GetSkeletonName() = 0;
    /// Visibility flags.
    virtual void SetVisibilityFlags(std::uint32_t flags) = 0;
    /// Visibility flags.
    virtual std::uint32_t GetVisibilityFlags() = 0;
    /// Adds visibility flags.
    virtual void AddVisibilityFlags(std::uint32_t flags) = 0;
    /// Removes visibility flags.
    virtual void RemoveVisibilityFlags(std::uint32_t flags) = 0;
    /// Render queue.
    virtual void SetRenderQueueGroup(std::uint8_t queue) = 0;
    /// Render queue.
    virtual std::uint8_t GetRenderQueueGroup() = 0;
    /// Lets cameras override the polygon mode.
    virtual void SetPolygonModeOverrideable(bool overrideable) = 0;
    /// Always false.
    virtual bool GetPolygonModeOverrideable() = 0;
    /// A shader parameter of one sub-mesh instance (out of range: nothing).
    virtual void SetCustomParameter(std::int16_t subMesh, std::size_t index, const TorvaneMath::CVector4& value) = 0;
    /// A shader parameter of one sub-mesh instance (out of range: zero).
    virtual TorvaneMath::CVector4 GetCustomParameter(std::int16_t subMesh, std::size_t index) = 0;
    /// Appends the dynamic shape of every bone's body, parents first.
    virtual void GetDynamicShapes(std::vector<IDynamicShape*>& shapes) = 0;
    /// The dynamic shape of a bone's body by bone name (null: none).
    virtual IDynamicShape* GetBoneDynamicShape(const std::string& boneName) = 0;
    /// The dynamic shape of every bone's body, parents first.
    virtual std::vector<IDynamicShape*> DynamicShapeGetAll() = 0;
    /// The dynamic shape of the first bone of that name, parents first (null: none).
    virtual IDynamicShape* GetDynamicShape(const std::string& boneName) = 0;
};

}

#endif
