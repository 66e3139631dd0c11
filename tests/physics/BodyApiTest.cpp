// A dynamic shape through its API object: the property table read and
// written, forces and trigger flags, attaching static shapes, joints without
// API objects, the scene node and the stand-in a graphics-side lookup finds
// on it, and clones.

#include "physics/world/PhysicsApplication.h"
#include "physics/world/PhysicsApplicationManager.h"
#include "physics/api/Body.h"
#include "physics/api/PhysicsApiCommon.h"
#include "physics/api/World.h"

#include "physics/ode/BallJoint.h"
#include "physics/ode/Body.h"
#include "physics/ode/OdeRuntime.h"
#include "physics/ode/World.h"

#include "tests/support/HeadlessOgre.h"
#include "tests/support/ThrownException.h"
#include "tests/support/graphics/StubNode.h"

#include <Core/CoreException.h>
#include <TorvaneApi/GraphicsNodes.h>

#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using namespace Kinetar;
using TorvaneApi::IDynamicShape;
using TorvaneApi::IStaticShape;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

/// A scene-node API object that only knows its node's name, as the
/// graphics module's "Name" row gives it.
class CNamedNode : public CStubNode
{
public:
    // The name is all that links this object to the scene: the node handed to AttachToNode is
    // matched to the Ogre scene node called the same. The row is declared before it is given its
    // value.
    explicit CNamedNode(const std::string& name)
    {
        DeclareProperty("Name", Core::CPT_STRING, true, false, "");
        SetPropertyValue("Name", name);
    }
    // These answers describe an empty node with no shape, objects or children, so a test cannot
    // get the body from this object and has to look on the Ogre node.
    bool HasDynamicShapeAttached() override { return false; }
    std::vector<Core::CBase*> GetAllAttachedObjects() override { return {}; }
    IDynamicShape* GetAttachedDynamicShape() override { return nullptr; }
    TorvaneApi::INode* GetChildNode(unsigned short) override { return nullptr; }
    unsigned short GetNodesCount() override { return 0; }
};

/// What the graphics module does to find a node's body: look for the agreed
/// movable type and ask the movable, knowing only the carrier interface.
IDynamicShape* BodyFoundOn(const Ogre::SceneNode& node)
{
    // The type string is compared first, then the cast crosses from Ogre's movable to the carrier
    // interface. A movable of the right type that is no carrier is passed over and the search goes
    // on; the first carrier decides the answer, even if it returns null.
    for (Ogre::MovableObject* object : node.getAttachedObjects())
        if (object->getMovableType() == TorvaneApi::kDynamicShapeMovableType)
            if (auto* carrier = dynamic_cast<TorvaneApi::IDynamicShapeCarrier*>(object))
                return carrier->GetDynamicShape();
    return nullptr;
}

// Each test gets its own scene, world and ball. No test steps the world, so the ball does not fall
// from its height of 5 and poses and forces read back as the test left them.
class BodyApiTest : public ::testing::Test
{
protected:
    BodyApiTest()
    {
        // The members are built before this body runs, so the ODE runtime is already in use here,
        // and the thread is entered before the world is made.
        Ode::EnterThread();
        // Made under a name in the scene given to the manager below, because the body's Node row
        // names its scene node by text.
        shown = ogre.Scene()->getRootSceneNode()->createChildSceneNode("Shown");
        manager.SetSceneManager(ogre.Scene());
        application = manager.CreateWorld("Level", Ogre::Vector3(0, -9.81f, 0), 1e-5f, 0.2f, 10, 0.001f);
        world = Api::FindOrMake<TorvaneApi::CWorld>(application, nullptr);
        ball = world->AddDynamicSphere("Ball", CVector3(0, 5, 0), CQuaternion(), unit, nullptr, 0.5f, nullptr,
                                       nullptr, nullptr);
    }

    ~BodyApiTest() override
    {
        // The manager is a singleton that outlives the test, so the world and the scene must be
        // taken out of it by hand. This body runs before the members are destroyed, so the world
        // goes while ODE and the scene still exist.
        manager.RemoveWorld("Level");
        manager.SetSceneManager(nullptr);
    }

    /// A static box of the world, to attach to the ball.
    IStaticShape* Box(const std::string& name)
    {
        return world->AddStaticBox(name, CVector3(), CQuaternion(), unit, nullptr, unit, nullptr, nullptr);
    }

