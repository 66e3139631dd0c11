#ifndef CORE_OS_CRITICALSECTION_H
#define CORE_OS_CRITICALSECTION_H

#include <mutex>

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

private:
    std::recursive_mutex mutex;
};

/// Holds a critical section for the lifetime of the object.
class CScopedLock
{
public:
    explicit CScopedLock(CCriticalSection& section) : section(section) { section.Enter(); }
    CScopedLock(const CScopedLock&) = delete;
    CScopedLock& operator=(const CScopedLock&) = delete;
    ~CScopedLock() { section.Leave(); }

private:
    CCriticalSection& section;
};

}
}

#endif
