// A force through its API object and the world's force operations: the
// property table read and written (vector collections, type and action
// texts, the step count), what a step gives a body for each type and
// action, the bodies it affects, the static shape it follows, clones, and
// the world's refusals.

#include "tests/physics/PhysicsFacadeFixture.h"

#include "physics/world/PhysicsApplication.h"
#include "physics/api/Force.h"
#include "physics/api/World.h"

#include "tests/support/ThrownException.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using TorvaneApi::IDynamicShape;
using TorvaneApi::IForce;
using TorvaneApi::IWorld;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

const CVector3 kZero(0, 0, 0);

// Every test starts with its own pointer to the "Level" world, with gravity at zero so that the
// pushes read from a body come from the forces under test. The tests act through the API objects,
// while Step goes around them to the forces manager below.
class ForceApiTest : public PhysicsFacadeFixture
{
protected:
    ForceApiTest() : world(World("Level")), application(dynamic_cast<TorvaneApi::CWorld&>(*world).GetApplication())
    {
        world->SetGravity(0, 0, 0);
    }

    /// A linear, evenly acting force of (1, 2, 3) at the origin, radius 10.
    IForce* Force(const std::string& name)
    {
        return world->AddForce(name, TorvaneApi::GFT_LINEAR, TorvaneApi::GFA_LINEAR_EVEN, CVector3(1, 2, 3), kZero,
                               kZero, 10);
    }

    /// A unit sphere body at a position.
    IDynamicShape* Ball(const std::string& name, const CVector3& position)
    {
        return world->AddDynamicSphere(name, position, CQuaternion(), CVector3(1, 1, 1), nullptr, 0.5f, nullptr,
                                       nullptr, nullptr);
    }

    /// One physics step as the forces see it.
    void Step() { application->GetForcesManager().Update(0.01); }

    // Declared before application because members initialise in declaration order, and the
    // constructor derives application from world.
    IWorld* world;
    // Step uses this to run only the forces' update. No body is moved by it, and what a body
    // carries is not cleared between two calls, which the tests with several steps rely on.
    Kinetar::CPhysicsApplication* application;
};

// Compares each component to within 1e-4, so that float rounding in the force calculations does
// not fail a test.
void ExpectVector(const CVector3& expected, const CVector3& actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-4);
    EXPECT_NEAR(expected.y, actual.y, 1e-4);
    EXPECT_NEAR(expected.z, actual.z, 1e-4);
}

// The rows are written one after another to a single force, so each row starts from the state the
// earlier ones left.
TEST_F(ForceApiTest, RowsReadBackWhatWasWritten)
{
    IForce* force = Force("Blast");
    struct Row
    {
        const char* collection; // null: the force's own rows
        const char* name;
        const char* written;
        const char* read;
    };
    // The order matters for texts that match no value. "torque" in lower case follows a stored
    // "Torque" and reads back "Linear", so an unmatched type falls back to linear instead of
    // keeping the old one. In the same way "circular even" follows "Linear even" and ends as
    // "Linear proportional". Numbers come back with six decimals, and writes to
    // "Automatic_disable_cycles" and "Name" do not show when read.
    const Row rows[] = {
        {nullptr, "Enabled", "False", "False"},
        {nullptr, "Enabled", "True", "True"},
        {nullptr, "Type", "Torque", "Torque"},
        {nullptr, "Type", "torque", "Linear"},
        {nullptr, "Action", "Circular even", "Circular even"},
        {nullptr, "Action", "Circular proportional", "Circular proportional"},
        {nullptr, "Action", "Linear even", "Linear even"},
        {nullptr, "Action", "circular even", "Linear proportional"},
        {"Force", "X", "1.5", "1.500000"},
        {"Position", "Y", "-2", "-2.000000"},
        {"Apply_at", "Z", "3.25", "3.250000"},
        {nullptr, "Distance_factor", "7.5", "7.500000"},
        {nullptr, "Disable_cycles", "4", "4"},
        {nullptr, "Automatic_disable_cycles", "False", "True"},
        {nullptr, "Affect_all_dynamic_shapes", "True", "True"},
        {nullptr, "Affect_all_dynamic_shapes", "False", "False"},
        {nullptr, "Name", "Renamed", "Blast"},
    };
    for (const Row& row : rows)
    {
        // A null collection selects the force's own rows. The vector rows need their collection,
        // since names such as "X" say nothing about which vector is meant.
        Core::CPropertiesCollection* collection = row.collection ? force->GetCollection(row.collection) : nullptr;
        force->SetPropertyValue(row.name, row.written, collection);
        EXPECT_EQ(row.read, force->GetPropertyValue(row.name, collection)) << row.name << " " << row.written;
    }
    // Each vector row changed only its own component.
    ExpectVector(CVector3(1.5f, 2, 3), force->GetForce());
    ExpectVector(CVector3(0, -2, 0), force->GetPosition());
    ExpectVector(CVector3(0, 0, 3.25f), force->GetApplyAt());
    // Left by the last action row, whose unmatched text selected the fallback.
    EXPECT_EQ(TorvaneApi::GFA_LINEAR_PROPORTIONAL, force->GetAction());
}

