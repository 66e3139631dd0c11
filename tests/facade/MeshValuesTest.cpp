// The plane meshes' sizes, segment counts, tiling and curvature and the
// bounds padding factor: a value Ogre cannot build from is refused, naming
// the operation, before any mesh is made; the bounds themselves pass.

#include "tests/support/HeadlessFacade.h"
#include "tests/support/ThrownException.h"

#include <OGRE/OgreMeshManager.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{

using namespace TorvaneApi;

// NaN compares false with any bound, so a check of the form "below the least or above the
// greatest" would let it through.
const float kMeshNaN = std::numeric_limits<float>::quiet_NaN();

/// One plane's arguments; each case changes one of them.
struct SPlaneArguments
{
    // These defaults must themselves be accepted: a refusal can be laid to the changed value only
    // while the untouched ones pass.
    float width = 4;
    float height = 4;
    int xSegments = 2;
    int ySegments = 2;
    unsigned short texCoordSets = 1;
    float uTile = 1;
    float vTile = 1;
    TorvaneMath::CVector3 up{0, 0, 1};
    float curve = 10;  ///< the illusion plane's curvature, the curved plane's bow
};

class MeshValuesTest : public ::testing::Test
{
protected:
    // The meshes sit in Ogre's mesh manager, not in the fixture, so they are removed by name. The
    // body runs before the headless member is destroyed. A name that was never built yields a null
    // pointer and is skipped.
    ~MeshValuesTest() override
    {
        for (const char* name : {"ValuePlane", "ValueIllusion", "ValueCurved"})
            if (Ogre::ResourcePtr mesh = Ogre::MeshManager::getSingleton().getResourceByName(name, "General"))
                Ogre::MeshManager::getSingleton().remove(mesh);
    }

    // Makes the three kinds in a fixed order, and the first refusal throws past the rest. A bad
    // width therefore surfaces from MeshCreatePlane. The curve is not passed to that call, so a
    // bad curve would surface from the second one.
    void MakePlanes(const SPlaneArguments& a)
    {
        // The normal (0, 1, 0) is at right angles to the default up (0, 0, 1). Ogre cannot derive
        // the plane's axes when the two are parallel.
        IPlane* plane = facade.PlaneAdd(TorvaneMath::CVector3(0, 1, 0), 0.0f);
        facade.MeshCreatePlane("ValuePlane", "General", plane, a.width, a.height, a.xSegments, a.ySegments, true,
                               a.texCoordSets, a.uTile, a.vTile, a.up, GHBU_STATIC, GHBU_STATIC, false, false);
        facade.MeshCreateCurvedIllusionPlane("ValueIllusion", "General", plane, a.width, a.height, a.curve,
                                             a.xSegments, a.ySegments, true, a.texCoordSets, a.uTile, a.vTile, a.up,
                                             TorvaneMath::CQuaternion(1, 0, 0, 0), GHBU_STATIC, GHBU_STATIC, false,
                                             false, -1);
        facade.MeshCreateCurvedPlane("ValueCurved", "General", plane, a.width, a.height, a.curve, a.xSegments,
                                     a.ySegments, true, a.texCoordSets, a.uTile, a.vTile, a.up, GHBU_STATIC,
                                     GHBU_STATIC, false, false);
    }

    TestSupport::CHeadlessFacade headless;
    // Bound to a member of headless, which therefore has to be declared first.
    CGraphicsAPIInterface& facade = headless.facade;
};

