/*
 * Lets API callers pose mesh instances and skeletons with an Ogre animation, and finds or makes
 * the API object that stands for one. The apply overloads check their numbers and unwrap the API
 * target before Ogre is called, so a refused call poses nothing. LinkedAnimation is the way in for
 * the rest of the module: it reuses an object through the side table, and the animation itself
 * stays borrowed from its owner.
 */
#include "graphics/objects/Animation.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/MeshInstance.h"

#include <Core/ApiError.h>
#include <Core/PropertyTable.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreSkeleton.h>

namespace TorvaneApi
{

namespace
{

/// The renderer skeleton behind a skeleton API object of this module.
Ogre::Skeleton* OgreSkeletonOf(ISkeleton* skeleton)
{
    // The cast also yields null for a null argument, so a missing skeleton and a foreign one are
    // refused alike.
    auto* wrapper = dynamic_cast<CWrapper<ISkeleton, Ogre::Skeleton>*>(skeleton);
    if (wrapper == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "Invalid skeleton", "TorvaneApi::CAnimation::Apply",
                            Core::kGraphicsApiSource, __LINE__);
    return wrapper->GetOgreObject();
}

/// Refuses an apply's numbers Ogre would blend into the targets: each
/// finite, the weight at least 0 (a negative one mirrors the motion).
void CheckAnimationApply(float timePosition, float weight, float scale)
{
    // All the apply overloads share this name in their refusals. Time and scale only have to be
    // finite: a scale of -0.5 passes, a weight of -0.5 does not.
    const std::string function = "TorvaneApi::CAnimation::Apply";
    Core::ValueGuard::CheckFinite(timePosition, function);
    Core::ValueGuard::CheckFinite(weight, function, Core::ValueGuard::NotNegative());
    Core::ValueGuard::CheckFinite(scale, function);
}

}

// The table is built on the first call and kept for the life of the process, so the reference may
// be held. Each Options call belongs to the row just before it.
const Core::CPropertyTable& CAnimation::ClassProperties()
{
    typedef Core::CPropertyTable T;
    // Every row is shown as linked but answers with its own text: the
    // animation's values are read through the operations.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<CAnimation>("TorvaneApi::CAnimation", Core::kGraphicsApiSource)
            .Linked("Name", Core::CPT_STRING, T::READ_ONLY, "", nullptr, nullptr)
            .Linked("Node_tracks_number", Core::CPT_INT, T::READ_ONLY, "", nullptr, nullptr)
            .Linked("Vertex_tracks_number", Core::CPT_INT, T::READ_ONLY, "", nullptr, nullptr)
            .Linked("Has_node_track", Core::CPT_BOOL, T::READ_ONLY, "", nullptr, nullptr)
            .Linked("Has_vertex_track", Core::CPT_BOOL, T::READ_ONLY, "", nullptr, nullptr)
            .Linked("Interpolation_mode", Core::CPT_STRING, T::WRITABLE, "", nullptr, nullptr)
            .Options({"Linear", "Spline"})
            .Linked("Rotation_interpolation_mode", Core::CPT_STRING, T::WRITABLE, "", nullptr, nullptr)
            .Options({"Linear", "Spherical"})
            .Build();
    return table;
}

std::string& CAnimation::GetName()
{
    // The copy is overwritten on each call, so text a caller writes through the reference neither
    // renames the Ogre animation nor lasts past the next call.
    name = GetOgreObject()->getName();
    return name;
}

void CAnimation::Apply(IMeshInstance* meshInstance, float timePosition, float weight, bool software, bool hardware)
{
    auto* wrapper = dynamic_cast<CMeshInstance*>(meshInstance);
    if (wrapper == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "Invalid mesh instance", "TorvaneApi::CAnimation::Apply",
                            Core::kGraphicsApiSource, __LINE__);
    // This overload takes no scale; 1 merely satisfies the shared check.
    CheckAnimationApply(timePosition, weight, 1.0f);
    GetOgreObject()->apply(wrapper->GetOgreObject(), timePosition, weight, software, hardware);
}

void CAnimation::Apply(ISkeleton* skeleton, float timePosition, float weight, const std::vector<float>* blendMask,
                       float scale)
{
    CheckAnimationApply(timePosition, weight, scale);
    // The entries are checked before Ogre blends any bone, so one bad weight at the end of the
    // mask cannot leave the skeleton half posed.
    if (blendMask != nullptr)
        for (const float entry : *blendMask)
            Core::ValueGuard::CheckFinite(entry, "TorvaneApi::CAnimation::Apply", Core::ValueGuard::NotNegative());
    GetOgreObject()->apply(OgreSkeletonOf(skeleton), timePosition, weight, blendMask, scale);
}

void CAnimation::Apply(ISkeleton* skeleton, float timePosition, float weight, float scale)
{
    CheckAnimationApply(timePosition, weight, scale);
    GetOgreObject()->apply(OgreSkeletonOf(skeleton), timePosition, weight, scale);
}

// No target is given: Ogre applies the tracks to the nodes and values they were associated with.
void CAnimation::Apply(float timePosition, float weight, float scale)
{
    CheckAnimationApply(timePosition, weight, scale);
    GetOgreObject()->apply(timePosition, weight, scale);
}

void CAnimation::SetInterpolationMode(INTERPOLATION_MODE mode)
{
    if (mode == GIM_LINEAR)
        GetOgreObject()->setInterpolationMode(Ogre::Animation::IM_LINEAR);
    else if (mode == GIM_SPLINE)
        GetOgreObject()->setInterpolationMode(Ogre::Animation::IM_SPLINE);
}

INTERPOLATION_MODE CAnimation::GetInterpolationMode()
{
    // Only two modes are told apart, so whatever is not spline reads as linear.
    return GetOgreObject()->getInterpolationMode() == Ogre::Animation::IM_SPLINE ? GIM_SPLINE : GIM_LINEAR;
}

void CAnimation::SetRotationInterpolationMode(ROTATION_INTERPOLATION_MODE mode)
{
    if (mode == GRIM_LINEAR)
        GetOgreObject()->setRotationInterpolationMode(Ogre::Animation::RIM_LINEAR);
    else if (mode == GRIM_SPHERICAL)
        GetOgreObject()->setRotationInterpolationMode(Ogre::Animation::RIM_SPHERICAL);
}

ROTATION_INTERPOLATION_MODE CAnimation::GetRotationInterpolationMode()
{
    return GetOgreObject()->getRotationInterpolationMode() == Ogre::Animation::RIM_SPHERICAL ? GRIM_SPHERICAL
                                                                                             : GRIM_LINEAR;
}

}

namespace Prismane
{

TorvaneApi::CAnimation* LinkedAnimation(Ogre::Animation* animation, CApiSideLinks& links,
                                        const TorvaneApi::FacadeRef& facade, const std::weak_ptr<void>& alive)
{
    if (animation == nullptr)
        return nullptr;
    // The cast gives null both when nothing is linked and when the linked object is of another
    // type; either way a new object is made below.
    if (auto* linked = dynamic_cast<TorvaneApi::CAnimation*>(links.Find(animation, alive)))
    {
        // A reused object may have been made for another facade reference, so it takes the
        // caller's.
        linked->AdoptFacade(facade);
        return linked;
    }
    auto* made = new TorvaneApi::CAnimation(animation, facade);
    // Linked before it is handed out, so that the next request for this animation finds this
    // object rather than making a second one.
    links.SetLink(animation, made, alive);
    return made;
}

}
