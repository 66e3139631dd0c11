#ifndef CORE_OS_CLOCK_H
#define CORE_OS_CLOCK_H

#include <cstdint>

namespace Core
{
namespace Os
{

/// Milliseconds since an arbitrary start (the first call in the process);
/// never goes back.
int64_t GetTickCount();

/// Sleeps the calling thread for about `milliseconds`.
void SleepMs(unsigned int milliseconds);

}
}

#endif
