// Numbers the physics module cannot hand ODE, through rows and operations:
// each is refused with E_INVALID_OPERATION naming the row or operation, and
// the value stays what it was. One table per family of objects.

#include "tests/physics/PhysicsFacadeFixture.h"

#include "physics/api/Body.h"
#include "physics/api/PhysicsMaterial.h"

#include "tests/support/ThrownException.h"

#include <TorvaneApi/Physics.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{

using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

/// One bad text for one row ("" collection: the object itself).
struct SRefusedRow
{
    // Never null, since its first character is read to tell the object itself from a collection.
    const char* collection;
    const char* row;
    const char* text;
    // Borrowed text. The tables pass c_str() of temporary strings, which live until the end of the
    // full expression, so a row must not be kept after the ExpectTable call it was written in.
    const char* function;  // what the refusal names
};

// 1e300 is a finite double but far beyond the largest float, about 3.4e38, so it would turn
// infinite once narrowed.
const char* const kNotFiniteTexts[] = {"nan", "inf", "-inf", "1e300"};

// Each test gets its own world "Level" with one dynamic ball at y = 5. Tests that count worlds or
// bodies have to include these two.
class RefusedValuesTest : public PhysicsFacadeFixture
{
protected:
    RefusedValuesTest()
    {
        world = World("Level");
        ball = world->AddDynamicSphere("Ball", CVector3(0, 5, 0), CQuaternion(), unit, nullptr, 0.5f, nullptr, nullptr,
                                       nullptr);
    }

    /// Writes each bad text and checks the refusal and the unchanged value.
    static void ExpectRefused(Core::CPropertiesCollection& object, const SRefusedRow& bad)
    {
        Core::CPropertiesCollection* collection = *bad.collection ? object.GetCollection(bad.collection) : nullptr;
        // The value is compared as row text before and after, so no test needs to know the default
        // of a row it attacks with bad input.
        const std::string before = object.GetPropertyValue(bad.row, collection);
        const Core::CCoreException e =
            TestSupport::Thrown([&] { object.SetPropertyValue(bad.row, bad.text, collection); });
        EXPECT_EQ(Core::E_INVALID_OPERATION, e.GetErrorCode()) << bad.row << " = " << bad.text;
        EXPECT_EQ(bad.function, e.GetSourceFunction()) << bad.text;
        EXPECT_EQ(before, object.GetPropertyValue(bad.row, collection)) << bad.row << " = " << bad.text;
    }

    /// Every not-finite text for each row, then the row's own out-of-range ones.
    static void ExpectTable(Core::CPropertiesCollection& object, std::initializer_list<SRefusedRow> rows)
    {
        // A row with a text of its own is refused five times: once for that text and once for each
        // of the four shared ones. This suits only real-number rows for which infinity is invalid;
        // joint stops and contact counts call ExpectRefused directly.
        for (const SRefusedRow& row : rows)
        {
            ExpectRefused(object, row);
            for (const char* text : kNotFiniteTexts)
                ExpectRefused(object, {row.collection, row.row, text, row.function});
        }
    }

    TorvaneApi::IWorld* world = nullptr;
    TorvaneApi::IDynamicShape* ball = nullptr;
    // Its initialiser runs before the constructor's body, which already uses it as the ball's
    // scale.
    const CVector3 unit{1, 1, 1};
};

