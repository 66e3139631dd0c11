#include <Core/LinkWatch.h>

#include <Core/LifetimeReport.h>

#include <mutex>

namespace Core
{

namespace
{

/// The watch lock (see LinkWatch.h): last in the lock order, nothing called under it.
std::mutex& WatchLock()
{
    static std::mutex lock;
    return lock;
}

}

CLinkWatch& CLinkWatch::operator=(const CLinkWatch& other)
{
    if (this != &other)
        Watch(other.Target(), other.report.load(std::memory_order_acquire));
    return *this;
}

void CLinkWatch::Watch(void* newTarget, const CLifetimeReport* newReport)
{
    // Most watches never change once set: no lock for setting the same again.
    if (newTarget == Target() && newReport == report.load(std::memory_order_acquire))
        return;
    std::lock_guard<std::mutex> held(WatchLock());
    Unlink();
    target.store(newTarget, std::memory_order_release);
    // An object without a destruction report is only pointed at.
    if (newReport == nullptr)
        return;
    report.store(newReport, std::memory_order_release);
    next = newReport->watches.load(std::memory_order_relaxed);
    if (next != nullptr)
        next->previous = this;
    newReport->watches.store(this, std::memory_order_release);
}

void CLinkWatch::Unlink()
{
    const CLifetimeReport* watched = report.load(std::memory_order_relaxed);
    if (watched == nullptr)
        return;
    if (previous != nullptr)
        previous->next = next;
    else
        watched->watches.store(next, std::memory_order_release);
    if (next != nullptr)
        next->previous = previous;
    previous = nullptr;
    next = nullptr;
    report.store(nullptr, std::memory_order_release);
}

void CLinkWatch::EndAll(const CLifetimeReport& object)
{
    std::lock_guard<std::mutex> held(WatchLock());
    while (CLinkWatch* watch = object.watches.load(std::memory_order_relaxed))
    {
        watch->Unlink();
        watch->target.store(nullptr, std::memory_order_release);
    }
}

}
