// Events queues: order, ownership of queued events, logging, and the
// thread-safe queue under concurrent producers.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <Core/ChildModule.h>
#include <Core/Event.h>
#include <Core/EventsQueue.h>
#include <Core/Log.h>
#include <Core/Notifiable.h>
#include <Core/UnsynkedEventsQueue.h>

#include "tests/support/MemoryLog.h"
#include "tests/support/ReleaseProbe.h"

using namespace Core;
using TestSupport::CCountedEvent;

namespace
{

// Lists the queued IDs from oldest to newest without removing anything. The unsigned index selects
// the overload in which no value stands for "the oldest", and the null given past the end stops
// the loop.
std::vector<int> QueuedIDs(IEventsQueue& queue)
{
    std::vector<int> ids;
    for (unsigned int i = 0; IEvent* event = queue.GetEventFromQueue(i); ++i)
        ids.push_back(event->GetID());
    return ids;
}

}

// Cases in this suite run once for each queue class in QueueTypes, so they hold only what both
// must do. Behaviour of a single class is tested in the plain TEST cases further down.
template <class Queue>
class QueueTest : public ::testing::Test
{
protected:
    /// Queues events with the given IDs.
    void Fill(IEventsQueue& queue, std::initializer_list<int> ids)
    {
        // The queue owns each event from here on, so nothing in the tests deletes them.
        for (int id : ids)
            ASSERT_EQ(0, queue.AddQueueEvent(new CCountedEvent(destroyed, id), nullptr));
    }

    // Belongs to the fixture so that it outlives the queues made in the test bodies, whose
    // destructors still count into it.
    std::atomic<int> destroyed{0};
};

using QueueTypes = ::testing::Types<CEventsQueue, CUnsynkedEventsQueue>;
TYPED_TEST_SUITE(QueueTest, QueueTypes);

TYPED_TEST(QueueTest, KeepsArrivalOrderAndAnswersIndices)
{
    TypeParam queue(nullptr, "Default");
    EXPECT_EQ("Default", queue.GetName());
    EXPECT_EQ(nullptr, queue.GetEventFromQueue(-1));
    this->Fill(queue, {1, 2, 3});

    EXPECT_EQ(3, queue.GetEventsNumber());
    struct Case
    {
        int index;
        int expectedID; // 0: no event
    };
    // With a signed index, -1 means the oldest event, the same one as index 0. Other values
    // outside the queue, here 3 and -2, give null.
    const Case signedCases[] = {{-1, 1}, {0, 1}, {1, 2}, {2, 3}, {3, 0}, {-2, 0}};
    for (const Case& c : signedCases)
    {
        IEvent* event = queue.GetEventFromQueue(c.index);
        EXPECT_EQ(c.expectedID, event ? event->GetID() : 0) << "index " << c.index;
    }
    // The u suffix selects the unsigned overload, which has to agree with the signed one.
    EXPECT_EQ(2, queue.GetEventFromQueue(1u)->GetID());
    EXPECT_EQ(nullptr, queue.GetEventFromQueue(3u));
    EXPECT_EQ(3, queue.GetEventsNumber()); // looking does not remove
}

TYPED_TEST(QueueTest, HandlerIsSetOnlyWhenOneIsGiven)
{
    TypeParam queue;
    CNotifiable first(nullptr, "first"), second(nullptr, "second");
    auto* kept = new CEvent;
    kept->SetCurrentHandlingInterface(&first);
    auto* replaced = new CEvent;
    replaced->SetCurrentHandlingInterface(&first);

    // A null handler leaves the event's own handler in place, while a given one replaces it, as
    // the next call shows.
    EXPECT_EQ(0, queue.AddQueueEvent(kept, nullptr));
    EXPECT_EQ(0, queue.AddQueueEvent(replaced, &second));
    EXPECT_EQ(&first, queue.GetEventFromQueue(0)->GetCurrentHandlingInterface());
    EXPECT_EQ(&second, queue.GetEventFromQueue(1)->GetCurrentHandlingInterface());
}

TYPED_TEST(QueueTest, RemoveDestroysOnlyTheOldestEvent)
{
    TypeParam queue;
    this->Fill(queue, {1, 2, 3});
    EXPECT_EQ(0, queue.RemoveQueueEvent());
    EXPECT_EQ(1, this->destroyed);
    EXPECT_EQ((std::vector<int>{2, 3}), QueuedIDs(queue));
    EXPECT_EQ(0, queue.RemoveQueueEvent());
    EXPECT_EQ(0, queue.RemoveQueueEvent());
    EXPECT_EQ(3, this->destroyed);
    // Removing from an empty queue reports failure and destroys nothing, so the count stays at 3.
    EXPECT_NE(0, queue.RemoveQueueEvent()); // empty
    EXPECT_EQ(3, this->destroyed);
}