TEST_F(ForceApiTest, AnIndexMeansARowOfTheCollectionPassed)
{
    IForce* force = Force("Blast");

    // Indices count from zero within the collection, so 1 is Y here. The same index without a
    // collection is the force's "Enabled" row, which must still be untouched after this write.
    force->SetPropertyValue(1, "5", force->GetCollection("Position"));
    ExpectVector(CVector3(0, 5, 0), force->GetPosition());
    EXPECT_TRUE(force->GetEnabled());

    force->SetPropertyValue(1, "5");   // the force's own row 1: "Enabled"
    // The text "5" does not count as true, so writing it switches the force off.
    EXPECT_FALSE(force->GetEnabled());

    // An unknown name and an index past the last row raise the same error; only the reported
    // method differs.
    TestSupport::ExpectCoreException([&] { force->GetPropertyValue("Colour"); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     "TorvaneApi::CForce::GetPropertyValue", kPhysicsApiSource);
    TestSupport::ExpectCoreException([&] { force->SetPropertyValue(11, "1"); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     "TorvaneApi::CForce::SetPropertyValue", kPhysicsApiSource);
}

TEST_F(ForceApiTest, EnablingRestartsTheStepCount)
{
    IForce* force = Force("Blast");
    force->SetPropertyValue("Disable_cycles", "3");

    // Switching off keeps the count at 3. It is switching on that sets it back to 0.
    force->SetPropertyValue("Enabled", "False");
    EXPECT_EQ("3", force->GetPropertyValue("Disable_cycles"));
    force->SetPropertyValue("Enabled", "True");
    EXPECT_EQ("0", force->GetPropertyValue("Disable_cycles"));

    force->SetPropertyValue("Disable_cycles", "2");
    // The force is already enabled at this point, so the reset comes from the call itself and not
    // from a change of state.
    force->SetEnabled(true);
    EXPECT_EQ("0", force->GetPropertyValue("Disable_cycles"));
}

TEST_F(ForceApiTest, ALimitedForceRunsOutAfterItsSteps)
{
    IForce* force = Force("Blast");
    // The count runs from 0, so a limit of 3 leaves the force enabled after two steps. The third
    // step reaches the limit, disables the force and puts the count back to 0.
    force->SetAutomaticDisableCount(3);
    Step();
    Step();
    EXPECT_EQ("True", force->GetPropertyValue("Enabled"));
    Step();
    EXPECT_EQ("False", force->GetPropertyValue("Enabled"));
    EXPECT_EQ("0", force->GetPropertyValue("Disable_cycles"));

    // A count written halfway brings the end nearer.
    force->SetEnabled(true);
    force->SetDisableParameters(5);
    // Written after SetEnabled, which would otherwise reset it to 0. With a limit of 5 and a count
    // of 3, the next step makes 4 and the one after makes 5, so two steps end the force instead of
    // five.
    force->SetPropertyValue("Disable_cycles", "3");
    Step();
    EXPECT_TRUE(force->GetEnabled());
    Step();
    EXPECT_FALSE(force->GetEnabled());
}

// At distance 2 the proportional action divides the vector by the distance: 10 / 2 = 5. The
// circular action pushes along the line from the origin to the body, here +X, with a strength of 2
// × 3 = 6. A torque force hands its vector to the body's torque and leaves the force at zero.
TEST_F(ForceApiTest, AStepPushesOrTwistsAsTheTypeAndActionSay)
{
    struct Case
    {
        int type;
        int action;
        CVector3 vector;
        CVector3 force;  // what the body then carries
        CVector3 torque;
    };
    // The body lies 2 from the origin, along X.
    const Case cases[] = {
        {TorvaneApi::GFT_LINEAR, TorvaneApi::GFA_LINEAR_PROPORTIONAL, CVector3(10, 0, 0), CVector3(5, 0, 0), kZero},
        {TorvaneApi::GFT_LINEAR, TorvaneApi::GFA_CIRCULAR_EVEN, CVector3(2, 3, 0), CVector3(6, 0, 0), kZero},
        {TorvaneApi::GFT_TORQUE, TorvaneApi::GFA_LINEAR_EVEN, CVector3(0, 4, 0), kZero, CVector3(0, 4, 0)},
    };
    for (const Case& c : cases)
    {
        // A new ball for each case, because a body keeps what earlier steps gave it. Both objects
        // are removed at the end of the pass so that their names are free again; AddForce refuses
        // a name in use.
        IDynamicShape* ball = Ball("Ball", CVector3(2, 0, 0));
        IForce* force = world->AddForce("Push", c.type, c.action, c.vector, kZero, kZero, 5);
        force->AddAffectedDynamicShape(ball);
        Step();
        ExpectVector(c.force, ball->GetForce());
        ExpectVector(c.torque, ball->GetTorque());
        world->RemoveForce("Push");
        world->RemoveDynamicShape("Ball");
    }
}

TEST_F(ForceApiTest, OnlyTheShapesListedAreAffected)
{
    IDynamicShape* early = Ball("Early", CVector3(1, 0, 0));
    IForce* force = Force("Wind");
    // Takes in the shapes that exist at the time of the call. The ball created after it is not
    // added, although the flag is still set.
    force->SetAffectAllDynamicShapes(true);
    IDynamicShape* late = Ball("Late", CVector3(-1, 0, 0));
    Step();
    ExpectVector(CVector3(1, 2, 3), early->GetForce());
    ExpectVector(kZero, late->GetForce());

    // Adding twice still pushes once.
    force->AddAffectedDynamicShape(late);
    force->AddAffectedDynamicShape(late);
    force->RemoveAffectedDynamicShape(early);
    // Removing a shape that is no longer listed is accepted and changes nothing.
    force->RemoveAffectedDynamicShape(early);
    Step();
    ExpectVector(CVector3(1, 2, 3), late->GetForce());
    ExpectVector(CVector3(1, 2, 3), early->GetForce());   // from the first step only

    // With the list empty the third step reaches no body, so the late ball stays at the single
    // push of the second step.
    force->CleanAffectedDynamicShapes();
    Step();
    ExpectVector(CVector3(1, 2, 3), late->GetForce());
}

TEST_F(ForceApiTest, NullShapesAreRefusedWithCodeTwo)
{
    IForce* force = Force("Wind");
    TestSupport::ExpectCoreException([&] { force->AddAffectedDynamicShape(nullptr); },
                                     Core::CCoreException::E_INVALID_POINTER, "Invalid dynamic shape",
                                     "TorvaneApi::CForce::AddAffectedDynamicShape", kPhysicsApiSource);
    // Removal checks its pointer just as adding does. SetParentStaticShape differs: there null is
    // a valid argument that clears the parent.
    TestSupport::ExpectCoreException([&] { force->RemoveAffectedDynamicShape(nullptr); },
                                     Core::CCoreException::E_INVALID_POINTER,
                                     "Invalid dynamic shape", "TorvaneApi::CForce::RemoveAffectedDynamicShape",
                                     kPhysicsApiSource);
}

TEST_F(ForceApiTest, TheParentIsFoundByNameAndAnUnknownNameKeepsIt)
{
    IForce* force = Force("Wind");
    // Having no parent is an ordinary state: the getter returns null and the property gives an
    // empty text, without an exception.
    EXPECT_EQ(nullptr, force->GetParentStaticShape());
    EXPECT_EQ("", force->GetPropertyValue("Parent_static_shape"));

    Box(world, "Crate", CVector3(4, 0, 0));
    force->SetPropertyValue("Parent_static_shape", "Crate");
    TorvaneApi::IStaticShape* crate = world->GetStaticShape("Crate");
    EXPECT_EQ(crate, force->GetParentStaticShape());
    EXPECT_EQ(crate->GetName(), force->GetPropertyValue("Parent_static_shape"));

    // An unknown name is ignored without an error and does not clear the parent. Clearing goes
    // through SetParentStaticShape with null, as at the end of this test.
    force->SetPropertyValue("Parent_static_shape", "Nowhere");
    EXPECT_EQ(crate, force->GetParentStaticShape());

    Step();   // the origin follows the crate
    ExpectVector(CVector3(4, 0, 0), force->GetPosition());

    force->SetParentStaticShape(nullptr);
    EXPECT_EQ(nullptr, force->GetParentStaticShape());
}

TEST_F(ForceApiTest, AClonesStartsEnabledWithTheSameVectors)
{
    // The nine components all differ, so a clone that mixed up force, position and application
    // point, or swapped two axes, would be noticed.
    IForce* force = world->AddForce("Blast", TorvaneApi::GFT_TORQUE, TorvaneApi::GFA_CIRCULAR_EVEN,
                                    CVector3(1, 2, 3), CVector3(4, 5, 6), CVector3(7, 8, 9), 10);
    // Disabled before cloning to show that the enabled state is not copied: the clone starts
    // enabled.
    force->SetEnabled(false);

    auto* copy = dynamic_cast<IForce*>(force->Clone("Echo", nullptr));
    // The cast gives null if Clone returns something other than a force. The assertion ends the
    // test there, before copy is used.
    ASSERT_NE(nullptr, copy);
    // Clone also registers the new force with the world, under the name it was given.
    EXPECT_EQ(copy, world->GetForce("Echo"));
    EXPECT_TRUE(copy->GetEnabled());
    EXPECT_EQ(TorvaneApi::GFT_TORQUE, copy->GetType());
    EXPECT_EQ(TorvaneApi::GFA_CIRCULAR_EVEN, copy->GetAction());
    ExpectVector(CVector3(1, 2, 3), copy->GetForce());
    ExpectVector(CVector3(4, 5, 6), copy->GetPosition());
    ExpectVector(CVector3(7, 8, 9), copy->GetApplyAt());
    EXPECT_FLOAT_EQ(10, copy->GetDistanceFactor());
    EXPECT_EQ("False", copy->GetPropertyValue("Component"));
}

TEST_F(ForceApiTest, TheWorldFindsListsAndRefusesForcesByName)
{
    IForce* wind = Force("Wind");
    IForce* blast = Force("Blast");
    EXPECT_EQ(wind, world->GetForce("Wind"));
    EXPECT_EQ(world, wind->GetWorld());
    EXPECT_EQ("Wind", wind->GetName());
    // "Wind" was created first but is listed second: the list follows the names, not the order of
    // creation.
    EXPECT_EQ(std::vector<IForce*>({blast, wind}), world->ForceGetAll());

    // A name already in use raises an exception and creates no second force.
    TestSupport::ExpectCoreException([&] { Force("Wind"); },
                                     Core::CCoreException::E_INVALID_OPERATION, "Unable to create physical force",
                                     "TorvaneApi::CWorld::AddForce", kPhysicsApiSource);
    // GetForce throws for an unknown name, so the check after the removal below uses HasForce,
    // which simply answers false.
    TestSupport::ExpectCoreException([&] { world->GetForce("Gust"); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Unable to find force",
                                     "TorvaneApi::CWorld::GetForce", kPhysicsApiSource);

    world->RemoveForce("Wind");
    EXPECT_FALSE(world->HasForce("Wind"));
    EXPECT_EQ(std::vector<IForce*>({blast}), world->ForceGetAll());
}

}
