#ifndef KINETAR_TRIGGER_H
#define KINETAR_TRIGGER_H

// A trigger watches one static shape, its collision object: every contact
// of that shape comes here instead of becoming a contact joint. A contact
// is reported when the other shape's trigger flags share a bit with the
// mask and the trigger has not used up its attempts.

#include "physics/ode/ApiLink.h"

#include <cstdint>
#include <string>

namespace Core
{
class IBaseApiInterface;
class IEventable;
}

namespace Kinetar
{
namespace Ode
{
class CContact;
class CGeometry;
}

/// Receives every touch a trigger reports.
class ITriggerListener
{
public:
    virtual ~ITriggerListener() {}
    /// One touch: the trigger's and the touching shape's API objects (either may be null) and the contact.
    virtual void OnCollision(Core::IBaseApiInterface* trigger, Core::IBaseApiInterface* shape,
                             const Ode::CContact& contact) = 0;
};

class CTrigger_
{
public:
    /// A trigger watching `collisionObject` (may be null); the shape's own link is set by whoever links it.
    CTrigger_(const std::string& name, Ode::CGeometry* collisionObject);
    virtual ~CTrigger_();
    CTrigger_(const CTrigger_&) = delete;
    CTrigger_& operator=(const CTrigger_&) = delete;

    /// Breaks the link with the collision object; the API object stays
    /// linked until the trigger itself goes.
    virtual void Detach();
    /// Watches `shape` (null: nothing) instead of the previous collision
    /// object, which is detached; a trigger already watching `shape` lets go of it.
    void Link(Ode::CGeometry* shape);
    /// Filters and reports one contact of the collision object with `other`.
    void OnContact(Ode::CGeometry* other, const Ode::CContact& contact);

    /// The trigger's name.
    const std::string& GetName() const { return name; }
    /// The shape watched; null when none.
    Ode::CGeometry* GetCollisionObject() const { return collisionObject; }
    /// The trigger flags a touching shape needs one of.
    void SetMask(std::uint32_t bits) { mask = bits; }
    /// The trigger flags a touching shape needs one of.
    std::uint32_t GetMask() const { return mask; }
    /// The most reports (0: no limit).
    void SetMaximumAttempts(std::int16_t maximum) { maximumAttempts = maximum; }
    /// The most reports (0: no limit).
    std::int16_t GetMaximumAttempts() const { return maximumAttempts; }
    /// The reports made so far.
    std::int16_t GetAttempts() const { return attempts; }
    /// Counts the reports from 0 again.
    void ResetAttempts() { attempts = 0; }
    /// The API object wrapping the trigger (null: none); owned: released with it.
    void SetApiLink(Core::IBaseApiInterface* link) { apiLink.Set(link); }
    /// The API object wrapping the trigger.
    Core::IBaseApiInterface* GetApiLink() const { return apiLink.Get(); }
    /// Where every report raises an event (not owned; null: nowhere).
    void SetEventReceiver(Core::IEventable* receiver) { eventReceiver = receiver; }
    /// Where every report raises an event.
    Core::IEventable* GetEventReceiver() const { return eventReceiver; }
    /// Who hears every report (not owned; null: nobody).
    void SetListener(ITriggerListener* touchListener) { listener = touchListener; }
    /// Who hears every report.
    ITriggerListener* GetListener() const { return listener; }
    /// The id stored for a shape entering (no report raises it).
    void SetEnterEventId(std::int16_t id) { enterEventId = id; }
    /// The id every report raises.
    void SetInEventId(std::int16_t id) { inEventId = id; }
    /// The id stored for a shape leaving (no report raises it).
    void SetLeaveEventId(std::int16_t id) { leaveEventId = id; }
    /// The id stored for a shape entering.
    std::int16_t GetEnterEventId() const { return enterEventId; }
    /// The id every report raises.
    std::int16_t GetInEventId() const { return inEventId; }
    /// The id stored for a shape leaving.
    std::int16_t GetLeaveEventId() const { return leaveEventId; }

private:
    CApiLink apiLink;
    std::int16_t attempts = 0;
    Ode::CGeometry* collisionObject;
    std::uint32_t mask = 0xffffffffu;
    std::string name;
    Core::IEventable* eventReceiver = nullptr;
    ITriggerListener* listener = nullptr;
    std::int16_t maximumAttempts = 0;
    std::int16_t enterEventId = 31;
    std::int16_t inEventId = 32;
    std::int16_t leaveEventId = 33;
};

}

#endif
