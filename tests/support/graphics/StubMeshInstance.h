#ifndef TESTS_SUPPORT_GRAPHICS_STUBMESHINSTANCE_H
#define TESTS_SUPPORT_GRAPHICS_STUBMESHINSTANCE_H

// A mesh instance that answers code 4 "Not yet implemented" from every
// operation a mesh instance double need not supply, so a test double
// overrides only what its test uses and a call it did not plan for fails
// loudly. What every mesh instance double supplies itself (what hangs from
// its bones and its node) stays pure.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsMeshes.h>

#include <string>
#include <vector>

class CStubMeshInstance : public TorvaneApi::IMeshInstance
{
public:
    TorvaneApi::IGraphicsInterface* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::GetParent", __LINE__); }
    TorvaneApi::IMesh* GetMesh() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::GetMesh", __LINE__); }
    TorvaneApi::ISubmeshInstance* GetSubMeshInstance(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::GetSubMeshInstance", __LINE__); }
    TorvaneApi::ISubmeshInstance* GetSubMeshInstance(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::GetSubMeshInstance", __LINE__); }
    unsigned short GetSubMeshInstancesCount() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::GetSubMeshInstancesCount", __LINE__); }
    void SetSubMeshInstanceMaterialName(const std::string&, short) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::SetSubMeshInstanceMaterialName", __LINE__); }
    void SetMaterialName(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::SetMaterialName", __LINE__); }
    void SetDisplaySkeleton(bool) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::SetDisplaySkeleton", __LINE__); }
    bool GetDisplaySkeleton() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::GetDisplaySkeleton", __LINE__); }
    void SetMeshLodBias(float, unsigned short, unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::SetMeshLodBias", __LINE__); }
    void SetMaterialLodBias(float, unsigned short, unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::SetMaterialLodBias", __LINE__); }
    void SetRenderDetail(TorvaneApi::SCENE_DETAIL_LEVEL) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::SetRenderDetail", __LINE__); }
    TorvaneApi::ITagPoint* AttachManualObjectToBone(const std::string&, TorvaneApi::IManualObject*, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::AttachManualObjectToBone", __LINE__); }
    TorvaneApi::ITagPoint* AttachMeshInstanceToBone(const std::string&, TorvaneApi::IMeshInstance*, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::AttachMeshInstanceToBone", __LINE__); }
    TorvaneApi::ITagPoint* AttachParticleSystemExToBone(const std::string&, TorvaneApi::IParticleSystemEx*, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::AttachParticleSystemExToBone", __LINE__); }
    TorvaneApi::ITagPoint* AttachParticleSystemToBone(const std::string&, TorvaneApi::IParticleSystem*, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::AttachParticleSystemToBone", __LINE__); }
    TorvaneApi::ITagPoint* AttachBillboardSetToBone(const std::string&, TorvaneApi::IBillboardSet*, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::AttachBillboardSetToBone", __LINE__); }
    TorvaneApi::ITagPoint* AttachLightToBone(const std::string&, TorvaneApi::ILight*, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::AttachLightToBone", __LINE__); }
    TorvaneApi::ITagPoint* AttachCameraToBone(const std::string&, TorvaneApi::ICamera*, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::AttachCameraToBone", __LINE__); }
    TorvaneApi::ITagPoint* AttachProjectorToBone(const std::string&, TorvaneApi::IProjector*, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::AttachProjectorToBone", __LINE__); }
    TorvaneApi::ITagPoint* AttachBillboardChainToBone(const std::string&, TorvaneApi::IBillboardChain*, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::AttachBillboardChainToBone", __LINE__); }
    TorvaneApi::ITagPoint* AttachRibbonTrailToBone(const std::string&, TorvaneApi::IRibbonTrail*, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::AttachRibbonTrailToBone", __LINE__); }
    TorvaneApi::IManualObject* DetachManualObjectFromBone(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::DetachManualObjectFromBone", __LINE__); }
    TorvaneApi::IMeshInstance* DetachMeshInstanceFromBone(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::DetachMeshInstanceFromBone", __LINE__); }
    TorvaneApi::IParticleSystemEx* DetachParticleSystemExFromBone(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::DetachParticleSystemExFromBone", __LINE__); }
    TorvaneApi::IParticleSystem* DetachParticleSystemFromBone(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::DetachParticleSystemFromBone", __LINE__); }
    TorvaneApi::IBillboardSet* DetachBillboardSetFromBone(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::DetachBillboardSetFromBone", __LINE__); }
    TorvaneApi::ILight* DetachLightFromBone(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::DetachLightFromBone", __LINE__); }
    TorvaneApi::ICamera* DetachCameraFromBone(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::DetachCameraFromBone", __LINE__); }
    TorvaneApi::IProjector* DetachProjectorFromBone(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::DetachProjectorFromBone", __LINE__); }
    TorvaneApi::IBillboardChain* DetachBillboardChainFromBone(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::DetachBillboardChainFromBone", __LINE__); }
    TorvaneApi::IRibbonTrail* DetachRibbonTrailFromBone(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::DetachRibbonTrailFromBone", __LINE__); }
    void DetachObjectFromBone(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::DetachObjectFromBone", __LINE__); }
    void DetachObjectFromBone(TorvaneApi::IRibbonTrail*) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::DetachObjectFromBone", __LINE__); }
    void DetachObjectFromBone(TorvaneApi::IBillboardChain*) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::DetachObjectFromBone", __LINE__); }
    void DetachObjectFromBone(TorvaneApi::IProjector*) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::DetachObjectFromBone", __LINE__); }
    void DetachObjectFromBone(TorvaneApi::ICamera*) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::DetachObjectFromBone", __LINE__); }
    void DetachObjectFromBone(TorvaneApi::ILight*) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::DetachObjectFromBone", __LINE__); }
    void DetachObjectFromBone(TorvaneApi::IBillboardSet*) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::DetachObjectFromBone", __LINE__); }
    void DetachObjectFromBone(TorvaneApi::IParticleSystem*) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::DetachObjectFromBone", __LINE__); }
    void DetachObjectFromBone(TorvaneApi::IMeshInstance*) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::DetachObjectFromBone", __LINE__); }
    void DetachObjectFromBone(TorvaneApi::IParticleSystemEx*) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::DetachObjectFromBone", __LINE__); }
    void DetachObjectFromBone(TorvaneApi::IManualObject*) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::DetachObjectFromBone", __LINE__); }
    void DetachAllObjectsFromBone() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::DetachAllObjectsFromBone", __LINE__); }
    std::vector<TorvaneApi::IManualObject*> GetBoneAttachedManualObjects(TorvaneApi::IBone*) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::GetBoneAttachedManualObjects", __LINE__); }
    std::vector<TorvaneApi::IProjector*> GetBoneAttachedProjectors(TorvaneApi::IBone*) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::GetBoneAttachedProjectors", __LINE__); }
    bool HasSkeleton() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::HasSkeleton", __LINE__); }
    TorvaneApi::ISkeletonInstance* GetSkeleton() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::GetSkeleton", __LINE__); }
    TorvaneApi::ITagPoint* GetParentTagPoint() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::GetParentTagPoint", __LINE__); }
    bool IsVisible() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::IsVisible", __LINE__); }
    void SetVisible(bool) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::SetVisible", __LINE__); }
    bool IsAttached() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::IsAttached", __LINE__); }
    void SetCastShadows(bool) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::SetCastShadows", __LINE__); }
    bool GetCastShadows() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::GetCastShadows", __LINE__); }
    void SetGenerateTangents(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::SetGenerateTangents", __LINE__); }
    void SetRenderingDistance(float) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::SetRenderingDistance", __LINE__); }
    float GetRenderingDistance() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::GetRenderingDistance", __LINE__); }
    TorvaneApi::IMeshInstance* GetManualLODLevel(short) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::GetManualLODLevel", __LINE__); }
    short GetManualLODLevelsNumber() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::GetManualLODLevelsNumber", __LINE__); }
    void SetNormaliseNormals(bool) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::SetNormaliseNormals", __LINE__); }
    bool GetNormaliseNormals() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::GetNormaliseNormals", __LINE__); }
    bool IsHardwareAnimationEnabled() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::IsHardwareAnimationEnabled", __LINE__); }
    int GetSoftwareAnimationRequests() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::GetSoftwareAnimationRequests", __LINE__); }
    int GetSoftwareAnimationNormalsRequests() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::GetSoftwareAnimationNormalsRequests", __LINE__); }
    void AddSoftwareAnimationRequest(bool) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::AddSoftwareAnimationRequest", __LINE__); }
    void RemoveSoftwareAnimationRequest(bool) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::RemoveSoftwareAnimationRequest", __LINE__); }
    void ShareSkeletonInstanceWith(TorvaneApi::IMeshInstance*) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::ShareSkeletonInstanceWith", __LINE__); }
    bool HasVertexAnimation() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::HasVertexAnimation", __LINE__); }
    void StopSharingSkeletonInstance() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::StopSharingSkeletonInstance", __LINE__); }
    bool SharesSkeletonInstance() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::SharesSkeletonInstance", __LINE__); }
    void SetVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::SetVisibilityFlags", __LINE__); }
    unsigned int GetVisibilityFlags() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::GetVisibilityFlags", __LINE__); }
    void AddVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::AddVisibilityFlags", __LINE__); }
    void RemoveVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::RemoveVisibilityFlags", __LINE__); }
    TorvaneApi::IAnimationsCollection* GetAnimationsCollection() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::GetAnimationsCollection", __LINE__); }
    void SetRenderQueueGroup(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::SetRenderQueueGroup", __LINE__); }
    unsigned short GetRenderQueueGroup() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::GetRenderQueueGroup", __LINE__); }
    void SetPolygonModeOverrideable(bool) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::SetPolygonModeOverrideable", __LINE__); }
    bool GetPolygonModeOverrideable() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::GetPolygonModeOverrideable", __LINE__); }
    unsigned int GetLightMask() override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::GetLightMask", __LINE__); }
    void SetLightMask(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IMeshInstance::SetLightMask", __LINE__); }
};

#endif
