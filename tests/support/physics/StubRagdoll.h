#ifndef TESTS_SUPPORT_PHYSICS_STUBRAGDOLL_H
#define TESTS_SUPPORT_PHYSICS_STUBRAGDOLL_H

// A ragdoll that answers every operation neutrally (null, false, 0, empty)
// and ignores every setting, so a test double overrides only what its test
// uses.

#include <TorvaneApi/Physics.h>

class CStubRagdoll : public TorvaneApi::IRagdoll
{
public:
    TorvaneApi::IWorld* GetWorld() override { return {}; }
    void SetDefaultBoneSettings(TorvaneApi::CBoneSettings) override {}
    TorvaneApi::CBoneSettings GetDefaultBoneSettings() override { return {}; }
    void SetBoneSettings(const std::string&, TorvaneApi::CBoneSettings) override {}
    void SetSelfCollisions(bool) override {}
    void TakePhysicalControl(TorvaneApi::IWorld*, TorvaneApi::ICollisionGroup*, bool, TorvaneApi::IPhysicsMaterial*) override {}
    void TurnToStone() override {}
    void ReleasePhysicalControl() override {}
    bool isPhysical() override { return {}; }
    bool isStatic() override { return {}; }
    void LoadFromFile(const std::string&, const std::string&) override {}
    bool Pick(TorvaneApi::IRay*, TorvaneApi::IDynamicShape*&, const TorvaneMath::CVector3&) override { return {}; }
    std::string GetMeshName() override { return {}; }
    std::uint32_t GetLightMask() override { return {}; }
    void SetLightMask(std::uint32_t) override {}
    int GetSubMeshInstancesCount() override { return {}; }
    void SetMaterialName(const std::string&) override {}
    void SetSubMeshInstanceMaterialName(const std::string&, std::int16_t) override {}
    void SetDisplaySkeleton(bool) override {}
    bool GetDisplaySkeleton() override { return {}; }
    void SetMaterialLodBias(float, std::uint16_t, std::uint16_t) override {}
    void SetLodBias(float, std::uint16_t, std::uint16_t) override {}
    void Unused(int) override {}
    void Unused(int, int, int, int, int) override {}
    Ogre::MovableObject* DetachObjectFromBone(const std::string&) override { return {}; }
    void DetachAllObjectsFromBone() override {}
    bool GetVisible() override { return {}; }
    void SetVisible(bool) override {}
    bool IsAttached() override { return {}; }
    void SetCastShadows(bool) override {}
    bool GetCastShadows() override { return {}; }
    void SetGenerateTangents(const std::string&) override {}
    void SetRenderingDistance(float) override {}
    float GetRenderingDistance() override { return {}; }
    bool IsHardwareAnimationEnabled() override { return {}; }
    int GetSoftwareAnimationRequests() override { return {}; }
    int GetSoftwareAnimationNormalsRequests() override { return {}; }
    void AddSoftwareAnimationRequest(bool) override {}
    void RemoveSoftwareAnimationRequest(bool) override {}
    bool HasVertexAnimation() override { return {}; }
    std::string GetParentSceneNodeName() override { return {}; }
    std::string GetParentNodeName() override { return {}; }
    std::string GetSkeletonName() override { return {}; }
    void SetVisibilityFlags(std::uint32_t) override {}
    std::uint32_t GetVisibilityFlags() override { return {}; }
    void AddVisibilityFlags(std::uint32_t) override {}
    void RemoveVisibilityFlags(std::uint32_t) override {}
    void SetRenderQueueGroup(std::uint8_t) override {}
    std::uint8_t GetRenderQueueGroup() override { return {}; }
    void SetPolygonModeOverrideable(bool) override {}
    bool GetPolygonModeOverrideable() override { return {}; }
    void SetCustomParameter(std::int16_t, std::size_t, const TorvaneMath::CVector4&) override {}
    TorvaneMath::CVector4 GetCustomParameter(std::int16_t, std::size_t) override { return {}; }
    void GetDynamicShapes(std::vector<TorvaneApi::IDynamicShape*>&) override {}
    TorvaneApi::IDynamicShape* GetBoneDynamicShape(const std::string&) override { return {}; }
    std::vector<TorvaneApi::IDynamicShape*> DynamicShapeGetAll() override { return {}; }
    TorvaneApi::IDynamicShape* GetDynamicShape(const std::string&) override { return {}; }
};

#endif
