/*
 * Gives each IPath operation listed here a body that passes its qualified name and the current
 * line number to ThrowUnused and does nothing else. A test double derives from CStubPath and
 * overrides the operations its test reaches; virtual dispatch sends those calls to the double, and
 * the rest land here. No body stores or reads anything, so there is no shared state and no call
 * order to keep.
 */
#ifndef TESTS_SUPPORT_GRAPHICS_STUBPATH_H
#define TESTS_SUPPORT_GRAPHICS_STUBPATH_H

// A path that answers code 4 "Not yet implemented" from every operation a
// path double need not supply, so a test double overrides only what its test
// uses and a call it did not plan for fails loudly.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsParticles.h>

// Holds no points, marks or flows, so a double must bring its own storage and override related
// operations together. Overriding AddPoint alone, for example, still leaves GetNumPoints and
// GetPoint throwing.
class CStubPath : public TorvaneApi::IPath
{
public:
    void AddPoint(float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IPath::AddPoint", __LINE__); }
    // Neither this body nor the other value-returning ones have a return statement, so ThrowUnused
    // must never return: running off the end of a non-void function is undefined behaviour.
    TorvaneMath::CVector3 GetPoint(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IPath::GetPoint", __LINE__); }
    unsigned int GetNumPoints() override { TestSupport::ThrowUnused("TorvaneApi::IPath::GetNumPoints", __LINE__); }
    void Clear() override { TestSupport::ThrowUnused("TorvaneApi::IPath::Clear", __LINE__); }
    void UpdatePoint(unsigned int, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IPath::UpdatePoint", __LINE__); }
    TorvaneMath::CVector3 Interpolate(float) override { TestSupport::ThrowUnused("TorvaneApi::IPath::Interpolate", __LINE__); }
    TorvaneMath::CVector3 InterpolateSegment(unsigned int, float) override { TestSupport::ThrowUnused("TorvaneApi::IPath::InterpolateSegment", __LINE__); }
    void SetAutoCalculate(bool) override { TestSupport::ThrowUnused("TorvaneApi::IPath::SetAutoCalculate", __LINE__); }
    void RecalculateTangents() override { TestSupport::ThrowUnused("TorvaneApi::IPath::RecalculateTangents", __LINE__); }
    TorvaneMath::CVector3 GetDirection() override { TestSupport::ThrowUnused("TorvaneApi::IPath::GetDirection", __LINE__); }
    void SetUseDirection(bool) override { TestSupport::ThrowUnused("TorvaneApi::IPath::SetUseDirection", __LINE__); }
    TorvaneMath::CVector3 GetLastPosition() override { TestSupport::ThrowUnused("TorvaneApi::IPath::GetLastPosition", __LINE__); }
    TorvaneMath::CVector3 GetCurrentPosition() override { TestSupport::ThrowUnused("TorvaneApi::IPath::GetCurrentPosition", __LINE__); }
    // The spelling has to match the interface exactly. Changing it here alone breaks the build,
    // because override then finds no virtual function to replace.
    float GetCurretSplinePositionStep() override { TestSupport::ThrowUnused("TorvaneApi::IPath::GetCurretSplinePositionStep", __LINE__); }
    TorvaneMath::CVector3 AddMark(float) override { TestSupport::ThrowUnused("TorvaneApi::IPath::AddMark", __LINE__); }
    void AddMarkPosition(TorvaneMath::CVector3, float) override { TestSupport::ThrowUnused("TorvaneApi::IPath::AddMarkPosition", __LINE__); }
    TorvaneMath::CVector3 AddSegmentedMark(unsigned short, float) override { TestSupport::ThrowUnused("TorvaneApi::IPath::AddSegmentedMark", __LINE__); }
    void GenerateMarks(float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IPath::GenerateMarks", __LINE__); }
    void GenerateSegmentMarks(float, float, float, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IPath::GenerateSegmentMarks", __LINE__); }
    TorvaneMath::CVector3 GetMark(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IPath::GetMark", __LINE__); }
    void ReleaseMarks() override { TestSupport::ThrowUnused("TorvaneApi::IPath::ReleaseMarks", __LINE__); }
    // Throws instead of returning null, so a test of how a caller handles a missing flow must
    // override this and return nullptr itself.
    TorvaneApi::IPathFlow* AddFlow(float, float, float, bool) override { TestSupport::ThrowUnused("TorvaneApi::IPath::AddFlow", __LINE__); }
    void RemoveFlow(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IPath::RemoveFlow", __LINE__); }
    TorvaneApi::IPathFlow* GetFlow(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IPath::GetFlow", __LINE__); }
};

#endif
