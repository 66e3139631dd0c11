#ifndef CORE_UNSYNKEDEVENTSQUEUE_H
#define CORE_UNSYNKEDEVENTSQUEUE_H

#include <deque>
#include <string>

#include <Core/EventsQueue.h>
#include <Core/Log.h>

namespace Core
{

/// The queue without locking: the callers serialize every access (the logic
/// module drains it on its update thread and posts from other threads only
/// inside its context lock).
class CUnsynkedEventsQueue : public IEventsQueue
{
public:
    explicit CUnsynkedEventsQueue(IModule* owner = nullptr, const std::string& name = std::string());
    /// Copies name and owner; the copy gets its own copies of the queued
    /// events (each queue frees the events it holds).
    CUnsynkedEventsQueue(const CUnsynkedEventsQueue& other);
    CUnsynkedEventsQueue& operator=(const CUnsynkedEventsQueue& other);
    /// Destroys the events still queued.
    ~CUnsynkedEventsQueue() override;

    int InitializeEventsQueue() override;
    int DestroyEventsQueue() override;
    int ClearEventsQueue() override;
    int AddQueueEvent(IEvent* event, INotifiable* handler) override;
    IEvent* GetEventFromQueue(int index) override;
    int RemoveQueueEvent() override;
    int DestroyUnprocessedQueueEvents() override;
    short GetEventsNumber() override;
    IEvent* GetEventFromQueue(unsigned int index) override;

protected:
    std::deque<IEvent*> events; ///< oldest first; owned
};

}

#endif
