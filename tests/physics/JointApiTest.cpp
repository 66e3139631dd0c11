// Joints through their API objects and the world's: the rows each kind
// shows, parameters reaching ODE on the right axis, the kinds the world
// makes, joints held by one body, refused names, null shapes, removal and
// the list in name order.

#include "physics/api/Body.h"
#include "physics/api/Joint.h"

#include "physics/ode/Joint.h"

#include "tests/physics/PhysicsFacadeFixture.h"
#include "tests/support/ThrownException.h"

#include <Core/CoreException.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using TestSupport::ExpectCoreException;
using TorvaneApi::IDynamicShape;
using TorvaneApi::IJoint;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

// These are the numbers the API world takes in AddJoint. The joints manager numbers its kinds
// differently: a ball is 0 here but 1 there, and a fixed joint is 3 here but 7 there, so the two
// sets must not be mixed.
enum
{
    BALL = 0,
    HINGE = 1,
    SLIDER = 2,
    FIXED = 3,
    UNIVERSAL = 4,
    SUSPENSION = 5,
    MOTOR = 6
};

// Each test starts with one world and two dynamic spheres that no joint holds yet, so joint counts
// on the bodies begin at zero.
class JointApiTest : public PhysicsFacadeFixture
{
protected:
    JointApiTest()
    {
        // The world has to be set first, because Sphere adds its shapes through this pointer.
        world = World("Level");
        first = Sphere("First", CVector3(0, 5, 0));
        second = Sphere("Second", CVector3(1, 5, 0));
    }

    IDynamicShape* Sphere(const std::string& name, const CVector3& position)
    {
        return world->AddDynamicSphere(name, position, CQuaternion(), CVector3(1, 1, 1), nullptr, 0.5f, nullptr,
                                       nullptr, nullptr);
    }

    /// The ODE joint behind an API joint.
    static dJointID Id(IJoint* joint) { return static_cast<TorvaneApi::CJoint*>(joint)->GetEngineJoint()->GetId(); }

    /// The ODE body behind an API shape.
    static dBodyID Id(IDynamicShape* shape) { return static_cast<TorvaneApi::CBody*>(shape)->GetBody()->GetId(); }

    // The pointers are borrowed from the facade and the world; nothing in this class deletes them.
    TorvaneApi::IWorld* world = nullptr;
    IDynamicShape* first = nullptr;
    IDynamicShape* second = nullptr;
};

TEST_F(JointApiTest, EachKindShowsItsAxisCollectionsAndRowsReadBackWhatWasWritten)
{
    // Numbers are given with six decimals because the text read back is compared exactly. The
    // kinds with two axes also have rows from the second axis, so both collections are exercised.
    const struct
    {
        int kind;
        const char* collection;  // null: the joint itself
        const char* row;
        const char* value;
    } rows[] = {
        {BALL, "Breakable", "Break_on_speed", "True"},
        {BALL, "Breakable", "Break_on_endurance", "True"},
        {BALL, "Breakable", "Speed_treshold", "2.500000"},
        {BALL, "Breakable", "Endurance_treshold", "7.000000"},
        {BALL, "Anchor", "Y", "5.000000"},
        {BALL, nullptr, "Temp1", "note"},
        {HINGE, "First_axis_params", "Low_stop", "-0.500000"},
        {HINGE, "First_axis_params", "High_stop", "0.750000"},
        {HINGE, "First_axis_params", "Cfm", "0.500000"},
        {SLIDER, "First_axis_params", "Motor_velocity", "2.000000"},
        {UNIVERSAL, "Second_axis_params", "Low_stop", "-0.250000"},
        {UNIVERSAL, "Second_axis_params", "Maximum_force", "3.000000"},
        {SUSPENSION, "First_axis_params", "Suspension_Erp", "0.400000"},
        {SUSPENSION, "Second_axis_params", "Motor_velocity", "1.500000"},
        {MOTOR, "First_axis_params", "Maximum_force", "10.000000"},
    };
    for (const auto& r : rows)
    {
        // The same name is used on every pass, which works only because the joint is removed at
        // the end of the loop: a name still in use is refused.
        IJoint* joint = world->AddJoint("Joint", r.kind, first, second, 0);
        Core::CPropertiesCollection* collection = r.collection ? joint->GetCollection(r.collection) : nullptr;
        // A null collection is right only for rows of the joint itself, such as "Temp1". If a
        // named one is missing the test stops here, since writing with null would address the
        // joint's own rows.
        ASSERT_TRUE(r.collection == nullptr || collection != nullptr) << r.kind << " " << r.collection;
        joint->SetPropertyValue(r.row, r.value, collection);
        EXPECT_EQ(r.value, joint->GetPropertyValue(r.row, collection)) << r.kind << " " << r.row;
        world->RemoveJoint("Joint", false);
    }

    // Which axis collections each of the seven kinds must have. Absence is checked as strictly as
    // presence: a hinge has to show the first axis and its parameters and must not show a second.
    const struct
    {
        int kind;
        bool firstAxis;
        bool secondAxis;
    } kinds[] = {{BALL, false, false},     {HINGE, true, false},     {SLIDER, true, false}, {FIXED, false, false},
                 {UNIVERSAL, true, true}, {SUSPENSION, true, true}, {MOTOR, true, false}};
    for (const auto& k : kinds)
    {
        IJoint* joint = world->AddJoint("Joint", k.kind, first, second, 0);
        EXPECT_EQ(k.firstAxis, joint->GetCollection("First_axis") != nullptr) << k.kind;
        EXPECT_EQ(k.firstAxis, joint->GetCollection("First_axis_params") != nullptr) << k.kind;
        EXPECT_EQ(k.secondAxis, joint->GetCollection("Second_axis") != nullptr) << k.kind;
        EXPECT_EQ(k.secondAxis, joint->GetCollection("Second_axis_params") != nullptr) << k.kind;
        // The anchor is expected on every kind in the table, including the fixed joint and the
        // motor.
        EXPECT_NE(nullptr, joint->GetCollection("Anchor")) << k.kind;
        world->RemoveJoint("Joint", false);
    }
}

