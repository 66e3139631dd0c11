// The logic manager's tick: the event queue drained by the delivery rule,
// then the walk over the automatically updated behaviors and actors with
// their update timeouts and OnUpdate events.

#include "logic/Actor.h"
#include "logic/Behavior.h"
#include "logic/BehaviorFactory.h"
#include "logic/Component.h"
#include "logic/LogicManager.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/Notifiable.h>
#include <Core/TargetableEvent.h>
#include <TorvaneApi/EventHandler.h>

#include <gtest/gtest.h>

#include "tests/support/LogicFakes.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Axilane;

using TorvaneApi::IActor;
using TorvaneApi::IBehavior;
using TorvaneApi::IComponent;

namespace
{

/// What reached the test objects, in order: "update A 50", "event A 7".
std::vector<std::string> updateTrace;
/// Run inside an object's Update or RaiseEvent, by object name.
std::map<std::string, std::function<void()>> onUpdateOf, onEventOf;

/// Records its updates and the events raised on it; events are not passed
/// on to the object's own handling.
template <class Base>
class CProbe : public Base
{
public:
    using Base::Base;

    void Update(int elapsedMilliseconds) override
    {
        const std::string name = this->GetName();
        updateTrace.push_back("update " + name + " " + std::to_string(elapsedMilliseconds));
        Base::Update(elapsedMilliseconds);
        const auto hook = onUpdateOf.find(name);
        if (hook != onUpdateOf.end())
            hook->second();
    }

    int RaiseEvent(Core::IEvent* event) override
    {
        const std::string name = this->GetName();
        updateTrace.push_back("event " + name + " " + std::to_string(event->GetID()));
        const auto hook = onEventOf.find(name);
        if (hook != onEventOf.end())
            hook->second();
        return 0;
    }
};

typedef CProbe<CActor> CProbeActor;
typedef CProbe<CBehavior> CProbeBehavior;

class CProbeActorFactory : public LogicFakes::SimpleActorFactory<CProbeActor>
{
public:
    CProbeActorFactory() : SimpleActorFactory("Probe") {}
};

class CProbeBehaviorFactory : public CBehaviorFactory
{
public:
    IComponent* Create(TorvaneApi::IScriptingObject* object, const std::string& name) override
    {
        return new CProbeBehavior(name, object, typeName, this);
    }
    IComponent* CreateInstance(TorvaneApi::IScriptingObject* object, const std::string& name) override
    {
        return Create(object, name);
    }
};

/// A notifiable that records the events handed to it.
class CRecordingHandler : public Core::CNotifiable
{
public:
    int RaiseEvent(Core::IEvent* event) override
    {
        updateTrace.push_back("handler " + std::to_string(event->GetID()));
        return 0;
    }
};

void AddOnUpdateHandler(IComponent* object)
{
    object->GetBlueprint()->AddEventHandler("OnUpdate", 0, nullptr, 0, true);
}

class LogicUpdate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        updateTrace.clear();
        onUpdateOf.clear();
        onEventOf.clear();
        manager->ActorFactoryRegister(new CProbeActorFactory());
        manager->BehaviorFactoryRegister(new CProbeBehaviorFactory());
    }

    void TearDown() override
    {
        onUpdateOf.clear();
        onEventOf.clear();
        manager->GetLogicNotifiable()->ClearEventsQueue();
        manager->ResetScene();
        manager->RestorePersistentObjects(nullptr);
        manager->ResetProject();
    }

    IActor* Actor(const std::string& name) { return manager->ActorAdd(name, "Probe", nullptr); }
    IBehavior* Behavior(const std::string& name) { return manager->BehaviorAdd(name, "Default", nullptr); }

    /// Runs one tick and answers what it traced.
    std::vector<std::string> Tick(int32_t milliseconds)
    {
        updateTrace.clear();
        manager->Update(milliseconds);
        return updateTrace;
    }

    CLogicManager* manager = CLogicManager::GetInstance();
};

