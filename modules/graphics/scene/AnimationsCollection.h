#ifndef PRISMANE_ANIMATIONSCOLLECTION_H
#define PRISMANE_ANIMATIONSCOLLECTION_H

#include <Core/Collection.h>
#include <Core/UpdateList.h>
#include <TorvaneApi/TorvaneAPIInterface.h>

#include <list>
#include <string>

#include "graphics/scene/AnimationState.h"

namespace Ogre
{
class AnimationState;
class AnimationStateSet;
class Entity;
}

namespace Prismane
{

/// The animation states of one entity, keyed by their Ogre states (the
/// collection owns them), and the cross-fades running between them.
///
/// A fade moves a state's Ogre weight towards 1 (fading in) or 0 (fading
/// out) every frame, by the frame's seconds / the state's fade time, or by
/// its fade step when the fade time is 0. A fade-out that reaches 0 stops
/// the state and puts its weight back to 1 for its next start.
///
/// Frame-tag receivers run inside Update and may change anything: start,
/// stop and retag states, register and unregister any of them (the sending
/// one included), or have the whole collection deleted; the frame's walk
/// skips what left and ends with a deleted collection.
class CAnimationsCollection : public Core::CCollection<Ogre::AnimationState*, CAnimationState>,
                              public CTorvaneAPIInterface
{
public:
    /// States handed to the batch operations, in the order they apply.
    typedef std::list<CAnimationState*> AnimationStateList;

    /// A collection for the entity and its animation states, none registered yet.
    CAnimationsCollection(Ogre::Entity* theEntity, Ogre::AnimationStateSet* theStateSet);
    /// Deletes the states, then releases the link to the API object.
    ~CAnimationsCollection() override;

    /// Wraps and registers an Ogre state (auto-updated); E_ALREADY_EXISTS when it is registered already.
    CAnimationState* RegisterAnimationState(Ogre::AnimationState* ogreState);
    /// Removes and deletes one of its states; E_ITEM_NOT_FOUND when it is not registered.
    void UnregisterAnimationState(CAnimationState* state);
    /// The state wrapping the Ogre state; E_ITEM_NOT_FOUND when none does.
    CAnimationState* GetAnimationState(Ogre::AnimationState* ogreState);
    /// The state wrapping the entity's animation of that name, or null when
    /// none is registered (Ogre throws for a name the entity lacks).
    CAnimationState* GetAnimationState(const std::string& animationName);

    /// Holds the whole collection: Update does nothing until Resume.
    void Pause() { paused = 1; }
    /// Lets Update run again.
    void Resume() { paused = 0; }
    /// Whether the collection is held.
    bool IsPaused() const { return paused != 0; }

    /// Starts every state of the list, in order.
    void StartAnimationStates(const AnimationStateList& states);
    /// Stops every state of the list, in order.
    void StopAnimationStates(const AnimationStateList& states);

    /// Starts the state and fades its weight up (from its weight when it was fading out, else from 0).
    void StartFadeIn(CAnimationState* state, float fadeTime, float step);
    /// Fades the state's weight down (from its weight when it was fading in, else from 1).
    void StartFadeOut(CAnimationState* state, float fadeTime, float step);
    /// Fades out the second list, then fades in the first.
    void StatesStartFadeIn(const AnimationStateList& fadeIn, const AnimationStateList& fadeOut, float fadeTime,
                           float step);
    /// Fades in the first list, then fades out the second.
    void StatesStartFadeOut(const AnimationStateList& fadeIn, const AnimationStateList& fadeOut, float fadeTime,
                            float step);
    /// Fades out the second list with the first time and step, then fades in the first list with the second pair.
    void StatesStartFadeInFadeOut(const AnimationStateList& fadeIn, const AnimationStateList& fadeOut,
                                  float fadeTimeOut, float stepOut, float fadeTimeIn, float stepIn);
    /// StartFadeIn for callers that queue; the flag has no effect.
    void EnqueueToStart(CAnimationState* state, bool ignored, float fadeTime, float step);
    /// StartFadeOut for callers that queue; the flag has no effect.
    void EnqueueToStop(CAnimationState* state, bool ignored, float fadeTime, float step);
    /// Kept for callers of the single-state cross-fade; it does nothing.
    void StartFadeInFadeOut(CAnimationState* state, float fadeTimeOut, float stepOut, float fadeTimeIn,
                            float stepIn);

    /// The per-frame step: fades, then every running auto-updated state
    /// advances by seconds; nothing while paused or while the entity is hidden.
    void Update(float seconds);

    /// States whose weight is rising, in the order they started.
    const AnimationStateList& GetFadingInStates() const { return fadingIn; }
    /// States whose weight is falling, in the order they started.
    const AnimationStateList& GetFadingOutStates() const { return fadingOut; }
    /// The animated entity.
    Ogre::Entity* GetEntity() const { return entity; }
    /// The entity's Ogre animation states.
    Ogre::AnimationStateSet* GetAnimationStateSet() const { return stateSet; }

    /// Registers the state under the key; a taken key keeps its state.
    bool AddInstance(Ogre::AnimationState* key, CAnimationState* state) override;
    /// Deletes the state under the key, taking it out of the fades first.
    bool RemoveInstance(Ogre::AnimationState* key) override;
    /// Forgets the state under the key (the caller keeps it), fades included.
    bool ClearInstance(Ogre::AnimationState* key) override;
    /// Deletes every state and ends every fade.
    void Release() override;
    /// Forgets every state (the caller keeps them) and ends every fade.
    void Clear() override;

private:
    typedef Core::CCollection<Ogre::AnimationState*, CAnimationState> Base;
    typedef Core::CUpdateList<CAnimationState, Ogre::AnimationState*> StateWalk;

    /// Takes the state out of the fades and the frame's walk.
    void ForgetState(CAnimationState* state);
    /// Moves the fading-out states' weights down; stops those reaching 0.
    void StepFadesOut(float seconds);
    /// Moves the fading-in states' weights up; drops those reaching 1.
    void StepFadesIn(float seconds);

    Ogre::Entity* entity;
    int paused;
    Ogre::AnimationStateSet* stateSet;
    AnimationStateList fadingOut;
    AnimationStateList fadingIn;
    /// The registry's states as the frame walks them: a dense array, safe
    /// against what frame-tag receivers do to the registry.
    StateWalk walked;
};

}

#endif
