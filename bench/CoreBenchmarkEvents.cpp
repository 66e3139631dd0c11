// Hand-over of events from posters to their receiver through the root
// module's queue, beside a plain mutex-guarded deque doing the same work:
// allocate the event, queue it, take it out, deliver it, destroy it.

#include <Core/Event.h>
#include <Core/Notifiable.h>
#include <Core/ParentModule.h>

#include <benchmark/benchmark.h>

#include "bench/BenchmarkPairs.h"

#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace
{

// Times two ways of passing a batch of events to a receiver on a single thread. Both sides post
// the whole batch before draining it, so the queue grows to 256 events and is emptied again in
// each timed round. The receiver adds up event IDs, and that sum is handed to the benchmark
// library at the end so the deliveries count as used.
const int kBatch = 256;

/// Counts what reaches it.
class CCountingNotifiable : public Core::CNotifiable
{
public:
    int RaiseEvent(Core::IEvent* event) override
    {
        // Reads the event, so a delivery does real work: one batch with IDs 0 to 255 adds 32640.
        delivered += event->GetID();
        return 0;
    }
    int PostEvent(Core::IEvent*) override { return 0; }
    int RegisterParentModule(Core::IModule*) override { return 0; }
    long long delivered = 0;
};

void RootQueue(benchmark::State& state)
{
    Core::CParentModule root;
    root._CreateDefaultEventsQueue();
    CCountingNotifiable receiver;
    for (auto _ : state)
    {
        for (int i = 0; i < kBatch; ++i)
        {
            Core::CEvent* event = new Core::CEvent();
            event->SetID(i);
            event->SetType(0x101);
            root.PostEvent(event, &receiver);
        }
        root._ProcessQueueEvents();
    }
    benchmark::DoNotOptimize(receiver.delivered);
}

void MutexDeque(benchmark::State& state)
{
    std::mutex lock;
    std::deque<Core::IEvent*> queue;
    CCountingNotifiable receiver;
    for (auto _ : state)
    {
        for (int i = 0; i < kBatch; ++i)
        {
            Core::CEvent* event = new Core::CEvent();
            event->SetID(i);
            event->SetType(0x101);
            // The deque holds bare event pointers, so the receiver travels inside the event and is
            // read back at delivery.
            event->SetCurrentHandlingInterface(&receiver);
            std::lock_guard<std::mutex> guard(lock);
            queue.push_back(event);
        }
        for (;;)
        {
            Core::IEvent* event;
            {
                // The lock covers only the empty check and the pop; it is released before
                // RaiseEvent runs, and also when the break ends the drain.
                std::lock_guard<std::mutex> guard(lock);
                if (queue.empty())
                    break;
                event = queue.front();
                queue.pop_front();
            }
            event->GetCurrentHandlingInterface()->RaiseEvent(event);
            event->Destroy();
        }
    }
    benchmark::DoNotOptimize(receiver.delivered);
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    return BenchSupport::RunPairs(argc, argv,
                                  { { "Event hand-over", "RootQueue", RootQueue, "MutexDeque", MutexDeque } },
                                  "root queue/mutex deque", 2.00);
}
