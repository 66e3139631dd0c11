#ifndef PRISMANE_ANIMATIONSCOLLECTION_H
#define PRISMANE_ANIMATIONSCOLLECTION_H

#include <Core/Collection.h>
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

class CAnimationFrame;

/// The animation states of one entity, keyed by their Ogre states (the
/// collection owns them), and the cross-fades running between them.
///
/// A fade moves a state's Ogre weight towards 1 (fading in) or 0 (fading
/// out) every frame, by the frame's seconds / the state's fade time, or by
/// its fade step when the fade time is 0. A fade-out that reaches 0 stops
/// the state and puts its weight back to 1 for its next start.
///
/// The animation manager's frame steps the collection: its fades, then every
/// running auto-updated state, nothing while it is paused or its entity is
/// hidden. The frame keeps a copy of what it reads of the collection and its
/// states, which the collection keeps right on every change, registration
/// and removal. Frame-tag receivers run inside the frame and may change
/// anything: start, stop and retag states, register and unregister any of
/// them (the sending one included), or have the whole collection deleted.
class CAnimationsCollection : public Core::CCollection<Ogre::AnimationState*, CAnimationState>,
                              public CTorvaneAPIInterface
{
public:
    /// States handed to the batch operations, in the order they apply.
    typedef std::list<CAnimationState*> AnimationStateList;

    /// A collection for the entity and its animation states, none registered yet.
    CAnimationsCollection(Ogre::Entity* theEntity, Ogre::AnimationStateSet* theStateSet);
    /// Leaves the manager's frame, deletes the states, then releases the link to the API object.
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

    /// Holds the whole collection: the frame skips it until Resume.
    void Pause();
    /// Lets the frame step it again.
    void Resume();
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

    friend class CAnimationFrame;
    friend class CAnimationState;

    /// Whether the state is this collection's (a state is held by one collection at a time).
    bool Holds(const CAnimationState& state) const { return state.owner == this; }
    /// Whether a fade is running.
    bool IsFading() const { return !fadingIn.empty() || !fadingOut.empty(); }
    /// Takes the state out of the fades and the frame, and lets go of it.
    void ForgetState(CAnimationState& state);
    /// The state tells that what the frame reads of it has changed.
    void StateChanged(const CAnimationState& state);
    /// The state is being deleted while held: the registry and the frame forget it.
    void StateDestroyed(CAnimationState& state);
    /// Copies the paused and fading flags to the frame again.
    void SyncFrame();
    /// One frame of the fades, which the frame runs when it reaches the collection.
    void StepFades(float seconds);
    /// Moves the fading-out states' weights down; stops those reaching 0.
    void StepFadesOut(float seconds);
    /// Moves the fading-in states' weights up; drops those reaching 1.
    void StepFadesIn(float seconds);

    Ogre::Entity* entity;
    int paused;
    Ogre::AnimationStateSet* stateSet;
    AnimationStateList fadingOut;
    AnimationStateList fadingIn;
    /// The manager's frame that steps the collection, which links and
    /// unlinks it; null while in none.
    CAnimationFrame* frame;
    /// The manager's key of the collection, while in a frame.
    Ogre::Entity* frameKey;
    /// The collection's join number in the frame, while in one.
    unsigned frameGroup;
};

}

#endif
