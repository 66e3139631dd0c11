// The forces of a world as its pre-step applies them: the vector each
// falloff gives at the origin, inside and outside the radius; a limited
// force running out; an origin following a geometry; and no body keeping a
// force that is gone.

#include "physics/world/BodyInfluences.h"
#include "physics/world/ForcesManager.h"
#include "physics/world/PhysicsApplication.h"
#include "physics/world/PhysicsEnumerations.h"

#include "physics/ode/Body.h"
#include "physics/ode/BoxGeometry.h"
#include "physics/ode/OdeRuntime.h"
#include "physics/ode/Space.h"
#include "physics/ode/World.h"

#include <gtest/gtest.h>

#include <vector>
#include <memory>

namespace
{

using namespace Kinetar;

const dReal kStep = 0.01;

// Works directly on the application and its forces manager, without the API objects. Bodies and
// geometries are handed over to the application, and the tests keep plain pointers that are valid
// only until the object is removed.
class ForcesManagerTest : public ::testing::Test
{
protected:
    ForcesManagerTest()
    {
        Ode::EnterThread();
        application.Initialise(nullptr, nullptr);
        application.SetGravity(Ogre::Vector3::ZERO);
    }

    CForcesManager& Forces() { return application.GetForcesManager(); }

    /// A unit box in the default space.
    std::unique_ptr<Ode::CGeometry> Box(const Ogre::Vector3& position)
    {
        // The geometry is created in the default space of the application's world, so Initialise
        // must have run first. The caller owns the box until it passes it on to AddBody or
        // AddGeometry.
        std::unique_ptr<Ode::CGeometry> box(
            new Ode::CBoxGeometry(Ogre::Vector3(1, 1, 1), application.GetWorld()->GetDefaultSpace()->GetId()));
        box->SetPosition(position);
        return box;
    }

    /// A dynamic body at `position` (the world gives it its influences).
    Ode::CBody* Body(const std::string& name, const Ogre::Vector3& position)
    {
        std::unique_ptr<Ode::CBody> body(new Ode::CBody(application.GetWorld(), name));
        body->SetPosition(position);
        // Ownership of the body and its box moves to the application. Both were given the same
        // position, so the geometry starts centred on the body.
        return application.AddBody(name, std::move(body), Box(position));
    }

    /// The influences records of the world's bodies.
    std::vector<const CBodyInfluences*> Influences() const
    {
        // The pointers are borrowed from the bodies' records, so a list must not be used after one
        // of its bodies is removed.
        std::vector<const CBodyInfluences*> records;
        for (const auto& entry : application.GetNamesOfBodies())
            records.push_back(CBodyInfluences::Of(*entry.first));
        return records;
    }

    /// The force `request` asks for, attached to `body`.
    CForce_* Force(CForceRequest request, Ode::CBody* body)
    {
        // Gives null when the name is taken; nothing is attached then and the caller receives the
        // null. A null body leaves a new force unattached.
        CForce_* force = Forces().CreateForce(request);
        if (force != nullptr && body != nullptr)
            force->AttachToBody(*body);
        return force;
    }

    /// Runs one pre-step on bodies whose pushes are cleared first.
    void PreStep()
    {
        // PreStep applies forces without stepping the world, so nothing else clears the bodies
        // between calls. With the clearing, the values read afterwards are those of a single
        // pre-step.
        for (const auto& entry : application.GetNamesOfBodies())
        {
            entry.first->SetForce(Ogre::Vector3::ZERO);
            entry.first->SetTorque(Ogre::Vector3::ZERO);
        }
        application.PreStep(kStep);
    }

    // Declared before application, so the runtime is in use before the application is constructed
    // and is released only after it is destroyed.
    Ode::CRuntimeUse ode;
    CPhysicsApplication application;
};

void ExpectNear(const Ogre::Vector3& expected, const Ogre::Vector3& actual, const std::string& what)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-5) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-5) << what;
    EXPECT_NEAR(expected.z, actual.z, 1e-5) << what;
}

