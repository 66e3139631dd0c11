// The ease ramps: linear timers, eased motion, ramps done at once.

#include "game/base/ramps/EaseRamp.h"
#include "game/base/ramps/EaseRampVector.h"

#include <gtest/gtest.h>

namespace
{

using Ashgrave::CEaseRamp;
using Ashgrave::CEaseRampVector;
using TorvaneMath::CVector3;

TEST(EaseRampTest, AConstantSpeedIsALinearTimerThatEndsExactlyAtTheEnd)
{
    CEaseRamp ramp;
    ramp.Start(0.0f, 10.0f, 0.5f, 0.0f, 0.0f, false);
    EXPECT_FALSE(ramp.done);
    EXPECT_EQ(10.0f, ramp.range);
    EXPECT_EQ(5.0f, ramp.Update(1.0f));
    EXPECT_FALSE(ramp.done);
    EXPECT_EQ(10.0f, ramp.Update(1.0f));
    EXPECT_TRUE(ramp.done);
    EXPECT_EQ(1.0f, ramp.progress);
    // Updating a finished ramp keeps answering the end.
    EXPECT_EQ(10.0f, ramp.Update(1.0f));

    // Start resets everything, done included.
    ramp.Start(4.0f, 2.0f, 0.25f, 0.0f, 0.0f, false);
    EXPECT_FALSE(ramp.done);
    EXPECT_EQ(0.0f, ramp.progress);
    EXPECT_EQ(3.0f, ramp.Update(2.0f));
}

TEST(EaseRampTest, SpeedRisesBeforeTheMiddleAndFallsAfterIt)
{
    CEaseRamp ramp;
    ramp.Start(0.0f, 100.0f, 0.0f, 2.0f, 2.0f, false);
    // Below the middle the speed grows first: 0 + 0.5 * 2 = 1, progress 0.5.
    EXPECT_EQ(50.0f, ramp.Update(0.5f));
    EXPECT_EQ(1.0f, ramp.speed);
    // From the middle on it falls: 1 - 0.25 * 2 = 0.5, progress 0.625.
    EXPECT_EQ(62.5f, ramp.Update(0.25f));
    EXPECT_EQ(0.5f, ramp.speed);
    EXPECT_FALSE(ramp.done);

    // A deceleration that stops the ramp early jumps it to the end.
    ramp.Start(0.0f, 10.0f, 1.0f, 0.0f, 4.0f, false);
    EXPECT_FLOAT_EQ(6.0f, ramp.Update(0.6f));
    EXPECT_FALSE(ramp.done);
    EXPECT_EQ(10.0f, ramp.Update(0.3f));
    EXPECT_TRUE(ramp.done);
    EXPECT_FLOAT_EQ(-0.2f, ramp.speed);
}

TEST(EaseRampTest, ARampIsDoneAtOnceWhenItHasNowhereToGoOrNoSpeed)
{
    // Evaluated once at no elapsed time, a ramp without speed is done.
    CEaseRamp still;
    still.Start(0.0f, 10.0f, 0.0f, 1.0f, 0.0f, true);
    EXPECT_TRUE(still.done);
    EXPECT_EQ(0.0f, still.progress);

    // Not evaluated, the same ramp waits for its first update.
    CEaseRamp waiting;
    waiting.Start(0.0f, 10.0f, 0.0f, 1.0f, 0.0f, false);
    EXPECT_FALSE(waiting.done);
    EXPECT_FLOAT_EQ(2.5f, waiting.Update(0.5f));

    // Equal ends: done by Start; updates still move the progress to 1.
    CEaseRamp equal;
    equal.Start(3.0f, 3.0f, 1.0f, 0.0f, 0.0f, false);
    EXPECT_TRUE(equal.done);
    EXPECT_EQ(3.0f, equal.Update(0.5f));
    EXPECT_EQ(3.0f, equal.Update(0.5f));
    EXPECT_EQ(1.0f, equal.progress);
}

TEST(EaseRampTest, AVectorRampMovesEveryComponentByTheSameRule)
{
    CEaseRampVector ramp;
    ramp.Start(CVector3(0, 0, 0), CVector3(2, 4, -8), 0.25f, 0.0f, 0.0f, true);
    EXPECT_FALSE(ramp.done);
    EXPECT_EQ(CVector3(1, 2, -4), ramp.Update(2.0f));
    EXPECT_EQ(CVector3(2, 4, -8), ramp.Update(2.0f));
    EXPECT_TRUE(ramp.done);

    // Done at Start only when all three components agree.
    ramp.Start(CVector3(1, 2, 3), CVector3(1, 2, 4), 1.0f, 0.0f, 0.0f, false);
    EXPECT_FALSE(ramp.done);
    ramp.Start(CVector3(1, 2, 3), CVector3(1, 2, 3), 1.0f, 0.0f, 0.0f, false);
    EXPECT_TRUE(ramp.done);
}

}
