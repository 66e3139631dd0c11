#ifndef TESTS_SUPPORT_ALLOCATIONCOUNTER_H
#define TESTS_SUPPORT_ALLOCATIONCOUNTER_H

// Counts the live allocations of the global operator new, to show that a
// refused call leaves nothing behind. It replaces the program's global
// operator new and delete: include it in one source file of a test program
// only.

#include <atomic>
#include <cstdlib>
#include <new>

namespace TestSupport
{

/// Allocations made through operator new and not yet deleted.
inline std::atomic<long>& LiveAllocations()
{
    static std::atomic<long> count(0);
    return count;
}

}

void* operator new(std::size_t size)
{
    void* memory = std::malloc(size ? size : 1);
    if (memory == nullptr)
        throw std::bad_alloc();
    ++TestSupport::LiveAllocations();
    return memory;
}

void operator delete(void* memory) noexcept
{
    if (memory == nullptr)
        return;
    --TestSupport::LiveAllocations();
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    operator delete(memory);
}

#endif
