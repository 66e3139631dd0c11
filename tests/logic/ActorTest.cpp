/*
 * Checks how an actor manages its components: attaching and removing them, walking them for
 * updates, events and visibility, moving the placeable ones, and serving its properties as text.
 * Probe components and probe actors write what reaches them into a journal of strings, and a test
 * compares that journal with the exact lines it expects, so both the calls and their order are
 * pinned down. Two orders matter throughout: the full component list keeps the order of addition,
 * while the actor's walks go by name. Refused operations are checked by error code, message and
 * the function named in the exception.
 */
#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/Event.h>
#include <TorvaneApi/EventHandler.h>

#include <gtest/gtest.h>
#include "tests/support/ThrownException.h"

#include "logic/Actor.h"
#include "logic/Behavior.h"
#include "logic/Component.h"
#include "logic/components/LightNodeComponents.h"
#include "tests/support/LogicFakes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Axilane;

using TorvaneApi::IActor;
using TorvaneApi::IComponent;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

namespace
{

using TestSupport::ExpectCoreException;

/// A component that writes what reaches it into a shared journal and may run
/// a hook from its Update.
class ProbeComponent : public CComponent
{
public:
    // The probe keeps a reference to the journal, not a copy, so the journal must outlive it. The
    // tests declare the vector first, which makes it the last to be destroyed.
    ProbeComponent(const std::string& name, std::vector<std::string>& theJournal)
        : CComponent(name, nullptr, "Probe", nullptr), journal(theJournal)
    {
    }

    // The line is written before the hook runs, so whatever the hook sets off appears in the
    // journal after this component's own entry.
    void Update(int elapsedMilliseconds) override
    {
        journal.push_back("update " + GetName() + " " + std::to_string(elapsedMilliseconds));
        if (onUpdate)
            onUpdate();
    }
    void SetVisible(bool value) override { journal.push_back("visible " + GetName() + (value ? " 1" : " 0")); }
    // Writes the event's numeric ID and not its name, so a test has to give the event a known ID
    // to recognise it here.
    int RaiseEvent(Core::IEvent* event) override
    {
        journal.push_back("event " + GetName() + " " + std::to_string(event->GetID()));
        return 0;
    }
    // This call reaches a component about some other component that left, so the line names both:
    // first the one that left, then the one that was told.
    void OnComponentDetached(IComponent* component, CComponentsCollection*) override
    {
        journal.push_back("detached " + component->GetName() + " seen by " + GetName());
    }

    std::vector<std::string>& journal;
    // Empty unless a test sets it. Update checks for that first, because calling an empty
    // std::function throws.
    std::function<void()> onUpdate;
};

/// An actor that records its own hooks and the collisions handed to it, and
/// can be declared complete as its factory would.
class ProbeActor : public CActor
{
public:
    // The journal is optional here: without one the actor behaves the same and its hooks record
    // nothing.
    explicit ProbeActor(const std::string& name, std::vector<std::string>* theJournal = nullptr)
        : CActor(name, nullptr, "Default", nullptr), journal(theJournal)
    {
    }

    // Sets the inherited flag directly. Writing "True" to the Complete property would not do,
    // since that write leaves the value at False.
    void MarkComplete() { complete = true; }

    // Compares the address of the collection handed in with the actor's own member, so the suffix
    // shows that the hook was given this very collection and not another one.
    void OnComponentAttached(IComponent* component, CComponentsCollection* collection) override
    {
        Note("attached " + component->GetName() + (collection == &components ? " (own collection)" : ""));
    }
    void OnComponentDetached(IComponent* component, CComponentsCollection* collection) override
    {
        Note("detached " + component->GetName() + (collection == &components ? " (own collection)" : ""));
    }
    // Notes the visit before passing the collision on, so the journal lists actors in the order
    // they are reached. Without the call to the base class the chain would end at the first probe.
    void ForwardToParents(TorvaneApi::IContact* contact, IComponent* first, IComponent* second) override
    {
        Note("collision at " + GetName());
        CActor::ForwardToParents(contact, first, second);
    }

private:
    void Note(const std::string& line)
    {
        if (journal != nullptr)
            journal->push_back(line);
    }
    std::vector<std::string>* journal;
};

std::vector<std::string> Names(const std::list<IComponent*>& components)
{
    std::vector<std::string> names;
    for (IComponent* component : components)
        names.push_back(component->GetName());
    return names;
}

// Walks by the actor's own cursor. GetNextComponent takes no argument, so the position is kept on
// the actor's side, and GetFirstComponent has to come first to start the walk over.
std::vector<std::string> CursorWalk(IActor& actor)
{
    std::vector<std::string> names;
    for (IComponent* c = actor.GetFirstComponent(); c != nullptr; c = actor.GetNextComponent())
        names.push_back(c->GetName());
    return names;
}

}

