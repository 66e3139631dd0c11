#ifndef TORVANEAPI_PHYSICSTRIGGER_H
#define TORVANEAPI_PHYSICSTRIGGER_H

// A trigger of a physics world: it watches one static shape and reports the
// shapes touching it instead of letting them collide, and the receiver of
// its reports.

#include <TorvaneApi/PhysicsTypes.h>

#include <Core/Base.h>
#include <TorvaneMath/Vector3.h>

#include <string>
#include <vector>

namespace Core
{
class IEventable;
}

namespace TorvaneApi
{

/// Hears every touch a trigger reports.
class ITriggerListener
{
public:
    virtual ~ITriggerListener() {}
    /// One touch: the trigger, the touching shape (null when it has no API
    /// object) and the contact, valid only during the call.
    virtual void OnTriggerCollision(ITrigger* trigger, IStaticShape* shape, IContact* contact) = 0;
};

/// A trigger (object type 43).
class ITrigger : public Core::CBase
{
public:
    /// The world the trigger belongs to.
    virtual IWorld* GetWorld() = 0;
    /// Moves the watched shape (or its body); nothing without one.
    virtual void SetPosition(const TorvaneMath::CVector3& position) = 0;
    /// Where the watched shape (or its body) is; zero without one.
    virtual TorvaneMath::CVector3 GetPosition() = 0;
    /// The trigger flags a touching shape needs one of.
    virtual void SetMask(unsigned int mask) = 0;
    /// The trigger flags a touching shape needs one of.
    virtual unsigned int GetMask() = 0;
    /// Watches this shape (not null) from now on instead of the previous one.
    virtual void SetCollisionObject(IStaticShape* shape) = 0;
    /// The watched shape's API object; null without one.
    virtual IStaticShape* GetCollisionObject() = 0;
    /// Where every report raises one event (not owned; null: nowhere).
    virtual void SetEventableInterface(Core::IEventable* receiver) = 0;
    /// Where every report raises one event.
    virtual Core::IEventable* GetEventableInterface() = 0;
    /// Who hears every report (not owned; null: nobody).
    virtual void SetTriggerListener(ITriggerListener* listener) = 0;
    /// Who hears every report.
    virtual ITriggerListener* GetTriggerListener() = 0;
    /// The most reports (0: no limit); the count made so far stays.
    virtual void SetMaximumAttempts(short maximum) = 0;
    /// The most reports (0: no limit).
    virtual short GetMaximumAttempts() = 0;
    /// Starts counting the reports again from 0.
    virtual void ResetAttempts() = 0;
    /// The id stored for a shape entering (no report raises it).
    virtual void SetObjectEnterEventId(short id) = 0;
    /// The id every report raises.
    virtual void SetObjectInEventId(short id) = 0;
    /// The id stored for a shape leaving (no report raises it).
    virtual void SetObjectLeaveEventId(short id) = 0;
    /// The id stored for a shape entering.
    virtual short GetObjectEnterEventId() = 0;
    /// The id every report raises.
    virtual short GetObjectInEventId() = 0;
    /// The id stored for a shape leaving.
    virtual short GetObjectLeaveEventId() = 0;
};

}

#endif