TEST_F(RefusedValuesTest, MaterialRowsOutsideWhatAContactTakes)
{
    TorvaneApi::IPhysicsMaterial* rubber = facade.MaterialAddToStock("Rubber");
    const std::string c = "TorvaneApi::CPhysicsMaterial::";
    // Bounciness is tried on both sides, 1.5 and -0.1, because it has an upper bound as well as a
    // lower one. Rows whose own text is "nan" or "inf" have no finite value tested here.
    ExpectTable(*rubber, {
                             {"", "Friction", "-1", (c + "Friction").c_str()},
                             {"", "Bounciness", "1.5", (c + "Bounciness").c_str()},
                             {"", "Bounciness", "-0.1", (c + "Bounciness").c_str()},
                             {"", "Bounciness_velocity_threshold", "-1", (c + "Bounciness_velocity_threshold").c_str()},
                             {"", "Erp", "-0.5", (c + "Erp").c_str()},
                             {"", "Cfm", "-1e-5", (c + "Cfm").c_str()},
                             {"", "Mass", "-2", (c + "Mass").c_str()},
                             {"", "Density", "-2", (c + "Density").c_str()},
                             {"", "FSD", "nan", (c + "FSD").c_str()},
                             {"", "Friction_additional_MU", "inf", (c + "Friction_additional_MU").c_str()},
                         });
    // "Not given" (-1) stays a valid additional friction, and the operations refuse as the rows do.
    rubber->SetPropertyValue("Friction_additional_MU", "-1");
    EXPECT_FLOAT_EQ(-1, rubber->GetAdditionalFrictionMU());
    EXPECT_EQ(Core::E_INVALID_OPERATION, TestSupport::Thrown([&] { rubber->SetBounciness(2); }).GetErrorCode());
    EXPECT_EQ(Core::E_INVALID_OPERATION, TestSupport::Thrown([&] { rubber->SetMass(NAN); }).GetErrorCode());
    // 0.1 is what a new material starts with, so neither the refused rows nor the refused setter
    // has changed it.
    EXPECT_FLOAT_EQ(0.1f, rubber->GetBounciness());
}

TEST_F(RefusedValuesTest, BodyRowsAndOperationsThatWouldPoisonTheWorld)
{
    const std::string c = "TorvaneApi::CBody::";
    // A row inside a collection is named by collection and row joined with an underscore, such as
    // Position and X giving Position_X.
    ExpectTable(*ball, {
                           {"Position", "X", "nan", (c + "Position_X").c_str()},
                           {"Linear_velocity", "Y", "inf", (c + "Linear_velocity_Y").c_str()},
                           {"Angular_velocity", "Z", "nan", (c + "Angular_velocity_Z").c_str()},
                           {"Force", "X", "nan", (c + "Force_X").c_str()},
                           {"Torque", "Y", "nan", (c + "Torque_Y").c_str()},
                           {"Orientation", "W", "nan", (c + "Orientation_W").c_str()},
                           {"Special_gravity", "Z", "nan", (c + "Special_gravity_Z").c_str()},
                           {"", "Linear_damping", "-1", (c + "Linear_damping").c_str()},
                           {"Autosleep", "Time", "-1", (c + "Autosleep_Time").c_str()},
                       });

    const CVector3 bad(NAN, 0, 0);
    // Each operation has just one bad argument. AddForceAt gets a valid force and a bad point, so
    // the point must be checked too, and the quaternion of four zeros is finite but describes no
    // rotation.
    const std::function<void()> operations[] = {
        [&] { ball->SetPosition(bad); },
        [&] { ball->SetLinearVelocity(bad); },
        [&] { ball->AddForce(bad); },
        [&] { ball->AddForceAt(CVector3(1, 0, 0), bad); },
        [&] { ball->SetOrientation(CQuaternion(0, 0, 0, 0)); },
        [&] { ball->SetDamping(-1, 0); },
    };
    for (const auto& operation : operations)
        EXPECT_EQ(Core::E_INVALID_OPERATION, TestSupport::Thrown(operation).GetErrorCode());
    // 5 is the height the ball was created at.
    EXPECT_FLOAT_EQ(5, ball->GetPosition().y);
    EXPECT_FLOAT_EQ(0, ball->GetLinearVelocity().x);
    // A NaN that had slipped into a velocity or force would reach the position during a step. Only
    // finiteness is checked afterwards, since the step may move the ball.
    world->Step(10);
    EXPECT_TRUE(std::isfinite(ball->GetPosition().y));
}