TEST(Actor, DeclaresItsPropertiesAfterTheCommonOnes)
{
    CActor actor("Hero", nullptr, "Default", nullptr);
    EXPECT_EQ(actor.GetTypeID(), TorvaneApi::CTID_ACTOR);

    Core::CCoreProperty* complete = actor.GetProperty("Complete");
    Core::CCoreProperty* collider = actor.GetProperty("Accept_general_collider_callback");
    // ASSERT leaves the test on failure, whereas EXPECT would go on and use a null pointer in the
    // lines below.
    ASSERT_NE(complete, nullptr);
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->GetIndex(), complete->GetIndex() + 1);
    // Together with the check above, this fixes three neighbours in the index order: Prefab_state,
    // Complete, Accept_general_collider_callback. A property inserted between them breaks the
    // test.
    EXPECT_EQ(actor.GetProperty(complete->GetIndex() - 1)->GetName(), "Prefab_state");
    for (Core::CCoreProperty* flag : {complete, collider})
    {
        EXPECT_EQ(flag->GetType(), Core::CPT_BOOL);
        EXPECT_TRUE(flag->GetReadonly());
        EXPECT_TRUE(flag->GetLinked());
        EXPECT_EQ(flag->GetOptionsSize(), 2);
        EXPECT_EQ(flag->GetOption(0), "False");
        EXPECT_EQ(flag->GetOption(1), "True");
    }
    // Only the first 49 characters are compared, so the rest of the description may change without
    // failing here.
    EXPECT_EQ(complete->GetDescription().substr(0, 49), "Tells us that this actor is complete in the way t");

    struct Group
    {
        const char* name;
        std::vector<std::string> axes;
        bool readonly;
        const char* firstDescription;
    };
    // Orientation alone is marked read-only. The mark does not by itself stop SetPropertyValue:
    // TranslatesItsLinkedProperties writes 0.5 to the W of this group and reads it back.
    const Group groups[] = {
        {"Position", {"X", "Y", "Z"}, false, "The X axis position of the actor"},
        {"Orientation", {"X", "Y", "Z", "W"}, true, "The X component orientation of the actor"},
        {"Scale", {"X", "Y", "Z"}, false, "The X axis scale of the actor"},
    };
    EXPECT_EQ(actor.GetNumCollections(), 3);
    for (const Group& group : groups)
    {
        SCOPED_TRACE(group.name);
        Core::CPropertiesCollection* collection = actor.GetCollection(group.name);
        ASSERT_NE(collection, nullptr);
        // The size has to match before the loop, because the loop takes its indices from the
        // expected axes and not from the collection.
        ASSERT_EQ(collection->GetNumProperties(), static_cast<int>(group.axes.size()));
        for (size_t i = 0; i < group.axes.size(); ++i)
        {
            Core::CCoreProperty* axis = collection->GetProperty(static_cast<int>(i));
            EXPECT_EQ(axis->GetName(), group.axes[i]);
            EXPECT_EQ(axis->GetType(), Core::CPT_FLOAT);
            EXPECT_EQ(axis->GetReadonly(), group.readonly);
            EXPECT_TRUE(axis->GetLinked());
        }
        EXPECT_EQ(collection->GetProperty(0)->GetDescription(), group.firstDescription);
    }
}

TEST(Actor, AddingRefusesWhatCannotJoin)
{
    CActor first("First", nullptr, "Default", nullptr);
    CActor second("Second", nullptr, "Default", nullptr);
    CComponent wheel("Wheel", nullptr, "Generic", nullptr);
    CComponent otherWheel("Wheel", nullptr, "Generic", nullptr);
    const std::string add = "CActor::ComponentAdd";

    EXPECT_EQ(first.ComponentAdd(&wheel), 0);
    EXPECT_EQ(wheel.GetParentActor(), &first);
    // The second actor is still empty, so no name can clash. The refusal rests only on the wheel
    // having a parent already.
    ExpectCoreException([&] { second.ComponentAdd(&wheel); }, Core::CCoreException::E_ALREADY_EXISTS,
                      "This component already has a parent actor. Detach first", add);
    // Here the component is free and only its name is taken, which separates this rule from the
    // one about parents.
    ExpectCoreException([&] { first.ComponentAdd(&otherWheel); }, Core::CCoreException::E_ALREADY_EXISTS,
                      "There is already a component part of this actor with the specified name", add);
    // A refused add must leave the component as it was, with no half-made link to the actor.
    EXPECT_EQ(otherWheel.GetParentActor(), nullptr);

    first.ComponentRemove(&wheel);
    EXPECT_EQ(second.ComponentAdd(&wheel), 0);
    EXPECT_EQ(wheel.GetParentActor(), &second);

    // An actor inside itself, or inside its own child, would make every walk endless.
    ExpectCoreException([&] { second.ComponentAdd(&second); }, Core::CCoreException::E_INVALID_OPERATION,
                      "An actor cannot be a component of itself or of its own components", add);
    // Puts the second actor inside the first. The first has no parent and its name is not taken in
    // the second, so the next add can fail only because it would close a circle.
    first.ComponentAdd(&second);
    ExpectCoreException([&] { second.ComponentAdd(&first); }, Core::CCoreException::E_INVALID_OPERATION,
                      "An actor cannot be a component of itself or of its own components", add);
    ExpectCoreException([&] { first.ComponentAdd(nullptr); },
                        Core::CCoreException::E_INVALID_POINTER, "Invalid component", add);

    ProbeActor sealed("Sealed");
    sealed.MarkComplete();
    CComponent late("Late", nullptr, "Generic", nullptr);
    ExpectCoreException([&] { sealed.ComponentAdd(&late); }, Core::CCoreException::E_INVALID_OPERATION,
                      "This actor is complete and it doesn't allow other components to be attached to it", add);
    EXPECT_EQ(sealed.ComponentGetAll().size(), 0u);
}

