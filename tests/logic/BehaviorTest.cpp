/*
 * Drives behaviors and their factory directly, with fake scripting objects, events and queues
 * standing in for the engine, and reads back what each fake recorded. Most tests build a behavior
 * on the stack, hang handlers on its blueprint and then count script runs, so a handler's numeric
 * ID has to match the event that is raised. The property and posting tests look at text conversion
 * and at who owns an event. The last test goes through the shared logic manager instead, so it
 * must undo its registrations before it ends.
 */
#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/Event.h>
#include <TorvaneApi/EventHandler.h>

#include <gtest/gtest.h>

#include "logic/Actor.h"
#include "logic/Behavior.h"
#include "logic/BehaviorFactory.h"
#include "tests/support/LogicFakes.h"
#include "logic/LogicManager.h"
#include "tests/support/ThrownException.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Axilane;

using TorvaneApi::IBehavior;
using TorvaneApi::IComponent;

namespace
{

/// A behavior that notes which objects unregister from it.
class RegistryBehavior : public CBehavior
{
public:
    explicit RegistryBehavior(const std::string& name) : CBehavior(name, nullptr, "Default", nullptr) {}
    // Copies the name instead of keeping the pointer, so the record can still be read after the
    // component has been destroyed.
    void UnregisterComponent(IComponent* component) override { unregistered.push_back(component->GetName()); }
    std::vector<std::string> unregistered;
};

}

TEST(Behavior, StartsEnabledAsABehaviorWithTheCommonProperties)
{
    CBehavior behavior("Steer", nullptr, "Default", nullptr);
    EXPECT_EQ(behavior.GetTypeID(), TorvaneApi::CTID_BEHAVIOR);
    EXPECT_TRUE(behavior.IsEnabled());
    EXPECT_FALSE(behavior.IsInitialized());
    EXPECT_TRUE(behavior.IsAcceptingMultipleComponents());
    EXPECT_EQ(behavior.GetIEventableName(), "");
    EXPECT_EQ(behavior.GetIEventableID(), 0);
    ASSERT_NE(behavior.GetBlueprint(), nullptr);
    EXPECT_EQ(behavior.GetBlueprint()->GetOwner(), &behavior);
    EXPECT_EQ(behavior.GetNumCollections(), 0);
    // Pins the end of the property list: a property registered after this one would fail here,
    // even if every lookup by name still worked.
    EXPECT_EQ(behavior.GetProperty(behavior.GetNumProperties() - 1)->GetName(), "Prefab_state");

    behavior.Initialize();
    EXPECT_TRUE(behavior.IsInitialized());
    behavior.Uninitialize();
    EXPECT_FALSE(behavior.IsInitialized());
}

// Each lifecycle operation raises only its own event, and only through a
// handler the behavior has; the handler's flags decide what runs.
TEST(Behavior, LifecycleOperationsRaiseTheirOwnEvents)
{
    struct Operation
    {
        const char* name;
        std::function<void(CBehavior&)> call;
        // The slot the operation's event is raised on. It must agree with the IDs the factory
        // blueprint lists further down, for example 3 for OnReset and 6 for OnPause.
        int16_t id;
    };
    const Operation operations[] = {
        {"Reset", [](CBehavior& b) { b.Reset(); }, 3},     {"Start", [](CBehavior& b) { b.Start(); }, 4},
        {"Stop", [](CBehavior& b) { b.Stop(); }, 5},       {"Pause", [](CBehavior& b) { b.Pause(); }, 6},
        {"Enable", [](CBehavior& b) { b.Enable(); }, 1},   {"Disable", [](CBehavior& b) { b.Disable(); }, 2},
    };
    for (const Operation& operation : operations)
    {
        SCOPED_TRACE(operation.name);
        CBehavior bare("Bare", nullptr, "Default", nullptr);
        operation.call(bare);   // no handler: nothing to run, nothing fails

        // A fresh behavior and fresh scripts for each operation keep the run counts from carrying
        // over. Handlers for all six operations are attached, so an event raised on a wrong slot
        // shows up as a run of another script.
        CBehavior behavior("Steer", nullptr, "Default", nullptr);
        std::vector<std::unique_ptr<LogicFakes::FakeScriptingEvent>> scripts;
        for (const Operation& other : operations)
        {
            scripts.emplace_back(new LogicFakes::FakeScriptingEvent(other.name));
            behavior.GetBlueprint()->AddEventHandler(other.name, TorvaneApi::EHCC_CALL_SCRIPT_EVENT,
                                                     scripts.back().get(), other.id, true);
        }
        operation.call(behavior);
        // The second call shows that an operation raises its event even when the state already
        // matches: a new behavior is enabled, yet Enable runs its handler both times, and so does
        // a repeated Disable.
        operation.call(behavior);
        // For "Stop", the script named Stop must have run twice and the other five not at all.
        for (size_t i = 0; i < scripts.size(); ++i)
            EXPECT_EQ(scripts[i]->runs, scripts[i]->GetName() == operation.name ? 2 : 0) << scripts[i]->GetName();
    }
}

