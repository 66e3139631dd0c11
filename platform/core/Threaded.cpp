#include <Core/Threaded.h>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Core
{

CThreaded::CThreaded() : running(false), stopRequested(false), threadPriority(0)
{
}

CThreaded::~CThreaded()
{
    StopThread();
}

int CThreaded::StartThread()
{
    if (thread.joinable())
        return 0;
    stopRequested = false;
    running = true;
    try
    {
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
    if (thread.joinable())
    {
        if (thread.get_id() == std::this_thread::get_id())
            return 1;   // a thread cannot wait for itself
        thread.join();
    }
    return 0;
}

bool CThreaded::IsThreadRunning() const
{
    return running.load();
}

void CThreaded::Run()
{
    // Priority 2 asks for the highest normal priority: a lower nice value
    // for this thread. An unprivileged process may not raise it; that is
    // not worth stopping for.
    if (threadPriority > 0)
        setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), -5 * threadPriority / 2);
    ThreadMain();
    running = false;
}

}
