#include <Core/os/CriticalSection.h>

#include <chrono>

namespace Core
{
namespace Os
{

CCriticalSection::CCriticalSection() : owner(std::thread::id()), depth(0) {}

CCriticalSection::~CCriticalSection() {}

void CCriticalSection::NoteEntered()
{
    // A thread only ever compares the owner with its own id, and it always
    // reads its own last store: ordered stores do, without the full fence
    // that would cost every entry and leave.
    if (depth++ == 0)
        owner.store(std::this_thread::get_id(), std::memory_order_release);
}

void CCriticalSection::Enter()
{
    if (!mutex.try_lock())
    {
        waiting.fetch_add(1);
        mutex.lock();
        waiting.fetch_sub(1);
    }
    NoteEntered();
}

void CCriticalSection::Leave()
{
    // The owner is cleared before the lock goes, so no other thread can
    // hold the section while this one still reads as its owner.
    if (--depth == 0)
        owner.store(std::thread::id(), std::memory_order_release);
    mutex.unlock();
}

void CCriticalSection::YieldToWaiters(int mostMilliseconds)
{
    if (IsOwnedByCurrentThread())
        return;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(mostMilliseconds);
    // Sleeping, not spinning: the waiter may need this very processor.
    while (HasWaiters() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

bool CCriticalSection::TryEnter()
{
    if (!mutex.try_lock())
        return false;
    NoteEntered();
    return true;
}

}
}