// The components are added as B, A, C so that the order of addition and the order of names give
// different lists. With A, B, C the two could not be told apart.
TEST(Actor, KeepsAdditionOrderAndNameOrderApart)
{
    std::vector<std::string> journal;
    ProbeActor actor("Hero", &journal);
    CComponent b("B", nullptr, "Generic", nullptr);
    CComponent a("A", nullptr, "Generic", nullptr);
    CComponent c("C", nullptr, "Generic", nullptr);
    for (IComponent* component : {static_cast<IComponent*>(&b), static_cast<IComponent*>(&a),
                                  static_cast<IComponent*>(&c)})
        actor.ComponentAdd(component);

    EXPECT_EQ(Names(actor.ComponentGetAll()), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(CursorWalk(actor), (std::vector<std::string>{"A", "B", "C"}));
    // Numbers start at -1 and go up by one per attachment: B gets -1, A gets 0, C gets 1. A
    // detached component reads -1 as well, so the parent pointer, not this number, tells whether a
    // component is attached.
    EXPECT_EQ(b.GetAttachOrder(), -1);
    EXPECT_EQ(a.GetAttachOrder(), 0);
    EXPECT_EQ(c.GetAttachOrder(), 1);
    EXPECT_EQ(actor.ComponentGet("A"), &a);
    ExpectCoreException([&] { actor.ComponentGet("D"); }, Core::CCoreException::E_FILE_NOT_FOUND,
                      "There is no component part of this actor with the specified name", "CActor::ComponentGet");

    actor.ComponentRemove("A");
    EXPECT_EQ(a.GetParentActor(), nullptr);
    EXPECT_EQ(a.GetAttachOrder(), -1);
    ExpectCoreException([&] { actor.ComponentRemove("A"); }, Core::CCoreException::E_FILE_NOT_FOUND,
                      "There is no component part of this actor with the specified name", "CActor::ComponentRemove");
    // The counter goes on: a re-added component comes last.
    actor.ComponentAdd(&a);
    EXPECT_EQ(a.GetAttachOrder(), 2);
    EXPECT_EQ(Names(actor.ComponentGetAll()), (std::vector<std::string>{"B", "C", "A"}));

    // The failed second removal of A leaves no line: the hook runs for removals that took place.
    EXPECT_EQ(journal, (std::vector<std::string>{"attached B (own collection)", "attached A (own collection)",
                                                 "attached C (own collection)", "detached A (own collection)",
                                                 "attached A (own collection)"}));
}

TEST(Actor, RemovingByComponentTakesOnlyThatComponent)
{
    CActor actor("Hero", nullptr, "Default", nullptr);
    CComponent wheel("Wheel", nullptr, "Generic", nullptr);
    CComponent stranger("Wheel", nullptr, "Generic", nullptr);
    actor.ComponentAdd(&wheel);

    // The stranger bears the same name as the attached wheel, so a removal that looked only at
    // names would take out the wrong component. The check after it confirms that the wheel is
    // still there.
    ExpectCoreException([&] { actor.ComponentRemove(&stranger); }, Core::CCoreException::E_FILE_NOT_FOUND,
                      "There is no component part of this actor with the specified name", "CActor::ComponentRemove");
    EXPECT_EQ(actor.ComponentGet("Wheel"), &wheel);

    // Renamed after it joined: still found, and taken out.
    wheel.SetName("Tyre");
    actor.ComponentRemove(&wheel);
    EXPECT_TRUE(actor.ComponentGetAll().empty());
    EXPECT_EQ(wheel.GetParentActor(), nullptr);
}

TEST(Actor, ComponentsLeftInADeletedActorNoLongerPointAtIt)
{
    // Declared outside the inner block so that it outlives the actor. The actor's destructor has
    // to clear the link, or the wheel would keep a pointer to a dead object.
    CComponent wheel("Wheel", nullptr, "Generic", nullptr);
    {
        CActor actor("Hero", nullptr, "Default", nullptr);
        actor.ComponentAdd(&wheel);
    }
    EXPECT_EQ(wheel.GetParentActor(), nullptr);
    EXPECT_EQ(wheel.GetAttachOrder(), -1);
}

TEST(Actor, RemoveAllDetachesEveryComponentAndTellsTheArchetype)
{
    std::vector<std::string> journal;
    CActor archetype("Archetype", nullptr, "Default", nullptr);
    ProbeComponent template1("T1", journal);
    ProbeComponent template2("T2", journal);
    // Added in reverse, T2 before T1, so that hearing from T1 first proves the name order on the
    // archetype's side.
    archetype.ComponentAdd(&template2);
    archetype.ComponentAdd(&template1);

    ProbeActor actor("Hero", &journal);
    actor.SetArchetypeParent(&archetype);
    CComponent b("B", nullptr, "Generic", nullptr);
    CComponent a("A", nullptr, "Generic", nullptr);
    actor.ComponentAdd(&b);
    actor.ComponentAdd(&a);
    actor.AddPlaceableComponent(&a);
    // Attaching B and A has already written two lines through the probe actor's hook. They are
    // dropped so that only the removals are compared.
    journal.clear();

    // Unlike ComponentRemove, which calls the actor's OnComponentDetached, this route reports only
    // to the archetype's components. Code that relies on the actor's own hook will not notice a
    // RemoveAll.
    actor.ComponentRemoveAll();

    // The archetype's components hear of each removal, in name order on both
    // sides; the actor's own hook is not called.
    EXPECT_EQ(journal, (std::vector<std::string>{"detached A seen by T1", "detached A seen by T2",
                                                 "detached B seen by T1", "detached B seen by T2"}));
    // Both views must be empty, the list in order of addition and the cursor walk by name.
    // Clearing just one would leave the other with stale pointers.
    EXPECT_TRUE(actor.ComponentGetAll().empty());
    EXPECT_EQ(actor.GetFirstComponent(), nullptr);
    for (IComponent* component : {static_cast<IComponent*>(&a), static_cast<IComponent*>(&b)})
    {
        EXPECT_EQ(component->GetParentActor(), nullptr);
        EXPECT_EQ(component->GetAttachOrder(), -1);
    }
    EXPECT_FALSE(a.GetPlaceable());
    EXPECT_TRUE(actor.GetPlaceableComponents().empty());
}

TEST(Actor, PlaceableComponentsFollowTheActor)
{
    CActor actor("Hero", nullptr, "Default", nullptr);
    CComponent wheel("Wheel", nullptr, "Generic", nullptr);
    // The sound is attached but never made placeable. It serves as the control: whatever the actor
    // does, its position, scale and direction must stay as they were.
    CComponent sound("Sound", nullptr, "Generic", nullptr);
    actor.ComponentAdd(&wheel);
    actor.ComponentAdd(&sound);
    wheel.SetPosition(CVector3(1, 2, 3));
    sound.SetPosition(CVector3(1, 2, 3));
    actor.AddPlaceableComponent(&wheel);
    EXPECT_TRUE(actor.GetPlaceable());
    EXPECT_TRUE(wheel.GetPlaceable());

    actor.SetPosition(CVector3(10, 0, 0));
    EXPECT_EQ(actor.GetPosition(), CVector3(10, 0, 0));
    // The wheel is moved by the actor's change and not set to its position: (1, 2, 3) plus (10, 0,
    // 0) gives (11, 2, 3). The next move changes only Y by 5, which gives (11, 7, 3); adding the
    // whole new position again would give 21 for X.
    EXPECT_EQ(wheel.GetPosition(), CVector3(11, 2, 3));
    EXPECT_EQ(sound.GetPosition(), CVector3(1, 2, 3));
    actor.SetPosition(CVector3(10, 5, 0));   // only the change moves it
    EXPECT_EQ(wheel.GetPosition(), CVector3(11, 7, 3));

    actor.SetScale(CVector3(2, 2, 2));
    actor.SetDirection(CVector3(0, 1, 0));
    const CQuaternion turned(0.0f, 0.0f, 1.0f, 0.0f);
    actor.SetOrientation(turned);
    // For scale, direction and orientation the wheel ends up with the same values as the actor,
    // while for position it keeps its own offset.
    EXPECT_EQ(wheel.GetScale(), CVector3(2, 2, 2));
    EXPECT_EQ(wheel.GetDirection(), CVector3(0, 1, 0));
    EXPECT_EQ(wheel.GetOrientation(), turned);
    EXPECT_EQ(sound.GetScale(), CVector3(1, 1, 1));
    EXPECT_EQ(sound.GetDirection(), CVector3(0, 0, -1));

    // Leaving the actor ends the link: the component stays where it is.
    actor.ComponentRemove("Wheel");
    EXPECT_FALSE(wheel.GetPlaceable());
    actor.SetPosition(CVector3(0, 0, 0));
    EXPECT_EQ(wheel.GetPosition(), CVector3(11, 7, 3));
    actor.RemovePlaceableComponent(&sound);   // not placeable: nothing
    EXPECT_FALSE(sound.GetPlaceable());
}

TEST(Actor, PassesUpdatesVisibilityAndInstancingToEveryComponentInNameOrder)
{
    std::vector<std::string> journal;
    CActor actor("Hero", nullptr, "Default", nullptr);
    ProbeComponent b("B", journal);
    ProbeComponent a("A", journal);
    actor.ComponentAdd(&b);
    actor.ComponentAdd(&a);
    CActor child("Child", nullptr, "Default", nullptr);
    // The child actor is itself a component, so a call that reaches it goes on to its own
    // components. Its place in the walk is that of the name Child, after A and B, which is why G
    // comes last.
    actor.ComponentAdd(&child);
    ProbeComponent grandchild("G", journal);
    child.ComponentAdd(&grandchild);

    actor.Update(16);
    actor.SetVisible(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"update A 16", "update B 16", "update G 16", "visible A 0",
                                                 "visible B 0", "visible G 0"}));
    EXPECT_TRUE(actor.GetVisible());   // the actor's own flag stays

    // Both flags start out as false, so a true read back afterwards comes from SetInstanced. The
    // child's flag shows that the call was passed down.
    actor.AddProperty("Instanced")->SetValueAsBool(false);
    child.AddProperty("Instanced")->SetValueAsBool(false);
    actor.SetInstanced(true);
    EXPECT_TRUE(actor.IsInstanced());
    EXPECT_TRUE(child.IsInstanced());
}

