#ifndef TESTS_SUPPORT_PROCESSWATCHDOG_H
#define TESTS_SUPPORT_PROCESSWATCHDOG_H

// Ends the test process when the code under test hangs (a stuck GL or X
// call cannot be interrupted any other way), so that CI sees a failure
// instead of waiting out its time limit.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace TestSupport
{

class ProcessWatchdog
{
public:
    /// Starts watching; `what` names the test in the message.
    ProcessWatchdog(std::string what, std::chrono::seconds limit)
        : thread([this, what, limit] {
              std::unique_lock<std::mutex> lock(mutex);
              if (!finished.wait_for(lock, limit, [this] { return done; }))
              {
                  std::fprintf(stderr, "%s hung for %lld s; giving up\n", what.c_str(),
                               static_cast<long long>(limit.count()));
                  std::fflush(stderr);
                  std::_Exit(EXIT_FAILURE);
              }
          })
    {
    }
    ProcessWatchdog(const ProcessWatchdog&) = delete;
    ProcessWatchdog& operator=(const ProcessWatchdog&) = delete;

    /// Stops watching.
    ~ProcessWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        finished.notify_all();
        thread.join();
    }

private:
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread thread;
};

}

#endif
