#ifndef TESTS_SUPPORT_GRAPHICS_STUBBONE_H
#define TESTS_SUPPORT_GRAPHICS_STUBBONE_H

// A bone that answers code 4 "Not yet implemented" from every operation a
// bone double need not supply, so a test double overrides only what its test
// uses and a call it did not plan for fails loudly. What every bone double
// supplies itself (its skeleton) stays pure.

#include <Core/ApiError.h>
#include <TorvaneApi/GraphicsNodes.h>

#include <string>

class CStubBone : public TorvaneApi::IBone
{
public:
    TorvaneMath::CMatrix4 GetFullTransform() override { Core::ThrowNotBuilt("TorvaneApi::IBone::GetFullTransform", __LINE__); }
    TorvaneApi::IBone* GetParentBone() override { Core::ThrowNotBuilt("TorvaneApi::IBone::GetParentBone", __LINE__); }
    void NeedUpdate(bool) override { Core::ThrowNotBuilt("TorvaneApi::IBone::NeedUpdate", __LINE__); }
    unsigned short GetHandle() override { Core::ThrowNotBuilt("TorvaneApi::IBone::GetHandle", __LINE__); }
    TorvaneApi::IBone* CreateChild(unsigned short, const TorvaneMath::CVector3&, const TorvaneMath::CQuaternion&) override { Core::ThrowNotBuilt("TorvaneApi::IBone::CreateChild", __LINE__); }
    void SetBindingPose() override { Core::ThrowNotBuilt("TorvaneApi::IBone::SetBindingPose", __LINE__); }
    void Reset() override { Core::ThrowNotBuilt("TorvaneApi::IBone::Reset", __LINE__); }
    void SetManuallyControlled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IBone::SetManuallyControlled", __LINE__); }
    bool IsManuallyControlled() override { Core::ThrowNotBuilt("TorvaneApi::IBone::IsManuallyControlled", __LINE__); }
    TorvaneMath::CVector3 GetBindingPoseInverseScale() override { Core::ThrowNotBuilt("TorvaneApi::IBone::GetBindingPoseInverseScale", __LINE__); }
    TorvaneMath::CVector3 GetBindingPoseInversePosition() override { Core::ThrowNotBuilt("TorvaneApi::IBone::GetBindingPoseInversePosition", __LINE__); }
    TorvaneMath::CQuaternion GetBindingPoseInverseOrientation() override { Core::ThrowNotBuilt("TorvaneApi::IBone::GetBindingPoseInverseOrientation", __LINE__); }
    TorvaneMath::CQuaternion GetOrientation() override { Core::ThrowNotBuilt("TorvaneApi::IBone::GetOrientation", __LINE__); }
    void SetOrientation(float, float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IBone::SetOrientation", __LINE__); }
    void SetOrientation(const TorvaneMath::CQuaternion&) override { Core::ThrowNotBuilt("TorvaneApi::IBone::SetOrientation", __LINE__); }
    void ResetOrientation() override { Core::ThrowNotBuilt("TorvaneApi::IBone::ResetOrientation", __LINE__); }
    void SetPosition(float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IBone::SetPosition", __LINE__); }
    void SetPosition(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::IBone::SetPosition", __LINE__); }
    TorvaneMath::CVector3 GetPosition() override { Core::ThrowNotBuilt("TorvaneApi::IBone::GetPosition", __LINE__); }
    void SetScale(float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IBone::SetScale", __LINE__); }
    void SetScale(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::IBone::SetScale", __LINE__); }
    TorvaneMath::CVector3 GetScale() override { Core::ThrowNotBuilt("TorvaneApi::IBone::GetScale", __LINE__); }
    void SetInheritOrientation(bool) override { Core::ThrowNotBuilt("TorvaneApi::IBone::SetInheritOrientation", __LINE__); }
    bool GetInheritOrientation() override { Core::ThrowNotBuilt("TorvaneApi::IBone::GetInheritOrientation", __LINE__); }
    void SetInheritScale(bool) override { Core::ThrowNotBuilt("TorvaneApi::IBone::SetInheritScale", __LINE__); }
    bool GetInheritScale() override { Core::ThrowNotBuilt("TorvaneApi::IBone::GetInheritScale", __LINE__); }
    void Scale(float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IBone::Scale", __LINE__); }
    void Scale(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::IBone::Scale", __LINE__); }
    void Translate(float, float, float, TorvaneApi::TRANSFORM_SPACE) override { Core::ThrowNotBuilt("TorvaneApi::IBone::Translate", __LINE__); }
    void Translate(const TorvaneMath::CVector3&, TorvaneApi::TRANSFORM_SPACE) override { Core::ThrowNotBuilt("TorvaneApi::IBone::Translate", __LINE__); }
    void Roll(const TorvaneMath::CRadian&, TorvaneApi::TRANSFORM_SPACE) override { Core::ThrowNotBuilt("TorvaneApi::IBone::Roll", __LINE__); }
    void Pitch(const TorvaneMath::CRadian&, TorvaneApi::TRANSFORM_SPACE) override { Core::ThrowNotBuilt("TorvaneApi::IBone::Pitch", __LINE__); }
    void Yaw(const TorvaneMath::CRadian&, TorvaneApi::TRANSFORM_SPACE) override { Core::ThrowNotBuilt("TorvaneApi::IBone::Yaw", __LINE__); }
    void Rotate(const TorvaneMath::CQuaternion&, TorvaneApi::TRANSFORM_SPACE) override { Core::ThrowNotBuilt("TorvaneApi::IBone::Rotate", __LINE__); }
    void Rotate(const TorvaneMath::CVector3&, const TorvaneMath::CRadian&, TorvaneApi::TRANSFORM_SPACE) override { Core::ThrowNotBuilt("TorvaneApi::IBone::Rotate", __LINE__); }
    void AddChild(TorvaneApi::INode*) override { Core::ThrowNotBuilt("TorvaneApi::IBone::AddChild", __LINE__); }
    unsigned short GetNumTagPoints() override { Core::ThrowNotBuilt("TorvaneApi::IBone::GetNumTagPoints", __LINE__); }
    void RemoveAllChildren() override { Core::ThrowNotBuilt("TorvaneApi::IBone::RemoveAllChildren", __LINE__); }
    TorvaneMath::CQuaternion GetAbsoluteOrientation() override { Core::ThrowNotBuilt("TorvaneApi::IBone::GetAbsoluteOrientation", __LINE__); }
    TorvaneMath::CVector3 GetAbsolutePosition() override { Core::ThrowNotBuilt("TorvaneApi::IBone::GetAbsolutePosition", __LINE__); }
    TorvaneMath::CVector3 GetAbsoluteScale() override { Core::ThrowNotBuilt("TorvaneApi::IBone::GetAbsoluteScale", __LINE__); }
    TorvaneApi::ITagPoint* GetTagPoint(std::string) override { Core::ThrowNotBuilt("TorvaneApi::IBone::GetTagPoint", __LINE__); }
    TorvaneApi::ITagPoint* GetTagPoint(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IBone::GetTagPoint", __LINE__); }
    TorvaneApi::ITagPoint* RemoveTagPoint(std::string) override { Core::ThrowNotBuilt("TorvaneApi::IBone::RemoveTagPoint", __LINE__); }
    TorvaneApi::ITagPoint* RemoveTagPoint(TorvaneApi::ITagPoint*) override { Core::ThrowNotBuilt("TorvaneApi::IBone::RemoveTagPoint", __LINE__); }
    TorvaneApi::ITagPoint* RemoveTagPoint(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IBone::RemoveTagPoint", __LINE__); }
    unsigned short GetNumBones() override { Core::ThrowNotBuilt("TorvaneApi::IBone::GetNumBones", __LINE__); }
    TorvaneApi::IBone* GetBone(std::string) override { Core::ThrowNotBuilt("TorvaneApi::IBone::GetBone", __LINE__); }
    TorvaneApi::IBone* GetBone(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IBone::GetBone", __LINE__); }
    TorvaneApi::IBone* RemoveBone(std::string) override { Core::ThrowNotBuilt("TorvaneApi::IBone::RemoveBone", __LINE__); }
    TorvaneApi::IBone* RemoveBone(TorvaneApi::IBone*) override { Core::ThrowNotBuilt("TorvaneApi::IBone::RemoveBone", __LINE__); }
    TorvaneApi::IBone* RemoveBone(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IBone::RemoveBone", __LINE__); }
};

#endif
