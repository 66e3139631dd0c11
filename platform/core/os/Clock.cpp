#include <Core/os/Clock.h>

#include <chrono>
#include <thread>

namespace Core
{
namespace Os
{

int64_t GetTickCount()
{
    // A monotonic clock, so that changing the wall clock never makes the
    // engine's time jump.
    static const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
}

void SleepMs(unsigned int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}
}