TEST_F(ForcesManagerTest, EachFalloffPushesByDistanceWithinTheRadius)
{
    // The circular rows push along the line from the origin to the body. With skew the strength is
    // 2 × 3 = 6 when even, and 6 / 4 = 1.5 when proportional at distance 4.
    const Ogre::Vector3 up(0, 10, 0), skew(2, 3, 0), none = Ogre::Vector3::ZERO;
    const struct
    {
        const char* what;
        int falloff;
        int kind;
        Ogre::Vector3 vector;
        // A zero point means the push goes through the body's centre and gives no torque. Other
        // points are world positions: for a body at (3, 0, 0) and a point at (4, 0, 0) the arm is
        // (1, 0, 0), and its cross product with (0, 10, 0) is the torque (0, 0, 10).
        Ogre::Vector3 applicationPoint;
        Ogre::Vector3 body;
        // For the proportional rows this is the vector divided by the distance, 10 / 2 = 5. At
        // distance 0 the vector is used undivided. The radius itself still counts as inside.
        Ogre::Vector3 force;
        Ogre::Vector3 torque;
    } cases[] = {
        { "even inside", GFA_LINEAR_EVEN, GFT_LINEAR, up, none, { 3, 0, 0 }, up, none },
        { "even on the radius", GFA_LINEAR_EVEN, GFT_LINEAR, up, none, { 0, 0, 5 }, up, none },
        { "even outside", GFA_LINEAR_EVEN, GFT_LINEAR, up, none, { 6, 0, 0 }, none, none },
        { "proportional at 2", GFA_LINEAR_PROPORTIONAL, GFT_LINEAR, up, none, { 2, 0, 0 }, { 0, 5, 0 }, none },
        { "proportional at 0", GFA_LINEAR_PROPORTIONAL, GFT_LINEAR, up, none, none, up, none },
        { "proportional outside", GFA_LINEAR_PROPORTIONAL, GFT_LINEAR, up, none, { 0, -7, 0 }, none, none },
        { "circular even", GFA_CIRCULAR_EVEN, GFT_LINEAR, skew, none, { 0, 0, 4 }, { 0, 0, 6 }, none },
        { "circular proportional", GFA_CIRCULAR_PROPORTIONAL, GFT_LINEAR, skew, none, { 0, 0, 4 }, { 0, 0, 1.5 }, none },
        { "circular at 0", GFA_CIRCULAR_EVEN, GFT_LINEAR, skew, none, none, none, none },
        { "unknown falloff", 7, GFT_LINEAR, up, none, { 3, 0, 0 }, none, none },
        { "torque", GFA_LINEAR_EVEN, GFT_TORQUE, up, none, { 3, 0, 0 }, none, up },
        { "at a point", GFA_LINEAR_EVEN, GFT_LINEAR, up, { 4, 0, 0 }, { 3, 0, 0 }, up, { 0, 0, 10 } },
    };
    int row = 0;
    for (const auto& c : cases)
    {
        // Bodies stay in the world for the whole loop, so each row needs a name of its own.
        const std::string name = "Body" + std::to_string(row++);
        Ode::CBody* body = Body(name, c.body);
        // Put to sleep first, so that a body found awake afterwards was woken by the force.
        body->Sleep();
        CForceRequest request;
        request.name = name;
        request.kind = c.kind;
        request.falloff = c.falloff;
        request.force = c.vector;
        request.applicationPoint = c.applicationPoint;
        // Radius 5 for the linear rows, 10 for the circular ones.
        request.radius = c.vector == skew ? 10 : 5;
        ASSERT_NE(nullptr, Force(request, body));

        PreStep();
        ExpectNear(c.force, body->GetForce(), c.what);
        ExpectNear(c.torque, body->GetTorque(), c.what);
        // Waking depends on reach alone, not on a push. "circular at 0" has no direction to push
        // in and "unknown falloff" gives nothing, yet both bodies lie within the radius and are
        // woken.
        const bool reached = c.body.length() <= request.radius;
        EXPECT_EQ(reached, body->IsAwake()) << c.what;
        // Each force acts on its own body only.
        Forces().RemoveForce(name);
    }
}

TEST_F(ForcesManagerTest, ALimitedForceActsForItsStepsLessOneThenStaysDisabled)
{
    Ode::CBody* body = Body("Crate", Ogre::Vector3(1, 0, 0));
    CForceRequest request;
    request.name = "Gust";
    request.falloff = GFA_LINEAR_EVEN;
    request.force = Ogre::Vector3(0, 10, 0);
    request.radius = 5;
    CForce_* gust = Force(request, body);
    // The step that reaches the limit switches the force off before it pushes. With 3, the first
    // two pre-steps push and the third only ends the force.
    gust->SetDuration(3);

    const bool expected[] = { true, true, false, false };
    for (bool pushed : expected)
    {
        PreStep();
        EXPECT_EQ(pushed, body->GetForce().y > 0);
    }
    EXPECT_FALSE(gust->IsEnabled());
    // Running out sets the counter back to 0 and leaves the force registered, so it can be found
    // by name and enabled again.
    EXPECT_EQ(0, gust->GetStepCounter());
    EXPECT_EQ(gust, Forces().GetForce("Gust"));

    // Enabled again, it counts afresh.
    gust->SetEnabled(true);
    PreStep();
    EXPECT_GT(body->GetForce().y, 0);
    EXPECT_EQ(1, gust->GetStepCounter());
}