typedef std::vector<std::string> Trace;

// --- the update walk ------------------------------------------------------------------

TEST_F(LogicUpdate, TheTimeoutDecidesWhichTicksUpdateAnObject)
{
    struct Step
    {
        int32_t tick;
        bool updated;
        int16_t elapsedAfter;
    };
    struct Case
    {
        const char* name;
        int16_t timeout;
        int16_t elapsed;
        bool exact;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"exact timing carries the time past the timeout", 100, 60, true, {{50, true, 10}, {50, false, 60},
                                                                           {50, true, 10}}},
        {"reaching the timeout is not passing it", 100, 60, false, {{40, false, 100}, {1, true, 0}}},
        {"without exact timing the count restarts at 0", 100, 60, false, {{50, true, 0}, {50, false, 50}}},
        {"timeout 0 updates on every tick that has time", 0, 0, false, {{0, false, 0}, {16, true, 0}, {16, true, 0}}},
        {"exact timeout 0 carries nothing", 0, 0, true, {{16, true, 0}, {16, true, 0}}},
        {"a long pause carries one period at most", 100, 0, true, {{1000, true, 100}, {1, true, 1}, {1, false, 2}}},
        {"a pause beyond 16 bits still updates once", 100, 0, false, {{70000, true, 0}, {50, false, 50}}},
        {"a negative timeout is never updated", -1, 0, true, {{0, false, 0}, {50, false, 0}, {30000, false, 0}}},
    };

    for (bool asActor : {true, false})
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(asActor ? "actor: " : "behavior: ") + c.name);
            IComponent* object = asActor ? static_cast<IComponent*>(Actor("O")) : Behavior("O");
            object->SetUpdateTimeout(c.timeout);
            object->SetTimeEllapsedSinceLastUpdate(c.elapsed);
            object->SetFixedExecutionTimeout(c.exact);
            for (const Step& step : c.steps)
            {
                const Trace expected = step.updated ? Trace{"update O " + std::to_string(step.tick)} : Trace{};
                EXPECT_EQ(expected, Tick(step.tick)) << "tick " << step.tick;
                EXPECT_EQ(step.elapsedAfter, object->GetTimeEllapsedSinceLastUpdate()) << "tick " << step.tick;
            }
            if (asActor)
                manager->ActorRemove("O");
            else
                manager->BehaviorRemove("O");
        }
    }
}

TEST_F(LogicUpdate, BehaviorsAreUpdatedBeforeActorsEachInNameOrder)
{
    Actor("A2");
    Actor("A1");
    Behavior("B2");
    Behavior("B1");
    EXPECT_EQ((Trace{"update B1 5", "update B2 5", "update A1 5", "update A2 5"}), Tick(5));
}

TEST_F(LogicUpdate, OnlyEnabledTopLevelAutomaticObjectsAreWalked)
{
    Actor("Disabled")->Disable();
    IComponent* flagOff = Actor("FlagOff");
    flagOff->IComponent::SetAutomaticUpdate(false);   // the flag alone, still in the walk's set
    Actor("Unlisted")->SetAutomaticUpdate(false);
    Behavior("Quiet")->SetAutomaticUpdate(false);
    IActor* parent = Actor("Parent");
    IActor* child = Actor("Child");
    parent->ComponentAdd(child);
    CProbeActor stray("Stray", nullptr, "Probe", nullptr);
    stray.SetAutomaticUpdate(true);   // not the manager's: never walked

    EXPECT_EQ((Trace{"update Parent 10", "update Child 10"}), Tick(10))
        << "a child is updated by its parent only";

    manager->ActorGet("Unlisted")->SetAutomaticUpdate(true);
    manager->BehaviorGet("Quiet")->SetAutomaticUpdate(true);
    EXPECT_EQ((Trace{"update Quiet 10", "update Parent 10", "update Child 10", "update Unlisted 10"}), Tick(10));
    parent->ComponentRemove(child);
}

