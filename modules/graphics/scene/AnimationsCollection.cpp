/*
 * Holds the playable states of one entity and fades their weights in and out. AddInstance makes
 * the collection a state's owner and passes the state to the frame, if one is joined; ForgetState
 * undoes this on the ways out. From then on a state reports its changes, and its own destruction,
 * back through the owner pointer. Fades live in two lists that StepFades advances by one frame's
 * seconds. Changes to the pause flag, and fades beginning or running out, are passed on with
 * SyncFrame, as the frame works from its own copy.
 */
#include "graphics/scene/AnimationsCollection.h"

#include "graphics/scene/AnimationFrame.h"

#include <Core/CoreException.h>

#include <OGRE/OgreAnimationState.h>
#include <OGRE/OgreEntity.h>

#include <algorithm>

namespace Prismane
{

namespace
{

/// The weight a fade moves by in one frame of the given seconds.
float FadeChange(const CAnimationState& state, float seconds)
{
    // A fade time of 0 selects the fixed step, which also avoids dividing by zero. With a fade
    // time of 2 and frames of 0.5 seconds the change is 0.25, so a full fade takes four frames.
    return state.GetFadeTime() == 0 ? state.GetFadeStep() : seconds / state.GetFadeTime();
}

bool Contains(const CAnimationsCollection::AnimationStateList& list, const CAnimationState* state)
{
    return std::find(list.begin(), list.end(), state) != list.end();
}

/// Takes the state out of the list; false when it was not in it.
bool Take(CAnimationsCollection::AnimationStateList& list, CAnimationState* state)
{
    const CAnimationsCollection::AnimationStateList::iterator it = std::find(list.begin(), list.end(), state);
    if (it == list.end())
        return false;
    // One erase is enough: the fade starters check for the state before adding it, so a list holds
    // it at most once.
    list.erase(it);
    return true;
}

}

CAnimationsCollection::CAnimationsCollection(Ogre::Entity* theEntity, Ogre::AnimationStateSet* theStateSet)
    : entity(theEntity), paused(0), stateSet(theStateSet), frame(nullptr), frameKey(nullptr), frameGroup(0)
{
}

CAnimationsCollection::~CAnimationsCollection()
{
    // The collection leaves the frame whole before its states are released one by one.
    if (frame != nullptr)
        frame->Leave(*this);
    Release();
    ReleaseTorvaneAPIInterface();
}

CAnimationState* CAnimationsCollection::RegisterAnimationState(Ogre::AnimationState* ogreState)
{
    if (GetInstance(ogreState) != nullptr)
        throw Core::CCoreException(Core::E_ALREADY_EXISTS, "ANIMATION MANAGER - Animation state already registered",
                                   "CAnimationsCollection::RegisterAnimationState", "AnimationsCollection",
                                   __LINE__);
    // The state begins paused and with its Ogre state disabled, so it is registered for automatic
    // update but does not play until Start.
    CAnimationState* state = new CAnimationState(ogreState, true);
    AddInstance(ogreState, state);
    return state;
}

void CAnimationsCollection::UnregisterAnimationState(CAnimationState* state)
{
    // Comparing the stored pointer, not just the key, also rejects a different wrapper around the
    // same Ogre state.
    if (state == nullptr || GetInstance(state->GetOgreAnimationState()) != state)
        throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "ANIMATION MANAGER - Animation state not registered",
                                   "CAnimationsCollection::UnregisterAnimationState", "AnimationsCollection",
                                   __LINE__);
    RemoveInstance(state->GetOgreAnimationState());
}

CAnimationState* CAnimationsCollection::GetAnimationState(Ogre::AnimationState* ogreState)
{
    CAnimationState* state = GetInstance(ogreState);
    if (state == nullptr)
        throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "ANIMATION MANAGER - Animation state not found",
                                   "CAnimationsCollection::GetAnimationState", "AnimationsCollection", __LINE__);
    return state;
}

CAnimationState* CAnimationsCollection::GetAnimationState(const std::string& animationName)
{
    // Ogre throws for a name the entity does not have. A name it has but that is not registered
    // here gives null, where the overload taking an Ogre state throws.
    return GetInstance(entity->getAnimationState(animationName));
}

void CAnimationsCollection::Pause()
{
    // A unit asks every frame (hidden: pause, seen: resume): the frame's
    // copy is only walked again when the flag changes.
    if (paused == 1)
        return;
    // The states' own paused flags are left alone, so a state paused by itself is still paused
    // after Resume.
    paused = 1;
    SyncFrame();
}

