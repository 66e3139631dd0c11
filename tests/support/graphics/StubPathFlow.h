#ifndef TESTS_SUPPORT_GRAPHICS_STUBPATHFLOW_H
#define TESTS_SUPPORT_GRAPHICS_STUBPATHFLOW_H

// A path flow that answers code 4 "Not yet implemented" from every operation
// a flow double need not supply, so a test double overrides only what its
// test uses and a call it did not plan for fails loudly. What every flow
// double supplies itself (its index and its path) stays pure.

#include <Core/ApiError.h>
#include <TorvaneApi/GraphicsParticles.h>

class CStubPathFlow : public TorvaneApi::IPathFlow
{
public:
    void SetTarget(TorvaneApi::INode*) override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::SetTarget", __LINE__); }
    void SetStart(float) override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::SetStart", __LINE__); }
    void SetStep(float) override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::SetStep", __LINE__); }
    void SetEnd(float) override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::SetEnd", __LINE__); }
    void SetLoop(bool) override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::SetLoop", __LINE__); }
    void SetUpdateTime(unsigned long) override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::SetUpdateTime", __LINE__); }
    void SetAccelerationParameters(float, float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::SetAccelerationParameters", __LINE__); }
    void SetAccelerationSteps(float) override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::SetAccelerationSteps", __LINE__); }
    void SetDeccelerationSteps(float) override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::SetDeccelerationSteps", __LINE__); }
    void SetAccelerationDistance(float) override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::SetAccelerationDistance", __LINE__); }
    void SetDeccelerationDistance(float) override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::SetDeccelerationDistance", __LINE__); }
    TorvaneApi::INode* GetTarget() override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::GetTarget", __LINE__); }
    float GetStart() override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::GetStart", __LINE__); }
    float GetStep() override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::GetStep", __LINE__); }
    float GetEnd() override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::GetEnd", __LINE__); }
    float GetCurrent() override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::GetCurrent", __LINE__); }
    bool GetLoop() override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::GetLoop", __LINE__); }
    unsigned long GetUpdateTime() override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::GetUpdateTime", __LINE__); }
    float GetAccelerationSteps() override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::GetAccelerationSteps", __LINE__); }
    float GetDeccelerationSteps() override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::GetDeccelerationSteps", __LINE__); }
    float GetAccelerationDistance() override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::GetAccelerationDistance", __LINE__); }
    float GetDeccelerationDistance() override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::GetDeccelerationDistance", __LINE__); }
    bool GetSegmented() override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::GetSegmented", __LINE__); }
    short GetStartSegment() override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::GetStartSegment", __LINE__); }
    short GetEndSegment() override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::GetEndSegment", __LINE__); }
    short GetCurrentSegment() override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::GetCurrentSegment", __LINE__); }
    void SetSegmented(bool, short, short) override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::SetSegmented", __LINE__); }
    float GetStepLenght() override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::GetStepLenght", __LINE__); }
    void SetUseStepLength(bool) override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::SetUseStepLength", __LINE__); }
    void SetUseDirection(bool) override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::SetUseDirection", __LINE__); }
    bool GetUseDirection() override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::GetUseDirection", __LINE__); }
    void SetFinished(bool) override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::SetFinished", __LINE__); }
    bool GetFinished() override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::GetFinished", __LINE__); }
    TorvaneMath::CVector3 GetDirection() override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::GetDirection", __LINE__); }
    TorvaneMath::CVector3 GetCurrentPosition() override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::GetCurrentPosition", __LINE__); }
    TorvaneMath::CVector3 GetLastPosition() override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::GetLastPosition", __LINE__); }
    void Pause(bool) override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::Pause", __LINE__); }
    void Restart() override { Core::ThrowNotBuilt("TorvaneApi::IPathFlow::Restart", __LINE__); }
};

#endif
