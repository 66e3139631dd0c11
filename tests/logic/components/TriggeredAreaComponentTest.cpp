// The triggered-area component over a fake graphics module: the area is
// linked by name and reports into the component's handlers, relinking and
// refusing reports hand the receiver over as the kind says, and neither a
// removed area nor a destroyed component leaves a pointer behind.

#include "tests/logic/components/SceneComponentFixture.h"

#include "logic/components/TriggerComponents.h"

#include <Core/Event.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/GraphicsSceneObjects.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using SceneComponentTests::ExpectFailure;
using TorvaneMath::CVector3;

/// An area that records its receiver and ids and raises events into the receiver.
class FakeArea : public TorvaneApi::ITriggeredArea
{
public:
    explicit FakeArea(const std::string& name) { SetName(name); }

    /// Raises one report of `id` into the receiver; false without one.
    bool Report(short id)
    {
        // A missing receiver is a normal outcome here, and the false result lets a test prove that
        // an area is disconnected.
        if (receiver == nullptr)
            return false;
        // The event lives on the stack, so the pointer passed to the receiver is good only until
        // RaiseEvent returns.
        Core::CEvent event;
        event.SetID(id);
        receiver->RaiseEvent(&event);
        return true;
    }

    void SetEventableInterface(Core::IEventable* value) override
    {
        // The pointer is kept without ownership. Null is recorded as a call of its own, so a test
        // can tell an area that was released from one that was never linked.
        receiver = value;
        calls.push_back(value != nullptr ? "receiver" : "no receiver");
    }
    Core::IEventable* GetEventable() override { return receiver; }
    // The three id setters only log text such as "enter 41". Report takes its id from the test, so
    // nothing needs to be stored and the id getters further down return 0.
    void SetObjectEnterEventId(short id) override { calls.push_back("enter " + std::to_string(id)); }
    void SetObjectLeaveEventId(short id) override { calls.push_back("leave " + std::to_string(id)); }
    void SetObjectInEventId(short id) override { calls.push_back("in " + std::to_string(id)); }
    void SetSize(const CVector3& value) override { size = value; }
    CVector3 GetSize() override { return size; }
    void SetPosition(const CVector3& value) override { position = value; }
    CVector3 GetPosition() override { return position; }

    // What the component never asks of an area.
    void SetShape(TorvaneApi::AREATRIGGER_SHAPE) override {}
    void SetType(TorvaneApi::AREATRIGGER_TYPE) override {}
    TorvaneApi::AREATRIGGER_SHAPE GetShape() override { return TorvaneApi::AREATRIGGER_SHAPE(); }
    TorvaneApi::AREATRIGGER_TYPE GetType() override { return TorvaneApi::AREATRIGGER_TYPE(); }
    void AddNodeToCheck(TorvaneApi::INode*, TorvaneApi::OBJECT_BOUNDINGAREA_TYPE, const CVector3&) override {}
    void RemoveNodeFromChecking(TorvaneApi::INode*) override {}
    void RemoveAllNodesFromChecking() override {}
    bool IsNodeRegisteredToCheck(TorvaneApi::INode*) override { return false; }
    bool IsNodeInTriggerArea(TorvaneApi::INode*) override { return false; }
    void SetCallback(TorvaneApi::ITriggeredAreaCallback*) override {}
    TorvaneApi::ITriggeredAreaCallback* GetCallback() override { return nullptr; }
    short GetObjectEnterEventId() override { return 0; }
    short GetObjectLeaveEventId() override { return 0; }
    short GetObjectInEventId() override { return 0; }

    Core::IEventable* receiver = nullptr;
    std::vector<std::string> calls;
    CVector3 size{1, 1, 1};
    CVector3 position{0, 0, 0};
};

/// The fake scene's graphics module, which also finds areas by name.
class AreaGraphics : public SceneComponentTests::FakeSceneGraphics
{
public:
    // Finds an area by its exact name and throws for an unknown one instead of returning null, so
    // the caller sees a failed look-up as an exception.
    TorvaneApi::ITriggeredArea* TriggeredAreaGet(std::string name) override
    {
        const auto found = areas.find(name);
        if (found == areas.end())
            throw Core::CCoreException(Core::E_INVALID_OPERATION, "Cannot create triggered area", "TriggeredAreaGet",
                                       ".\\AreaGraphics", __LINE__);
        return found->second;
    }

