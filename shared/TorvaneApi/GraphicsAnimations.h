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
    virtual float GetLength() = 0;
    /// The number of node tracks.
    virtual unsigned short GetNumNodeTracks() = 0;
    /// Whether there is a node track of that handle.
    virtual bool HasNodeTrack(unsigned short handle) = 0;
    /// The number of numeric tracks.
    virtual unsigned short GetNumNumericTracks() = 0;
    /// Whether there is a numeric track of that handle.
    virtual bool HasNumericTrack(unsigned short handle) = 0;
    /// The number of vertex tracks.
    virtual unsigned short GetNumVertexTracks() = 0;
    /// Whether there is a vertex track of that handle.
    virtual bool HasVertexTrack(unsigned short handle) = 0;
    /// Destroys the node track of that handle.
    virtual void DestroyNodeTrack(unsigned short handle) = 0;
    /// Destroys the numeric track of that handle.
    virtual void DestroyNumericTrack(unsigned short handle) = 0;
    /// Destroys the vertex track of that handle.
    virtual void DestroyVertexTrack(unsigned short handle) = 0;
    /// Destroys every track.
    virtual void DestroyAllTracks() = 0;
    /// Destroys every node track.
    virtual void DestroyAllNodeTracks() = 0;
    /// Destroys every numeric track.
    virtual void DestroyAllNumericTracks() = 0;
    /// Destroys every vertex track.
    virtual void DestroyAllVertexTracks() = 0;
    /// Poses the mesh instance as at the time position, with that weight, in software and/or hardware.
    virtual void Apply(IMeshInstance* meshInstance, float timePosition, float weight, bool software, bool hardware) = 0;
    /// Poses the skeleton as at the time position, with that weight, one more weight per bone, and scale.
    virtual void Apply(ISkeleton* skeleton, float timePosition, float weight, const std::vector<float>* blendMask, float scale) = 0;
    /// Poses the skeleton as at the time position, with that weight and scale.
    virtual void Apply(ISkeleton* skeleton, float timePosition, float weight, float scale) = 0;
    /// Poses the animation's own targets as at the time position, with that weight and scale.
    virtual void Apply(float timePosition, float weight, float scale) = 0;
    /// Sets linear or spline interpolation between key frames; other values are ignored.
    virtual void SetInterpolationMode(INTERPOLATION_MODE mode) = 0;
    /// The interpolation between key frames.
    virtual INTERPOLATION_MODE GetInterpolationMode() = 0;
    /// Sets linear or spherical interpolation of rotations; other values are ignored.
    virtual void SetRotationInterpolationMode(ROTATION_INTERPOLATION_MODE mode) = 0;
    /// The interpolation of rotations.
    virtual ROTATION_INTERPOLATION_MODE GetRotationInterpolationMode() = 0;
    /// Drops redundant key frames and tracks that do nothing.
    virtual void Optimise() = 0;
};

/// One animation of a mesh instance registered with its animation
/// collection: playing, pausing, weights, blend mask and frame tags.
class IAnimationState : public Core::CBase
{
public:
    /// The animation collection this state belongs to.
    virtual IAnimationsCollection* GetParent() = 0;
    /// Sets the speed factor the state's time advances by.
    virtual void SetSpeed(float speed) = 0;
    /// The speed factor.
    virtual float GetSpeed() = 0;
    /// Sets whether the animation starts over at its end.
    virtual void SetLoop(bool loop) = 0;
    /// Whether the animation starts over at its end.
    virtual bool GetLoop() = 0;
    /// Plays the animation from its start.
    virtual void Start() = 0;
    /// Stops the animation and rewinds it; it no longer moves the mesh.
    virtual void Stop() = 0;
    /// Sets whether the animation moves the mesh.
    virtual void SetEnabled(bool enabled) = 0;
    /// Whether the animation moves the mesh.
    virtual bool IsEnabled() = 0;
    /// Whether the animation is playing: not paused and enabled.
    virtual bool IsStarted() = 0;
    /// Advances the animation by the seconds times the speed factor, reporting the frame tags passed.
    virtual void AddTime(float seconds) = 0;
    /// The name of the animation.
    virtual std::string GetAnimationName() = 0;
    /// The time position in seconds.
    virtual float GetTimePosition() = 0;
    /// Sets the time position in seconds.
    virtual void SetTimePosition(float seconds) = 0;
    /// The length in seconds.
    virtual float GetLength() = 0;
    /// Sets the length in seconds.
    virtual void SetLength(float seconds) = 0;
    /// The weight of the animation among those playing together.
    virtual float GetWeight() = 0;
    /// Sets the weight of the animation among those playing together.
    virtual void SetWeight(float weight) = 0;
    /// Whether the collection advances the animation every frame.
    virtual bool GetAutomatic() = 0;
    /// Sets whether the collection advances the animation every frame.
    virtual void SetAutomatic(bool automatic) = 0;
    /// Holds or releases the animation where it is.
    virtual void SetPause(bool pause) = 0;
    /// Whether the animation is held.
    virtual bool GetPause() = 0;
    /// Creates the per-bone blend mask, every weight 1 when initialWeight, else 0.
    virtual void CreateBlendMask(unsigned int sizeHint, bool initialWeight) = 0;
    /// Destroys the per-bone blend mask.
    virtual void DestroyBlendMask() = 0;
    /// Copies one weight per bone into the blend mask.
    virtual void SetBlendMaskData(const float* weights) = 0;
    /// Copies the list of per-bone weights into the blend mask.
    virtual void SetBlendMask(const std::vector<float>* blendMask) = 0;
    /// The per-bone blend mask, or null.
    virtual const std::vector<float>* GetBlendMask() = 0;
    /// Whether there is a per-bone blend mask.
    virtual bool HasBlendMask() = 0;
    /// Sets the weight of one bone in the blend mask.
    virtual void SetBlendMaskEntry(unsigned int boneIndex, float weight) = 0;
    /// The weight of one bone in the blend mask.
    virtual float GetBlendMaskEntry(unsigned int boneIndex) = 0;
    /// Whether a non-looping animation has reached its end.
    virtual bool HasEnded() = 0;
    /// Sets the receiver of frame tag events; null removes it.
    virtual void SetEventableInterface(Core::IEventable* eventable) = 0;
    /// The receiver of frame tag events, or null.
    virtual Core::IEventable* GetEventable() = 0;
    /// Sets the ID frame tag events carry.
    virtual void SetEventId(int id) = 0;
    /// The ID frame tag events carry.
    virtual int GetEventId() = 0;
    /// Sends the receiver a frame tag event with the tag as its data.
    virtual void SendEvent(int tag) = 0;
    /// Adds a frame tag, in frames of the frames-per-second reference; a tag outside the animation throws.
    virtual void InsertFrameTag(int tag) = 0;
    /// Removes every frame tag equal to the tag.
    virtual void RemoveFrameTag(int tag) = 0;
    /// The frame tags in ascending order (the state's own list).
    virtual std::list<int>* GetFrameTagList() = 0;
    /// Sets how many frames per second the frame tags count.
    virtual void SetFramePerSecondReference(float framesPerSecond) = 0;
    /// How many frames per second the frame tags count.
    virtual float GetFramesPerSecondReference() = 0;
    /// Removes every frame tag.
    virtual void ReleaseFrameTags() = 0;
};

