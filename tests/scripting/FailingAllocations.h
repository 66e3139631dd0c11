#ifndef TESTS_SCRIPTING_FAILINGALLOCATIONS_H
#define TESTS_SCRIPTING_FAILINGALLOCATIONS_H

// The engine's heap running out, on demand: while a scope of this kind is
// alive, the program's operator new fails (std::bad_alloc) on the calling
// thread once a given number of allocations have succeeded, and on every one
// after. The test program replaces the global operator new for this, so
// every library it loads allocates through it; outside a scope it is plain
// malloc.

#include <cstddef>

namespace TestSupport
{

class CFailingAllocations
{
public:
    /// Lets `succeeding` more allocations of this thread through, then
    /// refuses them until the scope ends.
    explicit CFailingAllocations(std::size_t succeeding);
    ~CFailingAllocations();
    CFailingAllocations(const CFailingAllocations&) = delete;
    CFailingAllocations& operator=(const CFailingAllocations&) = delete;

    /// How many allocations were refused so far in this scope.
    static std::size_t Refused();
};

}

#endif
