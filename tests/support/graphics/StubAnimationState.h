/*
 * Turns a virtual call that a derived double leaves alone into a failure carrying the interface
 * method's name and the source line of the stub body. A test derives from the class, overrides the
 * operations its code path reaches and passes the object on as a TorvaneApi::IAnimationState;
 * virtual dispatch then picks the double's body or falls back to the throwing one. The class holds
 * no data, so nothing handed to one method can be read back through another.
 */
#ifndef TESTS_SUPPORT_GRAPHICS_STUBANIMATIONSTATE_H
#define TESTS_SUPPORT_GRAPHICS_STUBANIMATIONSTATE_H

// An animation state that answers code 4 "Not yet implemented" from every
// operation a animation state double need not supply, so a test double
// overrides only what its test uses and a call it did not plan for fails
// loudly.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsAnimations.h>

#include <string>
#include <vector>
#include <list>

// The bodies of the value-returning methods have no return statement, so they count on ThrowUnused
// not coming back; if it did, control would run off the end of a non-void function, which is
// undefined behaviour. The override on each method makes the compiler reject the stub when a
// signature it repeats changes in the interface.
class CStubAnimationState : public TorvaneApi::IAnimationState
{
public:
    TorvaneApi::IAnimationsCollection* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::GetParent", __LINE__); }
    // A double whose test reads the speed back has to override both SetSpeed and GetSpeed and keep
    // the float in a member of its own. The same goes for the other set and get pairs below.
    void SetSpeed(float) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::SetSpeed", __LINE__); }
    float GetSpeed() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::GetSpeed", __LINE__); }
    void SetLoop(bool) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::SetLoop", __LINE__); }
    bool GetLoop() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::GetLoop", __LINE__); }
    void Start() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::Start", __LINE__); }
    void Stop() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::Stop", __LINE__); }
    void SetEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::SetEnabled", __LINE__); }
    bool IsEnabled() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::IsEnabled", __LINE__); }
    // Queries throw just as commands do: code that asks IsStarted before it calls Start already
    // stops at the question.
    bool IsStarted() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::IsStarted", __LINE__); }
    void AddTime(float) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::AddTime", __LINE__); }
    std::string GetAnimationName() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::GetAnimationName", __LINE__); }
    float GetTimePosition() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::GetTimePosition", __LINE__); }
    void SetTimePosition(float) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::SetTimePosition", __LINE__); }
    float GetLength() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::GetLength", __LINE__); }
    void SetLength(float) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::SetLength", __LINE__); }
    float GetWeight() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::GetWeight", __LINE__); }
    void SetWeight(float) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::SetWeight", __LINE__); }
    bool GetAutomatic() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::GetAutomatic", __LINE__); }
    void SetAutomatic(bool) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::SetAutomatic", __LINE__); }
    void SetPause(bool) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::SetPause", __LINE__); }
    bool GetPause() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::GetPause", __LINE__); }
    // No default argument is declared here, and an override does not inherit one from its base, so
    // a call made through the stub's own type has to pass both arguments.
    void CreateBlendMask(unsigned int, bool) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::CreateBlendMask", __LINE__); }
    void DestroyBlendMask() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::DestroyBlendMask", __LINE__); }
    void SetBlendMaskData(const float*) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::SetBlendMaskData", __LINE__); }
    void SetBlendMask(const std::vector<float>*) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::SetBlendMask", __LINE__); }
    // The caller gets a pointer, not a copy, so a double that answers this has to keep the vector
    // alive for as long as the pointer is in use.
    const std::vector<float>* GetBlendMask() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::GetBlendMask", __LINE__); }
    bool HasBlendMask() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::HasBlendMask", __LINE__); }
    void SetBlendMaskEntry(unsigned int, float) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::SetBlendMaskEntry", __LINE__); }
    float GetBlendMaskEntry(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::GetBlendMaskEntry", __LINE__); }
    bool HasEnded() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::HasEnded", __LINE__); }
    void SetEventableInterface(Core::IEventable*) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::SetEventableInterface", __LINE__); }
    // A double with no receiver to offer has to return nullptr from its own override, since the
    // stub throws instead of yielding a null pointer.
    Core::IEventable* GetEventable() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::GetEventable", __LINE__); }
    void SetEventId(int) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::SetEventId", __LINE__); }
    int GetEventId() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::GetEventId", __LINE__); }
    void SendEvent(int) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::SendEvent", __LINE__); }
    void InsertFrameTag(int) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::InsertFrameTag", __LINE__); }
    void RemoveFrameTag(int) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::RemoveFrameTag", __LINE__); }
    // The list is not const, so a caller may edit the double's own list in place, without passing
    // through InsertFrameTag or RemoveFrameTag.
    std::list<int>* GetFrameTagList() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::GetFrameTagList", __LINE__); }
    void SetFramePerSecondReference(float) override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::SetFramePerSecondReference", __LINE__); }
    float GetFramesPerSecondReference() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::GetFramesPerSecondReference", __LINE__); }
    // If the code under test calls this while a destructor runs, an exception that leaves that
    // destructor ends the program through std::terminate unless the destructor is declared
    // noexcept(false). Give the double an empty override for such clean-up calls.
    void ReleaseFrameTags() override { TestSupport::ThrowUnused("TorvaneApi::IAnimationState::ReleaseFrameTags", __LINE__); }
};

#endif
