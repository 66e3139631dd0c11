#ifndef TORVANEAPI_GRAPHICSANIMATIONS_H
#define TORVANEAPI_GRAPHICSANIMATIONS_H

// Animations, animation states and animation collections.

#include <Core/Base.h>
#include <TorvaneApi/GraphicsTypes.h>

#include <list>
#include <string>
#include <vector>

namespace Core
{
class IEventable;
}

namespace TorvaneApi
{

/// Interpolation between key frames; the renderer's own numbers. The
/// underlying type is fixed so that values outside the list pass through
/// unchanged (the animation ignores them).
enum INTERPOLATION_MODE : int
{
    GIM_LINEAR = 0,
    GIM_SPLINE = 1
};

/// Interpolation of rotations between key frames; the renderer's own
/// numbers. The underlying type is fixed so that values outside the list
/// pass through unchanged (the animation ignores them).
enum ROTATION_INTERPOLATION_MODE : int
{
    GRIM_LINEAR = 0,
    GRIM_SPHERICAL = 1
};

/// A skeletal, node or vertex animation; its name is the animation's name.
class IAnimation : public Core::CBase
{
public:
    /// The length in seconds.
    virtual float GetLength() { NotYetImplemented("TorvaneApi::IAnimation::GetLength"); }
    /// The number of node tracks.
    virtual unsigned short GetNumNodeTracks() { NotYetImplemented("TorvaneApi::IAnimation::GetNumNodeTracks"); }
    /// Whether there is a node track of that handle.
    virtual bool HasNodeTrack(unsigned short handle) { NotYetImplemented("TorvaneApi::IAnimation::HasNodeTrack"); }
    /// The number of numeric tracks.
    virtual unsigned short GetNumNumericTracks() { NotYetImplemented("TorvaneApi::IAnimation::GetNumNumericTracks"); }
    /// Whether there is a numeric track of that handle.
    virtual bool HasNumericTrack(unsigned short handle) { NotYetImplemented("TorvaneApi::IAnimation::HasNumericTrack"); }
    /// The number of vertex tracks.
    virtual unsigned short GetNumVertexTracks() { NotYetImplemented("TorvaneApi::IAnimation::GetNumVertexTracks"); }
    /// Whether there is a vertex track of that handle.
    virtual bool HasVertexTrack(unsigned short handle) { NotYetImplemented("TorvaneApi::IAnimation::HasVertexTrack"); }
    /// Destroys the node track of that handle.
    virtual void DestroyNodeTrack(unsigned short handle) { NotYetImplemented("TorvaneApi::IAnimation::DestroyNodeTrack"); }
    /// Destroys the numeric track of that handle.
    virtual void DestroyNumericTrack(unsigned short handle) { NotYetImplemented("TorvaneApi::IAnimation::DestroyNumericTrack"); }
    /// Destroys the vertex track of that handle.
    virtual void DestroyVertexTrack(unsigned short handle) { NotYetImplemented("TorvaneApi::IAnimation::DestroyVertexTrack"); }
    /// Destroys every track.
    virtual void DestroyAllTracks() { NotYetImplemented("TorvaneApi::IAnimation::DestroyAllTracks"); }
    /// Destroys every node track.
    virtual void DestroyAllNodeTracks() { NotYetImplemented("TorvaneApi::IAnimation::DestroyAllNodeTracks"); }
    /// Destroys every numeric track.
    virtual void DestroyAllNumericTracks() { NotYetImplemented("TorvaneApi::IAnimation::DestroyAllNumericTracks"); }
    /// Destroys every vertex track.
    virtual void DestroyAllVertexTracks() { NotYetImplemented("TorvaneApi::IAnimation::DestroyAllVertexTracks"); }
    /// Poses the mesh instance as at the time position, with that weight, in software and/or hardware.
    virtual void Apply(IMeshInstance* meshInstance, float timePosition, float weight, bool software, bool hardware) { NotYetImplemented("TorvaneApi::IAnimation::Apply"); }
    /// Poses the skeleton as at the time position, with that weight, one more weight per bone, and scale.
    virtual void Apply(ISkeleton* skeleton, float timePosition, float weight, const std::vector<float>* blendMask, float scale) { NotYetImplemented("TorvaneApi::IAnimation::Apply"); }
    /// Poses the skeleton as at the time position, with that weight and scale.
    virtual void Apply(ISkeleton* skeleton, float timePosition, float weight, float scale) { NotYetImplemented("TorvaneApi::IAnimation::Apply"); }
    /// Poses the animation's own targets as at the time position, with that weight and scale.
    virtual void Apply(float timePosition, float weight, float scale) { NotYetImplemented("TorvaneApi::IAnimation::Apply"); }
    /// Sets linear or spline interpolation between key frames; other values are ignored.
    virtual void SetInterpolationMode(INTERPOLATION_MODE mode) { NotYetImplemented("TorvaneApi::IAnimation::SetInterpolationMode"); }
    /// The interpolation between key frames.
    virtual INTERPOLATION_MODE GetInterpolationMode() { NotYetImplemented("TorvaneApi::IAnimation::GetInterpolationMode"); }
    /// Sets linear or spherical interpolation of rotations; other values are ignored.
    virtual void SetRotationInterpolationMode(ROTATION_INTERPOLATION_MODE mode) { NotYetImplemented("TorvaneApi::IAnimation::SetRotationInterpolationMode"); }
    /// The interpolation of rotations.
    virtual ROTATION_INTERPOLATION_MODE GetRotationInterpolationMode() { NotYetImplemented("TorvaneApi::IAnimation::GetRotationInterpolationMode"); }
    /// Drops redundant key frames and tracks that do nothing.
    virtual void Optimise() { NotYetImplemented("TorvaneApi::IAnimation::Optimise"); }
};

/// One animation of a mesh instance registered with its animation
/// collection: playing, pausing, weights, blend mask and frame tags.
class IAnimationState : public Core::CBase
{
public:
    /// The animation collection this state belongs to.
    virtual IAnimationsCollection* GetParent() { NotYetImplemented("TorvaneApi::IAnimationState::GetParent"); }
    /// Sets the speed factor the state's time advances by.
    virtual void SetSpeed(float speed) { NotYetImplemented("TorvaneApi::IAnimationState::SetSpeed"); }
    /// The speed factor.
    virtual float GetSpeed() { NotYetImplemented("TorvaneApi::IAnimationState::GetSpeed"); }
    /// Sets whether the animation starts over at its end.
    virtual void SetLoop(bool loop) { NotYetImplemented("TorvaneApi::IAnimationState::SetLoop"); }
    /// Whether the animation starts over at its end.
    virtual bool GetLoop() { NotYetImplemented("TorvaneApi::IAnimationState::GetLoop"); }
    /// Plays the animation from its start.
    virtual void Start() { NotYetImplemented("TorvaneApi::IAnimationState::Start"); }
    /// Stops the animation and rewinds it; it no longer moves the mesh.
    virtual void Stop() { NotYetImplemented("TorvaneApi::IAnimationState::Stop"); }
    /// Sets whether the animation moves the mesh.
    virtual void SetEnabled(bool enabled) { NotYetImplemented("TorvaneApi::IAnimationState::SetEnabled"); }
    /// Whether the animation moves the mesh.
    virtual bool IsEnabled() { NotYetImplemented("TorvaneApi::IAnimationState::IsEnabled"); }
    /// Whether the animation is playing: not paused and enabled.
    virtual bool IsStarted() { NotYetImplemented("TorvaneApi::IAnimationState::IsStarted"); }
    /// Advances the animation by the seconds times the speed factor, reporting the frame tags passed.
    virtual void AddTime(float seconds) { NotYetImplemented("TorvaneApi::IAnimationState::AddTime"); }
    /// The name of the animation.
    virtual std::string GetAnimationName() { NotYetImplemented("TorvaneApi::IAnimationState::GetAnimationName"); }
    /// The time position in seconds.
    virtual float GetTimePosition() { NotYetImplemented("TorvaneApi::IAnimationState::GetTimePosition"); }
    /// Sets the time position in seconds.
    virtual void SetTimePosition(float seconds) { NotYetImplemented("TorvaneApi::IAnimationState::SetTimePosition"); }
    /// The length in seconds.
    virtual float GetLength() { NotYetImplemented("TorvaneApi::IAnimationState::GetLength"); }
    /// Sets the length in seconds.
    virtual void SetLength(float seconds) { NotYetImplemented("TorvaneApi::IAnimationState::SetLength"); }
    /// The weight of the animation among those playing together.
    virtual float GetWeight() { NotYetImplemented("TorvaneApi::IAnimationState::GetWeight"); }
    /// Sets the weight of the animation among those playing together.
    virtual void SetWeight(float weight) { NotYetImplemented("TorvaneApi::IAnimationState::SetWeight"); }
    /// Whether the collection advances the animation every frame.
    virtual bool GetAutomatic() { NotYetImplemented("TorvaneApi::IAnimationState::GetAutomatic"); }
    /// Sets whether the collection advances the animation every frame.
    virtual void SetAutomatic(bool automatic) { NotYetImplemented("TorvaneApi::IAnimationState::SetAutomatic"); }
    /// Holds or releases the animation where it is.
    virtual void SetPause(bool pause) { NotYetImplemented("TorvaneApi::IAnimationState::SetPause"); }
    /// Whether the animation is held.
    virtual bool GetPause() { NotYetImplemented("TorvaneApi::IAnimationState::GetPause"); }
    /// Creates the per-bone blend mask, every weight 1 when initialWeight, else 0.
    virtual void CreateBlendMask(unsigned int sizeHint, bool initialWeight) { NotYetImplemented("TorvaneApi::IAnimationState::CreateBlendMask"); }
    /// Destroys the per-bone blend mask.
    virtual void DestroyBlendMask() { NotYetImplemented("TorvaneApi::IAnimationState::DestroyBlendMask"); }
    /// Copies one weight per bone into the blend mask.
    virtual void SetBlendMaskData(const float* weights) { NotYetImplemented("TorvaneApi::IAnimationState::SetBlendMaskData"); }
    /// Copies the list of per-bone weights into the blend mask.
    virtual void SetBlendMask(const std::vector<float>* blendMask) { NotYetImplemented("TorvaneApi::IAnimationState::SetBlendMask"); }
    /// The per-bone blend mask, or null.
    virtual const std::vector<float>* GetBlendMask() { NotYetImplemented("TorvaneApi::IAnimationState::GetBlendMask"); }
    /// Whether there is a per-bone blend mask.
    virtual bool HasBlendMask() { NotYetImplemented("TorvaneApi::IAnimationState::HasBlendMask"); }
    /// Sets the weight of one bone in the blend mask.
    virtual void SetBlendMaskEntry(unsigned int boneIndex, float weight) { NotYetImplemented("TorvaneApi::IAnimationState::SetBlendMaskEntry"); }
    /// The weight of one bone in the blend mask.
    virtual float GetBlendMaskEntry(unsigned int boneIndex) { NotYetImplemented("TorvaneApi::IAnimationState::GetBlendMaskEntry"); }
    /// Whether a non-looping animation has reached its end.
    virtual bool HasEnded() { NotYetImplemented("TorvaneApi::IAnimationState::HasEnded"); }
    /// Sets the receiver of frame tag events; null removes it.
    virtual void SetEventableInterface(Core::IEventable* eventable) { NotYetImplemented("TorvaneApi::IAnimationState::SetEventableInterface"); }
    /// The receiver of frame tag events, or null.
    virtual Core::IEventable* GetEventable() { NotYetImplemented("TorvaneApi::IAnimationState::GetEventable"); }
    /// Sets the ID frame tag events carry.
    virtual void SetEventId(int id) { NotYetImplemented("TorvaneApi::IAnimationState::SetEventId"); }
    /// The ID frame tag events carry.
    virtual int GetEventId() { NotYetImplemented("TorvaneApi::IAnimationState::GetEventId"); }
    /// Sends the receiver a frame tag event with the tag as its data.
    virtual void SendEvent(int tag) { NotYetImplemented("TorvaneApi::IAnimationState::SendEvent"); }
    /// Adds a frame tag, in frames of the frames-per-second reference; a tag outside the animation throws.
    virtual void InsertFrameTag(int tag) { NotYetImplemented("TorvaneApi::IAnimationState::InsertFrameTag"); }
    /// Removes every frame tag equal to the tag.
    virtual void RemoveFrameTag(int tag) { NotYetImplemented("TorvaneApi::IAnimationState::RemoveFrameTag"); }
    /// The frame tags in ascending order (the state's own list).
    virtual std::list<int>* GetFrameTagList() { NotYetImplemented("TorvaneApi::IAnimationState::GetFrameTagList"); }
    /// Sets how many frames per second the frame tags count.
    virtual void SetFramePerSecondReference(float framesPerSecond) { NotYetImplemented("TorvaneApi::IAnimationState::SetFramePerSecondReference"); }
    /// How many frames per second the frame tags count.
    virtual float GetFramesPerSecondReference() { NotYetImplemented("TorvaneApi::IAnimationState::GetFramesPerSecondReference"); }
    /// Removes every frame tag.
    virtual void ReleaseFrameTags() { NotYetImplemented("TorvaneApi::IAnimationState::ReleaseFrameTags"); }
};

/// The animation states of one mesh instance, which the graphics thread
/// advances every frame: registration, starting, stopping and fades.
class IAnimationsCollection : public Core::CBase
{
public:
    /// The mesh instance whose animations these are.
    virtual IMeshInstance* GetParent() { NotYetImplemented("TorvaneApi::IAnimationsCollection::GetParent"); }
    /// Registers the animation state with the collection; gives the registered state.
    virtual IAnimationState* AnimationStateRegister(IAnimationState* state) { NotYetImplemented("TorvaneApi::IAnimationsCollection::AnimationStateRegister"); }
    /// Unregisters the animation state, which is gone afterwards.
    virtual void AnimationStateUnregister(IAnimationState* state) { NotYetImplemented("TorvaneApi::IAnimationsCollection::AnimationStateUnregister"); }
    /// The registered animation state of that name.
    virtual IAnimationState* AnimationStateGet(std::string name) { NotYetImplemented("TorvaneApi::IAnimationsCollection::AnimationStateGet"); }
    /// Always true, whatever the name: AnimationStateGet is the real test.
    virtual bool AnimationStateIsRegistered(std::string name) { NotYetImplemented("TorvaneApi::IAnimationsCollection::AnimationStateIsRegistered"); }
    /// Starts every state of the list.
    virtual void AnimationStatesStart(const std::vector<IAnimationState*>& states) { NotYetImplemented("TorvaneApi::IAnimationsCollection::AnimationStatesStart"); }
    /// Stops every state of the list.
    virtual void AnimationStatesStop(const std::vector<IAnimationState*>& states) { NotYetImplemented("TorvaneApi::IAnimationsCollection::AnimationStatesStop"); }
    /// Starts the state and fades it in over the fade time (by the step per frame when the time is 0).
    virtual void AnimationStateStartFadeIn(IAnimationState* state, float fadeTime, float fadeStep) { NotYetImplemented("TorvaneApi::IAnimationsCollection::AnimationStateStartFadeIn"); }
    /// Fades the state out over the fade time (by the step per frame when the time is 0), then stops it.
    virtual void AnimationStateStartFadeOut(IAnimationState* state, float fadeTime, float fadeStep) { NotYetImplemented("TorvaneApi::IAnimationsCollection::AnimationStateStartFadeOut"); }
    /// Fades the state out, then in, with the out and in times and steps.
    virtual void AnimationStateStartFadeInFadeOut(IAnimationState* state, float fadeOutTime, float fadeOutStep, float fadeInTime, float fadeInStep) { NotYetImplemented("TorvaneApi::IAnimationsCollection::AnimationStateStartFadeInFadeOut"); }
    /// Fades out the states of fadeOut, then fades in those of fadeIn.
    virtual void AnimationStatesStartFadeIn(const std::vector<IAnimationState*>& fadeIn, const std::vector<IAnimationState*>& fadeOut, float fadeTime, float fadeStep) { NotYetImplemented("TorvaneApi::IAnimationsCollection::AnimationStatesStartFadeIn"); }
    /// Fades in the states of fadeIn, then fades out those of fadeOut.
    virtual void AnimationStatesStartFadeOut(const std::vector<IAnimationState*>& fadeIn, const std::vector<IAnimationState*>& fadeOut, float fadeTime, float fadeStep) { NotYetImplemented("TorvaneApi::IAnimationsCollection::AnimationStatesStartFadeOut"); }
    /// Fades out the states of fadeOut with the out values, then fades in those of fadeIn with the in values.
    virtual void AnimationStatesStartFadeInFadeOut(const std::vector<IAnimationState*>& fadeIn, const std::vector<IAnimationState*>& fadeOut, float fadeOutTime, float fadeOutStep, float fadeInTime, float fadeInStep) { NotYetImplemented("TorvaneApi::IAnimationsCollection::AnimationStatesStartFadeInFadeOut"); }
    /// Fades the state in with the fade time and step; the delay is not used.
    virtual void AnimationStateEnqueToStart(IAnimationState* state, float delay, float fadeTime, float fadeStep) { NotYetImplemented("TorvaneApi::IAnimationsCollection::AnimationStateEnqueToStart"); }
    /// Fades the state out with the fade time and step; the delay is not used.
    virtual void AnimationStateEnqueToStop(IAnimationState* state, float delay, float fadeTime, float fadeStep) { NotYetImplemented("TorvaneApi::IAnimationsCollection::AnimationStateEnqueToStop"); }
    /// Stops advancing every state of the collection.
    virtual void Pause() { NotYetImplemented("TorvaneApi::IAnimationsCollection::Pause"); }
    /// Advances the states again.
    virtual void Resume() { NotYetImplemented("TorvaneApi::IAnimationsCollection::Resume"); }
    /// Every animation state of the mesh instance, each registered.
    virtual std::vector<IAnimationState*> AnimationStateGetAll() { NotYetImplemented("TorvaneApi::IAnimationsCollection::AnimationStateGetAll"); }
};

}

#endif
