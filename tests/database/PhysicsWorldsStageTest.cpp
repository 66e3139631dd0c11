// The frame of the scene's physics worlds file (pworlds.xml): the worlds,
// their own values and the order of their sections.

#include "PhysicsWorldsFixture.h"

#include <gtest/gtest.h>

namespace
{

using TestSupport::PhysicsWorldsTest;

typedef PhysicsWorldsTest PhysicsWorldsStageTest;

TEST_F(PhysicsWorldsStageTest, AWorldRoundTripsWithItsValuesAndEverySection)
{
    TorvaneApi::IWorld* world = AddWorld("Main");
    world->SetErp(0.25f);
    Run(false);
    const std::string saved = File();
    EXPECT_EQ(0u, saved.find("<Worlds>\n    <World Name=\"Main\" Step=\"")) << saved;
    std::string::size_type at = 0;
    for (const char* section : {"Spaces", "Bodies", "Geometries", "Joints", "Forces", "Triggers", "Rays", "Vehicles",
                                "Ragdolls"})
    {
        at = saved.find(std::string("<") + section, at);
        EXPECT_NE(std::string::npos, at) << section << "\n" << saved;
    }

    RemoveWorlds();
    Run(true);
    ASSERT_TRUE(physics.HasWorld("Main"));
    world = physics.WorldGet("Main");
    EXPECT_FLOAT_EQ(0.25f, world->GetErp());
    EXPECT_TRUE(world->GetPauseWorld());
    Run(false);
    EXPECT_EQ(Steady(saved), Steady(File()));
    EXPECT_EQ("", log.Text());
}

}

