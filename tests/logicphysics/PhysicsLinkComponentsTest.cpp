// The force, joint, ray and trigger components over real worlds: the link
// rows as one table, hits and trigger reports reaching the component's
// handlers, and neither a destroyed component nor a removed object leaving a
// pointer that a later step could reach.

#include "tests/logicphysics/LogicPhysicsFixture.h"

#include "logic/components/PhysicsLinkComponents.h"
#include "logic/components/TriggerComponents.h"

#include <TorvaneApi/EventHandler.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

namespace
{

using SceneComponentTests::ExpectFailure;
using TorvaneApi::IWorld;
using TorvaneMath::CVector3;

class PhysicsLinkComponentsTest;

/// One kind's links: how to add its object "Thing" to a world and remove
/// it, and what a look-up of a name the world lacks says.
struct LinkCase
{
    const char* typeName;
    std::function<Core::CBase*(PhysicsLinkComponentsTest&, IWorld*)> add;
    std::function<void(IWorld*)> remove;
    int failureCode;
    const char* failure;
};

class PhysicsLinkComponentsTest : public CLogicPhysicsTest
{
protected:
    void SetUp() override
    {
        CLogicPhysicsTest::SetUp();
        level = physics.World("Level");
        other = physics.World("Other");
        level->CreateStepper(0.005f, false);
        level->SetCollisionListener();
        level->SetStepListener();
        script.onRun = [this] { ++runs; };
    }

    /// A new component of `typeName` whose script handler listens to `eventId`.
    template <class Kind>
    Kind& Scripted(const std::string& typeName, short eventId)
    {
        Kind& component = Make<Kind>(typeName, typeName, &scriptingObject);
        component.GetBlueprint()->AddEventHandler("Handler", TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE, &script,
                                                  eventId, true);
        return component;
    }

    /// The one diagnostic line of `component`.
    static std::string Diagnostic(TorvaneApi::IComponent& component)
    {
        std::list<TorvaneApi::CComponentMessage> messages;
        component.GetDiagnostics(messages);
        return messages.size() == 1 ? messages.front().text : "(" + std::to_string(messages.size()) + " lines)";
    }

    /// A ray "name" from z = -5 along +z, 10 long, cast only when asked.
    TorvaneApi::IRay* Ray(const std::string& name)
    {
        return level->AddRay(name, 0, CVector3(0, 0, -5), CVector3(0, 0, 1), 10, 0);
    }

    /// A trigger "name" watching a unit box at `x`, and a ball inside that box which it reports.
    TorvaneApi::ITrigger* TriggerWithBall(const std::string& name, float x)
    {
        TorvaneApi::ITrigger* trigger = level->AddTrigger(name, physics.Box(level, name + "Box", CVector3(x, 0, 0)));
        Ball(level, name + "Ball", CVector3(x, 0.2f, 0))->SetTriggerFlags(1);
        return trigger;
    }

    /// The four kinds that link an object of a real world.
    static std::vector<LinkCase> LinkCases()
    {
        return {
            {"Force",
             [](PhysicsLinkComponentsTest&, IWorld* world) {
                 return world->AddForce("Thing", 0, 0, CVector3(0, 1, 0), CVector3(), CVector3(), 10);
             },
             [](IWorld* world) { world->RemoveForce("Thing"); }, Core::CCoreException::E_ITEM_NOT_FOUND,
             "Unable to find force"},
            {"Joint",
             [](PhysicsLinkComponentsTest& test, IWorld* world) {
                 return world->AddJoint("Thing", 0, test.Ball(world, "Held"), nullptr, 0);
             },
             [](IWorld* world) { world->RemoveJoint("Thing", false); }, Core::CCoreException::E_ITEM_NOT_FOUND,
             "Unable to find joint"},
            {"Ray",
             [](PhysicsLinkComponentsTest&, IWorld* world) {
                 return world->AddRay("Thing", 0, CVector3(), CVector3(0, 0, 1), 10, 0);
             },
             [](IWorld* world) { world->RemoveRay("Thing"); }, Core::CCoreException::E_ITEM_NOT_FOUND,
             "Unable to find ray"},
            {"Trigger",
             [](PhysicsLinkComponentsTest& test, IWorld* world) {
                 return world->AddTrigger("Thing", test.physics.Box(world, "Watched", CVector3()));
             },
             [](IWorld* world) { world->RemoveTrigger("Thing"); }, Core::CCoreException::E_ITEM_NOT_FOUND,
             "Unable to find trigger"},
        };
    }

