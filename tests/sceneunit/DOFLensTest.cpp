// Depth of field without a scene: the thin-lens depths and the lens
// settings that bound and tie each other.

#include "graphics/effects/DOFLens.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Prismane;

namespace
{

// A lens whose focal length is exactly the frame size (3.5).
CDOFLens SquareLens()
{
    return CDOFLens(2.0f * std::atan(0.5f), 1.5f, 3.5f, 0.003f);
}

}

TEST(DOFLens, DepthsOfAKnownSetting)
{
    CDOFLens lens = SquareLens();
    ASSERT_NEAR(3.5f, lens.GetFocalLength(), 1e-5f);
    lens.SetFocusDistance(10.0f);
    float nearDepth = 0, focalDepth = 0, farDepth = 0;
    lens.ComputeDepths(nearDepth, focalDepth, farDepth);
    // H = 3.5 + 3.5^2 / (1.5 * 0.003); n = (H - 3.5) * 10 / (H + 10 - 7).
    EXPECT_NEAR(2725.722f, lens.GetHyperfocalDistance(), 1e-2f);
    EXPECT_FLOAT_EQ(10.0f, focalDepth);
    EXPECT_NEAR(-4.988f, nearDepth, 1e-3f);
    EXPECT_NEAR(25.060f, farDepth, 1e-3f);
}

TEST(DOFLens, FocusAtOrBeyondTheHyperfocalDistanceHasNoFarLimit)
{
    CDOFLens lens = SquareLens();
    float nearDepth = 0, focalDepth = 0, farDepth = 0;
    lens.ComputeDepths(nearDepth, focalDepth, farDepth);
    const float hyperfocal = lens.GetHyperfocalDistance();
    for (const float distance : {hyperfocal, hyperfocal * 2.0f})
    {
        lens.SetFocusDistance(distance);
        lens.ComputeDepths(nearDepth, focalDepth, farDepth);
        EXPECT_TRUE(std::isinf(farDepth)) << distance;
    }
    // A pinhole: nothing is infinite or undefined in front of the focus.
    lens.SetFocusDistance(10.0f);
    lens.SetFStop(0.0f);
    lens.ComputeDepths(nearDepth, focalDepth, farDepth);
    EXPECT_FALSE(std::isnan(nearDepth));
    EXPECT_FALSE(std::isnan(farDepth));
}

TEST(DOFLens, SettersClampAndKeepFieldOfViewAndFocalLengthTied)
{
    CDOFLens lens = SquareLens();
    lens.SetFocalLength(0.1f);
    EXPECT_FLOAT_EQ(0.3f, lens.GetFocalLength());
    lens.SetFieldOfView(3.0f);
    EXPECT_FLOAT_EQ(2.8f, lens.GetFieldOfView());
    lens.SetFStop(-1.0f);
    EXPECT_FLOAT_EQ(0.0f, lens.GetFStop());
    lens.SetFocusDistance(-5.0f);
    EXPECT_FLOAT_EQ(0.0f, lens.GetFocusDistance());

    lens.SetFocalLength(7.0f);
    EXPECT_NEAR(2.0f * std::atan(3.5f / 14.0f), lens.GetFieldOfView(), 1e-6f);
    lens.SetFrameSize(7.0f);
    EXPECT_NEAR(2.0f * std::atan(0.5f), lens.GetFieldOfView(), 1e-6f);
    lens.SetFieldOfView(lens.GetFieldOfView());
    EXPECT_NEAR(7.0f, lens.GetFocalLength(), 1e-4f);
}