// A single component is judged by the quaternion it would produce: from (w 1, x 0, y 0, z 0),
// writing W = 0 gives length zero, although 0 is a fine number by itself.
TEST_F(RefusedValuesTest, ZeroingOneOrientationRowAtATimeStopsAtTheLast)
{
    // Identity (w = 1) with x, y, z already 0: writing W = 0 would leave no rotation.
    const Core::CCoreException e =
        TestSupport::Thrown([&] { ball->SetPropertyValue("W", "0", ball->GetCollection("Orientation")); });
    EXPECT_EQ("TorvaneApi::CBody::Orientation_W", e.GetSourceFunction());
    EXPECT_FLOAT_EQ(1, ball->GetOrientation().w);
}

TEST_F(RefusedValuesTest, GeometrySizesAndPosesOutsideWhatODETakes)
{
    TorvaneApi::IStaticShape* box = world->AddStaticBox("Crate", CVector3(), CQuaternion(), unit, nullptr, CVector3(2, 3, 4), nullptr, nullptr);
    TorvaneApi::IStaticShape* sphere =
        world->AddStaticSphere("Rock", CVector3(), CQuaternion(), unit, nullptr, 1, nullptr, nullptr);
    const std::string c = "TorvaneApi::CGeometry::";
    ExpectTable(*box, {
                          {"Size", "Width", "-1", (c + "Size_Width").c_str()},
                          {"Position", "Y", "nan", (c + "Position_Y").c_str()},
                      });
    // A sphere offers Radius where the box has Width, so each shape is tested through its own size
    // row.
    ExpectTable(*sphere, {{"Size", "Radius", "-0.5", (c + "Size_Radius").c_str()}});

    // Creation refuses the same, naming the operation, and makes nothing.
    const std::function<void()> creations[] = {
        [&] { world->AddStaticSphere("S1", CVector3(), CQuaternion(), unit, nullptr, -1, nullptr, nullptr); },
        [&] { world->AddStaticBox("S2", CVector3(NAN, 0, 0), CQuaternion(), unit, nullptr, unit, nullptr, nullptr); },
        [&] { world->AddStaticBox("S3", CVector3(), CQuaternion(0, 0, 0, 0), unit, nullptr, unit, nullptr, nullptr); },
        [&] { world->AddStaticBox("S4", CVector3(), CQuaternion(), CVector3(-1, 1, 1), nullptr, unit, nullptr, nullptr); },
        [&] { world->AddStaticTerrain("S5", nullptr, unit, 100000, 10, 1, 1, nullptr, nullptr); },
        [&] { box->SetPosition(CVector3(0, INFINITY, 0)); },
    };
    // The last entry is not a creation but a move of the existing crate, which the check below
    // expects to find still at y = 0.
    for (const auto& creation : creations)
        EXPECT_EQ(Core::E_INVALID_OPERATION, TestSupport::Thrown(creation).GetErrorCode());
    EXPECT_FLOAT_EQ(0, box->GetPosition().y);
}

TEST_F(RefusedValuesTest, ABodyWithoutMassIsRefusedInsteadOfAbortingODE)
{
    // Neither mass nor density, or no volume: ODE's own check would abort.
    TorvaneApi::IPhysicsMaterial* nothing = facade.MaterialAddToStock("Nothing");
    // Both are cleared, because either one could otherwise give the body a mass.
    nothing->SetMass(0);
    nothing->SetDensity(0);
    // One cause at a time: D1 has a good radius but a material without mass, D2 has no volume, and
    // D3 has a radius that is not a number.
    const std::function<void()> creations[] = {
        [&] { world->AddDynamicSphere("D1", CVector3(), CQuaternion(), unit, nothing, 1, nullptr, nullptr, nullptr); },
        [&] { world->AddDynamicSphere("D2", CVector3(), CQuaternion(), unit, nullptr, 0, nullptr, nullptr, nullptr); },
        [&] { world->AddDynamicSphere("D3", CVector3(), CQuaternion(), unit, nullptr, NAN, nullptr, nullptr, nullptr); },
    };
    for (const auto& creation : creations)
        EXPECT_EQ(Core::E_INVALID_OPERATION, TestSupport::Thrown(creation).GetErrorCode());
    // Only the fixture's ball was made.
    EXPECT_EQ("1", world->GetPropertyValue("Dynamic_shapes_number", world->GetCollection("Statistics")));
}

