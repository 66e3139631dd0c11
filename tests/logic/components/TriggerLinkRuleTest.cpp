// The trigger link rule of the resource frame, on a trigger component made
// for the test and fake triggers: the previous trigger lets go of the
// component, the new one reports to it with the object event ids, and a
// null trigger clears every link.

#include "tests/logic/components/SceneComponentFixture.h"

#include "logic/components/ResourceComponent.h"
#include "tests/support/physics/StubWorld.h"

#include <TorvaneApi/ComponentsPhysics.h>
#include <TorvaneApi/PhysicsTrigger.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

/// A trigger that records the receiver and ids it is given, in call order.
class FakeTrigger : public TorvaneApi::ITrigger
{
public:
    FakeTrigger(const std::string& name, TorvaneApi::IWorld* theWorld) : world(theWorld) { SetName(name); }

    TorvaneApi::IWorld* GetWorld() override { return world; }
    void SetEventableInterface(Core::IEventable* value) override
    {
        receiver = value;
        calls.push_back(value != nullptr ? "receiver" : "no receiver");
    }
    Core::IEventable* GetEventableInterface() override { return receiver; }
    void SetObjectEnterEventId(short id) override { Record("enter", id, enter); }
    void SetObjectInEventId(short id) override { Record("in", id, in); }
    void SetObjectLeaveEventId(short id) override { Record("leave", id, leave); }
    short GetObjectEnterEventId() override { return enter; }
    short GetObjectInEventId() override { return in; }
    short GetObjectLeaveEventId() override { return leave; }

    // What the link rule never asks of a trigger.
    void SetPosition(const TorvaneMath::CVector3&) override {}
    TorvaneMath::CVector3 GetPosition() override { return TorvaneMath::CVector3(); }
    void SetMask(unsigned int) override {}
    unsigned int GetMask() override { return 0; }
    void SetCollisionObject(TorvaneApi::IStaticShape*) override {}
    TorvaneApi::IStaticShape* GetCollisionObject() override { return nullptr; }
    void SetTriggerListener(TorvaneApi::ITriggerListener*) override {}
    TorvaneApi::ITriggerListener* GetTriggerListener() override { return nullptr; }
    void SetMaximumAttempts(short) override {}
    short GetMaximumAttempts() override { return 0; }
    void ResetAttempts() override {}

    std::vector<std::string> calls;

private:
    void Record(const char* which, short id, short& field)
    {
        field = id;
        calls.push_back(which + std::string(" ") + std::to_string(id));
    }

    TorvaneApi::IWorld* world;
    Core::IEventable* receiver = nullptr;
    short enter = 0;
    short in = 0;
    short leave = 0;
};

/// A trigger component whose link step is the frame's rule.
class RuleTriggerComponent
    : public Axilane::CResourceComponent<RuleTriggerComponent, TorvaneApi::IComponentTrigger>
{
public:
    RuleTriggerComponent() : CResourceComponent("Sensor", nullptr, "Trigger", nullptr) {}

    static const Core::CPropertyTable& ClassProperties()
    {
        static const Core::CPropertyTable table =
            CommonRows(Rows("RuleTriggerComponent", ".\\TriggerLinkRuleTest.cpp"), Axilane::kNotPlaceable).Build();
        return table;
    }
    void SetComponentObject(TorvaneApi::ITrigger* object) override { LinkTrigger(object); }
    void SetAcceptTriggerEvents(bool accept) override { acceptTriggerEvents = accept; }

    /// The world link the rule keeps.
    TorvaneApi::IWorld* World() const { return world; }
};

// The rule only passes the worlds on, but the component watches its world
// link, so they are real objects.
CStubWorld firstWorld;
CStubWorld secondWorld;
TorvaneApi::IWorld* const kFirstWorld = &firstWorld;
TorvaneApi::IWorld* const kSecondWorld = &secondWorld;

TEST(TriggerLinkRule, ANewTriggerTakesTheComponentAndTheOldOneLetsGo)
{
    RuleTriggerComponent component;
    Core::IEventable* receiver = static_cast<Core::CEventable*>(&component);
    FakeTrigger first("A", kFirstWorld), second("B", kSecondWorld);

    component.SetAcceptTriggerEvents(false);
    component.SetComponentObject(&first);
    EXPECT_TRUE(component.GetAcceptTriggerEvents());
    component.SetComponentObject(&second);

    EXPECT_EQ(first.GetEventableInterface(), nullptr);
    EXPECT_EQ(first.calls.back(), "no receiver");
    EXPECT_EQ(second.calls, (std::vector<std::string>{"receiver", "enter 31", "leave 33", "in 32"}));
    EXPECT_EQ(second.GetEventableInterface(), receiver);
    EXPECT_EQ(component.GetComponentObject(), &second);
    EXPECT_EQ(component.World(), kSecondWorld);
    EXPECT_EQ(second.GetObjectEnterEventId(), 31);
    EXPECT_EQ(second.GetObjectInEventId(), 32);
    EXPECT_EQ(second.GetObjectLeaveEventId(), 33);
}

TEST(TriggerLinkRule, NullClearsEveryLinkAndTheOldReceiver)
{
    RuleTriggerComponent component;
    FakeTrigger trigger("A", kFirstWorld);
    component.SetComponentObject(&trigger);
    component.SetComponentObject(nullptr);
    EXPECT_EQ(trigger.GetEventableInterface(), nullptr);
    EXPECT_EQ(component.GetComponentObject(), nullptr);
    EXPECT_EQ(component.World(), nullptr);
    component.SetComponentObject(nullptr);
    EXPECT_EQ(trigger.calls.size(), 5u) << "an unlinked component calls no trigger";
}

TEST(TriggerLinkRule, ADestroyedTriggerIsNotCalledWhenTheNextIsLinked)
{
    RuleTriggerComponent component;
    auto gone = std::make_unique<FakeTrigger>("A", kFirstWorld);
    component.SetComponentObject(gone.get());
    gone.reset();
    EXPECT_EQ(component.GetComponentObject(), nullptr);

    FakeTrigger next("B", kSecondWorld);
    component.SetComponentObject(&next);
    EXPECT_EQ(next.GetEventableInterface(), static_cast<Core::CEventable*>(&component));
}

}
