#include <Core/Threaded.h>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Core
{

namespace
{
/// The object whose body runs on this thread (null on other threads). Kept
/// per thread, so a thread recognises itself without reading the object's
/// std::thread, which its starter may still be assigning; cleared when the
/// object is deleted by that very thread, which must not touch it again.
thread_local const CThreaded* tOwner = nullptr;
}

CThreaded::CThreaded() : running(false), stopRequested(false), threadPriority(0)
{
}

CThreaded::~CThreaded()
{
    stopRequested = true;
    if (!thread.joinable())
        return;
    if (IsOwnThread())
    {
        // Nobody can wait for this thread any more: it finishes on its own,
        // past the end of its body, without touching this object.
        tOwner = nullptr;
        thread.detach();
        return;
    }
    thread.join();
}

int CThreaded::StartThread()
{
    if (thread.joinable())
    {
        // Still running as asked, or asked from the thread itself (which
        // cannot wait for its own end): nothing to start.
        if (IsOwnThread() || (running && !stopRequested))
            return 0;
        // A thread that ended, or stopped itself and is on its way out:
        // wait for its end, then start anew.
        thread.join();
    }
    stopRequested = false;
    running = true;
    try
    {
        std::lock_guard<std::mutex> lock(startLock);
        thread = std::thread(&CThreaded::Run, this);
    }
    catch (...)
    {
        running = false;
        return 1;
    }
    return 0;
}

int CThreaded::StopThread()
{
    stopRequested = true;
    // A thread cannot wait for itself: from its own thread this only asks,
    // and the thread stays joinable so that whoever stops or deletes the
    // object from another thread waits for the body to return.
    if (thread.joinable() && !IsOwnThread())
        thread.join();
    return 0;
}

bool CThreaded::IsThreadRunning() const
{
    return running.load();
}

bool CThreaded::IsOwnThread() const
{
    return tOwner == this;
}

bool CThreaded::IsDeletedByThisThread()
{
    return tOwner == nullptr;
}

void CThreaded::Run()
{
    tOwner = this;
    // The body may stop or delete this object: not before StartThread has
    // finished storing the thread.
    {
        std::lock_guard<std::mutex> lock(startLock);
    }
    // Priority 2 asks for the highest normal priority: a lower nice value
    // for this thread. An unprivileged process may not raise it; that is
    // not worth stopping for.
    if (threadPriority > 0)
        setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), -5 * threadPriority / 2);
    ThreadMain();
    if (tOwner == this)
        running = false;
}

}