TEST_F(LogicUpdate, AnObjectWithAnOnUpdateHandlerGetsTheEventAfterItsUpdate)
{
    AddOnUpdateHandler(Actor("Handled"));
    Actor("Plain");
    AddOnUpdateHandler(Behavior("Thinking"));
    Behavior("Idle");
    const Trace expected = {"update Idle 7",    "update Thinking 7", "event Thinking 0",
                            "update Handled 7", "event Handled 0",   "update Plain 7"};
    EXPECT_EQ(expected, Tick(7));
    EXPECT_EQ(expected, Tick(7)) << "the reused event carries ID 0 again";
}

TEST_F(LogicUpdate, ObjectsRemovedDuringTheWalkAreNotReachedAgain)
{
    for (const char* name : {"A", "B", "C", "D"})
        AddOnUpdateHandler(Actor(name));
    Behavior("B1");
    Behavior("B2");
    onUpdateOf["A"] = [this] {
        manager->ActorRemove("B");   // the next one
        manager->ActorRemove("A");   // itself: no OnUpdate event for it any more
    };
    onUpdateOf["C"] = [this] { manager->ActorAdd("E", "Probe", nullptr); };
    onUpdateOf["B1"] = [this] { manager->BehaviorRemove("B2"); };

    const Trace first = Tick(1);
    EXPECT_EQ((Trace{"update B1 1", "update A 1", "update C 1", "event C 0", "update D 1", "event D 0",
                     "update E 1"}),
              first);
    onUpdateOf.clear();
    EXPECT_EQ((Trace{"update B1 1", "update C 1", "event C 0", "update D 1", "event D 0", "update E 1"}), Tick(1));
}

// Joining and leaving during a walk: an object already walked leaves, the
// next one leaves the walk and joins again, objects join before and after
// the walk's position. The tick after sees the plain name order.
TEST_F(LogicUpdate, TheWalkFollowsObjectsJoiningAndLeavingDuringIt)
{
    for (const char* name : {"A", "C", "E", "G"})
        Actor(name);
    onUpdateOf["C"] = [this] {
        manager->ActorRemove("A");
        manager->ActorGet("E")->SetAutomaticUpdate(false);
        manager->ActorGet("E")->SetAutomaticUpdate(true);
        manager->ActorAdd("B", "Probe", nullptr);
        manager->ActorAdd("F", "Probe", nullptr);
    };

    EXPECT_EQ((Trace{"update A 1", "update C 1", "update E 1", "update F 1", "update G 1"}), Tick(1));
    onUpdateOf.clear();
    EXPECT_EQ((Trace{"update B 1", "update C 1", "update E 1", "update F 1", "update G 1"}), Tick(1));
}

// A rename keeps the object's place among the registered ones (the
// registry keeps the name it was added under): leaving the walk and joining
// it again must not lose it.
TEST_F(LogicUpdate, ARenamedObjectLeavesAndJoinsTheWalkAtItsPlace)
{
    IActor* renamed = Actor("A");
    Actor("B");
    renamed->SetName("Z");
    renamed->SetAutomaticUpdate(false);
    EXPECT_EQ((Trace{"update B 1"}), Tick(1));
    renamed->SetAutomaticUpdate(true);
    EXPECT_EQ((Trace{"update Z 1", "update B 1"}), Tick(1));
}

// A throwing Update leaves the tick; the places emptied before it must not
// stay in the walk of later ticks.
TEST_F(LogicUpdate, AnUpdateThatThrowsLeavesTheWalkWhole)
{
    for (const char* name : {"A", "B", "C"})
        Actor(name);
    onUpdateOf["B"] = [this] {
        manager->ActorRemove("A");
        throw Core::CCoreException(7, "refused", "test", "test", 0);
    };

    EXPECT_THROW(manager->Update(1), Core::CCoreException);
    onUpdateOf.clear();
    EXPECT_EQ((Trace{"update B 1", "update C 1"}), Tick(1));
}