TYPED_TEST(QueueTest, EveryEmptyingOperationDestroysWhatIsQueued)
{
    TypeParam queue;
    // Pointers to members of the interface still call the override of the queue under test, so one
    // loop covers the three operations.
    typedef int (IEventsQueue::*Emptying)();
    const Emptying operations[] = {&IEventsQueue::ClearEventsQueue, &IEventsQueue::DestroyUnprocessedQueueEvents,
                                   &IEventsQueue::DestroyEventsQueue};
    int expected = 0;
    for (Emptying operation : operations)
    {
        this->Fill(queue, {1, 2});
        // The counter is never reset: the rounds must bring it to 2, 4 and 6.
        expected += 2;
        EXPECT_EQ(0, (queue.*operation)());
        EXPECT_EQ(expected, this->destroyed);
        EXPECT_EQ(0, queue.GetEventsNumber());
    }
    EXPECT_EQ(0, queue.InitializeEventsQueue()); // usable again
    this->Fill(queue, {3});
    EXPECT_EQ(1, queue.GetEventsNumber());
}

TYPED_TEST(QueueTest, DestructorDestroysRemainingEvents)
{
    {
        // The inner block ends the queue's life before the counter is read.
        TypeParam queue;
        this->Fill(queue, {1, 2, 3});
    }
    EXPECT_EQ(3, this->destroyed);
}

TYPED_TEST(QueueTest, DrainIdiomDeliversEachEventOnceInOrder)
{
    TypeParam queue;
    this->Fill(queue, {10, 20, 30});
    std::vector<int> delivered;
    while (queue.GetEventsNumber() != 0)
    {
        IEvent* event = queue.GetEventFromQueue(-1);
        // The ID must be read before RemoveQueueEvent, which frees the event.
        delivered.push_back(event->GetID());
        queue.RemoveQueueEvent();
    }
    EXPECT_EQ((std::vector<int>{10, 20, 30}), delivered);
    EXPECT_EQ(3, this->destroyed);
}

TYPED_TEST(QueueTest, NullEventIsRefusedAndLoggedOnlyWhenTheOwnerHasALog)
{
    // No owner, and an owner without a log: refused quietly.
    TypeParam orphan(nullptr, "Orphan");
    EXPECT_NE(0, orphan.AddQueueEvent(nullptr, nullptr));
    EXPECT_EQ(0, orphan.GetEventsNumber());

    CChildModule module;
    ASSERT_EQ(nullptr, module.GetLog());
    TypeParam silent(&module, "Silent");
    EXPECT_NE(0, silent.AddQueueEvent(nullptr, nullptr));
    EXPECT_EQ(0, silent.GetEventsNumber());

    TestSupport::CMemoryLog log;
    module.RegisterLogHandler(&log);
    ASSERT_EQ(&log, module.GetLog());
    TypeParam queue(&module, "Default");
    this->Fill(queue, {1});
    queue.RemoveQueueEvent();
    EXPECT_TRUE(log.Lines().empty()); // routine work is not logged

    EXPECT_NE(0, queue.AddQueueEvent(nullptr, nullptr));
    const std::vector<TestSupport::CMemoryLog::Line> writes = log.Lines();
    ASSERT_EQ(1u, writes.size());
    const std::string& text = writes[0].first;
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // with the queue's name.
    EXPECT_EQ(0u, text.rfind("Core - Queue 'Default' ", 0)) << text;
    EXPECT_EQ('\n', text.back());
    EXPECT_EQ(LMT_ERROR, writes[0].second);
    EXPECT_EQ(0, queue.GetEventsNumber());
}

TEST(UnsynkedEventsQueueTest, CopyHoldsItsOwnCopiesOfTheQueuedEvents)
{
    std::atomic<int> destroyed{0};
    {
        CUnsynkedEventsQueue queue(nullptr, "Logic");
        queue.AddQueueEvent(new CCountedEvent(destroyed, 1), nullptr);
        queue.AddQueueEvent(new CCountedEvent(destroyed, 2), nullptr);

        CUnsynkedEventsQueue copy(queue);
        EXPECT_EQ("Logic", copy.GetName());
        EXPECT_EQ((std::vector<int>{1, 2}), QueuedIDs(copy));
        // Equal IDs at different addresses: the copy made new events and shares none, otherwise
        // both queues would free the same ones.
        EXPECT_NE(queue.GetEventFromQueue(0), copy.GetEventFromQueue(0));

        CUnsynkedEventsQueue assigned;
        assigned.AddQueueEvent(new CCountedEvent(destroyed, 9), nullptr);
        assigned = queue;
        EXPECT_EQ(1, destroyed); // what it held before
        EXPECT_EQ((std::vector<int>{1, 2}), QueuedIDs(assigned));
    }
    // Event 9 makes one, and the three queues hold two events each: 1 + 3 * 2 = 7.
    EXPECT_EQ(7, destroyed); // each queue freed its own events exactly once
}

