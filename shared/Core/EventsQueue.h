#ifndef CORE_EVENTSQUEUE_H
#define CORE_EVENTSQUEUE_H

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>

#include <Core/Event.h>

namespace Core
{
class ILog;
class IModule;
class INotifiable;

/// A first-in first-out queue of events, named, and belonging to a module
/// (whose log it writes to).
///
/// Ownership: the queue owns every queued event. RemoveQueueEvent,
/// ClearEventsQueue, DestroyUnprocessedQueueEvents, DestroyEventsQueue and
/// the destructor free what they take out with Destroy(). An event obtained
/// with GetEventFromQueue stays the queue's.
///
/// The drain idiom: while (q->GetEventsNumber() != 0) { IEvent* e =
/// q->GetEventFromQueue(-1); deliver(e); q->RemoveQueueEvent(); }
class IEventsQueue
{
public:
    explicit IEventsQueue(IModule* owner = nullptr, const std::string& name = std::string())
        : queueName(name), ownerModule(owner)
    {
    }
    virtual ~IEventsQueue() {}
    IEventsQueue(const IEventsQueue& other) = default;
    IEventsQueue& operator=(const IEventsQueue& other) = default;

    /// Makes the queue ready for use; 0 on success.
    virtual int InitializeEventsQueue() = 0;
    /// Destroys every queued event; 0 on success.
    virtual int DestroyEventsQueue() = 0;
    /// Destroys every queued event; 0 on success.
    virtual int ClearEventsQueue() = 0;
    /// Appends the event and takes it over; when `handler` is not null it
    /// becomes the event's handling notifiable. 0 on success; non-zero (and
    /// nothing queued) for a null event.
    virtual int AddQueueEvent(IEvent* event, INotifiable* handler) = 0;
    /// -1 or 0: the oldest event; n > 0: the n-th after it; null when there is
    /// no such event (or for other negative indices). Does not remove it.
    virtual IEvent* GetEventFromQueue(int index) = 0;
    /// Removes the oldest event and destroys it; 0 on success, non-zero when
    /// the queue is empty.
    virtual int RemoveQueueEvent() = 0;
    /// Destroys every event still queued; 0 on success.
    virtual int DestroyUnprocessedQueueEvents() = 0;
    /// How many events are queued (capped at 32767).
    virtual short GetEventsNumber() = 0;
    /// The event at that position (0: the oldest), or null.
    virtual IEvent* GetEventFromQueue(unsigned int index) = 0;

    const std::string& GetName() const { return queueName; }

protected:
    /// The owner module's log, or null when there is no owner or it has no log.
    ILog* GetOwnerLog() const;
    /// Writes "Core - Queue '" + name + "' " + message + "\n" with the given
    /// type through the owner module's log; nothing without owner or log.
    void _LogMessage(const std::string& message, int type);
    /// The checks every queue makes before it takes an event: a null event
    /// is refused with a log line; a given handler becomes the event's.
    bool AcceptEvent(IEvent* event, INotifiable* handler);
    /// The 16-bit count of `count` events (capped so it never turns negative).
    static short ClampCount(std::size_t count);
    /// Turns the signed index of GetEventFromQueue (-1 for the oldest) into a
    /// position; false for indices below -1.
    static bool PositionOf(int index, unsigned int& position);

    std::string queueName;
    IModule* ownerModule; ///< not owned; may be null
};

/// The thread-safe queue: any thread may add; one thread consumes (the
/// pointers GetEventFromQueue hands out stay valid until that thread removes
/// them). The consumer may block in WaitForEvent until something arrives.
class CEventsQueue : public IEventsQueue
{
public:
    explicit CEventsQueue(IModule* owner = nullptr, const std::string& name = std::string());
    CEventsQueue(const CEventsQueue&) = delete;
    CEventsQueue& operator=(const CEventsQueue&) = delete;
    /// Destroys the events still queued.
    ~CEventsQueue() override;

    int InitializeEventsQueue() override;
    int DestroyEventsQueue() override;
    int ClearEventsQueue() override;
    int AddQueueEvent(IEvent* event, INotifiable* handler) override;
    IEvent* GetEventFromQueue(int index) override;
    int RemoveQueueEvent() override;
    int DestroyUnprocessedQueueEvents() override;
    short GetEventsNumber() override;
    IEvent* GetEventFromQueue(unsigned int index) override;

    /// Blocks until at least one event is queued, Wake() is called or
    /// `timeoutMs` milliseconds have passed. True when an event is queued.
    bool WaitForEvent(unsigned int timeoutMs);
    /// Releases a thread waiting in WaitForEvent (or, when none waits, the
    /// next call returns at once). Used to end a main loop.
    void Wake();

private:
    /// Takes every event out under the lock and destroys them outside it.
    int DestroyAll();

    std::mutex mutex;
    std::condition_variable eventQueued;
    std::deque<IEvent*> events;
    bool wakeRequested;
};

}

#endif
