#ifndef CORE_OS_CRITICALSECTION_H
#define CORE_OS_CRITICALSECTION_H

#include <atomic>
#include <mutex>
#include <thread>

namespace Core
{
namespace Os
{

/// A re-entrant lock: the thread that holds it may enter again, and must
/// leave as many times as it entered.
class CCriticalSection
{
public:
    CCriticalSection();
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;
    ~CCriticalSection();

    void Enter();
    void Leave();
    /// Enters when that is possible without waiting; true when entered.
    bool TryEnter();
    /// True while the calling thread holds the section (any depth). Other
    /// threads' holds answer false, so code that must run under the section
    /// can check that it does.
    bool IsOwnedByCurrentThread() const { return owner.load() == std::this_thread::get_id(); }
    /// True while some thread waits in Enter.
    bool HasWaiters() const { return waiting.load() > 0; }
    /// Lets the threads that wait in Enter take the section before the
    /// caller takes it again, waiting at most `mostMilliseconds` for them. A
    /// loop that leaves the section and enters it again at once (a render
    /// loop whose frames take longer than their pace on a busy machine)
    /// calls this between: a woken waiter needs a moment on a processor to
    /// take the lock, and without one the loop takes it back each time. A
    /// thread that holds the section returns at once.
    void YieldToWaiters(int mostMilliseconds);

private:
    /// Records the calling thread as owner on its outermost entry.
    void NoteEntered();

    std::recursive_mutex mutex;
    /// The holding thread; an empty id while free. Written only by the
    /// holder, read by anyone.
    std::atomic<std::thread::id> owner;
    /// How deep the holder has entered; touched only by the holder.
    int depth;
    /// How many threads wait in Enter now.
    std::atomic<int> waiting{0};
};

/// Holds a critical section for the lifetime of the object.
class CScopedLock
{
public:
    explicit CScopedLock(CCriticalSection& theSection) : section(theSection) { theSection.Enter(); }
    CScopedLock(const CScopedLock&) = delete;
    CScopedLock& operator=(const CScopedLock&) = delete;
    ~CScopedLock() { section.Leave(); }

private:
    CCriticalSection& section;
};

}
}

#endif
