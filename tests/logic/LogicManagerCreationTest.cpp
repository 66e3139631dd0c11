// Making objects through the logic manager: names unique across the kinds,
// refusals that leave the manager as it was, and what an added object is
// registered and linked to.

#include "tests/logic/LogicManagerFixture.h"

#include "logic/module/Axilane.h"

#include "tests/support/MemoryLog.h"

#include <Core/INIReader.h>

namespace
{

// Each of the three kinds takes the name "Taken" in turn, and all six making calls are tried
// against it, which gives 18 refusals. An object must therefore clash with the names of the other
// two kinds as well as those of its own. Graphs are not in the tables.
TEST_F(LogicManager, NamesAreUniqueAcrossActorsBehaviorsAndComponents)
{
    struct Maker
    {
        const char* function;
        int code;   ///< the operations that make objects for an instance refuse with "already exists"
        std::function<void(const std::string&)> make;
    };
    // The manager and script are fixture members, which a lambda could reach only through this.
    // Local pointers let the stored lambdas capture by value just what they use.
    CLogicManager* m = manager;
    TorvaneApi::IScriptingObject* so = &script;
    // Only the ActorCreate row expects E_ALREADY_EXISTS. The other five, BehaviorCreate and
    // ComponentCreate among them, expect E_ITEM_NOT_FOUND, although the text is kNameTaken for all
    // six. A caller cannot recognise a taken name by the code alone.
    const std::vector<Maker> makers = {
        {"CLogicManager::ActorAdd", Core::CCoreException::E_ITEM_NOT_FOUND,
         [m, so](const std::string& n) { m->ActorAdd(n, "TestActor", so); }},
        {"CLogicManager::ActorCreate", Core::CCoreException::E_ALREADY_EXISTS,
         [m, so](const std::string& n) { m->ActorCreate(n, "TestActor", so); }},
        {"CLogicManager::BehaviorAdd", Core::CCoreException::E_ITEM_NOT_FOUND,
         [m, so](const std::string& n) { m->BehaviorAdd(n, "Default", so); }},
        {"CLogicManager::BehaviorCreate", Core::CCoreException::E_ITEM_NOT_FOUND,
         [m, so](const std::string& n) { m->BehaviorCreate(n, "Default", so); }},
        {"CLogicManager::ComponentAdd", Core::CCoreException::E_ITEM_NOT_FOUND,
         [m, so](const std::string& n) { m->ComponentAdd(n, "TestComponent", so); }},
        {"CLogicManager::ComponentCreate", Core::CCoreException::E_ITEM_NOT_FOUND,
         [m, so](const std::string& n) { m->ComponentCreate(n, "TestComponent", so); }},
    };
    const std::vector<std::pair<const char*, std::function<void()>>> owners = {
        {"component", [m, so] { m->ComponentAdd("Taken", "TestComponent", so); }},
        {"actor", [m, so] { m->ActorAdd("Taken", "TestActor", so); }},
        {"behavior", [m, so] { m->BehaviorAdd("Taken", "Default", so); }},
    };

    for (const auto& owner : owners)
    {
        SCOPED_TRACE(std::string("name taken by a ") + owner.first);
        owner.second();
        // Counted after the owner has made its object, so that the refusals below must add nothing
        // to it.
        const int made = Made();
        for (const Maker& maker : makers)
            ExpectFailure([&] { maker.make("Taken"); }, maker.code, kNameTaken, maker.function);
        EXPECT_EQ(made, Made()) << "nothing is made for a taken name";
        // The sum over the three kinds is 1, the owner's own object. Adding the lists up also
        // catches an object that was registered under a different kind from its owner.
        EXPECT_EQ(1u, manager->ActorGetAll().size() + manager->BehaviorGetAll().size() +
                          manager->ComponentGetAll().size());
        // The name has to be free again in every kind, because the next owner adds "Taken" outside
        // ExpectFailure and a refusal there would end the test.
        manager->ActorRemoveAll();
        manager->BehaviorRemoveAll();
        manager->ComponentRemoveAll();
    }
}

// A scene or a script making objects without end stops at each kind's
// ceiling: every refusal throws, only the first of a crossing is logged.
TEST_F(LogicManager, EachKindStopsAtItsCeilingLogsTheCrossingOnceAndMakesAgainBelowIt)
{
    struct Maker
    {
        const char* function;
        // The whole message, used twice: as the text of the exception and as the tail of the
        // expected log line.
        const char* refusal;
        std::function<void(const std::string&)> make;
        std::function<void(const std::string&)> remove;
    };
    CLogicManager* m = manager;
    // The Add and Create rows of a kind name the same ceiling and key, so both calls count against
    // one limit. ComponentCreate has no row: the test component factory makes no instances, so
    // that call could never fill the manager up to a ceiling.
    const std::vector<Maker> makers = {
        {"CLogicManager::ActorAdd", "Too many actors: the ceiling of 2 is reached (key MaxActors of section [logic] in Main.ini)",
         [m](const std::string& n) { m->ActorAdd(n, "TestActor", nullptr); }, [m](const std::string& n) { m->ActorRemove(n); }},
        {"CLogicManager::ActorCreate", "Too many actors: the ceiling of 2 is reached (key MaxActors of section [logic] in Main.ini)",
         [m](const std::string& n) { m->ActorCreate(n, "TestActor", nullptr); }, [m](const std::string& n) { m->ActorRemove(n); }},
        {"CLogicManager::BehaviorAdd",
         "Too many behaviors: the ceiling of 2 is reached (key MaxBehaviors of section [logic] in Main.ini)",
         [m](const std::string& n) { m->BehaviorAdd(n, "Default", nullptr); }, [m](const std::string& n) { m->BehaviorRemove(n); }},
        {"CLogicManager::BehaviorCreate",
         "Too many behaviors: the ceiling of 2 is reached (key MaxBehaviors of section [logic] in Main.ini)",
         [m](const std::string& n) { m->BehaviorCreate(n, "Default", nullptr); }, [m](const std::string& n) { m->BehaviorRemove(n); }},
        {"CLogicManager::ComponentAdd",
         "Too many components: the ceiling of 2 is reached (key MaxComponents of section [logic] in Main.ini)",
         [m](const std::string& n) { m->ComponentAdd(n, "TestComponent", nullptr); },
         [m](const std::string& n) { m->ComponentRemove(n); }},
        {"CLogicManager::GraphAdd", "Too many graphs: the ceiling of 2 is reached (key MaxGraphs of section [logic] in Main.ini)",
         [m](const std::string& n) { m->GraphAdd(n, "TestGraph", nullptr); }, [m](const std::string& n) { m->GraphRemove(n); }},
    };
    TestSupport::CMemoryLog log;
    Core::ILog* previousLog = Axilane::axilaneLog;
    Axilane::axilaneLog = &log;
    manager->ReadCeilings(
        Core::CIniPairs{{"MaxActors", "2"}, {"MaxBehaviors", "2"}, {"MaxComponents", "2"}, {"MaxGraphs", "2"}});
    for (const Maker& maker : makers)
    {
        SCOPED_TRACE(maker.function);
        // The log is shared by all rows and not cleared between them, so lines are counted from
        // here.
        const std::size_t linesBefore = log.Lines().size();
        maker.make("first");
        maker.make("second");
        const int made = Made();
        // Three refusals in a row all throw, yet together they may add only one line to the log:
        // the first crosses the ceiling and the other two find it already reported.
        for (const char* name : {"third", "fourth", "fifth"})
            ExpectFailure([&] { maker.make(name); }, Core::E_NOT_ENOUGH_MEMORY, maker.refusal, maker.function);
        EXPECT_EQ(made, Made()) << "nothing is made past the ceiling";
        // An ASSERT, because the next two checks read the last line and would mean nothing if no
        // line had been added.
        ASSERT_EQ(linesBefore + 1, log.Lines().size());
        EXPECT_EQ("Logic - " + std::string(maker.function) + " refused: " + maker.refusal + "\n", log.Lines().back().first);
        EXPECT_EQ(Core::LMT_ERROR, log.Lines().back().second);
        // One gone, one more can be made; the next crossing is logged again.
        maker.remove("first");
        // Removing "first" leaves one object, and "third" brings the count back to 2. "third" was
        // refused a moment ago, so this also shows that a refused name is not kept as taken.
        // "fourth" then crosses the ceiling anew and brings the log to linesBefore + 2.
        maker.make("third");
        ExpectFailure([&] { maker.make("fourth"); }, Core::E_NOT_ENOUGH_MEMORY, maker.refusal, maker.function);
        EXPECT_EQ(linesBefore + 2, log.Lines().size());
        // The next row may make the same kind under the same names, as ActorCreate does after
        // ActorAdd, so it must start from zero objects.
        maker.remove("second");
        maker.remove("third");
    }
    // Empty settings give every kind its default ceiling again, which the next test checks. The
    // manager outlives the test, so the ceiling of 2 should not be left in it.
    manager->ReadCeilings(Core::CIniPairs());
    Axilane::axilaneLog = previousLog;
}

// Covers a normal value, the lowest value and two bad ones. "0" is a valid ceiling of zero and not
// a way to say "no limit" or "default". "lots" is no number, and 1000000001 is one above the
// highest value accepted. The bad ones write one warning each and leave kDefaultCeiling in force.
TEST_F(LogicManager, TheCeilingsComeFromTheLogicSectionAndABadValueKeepsTheDefault)
{
    struct Case
    {
        const char* key;
        const char* value;
        std::uint64_t expected;   ///< the ceiling the key gives: what the next refusal names
        std::size_t warnings;
    } cases[] = {
        {"MaxActors", "7", 7, 0},
        {"MaxBehaviors", "0", 0, 0},
        {"MaxComponents", "lots", CLogicManager::kDefaultCeiling, 1},
        {"MaxGraphs", "1000000001", CLogicManager::kDefaultCeiling, 1},
    };
    TestSupport::CMemoryLog log;
    Core::ILog* previousLog = Axilane::axilaneLog;
    Axilane::axilaneLog = &log;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        // Cleared for each case, so that the line count and the first line belong to this case
        // alone.
        log.Clear();
        manager->ReadCeilings(Core::CIniPairs{{c.key, c.value}});
        // Stops the test on a wrong count, since the text check below reads the first line.
        ASSERT_EQ(c.warnings, log.Lines().size());
        if (c.warnings != 0)
        {
            // The default is written out as 200000 here, while the cases use kDefaultCeiling. A
            // change of the constant needs a change of this text too.
            EXPECT_EQ(std::string("Logic - Setting logic.") + c.key + " = '" + c.value +
                          "' is not a whole number from 0 to 1000000000; kept 200000\n",
                      log.Lines()[0].first);
        }
        EXPECT_EQ(c.expected, manager->CeilingOf(c.key).Get());
    }
    // Reading settings without a key gives that key's default and not the value read earlier:
    // MaxActors was 7 and MaxBehaviors 0 during the loop, and both must be back at the default
    // now.
    manager->ReadCeilings(Core::CIniPairs());
    for (const char* key : {"MaxActors", "MaxBehaviors", "MaxComponents", "MaxGraphs"})
        EXPECT_EQ(CLogicManager::kDefaultCeiling, manager->CeilingOf(key).Get()) << key;
    Axilane::axilaneLog = previousLog;
}