TEST_F(JointApiTest, ParametersReachOdeOnTheirAxis)
{
    using Getter = dReal (*)(dJointID, int);
    // ODE has a separate parameter getter for each joint type, so the table pairs each kind with
    // its own. Reading from ODE directly, and not through the API object, shows that the value
    // really arrived in the engine.
    const struct
    {
        int kind;
        Getter get;
        int axes;
    } kinds[] = {{HINGE, dJointGetHingeParam, 1},
                 {SLIDER, dJointGetSliderParam, 1},
                 {UNIVERSAL, dJointGetUniversalParam, 2},
                 {SUSPENSION, dJointGetHinge2Param, 2},
                 {MOTOR, dJointGetAMotorParam, 1}};
    const char* const collections[] = {"First_axis_params", "Second_axis_params"};
    for (const auto& k : kinds)
    {
        IJoint* joint = world->AddJoint("Joint", k.kind, first, second, 0);
        // Axes are counted from 1 as in the API, so the collection's index is axis - 1.
        for (int axis = 1; axis <= k.axes; ++axis)
        {
            // ODE keeps the parameters of a further axis dParamGroup higher. Axis 1 gives 0 and
            // reads dParamLoStop itself; axis 2 gives dParamGroup and reads the second axis's low
            // stop.
            const int group = dParamGroup * (axis - 1);
            Core::CPropertiesCollection* params = joint->GetCollection(collections[axis - 1]);
            ASSERT_NE(nullptr, params) << k.kind;
            // Two values go in through text rows and one through SetParameter with the axis
            // number. Both routes must reach the same group, so a mistake in either one shows in
            // the getters below.
            joint->SetPropertyValue("Low_stop", "-0.5", params);
            joint->SetParameter(TorvaneApi::GJPT_HIGHSTOP, 0.25f, axis);
            joint->SetPropertyValue("Maximum_force", "4", params);
            EXPECT_FLOAT_EQ(-0.5f, k.get(Id(joint), dParamLoStop + group)) << k.kind << " axis " << axis;
            EXPECT_FLOAT_EQ(0.25f, k.get(Id(joint), dParamHiStop + group)) << k.kind << " axis " << axis;
            EXPECT_FLOAT_EQ(4.0f, k.get(Id(joint), dParamFMax + group)) << k.kind << " axis " << axis;
            EXPECT_FLOAT_EQ(0.25f, joint->GetParameter(TorvaneApi::GJPT_HIGHSTOP, axis)) << k.kind;
        }
        world->RemoveJoint("Joint", false);
    }

    // The second group's stops are rows only; the API's codes stop at 10.
    IJoint* hinge2 = world->AddJoint("Wheel", SUSPENSION, first, second, 0);
    // The row sits in the first axis's collection although it sets the high stop of ODE's second
    // group, dParamHiStop2.
    hinge2->SetPropertyValue("High_stop_2", "0.125", hinge2->GetCollection("First_axis_params"));
    EXPECT_FLOAT_EQ(0.125f, dJointGetHinge2Param(Id(hinge2), dParamHiStop2));
    // A code past the end is ignored without an exception, and reading it gives 0 and not the 0.9
    // just passed in.
    hinge2->SetParameter(static_cast<TorvaneApi::JOINT_PARAMETER_TYPE>(11), 0.9f, 1);
    EXPECT_EQ(0.0f, hinge2->GetParameter(static_cast<TorvaneApi::JOINT_PARAMETER_TYPE>(11), 1));

    // A negative CFM that would bring the sum below zero is dropped.
    Core::CPropertiesCollection* params = hinge2->GetCollection("First_axis_params");
    // The current value is read first because the refused write depends on it. Adding -(cfm + 5)
    // to cfm would give -5 whatever cfm is, and that margin is wide enough for the rounding in
    // to_string not to matter.
    const dReal cfm = dJointGetHinge2Param(Id(hinge2), dParamCFM);
    hinge2->SetPropertyValue("Cfm", std::to_string(-(cfm + 5)), params);
    EXPECT_FLOAT_EQ(cfm, dJointGetHinge2Param(Id(hinge2), dParamCFM));
}