/// A node component of a class of its own, with an Update that counts.
class CountingNode : public CComponentNode
{
public:
    using CComponentNode::CComponentNode;
    void Update(int) override { ++updates; }
    int updates = 0;
};

// The plain node component's Update does nothing and is left out of the
// walk: the other components, a node class with an Update of its own, and
// components that come and go around it are still walked.
TEST(Actor, AnUpdateReachesEveryComponentWithAnUpdateBesideAPlainNode)
{
    std::vector<std::string> journal;
    CActor actor("Hero", nullptr, "Default", nullptr);
    CComponentNode node("Body", nullptr, "Node", nullptr);
    CountingNode counting("Counting", nullptr, "Node", nullptr);
    ProbeComponent probe("Probe", journal);
    actor.ComponentAdd(&node);
    // With only the plain node attached, this update has nothing to record. It runs before the
    // others join, so they must be picked up although a walk has already taken place.
    actor.Update(1);
    actor.ComponentAdd(&counting);
    actor.ComponentAdd(&probe);
    actor.Update(2);
    // CountingNode derives from the plain node class, so leaving out everything that inherits from
    // it would give 0 here. The count stays at 1 to the end because the node is attached only for
    // the second update.
    EXPECT_EQ(1, counting.updates);
    actor.ComponentRemove("Counting");
    actor.ComponentRemove("Probe");
    actor.Update(3);
    actor.ComponentAdd(&probe);
    actor.Update(4);
    actor.ComponentRemoveAll();
    actor.Update(5);
    actor.ComponentAdd(&probe);
    actor.Update(6);
    // The update numbers show when the probe was attached: present for 2, 4 and 6, and absent for
    // 1, 3 and 5. A removal, a re-adding and a RemoveAll must each take effect by the next update.
    EXPECT_EQ(journal, (std::vector<std::string>{"update Probe 2", "update Probe 4", "update Probe 6"}));
    EXPECT_EQ(1, counting.updates);
    actor.ComponentRemoveAll();
}

