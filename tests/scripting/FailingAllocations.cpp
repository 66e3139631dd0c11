/*
 * Replaces the program's global operator new and delete with malloc and free, behind a countdown
 * kept per thread. The scope's constructor arms it, Allocate spends one count per request and
 * throws at zero, and the destructor disarms it.
 */
#include "tests/scripting/FailingAllocations.h"

#include <cstdlib>
#include <new>

namespace
{

/// Per thread: other threads of the program (loggers, Ogre) allocate as usual.
thread_local bool active = false;
thread_local std::size_t left = 0;
thread_local std::size_t refused = 0;

void* Allocate(std::size_t size)
{
    if (active)
    {
        if (left == 0)
        {
            ++refused;
            throw std::bad_alloc();
        }
        --left;
    }
    // malloc(0) may return null, which would pass for exhaustion here, so a zero-size request asks
    // for one byte.
    if (void* block = std::malloc(size != 0 ? size : 1))
        return block;
    throw std::bad_alloc();
}

}

namespace TestSupport
{

CFailingAllocations::CFailingAllocations(std::size_t succeeding)
{
    left = succeeding;
    refused = 0;
    active = true;
}

CFailingAllocations::~CFailingAllocations() { active = false; }

std::size_t CFailingAllocations::Refused() { return refused; }

}

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
