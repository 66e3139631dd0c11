#ifndef TESTS_SUPPORT_GRAPHICS_STUBBONE_H
#define TESTS_SUPPORT_GRAPHICS_STUBBONE_H

// A bone that answers code 4 "Not yet implemented" from every operation a
// bone double need not supply, so a test double overrides only what its test
// uses and a call it did not plan for fails loudly. What every bone double
// supplies itself (its skeleton) stays pure.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsNodes.h>

#include <string>

class CStubBone : public TorvaneApi::IBone
{
public:
    TorvaneMath::CMatrix4 GetFullTransform() override { TestSupport::ThrowUnused("TorvaneApi::IBone::GetFullTransform", __LINE__); }
    TorvaneApi::IBone* GetParentBone() override { TestSupport::ThrowUnused("TorvaneApi::IBone::GetParentBone", __LINE__); }
    void NeedUpdate(bool) override { TestSupport::ThrowUnused("TorvaneApi::IBone::NeedUpdate", __LINE__); }
    unsigned short GetHandle() override { TestSupport::ThrowUnused("TorvaneApi::IBone::GetHandle", __LINE__); }
    TorvaneApi::IBone* CreateChild(unsigned short, const TorvaneMath::CVector3&, const TorvaneMath::CQuaternion&) override { TestSupport::ThrowUnused("TorvaneApi::IBone::CreateChild", __LINE__); }
    void SetBindingPose() override { TestSupport::ThrowUnused("TorvaneApi::IBone::SetBindingPose", __LINE__); }
    void Reset() override { TestSupport::ThrowUnused("TorvaneApi::IBone::Reset", __LINE__); }
    void SetManuallyControlled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IBone::SetManuallyControlled", __LINE__); }
    bool IsManuallyControlled() override { TestSupport::ThrowUnused("TorvaneApi::IBone::IsManuallyControlled", __LINE__); }
    TorvaneMath::CVector3 GetBindingPoseInverseScale() override { TestSupport::ThrowUnused("TorvaneApi::IBone::GetBindingPoseInverseScale", __LINE__); }
    TorvaneMath::CVector3 GetBindingPoseInversePosition() override { TestSupport::ThrowUnused("TorvaneApi::IBone::GetBindingPoseInversePosition", __LINE__); }
    TorvaneMath::CQuaternion GetBindingPoseInverseOrientation() override { TestSupport::ThrowUnused("TorvaneApi::IBone::GetBindingPoseInverseOrientation", __LINE__); }
    TorvaneMath::CQuaternion GetOrientation() override { TestSupport::ThrowUnused("TorvaneApi::IBone::GetOrientation", __LINE__); }
    void SetOrientation(float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IBone::SetOrientation", __LINE__); }
    void SetOrientation(const TorvaneMath::CQuaternion&) override { TestSupport::ThrowUnused("TorvaneApi::IBone::SetOrientation", __LINE__); }
    void ResetOrientation() override { TestSupport::ThrowUnused("TorvaneApi::IBone::ResetOrientation", __LINE__); }
    void SetPosition(float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IBone::SetPosition", __LINE__); }
    void SetPosition(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IBone::SetPosition", __LINE__); }
    TorvaneMath::CVector3 GetPosition() override { TestSupport::ThrowUnused("TorvaneApi::IBone::GetPosition", __LINE__); }
    void SetScale(float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IBone::SetScale", __LINE__); }
    void SetScale(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IBone::SetScale", __LINE__); }
    TorvaneMath::CVector3 GetScale() override { TestSupport::ThrowUnused("TorvaneApi::IBone::GetScale", __LINE__); }
    void SetInheritOrientation(bool) override { TestSupport::ThrowUnused("TorvaneApi::IBone::SetInheritOrientation", __LINE__); }
    bool GetInheritOrientation() override { TestSupport::ThrowUnused("TorvaneApi::IBone::GetInheritOrientation", __LINE__); }
    void SetInheritScale(bool) override { TestSupport::ThrowUnused("TorvaneApi::IBone::SetInheritScale", __LINE__); }
    bool GetInheritScale() override { TestSupport::ThrowUnused("TorvaneApi::IBone::GetInheritScale", __LINE__); }
    void Scale(float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IBone::Scale", __LINE__); }
    void Scale(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IBone::Scale", __LINE__); }
    void Translate(float, float, float, TorvaneApi::TRANSFORM_SPACE) override { TestSupport::ThrowUnused("TorvaneApi::IBone::Translate", __LINE__); }
    void Translate(const TorvaneMath::CVector3&, TorvaneApi::TRANSFORM_SPACE) override { TestSupport::ThrowUnused("TorvaneApi::IBone::Translate", __LINE__); }
    void Roll(const TorvaneMath::CRadian&, TorvaneApi::TRANSFORM_SPACE) override { TestSupport::ThrowUnused("TorvaneApi::IBone::Roll", __LINE__); }
    void Pitch(const TorvaneMath::CRadian&, TorvaneApi::TRANSFORM_SPACE) override { TestSupport::ThrowUnused("TorvaneApi::IBone::Pitch", __LINE__); }
    void Yaw(const TorvaneMath::CRadian&, TorvaneApi::TRANSFORM_SPACE) override { TestSupport::ThrowUnused("TorvaneApi::IBone::Yaw", __LINE__); }
    void Rotate(const TorvaneMath::CQuaternion&, TorvaneApi::TRANSFORM_SPACE) override { TestSupport::ThrowUnused("TorvaneApi::IBone::Rotate", __LINE__); }
    void Rotate(const TorvaneMath::CVector3&, const TorvaneMath::CRadian&, TorvaneApi::TRANSFORM_SPACE) override { TestSupport::ThrowUnused("TorvaneApi::IBone::Rotate", __LINE__); }
    void AddChild(TorvaneApi::INode*) override { TestSupport::ThrowUnused("TorvaneApi::IBone::AddChild", __LINE__); }
    unsigned short GetNumTagPoints() override { TestSupport::ThrowUnused("TorvaneApi::IBone::GetNumTagPoints", __LINE__); }
    void RemoveAllChildren() override { TestSupport::ThrowUnused("TorvaneApi::IBone::RemoveAllChildren", __LINE__); }
    TorvaneMath::CQuaternion GetAbsoluteOrientation() override { TestSupport::ThrowUnused("TorvaneApi::IBone::GetAbsoluteOrientation", __LINE__); }
    TorvaneMath::CVector3 GetAbsolutePosition() override { TestSupport::ThrowUnused("TorvaneApi::IBone::GetAbsolutePosition", __LINE__); }
    TorvaneMath::CVector3 GetAbsoluteScale() override { TestSupport::ThrowUnused("TorvaneApi::IBone::GetAbsoluteScale", __LINE__); }
    TorvaneApi::ITagPoint* GetTagPoint(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IBone::GetTagPoint", __LINE__); }
    TorvaneApi::ITagPoint* GetTagPoint(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IBone::GetTagPoint", __LINE__); }
    TorvaneApi::ITagPoint* RemoveTagPoint(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IBone::RemoveTagPoint", __LINE__); }
    TorvaneApi::ITagPoint* RemoveTagPoint(TorvaneApi::ITagPoint*) override { TestSupport::ThrowUnused("TorvaneApi::IBone::RemoveTagPoint", __LINE__); }
    TorvaneApi::ITagPoint* RemoveTagPoint(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IBone::RemoveTagPoint", __LINE__); }
    unsigned short GetNumBones() override { TestSupport::ThrowUnused("TorvaneApi::IBone::GetNumBones", __LINE__); }
    TorvaneApi::IBone* GetBone(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IBone::GetBone", __LINE__); }
    TorvaneApi::IBone* GetBone(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IBone::GetBone", __LINE__); }
    TorvaneApi::IBone* RemoveBone(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IBone::RemoveBone", __LINE__); }
    TorvaneApi::IBone* RemoveBone(TorvaneApi::IBone*) override { TestSupport::ThrowUnused("TorvaneApi::IBone::RemoveBone", __LINE__); }
    TorvaneApi::IBone* RemoveBone(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IBone::RemoveBone", __LINE__); }
};

#endif
