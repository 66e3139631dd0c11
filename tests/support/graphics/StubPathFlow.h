/*
 * Turns each IPathFlow setter, getter and control call listed here into a one-line failure that
 * reports the operation through ThrowUnused. Doubles derive from CStubPathFlow, supply the
 * operations left pure, and then override whichever of these their test needs. Nothing set through
 * one operation can be read through another, because the bodies ignore their arguments and the
 * class has no fields.
 */
#ifndef TESTS_SUPPORT_GRAPHICS_STUBPATHFLOW_H
#define TESTS_SUPPORT_GRAPHICS_STUBPATHFLOW_H

// A path flow that answers code 4 "Not yet implemented" from every operation
// a flow double need not supply, so a test double overrides only what its
// test uses and a call it did not plan for fails loudly. What every flow
// double supplies itself (its index and its path) stays pure.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsParticles.h>

// Abstract for as long as the index and path operations stay pure, so it serves only as a base
// class. Giving those two a throwing body here would let a double that forgot them compile and
// fail only when the test runs.
class CStubPathFlow : public TorvaneApi::IPathFlow
{
public:
    // __LINE__ expands where it is written, so the number reported is that of this override and
    // not of the calling test. Keeping each override on its own line lets that number point to a
    // single operation.
    void SetTarget(TorvaneApi::INode*) override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::SetTarget", __LINE__); }
    void SetStart(float) override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::SetStart", __LINE__); }
    void SetStep(float) override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::SetStep", __LINE__); }
    void SetEnd(float) override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::SetEnd", __LINE__); }
    void SetLoop(bool) override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::SetLoop", __LINE__); }
    void SetUpdateTime(unsigned long) override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::SetUpdateTime", __LINE__); }
    void SetAccelerationParameters(float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::SetAccelerationParameters", __LINE__); }
    void SetAccelerationSteps(float) override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::SetAccelerationSteps", __LINE__); }
    void SetDeccelerationSteps(float) override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::SetDeccelerationSteps", __LINE__); }
    void SetAccelerationDistance(float) override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::SetAccelerationDistance", __LINE__); }
    void SetDeccelerationDistance(float) override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::SetDeccelerationDistance", __LINE__); }
    TorvaneApi::INode* GetTarget() override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::GetTarget", __LINE__); }
    // A float getter throws too instead of answering 0, so a test cannot pass by accident on a
    // default value. A double that wants 0 as the start has to say so in its own override.
    float GetStart() override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::GetStart", __LINE__); }
    float GetStep() override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::GetStep", __LINE__); }
    float GetEnd() override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::GetEnd", __LINE__); }
    float GetCurrent() override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::GetCurrent", __LINE__); }
    bool GetLoop() override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::GetLoop", __LINE__); }
    unsigned long GetUpdateTime() override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::GetUpdateTime", __LINE__); }
    float GetAccelerationSteps() override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::GetAccelerationSteps", __LINE__); }
    float GetDeccelerationSteps() override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::GetDeccelerationSteps", __LINE__); }
    float GetAccelerationDistance() override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::GetAccelerationDistance", __LINE__); }
    float GetDeccelerationDistance() override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::GetDeccelerationDistance", __LINE__); }
    bool GetSegmented() override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::GetSegmented", __LINE__); }
    // Segment numbers are signed short here, while CStubPath takes them as unsigned int or
    // unsigned short. If a double returns -1 and the caller passes it on as a 32-bit unsigned int,
    // it arrives as 4294967295.
    short GetStartSegment() override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::GetStartSegment", __LINE__); }
    short GetEndSegment() override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::GetEndSegment", __LINE__); }
    short GetCurrentSegment() override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::GetCurrentSegment", __LINE__); }
    void SetSegmented(bool, short, short) override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::SetSegmented", __LINE__); }
    // Both this name and the Decceleration ones must keep the interface's spelling, or override
    // rejects them. SetUseStepLength is spelled differently, so a text search for one form misses
    // the other.
    float GetStepLenght() override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::GetStepLenght", __LINE__); }
    void SetUseStepLength(bool) override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::SetUseStepLength", __LINE__); }
    void SetUseDirection(bool) override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::SetUseDirection", __LINE__); }
    bool GetUseDirection() override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::GetUseDirection", __LINE__); }
    void SetFinished(bool) override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::SetFinished", __LINE__); }
    // Code that polls this in a loop stops at the first call with the failure. A double for such a
    // loop must override it and return true at some point, or the loop may not end.
    bool GetFinished() override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::GetFinished", __LINE__); }
    // GetDirection, GetCurrentPosition, GetLastPosition and SetUseDirection also exist on IPath.
    // The IPathFlow prefix in the string is what shows which of the two objects received the
    // unplanned call.
    TorvaneMath::CVector3 GetDirection() override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::GetDirection", __LINE__); }
    TorvaneMath::CVector3 GetCurrentPosition() override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::GetCurrentPosition", __LINE__); }
    TorvaneMath::CVector3 GetLastPosition() override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::GetLastPosition", __LINE__); }
    void Pause(bool) override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::Pause", __LINE__); }
    void Restart() override { TestSupport::ThrowUnused("TorvaneApi::IPathFlow::Restart", __LINE__); }
};

#endif
