#ifndef TESTS_SUPPORT_MEMORYLOG_H
#define TESTS_SUPPORT_MEMORYLOG_H

// A log that keeps every line in memory, written from any thread, and a
// wait for a condition another thread makes true.

#include <Core/Log.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace TestSupport
{

class CMemoryLog : public Core::ILog
{
public:
    int Write(const std::string& line, int) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        text += line;
        return 0;
    }
    void SetLogLevel(int) override {}
    /// Every line written so far.
    std::string Text() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return text;
    }

private:
    mutable std::mutex mutex;
    std::string text;
};

/// Polls condition until it holds (true) or the limit passes (false).
inline bool WaitFor(const std::function<bool()>& condition,
                    std::chrono::milliseconds limit = std::chrono::seconds(30))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}

#endif