// A component reached by one of the actor's walks may start another walk
// over the same actor; the outer walk must still reach every component once.
TEST(Actor, NestedWalksDoNotDisturbEachOther)
{
    std::vector<std::string> journal;
    CActor actor("Hero", nullptr, "Default", nullptr);
    ProbeComponent a("A", journal);
    ProbeComponent b("B", journal);
    ProbeComponent c("C", journal);
    actor.ComponentAdd(&c);
    actor.ComponentAdd(&a);
    actor.ComponentAdd(&b);
    // The handler is registered under ID 20, and the ping raised below carries the same ID. That
    // match is what sends it on to the components.
    actor.GetBlueprint()->AddEventHandler("OnPing", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, nullptr, 20, true);

    std::vector<std::string> cursorSeen;
    // The hook sits on B, the middle one by name, so the outer walk has A behind it and C still to
    // come when three further walks run to their end.
    b.onUpdate = [&] {
        Core::CEvent ping;
        ping.SetID(20);
        actor.RaiseEvent(&ping);           // propagation walk
        actor.SetVisible(true);            // another internal walk
        cursorSeen = CursorWalk(actor);    // and an outside caller's walk
    };
    actor.Update(5);

    // The line "update C 5" comes last: the outer walk resumes after B as if nothing had happened.
    // If the walks shared one position, C would be skipped or components would be updated twice.
    EXPECT_EQ(journal, (std::vector<std::string>{"update A 5", "update B 5", "event A 20", "event B 20",
                                                 "event C 20", "visible A 1", "visible B 1", "visible C 1",
                                                 "update C 5"}));
    EXPECT_EQ(cursorSeen, (std::vector<std::string>{"A", "B", "C"}));
}

