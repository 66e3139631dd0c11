#ifndef PRISMANE_FRUSTUMROWS_H
#define PRISMANE_FRUSTUMROWS_H

// The property rows every API object of a frustum shows (cameras and
// projectors), from "FovY" to "Component", in the order scene files keep
// them. Each class words the descriptions with its own noun.

#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"

#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreMath.h>

#include <OGRE/OgreFrustum.h>
#include <OGRE/OgreSceneNode.h>

#include <cmath>
#include <string>

namespace Prismane
{

// ---- the values a frustum takes ------------------------------------------------
// Ogre asserts on a field of view outside (0, 180) degrees and on an aspect
// ratio or focal length that is not above zero, throws on a near clip
// distance that is not, and reads a far clip distance of 0 as "infinite".

/// The field of view in whole degrees Ogre takes: 1 to 179.
constexpr long long kLowestFovDegrees = 1;
/// See kLowestFovDegrees.
constexpr long long kHighestFovDegrees = 179;

/// The degrees a frustum's field of view is written with. Ogre keeps the
/// angle in radians, so whole degrees come back a float's step off (50 as
/// 49.999996), which the whole-degree read refuses: a saved camera would
/// not load again. A value that close to a whole degree is written whole.
inline float WrittenFovDegrees(float degrees)
{
    const float whole = std::round(degrees);
    return std::fabs(degrees - whole) < 1e-3f ? whole : degrees;
}

/// A field of view in radians, inside (0, pi); otherwise refused.
inline Ogre::Radian CheckedFov(float radians, const std::string& function)
{
    return Ogre::Radian(
        Core::ValueGuard::CheckFinite(radians, function, Core::ValueGuard::Inside(0.0, Ogre::Math::PI)));
}

/// A near clip distance, above zero; otherwise refused.
inline float CheckedNearClip(float distance, const std::string& function)
{
    return Core::ValueGuard::CheckFinite(distance, function, Core::ValueGuard::Positive());
}

/// A far clip distance, zero (infinite) or above; otherwise refused.
inline float CheckedFarClip(float distance, const std::string& function)
{
    return Core::ValueGuard::CheckFinite(distance, function, Core::ValueGuard::NotNegative());
}

/// An aspect ratio, a focal length or an orthographic window side: above zero.
inline float CheckedPositive(float value, const std::string& function)
{
    return Core::ValueGuard::CheckFinite(value, function, Core::ValueGuard::Positive());
}

/// The check of one of the frustum's float rows.
typedef float (*FrustumCheck)(float, const std::string&);

/// A frustum offset component: any finite number.
inline float CheckedOffset(float value, const std::string& function)
{
    return Core::ValueGuard::CheckFinite(value, function);
}

/// Sets one component of the frustum offset, keeping the other.
inline void SetFrustumOffsetComponent(Ogre::Frustum& frustum, int axis, float value)
{
    Ogre::Vector2 offset = frustum.getFrustumOffset();
    offset[axis] = value;
    frustum.setFrustumOffset(offset);
}

/// The node the frustum hangs from; empty when none, or on a tag point (whose
/// scene node is the mesh instance's, not the frustum's parent).
inline std::string ParentNodeName(const Ogre::Frustum& frustum)
{
    if (frustum.isParentTagPoint() || frustum.getParentSceneNode() == nullptr)
        return std::string();
    return frustum.getParentSceneNode()->getName();
}

/// Adds the frustum rows to the table of class C (whose GetOgreObject is a
/// frustum) named `className` in refusals, describing the object as `noun`
/// ("camera", "Projector").
template <class C>
void AddFrustumRows(Core::CPropertyTableBuilder<C>& builder, const std::string& className, const std::string& noun)
{
    typedef Core::CPropertyTable T;
    // Every float row is checked before anything changes, naming the row.
    const auto toReal = [className](const std::string& text, const char* row, FrustumCheck check) {
        const std::string function = className + "::" + row;
        return check(Core::PropertyText::ToFloating<float>(text), function);
    };
    const auto real = [](float (Ogre::Frustum::*get)() const) {
        return [get](C& c) { return FixedText((c.GetOgreObject()->*get)()); };
    };
    const auto setReal = [toReal](void (Ogre::Frustum::*set)(float), const char* row, FrustumCheck check) {
        return [set, toReal, row, check](C& c, const std::string& text) {
            (c.GetOgreObject()->*set)(toReal(text, row, check));
        };
    };
    builder
        // Whole degrees in, "%f" degrees out, as scene files have them.
        .Linked("FovY", Core::CPT_INT, T::WRITABLE, "The FOVy angle of this " + noun,
                [](C& c) { return FixedText(WrittenFovDegrees(c.GetOgreObject()->getFOVy().valueDegrees())); },
                [className](C& c, const std::string& text) {
                    const int degrees = Core::ValueGuard::CountText<int>(text, kHighestFovDegrees, className + "::FovY",
                                                                         kLowestFovDegrees, true);
                    c.GetOgreObject()->setFOVy(Ogre::Degree(static_cast<float>(degrees)));
                })
        .Linked("Near_clip_distance", Core::CPT_FLOAT, T::WRITABLE,
                "The near clip distance for this " + noun +
                    ". Useful when the scale of the world is too small so the objects wont poke the screen too early",
                real(&Ogre::Frustum::getNearClipDistance), setReal(&Ogre::Frustum::setNearClipDistance, "Near_clip_distance", &CheckedNearClip))
        .Linked("Far_clip_distance", Core::CPT_FLOAT, T::WRITABLE,
                "The far clip distance value. You need to adjust this to be able to maintain a good ration between "
                "depth values spread across the " +
                    noun +
                    " view distance. Z fighting cases can be fixed by adjusting the interval between near and far "
                    "clip distance",
                real(&Ogre::Frustum::getFarClipDistance), setReal(&Ogre::Frustum::setFarClipDistance, "Far_clip_distance", &CheckedFarClip))
        .Linked("Aspect_ratio", Core::CPT_FLOAT, T::WRITABLE,
                "The aspect ration of the rendering viewport for this " + noun +
                    ". It controls the distortion of the rendering in unusual viewport sizes",
                real(&Ogre::Frustum::getAspectRatio), setReal(&Ogre::Frustum::setAspectRatio, "Aspect_ratio", &CheckedPositive))
        .Linked("Visible", Core::CPT_BOOL, T::READ_ONLY,
                "Tells whether or not this " + noun + " is visible. When not, there is no rendering happening for that " +
                    noun,
                [](C& c) { return Core::PropertyText::FromBool(c.GetOgreObject()->getVisible()); },
                [](C& c, const std::string& text) { c.GetOgreObject()->setVisible(Core::PropertyText::ToBool(text)); })
        .Linked("Frustum_offset_X", Core::CPT_FLOAT, T::WRITABLE,
                "Offset the current " + noun + " frustum with a value. Useful in stereo rendering",
                [](C& c) { return FixedText(c.GetOgreObject()->getFrustumOffset().x); },
                [toReal](C& c, const std::string& text) {
                    SetFrustumOffsetComponent(*c.GetOgreObject(), 0, toReal(text, "Frustum_offset_X", &CheckedOffset));
                })
        .Linked("Frustum_offset_Y", Core::CPT_FLOAT, T::WRITABLE,
                "Offset the current " + noun + " frustum with a value. Useful in stereo rendering",
                [](C& c) { return FixedText(c.GetOgreObject()->getFrustumOffset().y); },
                [toReal](C& c, const std::string& text) {
                    SetFrustumOffsetComponent(*c.GetOgreObject(), 1, toReal(text, "Frustum_offset_Y", &CheckedOffset));
                })
        .Linked("Focal_length", Core::CPT_FLOAT, T::WRITABLE, "The focal length of the " + noun,
                real(&Ogre::Frustum::getFocalLength), setReal(&Ogre::Frustum::setFocalLength, "Focal_length", &CheckedPositive))
        .Linked("Parent_node", Core::CPT_STRING, T::READ_ONLY, "The parent node of this " + noun,
                [](C& c) { return ParentNodeName(*c.GetOgreObject()); }, nullptr)
        .Linked("Serializable", Core::CPT_BOOL, T::HIDDEN, "",
                [](C& c) { return Core::PropertyText::FromBool(c.IsSerializable()); },
                [](C& c, const std::string& text) { c.SetSerializable(Core::PropertyText::ToBool(text)); })
        .Stored("Prefab_state", Core::CPT_STRING, T::HIDDEN | T::NOT_SERIALIZED, "", "False")
        .Stored("Component", Core::CPT_BOOL, T::READ_ONLY,
                "Tells whether or not this object has a component attached. If it does then it can attach to logical "
                "behaviors, actors and execute scripted code",
                "False");
}

}

#endif
