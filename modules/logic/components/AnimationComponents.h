#ifndef AXILANE_ANIMATIONCOMPONENTS_H
#define AXILANE_ANIMATIONCOMPONENTS_H

// Components for the animations of a mesh instance: its animations
// collection, or one animation state of it whose frame tags reach the
// component as events.

#include "logic/components/SceneComponent.h"
#include "logic/components/SceneComponentKinds.h"

namespace Axilane
{

/// The animations collection of the mesh instance "Entity" names.
class CComponentAnimationsCollection
    : public CSceneComponent<CComponentAnimationsCollection, TorvaneApi::IComponentAnimationCollection>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The common rows, then "Entity" and "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Links the collection and takes its mesh instance; null unlinks both.
    void SetComponentObject(TorvaneApi::IAnimationsCollection* collection) override;
};

/// An animation state, found by name in the animations collection of the
/// mesh instance "Entity" names. While the component accepts frame tags it
/// is the state's listener, so the tags arrive as events of ID 21.
class CComponentAnimationState
    : public CSceneComponent<CComponentAnimationState, TorvaneApi::IComponentAnimationState>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The event ID the linked state's frame tags carry.
    static constexpr int kFrameTagEventId = 21;

    /// The common rows, then "Accept_frame_tag_events", "Entity" and "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Links the state, takes its collection's mesh instance and listens to
    /// its frame tags; the previous state stops reporting here. Null unlinks.
    void SetComponentObject(TorvaneApi::IAnimationState* state) override;
    /// Records the flag and makes a linked state report to the component, or to nobody.
    void SetAcceptFrameTagEvents(bool accept) override;
    /// Leaves the attached behaviors, then stops the linked state reporting
    /// here: the component may not outlive its release.
    void ReleaseApiObject() override;

private:
    /// Replaces the linked state by `state` through the "Object" row.
    void LinkState(TorvaneApi::IAnimationState* state);
};

}

#endif
