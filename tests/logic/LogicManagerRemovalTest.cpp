// Removing objects from the logic manager: each goes back to its factory,
// and whatever the order of removal, nothing is left pointing at it.

#include "tests/logic/LogicManagerFixture.h"

namespace
{

// Removes actors, behaviors, components and graphs one by one, all at once and through ReleaseAll,
// then checks what the manager, the surviving objects and the factories still hold. Many checks
// rest on trace, a shared log with entries such as "destroy A1", so that the steps and their order
// can be compared. Where the kinds behave alike, a table of lambdas runs the same steps for each.
// CHeroScene supplies linked objects for the tests about links that a removal must undo.
TEST_F(LogicManager, RemovalHandsTheObjectToItsFactoryByNameOrByPointer)
{
    manager->ActorAdd("A1", "TestActor", nullptr);
    IActor* a2 = manager->ActorAdd("A2", "TestActor", nullptr);
    manager->BehaviorAdd("B1", "Default", nullptr);
    IBehavior* b2 = manager->BehaviorAdd("B2", "Default", nullptr);
    manager->ComponentAdd("C1", "TestComponent", nullptr);
    IComponent* c2 = manager->ComponentAdd("C2", "TestComponent", nullptr);
    manager->GraphAdd("G1", "TestGraph", nullptr);
    IGraph* g2 = manager->GraphAdd("G2", "TestGraph", nullptr);

    manager->ActorRemove("A1");
    manager->ActorRemove(a2);
    manager->BehaviorRemove("B1");
    manager->BehaviorRemove(b2);
    manager->ComponentRemove("C1");
    manager->ComponentRemove(c2);
    manager->GraphRemove("G1");
    manager->GraphRemove(g2);

    // A behavior is uninitialized before it is destroyed. The graph removed by name is released
    // first, while the one removed by pointer leaves just its destroy entry.
    const std::vector<std::string> expected = {
        "destroy A1",       "destroy A2", "uninitialize B1", "destroy B1", "uninitialize B2", "destroy B2",
        "destroy C1",       "destroy C2", "release G1",      "destroy G1", "destroy G2"};
    EXPECT_EQ(expected, trace);
    EXPECT_TRUE(manager->ActorGetAll().empty());
    EXPECT_TRUE(manager->BehaviorGetAll().empty());
    EXPECT_TRUE(manager->ComponentGetAll().empty());
    EXPECT_TRUE(manager->GraphGetAll().empty());

    // The name was freed above, so removing it a second time throws. This differs from a null
    // pointer, which is accepted quietly further down.
    ExpectFailure([&] { manager->ActorRemove("A1"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "There is no actor instance with the supplied name",
                  "CLogicManager::ActorRemove");
    ExpectFailure([&] { manager->BehaviorRemove("B1"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "There is no behavior instance with the supplied name",
                  "CLogicManager::BehaviorRemove");
    ExpectFailure([&] { manager->ComponentRemove("C1"); }, Core::CCoreException::E_ITEM_NOT_FOUND,
                  "There is no component instance with the supplied name", "CLogicManager::ComponentRemove");
    ExpectFailure([&] { manager->GraphRemove("G1"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "There is no graph instance with the supplied name",
                  "CLogicManager::GraphRemove");

    // The casts name the pointer overload outright, next to the one that takes a name.
    manager->ActorRemove(static_cast<IActor*>(nullptr));
    manager->BehaviorRemove(static_cast<IBehavior*>(nullptr));
    manager->ComponentRemove(static_cast<IComponent*>(nullptr));
    manager->GraphRemove(static_cast<IGraph*>(nullptr));
    EXPECT_EQ(expected.size(), trace.size()) << "removing null does nothing";
}

TEST_F(LogicManager, AnObjectWhoseFactoryIsGoneStaysRegistered)
{
    // One row per kind of object. function and text are the origin and message the exception must
    // carry, and the lambdas hide the differing method names so that one loop can serve all rows.
    struct Kind
    {
        const char* function;
        const char* text;
        std::function<void()> add;
        std::function<void()> remove;
        std::function<size_t()> count;
        std::function<void()> unregisterFactory;
        std::function<void()> registerFactory;
    };
    // Local copies, because a lambda cannot list members of the fixture in its capture by name.
    CLogicManager* m = manager;
    CTestActorFactory* actors = actorFactory;
    CTestBehaviorFactory* behaviors = behaviorFactory;
    CTestComponentFactory* components = componentFactory;
    CTestGraphFactory* graphs = graphFactory;
    const std::vector<Kind> kinds = {
        {"CLogicManager::ActorRemove", "There is no actor factory with the supplied type",
         [m] { m->ActorAdd("X", "TestActor", nullptr); }, [m] { m->ActorRemove(m->ActorGet("X")); },
         [m] { return m->ActorGetAll().size(); }, [m] { m->ActorFactoryUnregister("TestActor"); },
         [m, actors] { m->ActorFactoryRegister(actors); }},
        {"CLogicManager::BehaviorRemove", "There is no behavior factory with the supplied type",
         [m] { m->BehaviorAdd("X", "Default", nullptr); }, [m] { m->BehaviorRemove("X"); },
         [m] { return m->BehaviorGetAll().size(); }, [m] { m->BehaviorFactoryUnregister("Default"); },
         [m, behaviors] { m->BehaviorFactoryRegister(behaviors); }},
        {"CLogicManager::ComponentRemove", "There is no component factory with the supplied type",
         [m] { m->ComponentAdd("X", "TestComponent", nullptr); }, [m] { m->ComponentRemove(m->ComponentGet("X")); },
         [m] { return m->ComponentGetAll().size(); }, [m] { m->ComponentFactoryUnregister("TestComponent"); },
         [m, components] { m->ComponentFactoryRegister(components); }},
        {"CLogicManager::GraphRemove", "There is no graph factory with the supplied type",
         [m] { m->GraphAdd("X", "TestGraph", nullptr); }, [m] { m->GraphRemove("X"); },
         [m] { return m->GraphGetAll().size(); }, [m] { m->GraphFactoryUnregister("TestGraph"); },
         [m, graphs] { m->GraphFactoryRegister(graphs); }},
    };

    for (const Kind& kind : kinds)
    {
        SCOPED_TRACE(kind.function);
        kind.add();
        // Unregistering hands the factory back undeleted, which is why the same pointer can be
        // registered again below.
        kind.unregisterFactory();
        // The object was made by this very factory, yet its removal is refused: what counts is
        // that the registry still holds a factory for the type.
        ExpectFailure(kind.remove, Core::CCoreException::E_ITEM_NOT_FOUND, kind.text, kind.function);
        EXPECT_EQ(1u, kind.count());
        // Only the removal of a graph by name writes "release X", so for graphs this shows that
        // the factory is looked up before the release. Graphs stand in the last row; in an earlier
        // one, the entry of their completed removal would still be in trace for the rows after
        // them.
        EXPECT_EQ(trace.end(), std::find(trace.begin(), trace.end(), "release X")) << "a refused removal changes nothing";
        kind.registerFactory();
        kind.remove();
        EXPECT_EQ(0u, kind.count());
    }
}

TEST_F(LogicManager, RemoveAllEmptiesEachKindAndUninstancesEveryActorFirst)
{
    manager->ActorRemoveAll();
    manager->BehaviorRemoveAll();
    manager->ComponentRemoveAll();
    manager->GraphRemoveAll();
    EXPECT_TRUE(trace.empty()) << "nothing happens on an empty manager";

    for (const char* name : {"C", "A", "B"})
        manager->ActorAdd(name, "TestActor", nullptr);
    manager->ActorRemoveAll();
    // The names are added as C, A, B and handled as A, B, C. The number is how many actors are
    // registered at that moment: 3 on each line means that the whole un-instancing pass ends
    // before the first actor is destroyed.
    const std::vector<std::string> expected = {"instanced A 3", "instanced B 3", "instanced C 3",
                                               "destroy A",     "destroy B",     "destroy C"};
    EXPECT_EQ(expected, trace);

    trace.clear();
    manager->BehaviorAdd("B2", "Default", nullptr);
    manager->BehaviorAdd("B1", "Default", nullptr);
    manager->ComponentAdd("K2", "TestComponent", nullptr);
    manager->ComponentAdd("K1", "TestComponent", nullptr);
    manager->GraphAdd("G2", "TestGraph", nullptr);
    manager->GraphAdd("G1", "TestGraph", nullptr);
    manager->BehaviorRemoveAll();
    manager->ComponentRemoveAll();
    manager->GraphRemoveAll();
    // Behaviors and components have no separate pass: each one is un-instanced and destroyed
    // before the next is touched. The number is 0 because no actor is left.
    const std::vector<std::string> others = {
        "instanced B1 0", "uninitialize B1", "destroy B1", "instanced B2 0", "uninitialize B2", "destroy B2",
        "instanced K1 0", "destroy K1",      "instanced K2 0", "destroy K2",  "destroy G1",      "destroy G2"};
    EXPECT_EQ(others, trace);
    EXPECT_TRUE(manager->BehaviorGetAll().empty());
    EXPECT_TRUE(manager->ComponentGetAll().empty());
    EXPECT_TRUE(manager->GraphGetAll().empty());
}

TEST_F(LogicManager, AnyRemovalOrderLeavesNothingPointingAtARemovedObject)
{
    // The values 0, 1 and 2 index the vector named left, so its order must stay hero, gun, brain.
    enum Object { HERO, GUN, BRAIN };
    const std::vector<std::vector<Object>> orders = {
        {HERO, GUN, BRAIN}, {GUN, HERO, BRAIN}, {BRAIN, GUN, HERO}, {GUN, BRAIN, HERO}, {BRAIN, HERO, GUN}};
    // Each round adds Hero, Gun and Brain again, which works only if the round before has freed
    // the names.
    for (const std::vector<Object>& order : orders)
    {
        SCOPED_TRACE(::testing::PrintToString(order));
        CHeroScene scene(*manager);
        std::vector<IComponent*> left = {scene.hero, scene.gun, scene.brain};
        for (Object next : order)
        {
            // Kept as an address to search for; nothing is read through it once the object has
            // been deleted.
            IComponent* removed = left[next];
            left[next] = nullptr;
            if (next == HERO)
                manager->ActorRemove(scene.hero);
            else if (next == GUN)
                manager->ComponentRemove(scene.gun);
            else
                manager->BehaviorRemove(scene.brain);

            // Once the hero is gone its slot is null, the cast of null gives null and the check is
            // skipped. With the order GUN, HERO, BRAIN it runs once, after the gun went.
            if (IActor* hero = dynamic_cast<IActor*>(left[HERO]))
            {
                // A named copy, so that begin and end belong to the same list even if the getter
                // returns by value.
                const std::list<IComponent*> parts = hero->ComponentGetAll();
                EXPECT_EQ(parts.end(), std::find(parts.begin(), parts.end(), removed)) << "still in the actor";
            }
            for (IComponent* holder : left)
                if (holder != nullptr)
                {
                    const std::list<IBehavior*>& attached = holder->GetAttachedBehaviors();
                    EXPECT_EQ(attached.end(), std::find(attached.begin(), attached.end(), removed))
                        << "still attached to " << holder->GetName();
                }
            manager->Update(10);   // the walk reaches no removed object
        }
        EXPECT_TRUE(manager->ActorGetAll().empty());
        EXPECT_TRUE(manager->ComponentGetAll().empty());
        EXPECT_TRUE(manager->BehaviorGetAll().empty());
    }
}

TEST_F(LogicManager, ARemovedComponentOrBehaviorLeavesItsActorWithoutAParentLink)
{
    CHeroScene scene(*manager);
    // Both removals go to the manager and not to the hero, so the manager must also take the
    // objects out of the hero's parts.
    manager->ComponentRemove(scene.gun);
    manager->BehaviorRemove(scene.brain);
    EXPECT_TRUE(scene.hero->ComponentGetAll().empty());
    trace.clear();
    scene.hero->SetInstanced(false);
    scene.hero->Update(10);
    // A part still held would add lines of its own. The 1 is the hero, the one registered actor.
    EXPECT_EQ((std::vector<std::string>{"instanced Hero 1", "update Hero"}), trace) << "the actor walks no freed part";
}

TEST_F(LogicManager, ARemovedActorLeavesNoArchetypeLinkBehind)
{
    for (bool archetypeFirst : {true, false})
    {
        SCOPED_TRACE(archetypeFirst ? "archetype removed first" : "made actor removed first");
        IActor* archetype = manager->ActorAdd("Archetype", "TestActor", nullptr);
        IActor* hero = manager->ActorAdd("Hero", "TestActor", nullptr);
        hero->SetArchetypeParent(archetype);

        // The link is checked from both ends: with the archetype gone the hero must have lost its
        // parent, and with the hero gone the archetype must have lost its child.
        IActor* left = archetypeFirst ? hero : archetype;
        manager->ActorRemove(archetypeFirst ? archetype : hero);
        EXPECT_EQ(left->GetArchetypeParent(), nullptr);
        EXPECT_TRUE(left->GetArchetypeChildren().empty());
        left->ForwardToParents(nullptr, nullptr, nullptr);   // reaches no removed actor
        manager->ActorRemove(left);
    }

    // A reset removes both in name order: the archetype goes first.
    IActor* archetype = manager->ActorAdd("Archetype", "TestActor", nullptr);
    manager->ActorAdd("Hero", "TestActor", nullptr)->SetArchetypeParent(archetype);
    manager->ResetScene();
    EXPECT_TRUE(manager->ActorGetAll().empty());
}

TEST_F(LogicManager, ARenamedObjectLeavesItsRegistryWhenRemoved)
{
    struct Kind
    {
        const char* name;
        // The Add methods return different types. CBase is the one they share, and remove casts
        // back down.
        std::function<Core::CBase*()> add;
        std::function<void(Core::CBase*)> remove;
        std::function<size_t()> count;
    };
    CLogicManager* m = manager;
    const std::vector<Kind> kinds = {
        {"actor", [m] { return m->ActorAdd("Old", "TestActor", nullptr); },
         [m](Core::CBase* o) { m->ActorRemove(dynamic_cast<IActor*>(o)); }, [m] { return m->ActorGetAll().size(); }},
        {"behavior", [m] { return m->BehaviorAdd("Old", "Default", nullptr); },
         [m](Core::CBase* o) { m->BehaviorRemove(dynamic_cast<IBehavior*>(o)); },
         [m] { return m->BehaviorGetAll().size(); }},
        {"component", [m] { return m->ComponentAdd("Old", "TestComponent", nullptr); },
         [m](Core::CBase* o) { m->ComponentRemove(dynamic_cast<IComponent*>(o)); },
         [m] { return m->ComponentGetAll().size(); }},
        {"graph", [m] { return m->GraphAdd("Old", "TestGraph", nullptr); },
         [m](Core::CBase* o) { m->GraphRemove(dynamic_cast<IGraph*>(o)); }, [m] { return m->GraphGetAll().size(); }},
    };
    for (const Kind& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        Core::CBase* object = kind.add();
        // The object now calls itself New but was registered as Old. A removal that searched by
        // the current name would not find the entry.
        object->SetName("New");
        kind.remove(object);
        EXPECT_EQ(0u, kind.count());
        manager->Update(10);   // an updated kind's walk has let it go too
        // Were the entry for Old still there, this add would be refused as a duplicate.
        kind.remove(kind.add());   // the old name is free again
    }
    EXPECT_EQ(0, std::count(trace.begin(), trace.end(), "update New"));
}

TEST_F(LogicManager, APartThatRemovesItselfAndASiblingDuringItsActorsUpdateIsNotReachedAgain)
{
    CHeroScene scene(*manager);
    IComponent* ammo = manager->ComponentAdd("Ammo", "TestComponent", nullptr);
    scene.hero->ComponentAdd(ammo);
    CLogicManager* m = manager;
    // The hook runs inside the hero's walk over its parts, so the list changes while it is being
    // walked.
    onUpdate = [m](IComponent* object) {
        if (object->GetName() != "Ammo")
            return;
        // The component being updated is deleted here. What follows uses m and the behavior's
        // name, no longer object.
        m->ComponentRemove(object);
        m->BehaviorRemove(m->BehaviorGet("Brain"));
    };

    manager->Update(10);
    // Brain has no update entry because it was removed before its turn, while Gun is still updated
    // after both removals.
    EXPECT_EQ((std::vector<std::string>{"update Hero", "update Ammo", "destroy Ammo", "uninitialize Brain",
                                        "destroy Brain", "update Gun"}),
              trace);
    EXPECT_EQ(std::list<IComponent*>{scene.gun}, scene.hero->ComponentGetAll());
}

TEST_F(LogicManager, ReleasingEverythingDeletesObjectsGraphsFactoriesAndQueuedEvents)
{
    // Counts its own destruction through a reference to a local of the test, so that local must
    // outlive the event.
    struct CountedEvent : Core::CEvent
    {
        explicit CountedEvent(int& theDestroyed) : destroyed(theDestroyed) {}
        ~CountedEvent() override { ++destroyed; }
        int& destroyed;
    };
    int destroyed = 0;
    CHeroScene scene(*manager);
    manager->GraphAdd("Road", "TestGraph", nullptr);
    manager->GraphNodeAdd("Crossing");
    manager->ComponentRegisterForKeyboardInput(scene.gun);
    // Lives on the stack, so the manager may drop its pointer to it but must not delete it.
    Core::IPersistentContainer state;
    manager->GetPersistentActors().AddInstance("Old", &state);
    // Nothing dispatches the event, so the queue still holds it when ReleaseAll runs and has to
    // delete it there.
    scene.brain->PostEvent(new CountedEvent(destroyed));
    const int deletedBefore = deletedFactories;

    manager->ReleaseAll();

    EXPECT_EQ(1, destroyed);
    // The four are the fixture's actor, behavior, component and graph factories. Its pointers to
    // them must not be used from here on.
    EXPECT_EQ(deletedBefore + 4, deletedFactories);
    EXPECT_TRUE(manager->ActorGetAll().empty());
    EXPECT_TRUE(manager->BehaviorGetAll().empty());
    EXPECT_TRUE(manager->ComponentGetAll().empty());
    EXPECT_TRUE(manager->GraphGetAll().empty());
    EXPECT_TRUE(manager->GraphNodeGetAll().empty());
    EXPECT_TRUE(manager->GetKeyboardInputComponents().empty());
    EXPECT_EQ(0, manager->GetPersistentActors().GetSize());
    EXPECT_TRUE(manager->GraphGetRegisteredTypes().empty());
    EXPECT_TRUE(manager->ActorGetRegisteredTypes().empty());
}

}
