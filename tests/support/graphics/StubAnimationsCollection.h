/*
 * Supplies a throwing body for the registry, fade, queue and pause calls of an animation
 * collection, so that a derived double starts from a complete set of failing methods and replaces
 * them one at a time. No registry is kept here: a double that needs registered states brings its
 * own container and answers the lookups from it.
 */
#ifndef TESTS_SUPPORT_GRAPHICS_STUBANIMATIONSCOLLECTION_H
#define TESTS_SUPPORT_GRAPHICS_STUBANIMATIONSCOLLECTION_H

// An animation collection that answers code 4 "Not yet implemented" from
// every operation a animation collection double need not supply, so a test
// double overrides only what its test uses and a call it did not plan for
// fails loudly.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsAnimations.h>

#include <string>
#include <vector>

// The text passed to ThrowUnused names the interface, not this class or the double derived from
// it, so a failure tells which operation was reached but not which double lacked it.
class CStubAnimationsCollection : public TorvaneApi::IAnimationsCollection
{
public:
    TorvaneApi::IMeshInstance* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationsCollection::GetParent", __LINE__); }
    // Throws before anything is recorded. For a registered state to be found again, the double has
    // to override this together with AnimationStateGet and AnimationStateIsRegistered over the
    // same container.
    TorvaneApi::IAnimationState* AnimationStateRegister(TorvaneApi::IAnimationState*) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationsCollection::AnimationStateRegister", __LINE__); }
    void AnimationStateUnregister(TorvaneApi::IAnimationState*) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationsCollection::AnimationStateUnregister", __LINE__); }
    // The name comes by value, and an override in a double has to repeat that: with const
    // std::string& the signature differs and the override keyword makes it a compile error.
    TorvaneApi::IAnimationState* AnimationStateGet(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationsCollection::AnimationStateGet", __LINE__); }
    bool AnimationStateIsRegistered(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationsCollection::AnimationStateIsRegistered", __LINE__); }
    void AnimationStatesStart(const std::vector<TorvaneApi::IAnimationState*>&) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationsCollection::AnimationStatesStart", __LINE__); }
    void AnimationStatesStop(const std::vector<TorvaneApi::IAnimationState*>&) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationsCollection::AnimationStatesStop", __LINE__); }
    void AnimationStateStartFadeIn(TorvaneApi::IAnimationState*, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationsCollection::AnimationStateStartFadeIn", __LINE__); }
    void AnimationStateStartFadeOut(TorvaneApi::IAnimationState*, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationsCollection::AnimationStateStartFadeOut", __LINE__); }
    void AnimationStateStartFadeInFadeOut(TorvaneApi::IAnimationState*, float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationsCollection::AnimationStateStartFadeInFadeOut", __LINE__); }
    // Both lists have the same type, as do both floats, so the compiler does not notice swapped
    // arguments; a double that records them should keep them apart.
    void AnimationStatesStartFadeIn(const std::vector<TorvaneApi::IAnimationState*>&, const std::vector<TorvaneApi::IAnimationState*>&, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationsCollection::AnimationStatesStartFadeIn", __LINE__); }
    void AnimationStatesStartFadeOut(const std::vector<TorvaneApi::IAnimationState*>&, const std::vector<TorvaneApi::IAnimationState*>&, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationsCollection::AnimationStatesStartFadeOut", __LINE__); }
    void AnimationStatesStartFadeInFadeOut(const std::vector<TorvaneApi::IAnimationState*>&, const std::vector<TorvaneApi::IAnimationState*>&, float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationsCollection::AnimationStatesStartFadeInFadeOut", __LINE__); }
    // The spelling Enque is part of the interface name and has to be repeated exactly in an
    // override.
    void AnimationStateEnqueToStart(TorvaneApi::IAnimationState*, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationsCollection::AnimationStateEnqueToStart", __LINE__); }
    void AnimationStateEnqueToStop(TorvaneApi::IAnimationState*, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationsCollection::AnimationStateEnqueToStop", __LINE__); }
    void Pause() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationsCollection::Pause", __LINE__); }
    void Resume() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationsCollection::Resume", __LINE__); }
    // Returns the vector by value, so a caller may walk its copy while states are registered or
    // removed, but the pointers in it still refer to the same state objects.
    std::vector<TorvaneApi::IAnimationState*> AnimationStateGetAll() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationsCollection::AnimationStateGetAll", __LINE__); }
};

#endif
