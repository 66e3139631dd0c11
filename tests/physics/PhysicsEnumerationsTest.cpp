// The enumeration texts read both ways, and unknown values and texts fall
// back to each kind's default instead of failing.

#include "physics/world/PhysicsEnumerations.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace Kinetar;

struct CBothWays
{
    const char* kind;
    std::string (*toText)(int);
    int (*toValue)(const std::string&);
    int lastValue;  ///< values 0..lastValue are tried, with one beyond each end
    int rows;       ///< how many values have a text of their own
    const char* otherValueText;
};

// Every value with a text of its own reads back as itself; every other
// value reads as the fallback text.
TEST(PhysicsEnumerationsTest, EveryTwoWayTableRoundTrips)
{
    const CBothWays kinds[] = {
        { "force", GetStringFromForceType, GetForceTypeFromString, 1, 2, "Normal" },
        { "falloff", GetStringFromForceFalloff, GetForceFalloffFromString, 3, 4, "Linear proportional" },
        { "ray", GetStringFromRayType, GetRayTypeFromString, 4, 5, "Normal" },
        { "render queue", GetStringFromRenderQueueGroup, GetRenderQueueGroupFromString, 105, 16,
          "Render_queue_main" },
    };
    for (const CBothWays& kind : kinds)
    {
        int named = 0;
        for (int value = -1; value <= kind.lastValue + 1; ++value)
        {
            const std::string text = kind.toText(value);
            if (kind.toValue(text) == value)
                ++named;
            else
                EXPECT_EQ(kind.otherValueText, text) << kind.kind << " " << value;
        }
        EXPECT_EQ(kind.rows, named) << kind.kind;
    }
}

TEST(PhysicsEnumerationsTest, UnknownValuesAndTextsGiveTheKindsDefault)
{
    const struct
    {
        std::string actual;
        std::string expected;
    } texts[] = {
        { GetStringFromPrimitiveType(GPT_BOX), "Box" },
        { GetStringFromPrimitiveType(42), "Box" },
        { GetStringFromPrimitiveType(GPT_CONVEX), "Convex" },
        { GetStringFromSpaceType(GST_QUAD), "Quad" },
        { GetStringFromSpaceType(-1), "Simple" },
        { GetStringFromForceType(2), "Normal" },
        { GetStringFromForceFalloff(4), "Linear proportional" },
        { GetStringFromJointType(GJT_SLIDER_HINGE), "Slider hinge" },
        { GetStringFromJointType(8), "Ball" },
        { GetStringFromRayType(GRT_HOLD_STILL), "Stop" },
        { GetStringFromRayType(5), "Normal" },
        { GetStringFromRenderQueueGroup(50), "Render_queue_main" },
        { GetStringFromRenderQueueGroup(51), "Render_queue_main" },
    };
    for (const auto& row : texts)
        EXPECT_EQ(row.expected, row.actual);

    const struct
    {
        int actual;
        int expected;
    } values[] = {
        { GetForceTypeFromString("Normal"), 0 },
        { GetForceTypeFromString("torque"), 0 },
        { GetForceFalloffFromString("Circular even"), 3 },
        { GetForceFalloffFromString("Circular even "), 0 },
        { GetRayTypeFromString("Stop"), 4 },
        { GetRayTypeFromString(""), 0 },
        { GetRenderQueueGroupFromString("Render_queue_overlay"), 100 },
        { GetRenderQueueGroupFromString("Render_queue_5"), 50 },
    };
    for (const auto& row : values)
        EXPECT_EQ(row.expected, row.actual);
}

}
