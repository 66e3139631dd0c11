// The simple geometry kinds: ODE's class numbers, the plane's equation
// crossing from Ogre's sign convention, capsules and cylinders standing
// along local Y (on a body too), and rays reporting the hit distance.

#include "physics/ode/BoxGeometry.h"
#include "physics/ode/Body.h"
#include "physics/ode/CapsuleGeometry.h"
#include "physics/ode/ConvexGeometry.h"
#include "physics/ode/CylinderGeometry.h"
#include "physics/ode/InfinitePlaneGeometry.h"
#include "physics/ode/OdeRuntime.h"
#include "physics/ode/RayGeometry.h"
#include "physics/ode/SphereGeometry.h"
#include "physics/ode/TerrainGeometry.h"
#include "physics/ode/TriangleMeshGeometry.h"
#include "physics/ode/World.h"

#include "tests/physics/ContactRecorder.h"
#include "tests/support/HeadlessOgre.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

using namespace Kinetar::Ode;

// Checks the geometry wrappers against ODE itself: shapes are made without a space, placed by hand
// and collided pairwise, with a contact recorder keeping what Collide reports. Depths and contact
// counts then show whether the conversions between Ogre's and ODE's conventions hold. The runtime
// use is a member, so it is already held when the constructor body calls EnterThread, and it
// outlasts the shapes local to each test.
class OdeGeometryTest : public ::testing::Test
{
protected:
    OdeGeometryTest() { EnterThread(); }

    CRuntimeUse ode;
};

