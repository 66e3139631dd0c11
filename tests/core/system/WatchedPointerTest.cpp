// Pointers that become null when their object is destroyed, in either
// order of the two ends and from another thread.

#include <Core/Base.h>
#include <Core/WatchedPointer.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace
{

using Core::CBase;
using Core::CWatchedPointer;

TEST(WatchedPointerTest, EveryWatchOnAnObjectEndsWithIt)
{
    auto object = std::make_unique<CBase>();
    auto other = std::make_unique<CBase>();
    CWatchedPointer<CBase> first(object.get());
    CWatchedPointer<CBase> second;
    second = object.get();
    CWatchedPointer<CBase> copy(first);
    CWatchedPointer<CBase> elsewhere(other.get());
    {
        // A watch ended early leaves the object's list whole.
        CWatchedPointer<CBase> shortLived(object.get());
    }
    object.reset();
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(second.Get(), nullptr);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_EQ(elsewhere.Get(), other.get());

    // Pointed elsewhere, a watch leaves its old object's list.
    auto third = std::make_unique<CBase>();
    elsewhere = third.get();
    other.reset();
    EXPECT_EQ(elsewhere.Get(), third.get());
    elsewhere = nullptr;
    third.reset();
    EXPECT_EQ(elsewhere.Get(), nullptr);
}

TEST(WatchedPointerTest, APartIsHeldUntilItsOwnerGoes)
{
    // The part is an address inside the owner, not an object with a report
    // of its own: only the owner's end clears it.
    struct COwner : CBase
    {
        int part = 0;
    };
    auto owner = std::make_unique<COwner>();
    auto next = std::make_unique<COwner>();
    Core::CWatchedPart watch;
    EXPECT_EQ(watch.Get(), nullptr);
    watch.Set(&owner->part, owner.get());
    Core::CWatchedPart copy(watch);
    EXPECT_EQ(watch.Get(), &owner->part);

    // Set on another owner, the watch no longer ends with the first one.
    watch.Set(&next->part, next.get());
    owner.reset();
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_EQ(watch.Get(), &next->part);
    watch.Reset();
    EXPECT_EQ(watch.Get(), nullptr);
    next.reset();   // the reset watch left the owner's list
}

TEST(WatchedPointerTest, AWatchEndedFirstLeavesTheObjectFreeToGo)
{
    auto object = std::make_unique<CBase>();
    {
        auto watch = std::make_unique<CWatchedPointer<CBase>>(object.get());
        CWatchedPointer<CBase> kept(object.get());
        watch.reset();
    }
    object.reset();
}

TEST(WatchedPointerTest, ObjectsDestroyedOnAnotherThreadClearTheirWatches)
{
    const int kObjects = 500;
    std::vector<std::unique_ptr<CBase>> objects;
    std::vector<std::unique_ptr<CWatchedPointer<CBase>>> watches;
    for (int i = 0; i < kObjects; ++i)
    {
        objects.push_back(std::make_unique<CBase>());
        watches.push_back(std::make_unique<CWatchedPointer<CBase>>(objects.back().get()));
    }
    std::thread destroyer([&] {
        for (auto& object : objects)
            object.reset();
    });
    // Meanwhile the watches end here, racing the objects' ends.
    for (int i = 0; i < kObjects; i += 2)
        watches[i].reset();
    destroyer.join();
    for (int i = 1; i < kObjects; i += 2)
        EXPECT_EQ(watches[i]->Get(), nullptr);
}

}
