/*
 * Raised events go straight through the logic manager's DeliverEvent, while posted ones wait in
 * the inherited queue, where an object going away is blanked out of their target lists.
 */
#include "logic/LogicNotifiable.h"

#include "logic/LogicManager.h"

#include <Core/Event.h>

#include <algorithm>
#include <list>

namespace Axilane
{

CLogicNotifiable::CLogicNotifiable(Core::IModule* parent, const std::string& theQueueName)
    : Core::CNotifiable(parent, theQueueName), Core::CUnsynkedEventsQueue(parent, theQueueName)
{
}

CLogicNotifiable::~CLogicNotifiable() {}

int CLogicNotifiable::RaiseEvent(Core::IEvent* event)
{
    if (event == nullptr)
        return 1;
    CLogicManager::GetInstance()->DeliverEvent(event);
    // DeliverEvent drops what the receivers return, so 0 says only that the event was not null.
    return 0;
}

int CLogicNotifiable::PostEvent(Core::IEvent* event)
{
    if (event == nullptr)
        return 1;
    return AddQueueEvent(event, event->GetCurrentHandlingInterface());
}

void CLogicNotifiable::ForgetTarget(const Core::IEventable* target)
{
    if (target == nullptr)
        return;
    // Every occurrence goes: with A leaving, a list A, B, A becomes null, B, null. The target is
    // only compared by address, never called.
    for (Core::IEvent* event : events)
    {
        // Emptied, not erased: the event at the head may be in delivery,
        // walking this very list.
        if (std::list<Core::IEventable*>* targets = event->GetTargetList())
            std::replace(targets->begin(), targets->end(), const_cast<Core::IEventable*>(target),
                         static_cast<Core::IEventable*>(nullptr));
    }
}

}