TEST(Behavior, TheDisableHandlerRunsWhileTheBehaviorIsStillEnabled)
{
    CBehavior behavior("Steer", nullptr, "Default", nullptr);
    LogicFakes::FakeScriptingEvent onEnable("OnEnable");
    LogicFakes::FakeScriptingEvent onDisable("OnDisable");
    std::vector<bool> enabledWhileRunning;
    // Samples the flag from inside the handler, which is the only moment that shows whether the
    // event is raised before or after the flag changes.
    onEnable.onRun = [&] { enabledWhileRunning.push_back(behavior.IsEnabled()); };
    onDisable.onRun = [&] { enabledWhileRunning.push_back(behavior.IsEnabled()); };
    behavior.GetBlueprint()->AddEventHandler("OnEnable", TorvaneApi::EHCC_CALL_SCRIPT_EVENT, &onEnable, 1, true);
    behavior.GetBlueprint()->AddEventHandler("OnDisable", TorvaneApi::EHCC_CALL_SCRIPT_EVENT, &onDisable, 2, true);

    behavior.Disable();
    EXPECT_FALSE(behavior.IsEnabled());
    behavior.Enable();
    EXPECT_TRUE(behavior.IsEnabled());
    // Both handlers run before the flag changes: Disable's handler still sees true, and Enable's
    // handler still sees false.
    EXPECT_EQ(enabledWhileRunning, (std::vector<bool>{true, false}));
}

// The behavior form of the dispatch: a parent call survives "script
// exclusive", and the script sees the behavior's own globals.
TEST(Behavior, EventsReachTheParentActorAndTheScript)
{
    LogicFakes::FakeScriptingInterpretor interpretor("I");
    LogicFakes::FakeScriptingObject object("O", &interpretor);
    CActor actor("Hero", nullptr, "Default", nullptr);
    CBehavior behavior("Steer", &object, "Default", nullptr);
    // Gives the behavior its parent; without this link the parent call below would have no actor
    // to reach.
    actor.ComponentAdd(&behavior);
    LogicFakes::FakeScriptingEvent actorScript("ActorHit");
    LogicFakes::FakeScriptingEvent behaviorScript("BehaviorHit");
    actor.GetBlueprint()->AddEventHandler("OnHit", TorvaneApi::EHCC_CALL_SCRIPT_EVENT, &actorScript, 200, false);
    behavior.GetBlueprint()->AddEventHandler(
        "OnHit", TorvaneApi::EHCC_CALL_PARENT_EVENT | TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE, &behaviorScript,
        200, false);

    Core::CEvent hit;
    hit.SetID(200);
    // Only the behavior is given the event, so the actor's script can run only through the parent
    // call in the behavior's handler.
    EXPECT_EQ(behavior.RaiseEvent(&hit), 0);
    EXPECT_EQ(actorScript.runs, 1);
    EXPECT_EQ(behaviorScript.runs, 1);
    // The actor has no scripting object, so the single global comes from the behavior. The _parent
    // global names the behavior itself, Steer, and not the actor Hero.
    EXPECT_EQ(interpretor.globals, (std::vector<std::string>{"_parent=Steer"}));
}

