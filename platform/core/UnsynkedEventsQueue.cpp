/*
 * Keeps event pointers in arrival order and ends each stored one through its Destroy method,
 * singly from the front or all at once. The getters lend a pointer without removing it, so it
 * dangles once the event is removed. These methods take no lock.
 */
#include <Core/UnsynkedEventsQueue.h>


namespace Core
{

CUnsynkedEventsQueue::CUnsynkedEventsQueue(IModule* owner, const std::string& name)
    : IEventsQueue(owner, name)
{
}

CUnsynkedEventsQueue::CUnsynkedEventsQueue(const CUnsynkedEventsQueue& other) : IEventsQueue(other)
{
    // Each queue destroys what it holds, so sharing the event objects would
    // free them twice: the copy holds copies.
    for (IEvent* event : other.events)
    {
        // An event whose Copy gives null is left out, so the copy may be shorter.
        IEvent* copy = event->Copy();
        if (copy != nullptr)
            events.push_back(copy);
    }
}

CUnsynkedEventsQueue& CUnsynkedEventsQueue::operator=(const CUnsynkedEventsQueue& other)
{
    if (this != &other)
    {
        // Copied before anything is destroyed: if copying throws, this queue still has its old
        // events.
        CUnsynkedEventsQueue copy(other);
        DestroyUnprocessedQueueEvents();
        IEventsQueue::operator=(other);
        events.swap(copy.events);
    }
    return *this;
}

CUnsynkedEventsQueue::~CUnsynkedEventsQueue()
{
    DestroyUnprocessedQueueEvents();
}

int CUnsynkedEventsQueue::InitializeEventsQueue()
{
    return 0;
}

int CUnsynkedEventsQueue::DestroyEventsQueue()
{
    return DestroyUnprocessedQueueEvents();
}

int CUnsynkedEventsQueue::ClearEventsQueue()
{
    return DestroyUnprocessedQueueEvents();
}

int CUnsynkedEventsQueue::AddQueueEvent(IEvent* event, INotifiable* handler)
{
    // A refused event is never stored, so the queue will not destroy it later.
    if (!AcceptEvent(event, handler))
        return 1;
    events.push_back(event);
    return 0;
}

IEvent* CUnsynkedEventsQueue::GetEventFromQueue(int index)
{
    unsigned int position = 0;
    return PositionOf(index, position) ? GetEventFromQueue(position) : nullptr;
}

IEvent* CUnsynkedEventsQueue::GetEventFromQueue(unsigned int index)
{
    // With two events, 0 and 1 are valid and 2 gives null.
    return index < events.size() ? events[index] : nullptr;
}

int CUnsynkedEventsQueue::RemoveQueueEvent()
{
    if (events.empty())
        return 1;
    IEvent* event = events.front();
    // Popped before Destroy, so code run by the event's end cannot find a dying event at the
    // front.
    events.pop_front();
    event->Destroy();
    return 0;
}

int CUnsynkedEventsQueue::DestroyUnprocessedQueueEvents()
{
    // Taken out first, so that a destructor that posts to this queue finds
    // it in a sound state.
    std::deque<IEvent*> taken;
    taken.swap(events);
    for (IEvent* event : taken)
        event->Destroy();
    return 0;
}

short CUnsynkedEventsQueue::GetEventsNumber()
{
    return ClampCount(events.size());
}

}
