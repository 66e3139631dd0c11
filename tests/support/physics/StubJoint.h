#ifndef TESTS_SUPPORT_PHYSICS_STUBJOINT_H
#define TESTS_SUPPORT_PHYSICS_STUBJOINT_H

// A joint that answers every operation neutrally (null, false, 0, zero
// vectors), so a test double overrides only what its test uses.

#include <TorvaneApi/Physics.h>

class CStubJoint : public TorvaneApi::IJoint
{
public:
    TorvaneApi::IWorld* GetWorld() override { return nullptr; }
    void SetBreakableOnSpeed(bool) override {}
    void SetBreakableOnEndurance(bool) override {}
    void SetBreakableSpeedTreshold(float) override {}
    void SetBreakableEnduranceTreshold(float) override {}
    bool GetBreakableOnSpeed() override { return false; }
    bool GetBreakableOnEndurance() override { return false; }
    float GetBreakableSpeedTreshold() override { return 0; }
    float GetBreakableEnduranceTreshold() override { return 0; }
    int GetType() override { return 0; }
    void Detach() override {}
    void Attach(TorvaneApi::IDynamicShape*, TorvaneApi::IDynamicShape*) override {}
    void Attach(TorvaneApi::IDynamicShape*) override {}
    bool AreConnected(TorvaneApi::IDynamicShape*, TorvaneApi::IDynamicShape*) override { return false; }
    bool AreConnectedExcluding(TorvaneApi::IDynamicShape*, TorvaneApi::IDynamicShape*, int) override { return false; }
    TorvaneApi::IDynamicShape* GetFirstBody() override { return nullptr; }
    TorvaneApi::IDynamicShape* GetSecondBody() override { return nullptr; }
    TorvaneMath::CVector3 GetFirstForce() override { return TorvaneMath::CVector3(); }
    TorvaneMath::CVector3 GetFirstTorque() override { return TorvaneMath::CVector3(); }
    TorvaneMath::CVector3 GetSecondForce() override { return TorvaneMath::CVector3(); }
    TorvaneMath::CVector3 GetSecondTorque() override { return TorvaneMath::CVector3(); }
    void SetAnchor(const TorvaneMath::CVector3&) override {}
    TorvaneMath::CVector3 GetAnchor() override { return TorvaneMath::CVector3(); }
    TorvaneMath::CVector3 GetAnchorError() override { return TorvaneMath::CVector3(); }
    void SetAxis(int, TorvaneApi::ANGULAR_RELATIVE_ORIENTATION, const TorvaneMath::CVector3&) override {}
    void SetAxis(const TorvaneMath::CVector3&) override {}
    TorvaneMath::CVector3 GetAxis(int) override { return TorvaneMath::CVector3(); }
    TorvaneMath::CVector3 GetAxis() override { return TorvaneMath::CVector3(); }
    void SetAdditionalAxis(const TorvaneMath::CVector3&) override {}
    TorvaneMath::CVector3 GetAdditionalAxis() override { return TorvaneMath::CVector3(); }
    float GetAngle(int) override { return 0; }
    float GetAngle() override { return 0; }
    float GetAngleRate(int) override { return 0; }
    float GetAngleRate() override { return 0; }
    float GetPosition() override { return 0; }
    float GetPositionRate() override { return 0; }
    void SetParameter(TorvaneApi::JOINT_PARAMETER_TYPE, float, int) override {}
    float GetParameter(TorvaneApi::JOINT_PARAMETER_TYPE, int) override { return 0; }
    unsigned long GetID() override { return 0; }
    void AddTorque(float, float, float) override {}
    void AddForce(float, float, float) override {}
    void SetMode(TorvaneApi::ANGULAR_MOROR_MODE) override {}
    TorvaneApi::ANGULAR_MOROR_MODE GetMode() override { return TorvaneApi::GAMM_USER; }
    void SetAxisCount(int) override {}
    int GetAxisCount() override { return 0; }
    TorvaneApi::ANGULAR_RELATIVE_ORIENTATION GetAxisRelativeOrientation(int) override
    {
        return TorvaneApi::GARO_GLOBAL;
    }
    void SetAngle(int, float) override {}
    void EnableFeedback() override {}
};

#endif