// An actor updates its components in name order; one taken out or added
// by a component's update follows the same rules as the manager's walk.
TEST_F(LogicUpdate, AnActorsComponentsMayComeAndGoDuringItsUpdate)
{
    IActor* actor = Actor("A");
    CProbe<CComponent> k1("K1", nullptr, "Probe", nullptr);
    CProbe<CComponent> k2("K2", nullptr, "Probe", nullptr);
    CProbe<CComponent> k3("K3", nullptr, "Probe", nullptr);
    CProbe<CComponent> k0("K0", nullptr, "Probe", nullptr);
    CProbe<CComponent> k4("K4", nullptr, "Probe", nullptr);
    for (IComponent* component : {&k1, &k2, &k3})
        actor->ComponentAdd(component);
    onUpdateOf["K1"] = [&] {
        actor->ComponentRemove(&k2);
        actor->ComponentAdd(&k0);
        actor->ComponentAdd(&k4);
    };

    EXPECT_EQ((Trace{"update A 1", "update K1 1", "update K3 1", "update K4 1"}), Tick(1));
    onUpdateOf.clear();
    EXPECT_EQ((Trace{"update A 1", "update K0 1", "update K1 1", "update K3 1", "update K4 1"}), Tick(1));
    actor->ComponentRemoveAll();
    EXPECT_EQ((Trace{"update A 1"}), Tick(1));
}

TEST_F(LogicUpdate, AnActorRemovedByOneOfItsComponentsEndsItsOwnUpdate)
{
    IActor* doomed = Actor("A");
    Actor("B");
    AddOnUpdateHandler(doomed);
    CProbe<CComponent> first("K1", nullptr, "Probe", nullptr);
    CProbe<CComponent> second("K2", nullptr, "Probe", nullptr);
    doomed->ComponentAdd(&first);
    doomed->ComponentAdd(&second);
    onUpdateOf["K1"] = [this] { manager->ActorRemove("A"); };

    EXPECT_EQ((Trace{"update A 5", "update K1 5", "update B 5"}), Tick(5));
    EXPECT_EQ(nullptr, second.GetParentActor());
}

// The tick asks for the memory of actors some places ahead of the one it
// updates, through its own list of them and through each one's list of
// components. Whatever a component's update takes out ahead of the walk
// (actors, in any order, or an actor's components) must then be neither
// updated nor reached, in this tick or the next. The scene is larger than
// how far the tick looks ahead, so every removal lands inside its window.
TEST_F(LogicUpdate, WhatAnUpdateRemovesAheadOfTheWalkIsNotReached)
{
    const int kActors = 24;
    const int kTrigger = 3;   // the actor whose first component removes
    struct Case
    {
        const char* name;
        std::vector<int> actorsRemoved;       // in this order
        std::vector<int> componentsRemoved;   // every component of these actors
    };
    const std::vector<Case> cases = {
        {"the next actor", {4}, {}},
        {"every actor ahead, nearest first", {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, {}},
        {"every actor ahead, farthest first", {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4}, {}},
        {"scattered, then the trigger itself", {11, 5, 19, 8, 3}, {}},
        {"components of actors ahead, one actor removed too", {9}, {4, 7, 8, 12}},
    };

    auto name = [](int index) { return "A" + std::to_string(100 + index); };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<CProbe<CComponent>>> components;
        std::vector<IActor*> actors;
        for (int a = 0; a < kActors; ++a)
        {
            actors.push_back(Actor(name(a)));
            for (int k = 0; k < 2; ++k)
            {
                components.push_back(
                    std::make_unique<CProbe<CComponent>>(name(a) + "K" + std::to_string(k), nullptr, "Probe", nullptr));
                actors.back()->ComponentAdd(components.back().get());
            }
        }
        onUpdateOf[name(kTrigger) + "K0"] = [&] {
            for (int a : c.componentsRemoved)
                actors[static_cast<size_t>(a)]->ComponentRemoveAll();
            for (int a : c.actorsRemoved)
                manager->ActorRemove(name(a));
        };

        auto removed = [](const std::vector<int>& list, int a) {
            return std::find(list.begin(), list.end(), a) != list.end();
        };
        // What the first tick reaches: the trigger's own update goes on to
        // its second component unless the trigger removed itself.
        Trace expected, after;
        for (int a = 0; a < kActors; ++a)
        {
            const bool gone = removed(c.actorsRemoved, a);
            const bool stripped = removed(c.componentsRemoved, a);
            const bool walkedBefore = a <= kTrigger;
            if (walkedBefore || !gone)
            {
                expected.push_back("update " + name(a) + " 1");
                for (int k = 0; k < 2; ++k)
                {
                    const bool reached = a < kTrigger || (a == kTrigger ? k == 0 || !gone : !stripped);
                    if (reached)
                        expected.push_back("update " + name(a) + "K" + std::to_string(k) + " 1");
                }
            }
            if (!gone)
            {
                after.push_back("update " + name(a) + " 1");
                for (int k = 0; !stripped && k < 2; ++k)
                    after.push_back("update " + name(a) + "K" + std::to_string(k) + " 1");
            }
        }
        EXPECT_EQ(expected, Tick(1));
        onUpdateOf.clear();
        EXPECT_EQ(after, Tick(1)) << "the next tick walks what is left, in name order";
        manager->ActorRemoveAll();
        EXPECT_EQ(Trace{}, Tick(1));
    }
}