    // Members are destroyed in reverse order, so ODE's use ends before Ogre goes. The raw pointers
    // below are borrowed; the fixture deletes none of them.
    TestSupport::CHeadlessOgre ogre;
    Ode::CRuntimeUse ode;
    CPhysicsApplicationManager& manager = CPhysicsApplicationManager::GetSingleton();
    CPhysicsApplication* application = nullptr;
    TorvaneApi::CWorld* world = nullptr;
    Ogre::SceneNode* shown = nullptr;
    IDynamicShape* ball = nullptr;
    const CVector3 unit{1, 1, 1};
};

// The rows run in order on one ball, so the order matters: Awake goes off before it goes on, and
// Node is tied to Shown before it is cleared.
TEST_F(BodyApiTest, WritableRowsReadBackWhatWasWritten)
{
    const struct
    {
        const char* collection;  // null: the object itself
        const char* row;
        // Reals read back with six decimals, so they are written that way here: 2.7 has no exact
        // float, yet prints as 2.700000. Whole numbers such as 7 come back without decimals.
        const char* value;
    } rows[] = {
        {"Position", "X", "1.500000"},
        {"Position", "Z", "-2.250000"},
        {"Linear_velocity", "Y", "3.000000"},
        {"Angular_velocity", "X", "0.500000"},
        {nullptr, "Awake", "False"},
        {nullptr, "Awake", "True"},
        {"Autosleep", "Enabled", "True"},
        {"Autosleep", "Linear_treshold", "0.250000"},
        {"Autosleep", "Angular_treshold", "0.125000"},
        {"Autosleep", "Steps", "7"},
        {"Autosleep", "Time", "2.700000"},
        {nullptr, "Finite_rotation", "True"},
        {"Finite_rotation_axis", "Y", "1.000000"},
        {nullptr, "Affected_by_gravity", "False"},
        {nullptr, "Linear_damping", "0.100000"},
        {nullptr, "Angular_damping", "0.200000"},
        {nullptr, "Use_special_gravity", "True"},
        {"Special_gravity", "Y", "-3.000000"},
        {nullptr, "Trigger_flags", "6"},
        {nullptr, "Node", "Shown"},
        {nullptr, "Node", ""},
        {nullptr, "Prefab_state", "True"},
    };
    for (const auto& r : rows)
    {
        // A null collection is turned into an empty text first, since a std::string must not be
        // built from a null pointer.
        SCOPED_TRACE(std::string(r.collection ? r.collection : "") + " " + r.row + " = " + r.value);
        Core::CPropertiesCollection* collection = r.collection ? ball->GetCollection(r.collection) : nullptr;
        ball->SetPropertyValue(r.row, r.value, collection);
        EXPECT_EQ(r.value, ball->GetPropertyValue(r.row, collection));
    }
    // Each damping row keeps the other value.
    EXPECT_FLOAT_EQ(0.1f, ball->GetLinearDamping());
    EXPECT_FLOAT_EQ(0.2f, ball->GetAngularDamping());
}