TEST(EventsQueueTest, ConcurrentProducersLoseAndDuplicateNothing)
{
    const int producers = 4;
    const int perProducer = 10000;
    std::atomic<int> destroyed{0};
    CEventsQueue queue(nullptr, "Default");
    std::atomic<int> finished{0};

    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p)
    {
        // The producer number is taken by value, because the loop goes on changing it while the
        // thread runs. It gives each producer its own range of IDs: producer 2 adds 20000 to
        // 29999.
        threads.emplace_back([&, p] {
            for (int i = 0; i < perProducer; ++i)
                queue.AddQueueEvent(new CCountedEvent(destroyed, p * perProducer + i), nullptr);
            ++finished;
        });
    }

    // One consumer drains while the producers are still adding.
    std::vector<int> seen(producers * perProducer, 0);
    // Starts below every ID, so that producer 0's first event, with ID 0, also counts as in order.
    std::vector<int> lastFromProducer(producers, -1);
    bool inOrder = true;
    int outOfRange = 0;
    for (;;)
    {
        // Must be read before the queue is drained. A producer counts itself finished after its
        // last add, so once this is true every event is already queued and the drain below gets
        // them all. Read after the drain, it could miss an event added in between.
        bool allFinished = finished.load() == producers;
        queue.WaitForEvent(10);
        while (queue.GetEventsNumber() != 0)
        {
            // Reading and removing are two separate calls. They concern the same event because
            // only this thread removes, and producers add at the other end.
            int id = queue.GetEventFromQueue(-1)->GetID();
            queue.RemoveQueueEvent();
            // Checked before the ID is used as an index, since a bad one would write outside the
            // vectors.
            if (id < 0 || id >= producers * perProducer)
            {
                ++outOfRange;
                continue;
            }
            ++seen[id];
            int producer = id / perProducer;
            inOrder = inOrder && id > lastFromProducer[producer];
            lastFromProducer[producer] = id;
        }
        if (allFinished)
            break;
    }
    for (std::thread& thread : threads)
        thread.join();

    int missing = 0, duplicated = 0;
    for (int count : seen)
    {
        missing += count == 0;
        duplicated += count > 1;
    }
    EXPECT_EQ(0, outOfRange);
    EXPECT_EQ(0, missing);
    EXPECT_EQ(0, duplicated);
    EXPECT_TRUE(inOrder) << "each producer's events must come out in the order it added them";
    EXPECT_EQ(producers * perProducer, destroyed);
}

TEST(EventsQueueTest, WaitForEventReportsWhetherSomethingIsQueued)
{
    CEventsQueue queue;
    EXPECT_FALSE(queue.WaitForEvent(1));
    queue.AddQueueEvent(new CEvent, nullptr);
    // A timeout of 0 makes this a plain question whether anything is queued.
    EXPECT_TRUE(queue.WaitForEvent(0));
    EXPECT_TRUE(queue.WaitForEvent(100000)); // returns at once: an event is there
}

TEST(EventsQueueTest, WaitIsEndedByAnEventFromAnotherThreadOrByWake)
{
    // Far longer than the 30 seconds each result is waited for, so a wait that ends in time was
    // ended by the event or the wake and not by its own timeout.
    const unsigned int longWait = 10 * 60 * 1000;
    CEventsQueue queue;

    auto waiter = std::async(std::launch::async, [&] { return queue.WaitForEvent(longWait); });
    std::thread producer([&] { queue.AddQueueEvent(new CEvent, nullptr); });
    producer.join();
    ASSERT_EQ(std::future_status::ready, waiter.wait_for(std::chrono::seconds(30)));
    EXPECT_TRUE(waiter.get());
    // Empties the queue again, otherwise the next wait would return true at once without needing
    // the wake.
    queue.RemoveQueueEvent();

    // The wake may come before or after this thread starts to wait, and it must end the wait in
    // both cases.
    auto woken = std::async(std::launch::async, [&] { return queue.WaitForEvent(longWait); });
    queue.Wake();
    std::future_status status = woken.wait_for(std::chrono::seconds(30));
    // The destructor of a future from std::async blocks until its thread ends. Without this event
    // a failing test would sit there for the rest of the long wait.
    if (status != std::future_status::ready)
        queue.AddQueueEvent(new CEvent, nullptr); // release the waiter before failing
    ASSERT_EQ(std::future_status::ready, status);
    EXPECT_FALSE(woken.get()); // woken, nothing queued

    // A wake with nobody waiting is kept for the next wait.
    queue.Wake();
    auto early = std::async(std::launch::async, [&] { return queue.WaitForEvent(longWait); });
    status = early.wait_for(std::chrono::seconds(30));
    if (status != std::future_status::ready)
        queue.AddQueueEvent(new CEvent, nullptr);
    ASSERT_EQ(std::future_status::ready, status);
    EXPECT_FALSE(early.get());
}
