// The convex hull under ODE's convex geometry: faces merged per plane, in
// ODE's orientation (outward planes, corners counter-clockwise seen from
// outside), and point sets that span no volume refused.

#include "physics/ode/ConvexGeometry.h"
#include "physics/ode/ConvexHull.h"
#include "physics/ode/OdeRuntime.h"
#include "physics/ode/SphereGeometry.h"

#include "tests/physics/ContactRecorder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using Kinetar::Ode::CConvexHull;

// The eight corners of a cube of edge 2 around the origin, with z changing fastest: (-1, -1, -1),
// (-1, -1, 1), (-1, 1, -1) and so on.
std::vector<Ogre::Vector3> CubeCorners()
{
    std::vector<Ogre::Vector3> corners;
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f})
            for (float z : {-1.0f, 1.0f})
                corners.emplace_back(x, y, z);
    return corners;
}

// Every corner lies on or behind every face, each face's corners lie on its
// plane, and they wind counter-clockwise around its outward normal.
void ExpectWellFormed(const CConvexHull& hull)
{
    for (const CConvexHull::SFace& face : hull.GetFaces())
    {
        // A failure here leaves only this helper; the test that called it goes on.
        ASSERT_GE(face.corners.size(), 3u);
        for (const Ogre::Vector3& corner : hull.GetPoints())
            EXPECT_LE(face.normal.dotProduct(corner), face.distance + 1e-5);
        // The cross products of successive corners, summed around a closed polygon, give twice its
        // area along the direction it winds about. A cube face at x = 1 with area 4 sums to (8, 0,
        // 0) when counter-clockwise from outside and to (-8, 0, 0) when clockwise.
        Ogre::Vector3 winding = Ogre::Vector3::ZERO;
        for (std::size_t i = 0; i < face.corners.size(); ++i)
        {
            const Ogre::Vector3& a = hull.GetPoints()[face.corners[i]];
            // The remainder joins the last corner back to the first; without that edge the sum
            // would depend on where the origin lies.
            const Ogre::Vector3& b = hull.GetPoints()[face.corners[(i + 1) % face.corners.size()]];
            EXPECT_NEAR(face.distance, face.normal.dotProduct(a), 1e-5);
            winding += a.crossProduct(b);
        }
        EXPECT_GT(winding.dotProduct(face.normal), 0);
    }
}

TEST(OdeConvexHullTest, HullsOfACubeAndATetrahedronHaveTheirFaces)
{
    std::vector<Ogre::Vector3> cube = CubeCorners();
    // Interior points and a point in the middle of a face are no corners.
    cube.insert(cube.begin() + 3, {{0, 0, 0}, {0.5f, -0.2f, 0.9f}, {1, 0, 0}});
    // The cube goes in with 11 points and must come out with 8. Six faces of four corners show the
    // merging per plane, as triangles alone would make twelve faces of three.
    const struct
    {
        const char* name;
        std::vector<Ogre::Vector3> points;
        std::size_t faces, corners, cornersPerFace;
    } cases[] = {
        {"cube", cube, 6, 8, 4},
        {"tetrahedron", {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2}, {0.1f, 0.1f, 0.1f}}, 4, 4, 3},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        const CConvexHull hull(test.points);
        EXPECT_EQ(test.faces, hull.GetFaces().size());
        EXPECT_EQ(test.corners, hull.GetPoints().size());
        for (const CConvexHull::SFace& face : hull.GetFaces())
            EXPECT_EQ(test.cornersPerFace, face.corners.size());
        ExpectWellFormed(hull);
    }
}

TEST(OdeConvexHullTest, ARandomCloudGivesAClosedWellFormedHull)
{
    std::vector<Ogre::Vector3> cloud;
    // A fixed seed and unsigned arithmetic, which wraps by definition, repeat the same number
    // sequence on every run.
    unsigned int seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // The remainder is 0 to 2000, which maps to -1 to 1 in steps of 0.001: 1500 gives 0.5. The
        // shift drops the lowest bits, which repeat soonest in a generator of this kind.
        return static_cast<float>((seed >> 8) % 2001) / 1000.0f - 1.0f;
    };
    for (int i = 0; i < 200; ++i)
        cloud.emplace_back(next(), next(), next());
    const CConvexHull hull(cloud);
    ExpectWellFormed(hull);
    // A closed polyhedron: V - E + F = 2.
    std::size_t edges = 0;
    // Each edge borders two faces and is counted once from either, hence the halving below. For a
    // cube: 24 / 2 = 12 edges, and 8 - 12 + 6 = 2. The unsigned difference may wrap below zero,
    // but adding the faces brings it back.
    for (const CConvexHull::SFace& face : hull.GetFaces())
        edges += face.corners.size();
    EXPECT_EQ(2u, hull.GetPoints().size() - edges / 2 + hull.GetFaces().size());
}

// The cases fail in turn for too few points, no extent, one dimension and two dimensions, and each
// must name its own reason.
TEST(OdeConvexHullTest, PointsSpanningNoVolumeAreRefused)
{
    const struct
    {
        const char* name;
        std::vector<Ogre::Vector3> points;
        const char* reason;
    } cases[] = {
        {"three points", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, "at least 4 points"},
        {"one point repeated", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, "not all the same"},
        {"on one line", {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, "one line"},
        {"on one plane", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0.5f, 0, 0.3f}}, "one plane"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        try
        {
            CConvexHull hull(test.points);
            // Reached only when the constructor accepts the points.
            ADD_FAILURE() << "no exception";
        }
        catch (const std::invalid_argument& error)
        {
            // Only a part of the message is compared, so its other words may change.
            EXPECT_NE(std::string::npos, std::string(error.what()).find(test.reason)) << error.what();
        }
    }
}

TEST(OdeConvexHullTest, TheConvexGeometryCollidesLikeItsHull)
{
    // Declared before the geometries, so the runtime is released after they are gone.
    Kinetar::Ode::CRuntimeUse ode;
    Kinetar::Ode::EnterThread();
    Kinetar::Ode::CConvexGeometry cube(CubeCorners());
    EXPECT_EQ(6u, cube.GetFaceCount());
    Kinetar::Ode::CSphereGeometry sphere(0.5f);
    PhysicsTest::CContactRecorder recorder;
    sphere.SetPosition(Ogre::Vector3(0, 1.4f, 0));
    // Has to stop the test when nothing touches, because the next line reads the first contact.
    ASSERT_GT(sphere.Collide(cube, recorder), 0);
    // The cube's top is at y = 1 and the sphere reaches down to 1.4 - 0.5 = 0.9, so they overlap
    // by 0.1. At 1.6 the sphere ends at 1.1 and a gap of 0.1 remains.
    EXPECT_NEAR(0.1, recorder.contacts[0].depth, 1e-4);
    sphere.SetPosition(Ogre::Vector3(0, 1.6f, 0));
    EXPECT_EQ(0, sphere.Collide(cube, recorder));
}

}