    // Holds plain pointers, so an area must outlive its entry here. The fixture lists only its own
    // two members.
    std::map<std::string, TorvaneApi::ITriggeredArea*> areas;
};

class TriggeredAreaComponentTest : public SceneComponentTests::CSceneComponentTest
{
protected:
    void SetUp() override
    {
        CSceneComponentTest::SetUp();
        // Follows the base set-up so that this module, which can find areas, is the one in force
        // when a test sets "Object".
        manager->SetGraphicsInterface(&areaGraphics);
        areaGraphics.areas = {{"A", &a}, {"B", &b}};
        // Every run of the script event adds one to the counter, which is how the tests see that a
        // report got as far as a handler.
        script.onRun = [this] { ++runs; };
    }

    /// A new area component named `name` with script handlers for the area's three ids.
    Axilane::CComponentTriggeredArea& Scripted(const std::string& name)
    {
        auto& component = Make<Axilane::CComponentTriggeredArea>("TriggeredArea", name, &scriptingObject);
        // All three ids lead to the same script event, and so do the handlers of every component
        // made here. The counter therefore tells how many reports arrived, not which id or
        // component they were for.
        for (short id : {41, 42, 43})
            component.GetBlueprint()->AddEventHandler("Handler" + std::to_string(id),
                                                      TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE, &script, id, true);
        return component;
    }

    AreaGraphics areaGraphics;
    FakeArea a{"A"};
    FakeArea b{"B"};
    LogicFakes::FakeScriptingInterpretor interpretor{"Lua"};
    LogicFakes::FakeScriptingObject scriptingObject{"Script", &interpretor};
    LogicFakes::FakeScriptingEvent script{"OnArea", &interpretor};
    int runs = 0;
};