// A component's update that empties the whole scene mid-tick (its own
// actor and those the tick has looked ahead into with it) ends the tick;
// the next one walks only what was made since.
TEST_F(LogicUpdate, AnUpdateThatEmptiesTheSceneEndsTheTick)
{
    const std::vector<std::pair<const char*, std::function<void(CLogicManager&)>>> emptyings = {
        {"a scene reset", [](CLogicManager& m) { m.ResetScene(); }},
        {"every actor removed", [](CLogicManager& m) { m.ActorRemoveAll(); }},
    };
    for (const auto& emptying : emptyings)
    {
        SCOPED_TRACE(emptying.first);
        std::vector<std::unique_ptr<CProbe<CComponent>>> components;
        for (int a = 0; a < 16; ++a)
        {
            IActor* actor = Actor("A" + std::to_string(10 + a));
            components.push_back(
                std::make_unique<CProbe<CComponent>>(actor->GetName() + "K", nullptr, "Probe", nullptr));
            actor->ComponentAdd(components.back().get());
        }
        onUpdateOf["A11K"] = [&] { emptying.second(*manager); };

        EXPECT_EQ((Trace{"update A10 1", "update A10K 1", "update A11 1", "update A11K 1"}), Tick(1));
        onUpdateOf.clear();
        for (const auto& component : components)
            EXPECT_EQ(nullptr, component->GetParentActor()) << component->GetName();
        Actor("B");
        EXPECT_EQ((Trace{"update B 1"}), Tick(1));
        manager->ActorRemove("B");
    }
}

/// An actor of the interface alone, not the logic module's CActor: the tick
/// cannot look into it ahead of time, and must update it all the same.
class CBareActor : public LogicFakes::CStubActor
{
public:
    using CStubActor::CStubActor;

    void Update(int elapsedMilliseconds) override
    {
        updateTrace.push_back("update " + GetName() + " " + std::to_string(elapsedMilliseconds));
        const auto hook = onUpdateOf.find(GetName());
        if (hook != onUpdateOf.end())
            hook->second();
    }
};

class CBareActorFactory : public LogicFakes::SimpleActorFactory<CBareActor>
{
public:
    CBareActorFactory() : SimpleActorFactory("Bare") {}
};

