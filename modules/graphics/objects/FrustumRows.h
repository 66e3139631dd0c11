#ifndef PRISMANE_FRUSTUMROWS_H
#define PRISMANE_FRUSTUMROWS_H

// The property rows every API object of a frustum shows (cameras and
// projectors), from "FovY" to "Component", in the order scene files keep
// them. Each class words the descriptions with its own noun.

#include "bridge/OgreErrors.h"
#include "bridge/OgreValues.h"

#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>

#include <OGRE/OgreFrustum.h>
#include <OGRE/OgreSceneNode.h>

#include <string>

namespace Prismane
{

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
/// frustum), describing the object as `noun` ("camera", "Projector").
template <class C>
void AddFrustumRows(Core::CPropertyTableBuilder<C>& builder, const std::string& noun)
{
    typedef Core::CPropertyTable T;
    const auto toReal = [](const std::string& text) { return Core::PropertyText::ToFloating<float>(text); };
    const auto real = [](float (Ogre::Frustum::*get)() const) {
        return [get](C& c) { return FixedText((c.GetOgreObject()->*get)()); };
    };
    const auto setReal = [toReal](void (Ogre::Frustum::*set)(float)) {
        return [set, toReal](C& c, const std::string& text) { (c.GetOgreObject()->*set)(toReal(text)); };
    };
    builder
        // Whole degrees in, "%f" degrees out, as scene files have them.
        .Linked("FovY", Core::CPT_INT, T::WRITABLE, "The FOVy angle of this " + noun,
                [](C& c) { return FixedText(c.GetOgreObject()->getFOVy().valueDegrees()); },
                [](C& c, const std::string& text) {
                    const int degrees = Core::PropertyText::ToInteger<int>(text);
                    c.GetOgreObject()->setFOVy(Ogre::Degree(static_cast<float>(degrees)));
                })
        .Linked("Near_clip_distance", Core::CPT_FLOAT, T::WRITABLE,
                "The near clip distance for this " + noun +
                    ". Useful when the scale of the world is too small so the objects wont poke the screen too early",
                real(&Ogre::Frustum::getNearClipDistance), setReal(&Ogre::Frustum::setNearClipDistance))
        .Linked("Far_clip_distance", Core::CPT_FLOAT, T::WRITABLE,
                "The far clip distance value. You need to adjust this to be able to maintain a good ration between "
                "depth values spread across the " +
                    noun +
                    " view distance. Z fighting cases can be fixed by adjusting the interval between near and far "
                    "clip distance",
                real(&Ogre::Frustum::getFarClipDistance), setReal(&Ogre::Frustum::setFarClipDistance))
        .Linked("Aspect_ratio", Core::CPT_FLOAT, T::WRITABLE,
                "The aspect ration of the rendering viewport for this " + noun +
                    ". It controls the distortion of the rendering in unusual viewport sizes",
                real(&Ogre::Frustum::getAspectRatio), setReal(&Ogre::Frustum::setAspectRatio))
        .Linked("Visible", Core::CPT_BOOL, T::READ_ONLY,
                "Tells whether or not this " + noun + " is visible. When not, there is no rendering happening for that " +
                    noun,
                [](C& c) { return Core::PropertyText::FromBool(c.GetOgreObject()->getVisible()); },
                [](C& c, const std::string& text) { c.GetOgreObject()->setVisible(Core::PropertyText::ToBool(text)); })
        .Linked("Frustum_offset_X", Core::CPT_FLOAT, T::WRITABLE,
                "Offset the current " + noun + " frustum with a value. Useful in stereo rendering",
                [](C& c) { return FixedText(c.GetOgreObject()->getFrustumOffset().x); },
                [toReal](C& c, const std::string& text) {
                    SetFrustumOffsetComponent(*c.GetOgreObject(), 0, toReal(text));
                })
        .Linked("Frustum_offset_Y", Core::CPT_FLOAT, T::WRITABLE,
                "Offset the current " + noun + " frustum with a value. Useful in stereo rendering",
                [](C& c) { return FixedText(c.GetOgreObject()->getFrustumOffset().y); },
                [toReal](C& c, const std::string& text) {
                    SetFrustumOffsetComponent(*c.GetOgreObject(), 1, toReal(text));
                })
        .Linked("Focal_length", Core::CPT_FLOAT, T::WRITABLE, "The focal length of the " + noun,
                real(&Ogre::Frustum::getFocalLength), setReal(&Ogre::Frustum::setFocalLength))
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
