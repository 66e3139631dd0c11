#ifndef KINETAR_API_RAGDOLL_H
#define KINETAR_API_RAGDOLL_H

// The API object of one ragdoll: its bone settings, the control of its
// physics and the mesh-instance operations of its entity. The engine ragdoll
// owns this object through its back link; this object never owns it.

#include <TorvaneApi/Physics.h>

#include <Core/PropertyTable.h>

#include <string>
#include <vector>

namespace Kinetar
{
namespace Ode
{
class CBody;
class CRagdoll;
struct SBoneSettings;
}
}

namespace TorvaneApi
{
class CWorld;

class CRagdoll : public IRagdoll
{
public:
    /// Wraps `ragdoll`, made in `world` (not owned).
    CRagdoll(Kinetar::Ode::CRagdoll* theRagdoll, CWorld* theWorld);
    /// Touches nothing: the ragdoll is the one destroying this object.
    ~CRagdoll() override = default;
    CRagdoll(const CRagdoll&) = delete;
    CRagdoll& operator=(const CRagdoll&) = delete;

    /// The class's property table (every ragdoll shares it).
    static const Core::CPropertyTable& ClassProperties();
    /// The engine's settings for API settings; codes without an engine
    /// counterpart keep the engine's defaults.
    static Kinetar::Ode::SBoneSettings ToEngine(const CBoneSettings& settings);
    /// The API settings for the engine's; unknown codes read as box, ball, 0.
    static CBoneSettings FromEngine(const Kinetar::Ode::SBoneSettings& settings);

    /// The wrapped ragdoll.
    Kinetar::Ode::CRagdoll* GetRagdoll() const { return ragdoll; }

    // ---- Core::CBase --------------------------------------------------------
    /// Deletes this object (the ragdoll's link is the only owner).
    void ReleaseApiObject() override;
    /// The entity's name (the name given when the world made it).
    std::string& GetName() override;