TEST(Actor, ComponentsRemovedDuringAnUpdateAreNotReached)
{
    std::vector<std::string> journal;
    CActor actor("Hero", nullptr, "Default", nullptr);
    ProbeComponent a("A", journal);
    ProbeComponent b("B", journal);
    ProbeComponent c("C", journal);
    for (IComponent* component : {static_cast<IComponent*>(&a), static_cast<IComponent*>(&b),
                                  static_cast<IComponent*>(&c)})
        actor.ComponentAdd(component);
    // A runs first and takes out B before its turn, so the walk must not rely on a component list
    // copied at the start without checking who is still attached.
    a.onUpdate = [&] { actor.ComponentRemove("B"); };
    // Removal only detaches the component. C is a local of the test, so it and its hook stay alive
    // while the hook is still running.
    c.onUpdate = [&] { actor.ComponentRemove("C"); };   // itself, as the last one

    actor.Update(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"update A 1", "update C 1"}));
    EXPECT_EQ(Names(actor.ComponentGetAll()), (std::vector<std::string>{"A"}));
}

TEST(Actor, EnableAndDisableRaiseTheirEventsBeforeTheFlagChanges)
{
    CActor actor("Hero", nullptr, "Default", nullptr);
    actor.Disable();   // no handler: only the flag
    EXPECT_FALSE(actor.IsEnabled());

    LogicFakes::FakeScriptingEvent onEnable("OnEnable");
    LogicFakes::FakeScriptingEvent onDisable("OnDisable");
    std::vector<bool> enabledWhileRunning;
    // Records the flag as seen from inside the handler, the only moment at which the order of
    // event and flag change can be observed.
    onEnable.onRun = [&] { enabledWhileRunning.push_back(actor.IsEnabled()); };
    onDisable.onRun = [&] { enabledWhileRunning.push_back(actor.IsEnabled()); };
    actor.GetBlueprint()->AddEventHandler("OnEnable", TorvaneApi::EHCC_CALL_SCRIPT_EVENT, &onEnable, 1, true);
    actor.GetBlueprint()->AddEventHandler("OnDisable", TorvaneApi::EHCC_CALL_SCRIPT_EVENT, &onDisable, 2, true);

    actor.Enable();
    EXPECT_TRUE(actor.IsEnabled());
    actor.Disable();
    EXPECT_FALSE(actor.IsEnabled());
    EXPECT_EQ(onEnable.runs, 1);
    EXPECT_EQ(onDisable.runs, 1);
    // The handler of Enable still sees false and the handler of Disable still sees true, so each
    // event runs on the old state and the flag changes afterwards.
    EXPECT_EQ(enabledWhileRunning, (std::vector<bool>{false, true}));
}

