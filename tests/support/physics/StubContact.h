#ifndef TESTS_SUPPORT_PHYSICS_STUBCONTACT_H
#define TESTS_SUPPORT_PHYSICS_STUBCONTACT_H

// A contact that answers every operation neutrally (null, 0, zero vectors)
// and ignores every surface setting, so a test double overrides only what
// its test uses.

#include <TorvaneApi/PhysicsContact.h>

class CStubContact : public TorvaneApi::IContact
{
public:
    int GetFirstSide() override { return 0; }
    int GetSecondSide() override { return 0; }
    TorvaneMath::CVector3 GetPosition() override { return TorvaneMath::CVector3(0.0f, 0.0f, 0.0f); }
    TorvaneMath::CVector3 GetNormal() override { return TorvaneMath::CVector3(0.0f, 0.0f, 0.0f); }
    float GetPenetrationDepth() override { return 0; }
    TorvaneApi::IStaticShape* GetFirstGeometry() override { return nullptr; }
    TorvaneApi::IStaticShape* GetSecondGeometry() override { return nullptr; }
    void SetFirstFrictionDirection(const TorvaneMath::CVector3&) override {}
    void SetFrictionMode(TorvaneApi::CONTACT_FRICTION_TYPE) override {}
    void SetCoulombFriction(float, float) override {}
    void SetBouncyness(float, float) override {}
    void SetSoftness(float, float) override {}
    void SetIndependentMotion(float, float) override {}
    void SetForceDependentSlip(float) override {}
    void SetAdditionalFDS(float) override {}
    void Reserved() override {}
};

#endif