TEST_F(JointApiTest, ZeroAxisIsDroppedByNameAndByIndex)
{
    IJoint* hinge = world->AddJoint("Hinge", HINGE, first, second, 0);
    // The axis is (1, 0, 0), so writing 0 to X would leave (0, 0, 0), which has no direction. Both
    // writes, by row name and by row index, have to be dropped, and the x of 1 must survive them.
    hinge->SetAxis(CVector3(1, 0, 0));
    Core::CPropertiesCollection* axis = hinge->GetCollection("First_axis");
    hinge->SetPropertyValue("X", "0", axis);
    hinge->SetPropertyValue(0, "0", axis);
    EXPECT_FLOAT_EQ(1.0f, hinge->GetAxis().x);
}

TEST_F(JointApiTest, WorldMakesTheKindAskedForAndBallsForOthers)
{
    // The last three entries in the 7, -1 and 42 cases lie outside the known kinds. They are not
    // refused but become ball joints, and their "Type" text says so too.
    const struct
    {
        int type;
        int engineType;
        const char* text;
    } kinds[] = {{0, dJointTypeBall, "Ball"},           {1, dJointTypeHinge, "Hinge"},
                 {2, dJointTypeSlider, "Slider"},       {3, dJointTypeFixed, "Fixed"},
                 {4, dJointTypeUniversal, "Universal"}, {5, dJointTypeHinge2, "Vehicle suspension"},
                 {6, dJointTypeAMotor, "Angular motor"}, {7, dJointTypeBall, "Ball"},
                 {-1, dJointTypeBall, "Ball"},          {42, dJointTypeBall, "Ball"}};
    for (const auto& k : kinds)
    {
        IJoint* joint = world->AddJoint("Joint", k.type, first, second, 0);
        // The engine's type and the API's text are checked separately, since a joint could be made
        // correctly and still be labelled wrongly.
        EXPECT_EQ(k.engineType, dJointGetType(Id(joint))) << k.type;
        EXPECT_EQ(k.text, joint->GetPropertyValue("Type")) << k.type;
        EXPECT_EQ("Joint", joint->GetPropertyValue("Name")) << k.type;
        world->RemoveJoint("Joint", false);
    }
}

TEST_F(JointApiTest, OnlyTheSecondShapeGivenHoldsThatBodyAlone)
{
    // The only shape is passed as the second one, yet it must end up in the first slot, both in
    // ODE and in the API object, with the second slot empty. Code that reads the bodies back
    // cannot rely on the order in which they were given.
    IJoint* joint = world->AddJoint("Pin", HINGE, nullptr, second, 0);
    EXPECT_EQ(Id(second), dJointGetBody(Id(joint), 0));
    EXPECT_EQ(nullptr, dJointGetBody(Id(joint), 1));
    EXPECT_EQ(second, joint->GetFirstBody());
    EXPECT_EQ(nullptr, joint->GetSecondBody());
    // Stops the test if the count is wrong, because the next line asks for the joint at index 0.
    ASSERT_EQ(1u, second->GetJointCount());
    EXPECT_EQ(joint, second->GetJoint(0)) << "the body hands out the joint's API object";
    EXPECT_EQ(0u, first->GetJointCount());
}

