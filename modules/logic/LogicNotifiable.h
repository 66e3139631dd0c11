#ifndef AXILANE_LOGICNOTIFIABLE_H
#define AXILANE_LOGICNOTIFIABLE_H

// The notifiable every logic object posts its events to. Raised events are
// delivered at once; posted events wait in the queue until the logic
// manager drains it at the start of its next update.

#include <Core/Notifiable.h>
#include <Core/UnsynkedEventsQueue.h>

#include <string>

namespace Core
{
class IEvent;
class IEventable;
class IModule;
}

namespace Axilane
{

class CLogicNotifiable : public Core::CNotifiable, public Core::CUnsynkedEventsQueue
{
public:
    CLogicNotifiable(Core::IModule* parent, const std::string& theQueueName);
    CLogicNotifiable(const CLogicNotifiable&) = delete;
    CLogicNotifiable& operator=(const CLogicNotifiable&) = delete;
    ~CLogicNotifiable() override;

    /// Delivers the event at once: to its targets when it has a target list,
    /// else to its handler, else to every actor of the logic manager in name
    /// order. 0; non-zero for a null event.
    int RaiseEvent(Core::IEvent* event) override;
    /// Queues the event (taken over) with its own handler for the next
    /// update. 0; non-zero when the queue refuses it (a null event).
    int PostEvent(Core::IEvent* event) override;

    /// An object is going away: the queued events that name it as a target
    /// keep an empty place instead, which delivery skips.
    void ForgetTarget(const Core::IEventable* target);
};

}

#endif
