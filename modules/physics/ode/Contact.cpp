/*
 * Turns a pair of geometries into contact joints. CollideGeometries asks ODE for the contact
 * points, wraps each in a CContact, lets the listener adjust or refuse it, and hands the accepted
 * ones to the world of the moving body. The CContact lives for one turn of that loop, so a
 * listener must finish with it before returning.
 */
#include "physics/ode/Contact.h"

#include "physics/ode/Body.h"
#include "physics/ode/CollisionListener.h"
#include "physics/ode/Geometry.h"
#include "physics/ode/OdeMath.h"
#include "physics/ode/World.h"

#include <algorithm>
#include <vector>

namespace Kinetar
{
namespace Ode
{

namespace
{

// Pairs that ask for no more contacts than this (the shapes' default) find
// them into a buffer on the stack: a heap block per pair and step cost more
// than the collision test itself. The stack keeps nested collisions safe.
const unsigned int kStackContacts = 32;

}

// Value-initialising the record zeroes the surface fields, so an optional value that a setter
// leaves out, such as the bounce speed, reads as 0 until it is set.
CContact::CContact(CGeometry* theFirst, CGeometry* theSecond, const dContactGeom& point)
    : first(theFirst), second(theSecond), contact()
{
    contact.geom = point;
    contact.surface.mode = 0;
    contact.surface.mu = dInfinity;
}

Ogre::Vector3 CContact::GetPosition() const { return ToOgre(contact.geom.pos); }

Ogre::Vector3 CContact::GetNormal() const { return ToOgre(contact.geom.normal); }

void CContact::SetCoulombFriction(dReal mu, dReal additionalMu)
{
    contact.surface.mu = mu;
    if (additionalMu >= 0)
    {
        contact.surface.mu2 = additionalMu;
        contact.surface.mode |= dContactMu2;
    }
}

void CContact::SetBouncyness(dReal bouncyness, dReal velocity)
{
    contact.surface.bounce = bouncyness;
    if (velocity >= 0)
        contact.surface.bounce_vel = velocity;
    contact.surface.mode |= dContactBounce;
}

void CContact::SetSoftness(dReal erp, dReal cfm)
{
    // Both bits go on together, so this contact uses the two values given here in place of the
    // world's ERP and CFM.
    contact.surface.soft_erp = erp;
    contact.surface.soft_cfm = cfm;
    contact.surface.mode |= dContactSoftERP | dContactSoftCFM;
}

void CContact::SetIndependentMotion(dReal velocity, dReal secondVelocity)
{
    contact.surface.motion1 = velocity;
    contact.surface.mode |= dContactMotion1;
    if (secondVelocity >= 0)
    {
        contact.surface.motion2 = secondVelocity;
        contact.surface.mode |= dContactMotion2;
    }
}

void CContact::SetForceDependentSlip(dReal slip)
{
    contact.surface.slip1 = slip;
    contact.surface.mode |= dContactSlip1;
}

void CContact::SetAdditionalForceDependentSlip(dReal slip)
{
    contact.surface.slip2 = slip;
    contact.surface.mode |= dContactSlip2;
}

void CContact::SetFirstFrictionDirection(const Ogre::Vector3& direction)
{
    // ODE expects a unit vector perpendicular to the contact normal.
    ToOde(direction, contact.fdir1);
    contact.surface.mode |= dContactFDir1;
}

int CollideGeometries(CGeometry& first, CGeometry& second, ICollisionListener* listener)
{
    // Null for a geometry without a body. The test below therefore also asks for a non-null body,
    // or two static geometries would count as parts of one.
    const dBodyID firstBody = dGeomGetBody(first.GetId());
    const dBodyID secondBody = dGeomGetBody(second.GetId());
    // Parts of one body, or bodies already tied by a joint, do not collide.
    if (firstBody == secondBody && firstBody)
        return 0;
    // Contact joints are left out of this test: otherwise the first contact made between two
    // bodies would stop their other geometries from colliding in the same step.
    if (firstBody && secondBody && dAreConnectedExcluding(firstBody, secondBody, dJointTypeContact))
        return 0;

    const unsigned int most = std::min(first.GetMaxContacts(), second.GetMaxContacts());
    dContactGeom stackPoints[kStackContacts];
    std::vector<dContactGeom> heapPoints;
    dContactGeom* points = stackPoints;
    if (most > kStackContacts)
    {
        heapPoints.resize(most);
        points = heapPoints.data();
    }
    const int found = dCollide(first.GetId(), second.GetId(), static_cast<int>(most), points, sizeof(dContactGeom));
    // Without a body on either side there is no world to take a joint: the listener still hears of
    // each contact, but none is made.
    const CBody* moving = first.GetBody() ? first.GetBody() : second.GetBody();
    for (int i = 0; i < found; ++i)
    {
        CContact contact(&first, &second, points[i]);
        const bool accepted = !listener || listener->Collision(&contact);
        if (accepted && moving)
            moving->GetWorld()->AddContactJoint(contact);
    }
    // Includes the contacts that the listener refused.
    return found;
}

}
}
