/*
 * Runs timed tasks on one worker thread beside the module's main loop. Each loop tick calls
 * FeedTasksToQueues, which marks tasks whose timeout has passed as due and signals the worker;
 * WorkerMain takes them one at a time and executes them. The task list, the due marks and
 * runningTask are shared under taskLock, which is released while a task executes. RunModule starts
 * the worker before the loop and joins it afterwards.
 */
#include <Core/MultithreadedParentModule.h>

#include <Core/Log.h>
#include <Core/Task.h>
#include <Core/os/Clock.h>

#include "platform/core/ExceptionText.h"

#include <algorithm>

namespace Core
{

CMultithreadedParentModule::CMultithreadedParentModule() : workerStop(false), feeding(false)
{
}

CMultithreadedParentModule::~CMultithreadedParentModule()
{
    // A std::thread destroyed while still joinable ends the process, so the worker is joined here
    // at the latest.
    DestroyThreadedQueues();
}

int CMultithreadedParentModule::RunModule(void* argument)
{
    CreateThreadedQueues();
    StartFeedingTasksToQueues();
    const int result = CParentModule::RunModule(argument);
    EndFeedingTasksToQueues();
    DestroyThreadedQueues();
    return result;
}

int CMultithreadedParentModule::EndModule()
{
    DestroyThreadedQueues();
    return CParentModule::EndModule();
}

void CMultithreadedParentModule::AddTask(CTask* task)
{
    if (task == nullptr)
        return;
    std::lock_guard<std::mutex> lock(taskLock);
    // Starting lastRun at the present makes a new task wait one full timeout before its first run.
    tasks.push_back(TaskEntry{ task, Os::GetTickCount(), false });
}

void CMultithreadedParentModule::RemoveTask(CTask* task)
{
    std::unique_lock<std::mutex> lock(taskLock);
    // A task that withdraws itself from its own Execute runs on the worker:
    // waiting for that run to end would wait for ourselves. The worker no
    // longer touches the task once Execute returns.
    if (std::this_thread::get_id() != workerId)
        taskSignal.wait(lock, [&] { return runningTask != task; });
    tasks.erase(std::remove_if(tasks.begin(), tasks.end(), [task](const TaskEntry& e) { return e.task == task; }),
                tasks.end());
}

int CMultithreadedParentModule::StartFeedingTasksToQueues()
{
    feeding = true;
    return 0;
}

int CMultithreadedParentModule::FeedTasksToQueues()
{
    if (!feeding)
        return 0;
    bool any = false;
    {
        std::lock_guard<std::mutex> lock(taskLock);
        const int64_t now = Os::GetTickCount();
        for (TaskEntry& entry : tasks)
        {
            // With a timeout of 100, a task added at 1000 is left alone at 1090 and marked at
            // 1105; its next turn then comes at 1205 or later. A task still marked is skipped, so
            // missed turns do not pile up.
            if (!entry.due && entry.task->GetEnabled() && now - entry.lastRun >= entry.task->GetTimeout())
            {
                entry.due = true;
                entry.lastRun = now;
                any = true;
            }
        }
    }
    if (any)
        taskSignal.notify_all();
    return 0;
}

int CMultithreadedParentModule::EndFeedingTasksToQueues()
{
    feeding = false;
    return 0;
}

int CMultithreadedParentModule::CreateThreadedQueues()
{
    // A second call while the worker exists does nothing; assigning over a joinable std::thread
    // would end the process.
    if (worker.joinable())
        return 0;
    workerStop = false;
    worker = std::thread(&CMultithreadedParentModule::WorkerMain, this);
    return 0;
}

int CMultithreadedParentModule::DestroyThreadedQueues()
{
    {
        std::lock_guard<std::mutex> lock(taskLock);
        // Set under the lock, so the worker cannot miss the signal between testing the flag and
        // going to sleep. A running task finishes first, but tasks still marked as due are not
        // run.
        workerStop = true;
    }
    taskSignal.notify_all();
    if (worker.joinable())
        worker.join();
    return 0;
}

void CMultithreadedParentModule::OnMainLoopTick()
{
    FeedTasksToQueues();
}

void CMultithreadedParentModule::WorkerMain()
{
    std::unique_lock<std::mutex> lock(taskLock);
    workerId = std::this_thread::get_id();
    while (!workerStop)
    {
        auto due = std::find_if(tasks.begin(), tasks.end(), [](const TaskEntry& e) { return e.due; });
        if (due == tasks.end())
        {
            taskSignal.wait(lock);
            continue;
        }
        // Cleared before the run, so a tick during a long run can mark the task again.
        due->due = false;
        // The pointer is copied because the list may change once the lock is released, which would
        // leave the iterator unusable.
        CTask* task = due->task;
        runningTask = task;
        lock.unlock();
        try
        {
            task->Execute(Os::GetTickCount(), task->GetData());
        }
        catch (...)
        {
            // A failing task must not take the worker down; the next
            // feeding runs it again.
            _LogMessage("A task failed: " + DescribeCurrentException(), LMT_ERROR);
        }
        lock.lock();
        runningTask = nullptr;
        // Wakes a RemoveTask that is waiting for this run to end.
        taskSignal.notify_all();
    }
    workerId = std::thread::id();
}

}