TEST(Actor, PublishesItsComponentsByFamily)
{
    LogicFakes::FakeScriptingProcess process("P");
    LogicFakes::FakeScriptingInterpretor interpretor("I", &process);
    LogicFakes::FakeScriptingObject object("O", &interpretor);

    CActor actor("Hero", nullptr, "Default", nullptr);
    actor.PublishScriptingVariables();   // no scripting object: nothing
    actor.StoreScriptingObject(&object);
    EXPECT_EQ(actor.FetchScriptingObject(), &object);
    EXPECT_EQ(actor.GetScriptingInterpretor(), nullptr);   // only the pointer is stored

    CComponent first("a", nullptr, "Generic", nullptr);
    CBehavior steer("b", nullptr, "Default", nullptr);
    CComponent second("c", nullptr, "Generic", nullptr);
    CActor rider("d", nullptr, "Default", nullptr);
    CBehavior attached("x", nullptr, "Default", nullptr);
    // A braced list in a range-based for needs one element type, so the casts bring the actor,
    // behavior and component pointers together. They are added from d down to a, the reverse of
    // the order in which they are published.
    for (IComponent* component : {static_cast<IComponent*>(&rider), static_cast<IComponent*>(&second),
                                  static_cast<IComponent*>(&steer), static_cast<IComponent*>(&first)})
        actor.ComponentAdd(component);
    // Attached as a behavior and not added as a component, so it is published under a prefix of
    // its own, after all the components.
    actor.AttachBehavior(&attached);

    actor.PublishScriptingVariables();
    // Each family counts from 0 by itself while the walk goes by name: a is _component0, b is
    // _behavior0, c is _component1 and d is _actor0. Adding a behavior therefore does not shift
    // the numbers of the plain components.
    EXPECT_EQ(interpretor.globals,
              (std::vector<std::string>{"_parent=Hero", "_component0=a", "_behavior0=b", "_component1=c",
                                        "_actor0=d", "_a_behavior0=x"}));
}