/// The animation states of one mesh instance, which the graphics thread
/// advances every frame: registration, starting, stopping and fades.
class IAnimationsCollection : public Core::CBase
{
public:
    /// The mesh instance whose animations these are.
    virtual IMeshInstance* GetParent() = 0;
    /// Registers the animation state with the collection; gives the registered state.
    virtual IAnimationState* AnimationStateRegister(IAnimationState* state) = 0;
    /// Unregisters the animation state, which is gone afterwards.
    virtual void AnimationStateUnregister(IAnimationState* state) = 0;
    /// The registered animation state of that name.
    virtual IAnimationState* AnimationStateGet(std::string name) = 0;
    /// Always true, whatever the name: AnimationStateGet is the real test.
    virtual bool AnimationStateIsRegistered(std::string name) = 0;
    /// Starts every state of the list.
    virtual void AnimationStatesStart(const std::vector<IAnimationState*>& states) = 0;
    /// Stops every state of the list.
    virtual void AnimationStatesStop(const std::vector<IAnimationState*>& states) = 0;
    /// Starts the state and fades it in over the fade time (by the step per frame when the time is 0).
    virtual void AnimationStateStartFadeIn(IAnimationState* state, float fadeTime, float fadeStep) = 0;
    /// Fades the state out over the fade time (by the step per frame when the time is 0), then stops it.
    virtual void AnimationStateStartFadeOut(IAnimationState* state, float fadeTime, float fadeStep) = 0;
    /// Fades the state out, then in, with the out and in times and steps.
    virtual void AnimationStateStartFadeInFadeOut(IAnimationState* state, float fadeOutTime, float fadeOutStep, float fadeInTime, float fadeInStep) = 0;
    /// Fades out the states of fadeOut, then fades in those of fadeIn.
    virtual void AnimationStatesStartFadeIn(const std::vector<IAnimationState*>& fadeIn, const std::vector<IAnimationState*>& fadeOut, float fadeTime, float fadeStep) = 0;
    /// Fades in the states of fadeIn, then fades out those of fadeOut.
    virtual void AnimationStatesStartFadeOut(const std::vector<IAnimationState*>& fadeIn, const std::vector<IAnimationState*>& fadeOut, float fadeTime, float fadeStep) = 0;
    /// Fades out the states of fadeOut with the out values, then fades in those of fadeIn with the in values.
    virtual void AnimationStatesStartFadeInFadeOut(const std::vector<IAnimationState*>& fadeIn, const std::vector<IAnimationState*>& fadeOut, float fadeOutTime, float fadeOutStep, float fadeInTime, float fadeInStep) = 0;
    /// Fades the state in with the fade time and step; the delay is not used.
    virtual void AnimationStateEnqueToStart(IAnimationState* state, float delay, float fadeTime, float fadeStep) = 0;
    /// Fades the state out with the fade time and step; the delay is not used.
    virtual void AnimationStateEnqueToStop(IAnimationState* state, float delay, float fadeTime, float fadeStep) = 0;
    /// Stops advancing every state of the collection.
    virtual void Pause() = 0;
    /// Advances the states again.
    virtual void Resume() = 0;
    /// Every animation state of the mesh instance, each registered.
    virtual std::vector<IAnimationState*> AnimationStateGetAll() = 0;
};

}

#endif