TEST_F(RefusedValuesTest, WorldRowsOutsideWhatTheSolverTakes)
{
    const std::string c = "TorvaneApi::CWorld::";
    // Step appears three times: a negative value, a positive one far too small, and 0.00009, just
    // under the 0.0001 that is accepted elsewhere in these tests.
    ExpectTable(*world, {
                            {"Gravity", "Y", "nan", (c + "Gravity_Y").c_str()},
                            {"", "Erp", "-0.2", (c + "Erp").c_str()},
                            {"", "Cfm", "-1", (c + "Cfm").c_str()},
                            {"", "Step", "-0.01", (c + "Step").c_str()},
                            {"", "Step", "1e-30", (c + "Step").c_str()},
                            {"", "Step", "0.00009", (c + "Step").c_str()},
                            {"", "Contact_surface_layer", "-1", (c + "Contact_surface_layer").c_str()},
                            {"Damping", "Linear", "-1", (c + "Damping_Linear").c_str()},
                        });
}

// Values that make ODE work without end or allocate without limit: each
// refused at its bound, naming the row or operation, and taken just inside.
TEST_F(RefusedValuesTest, StepsAndCountsPastTheirBounds)
{
    TorvaneApi::IStaticShape* box = world->AddStaticBox("Crate", CVector3(), CQuaternion(), unit, nullptr, unit, nullptr, nullptr);
    // 257 is one past the bound. 4294967297 is 2^32 + 1, which would become a harmless-looking 1
    // if cut to 32 bits, so the range has to be checked on the full number.
    for (const char* text : {"-1", "257", "99999999", "4294967297"})
        ExpectRefused(*box, {"", "Max_contacts", text, "TorvaneApi::CGeometry::Max_contacts"});
    box->SetPropertyValue("Max_contacts", "256");
    EXPECT_EQ("256", box->GetPropertyValue("Max_contacts"));
    // The setter refuses under its own name, not under that of the row.
    EXPECT_EQ("TorvaneApi::CGeometry::SetMaxContacts",
              TestSupport::Thrown([&] { box->SetMaxContacts(100000); }).GetSourceFunction());
    // The smallest step taken, to pair with the refused 0.00009.
    world->SetPropertyValue("Step", "0.0001");
    // World("Fine") is created before its stepper is refused, and it remains, so it counts towards
    // the number of worlds below.
    EXPECT_EQ("TorvaneApi::CWorld::CreateStepper",
              TestSupport::Thrown([&] { World("Fine")->CreateStepper(1e-30f, false); }).GetSourceFunction());

    // Each count filled to its bound: the next one is refused.
    struct SCount
    {
        const char* what;
        // How many can still be added, which is less than the bound when some exist already.
        int most;
        std::function<void(int)> add; // adds the i-th one
        const char* function;
    };
    TorvaneApi::ICollisionGroup* crates = world->AddCollisionGroup("Crates", 1, 1, 0, 0, 0, 0, 0, 0, 0);
    TorvaneApi::IWorld* busy = nullptr;
    // The entries depend on their order. The first fills the worlds up to 16 with W0 to W13, and
    // the last needs one of those to make room for its own world.
    const std::vector<SCount> counts = {
        // The fixture's world and "Fine" are two of them.
        {"worlds", 16 - 2, [&](int i) { World("W" + std::to_string(i)); },
         "TorvaneApi::CPhysicsAPIInterface::WorldAdd"},
        {"geometries of a group", 4096,
         [&](int i) {
             // All go into the one group, whose count is the one being filled.
             world->AddStaticBox("Box" + std::to_string(i), CVector3(float(i), 0, 0), CQuaternion(), unit, nullptr,
                                 unit, crates, nullptr);
         },
         "TorvaneApi::CWorld::AddStaticBox"},
        // The bodies of a world of their own: the fixture's ball is one.
        {"bodies of a world", 4096,
         [&](int i) {
             // Created on the first call only, when all 16 places are taken: removing W0 frees the
             // one that "Busy" uses. The pointer is captured by reference, so later calls add to
             // the same world.
             if (busy == nullptr)
             {
                 facade.WorldRemove("W0");
                 busy = World("Busy");
             }
             busy->AddDynamic("Body" + std::to_string(i), CVector3(float(i), 0, 0), CQuaternion(), unit, nullptr,
                              nullptr);
         },
         "TorvaneApi::CWorld::AddDynamic"},
    };
    for (const SCount& count : counts)
    {
        SCOPED_TRACE(count.what);
        for (int i = 0; i < count.most; ++i)
            count.add(i);
        // The index is one past those used, so the name is new and the refusal can only come from
        // the count, not from a duplicate.
        const Core::CCoreException e = TestSupport::Thrown([&] { count.add(count.most); });
        EXPECT_EQ(Core::E_INVALID_OPERATION, e.GetErrorCode());
        EXPECT_EQ(count.function, e.GetSourceFunction());
    }
}

