#ifndef TESTS_SUPPORT_GRAPHICS_STUBANIMATIONSTATE_H
#define TESTS_SUPPORT_GRAPHICS_STUBANIMATIONSTATE_H

// An animation state that answers code 4 "Not yet implemented" from every
// operation a animation state double need not supply, so a test double
// overrides only what its test uses and a call it did not plan for fails
// loudly.

#include <Core/ApiError.h>
#include <TorvaneApi/GraphicsAnimations.h>

#include <string>
#include <vector>
#include <list>

class CStubAnimationState : public TorvaneApi::IAnimationState
{
public:
    TorvaneApi::IAnimationsCollection* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::GetParent", __LINE__); }
    void SetSpeed(float) override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::SetSpeed", __LINE__); }
    float GetSpeed() override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::GetSpeed", __LINE__); }
    void SetLoop(bool) override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::SetLoop", __LINE__); }
    bool GetLoop() override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::GetLoop", __LINE__); }
    void Start() override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::Start", __LINE__); }
    void Stop() override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::Stop", __LINE__); }
    void SetEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::SetEnabled", __LINE__); }
    bool IsEnabled() override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::IsEnabled", __LINE__); }
    bool IsStarted() override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::IsStarted", __LINE__); }
    void AddTime(float) override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::AddTime", __LINE__); }
    std::string GetAnimationName() override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::GetAnimationName", __LINE__); }
    float GetTimePosition() override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::GetTimePosition", __LINE__); }
    void SetTimePosition(float) override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::SetTimePosition", __LINE__); }
    float GetLength() override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::GetLength", __LINE__); }
    void SetLength(float) override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::SetLength", __LINE__); }
    float GetWeight() override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::GetWeight", __LINE__); }
    void SetWeight(float) override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::SetWeight", __LINE__); }
    bool GetAutomatic() override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::GetAutomatic", __LINE__); }
    void SetAutomatic(bool) override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::SetAutomatic", __LINE__); }
    void SetPause(bool) override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::SetPause", __LINE__); }
    bool GetPause() override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::GetPause", __LINE__); }
    void CreateBlendMask(unsigned int, bool) override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::CreateBlendMask", __LINE__); }
    void DestroyBlendMask() override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::DestroyBlendMask", __LINE__); }
    void SetBlendMaskData(const float*) override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::SetBlendMaskData", __LINE__); }
    void SetBlendMask(const std::vector<float>*) override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::SetBlendMask", __LINE__); }
    const std::vector<float>* GetBlendMask() override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::GetBlendMask", __LINE__); }
    bool HasBlendMask() override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::HasBlendMask", __LINE__); }
    void SetBlendMaskEntry(unsigned int, float) override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::SetBlendMaskEntry", __LINE__); }
    float GetBlendMaskEntry(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::GetBlendMaskEntry", __LINE__); }
    bool HasEnded() override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::HasEnded", __LINE__); }
    void SetEventableInterface(Core::IEventable*) override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::SetEventableInterface", __LINE__); }
    Core::IEventable* GetEventable() override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::GetEventable", __LINE__); }
    void SetEventId(int) override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::SetEventId", __LINE__); }
    int GetEventId() override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::GetEventId", __LINE__); }
    void SendEvent(int) override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::SendEvent", __LINE__); }
    void InsertFrameTag(int) override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::InsertFrameTag", __LINE__); }
    void RemoveFrameTag(int) override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::RemoveFrameTag", __LINE__); }
    std::list<int>* GetFrameTagList() override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::GetFrameTagList", __LINE__); }
    void SetFramePerSecondReference(float) override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::SetFramePerSecondReference", __LINE__); }
    float GetFramesPerSecondReference() override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::GetFramesPerSecondReference", __LINE__); }
    void ReleaseFrameTags() override { Core::ThrowNotBuilt("TorvaneApi::IAnimationState::ReleaseFrameTags", __LINE__); }
};

#endif