void CAnimationsCollection::Resume()
{
    if (paused == 0)
        return;
    paused = 0;
    SyncFrame();
}

void CAnimationsCollection::StartAnimationStates(const AnimationStateList& states)
{
    // Start and Stop touch neither weights nor fade lists: a state in the middle of a fade stays
    // in its list.
    for (CAnimationState* state : states)
        state->Start();
}

void CAnimationsCollection::StopAnimationStates(const AnimationStateList& states)
{
    for (CAnimationState* state : states)
        state->Stop();
}

void CAnimationsCollection::StartFadeIn(CAnimationState* state, float fadeTime, float step)
{
    // A repeated request changes nothing, not even the fade time, so callers may ask again without
    // restarting the fade.
    if (Contains(fadingIn, state))
        return;
    // Turning a fade round keeps its weight: a state fading out at 0.4 fades in from 0.4, without
    // a visible jump. A state not fading out begins at 0.
    const float weight = Take(fadingOut, state) ? state->GetOgreAnimationState()->getWeight() : 0.0f;
    state->SetFade(fadeTime, step);
    // This rewinds the animation to time 0, even when a fade out is being turned round.
    state->Start();
    state->GetOgreAnimationState()->setWeight(weight);
    fadingIn.push_back(state);
    SyncFrame();
}

void CAnimationsCollection::StartFadeOut(CAnimationState* state, float fadeTime, float step)
{
    if (Contains(fadingOut, state))
        return;
    // A state caught at 0.3 on its way in fades out from 0.3; otherwise the fade begins at 1,
    // whatever weight was set. There is no Start here, so the animation goes on from its present
    // position.
    const float weight = Take(fadingIn, state) ? state->GetOgreAnimationState()->getWeight() : 1.0f;
    state->SetFade(fadeTime, step);
    state->GetOgreAnimationState()->setWeight(weight);
    fadingOut.push_back(state);
    SyncFrame();
}

void CAnimationsCollection::StatesStartFadeIn(const AnimationStateList& fadeIn, const AnimationStateList& fadeOut,
                                              float fadeTime, float step)
{
    StatesStartFadeInFadeOut(fadeIn, fadeOut, fadeTime, step, fadeTime, step);
}

void CAnimationsCollection::StatesStartFadeOut(const AnimationStateList& fadeIn, const AnimationStateList& fadeOut,
                                               float fadeTime, float step)
{
    // The order decides for a state in both lists. Here the fade out wins: a fresh state enters at
    // 0, is turned round at 0 and stops on the next step that lowers its weight.
    // StatesStartFadeInFadeOut runs the other way, so there the fade in wins.
    for (CAnimationState* state : fadeIn)
        StartFadeIn(state, fadeTime, step);
    for (CAnimationState* state : fadeOut)
        StartFadeOut(state, fadeTime, step);
}

void CAnimationsCollection::StatesStartFadeInFadeOut(const AnimationStateList& fadeIn,
                                                     const AnimationStateList& fadeOut, float fadeTimeOut,
                                                     float stepOut, float fadeTimeIn, float stepIn)
{
    for (CAnimationState* state : fadeOut)
        StartFadeOut(state, fadeTimeOut, stepOut);
    for (CAnimationState* state : fadeIn)
        StartFadeIn(state, fadeTimeIn, stepIn);
}

void CAnimationsCollection::EnqueueToStart(CAnimationState* state, bool, float fadeTime, float step)
{
    StartFadeIn(state, fadeTime, step);
}

void CAnimationsCollection::EnqueueToStop(CAnimationState* state, bool, float fadeTime, float step)
{
    StartFadeOut(state, fadeTime, step);
}

void CAnimationsCollection::StartFadeInFadeOut(CAnimationState*, float, float, float, float)
{
}

void CAnimationsCollection::StepFades(float seconds)
{
    if (!fadingOut.empty())
        StepFadesOut(seconds);
    if (!fadingIn.empty())
        StepFadesIn(seconds);
    // While a fade is still running the frame's copy needs no refresh; it is told once both lists
    // have run empty.
    if (!IsFading())
        SyncFrame();
}

bool CAnimationsCollection::AddInstance(Ogre::AnimationState* key, CAnimationState* state)
{
    // Worked out before the insertion, since afterwards the key would be found taken by this very
    // state. A state that already has an owner is not claimed from it.
    const bool joins = state != nullptr && GetInstance(key) == nullptr && state->owner == nullptr;
    const bool added = Base::AddInstance(key, state);
    if (joins)
    {
        state->owner = this;
        if (frame != nullptr)
            frame->JoinState(*this, key, *state);
    }
    return added;
}