TEST_F(RefusedValuesTest, JointParametersAndAnchorsMustBeFinite)
{
    // The two balls are 2 apart with radii of 0.5, so they do not touch.
    TorvaneApi::IDynamicShape* other = world->AddDynamicSphere("Other", CVector3(0, 7, 0), CQuaternion(), unit,
                                                               nullptr, 0.5f, nullptr, nullptr, nullptr);
    TorvaneApi::IJoint* hinge = world->AddJoint("Hinge", 1 /* hinge */, ball, other, 0);
    const std::string c = "TorvaneApi::CJoint::";
    // Stops are left out of this table because it would write "inf" and "-inf", which a stop
    // accepts.
    ExpectTable(*hinge, {
                            {"Anchor", "X", "nan", (c + "Anchor_X").c_str()},
                            {"First_axis", "Y", "inf", (c + "First_axis_Y").c_str()},
                            {"Breakable", "Speed_treshold", "-1", (c + "Breakable_Speed_treshold").c_str()},
                            {"First_axis_params", "Motor_velocity", "inf",
                             (c + "First_axis_params_Motor_velocity").c_str()},
                        });
    // A stop takes "inf" and "-inf", ODE's open stop; nothing else that is
    // not finite.
    for (const char* text : {"nan", "-nan", "1e999"})
        ExpectRefused(*hinge, {"First_axis_params", "Low_stop", text, (c + "First_axis_params_Low_stop").c_str()});
}

// ODE leaves a stop open at an infinite value: the rows write it as "-inf"
// and "inf", and a saved joint's stops read back as that, still open.
TEST_F(RefusedValuesTest, OpenStopsReadBackAsTheyAreWritten)
{
    TorvaneApi::IDynamicShape* other = world->AddDynamicSphere("Other", CVector3(0, 7, 0), CQuaternion(), unit,
                                                               nullptr, 0.5f, nullptr, nullptr, nullptr);
    TorvaneApi::IJoint* hinge = world->AddJoint("Hinge", 1 /* hinge */, ball, other, 0);
    Core::CPropertiesCollection* axis = hinge->GetCollection("First_axis_params");
    for (const char* stop : {"Low_stop", "High_stop"})
    {
        // A new hinge has both stops open, so the value to restore is read from the joint itself.
        const std::string open = hinge->GetPropertyValue(stop, axis);
        EXPECT_EQ(std::string(stop) == "Low_stop" ? "-inf" : "inf", open) << stop;
        // Closes the stop first; otherwise the check below would pass even if writing the infinite
        // text did nothing. Low_stop is open again before High_stop gets its 0.5, so the low stop
        // never lies above the high one.
        hinge->SetPropertyValue(stop, "0.5", axis);
        hinge->SetPropertyValue(stop, open, axis);
        EXPECT_EQ(open, hinge->GetPropertyValue(stop, axis)) << stop;
    }
}

}
