// A heightfield takes its heights from its callback, centred on its
// position: sample (x, z) of an n-sample side of length w lies at
// x·w/(n-1) - w/2.

#include "physics/ode/OdeRuntime.h"
#include "physics/ode/SphereGeometry.h"
#include "physics/ode/TerrainGeometry.h"

#include "tests/physics/ContactRecorder.h"

#include <gtest/gtest.h>

namespace
{

using namespace Kinetar::Ode;

TEST(OdeTerrainGeometryTest, ADroppedSphereMeetsTheCallbacksHeight)
{
    CRuntimeUse ode;
    EnterThread();
    // 10 × 10 with 11 samples a side: sample i sits at i - 5.
    const struct
    {
        const char* name;
        CTerrainGeometry::HeightSource heights;
        Ogre::Vector3 probe;  // x and z of the sphere; y the expected height
    } cases[] = {
        {"flat", [](int, int) { return 2.5; }, {1, 2.5f, -2}},
        {"low west", [](int x, int) { return x < 5 ? 1.0 : 4.0; }, {-3, 1, 0}},
        {"high east", [](int x, int) { return x < 5 ? 1.0 : 4.0; }, {3, 4, 0}},
        {"high south", [](int, int z) { return z < 5 ? 1.0 : 4.0; }, {0, 4, 3}},
        {"low north", [](int, int z) { return z < 5 ? 1.0 : 4.0; }, {0, 1, -3}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        CTerrainGeometry terrain(test.heights, 10, 10, 11, 11, 1);
        CSphereGeometry sphere(0.3f);
        sphere.SetPosition(Ogre::Vector3(test.probe.x, test.probe.y + 0.25f, test.probe.z));
        PhysicsTest::CContactRecorder recorder;
        ASSERT_GT(sphere.Collide(terrain, recorder), 0);
        EXPECT_NEAR(0.05, recorder.contacts[0].depth, 1e-4);
        sphere.SetPosition(Ogre::Vector3(test.probe.x, test.probe.y + 0.35f, test.probe.z));
        EXPECT_EQ(0, sphere.Collide(terrain, recorder));
    }
}

TEST(OdeTerrainGeometryTest, TooFewSamplesAreRefused)
{
    CRuntimeUse ode;
    EXPECT_THROW(CTerrainGeometry([](int, int) { return 0.0; }, 10, 10, 1, 5, 1), std::invalid_argument);
}

}
