#ifndef CORE_TARGETABLEEVENT_H
#define CORE_TARGETABLEEVENT_H

#include <list>

#include <Core/Event.h>

namespace Core
{

/// An event meant for a list of receivers, delivered to each in list order.
/// The receivers are not owned.
class CTargetableEvent : public CEvent
{
public:
    CTargetableEvent();
    CTargetableEvent(const CTargetableEvent& other) = default;
    CTargetableEvent& operator=(const CTargetableEvent& other) = default;
    ~CTargetableEvent() override;

    void Destroy() override;
    /// A new CTargetableEvent with the same fields and the same targets.
    IEvent* Copy() override;
    /// The targets (never null for this class).
    std::list<IEventable*>* GetTargetList() override;

    /// Appends a receiver (a receiver may appear more than once).
    void AddTargetEventable(IEventable* eventable) { targets.push_back(eventable); }
    /// Removes every occurrence of the receiver.
    void RemoveTargetEventable(IEventable* eventable) { targets.remove(eventable); }
    /// Empties the target list.
    void ClearTargetList() { targets.clear(); }

protected:
    std::list<IEventable*> targets;
};

}

#endif