// Four corners of a solid for the convex shape; the triangle mesh below uses the same points but
// indexes only the first three.
const std::vector<Ogre::Vector3> Tetrahedron{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

TEST_F(OdeGeometryTest, EveryKindReportsItsOdeClassNumber)
{
    // The table holds factories, not geometries, so each shape is made in its own pass of the loop
    // and destroyed before the next. The numbers skip 7, which ODE gives to its geometry transform
    // class.
    const std::vector<std::pair<std::function<std::unique_ptr<CGeometry>()>, int>> cases{
        {[] { return std::make_unique<CSphereGeometry>(1); }, 0},
        {[] { return std::make_unique<CBoxGeometry>(Ogre::Vector3(1, 1, 1)); }, 1},
        {[] { return std::make_unique<CCapsuleGeometry>(1, 2); }, 2},
        {[] { return std::make_unique<CCylinderGeometry>(1, 2); }, 3},
        {[] { return std::make_unique<CInfinitePlaneGeometry>(Ogre::Plane(Ogre::Vector3::UNIT_Y, 0)); }, 4},
        {[] { return std::make_unique<CRayGeometry>(10); }, 5},
        {[] { return std::make_unique<CConvexGeometry>(Tetrahedron); }, 6},
        {[] {
             return std::make_unique<CTriangleMeshGeometry>(Tetrahedron, std::vector<std::uint16_t>{0, 1, 2});
         },
         8},
        {[] { return std::make_unique<CTerrainGeometry>([](int, int) { return 0.0; }, 4, 4, 3, 3, 1); }, 9},
    };
    for (const auto& [make, number] : cases)
    {
        const std::unique_ptr<CGeometry> geometry = make();
        EXPECT_EQ(number, geometry->GetClass());
        // The ODE handle must lead back to the very same wrapper object, not merely to one of the
        // same kind.
        EXPECT_EQ(geometry.get(), CGeometry::FromId(geometry->GetId()));
    }
}

TEST_F(OdeGeometryTest, ThePlaneLiesWhereOgresEquationPutsIt)
{
    // Ogre's Plane(normal, 2) is y = 2 (it keeps d = -2); ODE's own form has
    // the opposite sign. A sphere at the origin is then 2.5 deep in it.
    CInfinitePlaneGeometry plane(Ogre::Plane(Ogre::Vector3::UNIT_Y, 2));
    // The sphere's lowest point is y = -0.5, hence 2 + 0.5 = 2.5. With the sign left unturned the
    // plane would lie at y = -2 and the sphere would clear it by 1.5.
    CSphereGeometry sphere(0.5f);
    PhysicsTest::CContactRecorder recorder;
    // Asserted rather than expected, because the next line reads the first contact.
    ASSERT_EQ(1, sphere.Collide(plane, recorder));
    EXPECT_NEAR(2.5, recorder.contacts[0].depth, 1e-6);
    EXPECT_NEAR(2, plane.GetDefinition().getDistance(Ogre::Vector3::ZERO), 1e-6);
}

TEST_F(OdeGeometryTest, CapsulesAndCylindersStandAlongLocalY)
{
    // Radius 0.5, length 2: the shape reaches ±1.5 along its axis at most
    // but only ±0.5 across it. A small sphere 1.3 out along the axis touches
    // it, one 1.3 out across it does not.
    const std::vector<std::function<std::unique_ptr<CGeometry>()>> kinds{
        [] { return std::make_unique<CCapsuleGeometry>(0.5f, 2.0f); },
        [] { return std::make_unique<CCylinderGeometry>(0.5f, 2.0f); }};
    // Turns +Y onto -X, which is why the turned placement below has its axis along -X and Y as a
    // direction across it.
    const Ogre::Quaternion quarterTurnAboutZ(Ogre::Degree(90), Ogre::Vector3::UNIT_Z);
    // Each placement pairs a way of setting up the shape with the world directions its axis and
    // its side should then have. ODE's own capsules and cylinders run along local Z, so Z is the
    // telling direction across: a shape left uncorrected would be hit there.
    const struct
    {
        const char* name;
        std::function<void(CGeometry&, CBody&)> place;
        Ogre::Vector3 axis, across;
    } placements[] = {
        {"alone", [](CGeometry&, CBody&) {}, Ogre::Vector3::UNIT_Y, Ogre::Vector3::UNIT_Z},
        {"on a body", [](CGeometry& shape, CBody& body) { shape.SetBody(&body); }, Ogre::Vector3::UNIT_Y,
         Ogre::Vector3::UNIT_Z},
        {"turned on a body",
         [&](CGeometry& shape, CBody& body) {
             shape.SetBody(&body);
             shape.SetOffsetOrientation(quarterTurnAboutZ);
         },
         Ogre::Vector3::NEGATIVE_UNIT_X, Ogre::Vector3::UNIT_Y},
    };
    CWorld world(nullptr);
    for (std::size_t i = 0; i < kinds.size(); ++i)
        for (const auto& placement : placements)
        {
            SCOPED_TRACE(testing::Message() << "kind " << i << ", " << placement.name);
            const std::unique_ptr<CGeometry> shape = kinds[i]();
            CBody body(&world);
            placement.place(*shape, body);
            // The body is never turned, so on a body the shape's world orientation is its offset
            // alone.
            const Ogre::Quaternion expected = shape->GetBody() == nullptr ? Ogre::Quaternion::IDENTITY
                                                                           : shape->GetOffsetOrientation();
            EXPECT_TRUE(shape->GetOrientation().equals(expected, Ogre::Degree(0.5f)));
            CSphereGeometry probe(0.3f);
            PhysicsTest::CContactRecorder recorder;
            // The probe spans 1.0 to 1.6 along the axis, well inside the capsule's reach of 1.5.
            probe.SetPosition(placement.axis * 1.3f);
            EXPECT_GT(probe.Collide(*shape, recorder), 0);
            probe.SetPosition(placement.across * 1.3f);
            // Across the axis the shape ends at 0.5 and the probe starts at 1.0. The recorder
            // still holds the contacts of the first probe, so the returned count is checked and
            // not the list.
            EXPECT_EQ(0, probe.Collide(*shape, recorder));
        }
}

TEST_F(OdeGeometryTest, ARayReportsTheDistanceToTheBoxItHits)
{
    CBoxGeometry box(Ogre::Vector3(2, 2, 2));
    box.SetPosition(Ogre::Vector3(0, 0, 3));
    CRayGeometry ray(10);
    // The second argument is a direction, not an end point: its length of 4 is dropped and it
    // reads back as a unit vector.
    ray.SetDefinition(Ogre::Vector3(0, 0, -2), Ogre::Vector3(0, 0, 4));
    EXPECT_TRUE(ray.GetStart().positionEquals(Ogre::Vector3(0, 0, -2)));
    EXPECT_TRUE(ray.GetDirection().positionEquals(Ogre::Vector3::UNIT_Z));

    PhysicsTest::CContactRecorder recorder;
    // For a ray the contact's depth field carries the distance from the start to the hit, not a
    // penetration.
    ASSERT_EQ(1, ray.Collide(box, recorder));
    // The box's near face is at z = 2: 4 from the start.
    EXPECT_NEAR(4, recorder.contacts[0].depth, 1e-5);
    EXPECT_TRUE(recorder.contacts[0].position.positionEquals(Ogre::Vector3(0, 0, 2), 1e-4f));

    // The ray now ends at z = 1.5, half a unit short of the near face.
    ray.SetLength(3.5f);
    EXPECT_EQ(0, ray.Collide(box, recorder));
}

}
