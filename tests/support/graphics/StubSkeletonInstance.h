#ifndef TESTS_SUPPORT_GRAPHICS_STUBSKELETONINSTANCE_H
#define TESTS_SUPPORT_GRAPHICS_STUBSKELETONINSTANCE_H

// A skeleton instance that answers code 4 "Not yet implemented" from every
// operation a skeleton instance double need not supply, so a test double
// overrides only what its test uses and a call it did not plan for fails
// loudly. What every skeleton instance double supplies itself (its mesh
// instance) stays pure.

#include <Core/ApiError.h>
#include <TorvaneApi/GraphicsMeshes.h>

#include <string>

class CStubSkeletonInstance : public TorvaneApi::ISkeletonInstance
{
public:
    unsigned short GetNumAnimations() override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::GetNumAnimations", __LINE__); }
    TorvaneApi::IAnimation* GetAnimation(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::GetAnimation", __LINE__); }
    TorvaneApi::IAnimation* CreateAnimation(const std::string&, float) override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::CreateAnimation", __LINE__); }
    void RemoveAnimation(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::RemoveAnimation", __LINE__); }
    TorvaneApi::ITagPoint* CreateTagPointOnBone(TorvaneApi::IBone*, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::CreateTagPointOnBone", __LINE__); }
    void FreeTagPoint(TorvaneApi::ITagPoint*) override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::FreeTagPoint", __LINE__); }
    void AddLinkedSkeletonAnimationSource(const std::string&, float) override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::AddLinkedSkeletonAnimationSource", __LINE__); }
    void RemoveAllLinkedSkeletonAnimationSources() override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::RemoveAllLinkedSkeletonAnimationSources", __LINE__); }
    TorvaneApi::IBone* CreateBone(const std::string&, unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::CreateBone", __LINE__); }
    TorvaneApi::IBone* CreateBone(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::CreateBone", __LINE__); }
    TorvaneApi::IBone* CreateBone(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::CreateBone", __LINE__); }
    TorvaneApi::IBone* CreateBone() override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::CreateBone", __LINE__); }
    unsigned short GetNumBones() override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::GetNumBones", __LINE__); }
    TorvaneApi::IBone* GetRootBone() override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::GetRootBone", __LINE__); }
    TorvaneApi::IBone* GetBone(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::GetBone", __LINE__); }
    TorvaneApi::IBone* GetBone(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::GetBone", __LINE__); }
    void SetBindingPose() override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::SetBindingPose", __LINE__); }
    void Reset(bool) override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::Reset", __LINE__); }
    bool HasAnimation(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::HasAnimation", __LINE__); }
    TorvaneApi::SKELETON_ANIMATION_BLEND_MODE GetBlendMode() override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::GetBlendMode", __LINE__); }
    void SetBlendMode(TorvaneApi::SKELETON_ANIMATION_BLEND_MODE) override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::SetBlendMode", __LINE__); }
    void UpdateTransforms() override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::UpdateTransforms", __LINE__); }
    void OptimiseAllAnimations() override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::OptimiseAllAnimations", __LINE__); }
    bool GetManualBonesDirty() override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::GetManualBonesDirty", __LINE__); }
    bool HasManualBones() override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::HasManualBones", __LINE__); }
    void Load() override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::Load", __LINE__); }
    void Reload() override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::Reload", __LINE__); }
    bool IsReloadable() override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::IsReloadable", __LINE__); }
    bool IsManuallyLoaded() override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::IsManuallyLoaded", __LINE__); }
    void Unload() override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::Unload", __LINE__); }
    unsigned int GetSize() override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::GetSize", __LINE__); }
    void Touch() override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::Touch", __LINE__); }
    bool IsLoaded() override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::IsLoaded", __LINE__); }
    std::string GetGroup() override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::GetGroup", __LINE__); }
    void ChangeGroupOwnership(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::ISkeletonInstance::ChangeGroupOwnership", __LINE__); }
};

#endif
