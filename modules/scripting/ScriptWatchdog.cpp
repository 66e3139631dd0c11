#include "scripting/ScriptWatchdog.h"

#include "scripting/StateRecord.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace Quillex
{

namespace
{

/// The watched records and the thread that watches them.
struct CWatchdogState
{
    std::mutex lock;
    std::condition_variable wake;
    std::vector<CStateRecord*> records;
    std::thread thread;
    /// The thread of this number runs; a new number tells the old one to end.
    std::uint64_t generation = 0;
};

/// Never destroyed: a state may be closed by a static destructor after this
/// library's own statics are gone, and the thread must not find a freed lock.
CWatchdogState& Shared()
{
    static CWatchdogState* state = new CWatchdogState();
    return *state;
}

void WatchLoop(CWatchdogState& shared, std::uint64_t generation)
{
    std::unique_lock<std::mutex> hold(shared.lock);
    while (shared.generation == generation)
    {
        const std::int64_t now = CStateRecord::Now();
        for (CStateRecord* record : shared.records)
            record->InterruptIfLate(now);
        shared.wake.wait_for(hold, std::chrono::milliseconds(CScriptWatchdog::kPollMS));
    }
}

}

void CScriptWatchdog::Watch(CStateRecord& record)
{
    CWatchdogState& shared = Shared();
    std::lock_guard<std::mutex> hold(shared.lock);
    shared.records.push_back(&record);
    if (!shared.thread.joinable())
        shared.thread = std::thread(WatchLoop, std::ref(shared), ++shared.generation);
}

void CScriptWatchdog::Forget(CStateRecord& record)
{
    CWatchdogState& shared = Shared();
    std::thread ending;
    {
        std::lock_guard<std::mutex> hold(shared.lock);
        std::vector<CStateRecord*>& records = shared.records;
        records.erase(std::remove(records.begin(), records.end(), &record), records.end());
        if (!records.empty() || !shared.thread.joinable())
            return;
        ++shared.generation;
        ending = std::move(shared.thread);
    }
    shared.wake.notify_all();
    ending.join();
}

}