TEST_F(TriggeredAreaComponentTest, ANamedAreaReportsItsThreeIdsIntoTheHandlers)
{
    auto& component = Scripted("Zone");
    component.SetPropertyValue("Object", "");
    EXPECT_TRUE(a.calls.empty());
    // The leading space is not trimmed: " A" is looked up as it stands and matches no area. The
    // failure passes through and the component stays unlinked.
    ExpectFailure([&] { component.SetPropertyValue("Object", " A"); },
                  Core::CCoreException::E_INVALID_OPERATION, "Cannot create triggered area");
    EXPECT_EQ(component.GetComponentObject(), nullptr);

    component.SetPropertyValue("Object", "A");
    EXPECT_EQ(component.GetPropertyValue("Object"), "A");
    // The whole list is compared, so order and number of calls both matter: the receiver first,
    // then enter, leave and in. The ids do not follow that order, since "in" is 42 and "leave" is
    // 43.
    EXPECT_EQ(a.calls, (std::vector<std::string>{"receiver", "enter 41", "leave 43", "in 42"}));
    EXPECT_EQ(a.receiver, static_cast<Core::CEventable*>(&component));

    for (short id : {41, 42, 43})
        a.Report(id);
    EXPECT_EQ(runs, 3);
    // This component has no "World" property. Reading and writing it both fail, each naming the
    // component's own method as the source.
    ExpectFailure([&] { component.SetPropertyValue("World", "W"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                  "CComponentTriggeredArea::SetPropertyValue");
    ExpectFailure([&] { component.GetPropertyValue("World"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                  "CComponentTriggeredArea::GetPropertyValue");
}

TEST_F(TriggeredAreaComponentTest, RelinkingReleasesThePreviousAreaOnlyWhileItStillReportsHere)
{
    auto& first = Scripted("First");
    auto& second = Scripted("Second");
    first.SetPropertyValue("Object", "A");
    // Linking by pointer follows the same rule as linking by name: the old area loses its receiver
    // and the new one gets this component.
    first.SetComponentObject(&b);
    EXPECT_EQ(a.receiver, nullptr);
    EXPECT_EQ(b.receiver, static_cast<Core::CEventable*>(&first));

    // B moves on to the second component: the first no longer owns its receiver.
    second.SetComponentObject(&b);
    // The first component is still linked to B here, but B already reports to the second.
    // Releasing B without checking its receiver would cut off the second component.
    first.SetComponentObject(&a);
    EXPECT_EQ(b.receiver, static_cast<Core::CEventable*>(&second));
    first.SetComponentObject(nullptr);
    EXPECT_EQ(a.receiver, nullptr);
    EXPECT_EQ(first.GetPropertyValue("Object"), "");
}

TEST_F(TriggeredAreaComponentTest, RefusingReportsTakesTheReceiverBackUntilTheNextLink)
{
    auto& component = Scripted("Zone");
    component.SetAcceptTriggerEvents(false);
    EXPECT_TRUE(a.calls.empty()) << "no area to tell";
    // The refusal made while unlinked does not carry over, because linking turns acceptance back
    // on.
    component.SetComponentObject(&a);
    EXPECT_TRUE(component.GetAcceptTriggerEvents()) << "a link accepts again";

    component.SetAcceptTriggerEvents(false);
    EXPECT_FALSE(component.GetAcceptTriggerEvents());
    EXPECT_FALSE(a.Report(42));
    // The log does not end with "no receiver": the ids are sent again after the receiver is taken
    // away, so "in 42" is the last entry even when reports are refused.
    EXPECT_EQ(a.calls.back(), "in 42");
    component.SetAcceptTriggerEvents(true);
    EXPECT_TRUE(a.Report(42));
    // Two reports were raised, but the refused one had no receiver, so just one run is counted.
    EXPECT_EQ(runs, 1);
}

TEST_F(TriggeredAreaComponentTest, ADestroyedComponentLeavesNoReceiverAndARemovedAreaUnlinks)
{
    // Made outside the fixture's list: the test destroys it.
    Axilane::CBuiltInComponentFactory& factory = FactoryOf("TriggeredArea");
    // The cast gives null if the factory made another class, and the assertion then ends the test
    // before the pointer is used. The same factory must destroy what it created.
    auto* component = dynamic_cast<Axilane::CComponentTriggeredArea*>(factory.Create(&scriptingObject, "Zone"));
    ASSERT_NE(component, nullptr);
    component->SetComponentObject(&a);
    factory.Destroy(component);
    // The area outlives the component, so destruction has to clear the receiver. Otherwise the
    // report below would call into a destroyed object.
    EXPECT_EQ(a.receiver, nullptr);
    EXPECT_FALSE(a.Report(42));

    // Held by a unique_ptr so the test can destroy the area while the component is still linked to
    // it. It is not in the name map, so it is linked by pointer.
    auto gone = std::make_unique<FakeArea>("C");
    auto& other = Scripted("Other");
    other.SetComponentObject(gone.get());
    gone.reset();
    // The link reads as null once the area is gone, and the name reads as empty instead of being
    // taken from a dead object.
    EXPECT_EQ(other.GetComponentObject(), nullptr);
    EXPECT_EQ(other.GetPropertyValue("Object"), "");
    other.SetComponentObject(&b);   // releases nothing of the removed area
    EXPECT_EQ(b.receiver, static_cast<Core::CEventable*>(&other));
}

TEST_F(TriggeredAreaComponentTest, PositionAndScaleAreTheAreaPositionAndSize)
{
    auto& component = Scripted("Zone");
    component.SetComponentObject(&a);
    component.SetPosition(CVector3(1, 2, 3));
    component.SetScale(CVector3(4, 5, 6));
    EXPECT_EQ(a.position, CVector3(1, 2, 3));
    EXPECT_EQ(a.size, CVector3(4, 5, 6));
    // Changing the area directly shows that the scale is read from its size on each call: (7, 8,
    // 9) comes back, not the (4, 5, 6) set through the component.
    a.size = CVector3(7, 8, 9);
    EXPECT_EQ(component.GetScale(), CVector3(7, 8, 9));
    EXPECT_EQ(component.GetPosition(), CVector3(1, 2, 3));
    component.SetDirection(CVector3(0, 1, 0));
    EXPECT_EQ(component.GetDirection(), CVector3(0, 1, 0)) << "the direction stays in the component";
}

}
