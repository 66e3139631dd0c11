// The scoped lock the game's factories take around the render and physics
// sections: every entry is left exactly once, whatever way the block ends.

#include "game/base/CriticalSectionLock.h"

#include <Core/os/CriticalSection.h>

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>

namespace
{

/// Whether another thread can take the section now (and gives it back).
bool FreeForOthers(Core::Os::CCriticalSection& section)
{
    return std::async(std::launch::async, [&] {
               if (!section.TryEnter())
                   return false;
               section.Leave();
               return true;
           }).get();
}

TEST(CriticalSectionLockTest, AnExceptionBetweenTakingAndReleasingLeavesBothSectionsFree)
{
    Core::Os::CCriticalSection graphics, physics;
    try
    {
        Ashgrave::CCriticalSectionLock first(&graphics);
        Ashgrave::CCriticalSectionLock second(&physics);
        EXPECT_FALSE(FreeForOthers(graphics));
        EXPECT_FALSE(FreeForOthers(physics));
        throw std::runtime_error("factory failed");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_TRUE(FreeForOthers(graphics));
    EXPECT_TRUE(FreeForOthers(physics));
}

TEST(CriticalSectionLockTest, NestedLocksOnOneThreadNeitherDeadlockNorLeaveEarly)
{
    Core::Os::CCriticalSection section;
    {
        Ashgrave::CCriticalSectionLock outer(&section);
        {
            Ashgrave::CCriticalSectionLock inner(&section);
            EXPECT_TRUE(inner.IsHeld());
        }
        // The inner lock left its own entry only.
        EXPECT_FALSE(FreeForOthers(section));
    }
    EXPECT_TRUE(FreeForOthers(section));
}

TEST(CriticalSectionLockTest, AnEarlyReleaseIsTheOnlyLeave)
{
    Core::Os::CCriticalSection section;
    Ashgrave::CCriticalSectionLock outer(&section);
    {
        Ashgrave::CCriticalSectionLock released(&section);
        released.Release();
        released.Release();
        EXPECT_FALSE(released.IsHeld());
    }
    // Two releases and a destructor left one entry: the outer one still holds.
    EXPECT_FALSE(FreeForOthers(section));
    outer.Release();
    EXPECT_TRUE(FreeForOthers(section));
    Ashgrave::CCriticalSectionLock none(nullptr);
    EXPECT_FALSE(none.IsHeld());
}

}
