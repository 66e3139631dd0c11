#ifndef TORVANEAPI_PHYSICSFORCE_H
#define TORVANEAPI_PHYSICSFORCE_H

// A force acting on the bodies of a physics world.

#include <TorvaneApi/PhysicsTypes.h>

#include <Core/Base.h>
#include <TorvaneMath/Vector3.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

/// What a force gives a body.
enum FORCE_TYPE : int
{
    GFT_LINEAR = 0, ///< a push
    GFT_TORQUE = 1  ///< a twist
};

/// How a force's vector reaches a body at distance d from its origin.
enum FORCE_ACTION : int
{
    GFA_LINEAR_PROPORTIONAL = 0,   ///< the vector divided by d
    GFA_LINEAR_EVEN = 1,           ///< the vector itself
    GFA_CIRCULAR_PROPORTIONAL = 2, ///< away from the origin, X times Y, divided by d
    GFA_CIRCULAR_EVEN = 3          ///< away from the origin, X times Y
};

/// A force (object type 44): pushes or twists the dynamic shapes listed as
/// affected that lie within its distance factor of its position.
class IForce : public Core::CBase
{
public:
    /// The world the force was created in.
    virtual IWorld* GetWorld() = 0;
    /// Switches the force on (restarting its step count) or off.
    virtual void SetEnabled(bool enabled) = 0;
    /// Whether the force acts.
    virtual bool GetEnabled() = 0;
    /// How the force fades; values outside the enumeration are ignored.
    virtual void SetAction(FORCE_ACTION action) = 0;
    /// How the force fades.
    virtual FORCE_ACTION GetAction() = 0;
    /// The force (or torque) vector.
    virtual void SetForce(TorvaneMath::CVector3 force) = 0;
    /// Push or twist; values outside the enumeration are ignored.
    virtual void SetType(FORCE_TYPE type) = 0;
    /// Push or twist.
    virtual FORCE_TYPE GetType() = 0;
    /// The force (or torque) vector.
    virtual TorvaneMath::CVector3 GetForce() = 0;
    /// The origin distances are measured from.
    virtual void SetPosition(const TorvaneMath::CVector3& position) = 0;
    /// The origin distances are measured from.
    virtual TorvaneMath::CVector3 GetPosition() = 0;
    /// Where a push acts, in world space; zero means at the body's centre.
    virtual void SetApplyAt(const TorvaneMath::CVector3& point) = 0;
    /// Where a push acts.
    virtual TorvaneMath::CVector3 GetApplyAt() = 0;
    /// Bodies farther than this from the origin are left alone.
    virtual void SetDistanceFactor(float factor) = 0;
    /// Bodies farther than this from the origin are left alone.
    virtual float GetDistanceFactor() = 0;
    /// The number of steps the force acts once enabled (0: for ever).
    virtual void SetDisableParameters(unsigned int count) = 0;
    /// True affects every dynamic shape the world has now; false none.
    virtual void SetAffectAllDynamicShapes(bool all) = 0;
    /// Makes the force act on that shape (once).
    virtual void AddAffectedDynamicShape(IDynamicShape* shape) = 0;
    /// Stops the force acting on that shape.
    virtual void RemoveAffectedDynamicShape(IDynamicShape* shape) = 0;
    /// Stops the force acting on any shape of the world.
    virtual void CleanAffectedDynamicShapes() = 0;
    /// The number of steps the force acts once enabled (0: for ever).
    virtual void SetAutomaticDisableCount(unsigned int count) = 0;
    /// The static shape whose position becomes the origin before every step.
    virtual void SetParentStaticShape(IStaticShape* shape) = 0;
    /// The static shape the origin follows, or null.
    virtual IStaticShape* GetParentStaticShape() = 0;
};

}

#endif
