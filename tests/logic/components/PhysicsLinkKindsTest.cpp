// The force, joint, ragdoll, ray and trigger components over a fake physics
// module: which transform operations reach which quantity of the object, the
// ragdoll's link, the trigger's receiver handed from component to component,
// and a missing physics module.

#include "tests/logic/components/SceneComponentFixture.h"

#include "tests/support/MemoryLog.h"
#include "tests/support/physics/StubPhysicsInterface.h"
#include "tests/support/physics/StubRagdoll.h"
#include "tests/support/physics/StubRay.h"
#include "tests/support/physics/StubJoint.h"
#include "tests/support/physics/StubForce.h"
#include "tests/support/physics/StubTrigger.h"
#include "tests/support/physics/StubWorld.h"

#include "logic/components/PhysicsLinkComponents.h"
#include "logic/components/TriggerComponents.h"
#include "logic/module/Axilane.h"

#include <map>
#include <string>
#include <vector>

namespace
{

using SceneComponentTests::ExpectFailure;
using TorvaneMath::CVector3;

/// A world that finds the ragdolls and triggers it was given by name.
class FakeWorld : public CStubWorld
{
public:
    // The name set here is what a linked component's "World" row reads back, so it matches the key
    // under which the fixture registers the world.
    explicit FakeWorld(const std::string& name) { SetName(name); }

    // An unknown name ends in an exception, not in null. The ragdoll test expects this error code
    // and text to come out of the component's property write unchanged.
    TorvaneApi::IRagdoll* RagdollGet(const std::string& name) override
    {
        const auto found = ragdolls.find(name);
        if (found == ragdolls.end())
            throw Core::CCoreException(Core::E_INVALID_OPERATION, "Unable to add ragdoll", "RagdollGet",
                                       ".\\FakeWorld", __LINE__);
        return found->second;
    }

    // Keyed by the name a test chooses; the look-up never asks the object for its own name. The
    // pointers are borrowed, so an entry is good only while the test's object lives.
    std::map<std::string, TorvaneApi::IRagdoll*> ragdolls;
};

/// A physics module that finds the worlds it was given by name.
class FakePhysics : public CStubPhysicsInterface
{
public:
    TorvaneApi::IWorld* WorldGet(const std::string& name) override
    {
        const auto found = worlds.find(name);
        if (found == worlds.end())
            throw Core::CCoreException(Core::E_INVALID_OPERATION, "Unable to get physic world", "WorldGet",
                                       ".\\FakePhysics", __LINE__);
        return found->second;
    }

    std::map<std::string, TorvaneApi::IWorld*> worlds;
};

/// An object of `Stub` that lives in `world`.
template <class Stub>
class InWorld : public Stub
{
public:
    // `this->` is needed because the base class depends on the template parameter; without it the
    // compiler would not look for SetName there.
    InWorld(const std::string& name, TorvaneApi::IWorld* theWorld) : world(theWorld) { this->SetName(name); }
    // Lets the object itself say where it lives, which may differ from the world it was looked up
    // in. The ragdoll test depends on that difference.
    TorvaneApi::IWorld* GetWorld() override { return world; }

private:
    TorvaneApi::IWorld* world;
};

// Setters store and getters return the public fields. A test can therefore check what a component
// passed on, and can also change a field directly to tell a live read from a value the component
// remembered.
class RecordingRay : public InWorld<CStubRay>
{
public:
    using InWorld::InWorld;
    void SetPosition(const CVector3& value) override { position = value; }
    CVector3 GetPosition() override { return position; }
    void SetDirection(const CVector3& value) override { direction = value; }
    CVector3 GetDirection() override { return direction; }
    // The spelling has to match the virtual function of the stub, or `override` would not compile.
    void SetLenght(float value) override { length = value; }
    float GetLenght() override { return length; }

    CVector3 position{0, 0, 0};
    CVector3 direction{0, 0, 1};
    float length = 1;
};

class RecordingJoint : public InWorld<CStubJoint>
{
public:
    using InWorld::InWorld;
    void SetAnchor(const CVector3& value) override { anchor = value; }
    CVector3 GetAnchor() override { return anchor; }
    void SetAxis(const CVector3& value) override { axis = value; }
    CVector3 GetAxis() override { return axis; }

    CVector3 anchor{0, 0, 0};
    CVector3 axis{1, 0, 0};
};

class RecordingForce : public InWorld<CStubForce>
{
public:
    using InWorld::InWorld;
    void SetPosition(const CVector3& value) override { position = value; }
    CVector3 GetPosition() override { return position; }

    CVector3 position{0, 0, 0};
};

/// A trigger that records its receiver and the ids it is given, in order.
class RecordingTrigger : public InWorld<CStubTrigger>
{
public:
    using InWorld::InWorld;
    // Receiver and ids go into one list because their order is checked: the receiver first, then
    // the three ids. Clearing the receiver gets its own text, so it cannot pass for setting one.
    void SetEventableInterface(Core::IEventable* value) override
    {
        receiver = value;
        calls.push_back(value != nullptr ? "receiver" : "no receiver");
    }
    Core::IEventable* GetEventableInterface() override { return receiver; }
    void SetObjectEnterEventId(short id) override { calls.push_back("enter " + std::to_string(id)); }
    void SetObjectLeaveEventId(short id) override { calls.push_back("leave " + std::to_string(id)); }
    void SetObjectInEventId(short id) override { calls.push_back("in " + std::to_string(id)); }
    void SetPosition(const CVector3& value) override { position = value; }
    CVector3 GetPosition() override { return position; }

