#ifndef TESTS_SUPPORT_GRAPHICS_STUBPATH_H
#define TESTS_SUPPORT_GRAPHICS_STUBPATH_H

// A path that answers code 4 "Not yet implemented" from every operation a
// path double need not supply, so a test double overrides only what its test
// uses and a call it did not plan for fails loudly.

#include <Core/ApiError.h>
#include <TorvaneApi/GraphicsParticles.h>

class CStubPath : public TorvaneApi::IPath
{
public:
    void AddPoint(float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IPath::AddPoint", __LINE__); }
    TorvaneMath::CVector3 GetPoint(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IPath::GetPoint", __LINE__); }
    unsigned int GetNumPoints() override { Core::ThrowNotBuilt("TorvaneApi::IPath::GetNumPoints", __LINE__); }
    void Clear() override { Core::ThrowNotBuilt("TorvaneApi::IPath::Clear", __LINE__); }
    void UpdatePoint(unsigned int, const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::IPath::UpdatePoint", __LINE__); }
    TorvaneMath::CVector3 Interpolate(float) override { Core::ThrowNotBuilt("TorvaneApi::IPath::Interpolate", __LINE__); }
    TorvaneMath::CVector3 InterpolateSegment(unsigned int, float) override { Core::ThrowNotBuilt("TorvaneApi::IPath::InterpolateSegment", __LINE__); }
    void SetAutoCalculate(bool) override { Core::ThrowNotBuilt("TorvaneApi::IPath::SetAutoCalculate", __LINE__); }
    void RecalculateTangents() override { Core::ThrowNotBuilt("TorvaneApi::IPath::RecalculateTangents", __LINE__); }
    TorvaneMath::CVector3 GetDirection() override { Core::ThrowNotBuilt("TorvaneApi::IPath::GetDirection", __LINE__); }
    void SetUseDirection(bool) override { Core::ThrowNotBuilt("TorvaneApi::IPath::SetUseDirection", __LINE__); }
    TorvaneMath::CVector3 GetLastPosition() override { Core::ThrowNotBuilt("TorvaneApi::IPath::GetLastPosition", __LINE__); }
    TorvaneMath::CVector3 GetCurrentPosition() override { Core::ThrowNotBuilt("TorvaneApi::IPath::GetCurrentPosition", __LINE__); }
    float GetCurretSplinePositionStep() override { Core::ThrowNotBuilt("TorvaneApi::IPath::GetCurretSplinePositionStep", __LINE__); }
    TorvaneMath::CVector3 AddMark(float) override { Core::ThrowNotBuilt("TorvaneApi::IPath::AddMark", __LINE__); }
    void AddMarkPosition(TorvaneMath::CVector3, float) override { Core::ThrowNotBuilt("TorvaneApi::IPath::AddMarkPosition", __LINE__); }
    TorvaneMath::CVector3 AddSegmentedMark(unsigned short, float) override { Core::ThrowNotBuilt("TorvaneApi::IPath::AddSegmentedMark", __LINE__); }
    void GenerateMarks(float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IPath::GenerateMarks", __LINE__); }
    void GenerateSegmentMarks(float, float, float, unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IPath::GenerateSegmentMarks", __LINE__); }
    TorvaneMath::CVector3 GetMark(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IPath::GetMark", __LINE__); }
    void ReleaseMarks() override { Core::ThrowNotBuilt("TorvaneApi::IPath::ReleaseMarks", __LINE__); }
    TorvaneApi::IPathFlow* AddFlow(float, float, float, bool) override { Core::ThrowNotBuilt("TorvaneApi::IPath::AddFlow", __LINE__); }
    void RemoveFlow(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IPath::RemoveFlow", __LINE__); }
    TorvaneApi::IPathFlow* GetFlow(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IPath::GetFlow", __LINE__); }
};

#endif
