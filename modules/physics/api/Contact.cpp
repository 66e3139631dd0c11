/*
 * Passes each call of the API's contact interface on to the wrapped engine contact, turning
 * vectors between the API's type and Ogre's on the way. No value is held here: getters read the
 * engine contact at the moment of the call, and setters write into that same contact.
 */
#include "physics/api/Contact.h"

#include "physics/api/ApiValues.h"
#include "physics/api/PhysicsApiCommon.h"

#include "physics/ode/Contact.h"
#include "physics/ode/Geometry.h"

namespace TorvaneApi
{

int CContact::GetFirstSide() { return contact.GetFirstSide(); }
int CContact::GetSecondSide() { return contact.GetSecondSide(); }
TorvaneMath::CVector3 CContact::GetPosition() { return Kinetar::Api::ToApi(contact.GetPosition()); }
TorvaneMath::CVector3 CContact::GetNormal() { return Kinetar::Api::ToApi(contact.GetNormal()); }
// The cast narrows explicitly to the API's float, whatever precision the engine uses for its
// depth.
float CContact::GetPenetrationDepth() { return static_cast<float>(contact.GetPenetrationDepth()); }

// Only a geometry somebody asked the API for has a shape to show: the view
// makes none, as it must not outlive the report.
IStaticShape* CContact::GetFirstGeometry()
{
    // A null answer says that the geometry has no API object, not that the contact lacks a
    // geometry, so listeners have to test the result.
    return Kinetar::Api::Linked<IStaticShape>(contact.GetFirstGeometry());
}

IStaticShape* CContact::GetSecondGeometry()
{
    return Kinetar::Api::Linked<IStaticShape>(contact.GetSecondGeometry());
}

void CContact::SetFirstFrictionDirection(const TorvaneMath::CVector3& direction)
{
    contact.SetFirstFrictionDirection(Kinetar::Api::ToOgre(direction));
}

void CContact::SetFrictionMode(CONTACT_FRICTION_TYPE mode) { contact.SetFrictionMode(mode); }
void CContact::SetCoulombFriction(float mu, float additionalMu) { contact.SetCoulombFriction(mu, additionalMu); }
void CContact::SetBouncyness(float bouncyness, float velocity) { contact.SetBouncyness(bouncyness, velocity); }
void CContact::SetSoftness(float erp, float cfm) { contact.SetSoftness(erp, cfm); }

void CContact::SetIndependentMotion(float velocity, float additionalVelocity)
{
    contact.SetIndependentMotion(velocity, additionalVelocity);
}

void CContact::SetForceDependentSlip(float slip) { contact.SetForceDependentSlip(slip); }
void CContact::SetAdditionalFDS(float slip) { contact.SetAdditionalForceDependentSlip(slip); }

}
