// The joints manager: every kind by its ODE number, the bodies a joint is
// attached to, and names that are already taken.

#include "physics/world/JointsManager.h"

#include "physics/ode/Body.h"
#include "physics/ode/Joint.h"
#include "physics/ode/World.h"

#include <Core/CoreException.h>

#include <gtest/gtest.h>

namespace
{

using namespace Kinetar;

// Works on the engine classes directly, without the API objects. The world is declared first
// because the bodies take its address, and the manager last, so it is destroyed while the bodies
// and the world still exist.
class JointsManagerTest : public ::testing::Test
{
protected:
    JointsManagerTest() : world(nullptr), first(&world, "first"), second(&world, "second") {}

    Ode::CWorld world;
    Ode::CBody first;
    Ode::CBody second;
    CJointsManager joints;
};

TEST_F(JointsManagerTest, EveryKindNumberMakesItsOdeJointNamedAndRegistered)
{
    // The numbers 4, 8 and 42 give ODE's null joint and are not refused: such a joint still gets
    // its name, its bodies and its place in the manager.
    const struct
    {
        int kind;
        int odeType;
    } cases[] = {{1, dJointTypeBall},      {2, dJointTypeHinge}, {3, dJointTypeSlider},
                 {4, dJointTypeNull},      {5, dJointTypeUniversal}, {6, dJointTypeHinge2},
                 {7, dJointTypeFixed},     {8, dJointTypeNull},  {9, dJointTypeAMotor},
                 {42, dJointTypeNull}};
    for (const auto& c : cases)
    {
        const std::string name = "joint" + std::to_string(c.kind);
        Ode::CJoint* joint = joints.CreateJoint(&world, name, c.kind, &first, &second);
        ASSERT_NE(joint, nullptr) << c.kind;
        EXPECT_EQ(joint->GetType(), c.odeType) << c.kind;
        EXPECT_EQ(joint->GetName(), name) << c.kind;
        EXPECT_EQ(joints.GetJoint(name), joint) << c.kind;
        EXPECT_EQ(joint->GetFirstBody(), &first) << c.kind;
        EXPECT_EQ(joint->GetSecondBody(), &second) << c.kind;
    }
    // One joint per table entry. After "joint1" is removed by name, a lookup gives null without
    // throwing, and Release clears the other nine.
    EXPECT_EQ(joints.GetSize(), 10);
    joints.RemoveJoint("joint1");
    EXPECT_EQ(joints.GetJoint("joint1"), nullptr);
    joints.Release();
    EXPECT_EQ(joints.GetSize(), 0);
    // An empty manager is not enough: the body's own count shows that the ODE joints were detached
    // too.
    EXPECT_EQ(dBodyGetNumJoints(first.GetId()), 0);
}

TEST_F(JointsManagerTest, AOneBodyJointIsAttachedToTheBodyGivenEitherWay)
{
    // The third column is the body expected in the first slot. A body given only as the second
    // moves there, and with no body at all the joint is still made, attached to nothing.
    const struct
    {
        Ode::CBody* first;
        Ode::CBody* second;
        Ode::CBody* attached;
    } cases[] = {{&first, nullptr, &first}, {nullptr, &second, &second}, {nullptr, nullptr, nullptr}};
    int index = 0;
    for (const auto& c : cases)
    {
        Ode::CJoint* joint = joints.CreateJoint(&world, "j" + std::to_string(index++), 1, c.first, c.second);
        EXPECT_EQ(joint->GetFirstBody(), c.attached) << index;
        EXPECT_EQ(joint->GetSecondBody(), nullptr) << index;
    }
}

TEST_F(JointsManagerTest, ATakenNameIsRefusedWithCode7AndMakesNoJoint)
{
    Ode::CJoint* kept = joints.CreateJoint(&world, "hinge", 2, &first, &second);
    try
    {
        // Asks for a ball where the kept joint is a hinge, with the same bodies, so only the name
        // stands in the way.
        joints.CreateJoint(&world, "hinge", 1, &first, &second);
        FAIL() << "a taken name was accepted";
    }
    catch (const Core::CCoreException& error)
    {
        EXPECT_EQ(error.GetErrorCode(), Core::CCoreException::E_INVALID_OPERATION);
    }
    // The name must still lead to the original joint, and the count must not have grown.
    EXPECT_EQ(joints.GetJoint("hinge"), kept);
    EXPECT_EQ(joints.GetSize(), 1);
    // A joint made anyway would stay on the bodies with no name to remove it by.
    EXPECT_EQ(dBodyGetNumJoints(first.GetId()), 1);
}

}