    IWorld* level = nullptr;
    IWorld* other = nullptr;
    LogicFakes::FakeScriptingInterpretor interpretor{"Lua"};
    LogicFakes::FakeScriptingObject scriptingObject{"Script", &interpretor};
    LogicFakes::FakeScriptingEvent script{"OnPhysics", &interpretor};
    int runs = 0;
};

TEST_F(PhysicsLinkComponentsTest, WorldThenObjectLinkByNameAndARemovedObjectUnlinks)
{
    for (const LinkCase& kind : LinkCases())
    {
        SCOPED_TRACE(kind.typeName);
        Core::CBase* thing = kind.add(*this, level);
        TorvaneApi::IComponent& component = Make(kind.typeName);

        component.SetPropertyValue("Object", "Thing");
        EXPECT_EQ(component.GetPropertyValue("Object"), "") << "no world yet";
        EXPECT_EQ(Diagnostic(component), "No component object attached");

        component.SetPropertyValue("World", "");
        EXPECT_EQ(component.GetPropertyValue("World"), "");
        ExpectFailure([&] { component.SetPropertyValue("World", " Level"); },
                      Core::CCoreException::E_INVALID_OPERATION, "Unable to get physic world");
        component.SetPropertyValue("World", "Level");
        component.SetPropertyValue("World", "");
        EXPECT_EQ(component.GetPropertyValue("World"), "Level");

        component.SetPropertyValue("Object", "Thing");
        EXPECT_EQ(component.GetWrappedObject(), thing);
        EXPECT_EQ(component.GetPropertyValue("Object"), "Thing");
        EXPECT_EQ(Diagnostic(component), "");
        ExpectFailure([&] { component.SetPropertyValue("Object", "0"); }, kind.failureCode, kind.failure);
        EXPECT_EQ(component.GetWrappedObject(), thing);

        // "World" moves only the world link; the object stays linked.
        component.SetPropertyValue("World", "Other");
        EXPECT_EQ(component.GetPropertyValue("World"), "Other");
        EXPECT_EQ(component.GetPropertyValue("Object"), "Thing");

        kind.remove(level);
        EXPECT_EQ(component.GetWrappedObject(), nullptr);
        EXPECT_EQ(component.GetPropertyValue("Object"), "");
        Step(level, 3);
    }
}

TEST_F(PhysicsLinkComponentsTest, TheObjectsOwnWorldBecomesTheWorldLinkExceptForAForceFoundByName)
{
    for (const LinkCase& kind : LinkCases())
    {
        SCOPED_TRACE(kind.typeName);
        Core::CBase* thing = kind.add(*this, other);
        TorvaneApi::IComponent& component = Make(kind.typeName);
        component.SetPropertyValue("World", "Other");
        component.SetPropertyValue("Object", "Thing");
        EXPECT_EQ(component.GetWrappedObject(), thing);
        EXPECT_EQ(component.GetPropertyValue("World"), "Other");
        kind.remove(other);
    }

    // Bound directly, every kind takes the object's world, the force too.
    TorvaneApi::IForce* force = level->AddForce("Push", 0, 0, CVector3(0, 1, 0), CVector3(), CVector3(), 10);
    auto& forceComponent = Make<Axilane::CComponentForce>("Force");
    forceComponent.SetPropertyValue("World", "Other");
    forceComponent.SetComponentObject(force);
    EXPECT_EQ(forceComponent.GetPropertyValue("World"), "Level");
    forceComponent.SetComponentObject(nullptr);
    EXPECT_EQ(forceComponent.GetPropertyValue("World"), "");
}

TEST_F(PhysicsLinkComponentsTest, ARayHitRaisesObjectHitAndARelinkedRayStillReports)
{
    physics.Box(level, "Target", CVector3(0, 0, 0));
    TorvaneApi::IRay* first = Ray("R1");
    TorvaneApi::IRay* second = Ray("R2");
    auto& component = Scripted<Axilane::CComponentRay>("Ray", 34);
    component.SetPropertyValue("World", "Level");
    component.SetPropertyValue("Object", "R1");
    EXPECT_EQ(first->GetEventableId(), 34);

    first->Collide();
    EXPECT_EQ(runs, 1);

    // Kept as the kind has it: R1 is not told about the relink.
    component.SetComponentObject(second);
    runs = 0;
    first->Collide();
    second->Collide();
    EXPECT_EQ(runs, 2);
}

TEST_F(PhysicsLinkComponentsTest, ABallInATriggerRaisesObjectInTriggerOnlyFromTheLinkedAcceptingTrigger)
{
    TorvaneApi::ITrigger* first = TriggerWithBall("T1", 0);
    TorvaneApi::ITrigger* second = TriggerWithBall("T2", 10);
    auto& component = Scripted<Axilane::CComponentTrigger>("Trigger", 32);
    component.SetPropertyValue("World", "Level");
    component.SetPropertyValue("Object", "T1");
    Step(level, 1);
    const int perStep = runs;
    EXPECT_GT(perStep, 0) << "the ball inside T1";

    // The same touch at T2: as many reports as one trigger gives, not two triggers.
    component.SetComponentObject(second);
    EXPECT_EQ(first->GetEventableInterface(), nullptr);
    runs = 0;
    Step(level, 1);
    EXPECT_EQ(runs, perStep) << "only T2 reports";

    component.SetAcceptTriggerEvents(false);
    EXPECT_FALSE(component.GetAcceptTriggerEvents());
    runs = 0;
    Step(level, 1);
    EXPECT_EQ(runs, 0);
    component.SetComponentObject(first);
    EXPECT_TRUE(component.GetAcceptTriggerEvents());
}

TEST_F(PhysicsLinkComponentsTest, ADestroyedComponentOrARemovedObjectLeavesNothingToRaiseInto)
{
    physics.Box(level, "Target", CVector3(0, 0, 0));
    TorvaneApi::IRay* first = Ray("R1");
    TorvaneApi::IRay* second = Ray("R2");
    TorvaneApi::ITrigger* trigger = TriggerWithBall("T", 0);

    // Made outside the fixture's list: the test destroys them.
    Axilane::CBuiltInComponentFactory& rays = FactoryOf("Ray");
    Axilane::CBuiltInComponentFactory& triggers = FactoryOf("Trigger");
    auto* ray = dynamic_cast<Axilane::CComponentRay*>(rays.Create(&scriptingObject, "Ray"));
    auto* sensor = dynamic_cast<Axilane::CComponentTrigger*>(triggers.Create(&scriptingObject, "Sensor"));
    ASSERT_NE(ray, nullptr);
    ASSERT_NE(sensor, nullptr);
    ray->SetComponentObject(first);
    ray->SetComponentObject(second);
    sensor->SetComponentObject(trigger);

    rays.Destroy(ray);
    triggers.Destroy(sensor);
    EXPECT_EQ(first->GetEventableInterface(), nullptr) << "the ray linked before";
    EXPECT_EQ(second->GetEventableInterface(), nullptr);
    EXPECT_EQ(trigger->GetEventableInterface(), nullptr);
    first->Collide();
    Step(level, 2);

    // The other way round: the objects go, then their components.
    auto* late = dynamic_cast<Axilane::CComponentRay*>(rays.Create(&scriptingObject, "Late"));
    auto* lateSensor = dynamic_cast<Axilane::CComponentTrigger*>(triggers.Create(&scriptingObject, "LateSensor"));
    late->SetComponentObject(first);
    lateSensor->SetComponentObject(trigger);
    level->RemoveRay("R1");
    level->RemoveTrigger("T");
    EXPECT_EQ(late->GetComponentObject(), nullptr);
    EXPECT_EQ(lateSensor->GetComponentObject(), nullptr);
    Step(level, 2);
    rays.Destroy(late);
    triggers.Destroy(lateSensor);
    EXPECT_EQ(runs, 0);
}

}
