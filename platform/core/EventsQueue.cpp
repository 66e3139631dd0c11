/*
 * Holds posted events in order behind one mutex and lets a consumer sleep until one arrives.
 * AddQueueEvent takes over an event and appends it. The consumer waits in WaitForEvent, looks at
 * an event through GetEventFromQueue, which leaves it queued, and then calls RemoveQueueEvent,
 * which destroys the front one. Removal and clearing both take pointers out under the mutex and
 * destroy the events after releasing it.
 */
#include <Core/EventsQueue.h>

#include <chrono>
#include <climits>
#include <vector>

#include <Core/Log.h>
#include <Core/Module.h>

namespace Core
{

namespace
{

void DestroyEvents(std::vector<IEvent*>& taken)
{
    for (IEvent* event : taken)
        event->Destroy();
    taken.clear();
}

}

ILog* IEventsQueue::GetOwnerLog() const
{
    return ownerModule != nullptr ? ownerModule->GetLog() : nullptr;
}

void IEventsQueue::_LogMessage(const std::string& message, int type)
{
    ILog* log = GetOwnerLog();
    if (log != nullptr)
        log->Write("Core - Queue '" + queueName + "' " + message + "\n", type);
}

bool IEventsQueue::AcceptEvent(IEvent* event, INotifiable* handler)
{
    if (event == nullptr)
    {
        _LogMessage("AddQueueEvent: refused a null event", LMT_ERROR);
        return false;
    }
    // A null handler leaves the event's current handling interface as it was.
    if (handler != nullptr)
        event->SetCurrentHandlingInterface(handler);
    return true;
}

// With a 16-bit short, 40000 would not fit and is reported as 32767.
short IEventsQueue::ClampCount(std::size_t count)
{
    return count > static_cast<std::size_t>(SHRT_MAX) ? SHRT_MAX : static_cast<short>(count);
}

// Both -1 and 0 mean the front event; anything below -1 is refused and leaves position untouched.
bool IEventsQueue::PositionOf(int index, unsigned int& position)
{
    if (index < -1)
        return false;
    position = static_cast<unsigned int>(index == -1 ? 0 : index);
    return true;
}

CEventsQueue::CEventsQueue(IModule* owner, const std::string& name)
    : IEventsQueue(owner, name), wakeRequested(false)
{
}

CEventsQueue::~CEventsQueue()
{
    DestroyAll();
}

int CEventsQueue::DestroyAll()
{
    std::vector<IEvent*> taken;
    {
        std::lock_guard<std::mutex> lock(mutex);
        taken.assign(events.begin(), events.end());
        events.clear();
    }
    // Outside the lock: an event's destructor may post to this queue.
    DestroyEvents(taken);
    return 0;
}

// Drops a leftover wake request, while events already queued stay.
int CEventsQueue::InitializeEventsQueue()
{
    std::lock_guard<std::mutex> lock(mutex);
    wakeRequested = false;
    return 0;
}

int CEventsQueue::DestroyEventsQueue()
{
    return DestroyAll();
}

int CEventsQueue::ClearEventsQueue()
{
    return DestroyAll();
}

int CEventsQueue::AddQueueEvent(IEvent* event, INotifiable* handler)
{
    if (!AcceptEvent(event, handler))
        return 1;
    bool wasEmpty;
    {
        std::lock_guard<std::mutex> lock(mutex);
        wasEmpty = events.empty();
        events.push_back(event);
    }
    // The consumer only ever waits on an empty queue.
    if (wasEmpty)
        eventQueued.notify_all();
    return 0;
}

IEvent* CEventsQueue::GetEventFromQueue(int index)
{
    unsigned int position = 0;
    return PositionOf(index, position) ? GetEventFromQueue(position) : nullptr;
}

// The queue still owns the returned event, so the pointer is good only until that event is removed
// or the queue is cleared.
IEvent* CEventsQueue::GetEventFromQueue(unsigned int index)
{
    std::lock_guard<std::mutex> lock(mutex);
    return index < events.size() ? events[index] : nullptr;
}

int CEventsQueue::RemoveQueueEvent()
{
    IEvent* event = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (events.empty())
            return 1;
        event = events.front();
        events.pop_front();
    }
    event->Destroy();
    return 0;
}

int CEventsQueue::DestroyUnprocessedQueueEvents()
{
    return DestroyAll();
}

short CEventsQueue::GetEventsNumber()
{
    std::lock_guard<std::mutex> lock(mutex);
    return ClampCount(events.size());
}

bool CEventsQueue::WaitForEvent(unsigned int timeoutMs)
{
    std::unique_lock<std::mutex> lock(mutex);
    // The condition is tested before sleeping and after each wakeup, so an event or a Wake that
    // came earlier ends the wait at once.
    eventQueued.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                         [this] { return !events.empty() || wakeRequested; });
    // One wait uses up the request. The result speaks of events only: Wake on an empty queue gives
    // false, just as a timeout does.
    wakeRequested = false;
    return !events.empty();
}

void CEventsQueue::Wake()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Set under the mutex, so it cannot fall between a waiter's test and its sleep and be
        // missed.
        wakeRequested = true;
    }
    eventQueued.notify_all();
}

}