    // ---- IRagdoll -----------------------------------------------------------
    /// The world given at creation.
    IWorld* GetWorld() override;
    /// Converts and stores the defaults.
    void SetDefaultBoneSettings(CBoneSettings settings) override;
    /// The engine's defaults, converted.
    CBoneSettings GetDefaultBoneSettings() override;
    /// Converts and stores one bone's settings (an unknown bone throws).
    void SetBoneSettings(const std::string& boneName, CBoneSettings settings) override;
    /// Whether the ragdoll's bodies collide with each other.
    void SetSelfCollisions(bool collide) override;
    /// Builds the bodies in the world's simulation and the group's space (null world: E_INVALID_POINTER).
    void TakePhysicalControl(IWorld* world, ICollisionGroup* group, bool isStatic, IPhysicsMaterial* material) override;
    /// Freezes the bodies.
    void TurnToStone() override;
    /// Destroys the bodies.
    void ReleasePhysicalControl() override;
    /// Whether the bones follow bodies.
    bool isPhysical() override;
    /// Whether the bodies are frozen.
    bool isStatic() override;
    /// Does nothing: no file describes a ragdoll.
    void LoadFromFile(const std::string& fileName, const std::string& group) override;
    /// Casts the ray (null: E_INVALID_POINTER) against the bones; on a hit `shape` becomes the body's API object.
    bool Pick(IRay* ray, IDynamicShape*& shape, const TorvaneMath::CVector3& position) override;
    /// Name of the mesh.
    std::string GetMeshName() override;
    /// Light mask.
    std::uint32_t GetLightMask() override;
    /// Light mask.
    void SetLightMask(std::uint32_t mask) override;
    /// Number of sub-entities.
    int GetSubMeshInstancesCount() override;
    /// Material of every sub-entity.
    void SetMaterialName(const std::string& material) override;
    /// Material of one sub-entity.
    void SetSubMeshInstanceMaterialName(const std::string& material, std::int16_t index) override;
    /// Shows the skeleton.
    void SetDisplaySkeleton(bool display) override;
    /// Whether the skeleton shows.
    bool GetDisplaySkeleton() override;
    /// Material LOD bias.
    void SetMaterialLodBias(float factor, std::uint16_t maxDetailIndex, std::uint16_t minDetailIndex) override;
    /// Material LOD bias.
    void SetLodBias(float factor, std::uint16_t maxDetailIndex, std::uint16_t minDetailIndex) override;
    /// Does nothing.
    void Unused(int) override {}
    /// Does nothing.
    void Unused(int, int, int, int, int) override {}
    /// Detaches an object from its bone.
    Ogre::MovableObject* DetachObjectFromBone(const std::string& movableName) override;
    /// Detaches every object from the bones.
    void DetachAllObjectsFromBone() override;
    /// Whether the entity is visible.
    bool GetVisible() override;
    /// Shows or hides the entity.
    void SetVisible(bool visible) override;
    /// Whether the entity hangs on a node.
    bool IsAttached() override;
    /// Whether the entity casts shadows.
    void SetCastShadows(bool cast) override;
    /// Whether the entity casts shadows.
    bool GetCastShadows() override;
    /// Builds tangents into the named mesh.
    void SetGenerateTangents(const std::string& meshName) override;
    /// Rendering distance.
    void SetRenderingDistance(float distance) override;
    /// Rendering distance.
    float GetRenderingDistance() override;
    /// Whether the entity animates in hardware.
    bool IsHardwareAnimationEnabled() override;
    /// Software animation requests.
    int GetSoftwareAnimationRequests() override;
    /// Software animation requests with normals.
    int GetSoftwareAnimationNormalsRequests() override;
    /// Asks for software animation.
    void AddSoftwareAnimationRequest(bool normals) override;
    /// Withdraws a software animation request.
    void RemoveSoftwareAnimationRequest(bool normals) override;
    /// Whether the mesh has vertex animation.
    bool HasVertexAnimation() override;
    /// Name of the parent scene node, or empty.
    std::string GetParentSceneNodeName() override;
    /// Name of the parent node, or empty.
    std::string GetParentNodeName() override;
    /// Name of the skeleton, or empty.
    std::string GetSkeletonName() override;
    /// Visibility flags.
    void SetVisibilityFlags(std::uint32_t flags) override;
    /// Visibility flags.
    std::uint32_t GetVisibilityFlags() override;
    /// Adds visibility flags.
    void AddVisibilityFlags(std::uint32_t flags) override;
    /// Removes visibility flags.
    void RemoveVisibilityFlags(std::uint32_t flags) override;
    /// Render queue.
    void SetRenderQueueGroup(std::uint8_t queue) override;
    /// Render queue.
    std::uint8_t GetRenderQueueGroup() override;
    /// Lets cameras override the polygon mode.
    void SetPolygonModeOverrideable(bool overrideable) override;
    /// Always false.
    bool GetPolygonModeOverrideable() override { return false; }
    /// A shader parameter of one sub-entity.
    void SetCustomParameter(std::int16_t subMesh, std::size_t index, const TorvaneMath::CVector4& value) override;
    /// A shader parameter of one sub-entity (zero out of range).
    TorvaneMath::CVector4 GetCustomParameter(std::int16_t subMesh, std::size_t index) override;
    /// Appends every bone body's dynamic shape, parents first.
    void GetDynamicShapes(std::vector<IDynamicShape*>& shapes) override;
    /// The dynamic shape of a bone's body, or null.
    IDynamicShape* GetBoneDynamicShape(const std::string& boneName) override;
    /// Every bone body's dynamic shape, parents first.
    std::vector<IDynamicShape*> DynamicShapeGetAll() override;
    /// The dynamic shape of the first bone of that name, parents first, or null.
    IDynamicShape* GetDynamicShape(const std::string& boneName) override;

    /// The shared table.
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    class CRows;
    /// The body's API object, made with this ragdoll's world when missing.
    IDynamicShape* ShapeOf(Kinetar::Ode::CBody* body) const;

    Kinetar::Ode::CRagdoll* ragdoll;
    CWorld* world;
    std::string name;
};

}

#endif
