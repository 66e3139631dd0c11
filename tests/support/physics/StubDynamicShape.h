#ifndef TESTS_SUPPORT_PHYSICS_STUBDYNAMICSHAPE_H
#define TESTS_SUPPORT_PHYSICS_STUBDYNAMICSHAPE_H

// A dynamic shape that answers every operation neutrally (null, false, 0,
// empty), so a test double overrides only what its test uses.

#include <TorvaneApi/Physics.h>

#include <vector>

class CStubDynamicShape : public TorvaneApi::IDynamicShape
{
public:
    void AttachToNode(TorvaneApi::INode*) override {}
    void DetachFromNode() override {}
    TorvaneApi::INode* GetParentNode() override { return nullptr; }
    void SetPosition(const TorvaneMath::CVector3&) override {}
    void SetOrientation(const TorvaneMath::CQuaternion&) override {}
    void SetLinearVelocity(const TorvaneMath::CVector3&) override {}
    void SetAngularVelocity(const TorvaneMath::CVector3&) override {}
    TorvaneMath::CVector3 GetPosition() override { return TorvaneMath::CVector3(); }
    TorvaneMath::CQuaternion GetOrientation() override { return TorvaneMath::CQuaternion(); }
    TorvaneMath::CVector3 GetLinearVelocity() override { return TorvaneMath::CVector3(); }
    TorvaneMath::CVector3 GetAngularVelocity() override { return TorvaneMath::CVector3(); }
    void AddForce(const TorvaneMath::CVector3&) override {}
    void AddTorque(const TorvaneMath::CVector3&) override {}
    void AddRelativeForce(const TorvaneMath::CVector3&) override {}
    void AddRelativeTorque(const TorvaneMath::CVector3&) override {}
    void AddForceAt(const TorvaneMath::CVector3&, const TorvaneMath::CVector3&) override {}
    void AddForceAtRelative(const TorvaneMath::CVector3&, const TorvaneMath::CVector3&) override {}
    void AddRelativeForceAt(const TorvaneMath::CVector3&, const TorvaneMath::CVector3&) override {}
    void AddRelativeForceAtRelative(const TorvaneMath::CVector3&, const TorvaneMath::CVector3&) override {}
    TorvaneMath::CVector3 GetForce() override { return TorvaneMath::CVector3(); }
    TorvaneMath::CVector3 GetTorque() override { return TorvaneMath::CVector3(); }
    TorvaneMath::CVector3 GetPointWorldPosition(const TorvaneMath::CVector3&) override { return TorvaneMath::CVector3(); }
    TorvaneMath::CVector3 GetPointWorldVelocity(const TorvaneMath::CVector3&) override { return TorvaneMath::CVector3(); }
    TorvaneMath::CVector3 GetPointVelocity(const TorvaneMath::CVector3&) override { return TorvaneMath::CVector3(); }
    TorvaneMath::CVector3 GetPointBodyPosition(const TorvaneMath::CVector3&) override { return TorvaneMath::CVector3(); }
    TorvaneMath::CVector3 GetVectorToWorld(const TorvaneMath::CVector3&) override { return TorvaneMath::CVector3(); }
    TorvaneMath::CVector3 GetVectorFromWorld(const TorvaneMath::CVector3&) override { return TorvaneMath::CVector3(); }
    void Wake() override {}
    void Sleep() override {}
    bool IsAwake() override { return false; }
    void SetAutoSleep(bool) override {}
    bool GetAutoSleep() override { return false; }
    void SetAutoSleepLinearThreshold(float) override {}
    float GetAutoSleepLinearThreshold() override { return 0; }
    void SetAutoSleepAngularThreshold(float) override {}
    float GetAutoSleepAngularThreshold() override { return 0; }
    void SetAutoSleepSteps(int) override {}
    int GetAutoSleepSteps() override { return 0; }
    void SetAutoSleepTime(float) override {}
    float GetAutoSleepTime() override { return 0; }
    void SetAutoSleepDefaults() override {}
    void SetFiniteRotationMode(bool) override {}
    bool GetFiniteRotationMode() override { return false; }
    void SetFiniteRotationAxis(const TorvaneMath::CVector3&) override {}
    TorvaneMath::CVector3 GetFiniteRotationAxis() override { return TorvaneMath::CVector3(); }
    unsigned int GetJointCount() override { return 0; }
    TorvaneApi::IJoint* GetJoint(unsigned int) override { return nullptr; }
    unsigned int GetStaticShapeCount() override { return 0; }
    TorvaneApi::IStaticShape* GetStaticShape(unsigned int) override { return nullptr; }
    void SetAffectedByGravity(bool) override {}
    bool GetAffectedByGravity() override { return false; }
    void SetDamping(float, float) override {}
    float GetLinearDamping() override { return 0; }
    float GetAngularDamping() override { return 0; }
    int GetID() override { return 0; }
    TorvaneApi::IWorld* GetWorld() override { return nullptr; }
    bool UseSpecialGravityForce() override { return false; }
    void EnableSpecialGravityForce(const TorvaneMath::CVector3&) override {}
    void SetEnableSpecialGravityForce(bool) override {}
    void SetSpecialGravityForce(const TorvaneMath::CVector3&) override {}
    TorvaneMath::CVector3 GetSpecialGravityForce() override { return TorvaneMath::CVector3(); }
    void DisableSpecialGravityForce() override {}
    void AddStaticShape(TorvaneApi::IStaticShape*) override {}
    void RemoveStaticShape(TorvaneApi::IStaticShape*) override {}
    std::vector<TorvaneApi::IStaticShape*> GetStaticShapes() override { return {}; }
    void SetTriggerFlags(unsigned int) override {}
    unsigned int GetTriggerFlags() override { return 0; }
    void SetUserData(unsigned int) override {}
    unsigned int GetUserData() override { return 0; }
};

#endif