TEST_F(ForcesManagerTest, TheOriginFollowsAGeometryUntilItGoes)
{
    Ode::CBody* body = Body("Crate", Ogre::Vector3(10, 0, 0));
    Ode::CGeometry* beacon = application.AddGeometry("Beacon", Box(Ogre::Vector3(9, 0, 0)));
    CForceRequest request;
    request.name = "Pull";
    request.falloff = GFA_LINEAR_EVEN;
    request.force = Ogre::Vector3(0, 10, 0);
    // With radius 2 the body at 10 is out of reach of the starting origin, but only 1 away from
    // the beacon at 9. Once the beacon is at 20 the distance is 10 and the push stops.
    request.radius = 2;
    CForce_* pull = Force(request, body);
    pull->SetFollowedGeometry(beacon);

    // The origin moves before the bodies are handled: the body, 10 away
    // from the original origin, is reached in the first step.
    PreStep();
    ExpectNear(Ogre::Vector3(9, 0, 0), pull->GetOrigin(), "origin");
    ExpectNear(request.force, body->GetForce(), "pushed");

    beacon->SetPosition(Ogre::Vector3(20, 0, 0));
    PreStep();
    ExpectNear(Ogre::Vector3(20, 0, 0), pull->GetOrigin(), "moved");
    ExpectNear(Ogre::Vector3::ZERO, body->GetForce(), "out of reach");

    // Removing the geometry leaves the origin where it was last.
    application.RemoveShape("Beacon", 0);
    // The force must drop its pointer when the geometry is removed, since the next pre-step would
    // otherwise read the position of an object that is gone.
    EXPECT_EQ(nullptr, pull->GetFollowedGeometry());
    PreStep();
    ExpectNear(Ogre::Vector3(20, 0, 0), pull->GetOrigin(), "no longer followed");
}

TEST_F(ForcesManagerTest, NoBodyKeepsAForceThatIsOffOrGone)
{
    Body("A", Ogre::Vector3::ZERO);
    Body("B", Ogre::Vector3(1, 0, 0));
    CForceRequest request;
    // Only the name is filled in, because this test looks at which bodies hold a force and never
    // runs a step.
    request.name = "Wind";
    CForce_* wind = Forces().CreateForce(request);
    request.name = "Storm";
    CForce_* storm = Forces().CreateForce(request);
    ASSERT_NE(nullptr, wind);
    // The request still carries the name "Storm". A taken name gives null here, where the world's
    // API throws, and the first force stays registered.
    EXPECT_EQ(nullptr, Forces().CreateForce(request));
    EXPECT_EQ(storm, Forces().GetForce("Storm"));

    auto holders = [this](const CForce_* force) {
        int count = 0;
        for (const CBodyInfluences* record : Influences())
            count += record->Holds(force) ? 1 : 0;
        return count;
    };
    wind->SetAppliesToAll(true);
    // Repeated on purpose: a second call must not attach the force again. Each of the two bodies
    // then holds exactly two forces, wind and storm.
    wind->SetAppliesToAll(true);
    storm->SetAppliesToAll(true);
    EXPECT_EQ(2, holders(wind));
    EXPECT_EQ(2u, Influences().front()->forces.size());   // attached once each

    // Clearing the flag detaches the force from the bodies that hold it, and does not merely spare
    // bodies added later.
    wind->SetAppliesToAll(false);
    EXPECT_EQ(0, holders(wind));

    // Attached again so that RemoveForce has something to detach. Afterwards each record must hold
    // storm alone, or a body would keep a pointer to a removed force.
    wind->SetAppliesToAll(true);
    Forces().RemoveForce("Wind");
    EXPECT_EQ(nullptr, Forces().GetForce("Wind"));
    for (const CBodyInfluences* record : Influences())
        EXPECT_EQ(std::vector<CForce_*>{ storm }, record->forces);

    // Drops all remaining forces and detaches them from the bodies, which themselves stay. The
    // storm pointer must not be used after this call.
    Forces().Release();
    EXPECT_EQ(nullptr, Forces().GetForce("Storm"));
    for (const CBodyInfluences* record : Influences())
        EXPECT_TRUE(record->forces.empty());
}

}
