#ifndef TESTS_SUPPORT_PHYSICS_STUBFORCE_H
#define TESTS_SUPPORT_PHYSICS_STUBFORCE_H

// A force that answers every operation neutrally (null, false, 0, zero
// vectors) and ignores every setting, so a test double overrides only what
// its test uses.

#include <TorvaneApi/Physics.h>

class CStubForce : public TorvaneApi::IForce
{
public:
    TorvaneApi::IWorld* GetWorld() override { return nullptr; }
    void SetEnabled(bool) override {}
    bool GetEnabled() override { return false; }
    void SetAction(TorvaneApi::FORCE_ACTION) override {}
    TorvaneApi::FORCE_ACTION GetAction() override { return TorvaneApi::GFA_LINEAR_PROPORTIONAL; }
    void SetForce(TorvaneMath::CVector3) override {}
    void SetType(TorvaneApi::FORCE_TYPE) override {}
    TorvaneApi::FORCE_TYPE GetType() override { return TorvaneApi::GFT_LINEAR; }
    TorvaneMath::CVector3 GetForce() override { return TorvaneMath::CVector3(0.0f, 0.0f, 0.0f); }
    void SetPosition(const TorvaneMath::CVector3&) override {}
    TorvaneMath::CVector3 GetPosition() override { return TorvaneMath::CVector3(0.0f, 0.0f, 0.0f); }
    void SetApplyAt(const TorvaneMath::CVector3&) override {}
    TorvaneMath::CVector3 GetApplyAt() override { return TorvaneMath::CVector3(0.0f, 0.0f, 0.0f); }
    void SetDistanceFactor(float) override {}
    float GetDistanceFactor() override { return 0; }
    void SetDisableParameters(unsigned int) override {}
    void SetAffectAllDynamicShapes(bool) override {}
    void AddAffectedDynamicShape(TorvaneApi::IDynamicShape*) override {}
    void RemoveAffectedDynamicShape(TorvaneApi::IDynamicShape*) override {}
    void CleanAffectedDynamicShapes() override {}
    void SetAutomaticDisableCount(unsigned int) override {}
    void SetParentStaticShape(TorvaneApi::IStaticShape*) override {}
    TorvaneApi::IStaticShape* GetParentStaticShape() override { return nullptr; }
};

#endif