TEST_F(JointApiTest, TakenNameIsRefusedAndLeavesNoJoint)
{
    // The refused call asks for another kind and leaves out the second shape, so if it replaced or
    // altered the first joint, the checks below would notice.
    IJoint* kept = world->AddJoint("Hitch", HINGE, first, second, 0);
    ExpectCoreException([&] { world->AddJoint("Hitch", SLIDER, first, nullptr, 0); },
                        Core::CCoreException::E_INVALID_OPERATION,
                        "Unable to create physical joint", "TorvaneApi::CWorld::AddJoint");
    EXPECT_EQ(std::vector<IJoint*>{kept}, world->JointGetAll());
    EXPECT_EQ(kept, world->GetJoint("Hitch", false));
    EXPECT_EQ(HINGE, kept->GetType());
    // A slider that had been created and then left behind would raise this count to 2.
    EXPECT_EQ(1u, first->GetJointCount());
}

TEST_F(JointApiTest, NullShapesAreInvalidPointers)
{
    IJoint* joint = world->AddJoint("Joint", BALL, first, second, 0);
    // Both positions of the two-shape calls and the single-shape Attach are covered. The function
    // column holds the bare method name; the class prefix is added when the exception is compared.
    const struct
    {
        const char* function;
        std::function<void()> call;
    } calls[] = {
        {"Attach", [&] { joint->Attach(nullptr, second); }},
        {"Attach", [&] { joint->Attach(first, nullptr); }},
        {"Attach", [&] { joint->Attach(nullptr); }},
        {"AreConnected", [&] { joint->AreConnected(nullptr, second); }},
        {"AreConnected", [&] { joint->AreConnected(first, nullptr); }},
        {"AreConnectedExcluding", [&] { joint->AreConnectedExcluding(first, nullptr, HINGE); }},
        {"AreConnectedExcluding", [&] { joint->AreConnectedExcluding(nullptr, second, HINGE); }},
    };
    for (const auto& c : calls)
        ExpectCoreException(c.call, Core::CCoreException::E_INVALID_POINTER, "Invalid dynamic shape",
                            std::string("TorvaneApi::CJoint::") + c.function);
    // The pointers must be checked before anything is detached. After all the refused calls the
    // joint still holds both bodies in their original slots.
    EXPECT_EQ(Id(first), dJointGetBody(Id(joint), 0)) << "a refused attach leaves the joint as it was";
    EXPECT_EQ(Id(second), dJointGetBody(Id(joint), 1));
    EXPECT_TRUE(joint->AreConnected(first, second));
    // The only joint between the two shapes is a ball, so leaving balls out of the search finds no
    // connection, while the plain query above finds one.
    EXPECT_FALSE(joint->AreConnectedExcluding(first, second, BALL));
}

TEST_F(JointApiTest, RemovalIsTheSameWithEitherFlag)
{
    // The second pass adds "Hitch" again, so it also shows that removal frees the name for reuse.
    for (bool flag : {false, true})
    {
        world->AddJoint("Hitch", HINGE, first, second, 0);
        world->RemoveJoint("Hitch", flag);
        EXPECT_FALSE(world->HasJoint("Hitch")) << flag;
        EXPECT_EQ(0u, first->GetJointCount()) << flag;
        // Looking up a missing joint throws instead of giving null; HasJoint is the way to ask
        // without an exception.
        ExpectCoreException([&] { world->GetJoint("Hitch", false); },
                            Core::CCoreException::E_ITEM_NOT_FOUND, "Unable to find joint",
                            "TorvaneApi::CWorld::GetJoint");
    }
}

TEST_F(JointApiTest, ListComesInNameOrderAndCloneHoldsTheFirstBodyAlone)
{
    // "b" is added before "a" so that the order of creation differs from the order of names, and a
    // list kept in creation order would fail.
    world->AddJoint("b", HINGE, first, second, 0);
    world->AddJoint("a", BALL, first, nullptr, 0);
    // The source holds both bodies, but its clone keeps only the first, along with the kind. The
    // clone is registered as well, which is why "c" appears in the list.
    IJoint* clone = static_cast<IJoint*>(world->GetJoint("b", false)->Clone("c", nullptr));
    std::vector<std::string> names;
    for (IJoint* joint : world->JointGetAll())
        names.push_back(joint->GetName());
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), names);
    EXPECT_EQ(HINGE, clone->GetType());
    EXPECT_EQ(first, clone->GetFirstBody());
    EXPECT_EQ(nullptr, clone->GetSecondBody());
}

}