// Graph names have a check of their own, with a text that speaks of graphs only and the code
// E_ALREADY_EXISTS, unlike the E_ITEM_NOT_FOUND that most making calls give for a taken name.
TEST_F(LogicManager, ASecondGraphOfATakenNameIsRefused)
{
    IGraph* first = manager->GraphAdd("Road", "TestGraph", &script);
    ExpectFailure([&] { manager->GraphAdd("Road", "TestGraph", &script); }, Core::CCoreException::E_ALREADY_EXISTS,
                  "There is already a graph with the same name registered to the system", "CLogicManager::GraphAdd");
    // Still one creation, so the name is checked before the factory is asked. A check made
    // afterwards would leave a second graph to dispose of.
    EXPECT_EQ(1, graphFactory->created);
    EXPECT_EQ(first, manager->GraphGet("Road"));
}

// Creation fails in two ways here: no factory is known for the type, or the factory returns null.
// All thirteen calls use the name "X", so a failed call that left its name registered would change
// the refusal of a later one.
TEST_F(LogicManager, AFailedCreationLeavesTheManagerAsItWas)
{
    struct Case
    {
        const char* function;
        const char* text;
        std::function<void()> call;
    };
    CLogicManager* m = manager;
    const std::vector<Case> unknownTypes = {
        {"CLogicManager::ActorAdd", "There is no actor factory registered for the supplied type",
         [m] { m->ActorAdd("X", "Unknown", nullptr); }},
        {"CLogicManager::ActorCreate", "There is no actor factory registered for the supplied type",
         [m] { m->ActorCreate("X", "Unknown", nullptr); }},
        {"CLogicManager::BehaviorAdd", "There is no behavior factory registered for the supplied type",
         [m] { m->BehaviorAdd("X", "Unknown", nullptr); }},
        {"CLogicManager::BehaviorCreate", "There is no behavior factory registered for the supplied type",
         [m] { m->BehaviorCreate("X", "Unknown", nullptr); }},
        {"CLogicManager::ComponentAdd", "There is no component factory registered for the supplied type",
         [m] { m->ComponentAdd("X", "Unknown", nullptr); }},
        {"CLogicManager::ComponentCreate", "There is no component factory registered for the supplied type",
         [m] { m->ComponentCreate("X", "Unknown", nullptr); }},
        {"CLogicManager::GraphAdd", "There is no graph factory registered for the supplied type",
         [m] { m->GraphAdd("X", "Unknown", nullptr); }},
    };
    for (const Case& failure : unknownTypes)
        ExpectFailure(failure.call, Core::CCoreException::E_ITEM_NOT_FOUND, failure.text, failure.function);

    // Factories that make nothing; a component factory never makes instances.
    actorFactory->makeNothing = true;
    // With the flag set, a test factory returns null before it counts a creation.
    behaviorFactory->makeNothing = true;
    graphFactory->makeNothing = true;
    // ComponentAdd is missing because the test component factory's Create always returns an
    // object. ComponentCreate needs no flag, as that factory makes no instances anyway.
    const std::vector<Case> madeNothing = {
        {"CLogicManager::ActorAdd", "Invalid created actor", [m] { m->ActorAdd("X", "TestActor", nullptr); }},
        {"CLogicManager::ActorCreate", "Invalid created actor", [m] { m->ActorCreate("X", "TestActor", nullptr); }},
        {"CLogicManager::BehaviorAdd", "Invalid created behavior", [m] { m->BehaviorAdd("X", "Default", nullptr); }},
        {"CLogicManager::BehaviorCreate", "Invalid created behavior",
         [m] { m->BehaviorCreate("X", "Default", nullptr); }},
        {"CLogicManager::ComponentCreate", "Invalid created component",
         [m] { m->ComponentCreate("X", "TestComponent", nullptr); }},
        {"CLogicManager::GraphAdd", "Invalid created graph", [m] { m->GraphAdd("X", "TestGraph", nullptr); }},
    };
    // The code is the same as for an unknown type, so only the text tells the two failures apart.
    for (const Case& failure : madeNothing)
        ExpectFailure(failure.call, Core::CCoreException::E_ITEM_NOT_FOUND, failure.text, failure.function);

    EXPECT_TRUE(manager->ActorGetAll().empty());
    EXPECT_TRUE(manager->BehaviorGetAll().empty());
    EXPECT_TRUE(manager->ComponentGetAll().empty());
    EXPECT_TRUE(manager->GraphGetAll().empty());
}

