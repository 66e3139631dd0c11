// The graphics API object over an application that is not set up: no
// window, no frames but the callback runs the test makes itself. Other
// modules call it from their own threads, so its frame callbacks and its
// detaching must hold up whatever the order of the calls.
#include <gtest/gtest.h>
#include "tests/support/ProcessWatchdog.h"
#include "tests/support/ThrownException.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/facade/GraphicsAPIInterface.h"

#include <Core/Callback.h>
#include <Core/CoreException.h>
#include <Core/os/CriticalSection.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Prismane;
using TestSupport::ExpectCoreException;

namespace
{

/// Counts its runs and runs an optional action each time.
class CCountingCallback : public Core::CCallback
{
public:
    bool CallPre(void*) override
    {
        ++runs;
        if (action)
            action();
        return true;
    }
    int runs = 0;
    std::function<void()> action;
};

class GraphicsApiTest : public ::testing::Test
{
protected:
    /// One frame's callback walk, as the frame runs it.
    void RunFrame() { manager.GetListenersManager().RunPreCallbacks(nullptr); }

    CGraphicApplicationManager manager;
    TorvaneApi::CGraphicsAPIInterface api{&manager, manager.GetRenderCriticalSection()};
};

TEST_F(GraphicsApiTest, FrameCallbacksComeAndGoByIdAndRefuseTakenAndUnknownIds)
{
    auto owned = std::make_unique<CCountingCallback>();
    CCountingCallback other;
    api.FrameCallbackAdd(1, owned.get());
    RunFrame();
    EXPECT_EQ(owned->runs, 1);

    struct Case
    {
        const char* what;
        std::function<void()> call;
        int code;
        const char* message;
        const char* function;
    } cases[] = {
        {"taken id", [&] { api.FrameCallbackAdd(1, &other); }, Core::CCoreException::E_ALREADY_EXISTS,
         "A callback with the supplied id already in the list", "CGraphicListenerManager::AddCallback"},
        {"null callback", [&] { api.FrameCallbackAdd(2, nullptr); }, Core::CCoreException::E_ALREADY_EXISTS,
         "A callback with the supplied id already in the list", "CGraphicListenerManager::AddCallback"},
        {"unknown id", [&] { api.FrameCallbackRemove(9); }, Core::CCoreException::E_ITEM_NOT_FOUND,
         "A callback with the supplied id doesnt exist in the list", "CGraphicListenerManager::RemoveCallback"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ExpectCoreException(c.call, c.code, c.message, c.function);
    }

    // The module that made the callback removes it, then deletes it: no
    // frame reaches the freed callback.
    api.FrameCallbackRemove(1);
    owned.reset();
    RunFrame();
    EXPECT_EQ(other.runs, 0);
    ExpectCoreException([&] { api.FrameCallbackRemove(1); }, Core::CCoreException::E_ITEM_NOT_FOUND,
                        "A callback with the supplied id doesnt exist in the list",
                        "CGraphicListenerManager::RemoveCallback");
}

TEST_F(GraphicsApiTest, ACallbackMayRemoveItselfAndOthersThroughTheApiDuringTheWalk)
{
    CCountingCallback once, doomed, after;
    once.action = [&] {
        api.FrameCallbackRemove(1);
        api.FrameCallbackRemove(2);
    };
    api.FrameCallbackAdd(1, &once);
    api.FrameCallbackAdd(2, &doomed);
    api.FrameCallbackAdd(3, &after);
    RunFrame();
    RunFrame();
    EXPECT_EQ(once.runs, 1);
    EXPECT_EQ(doomed.runs, 0);
    EXPECT_EQ(after.runs, 2);
    api.FrameCallbackRemove(3);
}

TEST_F(GraphicsApiTest, ADetachedObjectRefusesEveryCallAndHasASectionOfItsOwn)
{
    CCountingCallback callback;
    api.Detach();
    EXPECT_NE(api.GetCriticalSection(), manager.GetRenderCriticalSection());
    const std::vector<std::function<void()>> calls = {
        [&] { api.FrameCallbackAdd(1, &callback); },
        [&] { api.FrameCallbackRemove(1); },
        [&] { api.NodeGet("SceneRoot"); },
    };
    for (const auto& call : calls)
        EXPECT_EQ(TestSupport::Thrown(call).GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
    EXPECT_FALSE(manager.GetListenersManager().HasCallback(1));
    api.EnterContext();
    EXPECT_TRUE(api.GetCriticalSection()->IsOwnedByCurrentThread());
    EXPECT_FALSE(manager.GetRenderCriticalSection()->IsOwnedByCurrentThread());
    api.LeaveContext();
}

// A thread waits to enter the render section while Detach waits too; when
// Detach gets in first and switches, the waiting thread must end up in the
// section it will later leave, never stay in the render section for good.
TEST(GraphicsApiDetachTest, AThreadWaitingToEnterWhileDetachingLeavesEveryLockFree)
{
    TestSupport::ProcessWatchdog watchdog("graphics API detach test", std::chrono::seconds(120));
    using namespace std::chrono_literals;
    for (int round = 0; round < 10; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        CGraphicApplicationManager manager;
        Core::Os::CCriticalSection& render = *manager.GetRenderCriticalSection();
        TorvaneApi::CGraphicsAPIInterface api(&manager, &render);
        std::atomic<bool> holding{false};
        bool waiterHeldItsContext = false;

        std::thread holder([&] {
            api.EnterContext();
            holding = true;
            // Detach, then the waiter, queue up behind this hold.
            std::this_thread::sleep_for(60ms);
            api.LeaveContext();
        });
        while (!holding)
            std::this_thread::yield();
        std::thread detacher([&] { api.Detach(); });
        std::this_thread::sleep_for(20ms);
        std::thread waiter([&] {
            api.EnterContext();
            waiterHeldItsContext = api.GetCriticalSection()->IsOwnedByCurrentThread();
            api.LeaveContext();
        });
        holder.join();
        detacher.join();
        waiter.join();

        EXPECT_TRUE(waiterHeldItsContext);
        EXPECT_NE(api.GetCriticalSection(), &render);
        // Nobody may still hold the render section: the manager is about to go.
        ASSERT_TRUE(render.TryEnter()) << "a thread left the render section held";
        render.Leave();
    }
}

TEST(CriticalSectionOwnerTest, OnlyTheHoldingThreadReadsAsOwner)
{
    Core::Os::CCriticalSection section;
    EXPECT_FALSE(section.IsOwnedByCurrentThread());
    section.Enter();
    section.Enter();
    section.Leave();
    EXPECT_TRUE(section.IsOwnedByCurrentThread()) << "still held once";
    bool ownedElsewhere = true;
    std::thread([&] { ownedElsewhere = section.IsOwnedByCurrentThread(); }).join();
    EXPECT_FALSE(ownedElsewhere);
    section.Leave();
    EXPECT_FALSE(section.IsOwnedByCurrentThread());
}

}