TEST(Actor, TranslatesItsLinkedProperties)
{
    CActor parent("Parent", nullptr, "Default", nullptr);
    CActor actor("Hero", nullptr, "Walker", nullptr);
    parent.ComponentAdd(&actor);
    CComponent wheel("Wheel", nullptr, "Generic", nullptr);
    actor.ComponentAdd(&wheel);
    actor.AddPlaceableComponent(&wheel);
    // Names such as X occur in all three groups, so the name alone does not say which axis is
    // meant and the collection has to be passed along.
    Core::CPropertiesCollection* position = actor.GetCollection("Position");
    Core::CPropertiesCollection* orientation = actor.GetCollection("Orientation");
    Core::CPropertiesCollection* scale = actor.GetCollection("Scale");

    struct Case
    {
        const char* name;
        Core::CPropertiesCollection* collection;
        const char* written;   ///< null: read only
        const char* read;
    };
    // The rows run in order on one actor, and the checks after the loop rely on what they leave
    // behind. Floats read back with six decimals. The timeout keeps 16 bits, so 70000 becomes
    // 70000 - 65536 = 4464, and text that is no number gives 0. Writes to Name, Type, Type_ID,
    // Complete, Automatic_update, Parent_actor and Scripting_object raise no error and change
    // nothing.
    const Case cases[] = {
        {"X", position, "5.5", "5.500000"},
        {"Z", position, "-0.25", "-0.250000"},
        {"W", orientation, "0.5", "0.500000"},
        {"Y", scale, "3", "3.000000"},
        {"Update_timeout", nullptr, "abc", "0"},
        {"Update_timeout", nullptr, "70000", "4464"},
        {"Locked", nullptr, "True", "True"},
        {"Accept_mouse_input", nullptr, "True", "True"},
        {"Accept_general_collider_callback", nullptr, "True", "True"},
        {"Exact_execution_timeout", nullptr, "true", "False"},   // only the exact text "True" sets a flag
        {"Persistent", nullptr, "True", "True"},
        {"Description", nullptr, "A hero", "A hero"},
        {"Name", nullptr, "Villain", "Hero"},
        {"Type", nullptr, "Other", "Walker"},
        {"Type_ID", nullptr, "7", "2"},
        {"Complete", nullptr, "True", "False"},
        {"Automatic_update", nullptr, "False", "True"},
        {"Parent_actor", nullptr, "Nobody", "Parent"},
        {"Scripting_object", nullptr, "Script", ""},
        {"Scripting_interpretor", nullptr, nullptr, ""},
    };
    for (const Case& c : cases)
    {
        // A null text needs its own branch, because appending a null character pointer to a
        // std::string is undefined behaviour.
        SCOPED_TRACE(std::string(c.name) + " = " + (c.written != nullptr ? c.written : "(read)"));
        if (c.written != nullptr)
            actor.SetPropertyValue(c.name, c.written, c.collection);
        EXPECT_EQ(actor.GetPropertyValue(c.name, c.collection), c.read);
    }

    // The fields changed too, and the placeable component followed the writes.
    EXPECT_EQ(actor.GetPosition(), CVector3(5.5f, 0, -0.25f));
    // The wheel started at the origin, so following each change brings it to the same numbers as
    // the actor. With an offset of its own the two would differ.
    EXPECT_EQ(wheel.GetPosition(), CVector3(5.5f, 0, -0.25f));
    EXPECT_EQ(actor.GetScale(), CVector3(1, 3, 1));
    EXPECT_EQ(wheel.GetScale(), CVector3(1, 3, 1));
    EXPECT_EQ(actor.GetOrientation().w, 0.5f);
    EXPECT_EQ(actor.GetUpdateTimeout(), 4464);
    EXPECT_TRUE(actor.GetLocked());
    EXPECT_TRUE(actor.GetAcceptGeneralColliderCallback());
    EXPECT_TRUE(actor.GetPersistent());
    EXPECT_EQ(actor.GetName(), "Hero");

    // The index form answers the same, and a missing property fails.
    const int description = actor.GetProperty("Description")->GetIndex();
    actor.SetPropertyValue(description, "By index");
    EXPECT_EQ(actor.GetPropertyValue(description), "By index");
    ExpectCoreException([&] { actor.SetPropertyValue("Speed", "1"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                      "CActor::SetPropertyValue");
    // W exists in Orientation but not in Position. The search keeps to the collection it is given
    // and does not fall back on another one.
    ExpectCoreException([&] { actor.GetPropertyValue("W", position); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                      "CActor::GetPropertyValue");
    ExpectCoreException([&] { actor.GetPropertyValue(999); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found", "CActor::GetPropertyValue");
}

TEST(Actor, ShowsTheScriptingLinksOfItsStoredObject)
{
    LogicFakes::FakeScriptingProcess process("P");
    LogicFakes::FakeScriptingInterpretor interpretor("I", &process);
    LogicFakes::FakeScriptingObject object("O", &interpretor);
    CActor actor("Hero", nullptr, "Default", nullptr);
    actor.StoreScriptingObject(&object);

    // The three names are reached through the stored object: the object leads to its interpretor,
    // and that leads to its process. Storing the object is enough, although
    // GetScriptingInterpretor on the actor stays null after it.
    EXPECT_EQ(actor.GetPropertyValue("Scripting_object"), "O");
    EXPECT_EQ(actor.GetPropertyValue("Scripting_interpretor"), "I");
    EXPECT_EQ(actor.GetPropertyValue("Scripting_process"), "P");
}

TEST(Actor, ArchetypeLinksDoNotOutliveEitherActor)
{
    std::vector<std::string> journal;
    {
        // The archetype parent goes first: the actors made from it lose it,
        // one that was pointed elsewhere since keeps its new parent.
        auto archetype = std::make_unique<ProbeActor>("Archetype", &journal);
        ProbeActor other("Other", &journal);
        CActor hero("Hero", nullptr, "Default", nullptr);
        CActor moved("Moved", nullptr, "Default", nullptr);
        hero.SetArchetypeParent(archetype.get());
        moved.SetArchetypeParent(archetype.get());
        // The second call replaces the first link. When the old archetype dies, it must clear only
        // those actors that still point at it, or this one would lose its new parent.
        moved.SetArchetypeParent(&other);

        archetype.reset();
        EXPECT_EQ(hero.GetArchetypeParent(), nullptr);
        EXPECT_EQ(moved.GetArchetypeParent(), &other);
        // With neither a parent actor nor an archetype left, the call must simply end. The probe
        // archetype would have written a line if it had still been reached.
        hero.ForwardToParents(nullptr, nullptr, nullptr);
        EXPECT_TRUE(journal.empty()) << "a collision reached a deleted archetype";
        EXPECT_EQ(other.GetArchetypeChildren(), (std::list<IActor*>{&moved}));
    }
    {
        // The actor made from it goes first: the archetype forgets it.
        ProbeActor archetype("Archetype", &journal);
        // A second actor that stays alive shows that the archetype drops just the one destroyed
        // and keeps the rest of its list.
        CActor stays("Stays", nullptr, "Default", nullptr);
        stays.SetArchetypeParent(&archetype);
        {
            CActor hero("Hero", nullptr, "Default", nullptr);
            hero.SetArchetypeParent(&archetype);
        }
        EXPECT_EQ(archetype.GetArchetypeChildren(), (std::list<IActor*>{&stays}));
    }
}

TEST(Actor, ForwardsCollisionsToItsParentThenItsArchetype)
{
    std::vector<std::string> journal;
    ProbeActor parent("Parent", &journal);
    ProbeActor archetype("Archetype", &journal);
    ProbeActor grandparent("Grandparent", &journal);
    grandparent.ComponentAdd(&parent);
    CActor actor("Hero", nullptr, "Default", nullptr);
    parent.ComponentAdd(&actor);
    actor.SetArchetypeParent(&archetype);
    // Adding the parent and the actor has written attach lines through the probes' hooks, and
    // these would stand before the collisions.
    journal.clear();

    // The three arguments are only handed along here and the probes never read them, so null is
    // enough to follow the route.
    actor.ForwardToParents(nullptr, nullptr, nullptr);
    // The parent passes the collision on before control returns to the actor, so the whole line of
    // parents is visited up to the top before the actor's own archetype gets its turn.
    EXPECT_EQ(journal, (std::vector<std::string>{"collision at Parent", "collision at Grandparent",
                                                 "collision at Archetype"}));
}