// The factory does return an object here, but of the wrong kind: a component where a behavior is
// needed. The manager cannot register it and has to hand it to the Destroy of the factory that
// made it, or it would leak.
TEST_F(LogicManager, ABehaviorFactoryThatMakesNoBehaviorGetsItsObjectBack)
{
    manager->BehaviorFactoryRegister(new CTestComponentFactory("Wrong"));
    ExpectFailure([&] { manager->BehaviorAdd("X", "Wrong", nullptr); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "Invalid created behavior",
                  "CLogicManager::BehaviorAdd");
    // The trace starts empty in SetUp, so this also says that nothing else traced happened to the
    // object before it was destroyed.
    EXPECT_EQ(std::vector<std::string>{"destroy X"}, trace);
    EXPECT_TRUE(manager->BehaviorGetAll().empty());
}

TEST_F(LogicManager, AddedObjectsAreRegisteredByNameAndPostToTheLogicQueue)
{
    IActor* hero = manager->ActorAdd("Hero", "TestActor", &script);
    IActor* clone = manager->ActorCreate("Clone", "TestActor", &script);
    IBehavior* brain = manager->BehaviorAdd("Brain", "Default", &script);
    IBehavior* reflex = manager->BehaviorCreate("Reflex", "Default", &script);
    IComponent* gun = manager->ComponentAdd("Gun", "TestComponent", &script);
    IGraph* road = manager->GraphAdd("Road", "TestGraph", &script);

    EXPECT_EQ(hero, manager->ActorGet("Hero"));
    EXPECT_EQ(clone, manager->ActorGet("Clone"));
    EXPECT_EQ(brain, manager->BehaviorGet("Brain"));
    EXPECT_EQ(reflex, manager->BehaviorGet("Reflex"));
    EXPECT_EQ(gun, manager->ComponentGet("Gun"));
    EXPECT_EQ(road, manager->GraphGet("Road"));
    // The lists come in order of name and not of creation: "Hero" was made first but follows
    // "Clone".
    EXPECT_EQ((std::vector<std::string>{"Clone", "Hero"}), NamesOf(manager->ActorGetAll()));
    EXPECT_EQ((std::vector<std::string>{"Brain", "Reflex"}), NamesOf(manager->BehaviorGetAll()));

    // Actors and behaviors are handled through IComponent, so one loop covers four making calls
    // and ComponentAdd. The graph is checked separately below.
    for (IComponent* object : std::vector<IComponent*>{hero, clone, brain, reflex, gun})
    {
        EXPECT_EQ(manager->GetLogicNotifiable(), object->GetNotifiable()) << object->GetName();
        EXPECT_EQ(&script, object->GetScriptingObject()) << object->GetName();
    }
    EXPECT_EQ(manager->GetLogicNotifiable(), road->GetNotifiable());
    EXPECT_EQ("DefaultLogicQueue", manager->GetLogicNotifiable()->GetName());

    // ActorAdd and ActorCreate differ in this mark: only the actor from ActorCreate is an
    // archetype.
    EXPECT_FALSE(hero->IsArchetype());
    EXPECT_TRUE(clone->IsArchetype());
    EXPECT_TRUE(clone->GetPersistent()) << "an actor made for an archetype persists";
    // Both ways of making a behavior initialize it; nothing in the test does so itself.
    EXPECT_TRUE(brain->IsInitialized());
    EXPECT_TRUE(reflex->IsInitialized());
}

// A missing object is an exception and never a null result, unlike a missing factory, for which
// the FactoryGet calls return null.
TEST_F(LogicManager, LookingUpAMissingObjectFails)
{
    ExpectFailure([&] { manager->ActorGet("None"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "There is no actor instance with the supplied name",
                  "CLogicManager::ActorGet");
    ExpectFailure([&] { manager->BehaviorGet("None"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "There is no behavior instance with the supplied name",
                  "CLogicManager::BehaviorGet");
    ExpectFailure([&] { manager->ComponentGet("None"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "There is no component instance with the supplied name",
                  "CLogicManager::ComponentGet");
    ExpectFailure([&] { manager->GraphGet("None"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "There is no graph instance with the supplied name",
                  "CLogicManager::GraphGet");
}

}
