#ifndef PRISMANE_API_ANIMATIONSCOLLECTION_H
#define PRISMANE_API_ANIMATIONSCOLLECTION_H

// The API object of a mesh instance's animations collection (the engine's
// collection the animation manager advances every frame). The collection
// owns this object through its link and deletes it when it goes (the mesh
// instance is unregistered or the manager released).

#include "graphics/objects/AnimationState.h"

#include "graphics/scene/AnimationManager.h"
#include <TorvaneApi/Graphics.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

class CAnimationsCollection_ : public IAnimationsCollection
{
public:
    /// Borrows the collection; `meshInstance` is the API object it belongs to.
    CAnimationsCollection_(Prismane::CAnimationsCollection* theCollection, IMeshInstance* theMeshInstance);

    /// The engine collection.
    Prismane::CAnimationsCollection* GetCollection() const { return collection; }

    IMeshInstance* GetParent() override { return meshInstance; }
    /// A new record for the renderer state the argument wraps; the
    /// collection's E_ALREADY_EXISTS when it has one already.
    IAnimationState* AnimationStateRegister(IAnimationState* state) override;
    /// Destroys the record and with it the argument; E_ITEM_NOT_FOUND from the collection when it holds no such record.
    void AnimationStateUnregister(IAnimationState* state) override;
    /// The registered state of that name; E_ITEM_NOT_FOUND when the mesh has it but
    /// it is not registered (Ogre's own failure for a name the mesh lacks).
    IAnimationState* AnimationStateGet(std::string name) override;
    /// Whether the mesh has an animation of that name and it is registered here.
    bool AnimationStateIsRegistered(std::string name) override;
    void AnimationStatesStart(const std::vector<IAnimationState*>& states) override;
    void AnimationStatesStop(const std::vector<IAnimationState*>& states) override;
    void AnimationStateStartFadeIn(IAnimationState* state, float fadeTime, float fadeStep) override;
    void AnimationStateStartFadeOut(IAnimationState* state, float fadeTime, float fadeStep) override;
    /// Kept for callers of the single-state cross-fade: it changes nothing.
    void AnimationStateStartFadeInFadeOut(IAnimationState* state, float fadeOutTime, float fadeOutStep,
                                          float fadeInTime, float fadeInStep) override;
    void AnimationStatesStartFadeIn(const std::vector<IAnimationState*>& fadeIn,
                                    const std::vector<IAnimationState*>& fadeOut, float fadeTime,
                                    float fadeStep) override;
    void AnimationStatesStartFadeOut(const std::vector<IAnimationState*>& fadeIn,
                                     const std::vector<IAnimationState*>& fadeOut, float fadeTime,
                                     float fadeStep) override;
    void AnimationStatesStartFadeInFadeOut(const std::vector<IAnimationState*>& fadeIn,
                                           const std::vector<IAnimationState*>& fadeOut, float fadeOutTime,
                                           float fadeOutStep, float fadeInTime, float fadeInStep) override;
    /// A fade-in; the delay is not used.
    void AnimationStateEnqueToStart(IAnimationState* state, float delay, float fadeTime, float fadeStep) override;
    /// A fade-out; the delay is not used.
    void AnimationStateEnqueToStop(IAnimationState* state, float delay, float fadeTime, float fadeStep) override;
    void Pause() override { collection->Pause(); }
    void Resume() override { collection->Resume(); }
    /// Every animation state of the mesh in the renderer's order, each
    /// registered (those that were not are registered now).
    std::vector<IAnimationState*> AnimationStateGetAll() override;

    /// The collection's link calls this when the collection goes.
    void ReleaseApiObject() override { delete this; }

protected:
    /// A collection has no properties: any name is "Property not found" of this class.
    const char* PropertyOwnerClass() const override { return "TorvaneApi::CAnimationsCollection_"; }
    /// The graphics API's source file, as in its other failures.
    const char* PropertySourceFile() const override;

private:
    /// The API object of the record, linked to it.
    CAnimationState_* StateObject(Prismane::CAnimationState& record);

    Prismane::CAnimationsCollection* collection;
    IMeshInstance* meshInstance;
};

}

namespace Prismane
{

/// The collection's API object: the one its link names, otherwise a new one
/// for `meshInstance`, linked. Null for null. The facade and mesh instances
/// share this step, so a collection has one API object however it is reached.
TorvaneApi::CAnimationsCollection_* LinkedAnimationsCollection(CAnimationsCollection* collection,
                                                               TorvaneApi::IMeshInstance* meshInstance);

}

#endif
