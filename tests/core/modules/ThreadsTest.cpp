// Threads that end or withdraw themselves: a task removing itself from its
// own run, a thread record stopped or deleted by its own thread. Each test
// is bounded: a deadlock ends the process as a failure instead of hanging.

#include <Core/MultithreadedParentModule.h>
#include <Core/Task.h>
#include <Core/Threaded.h>
#include <Core/ThreadedChildModule.h>

#include <gtest/gtest.h>

#include "tests/support/ProcessWatchdog.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace
{

using namespace std::chrono_literals;

/// Waits up to `limit` for `condition`; true when it came true.
template <class Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit = 5000ms)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

/// A task that withdraws itself from the worker on its first run.
class CSelfRemovingTask : public Core::CTask
{
public:
    explicit CSelfRemovingTask(Core::CMultithreadedParentModule& theRoot) : root(theRoot) {}

    int Execute(int64_t time, void* taskData) override
    {
        root.RemoveTask(this);
        ++runs;
        return CTask::Execute(time, taskData);
    }

    Core::CMultithreadedParentModule& root;
    std::atomic<int> runs{0};
};

TEST(Tasks, ATaskMayRemoveItselfFromItsOwnRun)
{
    TestSupport::ProcessWatchdog watchdog("Tasks.ATaskMayRemoveItselfFromItsOwnRun", std::chrono::seconds(20));
    Core::CMultithreadedParentModule root;
    CSelfRemovingTask task(root);
    root.AddTask(&task);
    root.CreateThreadedQueues();
    root.StartFeedingTasksToQueues();

    root.FeedTasksToQueues();
    ASSERT_TRUE(WaitFor([&] { return task.runs == 1; })) << "the worker hangs in RemoveTask";

    // Removed: later feedings do not run it again.
    for (int i = 0; i < 3; ++i)
    {
        root.FeedTasksToQueues();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(task.runs, 1);
    root.DestroyThreadedQueues();
}

/// A thread record whose body stops its own thread, then waits to be asked.
class CStopsItself : public Core::CThreaded
{
public:
    ~CStopsItself() override { StopThread(); }

    std::atomic<int> runs{0};
    std::atomic<int> stopResult{-1};

protected:
    void ThreadMain() override
    {
        ++runs;
        stopResult = StopThread();
        while (!IsStopRequested())
            std::this_thread::sleep_for(1ms);
    }
};

TEST(Threaded, AThreadStoppedFromItselfEndsAndStartsAgain)
{
    TestSupport::ProcessWatchdog watchdog("Threaded.AThreadStoppedFromItselfEndsAndStartsAgain", std::chrono::seconds(20));
    CStopsItself* threaded = new CStopsItself();
    ASSERT_EQ(threaded->StartThread(), 0);
    ASSERT_TRUE(WaitFor([&] { return threaded->runs == 1 && !threaded->IsThreadRunning(); }));
    EXPECT_EQ(threaded->stopResult, 0) << "asking from its own thread is a valid stop";

    ASSERT_EQ(threaded->StartThread(), 0);
    EXPECT_TRUE(WaitFor([&] { return threaded->runs == 2; })) << "a thread that stopped itself never starts again";
    delete threaded;   // joins from here
}

/// The kernel's id of the thread that deletes its own object, set by that
/// thread before the delete.
std::atomic<long> endingThread{0};

/// A thread record that deletes itself from its own thread; `finished` is
/// set once the delete returned.
class CDeletesItself : public Core::CThreaded
{
public:
    explicit CDeletesItself(std::atomic<bool>& theFinished) : finished(theFinished) {}

protected:
    void ThreadMain() override
    {
        std::atomic<bool>& done = finished;
        endingThread = static_cast<long>(::syscall(SYS_gettid));
        delete this;
        done = true;
    }

private:
    std::atomic<bool>& finished;
};

/// A threaded module that ends itself (which deletes it) from its own
/// update, on its own thread.
class CEndsItself : public Core::CThreadedChildModule
{
public:
    explicit CEndsItself(std::atomic<bool>& theFinished) : finished(theFinished) {}

    int UpdateModule(int64_t) override
    {
        std::atomic<bool>& done = finished;
        endingThread = static_cast<long>(::syscall(SYS_gettid));
        EndModule();
        done = true;
        return 0;
    }

private:
    std::atomic<bool>& finished;
};

/// Whether the thread of that kernel id is still one of the process's.
bool ThreadAlive(long id) { return std::filesystem::exists("/proc/self/task/" + std::to_string(id)); }

/// Starts what `make` returns, which deletes itself on its own thread, and
/// exits the process with 0 once that delete returned and the thread is
/// gone; a std::terminate or a memory error past the delete ends the
/// process first, some other way.
void RunAndExit(Core::IThreaded* (*make)(std::atomic<bool>&))
{
    static std::atomic<bool> finished{false};
    make(finished)->StartThread();
    // The thread itself is watched, not a count of threads: a thread joined
    // a moment ago may still be listed, and a sanitizer keeps helpers.
    const bool ended = WaitFor([] { return finished.load(); }) && WaitFor([] { return !ThreadAlive(endingThread); });
    std::_Exit(ended ? 0 : 3);
}

TEST(ThreadedDeathTest, AThreadMayDeleteItsOwnObject)
{
    // The thread runs inside the child process, which must end cleanly.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunAndExit([](std::atomic<bool>& f) -> Core::IThreaded* { return new CDeletesItself(f); }),
                ::testing::ExitedWithCode(0), "")
        << "a thread record";
    EXPECT_EXIT(RunAndExit([](std::atomic<bool>& f) -> Core::IThreaded* { return new CEndsItself(f); }),
                ::testing::ExitedWithCode(0), "")
        << "a threaded module";
}

}
