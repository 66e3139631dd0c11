#ifndef CORE_MULTITHREADEDPARENTMODULE_H
#define CORE_MULTITHREADEDPARENTMODULE_H

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include <Core/ParentModule.h>

namespace Core
{
class CTask;

/// A parent module with a worker thread for tasks: modules register tasks
/// (in RegisterTasks) and the main loop hands every enabled task whose
/// timeout has passed to the worker, which runs it.
class CMultithreadedParentModule : public CParentModule
{
public:
    CMultithreadedParentModule();
    ~CMultithreadedParentModule() override;

    /// Starts the worker, then runs the main loop.
    int RunModule(void* argument) override;
    /// Stops the worker, then ends like every parent module.
    int EndModule() override;

    /// Adds a task (not owned); its timeout is the milliseconds between runs.
    void AddTask(CTask* task);
    /// Withdraws a task; waits while the worker runs it, unless the task
    /// withdraws itself from its own Execute.
    void RemoveTask(CTask* task);

    /// Marks the start of the main loop's feeding.
    virtual int StartFeedingTasksToQueues();
    /// Hands the due tasks to the worker; called once per loop.
    virtual int FeedTasksToQueues();
    /// Marks the end of the feeding.
    virtual int EndFeedingTasksToQueues();
    /// Starts the worker thread.
    virtual int CreateThreadedQueues();
    /// Stops and joins the worker thread.
    virtual int DestroyThreadedQueues();

protected:
    /// Feeds the due tasks to the worker.
    void OnMainLoopTick() override;

private:
    void WorkerMain();

    struct TaskEntry
    {
        CTask* task;
        int64_t lastRun;
        bool due;
    };

    std::vector<TaskEntry> tasks;
    std::mutex taskLock;
    std::condition_variable taskSignal;
    std::thread worker;
    CTask* runningTask = nullptr;   ///< the task the worker runs now
    std::thread::id workerId;       ///< the worker's thread while it runs; guarded by taskLock
    bool workerStop;
    bool feeding;
};

}

#endif