TEST_F(BodyApiTest, ReadOnlyRowsShowTheBodyAndIgnoreWrites)
{
    // A write to a read-only row is dropped silently, unlike a write to an unknown row such as
    // Mass below, which throws.
    ball->SetPropertyValue("Name", "Other");
    EXPECT_EQ("Ball", ball->GetPropertyValue("Name"));
    // The ball's own sphere counts as a static shape, so the count starts at 1 and not at 0.
    EXPECT_EQ("1", ball->GetPropertyValue("Static_shape_count"));
    EXPECT_EQ("0", ball->GetPropertyValue("Joint_count"));
    EXPECT_EQ("", ball->GetPropertyValue("Use_default", ball->GetCollection("Autosleep")));
    EXPECT_EQ(Core::CBase::BOT_DYNAMICSHAPE, ball->GetObjectType());

    // A row of a sub-collection is not found on the object itself.
    TestSupport::ExpectCoreException([&] { ball->GetPropertyValue("X"); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     "TorvaneApi::CBody::GetPropertyValue", ".\\PhysicsAPIInterface");
    TestSupport::ExpectCoreException([&] { ball->SetPropertyValue("Mass", "1"); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     "TorvaneApi::CBody::SetPropertyValue", ".\\PhysicsAPIInterface");
}

TEST_F(BodyApiTest, AwakeTakesExactlyTrue)
{
    for (const char* text : {"False", "TRUE", "1"})
    {
        // Woken anew on each turn, so that the sleep seen below comes from this text and not from
        // the one before.
        ball->Wake();
        ball->SetPropertyValue("Awake", text);
        EXPECT_FALSE(ball->IsAwake()) << text;
    }
    ball->SetPropertyValue("Awake", "True");
    EXPECT_TRUE(ball->IsAwake());
}

TEST_F(BodyApiTest, ForceAndTorqueRowsAddTheEditedVector)
{
    ball->AddForce(CVector3(1, 2, 3));
    // The row takes the present force (1, 2, 3), puts 5 in X and adds the result (5, 2, 3) to what
    // is there: 1+5, 2+2, 3+3 gives (6, 4, 6). It does not replace the force.
    ball->SetPropertyValue("X", "5", ball->GetCollection("Force"));
    const CVector3 force = ball->GetForce();
    EXPECT_EQ(CVector3(6, 4, 6), force);

    ball->AddTorque(CVector3(0, 1, 0));
    EXPECT_EQ(CVector3(0, 1, 0), ball->GetTorque());  // the force above adds no torque
    // The same sum for torque: (0, 1, 0) with Z set to 2 is (0, 1, 2), and added to (0, 1, 0) it
    // gives (0, 2, 2).
    ball->SetPropertyValue("Z", "2", ball->GetCollection("Torque"));
    EXPECT_EQ(CVector3(0, 2, 2), ball->GetTorque());
}

TEST_F(BodyApiTest, OrientationRowsReplaceOneComponentInTheApiOrder)
{
    // ODE keeps its rotations unit length, so the writes keep the length:
    // (x, y, z, w) = (0.6, 0, 0, 0.8), then w and x change sign in turn.
    ball->SetOrientation(CQuaternion(0.8f, 0.6f, 0, 0));
    // The constructor above takes w first, so w is 0.8 and x is 0.6, with 0.64 + 0.36 = 1. A write
    // of 0.5 to W would not read back: the length would be about 0.78, and normalising would make
    // w about 0.64.
    Core::CPropertiesCollection* orientation = ball->GetCollection("Orientation");
    ball->SetPropertyValue("W", "-0.8", orientation);
    CQuaternion q = ball->GetOrientation();
    EXPECT_NEAR(-0.8f, q.w, 1e-5f);
    EXPECT_NEAR(0.6f, q.x, 1e-5f);
    ball->SetPropertyValue("X", "-0.6", orientation);
    q = ball->GetOrientation();
    EXPECT_NEAR(-0.6f, q.x, 1e-5f);
    EXPECT_NEAR(-0.8f, q.w, 1e-5f);
    EXPECT_EQ("-0.800000", ball->GetPropertyValue("W", orientation));
    EXPECT_EQ("0.000000", ball->GetPropertyValue("Y", orientation));
}

TEST_F(BodyApiTest, StaticShapesAttachDetachAndShareTriggerFlags)
{
    IStaticShape* first = Box("First");
    IStaticShape* second = Box("Second");
    ball->AddStaticShape(first);
    ball->AddStaticShape(second);
    first->SetPropertyValue("Trigger_flags", "1");
    second->SetPropertyValue("Trigger_flags", "4");
    // The sphere and the two boxes.
    EXPECT_EQ(3u, ball->GetStaticShapeCount());
    // The body's flags are those of its shapes combined: 1 and 4 give 5. The second read shows
    // that reading does not change them.
    EXPECT_EQ(5u, ball->GetTriggerFlags());
    EXPECT_EQ(5u, ball->GetTriggerFlags());
    // Writing replaces the flags on the attached boxes too. Had only the sphere taken the 2, the
    // body would read 2, 1 and 4 combined, which is 7.
    ball->SetTriggerFlags(2);
    EXPECT_EQ("2", ball->GetPropertyValue("Trigger_flags"));
    EXPECT_EQ("2", first->GetPropertyValue("Trigger_flags"));

    const std::vector<IStaticShape*> shapes = ball->GetStaticShapes();
    EXPECT_EQ(3u, shapes.size());
    EXPECT_NE(shapes.end(), std::find(shapes.begin(), shapes.end(), second));
    ball->RemoveStaticShape(second);
    EXPECT_EQ(2u, ball->GetStaticShapeCount());
    // Not on this body any more: refused, not taken off anything.
    TestSupport::ExpectCoreException([&] { ball->RemoveStaticShape(second); }, Core::CCoreException::E_ITEM_NOT_FOUND,
                                     "cannot remove geometry from the new body",
                                     "TorvaneApi::CBody::RemoveStaticShape");
}

TEST_F(BodyApiTest, NullArgumentsAreInvalidPointers)
{
    EXPECT_EQ(Core::CCoreException::E_INVALID_POINTER,
              TestSupport::Thrown([&] { ball->AddStaticShape(nullptr); }).GetErrorCode());
    EXPECT_EQ(Core::CCoreException::E_INVALID_POINTER,
              TestSupport::Thrown([&] { ball->RemoveStaticShape(nullptr); }).GetErrorCode());
    // A plane cannot ride a body.
    IStaticShape* plane = world->AddStaticPlane("Floor", CVector3(), CQuaternion(), unit, nullptr, unit, nullptr);
    // The plane is a valid object, so the refusal carries a different error code from the null
    // pointers above.
    TestSupport::ExpectCoreException([&] { ball->AddStaticShape(plane); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "cannot attach geometry to the new body",
                                     "TorvaneApi::CBody::AddStaticShape");
}

TEST_F(BodyApiTest, AJointWithoutApiObjectIsNull)
{
    // Made straight in the ODE layer, so no API object stands for it. As a local it is destroyed
    // at the end of the test, before the fixture removes the world.
    Ode::CBallJoint joint(application->GetWorld());
    joint.Attach(application->FindBody("Ball"));
    EXPECT_EQ(1u, ball->GetJointCount());
    // Null has two meanings here: joint 0 exists but has no API object, while index 1 is past the
    // end. Only GetJointCount tells them apart.
    EXPECT_EQ(nullptr, ball->GetJoint(0));
    EXPECT_EQ(nullptr, ball->GetJoint(1));
}

TEST_F(BodyApiTest, AGraphicsLookupFindsTheBodyOnItsNodeUntilItLeaves)
{
    EXPECT_EQ("", ball->GetPropertyValue("Node"));
    ball->SetPropertyValue("Node", "Shown");
    EXPECT_EQ(ball, BodyFoundOn(*shown));

    ball->SetPropertyValue("Node", "");
    EXPECT_EQ("", ball->GetPropertyValue("Node"));
    EXPECT_TRUE(shown->getAttachedObjects().empty());

    // An unknown name leaves the body untied.
    ball->SetPropertyValue("Node", "Shown");
    // Written while the body is still on Shown: the failed lookup must take it off the old node,
    // not leave it there.
    ball->SetPropertyValue("Node", "Nowhere");
    EXPECT_TRUE(shown->getAttachedObjects().empty());

    ball->SetPropertyValue("Node", "Shown");
    world->RemoveDynamicShape("Ball");
    EXPECT_TRUE(shown->getAttachedObjects().empty());
}

TEST_F(BodyApiTest, AttachToNodeRemembersTheNodeObjectAndDetachForgetsIt)
{
    CNamedNode node("Shown");
    ball->AttachToNode(&node);
    EXPECT_EQ(&node, ball->GetParentNode());
    EXPECT_EQ("Shown", ball->GetPropertyValue("Node"));
    EXPECT_EQ(ball, BodyFoundOn(*shown));

    // The row changes the scene node, not the remembered object.
    ball->SetPropertyValue("Node", "");
    EXPECT_EQ(&node, ball->GetParentNode());

    // The scene node is already empty, so detaching has to cope with a body that is tied to none.
    // It also drops the pointer to the local node object before that goes out of scope.
    ball->DetachFromNode();
    EXPECT_EQ(nullptr, ball->GetParentNode());
    EXPECT_TRUE(shown->getAttachedObjects().empty());
}

TEST_F(BodyApiTest, ANodeDestroyedUnderTheBodyLeavesNoDanglingNode)
{
    ball->SetPropertyValue("Node", "Shown");
    // Ogre detaches a node's objects when it destroys the node, and the body has to notice that.
    // The shown pointer is dead from here on.
    ogre.Scene()->destroySceneNode(shown);
    EXPECT_EQ("", ball->GetPropertyValue("Node"));
    // Neither this nor the write below has a check of its own; the test passes if both run without
    // touching the destroyed node.
    application->GetWorld()->Synchronise();
    ball->SetPropertyValue("Node", "");
}

TEST_F(BodyApiTest, CloneIsANewBodyAtThisPoseWithTheStoredValuesButNoComponent)
{
    ball->SetPosition(CVector3(1, 2, 3));
    ball->SetPropertyValue("Prefab_state", "True");
    ball->SetPropertyValue("Component", "True");
    ball->SetOwnerFlags(0x5);

    // Clone returns a base type, so the cast also checks that the copy is a dynamic shape. The
    // copy belongs to the same world, and the test does not delete it.
    auto* copy = dynamic_cast<IDynamicShape*>(ball->Clone("Copy", nullptr));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ("Copy", copy->GetPropertyValue("Name"));
    EXPECT_EQ(CVector3(1, 2, 3), copy->GetPosition());
    EXPECT_EQ("True", copy->GetPropertyValue("Prefab_state"));
    EXPECT_EQ("False", copy->GetPropertyValue("Component"));
    EXPECT_EQ(0x5u, copy->GetOwnerFlags());
    EXPECT_EQ(world, copy->GetWorld());
}

}