bool CAnimationsCollection::RemoveInstance(Ogre::AnimationState* key)
{
    CAnimationState* state = GetInstance(key);
    if (state == nullptr)
        return false;
    // This clears the owner before the base deletes the state, so the state's destructor does not
    // call back into StateDestroyed during the removal.
    ForgetState(*state);
    return Base::RemoveInstance(key);
}

bool CAnimationsCollection::ClearInstance(Ogre::AnimationState* key)
{
    CAnimationState* state = GetInstance(key);
    if (state == nullptr)
        return false;
    // The state survives with the caller; with its owner cleared it can be claimed by another
    // collection.
    ForgetState(*state);
    return Base::ClearInstance(key);
}

void CAnimationsCollection::Release()
{
    // Emptying the lists first means ForgetState sees no fade ending, so the frame is refreshed
    // once after the loop and not from inside it.
    fadingIn.clear();
    fadingOut.clear();
    for (auto& entry : entries)
        ForgetState(*entry.second);
    SyncFrame();
    Base::Release();
}

void CAnimationsCollection::Clear()
{
    fadingIn.clear();
    fadingOut.clear();
    // The states are detached before the base forgets them, as they live on and would otherwise
    // keep reporting to this collection.
    for (auto& entry : entries)
        ForgetState(*entry.second);
    SyncFrame();
    Base::Clear();
}

void CAnimationsCollection::ForgetState(CAnimationState& state)
{
    // The fade lists and the frame only point at the state: they must not outlive it.
    const bool wasFading = IsFading();
    Take(fadingIn, &state);
    Take(fadingOut, &state);
    if (Holds(state))
    {
        if (frame != nullptr)
            frame->LeaveState(*this, state);
        state.owner = nullptr;
    }
    // Refreshes just when this removal ended the last fade: going from two fading states to one
    // needs none, from one to zero does.
    if (wasFading && !IsFading())
        SyncFrame();
}

void CAnimationsCollection::StateChanged(const CAnimationState& state)
{
    if (frame != nullptr)
        frame->RefreshState(*this, state);
}

void CAnimationsCollection::StateDestroyed(CAnimationState& state)
{
    // Deleted by hand while held: found by its key no more, stepped no more.
    Ogre::AnimationState* const key = GetKey(&state);
    // The base call drops the entry without deleting. The state's destructor is already running,
    // so RemoveInstance would delete it a second time.
    if (GetInstance(key) == &state)
        Base::ClearInstance(key);
    ForgetState(state);
}

void CAnimationsCollection::SyncFrame()
{
    if (frame != nullptr)
        frame->RefreshCollection(*this);
}

void CAnimationsCollection::StepFadesOut(float seconds)
{
    AnimationStateList::iterator it = fadingOut.begin();
    while (it != fadingOut.end())
    {
        CAnimationState* state = *it;
        Ogre::AnimationState* ogreState = state->GetOgreAnimationState();
        // With weight 0.1 and a change of 0.25 the result is -0.15, which ends the fade; landing
        // on 0 exactly ends it too.
        const float weight = ogreState->getWeight() - FadeChange(*state, seconds);
        if (weight > 0)
        {
            ogreState->setWeight(weight);
            ++it;
            continue;
        }
        state->Stop();
        // The stopped state no longer shows, so its weight goes back to full; a later plain Start,
        // which sets no weight, then plays it at 1 and not at the last faded value.
        ogreState->setWeight(1.0f);
        it = fadingOut.erase(it);
    }
}

void CAnimationsCollection::StepFadesIn(float seconds)
{
    AnimationStateList::iterator it = fadingIn.begin();
    while (it != fadingIn.end())
    {
        Ogre::AnimationState* ogreState = (*it)->GetOgreAnimationState();
        const float weight = ogreState->getWeight() + FadeChange(**it, seconds);
        // A fade that lands on 1 exactly is complete, as one landing on 0 is.
        if (weight < 1)
        {
            ogreState->setWeight(weight);
            ++it;
            continue;
        }
        // Cuts off the overshoot: 0.9 plus 0.25 would give 1.15. The state plays on at full weight
        // and just leaves the list.
        ogreState->setWeight(1.0f);
        it = fadingIn.erase(it);
    }
}

}
