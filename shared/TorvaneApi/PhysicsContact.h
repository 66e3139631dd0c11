#ifndef TORVANEAPI_PHYSICSCONTACT_H
#define TORVANEAPI_PHYSICSCONTACT_H

// One contact between two shapes, and the listeners of collisions.

#include <TorvaneApi/PhysicsTypes.h>

#include <Core/Base.h>
#include <Core/LifetimeReport.h>
#include <TorvaneMath/Vector3.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

/// Contact mode bits of the physics library, passed through unchanged.
enum CONTACT_FRICTION_TYPE : int
{
    GCFT_ADDITIONAL_FRICTION = 0x0001,          ///< the second direction has its own friction
    GCFT_FIRST_FRICTION_DIRECTION = 0x0002,     ///< the first friction direction is given
    GCFT_FRICTION_PYRAMID = 0x1000,             ///< friction pyramid along the first direction
    GCFT_ADDITIONAL_FRICTION_PYRAMID = 0x2000,  ///< friction pyramid along the second direction
    GCFT_BOTH_FRICTION_PYRAMIDS = 0x3000        ///< both pyramids
};

/// One contact point between two geometries, valid only while it is being
/// reported; the surface setters change what this one contact does. A
/// script may keep one past its report: its end is reported (CLifetimeReport).
class IContact : public Core::CLifetimeReport
{
public:
    virtual ~IContact() {}
    /// The first geometry's side (e.g. triangle) index.
    virtual int GetFirstSide() = 0;
    /// The second geometry's side index.
    virtual int GetSecondSide() = 0;
    /// The contact point in world space.
    virtual TorvaneMath::CVector3 GetPosition() = 0;
    /// The contact normal.
    virtual TorvaneMath::CVector3 GetNormal() = 0;
    /// How deep the geometries overlap.
    virtual float GetPenetrationDepth() = 0;
    /// The first geometry's static shape, or null when it has none.
    virtual IStaticShape* GetFirstGeometry() = 0;
    /// The second geometry's static shape, or null when it has none.
    virtual IStaticShape* GetSecondGeometry() = 0;
    /// The first friction direction (world space).
    virtual void SetFirstFrictionDirection(const TorvaneMath::CVector3& direction) = 0;
    /// Adds contact mode bits.
    virtual void SetFrictionMode(CONTACT_FRICTION_TYPE mode) = 0;
    /// Coulomb friction of both friction directions.
    virtual void SetCoulombFriction(float mu, float additionalMu) = 0;
    /// Restitution and the least incoming speed that bounces.
    virtual void SetBouncyness(float bouncyness, float velocity) = 0;
    /// Soft contact: error reduction and constraint force mixing.
    virtual void SetSoftness(float erp, float cfm) = 0;
    /// Surface velocity along both friction directions.
    virtual void SetIndependentMotion(float velocity, float additionalVelocity) = 0;
    /// Force-dependent slip along the first friction direction.
    virtual void SetForceDependentSlip(float slip) = 0;
    /// Force-dependent slip along the second friction direction.
    virtual void SetAdditionalFDS(float slip) = 0;
    /// Does nothing; keeps the interface's last slot.
    virtual void Reserved() = 0;
};

/// A listener for general collisions that a world reports.
class IPhysicsCallback
{
public:
    virtual ~IPhysicsCallback() {}
    /// A collision of first and second; the answer says whether they collide.
    virtual bool OnGeneralCollision(Core::CBase* first, Core::CBase* second, IContact* contact) = 0;
};

}

#endif
