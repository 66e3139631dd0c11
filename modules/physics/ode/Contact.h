#ifndef KINETAR_ODE_CONTACT_H
#define KINETAR_ODE_CONTACT_H

// One contact point between two geometries, with the surface settings its
// contact joint will use. Every surface setter also sets the dContact* mode
// bit that makes ODE read the value.

#include <OGRE/OgreVector.h>

#include <ode/ode.h>

namespace Kinetar
{
namespace Ode
{

class CGeometry;
class ICollisionListener;

/// A contact point offered to a collision listener.
class CContact
{
public:
    /// The contact ODE found between `first` and `second`; the surface
    /// starts rigid with unbounded friction.
    CContact(CGeometry* theFirst, CGeometry* theSecond, const dContactGeom& point);

    /// The first geometry.
    CGeometry* GetFirstGeometry() const { return first; }
    /// The second geometry.
    CGeometry* GetSecondGeometry() const { return second; }
    /// The contact point in world space.
    Ogre::Vector3 GetPosition() const;
    /// The contact normal (pointing into the first geometry).
    Ogre::Vector3 GetNormal() const;
    /// How deep the geometries overlap.
    dReal GetPenetrationDepth() const { return contact.geom.depth; }
    /// ODE's side (e.g. triangle) indices of the first and second geometry.
    int GetFirstSide() const { return contact.geom.side1; }
    /// See GetFirstSide.
    int GetSecondSide() const { return contact.geom.side2; }

    /// Adds ODE contact mode bits (dContactMu2, dContactFDir1 and the
    /// friction pyramid bits 0x1000, 0x2000; both pyramids are 0x3000).
    void SetFrictionMode(int bits) { contact.surface.mode |= bits; }
    /// The contact mode bits so far.
    int GetFrictionMode() const { return contact.surface.mode; }
    /// Coulomb friction; a non-negative `additionalMu` gives the second
    /// friction direction its own coefficient.
    void SetCoulombFriction(dReal mu, dReal additionalMu = -1);
    /// Restitution, and the least incoming speed that bounces (negative: keep).
    void SetBouncyness(dReal bouncyness, dReal velocity = -1);
    /// Soft contact: error reduction and constraint force mixing.
    void SetSoftness(dReal erp, dReal cfm);
    /// Surface velocity along the friction directions (conveyor belts); a
    /// negative `secondVelocity` leaves the second direction still.
    void SetIndependentMotion(dReal velocity, dReal secondVelocity = -1);
    /// Force-dependent slip along the first friction direction.
    void SetForceDependentSlip(dReal slip);
    /// Force-dependent slip along the second friction direction.
    void SetAdditionalForceDependentSlip(dReal slip);
    /// The first friction direction (world space).
    void SetFirstFrictionDirection(const Ogre::Vector3& direction);

    /// ODE's contact record, as the contact joint will take it.
    const dContact& GetOdeContact() const { return contact; }

private:
    CGeometry* first;
    CGeometry* second;
    dContact contact;
};

/// Collides two geometries: each contact found (at most the smaller of the
/// two geometries' max contacts) goes to the listener, and a contact it
/// accepts (all of them without a listener) becomes a contact joint in the
/// world of the geometries' bodies, in that world's contact group, which is
/// emptied after each step. Returns the number of contacts found. Callers
/// hold CollisionLock().
int CollideGeometries(CGeometry& first, CGeometry& second, ICollisionListener* listener);

}
}

#endif
