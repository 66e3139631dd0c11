#ifndef TESTS_SUPPORT_MEMORYLOG_H
#define TESTS_SUPPORT_MEMORYLOG_H

// A log that keeps every write in memory with its message type, written
// from any thread, and a wait for a condition another thread makes true.

#include <Core/Log.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace TestSupport
{

class CMemoryLog : public Core::ILog
{
public:
    /// One write: its text as given (line break included) and its message type.
    typedef std::pair<std::string, int> Line;

    int Write(const std::string& text, int type) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        lines.emplace_back(text, type);
        return 0;
    }
    void SetLogLevel(int) override {}

    /// Forgets every write so far.
    void Clear()
    {
        std::lock_guard<std::mutex> lock(mutex);
        lines.clear();
    }
    /// Every write so far, in order.
    std::vector<Line> Lines() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return lines;
    }
    /// The texts of every write so far, in order.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const Line& line : Lines())
            texts.push_back(line.first);
        return texts;
    }
    /// Every write so far run together, as a log file would hold it.
    std::string Text() const
    {
        std::string text;
        for (const Line& line : Lines())
            text += line.first;
        return text;
    }
    /// How many writes contain `part`.
    int Count(const std::string& part) const
    {
        const std::vector<Line> all = Lines();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const Line& line) {
            return line.first.find(part) != std::string::npos;
        }));
    }
    /// True when some write contains `part`.
    bool Contains(const std::string& part) const { return Count(part) > 0; }

private:
    mutable std::mutex mutex;
    std::vector<Line> lines;
};

/// Longest a test waits for the engine to get somewhere (an event to reach
/// a window, a layout to finish on the graphics thread): a frame may take a
/// second on a busy machine, so the limit lies far above that and only a
/// fault reaches it; a passing test waits only as long as the work takes.
const std::chrono::seconds kWaitLimit(60);

/// Polls condition until it holds (true) or the limit passes (false).
inline bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = kWaitLimit)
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
