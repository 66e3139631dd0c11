/*
 * Provides failing bodies for the ISkeletonInstance operations on animations, bones, tag points,
 * blending and resource loading. A double derives from CStubSkeletonInstance, supplies its mesh
 * instance, and overrides the lookups its test goes through. Because each body stops the call at
 * once, a test that strays into another part of the skeleton learns the exact operation name
 * instead of carrying on with a made-up bone or animation.
 */
#ifndef TESTS_SUPPORT_GRAPHICS_STUBSKELETONINSTANCE_H
#define TESTS_SUPPORT_GRAPHICS_STUBSKELETONINSTANCE_H

// A skeleton instance that answers code 4 "Not yet implemented" from every
// operation a skeleton instance double need not supply, so a test double
// overrides only what its test uses and a call it did not plan for fails
// loudly. What every skeleton instance double supplies itself (its mesh
// instance) stays pure.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsMeshes.h>

#include <string>

// Stays abstract until a derived double defines the mesh instance operation. It owns no bones or
// animations, so pointers a double returns must refer to objects that the double or its test keeps
// alive.
class CStubSkeletonInstance : public TorvaneApi::ISkeletonInstance
{
public:
    unsigned short GetNumAnimations() override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::GetNumAnimations", __LINE__); }
    // Looks up by number, whereas CreateAnimation, RemoveAnimation and HasAnimation work by name.
    // A double that supports both needs a store it can search either way.
    TorvaneApi::IAnimation* GetAnimation(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::GetAnimation", __LINE__); }
    TorvaneApi::IAnimation* CreateAnimation(const std::string&, float) override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::CreateAnimation", __LINE__); }
    void RemoveAnimation(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::RemoveAnimation", __LINE__); }
    TorvaneApi::ITagPoint* CreateTagPointOnBone(TorvaneApi::IBone*, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::CreateTagPointOnBone", __LINE__); }
    // If a double overrides CreateTagPointOnBone and the code under test frees the result, this
    // needs an override too. When that happens in a destructor, an exception leaving it ends the
    // program, since destructors are noexcept by default.
    void FreeTagPoint(TorvaneApi::ITagPoint*) override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::FreeTagPoint", __LINE__); }
    void AddLinkedSkeletonAnimationSource(const std::string&, float) override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::AddLinkedSkeletonAnimationSource", __LINE__); }
    void RemoveAllLinkedSkeletonAnimationSources() override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::RemoveAllLinkedSkeletonAnimationSources", __LINE__); }
    // The four CreateBone overloads pass the same name string, so the line number is the only sign
    // of which one was called. Overriding just one in a double hides the other three for calls
    // through the double's type, unless it adds a using declaration.
    TorvaneApi::IBone* CreateBone(const std::string&, unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::CreateBone", __LINE__); }
    TorvaneApi::IBone* CreateBone(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::CreateBone", __LINE__); }
    TorvaneApi::IBone* CreateBone(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::CreateBone", __LINE__); }
    TorvaneApi::IBone* CreateBone() override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::CreateBone", __LINE__); }
    unsigned short GetNumBones() override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::GetNumBones", __LINE__); }
    TorvaneApi::IBone* GetRootBone() override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::GetRootBone", __LINE__); }
    TorvaneApi::IBone* GetBone(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::GetBone", __LINE__); }
    // An integer argument, even the literal 0, selects this overload, because an integer
    // conversion ranks above building a std::string from a null pointer. A double for code that
    // calls GetBone(0) must therefore override this one and not the name lookup.
    TorvaneApi::IBone* GetBone(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::GetBone", __LINE__); }
    void SetBindingPose() override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::SetBindingPose", __LINE__); }
    void Reset(bool) override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::Reset", __LINE__); }
    bool HasAnimation(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::HasAnimation", __LINE__); }
    TorvaneApi::SKELETON_ANIMATION_BLEND_MODE GetBlendMode() override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::GetBlendMode", __LINE__); }
    void SetBlendMode(TorvaneApi::SKELETON_ANIMATION_BLEND_MODE) override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::SetBlendMode", __LINE__); }
    void UpdateTransforms() override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::UpdateTransforms", __LINE__); }
    void OptimiseAllAnimations() override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::OptimiseAllAnimations", __LINE__); }
    bool GetManualBonesDirty() override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::GetManualBonesDirty", __LINE__); }
    // Returning nothing is not the same as answering false: a caller that merely checks for manual
    // bones fails here until the double overrides it.
    bool HasManualBones() override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::HasManualBones", __LINE__); }
    void Load() override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::Load", __LINE__); }
    void Reload() override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::Reload", __LINE__); }
    bool IsReloadable() override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::IsReloadable", __LINE__); }
    bool IsManuallyLoaded() override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::IsManuallyLoaded", __LINE__); }
    void Unload() override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::Unload", __LINE__); }
    unsigned int GetSize() override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::GetSize", __LINE__); }
    void Touch() override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::Touch", __LINE__); }
    // Load, Reload and Unload leave no trace for this to report. A double that overrides Load to
    // do nothing still throws when the caller next asks IsLoaded, so the two are best overridden
    // together.
    bool IsLoaded() override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::IsLoaded", __LINE__); }
    std::string GetGroup() override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::GetGroup", __LINE__); }
    void ChangeGroupOwnership(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ISkeletonInstance::ChangeGroupOwnership", __LINE__); }
};

#endif
