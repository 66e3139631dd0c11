#ifndef CORE_THREADED_H
#define CORE_THREADED_H

#include <atomic>
#include <mutex>
#include <thread>

namespace Core
{

/// Something that runs on a thread of its own. The core library recognises
/// threaded modules by this interface.
class IThreaded
{
public:
    virtual ~IThreaded() {}

    /// Starts the thread; 0 on success, also when it already runs.
    virtual int StartThread() = 0;
    /// Asks the thread to stop and waits for it; 0 on success.
    virtual int StopThread() = 0;
    /// True while the thread runs.
    virtual bool IsThreadRunning() const = 0;
};

/// The thread record: starts ThreadMain on a new thread and stops it.
class CThreaded : public IThreaded
{
public:
    CThreaded();
    CThreaded(const CThreaded&) = delete;
    CThreaded& operator=(const CThreaded&) = delete;
    /// Stops the thread and waits for it; deleted by its own thread, lets
    /// the thread finish on its own.
    ~CThreaded() override;

    /// Starts the thread; one that ended or stopped itself is waited for and
    /// started anew.
    int StartThread() override;
    /// Asks the thread to stop and waits for it; from the thread itself it
    /// only asks (the body returns at its next check).
    int StopThread() override;
    /// True while the thread's body runs.
    bool IsThreadRunning() const override;

    /// The scheduling priority the thread asks for (2 is the highest normal
    /// priority); applied on a best-effort basis.
    void SetThreadPriority(int priority) { threadPriority = priority; }
    int GetThreadPriority() const { return threadPriority; }

protected:
    /// The thread's body; it returns once IsStopRequested() turns true.
    virtual void ThreadMain() = 0;
    /// True once StopThread has asked the thread to end.
    bool IsStopRequested() const { return stopRequested.load(); }
    /// True on a thread whose object that very thread deleted: its body must
    /// return at once, touching no member.
    static bool IsDeletedByThisThread();

private:
    void Run();
    /// True on the thread this object started.
    bool IsOwnThread() const;

    std::thread thread;
    std::mutex startLock;   ///< held while StartThread stores the new thread
    std::atomic<bool> running;
    std::atomic<bool> stopRequested;
    int threadPriority;
};

}

#endif