// Actors the tick cannot look into stand among those it can: all are
// updated in name order, one removed by another's update is not reached,
// and the walk of the next tick has them in order after joins and leaves.
TEST_F(LogicUpdate, ActorsOfOtherClassesAreWalkedAmongTheLogicModulesOwn)
{
    manager->ActorFactoryRegister(new CBareActorFactory());
    for (int a = 0; a < 16; ++a)
        manager->ActorAdd("A" + std::to_string(10 + a), a % 3 == 0 ? "Bare" : "Probe", nullptr);
    onUpdateOf["A11"] = [this] {
        manager->ActorRemove("A12");   // bare, next
        manager->ActorRemove("A19");   // bare, inside the look-ahead
        manager->ActorRemove("A14");   // a probe
        manager->ActorGet("A22")->SetAutomaticUpdate(false);
    };
    Trace expected, after;
    for (int a = 0; a < 16; ++a)
    {
        const std::string name = "A" + std::to_string(10 + a);
        if (name == "A12" || name == "A19" || name == "A14" || name == "A22")
            continue;
        expected.push_back("update " + name + " 2");
        after.push_back("update " + name + " 2");
    }
    EXPECT_EQ(expected, Tick(2));
    onUpdateOf.clear();
    manager->ActorGet("A22")->SetAutomaticUpdate(true);
    after.insert(std::find(after.begin(), after.end(), "update A23 2"), "update A22 2");
    EXPECT_EQ(after, Tick(2));
}

// --- event delivery ---------------------------------------------------------------------

TEST_F(LogicUpdate, EventsGoToTheirTargetsElseTheirHandlerElseEveryActor)
{
    IActor* a = Actor("A");
    Actor("B");
    IActor* c = Actor("C");
    CRecordingHandler handler;

    struct Case
    {
        const char* name;
        std::function<Core::IEvent*()> make;
        Trace expected;
    };
    CLogicNotifiable* logicQueue = manager->GetLogicNotifiable();
    const std::vector<Case> cases = {
        {"targets in list order",
         [a, c] {
             Core::CTargetableEvent* event = new Core::CTargetableEvent();
             event->SetID(1);
             event->AddTargetEventable(c);
             event->AddTargetEventable(a);
             return event;
         },
         {"event C 1", "event A 1"}},
        {"no targets left: nobody", [] { return new Core::CTargetableEvent(); }, {}},
        {"the handler",
         [&handler] {
             Core::CEvent* event = new Core::CEvent();
             event->SetID(2);
             event->SetCurrentHandlingInterface(&handler);
             return event;
         },
         {"handler 2"}},
        {"every actor",
         [] {
             Core::CEvent* event = new Core::CEvent();
             event->SetID(3);
             return event;
         },
         {"event A 3", "event B 3", "event C 3"}},
        {"the logic queue as handler: every actor",
         [logicQueue] {
             Core::CEvent* event = new Core::CEvent();
             event->SetID(4);
             event->SetCurrentHandlingInterface(logicQueue);
             return event;
         },
         {"event A 4", "event B 4", "event C 4"}},
    };

    for (const Case& delivery : cases)
    {
        SCOPED_TRACE(delivery.name);
        updateTrace.clear();
        Core::IEvent* raised = delivery.make();
        EXPECT_EQ(0, logicQueue->RaiseEvent(raised));
        raised->Destroy();
        EXPECT_EQ(delivery.expected, updateTrace) << "raised";

        updateTrace.clear();
        EXPECT_EQ(0, logicQueue->PostEvent(delivery.make()));
        EXPECT_TRUE(updateTrace.empty()) << "a posted event waits for the tick";
        EXPECT_EQ(1, logicQueue->GetEventsNumber());
        EXPECT_EQ(delivery.expected, Tick(0)) << "posted";
        EXPECT_EQ(0, logicQueue->GetEventsNumber());
    }
}