    Core::IEventable* receiver = nullptr;
    std::vector<std::string> calls;
    CVector3 position{0, 0, 0};
};

class PhysicsLinkKindsTest : public SceneComponentTests::CSceneComponentTest
{
protected:
    // The module found in the manager is remembered before the fake replaces it, so that TearDown
    // can put it back.
    void SetUp() override
    {
        CSceneComponentTest::SetUp();
        previousPhysics = manager->GetPhysicsInterface();
        manager->SetPhysicsInterface(&physics);
        physics.worlds = {{"Level", &level}, {"Home", &home}};
    }

    // The base tear-down runs while the fake module is still set, and the earlier module returns
    // after it. `physics` dies with the fixture, so the manager must not be left holding its
    // address.
    void TearDown() override
    {
        CSceneComponentTest::TearDown();
        manager->SetPhysicsInterface(previousPhysics);
    }

    // Converts by way of CEventable to the IEventable address of the component, the form in which
    // a RecordingTrigger stores its receiver, so the two pointers can be compared.
    static Core::IEventable* ReceiverOf(TorvaneApi::IComponent& component)
    {
        return static_cast<Core::CEventable*>(&component);
    }

    FakePhysics physics;
    FakeWorld level{"Level"};
    FakeWorld home{"Home"};

private:
    TorvaneApi::IPhysicsInterface* previousPhysics = nullptr;
};

// Only x of the scale has a counterpart in the ray. After (1, 2, 3) unlinked and (5, 1, 1) linked,
// the scale reads (5, 2, 3): x comes from the ray's length, while y and z are still those kept
// before linking.
TEST_F(PhysicsLinkKindsTest, TheRayTakesPositionDirectionAndOnlyXOfTheScaleAsItsLength)
{
    RecordingRay ray("R", &level);
    auto& component = Make<Axilane::CComponentRay>("Ray");
    component.SetScale(CVector3(1, 2, 3));   // nothing linked: kept in the component
    component.SetComponentObject(&ray);

    component.SetScale(CVector3(5, 1, 1));
    EXPECT_EQ(ray.length, 5);
    EXPECT_EQ(component.GetScale(), CVector3(5, 2, 3));
    component.SetPosition(CVector3(1, 0, 0));
    component.SetDirection(CVector3(0, 1, 0));
    EXPECT_EQ(ray.position, CVector3(1, 0, 0));
    EXPECT_EQ(ray.direction, CVector3(0, 1, 0));
    // Changed behind the component's back: a getter answering from its own copy would still give
    // the (0, 1, 0) set above.
    ray.direction = CVector3(0, 0, -1);
    EXPECT_EQ(component.GetDirection(), CVector3(0, 0, -1));
    // Unlinking must not bring back the direction last written through the component; the one last
    // read from the ray stays.
    component.SetComponentObject(nullptr);
    EXPECT_EQ(component.GetDirection(), CVector3(0, 0, -1)) << "the cache keeps the last value read";
}

TEST_F(PhysicsLinkKindsTest, TheJointTakesAnchorAndAxisAndTheForceAndTriggerTheirPosition)
{
    RecordingJoint joint("J", &level);
    RecordingForce force("F", &level);
    RecordingTrigger trigger("T", &level);
    auto& jointComponent = Make<Axilane::CComponentJoint>("Joint");
    auto& forceComponent = Make<Axilane::CComponentForce>("Force");
    auto& triggerComponent = Make<Axilane::CComponentTrigger>("Trigger");
    jointComponent.SetComponentObject(&joint);
    forceComponent.SetComponentObject(&force);
    triggerComponent.SetComponentObject(&trigger);

    jointComponent.SetDirection(CVector3(0, 0, 1));
    jointComponent.SetPosition(CVector3(1, 2, 3));
    EXPECT_EQ(joint.axis, CVector3(0, 0, 1));
    EXPECT_EQ(joint.anchor, CVector3(1, 2, 3));
    // Writing the field directly shows that GetDirection asks the joint while one is linked.
    joint.axis = CVector3(0, 1, 0);
    EXPECT_EQ(jointComponent.GetDirection(), CVector3(0, 1, 0));
    jointComponent.SetScale(CVector3(2, 2, 2));
    EXPECT_EQ(jointComponent.GetScale(), CVector3(2, 2, 2)) << "the scale stays in the component";

    // The casts give both list elements one type, which a braced list in a range-based loop
    // requires. Going through the base also shows that the write works without knowing the
    // concrete kind.
    for (TorvaneApi::IComponent* component : {static_cast<TorvaneApi::IComponent*>(&forceComponent),
                                              static_cast<TorvaneApi::IComponent*>(&triggerComponent)})
        component->SetPosition(CVector3(4, 5, 6));
    EXPECT_EQ(force.position, CVector3(4, 5, 6));
    EXPECT_EQ(trigger.position, CVector3(4, 5, 6));
    force.position = CVector3(7, 8, 9);
    EXPECT_EQ(forceComponent.GetPosition(), CVector3(7, 8, 9));
}

// "World" plays two parts: before the link it names the world that is searched, afterwards it
// reads the world the ragdoll reports. Here the doll is registered in Level but answers Home, so
// the row changes from one to the other.
TEST_F(PhysicsLinkKindsTest, ARagdollIsFoundInTheWorldAndTakesItsOwnWorld)
{
    InWorld<CStubRagdoll> doll("Doll", &home);
    level.ragdolls["Doll"] = &doll;
    auto& component = Make<Axilane::CComponentRagdoll>("Ragdoll");
    component.SetPropertyValue("World", "Level");
    // "Dol" is not a key of the map, so RagdollGet throws. The failed look-up must leave the world
    // link as it was, or the next write would have no world to search.
    ExpectFailure([&] { component.SetPropertyValue("Object", "Dol"); },
                  Core::CCoreException::E_INVALID_OPERATION, "Unable to add ragdoll");
    EXPECT_EQ(component.GetPropertyValue("World"), "Level");

    component.SetPropertyValue("Object", "Doll");
    EXPECT_EQ(component.GetComponentObject(), &doll);
    EXPECT_EQ(component.GetPropertyValue("World"), "Home");
    component.SetPosition(CVector3(1, 2, 3));
    EXPECT_EQ(component.GetPosition(), CVector3(1, 2, 3)) << "the transform stays in the component";
}

// A trigger holds one receiver, so linking it to another component replaces the first one. A
// component that lets go of a trigger may clear the receiver only if it is still its own.
TEST_F(PhysicsLinkKindsTest, ATriggerGivenToAnotherComponentKeepsThatReceiverWhenTheFirstMovesOnOrGoes)
{
    RecordingTrigger shared("Shared", &level);
    RecordingTrigger next("Next", &level);
    auto& first = Make<Axilane::CComponentTrigger>("Trigger", "First");
    auto& second = Make<Axilane::CComponentTrigger>("Trigger", "Second");
    first.SetComponentObject(&shared);
    second.SetComponentObject(&shared);
    // `first` leaves `shared` after `second` has taken it over, so the receiver found there has to
    // stay.
    first.SetComponentObject(&next);
    EXPECT_EQ(shared.receiver, ReceiverOf(second));

    // The first four calls on `next` come from linking it, the last four from this switch: the
    // receiver is cleared, yet the ids are written again.
    first.SetAcceptTriggerEvents(false);
    EXPECT_EQ(next.calls, (std::vector<std::string>{"receiver", "enter 31", "leave 33", "in 32", "no receiver",
                                                     "enter 31", "leave 33", "in 32"}));
    EXPECT_FALSE(first.GetAcceptTriggerEvents());

    // Made outside the fixture's list: the test destroys it.
    Axilane::CBuiltInComponentFactory& factory = FactoryOf("Trigger");
    TorvaneApi::IComponent* third = factory.Create(nullptr, "Third");
    dynamic_cast<Axilane::CComponentTrigger&>(*third).SetComponentObject(&next);
    // `second` takes `next` over before `third` is destroyed. In the other order the destruction
    // would still find its own receiver and the check would prove nothing.
    second.SetComponentObject(&next);
    factory.Destroy(third);
    EXPECT_EQ(next.receiver, ReceiverOf(second)) << "the trigger reports elsewhere by now";
}

// The link to Level is made while the module is present, so there is something to keep when the
// write of "Home" finds none.
TEST_F(PhysicsLinkKindsTest, WithoutAPhysicsModuleTheWorldLinkStaysAndAWarningSaysSo)
{
    auto& component = Make<Axilane::CComponentForce>("Force", "Push");
    component.SetPropertyValue("World", "Level");
    TestSupport::CMemoryLog log;
    Core::ILog* previousLog = Axilane::axilaneLog;
    Axilane::axilaneLog = &log;
    manager->SetPhysicsInterface(nullptr);
    EXPECT_NO_THROW(component.SetPropertyValue("World", "Home"));
    // Module and log are put back before the checks: a failing ASSERT_EQ returns at once, and the
    // global log pointer would be left aimed at a destroyed local.
    manager->SetPhysicsInterface(&physics);
    Axilane::axilaneLog = previousLog;
    EXPECT_EQ(component.GetPropertyValue("World"), "Level");
    // Has to be fatal, because the lines below index the first entry.
    ASSERT_EQ(log.Lines().size(), 1u) << log.Text();
    EXPECT_EQ(log.Lines()[0].second, Core::LMT_WARNING);
    EXPECT_NE(log.Lines()[0].first.find("'Push' keeps its \"World\" link"), std::string::npos) << log.Text();
}

}