TEST_F(MeshValuesTest, PlaneValuesOgreCannotBuildFromAreRefused)
{
    struct SCase
    {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; kMeshNaN is at
        // namespace scope.
        void (*change)(SPlaneArguments&);
    };
    // 1025 by 2 segments needs just 1026 x 3 = 3078 vertices, so that row tests the segment limit
    // alone. In the 300 x 300 row each count is allowed by itself, but 301 x 301 = 90601 vertices
    // exceed the 65536 that 16-bit indices can address.
    const std::vector<SCase> cases = {
        {"width nan", [](SPlaneArguments& a) { a.width = kMeshNaN; }},
        {"width 0", [](SPlaneArguments& a) { a.width = 0; }},
        {"height -1", [](SPlaneArguments& a) { a.height = -1; }},
        {"x segments 0", [](SPlaneArguments& a) { a.xSegments = 0; }},
        {"y segments -5", [](SPlaneArguments& a) { a.ySegments = -5; }},
        {"x segments 1025", [](SPlaneArguments& a) { a.xSegments = 1025; }},
        {"300 x 300 segments: more vertices than 16-bit indices reach",
         [](SPlaneArguments& a) { a.xSegments = a.ySegments = 300; }},
        {"9 texture coordinate sets", [](SPlaneArguments& a) { a.texCoordSets = 9; }},
        {"u tile inf", [](SPlaneArguments& a) { a.uTile = INFINITY; }},
        {"v tile nan", [](SPlaneArguments& a) { a.vTile = kMeshNaN; }},
        {"up nan", [](SPlaneArguments& a) { a.up.y = kMeshNaN; }},
    };
    for (const SCase& c : cases)
    {
        SPlaneArguments arguments;
        c.change(arguments);
        const Core::CCoreException e = TestSupport::Thrown([&] { MakePlanes(arguments); });
        EXPECT_EQ(Core::E_INVALID_OPERATION, e.GetErrorCode()) << c.what;
        EXPECT_EQ("TorvaneApi::CGraphicsAPIInterface::MeshCreatePlane", e.GetSourceFunction()) << c.what;
        EXPECT_FALSE(Ogre::MeshManager::getSingleton().resourceExists("ValuePlane", "General")) << c.what;
    }

    // The curve's own checks: the illusion plane's curvature, the bow, the
    // orientation and the rows kept.
    IPlane* plane = facade.PlaneAdd(TorvaneMath::CVector3(0, 1, 0), 0.0f);
    const TorvaneMath::CVector3 up(0, 0, 1);
    // Calls the facade directly because MakePlanes fixes the orientation and the rows kept, which
    // vary here.
    const auto illusion = [&](float curvature, TorvaneMath::CQuaternion orientation, int keep) {
        facade.MeshCreateCurvedIllusionPlane("ValueIllusion", "General", plane, 4, 4, curvature, 2, 2, true, 1, 1, 1,
                                             up, orientation, GHBU_STATIC, GHBU_STATIC, false, false, keep);
    };
    const TorvaneMath::CQuaternion identity(1, 0, 0, 0);
    // 95 lies past the 90 accepted in the bounds test, and four zeros describe no rotation. With 2
    // segments along y, 3 rows cannot be kept; -1 stands for keeping them all, so -2 is refused.
    for (const auto& refused : std::vector<std::function<void()>>{
             [&] { illusion(95, identity, -1); }, [&] { illusion(-1, identity, -1); },
             [&] { illusion(kMeshNaN, identity, -1); }, [&] { illusion(10, TorvaneMath::CQuaternion(0, 0, 0, 0), -1); },
             [&] { illusion(10, identity, 3); }, [&] { illusion(10, identity, -2); }})
        EXPECT_EQ("TorvaneApi::CGraphicsAPIInterface::MeshCreateCurvedIllusionPlane",
                  TestSupport::Thrown(refused).GetSourceFunction());
    EXPECT_EQ(Core::E_INVALID_OPERATION, TestSupport::Thrown([&] {
                  facade.MeshCreateCurvedPlane("ValueCurved", "General", plane, 4, 4, INFINITY, 2, 2, true, 1, 1, 1,
                                               up, GHBU_STATIC, GHBU_STATIC, false, false);
              }).GetErrorCode());
    EXPECT_FALSE(Ogre::MeshManager::getSingleton().resourceExists("ValueIllusion", "General"));
}

TEST_F(MeshValuesTest, PlaneValuesAtTheirBoundsAreBuilt)
{
    // One more row of vertices would make 1025 x 64 = 65600, past the 16-bit range, while 1025 x
    // 63 = 64575 fits. The negative tile shows that tiling need only be finite, not positive.
    SPlaneArguments widest;
    widest.xSegments = 1024;
    widest.ySegments = 62;  // 1025 x 63 vertices: inside 16-bit indices
    widest.texCoordSets = 8;
    widest.uTile = -2;
    widest.curve = 90;
    MakePlanes(widest);
    const Ogre::MeshPtr made = Ogre::MeshManager::getSingleton().getByName("ValuePlane", "General");
    // Stops the test here if either pointer is null, since the next line reads through both.
    ASSERT_TRUE(made && made->sharedVertexData);
    EXPECT_EQ(1025u * 63u, made->sharedVertexData->vertexCount);
}

TEST_F(MeshValuesTest, BoundsPaddingFactorIsAFractionNotBelowZero)
{
    facade.MeshSetBoundsPaddingFactor(0);
    facade.MeshSetBoundsPaddingFactor(0.25f);
    for (float refused : {-0.1f, kMeshNaN, INFINITY})
        EXPECT_EQ("TorvaneApi::CGraphicsAPIInterface::MeshSetBoundsPaddingFactor",
                  TestSupport::Thrown([&] { facade.MeshSetBoundsPaddingFactor(refused); }).GetSourceFunction());
    // The three refusals must have left the last accepted factor in place.
    EXPECT_FLOAT_EQ(0.25f, facade.MeshGetBoundsPaddingFactor());
    // Ogre's mesh manager holds the factor for all meshes, so its default of 0.01 is put back for
    // tests that follow.
    facade.MeshSetBoundsPaddingFactor(0.01f);
}

}
