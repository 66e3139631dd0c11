#ifndef KINETAR_API_CONTACT_H
#define KINETAR_API_CONTACT_H

// The view a collision listener gets of one contact point. It is built on
// the reporting code's stack around the engine contact and lives only for
// that one call: nothing keeps it, and the contact it wraps is gone after
// the report.

#include <TorvaneApi/Physics.h>

namespace Kinetar
{
namespace Ode
{
class CContact;
}
}

namespace TorvaneApi
{

class CContact : public IContact
{
public:
    /// Views contact (not owned) for the length of one report.
    explicit CContact(Kinetar::Ode::CContact& theContact) : contact(theContact) {}
    CContact(const CContact&) = delete;
    CContact& operator=(const CContact&) = delete;

    int GetFirstSide() override;
    int GetSecondSide() override;
    TorvaneMath::CVector3 GetPosition() override;
    TorvaneMath::CVector3 GetNormal() override;
    float GetPenetrationDepth() override;
    IStaticShape* GetFirstGeometry() override;
    IStaticShape* GetSecondGeometry() override;
    void SetFirstFrictionDirection(const TorvaneMath::CVector3& direction) override;
    void SetFrictionMode(CONTACT_FRICTION_TYPE mode) override;
    void SetCoulombFriction(float mu, float additionalMu) override;
    void SetBouncyness(float bouncyness, float velocity) override;
    void SetSoftness(float erp, float cfm) override;
    void SetIndependentMotion(float velocity, float additionalVelocity) override;
    void SetForceDependentSlip(float slip) override;
    void SetAdditionalFDS(float slip) override;
    void Reserved() override {}

private:
    Kinetar::Ode::CContact& contact;
};

}

#endif