TEST_F(LogicUpdate, ObjectsPostThroughTheLogicQueueAndRemovalsDuringABroadcastAreRespected)
{
    Actor("A");
    Actor("B");
    Actor("C");
    IBehavior* brain = Behavior("Brain");
    brain->SetUpdateTimeout(-1);
    for (const char* name : {"A", "B", "C"})
        manager->ActorGet(name)->SetUpdateTimeout(-1);
    onEventOf["A"] = [this] { manager->ActorRemove("B"); };

    Core::CEvent* event = new Core::CEvent();
    event->SetID(9);
    brain->PostEvent(event);
    EXPECT_EQ((Trace{"event A 9", "event C 9"}), Tick(0));
}

TEST_F(LogicUpdate, AQueuedEventDoesNotReachTargetsRemovedBeforeOrDuringItsDelivery)
{
    IActor* a = Actor("A");
    IActor* b = Actor("B");
    IActor* c = Actor("C");
    Core::CTargetableEvent* event = new Core::CTargetableEvent();
    event->SetID(5);
    for (IActor* target : {b, a, c})
        event->AddTargetEventable(target);
    manager->GetLogicNotifiable()->PostEvent(event);
    onEventOf["A"] = [this] { manager->ActorRemove("A"); };

    manager->ActorRemove(b);
    EXPECT_EQ((Trace{"event A 5", "event C 5"}), Tick(0));
}

// A handler that posts again, to itself or to an object that answers it,
// must not keep the tick from ending: each tick delivers what was queued
// when it began. A delivery count past the bound throws out of the tick,
// so a drain that does not end fails the test instead of hanging it.
TEST_F(LogicUpdate, ATickDeliversOnlyTheEventsQueuedWhenItBegan)
{
    struct Case
    {
        const char* name;
        std::map<std::string, std::string> answers;   ///< who posts to whom on an event
        Trace ticks;                                  ///< the one delivery of each tick
    };
    const std::vector<Case> cases = {
        {"an object posting to itself", {{"A", "A"}}, {"event A 3", "event A 3", "event A 3"}},
        {"two objects answering each other", {{"A", "B"}, {"B", "A"}}, {"event A 3", "event B 3", "event A 3"}},
    };
    const int bound = 100;

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        IActor* a = Actor("A");
        IActor* b = Actor("B");
        a->SetUpdateTimeout(-1);
        b->SetUpdateTimeout(-1);
        int deliveries = 0;
        auto postTo = [this](IActor* target) {
            Core::CTargetableEvent* event = new Core::CTargetableEvent();
            event->SetID(3);
            event->AddTargetEventable(target);
            manager->GetLogicNotifiable()->PostEvent(event);
        };
        for (const auto& answer : c.answers)
        {
            IActor* target = answer.second == "A" ? a : b;
            onEventOf[answer.first] = [&deliveries, postTo, target] {
                if (++deliveries > bound)
                    throw Core::CCoreException(7, "the tick does not end", "test", "test", 0);
                postTo(target);
            };
        }
        postTo(a);

        for (const std::string& delivery : c.ticks)
        {
            EXPECT_EQ(Trace{delivery}, Tick(0));
            EXPECT_EQ(1, manager->GetLogicNotifiable()->GetEventsNumber()) << "the answer waits";
        }
        onEventOf.clear();
        manager->GetLogicNotifiable()->ClearEventsQueue();
        manager->ActorRemove(a);
        manager->ActorRemove(b);
    }
}

TEST_F(LogicUpdate, AnEventWhoseDeliveryThrowsLeavesTheQueue)
{
    Actor("A")->SetUpdateTimeout(-1);
    onEventOf["A"] = [] { throw Core::CCoreException(7, "refused", "test", "test", 0); };
    CLogicNotifiable* logicQueue = manager->GetLogicNotifiable();
    for (int id : {1, 2})
    {
        Core::CEvent* event = new Core::CEvent();
        event->SetID(id);
        logicQueue->PostEvent(event);
    }

    EXPECT_THROW(manager->Update(0), Core::CCoreException);
    EXPECT_EQ(1, logicQueue->GetEventsNumber()) << "the failed event is gone, the next one waits";
    onEventOf.clear();
    EXPECT_EQ((Trace{"event A 2"}), Tick(0));
}

}