TEST(Behavior, PublishesItselfAndItsAttachedBehaviors)
{
    LogicFakes::FakeScriptingInterpretor interpretor("I");
    LogicFakes::FakeScriptingObject object("O", &interpretor);
    CBehavior first("First", nullptr, "Default", nullptr);
    CBehavior second("Second", nullptr, "Default", nullptr);

    // Without a scripting object there is no interpretor to publish to, and an attached behavior
    // does not change that.
    CBehavior unlinked("Unlinked", nullptr, "Default", nullptr);
    unlinked.AttachBehavior(&first);
    unlinked.PublishScriptingVariables();
    EXPECT_TRUE(interpretor.globals.empty());

    CBehavior behavior("Steer", &object, "Default", nullptr);
    behavior.AttachBehavior(&first);
    behavior.AttachBehavior(&second);
    behavior.PublishScriptingVariables();
    // The behavior's own global comes first, then the attached ones numbered from 0 in the order
    // they were attached.
    EXPECT_EQ(interpretor.globals,
              (std::vector<std::string>{"_parent=Steer", "_a_behavior0=First", "_a_behavior1=Second"}));
}

TEST(Behavior, TranslatesOnlyItsWritableFlagsAndShowsTheRestAsStored)
{
    // The three fakes form a chain from object to interpretor to process, which the read-only
    // scripting properties follow to find their names.
    LogicFakes::FakeScriptingProcess process("P");
    LogicFakes::FakeScriptingInterpretor interpretor("I", &process);
    LogicFakes::FakeScriptingObject object("O", &interpretor);
    CActor actor("Hero", nullptr, "Default", nullptr);
    CBehavior behavior("Steer", &object, "Walker", nullptr);
    actor.ComponentAdd(&behavior);
    // Taken before any write, so that the later comparisons can show the text following neither
    // the property write nor SetPersistent.
    const std::string storedPersistent = behavior.GetProperty("Persistent")->GetValue();
    // Turns the field off before the table runs, so the "True" expected for Automatic_update can
    // only be the stored text.
    behavior.SetAutomaticUpdate(false);

    struct Case
    {
        const char* name;
        const char* written;   ///< null: read only
        std::string read;
    };
    // The rows run in order on one behavior, so later checks see the last write. Update_timeout
    // keeps 16 bits: 70000 - 65536 = 4464. Text that is not a number gives 0, and that row comes
    // last, which is why the getter below expects 0.
    const Case cases[] = {
        {"Locked", "True", "True"},
        {"Accept_keyboard_input", "True", "True"},
        {"Accept_joystick_input", "true", "False"},   // only the exact text "True" sets a flag
        {"Exact_execution_timeout", "True", "True"},
        {"Update_timeout", "70000", "4464"},
        {"Update_timeout", "abc", "0"},
        {"Description", "Steers", "Steers"},
        {"Name", "Other", "Steer"},
        {"Type", nullptr, "Walker"},
        {"Parent_actor", "Nobody", "Hero"},
        {"Scripting_object", nullptr, "O"},
        {"Scripting_interpretor", nullptr, "I"},
        {"Scripting_process", nullptr, "P"},
        // Shown as the text stored at construction, whatever the fields hold.
        {"Persistent", "True", storedPersistent},
        {"Automatic_update", nullptr, "True"},
        {"Type_ID", "9", "0"},
        {"Placeable", "True", behavior.GetProperty("Placeable")->GetValue()},
    };
    for (const Case& c : cases)
    {
        // The null check matters here too, since appending a null pointer to a std::string is
        // undefined.
        SCOPED_TRACE(std::string(c.name) + " = " + (c.written != nullptr ? c.written : "(read)"));
        if (c.written != nullptr)
            behavior.SetPropertyValue(c.name, c.written);
        EXPECT_EQ(behavior.GetPropertyValue(c.name), c.read);
    }

    EXPECT_TRUE(behavior.GetLocked());
    EXPECT_TRUE(behavior.GetAcceptKeyboardInput());
    EXPECT_TRUE(behavior.GetFixedExecutionTimeout());
    EXPECT_EQ(behavior.GetUpdateTimeout(), 0);
    EXPECT_FALSE(behavior.GetPersistent());   // written through the property: unchanged
    EXPECT_FALSE(behavior.GetPlaceable());
    // The setter changes the field while the property text stays as it was, so the two can
    // disagree from here on.
    behavior.SetPersistent(true);
    EXPECT_TRUE(behavior.GetPersistent());
    EXPECT_EQ(behavior.GetPropertyValue("Persistent"), storedPersistent);

    // Asks the property for its index, so the test does not depend on its position. The table left
    // Locked at "True", so reading "False" proves the write by index took effect.
    const int index = behavior.GetProperty("Locked")->GetIndex();
    behavior.SetPropertyValue(index, "False");
    EXPECT_EQ(behavior.GetPropertyValue(index), "False");

    // With no scripting object and no parent, the linked names read as empty text instead of
    // failing.
    CBehavior unlinked("Bare", nullptr, "Default", nullptr);
    EXPECT_EQ(unlinked.GetPropertyValue("Scripting_object"), "");
    EXPECT_EQ(unlinked.GetPropertyValue("Scripting_process"), "");
    EXPECT_EQ(unlinked.GetPropertyValue("Parent_actor"), "");

    TestSupport::ExpectCoreException([&] { behavior.SetPropertyValue("Speed", "1"); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     "CBehavior::SetPropertyValue");
    // The overload that takes a collection reports an unknown name with the same code and text.
    // The expected source is GetPropertyValue, so the GetCollection call inside the lambda must
    // itself return without throwing.
    TestSupport::ExpectCoreException([&] { behavior.GetPropertyValue("X", behavior.GetCollection("Position")); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND,
                                     "Property not found", "CBehavior::GetPropertyValue");
}

TEST(Behavior, PostingNeedsTheLogicQueue)
{
    struct CountedEvent : Core::CEvent
    {
        explicit CountedEvent(int& theDestroyed) : destroyed(theDestroyed) {}
        ~CountedEvent() override { ++destroyed; }
        int& destroyed;
    };
    // Declared before the events because the destructor of the stack event still writes to it when
    // the test ends.
    int destroyed = 0;
    CBehavior behavior("Steer", nullptr, "Default", nullptr);
    CountedEvent unsent(destroyed);
    unsent.SetID(7);
    // Sending leaves ownership with the caller, so a stack event is allowed here; posting needs
    // one from the heap.
    behavior.SendEvent(&unsent);   // not registered: nowhere to go
    // A posted event is handed over: with no queue to take it, it is destroyed.
    behavior.PostEvent(new CountedEvent(destroyed));
    // Exactly one: the posted event was destroyed, and the sent one was left alone.
    EXPECT_EQ(destroyed, 1);
    behavior.PostEvent(nullptr);

    LogicFakes::RecordingNotifiable queue;
    behavior.SetNotifiable(&queue);
    Core::CEvent* posted = new Core::CEvent();
    posted->SetID(8);
    behavior.PostEvent(posted);
    Core::CEvent sent;
    sent.SetID(9);
    behavior.SendEvent(&sent);
    ASSERT_EQ(queue.posted.size(), 1u);
    // The queue receives the very object that was posted, not a copy.
    EXPECT_EQ(queue.posted[0], posted);
    // Only the sent event is raised at once. The posted one, ID 8, appears in the queue's posted
    // list and not here.
    EXPECT_EQ(queue.raisedIDs, (std::vector<int>{9}));
}

TEST(BehaviorFactory, ListsTheEventsBehaviorsSupport)
{
    CBehaviorFactory factory;
    EXPECT_EQ(factory.GetTypeName(), "Default");
    TorvaneApi::IEventHandlerBlueprint* blueprint = factory.GetBlueprint();
    ASSERT_NE(blueprint, nullptr);
    // This blueprint belongs to the factory and describes no particular component, unlike a
    // behavior's own, whose owner is that behavior.
    EXPECT_EQ(blueprint->GetOwner(), nullptr);

    // Compared position by position, so the slots must come in this ascending order. The IDs have
    // gaps, 7 to 9 and 13 to 14, so a position in the list is not an ID.
    const std::vector<std::pair<int16_t, std::string>> expected = {
        {0, "OnUpdate"}, {1, "OnEnable"},        {2, "OnDisable"},    {3, "OnReset"},
        {4, "OnStart"},  {5, "OnStop"},          {6, "OnPause"},      {10, "OnKeyboardInput"},
        {11, "OnMouseInput"}, {12, "OnJoystickInput"}, {15, "OnGeneralPhysicsCollision"},
    };
    // Stops the test on a mismatch, because the loop below indexes the slots by the expected size.
    ASSERT_EQ(blueprint->GetOccupiedSlots().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        TorvaneApi::IEventHandler* handler = blueprint->GetOccupiedSlots()[i].second;
        EXPECT_EQ(blueprint->GetOccupiedSlots()[i].first, expected[i].first);
        EXPECT_EQ(handler->GetName(), expected[i].second);
        EXPECT_EQ(handler->GetHandlerID(), expected[i].first);
        // The listed handlers only name an event: with no call flags and no script they run
        // nothing.
        EXPECT_EQ(handler->GetCallConvention(), 0);
        EXPECT_EQ(handler->GetScriptingEvent(), nullptr);
        EXPECT_EQ(handler->GetPropertyValue("System_handler"), "True");
    }
}

TEST(BehaviorFactory, CreateAndCreateInstanceMakeTheSameBehavior)
{
    LogicFakes::FakeScriptingInterpretor interpretor("I");
    LogicFakes::FakeScriptingObject object("O", &interpretor);
    CBehaviorFactory factory;
    // The factory is declared first and so outlives both products, which keep a pointer to it.
    std::unique_ptr<IComponent> made(factory.Create(&object, "Steer"));
    std::unique_ptr<IComponent> instance(factory.CreateInstance(&object, "Steer"));

    for (IComponent* behavior : {made.get(), instance.get()})
    {
        ASSERT_NE(dynamic_cast<CBehavior*>(behavior), nullptr);
        EXPECT_EQ(behavior->GetName(), "Steer");
        EXPECT_EQ(behavior->GetTypeName(), "Default");
        EXPECT_EQ(behavior->GetFactory(), &factory);
        EXPECT_EQ(behavior->GetScriptingObject(), &object);
        EXPECT_EQ(behavior->GetScriptingInterpretor(), &interpretor);
        EXPECT_EQ(behavior->GetTypeID(), TorvaneApi::CTID_BEHAVIOR);
    }
}

TEST(BehaviorFactory, DestroyReleasesTheBehaviorFirst)
{
    CBehaviorFactory factory;
    // Destroying null is accepted and does nothing.
    factory.Destroy(nullptr);

    RegistryBehavior first("First");
    RegistryBehavior second("Second");
    IComponent* behavior = factory.Create(nullptr, "Steer");
    behavior->AttachBehavior(&first);
    behavior->AttachBehavior(&second);
    // Each attached behavior is told to unregister the component while its name can still be read.
    // The attached ones are stack objects and must survive the call, and the destroyed pointer is
    // not used afterwards.
    factory.Destroy(behavior);
    EXPECT_EQ(first.unregistered, (std::vector<std::string>{"Steer"}));
    EXPECT_EQ(second.unregistered, (std::vector<std::string>{"Steer"}));
}

namespace
{

/// The behavior factory under a type of its own, so that the test does not
/// meet the logic manager's registered "Default" factory.
class OwnTypeBehaviorFactory : public CBehaviorFactory
{
public:
    // Runs after the base constructor has set "Default", and takes effect before the factory is
    // registered, so BehaviorAdd can find it under this type.
    OwnTypeBehaviorFactory() { typeName = "BehaviorTest.Type"; }
};

}

TEST(Behavior, AutomaticUpdateTakesTheBehaviorInAndOutOfTheManagersWalk)
{
    CLogicManager& manager = *CLogicManager::GetInstance();
    OwnTypeBehaviorFactory factory;
    manager.BehaviorFactoryRegister(&factory);
    IBehavior* behavior = manager.BehaviorAdd("BehaviorTest.Steer", "BehaviorTest.Type", nullptr);
    LogicFakes::FakeScriptingEvent onUpdate("OnUpdate");
    // Slot 0 is OnUpdate, the event the manager's update raises on each behavior in its walk.
    behavior->GetBlueprint()->AddEventHandler("OnUpdate", TorvaneApi::EHCC_CALL_SCRIPT_EVENT, &onUpdate, 0, true);

    // The new behavior is updated without being switched on first, giving run 1. The update while
    // it is off adds nothing, and the one after it is switched on again gives run 2.
    manager.Update(10);
    behavior->SetAutomaticUpdate(false);
    EXPECT_FALSE(behavior->GetAutomaticUpdate());
    manager.Update(10);
    EXPECT_EQ(onUpdate.runs, 1);
    behavior->SetAutomaticUpdate(true);
    manager.Update(10);
    EXPECT_EQ(onUpdate.runs, 2);

    // The manager outlives this test, while the factory and the script are locals. The behavior
    // goes first, while its factory is still registered, and then the factory, so the manager
    // keeps no pointer to either.
    manager.BehaviorRemove(behavior);
    manager.BehaviorFactoryUnregister("BehaviorTest.Type");
}
