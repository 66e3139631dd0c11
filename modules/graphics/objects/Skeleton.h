#ifndef PRISMANE_SKELETON_H
#define PRISMANE_SKELETON_H

// The API object of a skeleton resource, and the operations it shares with
// the skeleton of a mesh instance (SkeletonInstance.h): both forward them to
// Ogre alike; only the animation lookups translate Ogre's failures.

#include "graphics/bridge/Wrapper.h"

#include <Core/ApiError.h>
#include <Core/PropertyTable.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreSkeleton.h>

#include <string>

namespace TorvaneApi
{

/// What a skeleton and a mesh instance's skeleton answer alike. O is the
/// Ogre class itself, so that the skeleton instance's own name and group
/// (its master's) are the ones asked.
template <class I, class O>
class CSkeletonOperations : public CWrapper<I, O>
{
public:
    /// `className` names the class in failures ("TorvaneApi::CSkeleton").
    CSkeletonOperations(O* skeleton, const FacadeRef& theFacade, const char* theClassName)
        : CWrapper<I, O>(skeleton, theFacade), className(theClassName)
    {
    }

    /// A new skeletal animation; E_ALREADY_EXISTS when Ogre refuses.
    IAnimation* CreateAnimation(const std::string& name, float length) override;
    /// The animation at index, found or made; E_ITEM_NOT_FOUND when there is none.
    IAnimation* GetAnimation(unsigned short index) override;

    /// The number of bones.
    unsigned short GetNumBones() override { return this->GetOgreObject()->getNumBones(); }
    /// Makes the bones' current pose their binding pose.
    void SetBindingPose() override { this->GetOgreObject()->setBindingPose(); }
    /// Puts the bones back in their binding pose.
    void Reset(bool resetManualBones) override { this->GetOgreObject()->reset(resetManualBones); }
    /// Whether there is an animation of that name.
    bool HasAnimation(const std::string& name) override { return this->GetOgreObject()->hasAnimation(name); }
    /// The number of animations.
    unsigned short GetNumAnimations() override { return this->GetOgreObject()->getNumAnimations(); }
    /// 1 when animations add up, 0 when they average.
    SKELETON_ANIMATION_BLEND_MODE GetBlendMode() override
    {
        return this->GetOgreObject()->getBlendMode() == Ogre::ANIMBLEND_CUMULATIVE ? GSABM_ANIMBLEND_CUMULATIVE
                                                                                    : GSABM_ANIMBLEND_AVERAGE;
    }
    /// 0 averages, 1 adds up; other values change nothing.
    void SetBlendMode(SKELETON_ANIMATION_BLEND_MODE mode) override
    {
        if (mode == GSABM_ANIMBLEND_AVERAGE)
            this->GetOgreObject()->setBlendMode(Ogre::ANIMBLEND_AVERAGE);
        else if (mode == GSABM_ANIMBLEND_CUMULATIVE)
            this->GetOgreObject()->setBlendMode(Ogre::ANIMBLEND_CUMULATIVE);
    }
    /// Drops redundant key frames, identity node tracks included.
    void OptimiseAllAnimations() override { this->GetOgreObject()->optimiseAllAnimations(false); }
    /// Stops borrowing animations of other skeletons.
    void RemoveAllLinkedSkeletonAnimationSources() override
    {
        this->GetOgreObject()->removeAllLinkedSkeletonAnimationSources();
    }
    /// Whether manually controlled bones have changed.
    bool GetManualBonesDirty() override { return this->GetOgreObject()->getManualBonesDirty(); }
    /// Whether any bone is manually controlled.
    bool HasManualBones() override { return this->GetOgreObject()->hasManualBones(); }

    // ---- the resource ---------------------------------------------------
    /// Loads the resource in the calling thread.
    void Load() override { this->GetOgreObject()->load(); }
    /// Reloads the resource.
    void Reload() override { this->GetOgreObject()->reload(); }
    /// Whether the resource can be reloaded.
    bool IsReloadable() override { return this->GetOgreObject()->isReloadable(); }
    /// Whether code rather than a file loads the resource.
    bool IsManuallyLoaded() override { return this->GetOgreObject()->isManuallyLoaded(); }
    /// Unloads the resource.
    void Unload() override { this->GetOgreObject()->unload(); }
    /// Marks the resource as used, loading it when it is not.
    void Touch() override { this->GetOgreObject()->touch(); }
    /// Whether the resource is loaded.
    bool IsLoaded() override { return this->GetOgreObject()->isLoaded(); }
    /// The resource group's name.
    std::string GetGroup() override { return this->GetOgreObject()->getGroup(); }
    /// Moves the resource to the named group.
    void ChangeGroupOwnership(const std::string& group) override
    {
        this->GetOgreObject()->changeGroupOwnership(group);
    }

protected:
    /// The failure text of one of this class's operations.
    std::string Function(const char* operation) const { return Core::ApiFunction(className, operation); }

private:
    /// Links the animation's API object in the side table of the facade
    /// that handed this object out, for as long as the skeleton lasts
    /// (an instance's animations are its master's). A new one gets no
    /// facade. Code `code` naming `operation` without a facade.
    template <class Make>
    IAnimation* LinkAnimation(Ogre::Animation* animation, Core::CCoreException::ERROR_CODE code, const char* operation,
                              Make make);

    const char* className;
};

/// A skeleton resource, shared by every mesh that uses it. It keeps the
/// facade only to reach the side table its animations are linked in. Its
/// properties are plain texts that nothing connects to Ogre's
/// skeleton: a read answers the text, a write is ignored.
class CSkeleton : public CSkeletonOperations<ISkeleton, Ogre::Skeleton>
{
public:
    /// The skeleton, handed out by `facade` (through its side table).
    CSkeleton(Ogre::Skeleton* skeleton, const FacadeRef& theFacade)
        : CSkeletonOperations(skeleton, theFacade, "TorvaneApi::CSkeleton")
    {
    }

    /// The skeleton property table.
    static const Core::CPropertyTable& ClassProperties();
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

    /// Borrows the named skeleton's animations, scaled; Ogre's failures pass unchanged.
    void AddLinkedSkeletonAnimationSource(const std::string& skeletonName, float scale) override
    {
        // Ogre scales every borrowed bone offset by it.
        Core::ValueGuard::CheckFinite(scale, "TorvaneApi::CSkeleton::AddLinkedSkeletonAnimationSource");
        GetOgreObject()->addLinkedSkeletonAnimationSource(skeletonName, scale);
    }
    /// Removes the animation of that name; Ogre's failures pass unchanged.
    void RemoveAnimation(const std::string& name) override { GetOgreObject()->removeAnimation(name); }
    /// Marks the manually controlled bones as changed.
    void NotifyManualBonesDirty() override { GetOgreObject()->_notifyManualBonesDirty(); }
};

}

#endif
