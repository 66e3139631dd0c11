#ifndef CORE_TASK_H
#define CORE_TASK_H

#include <cstdint>
#include <list>

#include <Core/Event.h>

namespace Core
{
class IEventsQueue;
class IModule;

/// A unit of work for the core library's worker queues. It is an event, so
/// it travels through the same queues.
class CTask : public IEvent
{
public:
    explicit CTask(IModule* parent = nullptr);
    CTask(const CTask& other) = default;
    CTask& operator=(const CTask& other) = default;
    ~CTask() override;

    /// Sets the enabled flag.
    virtual void Enable(bool enable);
    /// Runs the task at `time` (milliseconds) with `data`; the base records
    /// the time as the last execution date and returns 0.
    virtual int Execute(int64_t time, void* taskData);
    /// new CTask(*this).
    IEvent* Copy() override;
    /// delete this.
    void Destroy() override;
    /// Null: a task names no receivers.
    std::list<IEventable*>* GetTargetList() override;

    IModule* GetParentModule() const { return parentModule; }
    void SetTimeout(uint16_t value) { timeout = value; }
    uint16_t GetTimeout() const { return timeout; }
    void SetEventsQueue(IEventsQueue* queue) { eventsQueue = queue; }
    IEventsQueue* GetEventsQueue() const { return eventsQueue; }
    void SetPriority(uint16_t value) { priority = value; }
    uint16_t GetPriority() const { return priority; }
    void SetThreadIndex(uint8_t value) { threadIndex = value; }
    uint8_t GetThreadIndex() const { return threadIndex; }
    int64_t GetLastExecutionDate() const { return lastExecutionDate; }
    uint16_t GetDynamicPriority() const { return dynamicPriority; }
    bool GetEnabled() const { return enabled; }
    uint32_t GetFlags() const { return flags; }
    void SetFlags(uint32_t value) { flags = value; }
    void AddFlags(uint32_t bits) { flags |= bits; }
    void RemoveFlags(uint32_t bits) { flags &= ~bits; }
    /// True when every given bit is set (0 gives true).
    bool HasFlags(uint32_t bits) const { return (flags & bits) == bits; }

protected:
    int64_t lastExecutionDate;
    uint16_t dynamicPriority;
    uint16_t timeout;
    IEventsQueue* eventsQueue;
    uint16_t priority;
    uint8_t threadIndex;
    IModule* parentModule;
    bool enabled;
    uint32_t flags;
};

}

#endif
