// The logic manager's registries: factories, objects by name, the input and
// collision lists, and the project and scene resets with the hand-over of
// persistent state.
//
// The manager is a process-wide singleton: every test starts from an empty
// manager and leaves it empty (the fixture's TearDown removes everything).

#include "LogicFakes.h"

#include "Actor.h"
#include "Behavior.h"
#include "BehaviorFactory.h"
#include "Component.h"
#include "LogicManager.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <Core/Persistent.h>

#include <gtest/gtest.h>
#include "MemoryLog.h"
#include "ThrownException.h"

#include <algorithm>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

using namespace Axilane;

using TorvaneApi::IActor;
using TorvaneApi::IBehavior;
using TorvaneApi::IComponent;
using TorvaneApi::IGraph;

namespace
{

// Tests one shared CLogicManager by registering test factories with it, letting it make, update
// and remove objects through them, and comparing what they recorded. Objects built on CTraced and
// the factories append to the same trace, so one log shows the order of steps across both. SetUp
// registers four fresh factories and TearDown takes everything out again, because state left in
// the manager would reach the next test. Many tests put the object kinds into tables of lambdas
// and run the same steps over each row.
const char* const kSource = ".\\LogicManager.cpp";
const char* const kNameTaken = "There is already a component/behavior/actor with the same name registered to the system";

/// What the test objects saw, in order ("save Hero", "load Hero", ...).
std::vector<std::string> trace;
/// How many test factories have been deleted.
int deletedFactories = 0;
/// Called by every test object's Update with the object, after the object
/// updated its own parts.
std::function<void(IComponent*)> onUpdate;

// A second base of the test factories. Deleting a factory through its other base runs this
// destructor too, so a test can compare deletedFactories before and after a call to tell whether
// the manager deleted a factory or merely let go of it.
struct CCountsDeletion
{
    virtual ~CCountsDeletion() { ++deletedFactories; }
};

/// Records its persistence calls and, when asked, how many actors were
/// registered at the moment it was taken out of its instance.
template <class Base>
class CTraced : public Base
{
public:
    using Base::Base;
    // Neither this method nor the load below calls the base version. The tests check that the
    // manager asks for a save or a load, and the entry is the proof. The name is reached through
    // this-> because Base depends on the template parameter.
    void SavePersistentState() override { trace.push_back("save " + this->GetName()); }
    void LoadPersistentState() override { trace.push_back("load " + this->GetName()); }
    void SetInstanced(bool instanced) override
    {
        // Written before the base call, so it stands ahead of anything that call may record. The
        // number is read from the manager at this moment: with A, B and C registered, the entry
        // for A reads "instanced A 3", which lets a test see whether an actor had already been
        // removed.
        trace.push_back("instanced " + this->GetName() + " " +
                        std::to_string(CLogicManager::GetInstance()->ActorGetAll().size()));
        Base::SetInstanced(instanced);
    }
    void Update(int elapsedMilliseconds) override
    {
        // Written ahead of the base call, so an actor's entry comes before those of its parts:
        // first "update Hero", then "update Ammo".
        trace.push_back("update " + this->GetName());
        Base::Update(elapsedMilliseconds);
        // The hook is empty unless a test sets it, and calling an empty std::function throws
        // std::bad_function_call.
        if (onUpdate)
            onUpdate(this);   // last: it may remove this very object
    }
};

typedef CTraced<CActor> CTestActor;
typedef CTraced<CComponent> CTestComponent;

// Adds the step that a behavior has beyond the traced base, being uninitialized. The constructors
// are inherited through both levels, so Make in the factory can pass its arguments straight to
// CBehavior.
class CTestBehavior : public CTraced<CBehavior>
{
public:
    using CTraced<CBehavior>::CTraced;
    void Uninitialize() override
    {
        // This override is reached only while the object is still a whole CTestBehavior. A call
        // made from the base class destructor would not get here, so the entry proves that the
        // step came before the deletion.
        trace.push_back("uninitialize " + GetName());
        CBehavior::Uninitialize();
    }
};

/// Makes CTestActors; Destroy takes the actor's components out, then deletes it.
class CTestActorFactory : public LogicFakes::SimpleActorFactory<CTestActor>, CCountsDeletion
{
public:
    explicit CTestActorFactory(const std::string& type) : SimpleActorFactory(type) {}

    void Destroy(IComponent* object) override
    {
        // Null leaves no entry and does not reach the base class, since the name is read on the
        // next step.
        if (object == nullptr)
            return;
        // Recorded first, because the object and its name are gone after the base call.
        trace.push_back("destroy " + object->GetName());
        SimpleActorFactory::Destroy(object);
    }

    // When set, MakeActor gives null and the manager must answer with "Invalid created actor". It
    // need not be set back, because each test gets a new factory.
    bool makeNothing = false;
    // Counts real creations: a call that makes nothing returns before the increment. Made adds
    // this up with the counters of the other factories.
    int created = 0;

protected:
    // The one hook behind both ways of making an actor, so makeNothing causes ActorAdd and
    // ActorCreate to fail alike.
    TorvaneApi::IActor* MakeActor(TorvaneApi::IScriptingObject* object, const std::string& name) override
    {
        if (makeNothing)
            return nullptr;
        ++created;
        return SimpleActorFactory::MakeActor(object, name);
    }
};

/// The default behavior factory making CTestBehaviors; may make nothing.
class CTestBehaviorFactory : public CBehaviorFactory, CCountsDeletion
{
public:
    // Create and CreateInstance both end in Make, so the switch and the counter cover BehaviorAdd
    // as well as BehaviorCreate. Overriding just one of them would let the other hand out
    // behaviors that leave no trace.
    IComponent* Create(TorvaneApi::IScriptingObject* object, const std::string& name) override
    {
        return Make(object, name);
    }
    IComponent* CreateInstance(TorvaneApi::IScriptingObject* object, const std::string& name) override
    {
        return Make(object, name);
    }
    void Destroy(IComponent* object) override
    {
        // The base call below runs for null too; just the entry is skipped, as there is no name to
        // read.
        if (object != nullptr)
            trace.push_back("destroy " + object->GetName());
        CBehaviorFactory::Destroy(object);
    }

    bool makeNothing = false;
    int created = 0;

private:
    IComponent* Make(TorvaneApi::IScriptingObject* object, const std::string& name)
    {
        if (makeNothing)
            return nullptr;
        ++created;
        // typeName is set by the base class, and the tests use this factory under the type
        // "Default". The behavior carries the type and the factory that made it.
        return new CTestBehavior(name, object, typeName, this);
    }
};

/// The default component factory of a given type making CTestComponents;
/// like every built-in component factory it makes no instances.
class CTestComponentFactory : public CComponentFactory, CCountsDeletion
{
public:
    // The type is assigned in the body because typeName belongs to a base class, and an
    // initializer list can name only the class's own members.
    explicit CTestComponentFactory(const std::string& type) { typeName = type; }

    // CreateInstance is not overridden, so ComponentCreate gets what the base class gives. One
    // test relies on that and expects "Invalid created component" from it.
    IComponent* Create(TorvaneApi::IScriptingObject* object, const std::string& name) override
    {
        ++created;
        return new CTestComponent(name, object, typeName, this);
    }
    void Destroy(IComponent* object) override
    {
        if (object != nullptr)
            trace.push_back("destroy " + object->GetName());
        CComponentFactory::Destroy(object);
    }

    int created = 0;
};

class CTestGraph : public IGraph
{
public:
    // Takes over what the test classes for the other kinds pass to their base constructors: the
    // name, which the trace entries show, the type and the maker. The assignments stand in the
    // body because the members belong to a base class.
    CTestGraph(const std::string& name, const std::string& type, TorvaneApi::IGraphFactory* maker)
    {
        SetName(name);
        typeName = type;
        factory = maker;
    }
    // Does nothing but record. In these tests the entry appears for a graph removed by name, and
    // not for one removed by pointer or by GraphRemoveAll.
    void ReleaseApiObject() override { trace.push_back("release " + GetName()); }
};

class CTestGraphFactory : public TorvaneApi::IGraphFactory, CCountsDeletion
{
public:
    explicit CTestGraphFactory(const std::string& type) { typeName = type; }

    // The scripting object is ignored: unlike the other test objects, a test graph keeps no link
    // to it.
    IGraph* Create(TorvaneApi::IScriptingObject*, const std::string& name) override
    {
        if (makeNothing)
            return nullptr;
        ++created;
        return new CTestGraph(name, typeName, this);
    }
    void Destroy(IGraph* graph) override
    {
        if (graph != nullptr)
            trace.push_back("destroy " + graph->GetName());
        // Deleting null has no effect, so only the entry above needs the check.
        delete graph;
    }

    bool makeNothing = false;
    int created = 0;
};

/// Runs `call` and checks the exception it must throw, raised in the manager's source.
void ExpectFailure(const std::function<void()>& call, int code, const std::string& text,
                   const std::string& function)
{
    // The source is fixed here, so an exception with the right code and text does not pass if it
    // was raised somewhere else, in a factory for example.
    TestSupport::ExpectCoreException(call, code, text, function, kSource);
}

// Keeps the order of the list, so a comparison covers the order as well, and a failed check prints
// names instead of addresses.
template <class T>
std::vector<std::string> NamesOf(const std::list<T*>& objects)
{
    std::vector<std::string> names;
    for (T* object : objects)
        names.push_back(object->GetName());
    return names;
}

// Each test gets a new fixture object with four new factories, while the manager is the same one
// throughout. Registering a factory passes it to the manager, which deletes it in a reset or a
// RemoveAll. From then on the pointer kept here is dead, and Made, which reads through all four,
// must not be called.
class LogicManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        trace.clear();
        // The hook outlives the test that set it. Left in place, it could remove objects of the
        // next test during an update.
        onUpdate = nullptr;
        // A failed ASSERT leaves SetUp before a factory is registered. Googletest then skips the
        // test body but still runs TearDown, which clears out what was left behind.
        ASSERT_TRUE(manager->ActorGetAll().empty() && manager->BehaviorGetAll().empty() &&
                    manager->ComponentGetAll().empty() && manager->GraphGetAll().empty() &&
                    manager->ActorFactoryGetAll().empty())
            << "an earlier test left objects in the manager";
        manager->ActorFactoryRegister(actorFactory);
        manager->BehaviorFactoryRegister(behaviorFactory);
        manager->ComponentFactoryRegister(componentFactory);
        manager->GraphFactoryRegister(graphFactory);
    }

    void TearDown() override
    {
        // Everything goes: the objects and lists, the set-aside states, the factories.
        manager->ResetScene();
        // The scene reset before this sets aside the states of persistent objects. No object is
        // left to take them back, so this call just drops the entries, and without a log it does
        // so silently.
        manager->RestorePersistentObjects(nullptr);
        // Deletes the actor, behavior and component factories. It comes after the scene reset
        // because an object can be removed only while a factory for its type is registered.
        manager->ResetProject();
        // The project reset leaves the graph factories in place, so they need a call of their own.
        manager->GraphFactoryRemoveAll();
    }

    /// The number of objects the factories have made so far.
    int Made() const
    {
        // Tests compare two readings: equal sums mean that no factory made an object in between.
        return actorFactory->created + behaviorFactory->created + componentFactory->created + graphFactory->created;
    }

    CLogicManager* manager = CLogicManager::GetInstance();
    CTestActorFactory* actorFactory = new CTestActorFactory("TestActor");
    CTestBehaviorFactory* behaviorFactory = new CTestBehaviorFactory();
    CTestComponentFactory* componentFactory = new CTestComponentFactory("TestComponent");
    CTestGraphFactory* graphFactory = new CTestGraphFactory("TestGraph");
    // A member, so it is destroyed after TearDown has run and outlives the objects that point to
    // it.
    LogicFakes::FakeScriptingObject script{"script"};
};

// --- factory registries -----------------------------------------------------------

/// One factory family seen through the same operations.
struct Family
{
    const char* name;
    // CBase is the type that all the factories share. It lets one table hold every family, and
    // registerFactory casts back to the interface that its manager method takes.
    std::function<Core::CBase*(const std::string&)> make;
    std::function<void(Core::CBase*)> registerFactory;
    std::function<void(const std::string&)> unregister;
    std::function<Core::CBase*(const std::string&)> get;
    std::function<std::vector<Core::CBase*>()> getAll;
    std::function<std::list<std::string>()> types;
    std::function<void()> removeAll;
    // The message for a second factory of a registered type. The origin that goes with it is put
    // together from name, for instance "CLogicManager::" + "Actor" + "FactoryRegister".
    const char* duplicateText;
    std::list<std::string> fixtureTypes;   ///< what the fixture registered in this family
};

template <class F>
std::vector<Core::CBase*> AsBases(const std::list<F*>& factories)
{
    // The range constructor converts each pointer to its base as it copies. A list of F* could not
    // be turned into a vector of base pointers in any direct way.
    return std::vector<Core::CBase*>(factories.begin(), factories.end());
}

// Takes each family through one life: two new factories join the fixture's own, a duplicate is
// refused, one factory is unregistered and the rest are deleted by RemoveAll. Each family has its
// own registry, so the type names Zulu and Alpha can be used again in every row.
TEST_F(LogicManager, EachFactoryFamilyKeepsOneFactoryPerTypeListsItsOwnTypesAndDeletesOnRemoveAll)
{
    CLogicManager* m = manager;
    // The behavior row makes a CTestComponentFactory because that class takes a type name, which
    // CTestBehaviorFactory does not. It can be registered as either kind, and no object is made
    // here.
    const std::vector<Family> families = {
        {"Actor", [](const std::string& t) -> Core::CBase* { return new CTestActorFactory(t); },
         [m](Core::CBase* f) { m->ActorFactoryRegister(dynamic_cast<TorvaneApi::IActorFactory*>(f)); },
         [m](const std::string& t) { m->ActorFactoryUnregister(t); },
         [m](const std::string& t) -> Core::CBase* { return m->ActorFactoryGet(t); },
         [m] { return AsBases(m->ActorFactoryGetAll()); }, [m] { return m->ActorGetRegisteredTypes(); },
         [m] { m->ActorFactoryRemoveAll(); }, "There is already an actor factory registered with the specified type",
         {"TestActor"}},
        {"Behavior", [](const std::string& t) -> Core::CBase* { return new CTestComponentFactory(t); },
         [m](Core::CBase* f) { m->BehaviorFactoryRegister(dynamic_cast<TorvaneApi::IBehaviorFactory*>(f)); },
         [m](const std::string& t) { m->BehaviorFactoryUnregister(t); },
         [m](const std::string& t) -> Core::CBase* { return m->BehaviorFactoryGet(t); },
         [m] { return AsBases(m->BehaviorFactoryGetAll()); }, [m] { return m->BehaviorGetRegisteredTypes(); },
         [m] { m->BehaviorFactoryRemoveAll(); },
         "There is already a behavior factory registered with the specified type", {"Default"}},
        {"Component", [](const std::string& t) -> Core::CBase* { return new CTestComponentFactory(t); },
         [m](Core::CBase* f) { m->ComponentFactoryRegister(dynamic_cast<TorvaneApi::IComponentFactory*>(f)); },
         [m](const std::string& t) { m->ComponentFactoryUnregister(t); },
         [m](const std::string& t) -> Core::CBase* { return m->ComponentFactoryGet(t); },
         [m] { return AsBases(m->ComponentFactoryGetAll()); }, [m] { return m->ComponentGetRegisteredTypes(); },
         [m] { m->ComponentFactoryRemoveAll(); },
         "There is already a component factory registered with the specified type", {"TestComponent"}},
        {"Graph", [](const std::string& t) -> Core::CBase* { return new CTestGraphFactory(t); },
         [m](Core::CBase* f) { m->GraphFactoryRegister(dynamic_cast<TorvaneApi::IGraphFactory*>(f)); },
         [m](const std::string& t) { m->GraphFactoryUnregister(t); },
         [m](const std::string& t) -> Core::CBase* { return m->GraphFactoryGet(t); },
         [m] { return AsBases(m->GraphFactoryGetAll()); }, [m] { return m->GraphGetRegisteredTypes(); },
         [m] { m->GraphFactoryRemoveAll(); }, "There is already a graph factory registered with the specified type",
         {"TestGraph"}},
    };

    for (const Family& family : families)
    {
        SCOPED_TRACE(family.name);
        // Zulu is made and registered ahead of Alpha, so a list that merely kept the order of
        // registration would fail the check below.
        Core::CBase* zulu = family.make("Zulu");
        Core::CBase* alpha = family.make("Alpha");
        family.registerFactory(zulu);
        family.registerFactory(alpha);

        Core::CBase* second = family.make("Alpha");
        // The refused factory still belongs to the test, which has to delete it.
        ExpectFailure([&] { family.registerFactory(second); }, 6, family.duplicateText,
                      std::string("CLogicManager::") + family.name + "FactoryRegister");
        EXPECT_EQ(alpha, family.get("Alpha")) << "the first factory of a type stays";
        delete second;

        // For actors the sorted result is Alpha, TestActor, Zulu. A type of another family, such
        // as TestGraph, would show up as an extra element.
        std::list<std::string> expectedTypes = family.fixtureTypes;
        expectedTypes.push_back("Alpha");
        expectedTypes.push_back("Zulu");
        expectedTypes.sort();
        EXPECT_EQ(expectedTypes, family.types()) << "each family lists its own types, in order";
        // Alpha sorts ahead of each fixture type as well, Default included, so it comes first in
        // every family.
        EXPECT_EQ(alpha, family.getAll().front());
        // An unknown type gives null, whereas looking up an unknown object by name throws.
        EXPECT_EQ(nullptr, family.get("Nothing"));

        // An unknown type is not an error here, and nothing else leaves the registry.
        family.unregister("Nothing");
        EXPECT_EQ(expectedTypes.size(), family.types().size());
        // Read after the refused factory was deleted, so that deletion is not part of the sums
        // below.
        const int deletedBefore = deletedFactories;
        family.unregister("Zulu");
        EXPECT_EQ(nullptr, family.get("Zulu"));
        EXPECT_EQ(deletedBefore, deletedFactories) << "an unregistered factory is handed back, not deleted";
        // Unregistering gave the factory back to the test, which now has to delete it. This adds 1
        // to the counter.
        delete zulu;

        const int registered = static_cast<int>(family.types().size());
        family.removeAll();
        // The 1 is Zulu, deleted by the test itself. registered is 2, the fixture's type and
        // Alpha, so the counter must have grown by 3. The fixture's own factory is among the
        // deleted ones, which is why nothing after this may use its pointer.
        EXPECT_EQ(deletedBefore + 1 + registered, deletedFactories);
        EXPECT_TRUE(family.types().empty());
    }
}

TEST_F(LogicManager, ANullFactoryIsNotRegistered)
{
    // The call neither throws nor adds an entry, so the fixture's type must remain the only one.
    manager->ActorFactoryRegister(nullptr);
    EXPECT_EQ(std::list<std::string>{"TestActor"}, manager->ActorGetRegisteredTypes());
}

// --- creating objects ---------------------------------------------------------------

TEST_F(LogicManager, NamesAreUniqueAcrossActorsBehaviorsAndComponents)
{
    // One way of making an object. The lambda takes the name, so the same row can be tried against
    // every owner of it.
    struct Maker
    {
        const char* function;
        int code;   ///< the operations that make objects for an instance refuse with "already exists"
        std::function<void(const std::string&)> make;
    };
    CLogicManager* m = manager;
    TorvaneApi::IScriptingObject* so = &script;
    // Six ways of making an object meet three kinds of owner, which gives 18 refusals. The code is
    // 6 for ActorCreate and 5 for the others. Each lambda asks for a type that has a registered
    // factory, so the taken name is the only ground for refusing.
    const std::vector<Maker> makers = {
        {"CLogicManager::ActorAdd", 5, [m, so](const std::string& n) { m->ActorAdd(n, "TestActor", so); }},
        {"CLogicManager::ActorCreate", 6, [m, so](const std::string& n) { m->ActorCreate(n, "TestActor", so); }},
        {"CLogicManager::BehaviorAdd", 5, [m, so](const std::string& n) { m->BehaviorAdd(n, "Default", so); }},
        {"CLogicManager::BehaviorCreate", 5, [m, so](const std::string& n) { m->BehaviorCreate(n, "Default", so); }},
        {"CLogicManager::ComponentAdd", 5,
         [m, so](const std::string& n) { m->ComponentAdd(n, "TestComponent", so); }},
        {"CLogicManager::ComponentCreate", 5,
         [m, so](const std::string& n) { m->ComponentCreate(n, "TestComponent", so); }},
    };
    // Each row has a different kind of object take the name first, so that the makers are refused
    // across kinds and not just within their own.
    const std::vector<std::pair<const char*, std::function<void()>>> owners = {
        {"component", [m, so] { m->ComponentAdd("Taken", "TestComponent", so); }},
        {"actor", [m, so] { m->ActorAdd("Taken", "TestActor", so); }},
        {"behavior", [m, so] { m->BehaviorAdd("Taken", "Default", so); }},
    };

    for (const auto& owner : owners)
    {
        SCOPED_TRACE(std::string("name taken by a ") + owner.first);
        owner.second();
        // Read after the owner was made, so the comparison below covers the six attempts alone.
        const int made = Made();
        for (const Maker& maker : makers)
            ExpectFailure([&] { maker.make("Taken"); }, maker.code, kNameTaken, maker.function);
        EXPECT_EQ(made, Made()) << "nothing is made for a taken name";
        // Summed over the three registries, the owner must be the only object. This holds
        // whichever registry it sits in.
        EXPECT_EQ(1u, manager->ActorGetAll().size() + manager->BehaviorGetAll().size() +
                          manager->ComponentGetAll().size());
        // Frees the name for the next owner. All three calls are made because the loop does not
        // know the owner's kind, and an empty registry is no error.
        manager->ActorRemoveAll();
        manager->BehaviorRemoveAll();
        manager->ComponentRemoveAll();
    }
}

TEST_F(LogicManager, ASecondGraphOfATakenNameIsRefused)
{
    IGraph* first = manager->GraphAdd("Road", "TestGraph", &script);
    ExpectFailure([&] { manager->GraphAdd("Road", "TestGraph", &script); }, 6,
                  "There is already a graph with the same name registered to the system", "CLogicManager::GraphAdd");
    // The counter stays at 1, so the name is checked before the factory is asked, and the graph
    // that came first remains the registered one.
    EXPECT_EQ(1, graphFactory->created);
    EXPECT_EQ(first, manager->GraphGet("Road"));
}

TEST_F(LogicManager, AFailedCreationLeavesTheManagerAsItWas)
{
    // One failing call with the origin and message of its exception. The code is 5 in both tables
    // and is therefore not a field.
    struct Case
    {
        const char* function;
        const char* text;
        std::function<void()> call;
    };
    CLogicManager* m = manager;
    // No family has a factory for the type Unknown. Actors, behaviors and components can each be
    // made in two ways and graphs in one, hence seven rows.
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
        ExpectFailure(failure.call, 5, failure.text, failure.function);

    // Factories that make nothing; a component factory never makes instances.
    actorFactory->makeNothing = true;
    behaviorFactory->makeNothing = true;
    graphFactory->makeNothing = true;
    // ComponentAdd has no row because CTestComponentFactory has no switch to make it fail. The
    // rows share the name X: had a failed call kept it, a later one would be refused for a taken
    // name and bring the wrong message.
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
    for (const Case& failure : madeNothing)
        ExpectFailure(failure.call, 5, failure.text, failure.function);

    EXPECT_TRUE(manager->ActorGetAll().empty());
    EXPECT_TRUE(manager->BehaviorGetAll().empty());
    EXPECT_TRUE(manager->ComponentGetAll().empty());
    EXPECT_TRUE(manager->GraphGetAll().empty());
}

TEST_F(LogicManager, ABehaviorFactoryThatMakesNoBehaviorGetsItsObjectBack)
{
    // This factory makes a CTestComponent, which is not a behavior. Once registered it belongs to
    // the manager, and the project reset in TearDown deletes it.
    manager->BehaviorFactoryRegister(new CTestComponentFactory("Wrong"));
    ExpectFailure([&] { manager->BehaviorAdd("X", "Wrong", nullptr); }, 5, "Invalid created behavior",
                  "CLogicManager::BehaviorAdd");
    // The factory did return an object, so failing alone would leak it. It goes back through
    // Destroy, and since it never was a behavior there is no uninitialize entry.
    EXPECT_EQ(std::vector<std::string>{"destroy X"}, trace);
    EXPECT_TRUE(manager->BehaviorGetAll().empty());
}

TEST_F(LogicManager, AddedObjectsAreRegisteredByNameAndPostToTheLogicQueue)
{
    // Covers both ways of making actors and behaviors. All the objects get the fixture's scripting
    // object, so the loop below can check that it arrives unchanged.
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
    // Clone was added after Hero and still comes first: the list follows the names and not the
    // order of adding.
    EXPECT_EQ((std::vector<std::string>{"Clone", "Hero"}), NamesOf(manager->ActorGetAll()));
    EXPECT_EQ((std::vector<std::string>{"Brain", "Reflex"}), NamesOf(manager->BehaviorGetAll()));

    // The element type is spelled out because the pointers have different types, and a bare braced
    // list would not compile in a range-based for.
    for (IComponent* object : std::vector<IComponent*>{hero, clone, brain, reflex, gun})
    {
        EXPECT_EQ(manager->GetLogicNotifiable(), object->GetNotifiable()) << object->GetName();
        EXPECT_EQ(&script, object->GetScriptingObject()) << object->GetName();
    }
    EXPECT_EQ(manager->GetLogicNotifiable(), road->GetNotifiable());
    EXPECT_EQ("DefaultLogicQueue", manager->GetLogicNotifiable()->GetName());

    // Here the two ways of making an actor part: ActorAdd gives a plain one, ActorCreate an
    // archetype. Behaviors come out initialized either way.
    EXPECT_FALSE(hero->IsArchetype());
    EXPECT_TRUE(clone->IsArchetype());
    EXPECT_TRUE(clone->GetPersistent()) << "an actor made for an archetype persists";
    EXPECT_TRUE(brain->IsInitialized());
    EXPECT_TRUE(reflex->IsInitialized());
}

TEST_F(LogicManager, LookingUpAMissingObjectFails)
{
    // A lookup by name throws instead of giving null, so a caller that only wants to know whether
    // an object exists must be ready to catch.
    ExpectFailure([&] { manager->ActorGet("None"); }, 5, "There is no actor instance with the supplied name",
                  "CLogicManager::ActorGet");
    ExpectFailure([&] { manager->BehaviorGet("None"); }, 5, "There is no behavior instance with the supplied name",
                  "CLogicManager::BehaviorGet");
    ExpectFailure([&] { manager->ComponentGet("None"); }, 5, "There is no component instance with the supplied name",
                  "CLogicManager::ComponentGet");
    ExpectFailure([&] { manager->GraphGet("None"); }, 5, "There is no graph instance with the supplied name",
                  "CLogicManager::GraphGet");
}

// --- removing objects --------------------------------------------------------------

TEST_F(LogicManager, RemovalHandsTheObjectToItsFactoryByNameOrByPointer)
{
    // Each kind gets two objects, the first to be removed by name and the second by pointer, so
    // both overloads run for all four kinds.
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

    // Actors and components leave one entry each, behaviors two, in the order uninitialize,
    // destroy. For graphs the overloads differ: G1, removed by name, is released and destroyed,
    // while G2, removed by pointer, is just destroyed. That makes 2 + 4 + 2 + 3 = 11 entries.
    const std::vector<std::string> expected = {
        "destroy A1",       "destroy A2", "uninitialize B1", "destroy B1", "uninitialize B2", "destroy B2",
        "destroy C1",       "destroy C2", "release G1",      "destroy G1", "destroy G2"};
    EXPECT_EQ(expected, trace);
    EXPECT_TRUE(manager->ActorGetAll().empty());
    EXPECT_TRUE(manager->BehaviorGetAll().empty());
    EXPECT_TRUE(manager->ComponentGetAll().empty());
    EXPECT_TRUE(manager->GraphGetAll().empty());

    // The objects were removed above, so their names are unknown again and the same calls now
    // throw.
    ExpectFailure([&] { manager->ActorRemove("A1"); }, 5, "There is no actor instance with the supplied name",
                  "CLogicManager::ActorRemove");
    ExpectFailure([&] { manager->BehaviorRemove("B1"); }, 5, "There is no behavior instance with the supplied name",
                  "CLogicManager::BehaviorRemove");
    ExpectFailure([&] { manager->ComponentRemove("C1"); }, 5,
                  "There is no component instance with the supplied name", "CLogicManager::ComponentRemove");
    ExpectFailure([&] { manager->GraphRemove("G1"); }, 5, "There is no graph instance with the supplied name",
                  "CLogicManager::GraphRemove");

    // The casts pick the pointer overload. Unlike an unknown name, a null pointer is not an error.
    manager->ActorRemove(static_cast<IActor*>(nullptr));
    manager->BehaviorRemove(static_cast<IBehavior*>(nullptr));
    manager->ComponentRemove(static_cast<IComponent*>(nullptr));
    manager->GraphRemove(static_cast<IGraph*>(nullptr));
    // The four refused removals before the null calls are covered by this count as well: they too
    // must not have reached a factory.
    EXPECT_EQ(expected.size(), trace.size()) << "removing null does nothing";
}

TEST_F(LogicManager, AnObjectWhoseFactoryIsGoneStaysRegistered)
{
    // A row holds what differs between the kinds. Actors and components are removed by pointer,
    // behaviors and graphs by name, so both overloads meet a vanished factory.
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
    CLogicManager* m = manager;
    // Local copies, since a capture list cannot name members of the fixture. The pointers stay
    // valid through the test because unregistering does not delete a factory.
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
        // From here until the factory is registered again the object cannot be destroyed, as the
        // manager finds no factory for its type.
        kind.unregisterFactory();
        // The object came from this very factory, but the manager goes by its registry and
        // refuses.
        ExpectFailure(kind.remove, 5, kind.text, kind.function);
        EXPECT_EQ(1u, kind.count());
        // "release X" can come only from a graph, so this row of checks matters for the last kind:
        // the factory must be looked up before the graph is released. Graphs have to stay last,
        // because their completed removal writes that entry and later rounds would find it.
        EXPECT_EQ(trace.end(), std::find(trace.begin(), trace.end(), "release X")) << "a refused removal changes nothing";
        kind.registerFactory();
        // The same call that failed now succeeds, so the refusal left the object whole and still
        // registered under its name.
        kind.remove();
        EXPECT_EQ(0u, kind.count());
    }
}

TEST_F(LogicManager, RemoveAllEmptiesEachKindAndUninstancesEveryActorFirst)
{
    // An empty manager is a valid starting point: no call throws and no factory is asked for
    // anything.
    manager->ActorRemoveAll();
    manager->BehaviorRemoveAll();
    manager->ComponentRemoveAll();
    manager->GraphRemoveAll();
    EXPECT_TRUE(trace.empty()) << "nothing happens on an empty manager";

    for (const char* name : {"C", "A", "B"})
        manager->ActorAdd(name, "TestActor", nullptr);
    manager->ActorRemoveAll();
    // Added as C, A, B, the actors are handled by name. The number is the count of registered
    // actors when the entry was written. Had A been destroyed before B was un-instanced, the
    // second entry would read "instanced B 2"; 3 on all three lines shows that the first pass ends
    // before any actor goes.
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
    // These kinds are handled one object at a time: B1 is un-instanced, uninitialized and
    // destroyed before B2 is touched. The 0 reflects that no actor is registered by now. Graphs
    // are not un-instanced and leave only their destroy entries.
    const std::vector<std::string> others = {
        "instanced B1 0", "uninitialize B1", "destroy B1", "instanced B2 0", "uninitialize B2", "destroy B2",
        "instanced K1 0", "destroy K1",      "instanced K2 0", "destroy K2",  "destroy G1",      "destroy G2"};
    EXPECT_EQ(others, trace);
    EXPECT_TRUE(manager->BehaviorGetAll().empty());
    EXPECT_TRUE(manager->ComponentGetAll().empty());
    EXPECT_TRUE(manager->GraphGetAll().empty());
}

/// An actor "Hero" holding the component "Gun" and the behavior "Brain",
/// which is attached to both.
struct CHeroScene
{
    // The constructor adds the objects under fixed names, so a second scene is refused while the
    // objects of the first are registered. The struct only points to them: they belong to the
    // manager and stay there when the scene goes out of scope.
    explicit CHeroScene(CLogicManager& manager)
        : hero(manager.ActorAdd("Hero", "TestActor", nullptr)),
          gun(manager.ComponentAdd("Gun", "TestComponent", nullptr)),
          brain(manager.BehaviorAdd("Brain", "Default", nullptr))
    {
        // These calls set up the links that a removal must undo. Brain alone sits in three places:
        // among the hero's parts, on the gun and on the hero.
        hero->ComponentAdd(gun);
        hero->ComponentAdd(brain);
        gun->AttachBehavior(brain);
        hero->AttachBehavior(brain);
    }

    IActor* hero;
    IComponent* gun;
    IBehavior* brain;
};

TEST_F(LogicManager, AnyRemovalOrderLeavesNothingPointingAtARemovedObject)
{
    // The values index the vector named left, HERO being 0, GUN 1 and BRAIN 2, so its initial
    // elements must keep that order.
    enum Object { HERO, GUN, BRAIN };
    const std::vector<std::vector<Object>> orders = {
        {HERO, GUN, BRAIN}, {GUN, HERO, BRAIN}, {BRAIN, GUN, HERO}, {GUN, BRAIN, HERO}, {BRAIN, HERO, GUN}};
    for (const std::vector<Object>& order : orders)
    {
        SCOPED_TRACE(::testing::PrintToString(order));
        // Rebuilt in each round under the same names. A name still held after the previous round
        // would make this throw.
        CHeroScene scene(*manager);
        std::vector<IComponent*> left = {scene.hero, scene.gun, scene.brain};
        for (Object next : order)
        {
            // Only the address is kept, to search the remaining lists for it. The object itself is
            // deleted a few steps on and must not be read through this pointer.
            IComponent* removed = left[next];
            // Cleared before the checks, so that the loops below visit just the objects that still
            // exist.
            left[next] = nullptr;
            if (next == HERO)
                manager->ActorRemove(scene.hero);
            else if (next == GUN)
                manager->ComponentRemove(scene.gun);
            else
                manager->BehaviorRemove(scene.brain);

            // A removed hero leaves null in its slot, the cast then gives null too and the block
            // is skipped. For the order BRAIN, GUN, HERO it runs twice, after the brain and after
            // the gun.
            if (IActor* hero = dynamic_cast<IActor*>(left[HERO]))
            {
                // Held in a variable so that begin and end come from one list, even if the getter
                // returns a new one per call.
                const std::list<IComponent*> parts = hero->ComponentGetAll();
                EXPECT_EQ(parts.end(), std::find(parts.begin(), parts.end(), removed)) << "still in the actor";
            }
            for (IComponent* holder : left)
                if (holder != nullptr)
                {
                    // The search can only match when a behavior was removed. In the other steps it
                    // holds trivially, and the update below is what tests the links.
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
    // The removals go through the manager, which must also take the objects out of the hero that
    // holds them.
    manager->ComponentRemove(scene.gun);
    manager->BehaviorRemove(scene.brain);
    EXPECT_TRUE(scene.hero->ComponentGetAll().empty());
    // Drops the destroy entries, so that the comparison below sees just what the hero does by
    // itself.
    trace.clear();
    scene.hero->SetInstanced(false);
    scene.hero->Update(10);
    // A part still in the hero's list would be passed the calls and add lines of its own. The 1 is
    // the hero, the one actor registered.
    EXPECT_EQ((std::vector<std::string>{"instanced Hero 1", "update Hero"}), trace) << "the actor walks no freed part";
}

TEST_F(LogicManager, ARemovedActorLeavesNoArchetypeLinkBehind)
{
    for (bool archetypeFirst : {true, false})
    {
        SCOPED_TRACE(archetypeFirst ? "archetype removed first" : "made actor removed first");
        IActor* archetype = manager->ActorAdd("Archetype", "TestActor", nullptr);
        IActor* hero = manager->ActorAdd("Hero", "TestActor", nullptr);
        // Links the two in both directions: the hero gets a parent and the archetype a child.
        hero->SetArchetypeParent(archetype);

        // The object that survives the first removal. As the hero it must have lost its parent, as
        // the archetype its child; the other of the two checks holds from the start.
        IActor* left = archetypeFirst ? hero : archetype;
        manager->ActorRemove(archetypeFirst ? archetype : hero);
        EXPECT_EQ(left->GetArchetypeParent(), nullptr);
        EXPECT_TRUE(left->GetArchetypeChildren().empty());
        left->ForwardToParents(nullptr, nullptr, nullptr);   // reaches no removed actor
        // Empties the manager for the next round, which adds both names again.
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
    // CBase is the type that actors, behaviors, components and graphs share, so one table can
    // serve them. remove casts back to the type that the manager's method takes.
    struct Kind
    {
        const char* name;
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
        // Renaming changes the object and not the key it was registered under. A removal that
        // looked for New would miss the entry, and the registry would keep a pointer to a deleted
        // object.
        object->SetName("New");
        kind.remove(object);
        EXPECT_EQ(0u, kind.count());
        manager->Update(10);   // an updated kind's walk has let it go too
        // Uses Old a second time. If the first removal had left that entry behind, the add would
        // be refused for a taken name.
        kind.remove(kind.add());   // the old name is free again
    }
    // The updates ran after the removals, so the renamed object must not have been reached by any
    // of them.
    EXPECT_EQ(0, std::count(trace.begin(), trace.end(), "update New"));
}

TEST_F(LogicManager, APartThatRemovesItselfAndASiblingDuringItsActorsUpdateIsNotReachedAgain)
{
    CHeroScene scene(*manager);
    IComponent* ammo = manager->ComponentAdd("Ammo", "TestComponent", nullptr);
    // The third part of the hero, after Gun and Brain.
    scene.hero->ComponentAdd(ammo);
    CLogicManager* m = manager;
    // Runs in the middle of the hero's walk over its parts and takes two of them out, among them
    // the one being visited. The walk must cope with its list shrinking under it.
    onUpdate = [m](IComponent* object) {
        if (object->GetName() != "Ammo")
            return;
        // object is deleted by this call, and the next statement no longer uses it. It gets by
        // with m and finds the behavior by name.
        m->ComponentRemove(object);
        m->BehaviorRemove(m->BehaviorGet("Brain"));
    };

    manager->Update(10);
    // Ammo is reached before Gun although it was added later. Brain was still waiting when it was
    // removed, so no "update Brain" follows, and the walk goes on to Gun, which is updated once.
    EXPECT_EQ((std::vector<std::string>{"update Hero", "update Ammo", "destroy Ammo", "uninitialize Brain",
                                        "destroy Brain", "update Gun"}),
              trace);
    EXPECT_EQ(std::list<IComponent*>{scene.gun}, scene.hero->ComponentGetAll());
}

TEST_F(LogicManager, ReleasingEverythingDeletesObjectsGraphsFactoriesAndQueuedEvents)
{
    // Reports its deletion through a reference, so the counter must live longer than the event. In
    // the constructor the name destroyed inside the parentheses means the parameter, outside it
    // the member, which ends up referring to the caller's int.
    struct CountedEvent : Core::CEvent
    {
        explicit CountedEvent(int& destroyed) : destroyed(destroyed) {}
        ~CountedEvent() override { ++destroyed; }
        int& destroyed;
    };
    int destroyed = 0;
    CHeroScene scene(*manager);
    manager->GraphAdd("Road", "TestGraph", nullptr);
    manager->GraphNodeAdd("Crossing");
    manager->ComponentRegisterForKeyboardInput(scene.gun);
    // A local object that the manager is merely pointed to. ReleaseAll must forget the entry
    // without deleting the container.
    Core::IPersistentContainer state;
    manager->GetPersistentActors().AddInstance("Old", &state);
    // No update or dispatch follows, so the event is still queued when everything is released. The
    // queue owns it by then and has to delete it.
    scene.brain->PostEvent(new CountedEvent(destroyed));
    const int deletedBefore = deletedFactories;

    manager->ReleaseAll();

    EXPECT_EQ(1, destroyed);
    // The four factories the fixture registered are deleted, so Made and the fixture's factory
    // pointers are off limits now. TearDown still works because it goes through the manager alone.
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

// --- input and collision lists -----------------------------------------------------

TEST_F(LogicManager, InputListsKeepEveryRegistrationAndTheFlagFollowsIt)
{
    // The three input kinds have the same operations under different method names; a row maps them
    // to common ones. raiseFlag sets the object's flag without going through the manager.
    struct List
    {
        const char* name;
        std::function<void(IComponent*)> registerFor;
        std::function<void(IComponent*)> unregisterFor;
        std::function<std::vector<IComponent*>()> listed;
        std::function<bool(IComponent*)> flag;
        std::function<void(IComponent*)> raiseFlag;
    };
    CLogicManager* m = manager;
    const std::vector<List> lists = {
        {"keyboard", [m](IComponent* c) { m->ComponentRegisterForKeyboardInput(c); },
         [m](IComponent* c) { m->ComponentUnregisterForKeyboardInput(c); },
         [m] { return m->GetKeyboardInputComponents(); }, [](IComponent* c) { return c->GetAcceptKeyboardInput(); },
         [](IComponent* c) { c->SetAcceptKeyboardInput(true); }},
        {"mouse", [m](IComponent* c) { m->ComponentRegisterForMouseInput(c); },
         [m](IComponent* c) { m->ComponentUnregisterForMouseInput(c); }, [m] { return m->GetMouseInputComponents(); },
         [](IComponent* c) { return c->GetAcceptMouseInput(); }, [](IComponent* c) { c->SetAcceptMouseInput(true); }},
        {"joystick", [m](IComponent* c) { m->ComponentRegisterForJoystickInput(c); },
         [m](IComponent* c) { m->ComponentUnregisterForJoystickInput(c); },
         [m] { return m->GetJoystickInputComponents(); }, [](IComponent* c) { return c->GetAcceptJoystickInput(); },
         [](IComponent* c) { c->SetAcceptJoystickInput(true); }},
    };
    IComponent* twice = manager->ComponentAdd("Twice", "TestComponent", nullptr);
    IComponent* other = manager->ComponentAdd("Other", "TestComponent", nullptr);
    IComponent* stranger = manager->ComponentAdd("Stranger", "TestComponent", nullptr);

    for (const List& list : lists)
    {
        SCOPED_TRACE(list.name);
        // Registering does not check for duplicates, so the third call adds a second entry for
        // twice.
        list.registerFor(twice);
        list.registerFor(other);
        list.registerFor(twice);
        EXPECT_EQ((std::vector<IComponent*>{twice, other, twice}), list.listed());
        EXPECT_TRUE(list.flag(twice));

        // The list goes from twice, other, twice to other, twice: one entry per call, from the
        // front. The flag is lowered even though an entry remains, so code that reads it cannot
        // conclude that the object is gone from the list.
        list.unregisterFor(twice);
        EXPECT_EQ((std::vector<IComponent*>{other, twice}), list.listed()) << "the first goes";
        EXPECT_FALSE(list.flag(twice));

        // Stranger carries the flag but no entry. Unregistering must look for the entry first and
        // touch the flag only if it finds one.
        list.raiseFlag(stranger);
        list.unregisterFor(stranger);
        EXPECT_TRUE(list.flag(stranger)) << "an object that is not listed is left alone";
        EXPECT_EQ(2u, list.listed().size());
    }
}

TEST_F(LogicManager, CollisionListsKeepRegistrationOrder)
{
    IComponent* a = manager->ComponentAdd("A", "TestComponent", nullptr);
    IComponent* b = manager->ComponentAdd("B", "TestComponent", nullptr);
    IComponent* c = manager->ComponentAdd("C", "TestComponent", nullptr);
    for (IComponent* geometry : {a, b, c})
        manager->GeometryComponentRegisterForGeneralCollider(geometry);
    // The result counts the entries that remain, here a and c. For an object that is not listed
    // the list keeps its length and the same number comes back.
    EXPECT_EQ(2, manager->GeometryComponentUnregisterFromGeneralCollider(b));
    EXPECT_EQ((std::vector<IComponent*>{a, c}), manager->GetGeneralColliderComponents());
    EXPECT_EQ(2, manager->GeometryComponentUnregisterFromGeneralCollider(b)) << "not listed: nothing changes";

    IActor* hero = manager->ActorAdd("Hero", "TestActor", nullptr);
    // Actors have a collider list of their own, and as with input the flag on the actor follows it
    // up and down.
    manager->ActorRegisterForGeneralCollider(hero);
    EXPECT_TRUE(hero->GetAcceptGeneralColliderCallback());
    manager->ActorUnregisterFromGeneralCollider(hero);
    EXPECT_FALSE(hero->GetAcceptGeneralColliderCallback());
    EXPECT_TRUE(manager->GetGeneralColliderActors().empty());
}

TEST_F(LogicManager, ARemovedObjectLeavesEveryInputAndCollisionList)
{
    IComponent* gun = manager->ComponentAdd("Gun", "TestComponent", nullptr);
    IComponent* keep = manager->ComponentAdd("Keep", "TestComponent", nullptr);
    IActor* hero = manager->ActorAdd("Hero", "TestActor", nullptr);
    IBehavior* brain = manager->BehaviorAdd("Brain", "Default", nullptr);
    // Gun stands at both ends, so each input list gets five entries with gun first and last.
    // Unregistering would take out just one of them; removing the object must take out both.
    for (IComponent* object : std::vector<IComponent*>{gun, keep, hero, brain, gun})
    {
        manager->ComponentRegisterForKeyboardInput(object);
        manager->ComponentRegisterForMouseInput(object);
        manager->ComponentRegisterForJoystickInput(object);
    }
    // The same pattern for the collider lists: gun around keep, and the hero twice in the list of
    // actors.
    manager->GeometryComponentRegisterForGeneralCollider(gun);
    manager->GeometryComponentRegisterForGeneralCollider(keep);
    manager->GeometryComponentRegisterForGeneralCollider(gun);
    manager->ActorRegisterForGeneralCollider(hero);
    manager->ActorRegisterForGeneralCollider(hero);

    manager->ComponentRemove(gun);
    manager->ActorRemove(hero);
    manager->BehaviorRemove(brain);

    // Keep was in the middle of each list and must come through untouched, which rules out a
    // removal that simply clears the lists.
    const std::vector<IComponent*> onlyKeep = {keep};
    EXPECT_EQ(onlyKeep, manager->GetKeyboardInputComponents());
    EXPECT_EQ(onlyKeep, manager->GetMouseInputComponents());
    EXPECT_EQ(onlyKeep, manager->GetJoystickInputComponents());
    EXPECT_EQ(onlyKeep, manager->GetGeneralColliderComponents());
    EXPECT_TRUE(manager->GetGeneralColliderActors().empty());
}

// --- resets and persistence -----------------------------------------------------------

TEST_F(LogicManager, PersistentStateIsSetAsideOverASceneChangeAndFoundAgainByName)
{
    Core::IPersistentContainer heroState, ghostState, brainState, gunState;
    // Each object is paired with the container it will carry. The containers are locals, so their
    // addresses stay the same over the scene change and can be compared afterwards.
    const std::vector<std::pair<IComponent*, Core::IPersistentContainer*>> persistent = {
        {manager->ActorAdd("Hero", "TestActor", nullptr), &heroState},
        {manager->ActorAdd("Ghost", "TestActor", nullptr), &ghostState},
        {manager->BehaviorAdd("Brain", "Default", nullptr), &brainState},
        {manager->ComponentAdd("Gun", "TestComponent", nullptr), &gunState},
        {manager->ActorAdd("Bare", "TestActor", nullptr), nullptr},   // persistent, nothing to keep
    };
    for (const auto& object : persistent)
    {
        object.first->SetPersistent(true);
        object.first->SetPersistentContainer(object.second);
    }
    manager->ActorAdd("Plain", "TestActor", nullptr);
    manager->GraphAdd("Road", "TestGraph", nullptr);
    // Made without the manager and without a factory, and known to it only through the lists.
    // Removing objects cannot take it out, so the reset has to clear the lists as a whole.
    CTestComponent outsider("Outsider", nullptr, "TestComponent", nullptr);
    manager->ComponentRegisterForKeyboardInput(&outsider);
    manager->GeometryComponentRegisterForGeneralCollider(&outsider);

    trace.clear();
    manager->ResetScene();
    // Searches for each entry separately, so the order of saving stays open, while each of the
    // four must be there.
    for (const char* saved : {"save Gun", "save Ghost", "save Hero", "save Brain"})
        EXPECT_NE(trace.end(), std::find(trace.begin(), trace.end(), saved)) << saved;
    EXPECT_TRUE(manager->ActorGetAll().empty());
    EXPECT_TRUE(manager->BehaviorGetAll().empty());
    EXPECT_TRUE(manager->ComponentGetAll().empty());
    EXPECT_TRUE(manager->GraphGetAll().empty());
    EXPECT_TRUE(manager->GetKeyboardInputComponents().empty());
    EXPECT_TRUE(manager->GetGeneralColliderComponents().empty());
    EXPECT_TRUE(outsider.GetAcceptKeyboardInput()) << "the reset leaves the flags alone";
    // Two of four actors have an entry: Bare has no container to keep, and Plain was not made
    // persistent.
    EXPECT_EQ((std::list<std::string>{"Ghost", "Hero"}), manager->GetPersistentActors().GetKeys());
    EXPECT_EQ(&heroState, manager->GetPersistentActors().GetInstance("Hero"));

    // The new scene has Hero, Brain and Gun again, and Bare, but no Ghost.
    IActor* hero = manager->ActorAdd("Hero", "TestActor", nullptr);
    IBehavior* brain = manager->BehaviorAdd("Brain", "Default", nullptr);
    IComponent* gun = manager->ComponentAdd("Gun", "TestComponent", nullptr);
    IActor* bare = manager->ActorAdd("Bare", "TestActor", nullptr);
    trace.clear();
    TestSupport::CMemoryLog log;
    manager->RestorePersistentObjects(&log);

    // The order is components, actors, behaviors. The new objects were not marked persistent: the
    // matching name is enough to get the old container back and have it loaded.
    EXPECT_EQ((std::vector<std::string>{"load Gun", "load Hero", "load Brain"}), trace);
    EXPECT_EQ(&heroState, hero->GetPersistentContainer());
    EXPECT_EQ(&brainState, brain->GetPersistentContainer());
    EXPECT_EQ(&gunState, gun->GetPersistentContainer());
    EXPECT_EQ(nullptr, bare->GetPersistentContainer());
    const std::vector<TestSupport::CMemoryLog::Line> lines = log.Lines();
    // Stops the test if the count is wrong, because the next checks read lines[0].
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ("The actor instance 'Ghost' was declared as persistent but we can't find any definition for it into "
              "the new scene\n",
              lines[0].first);
    EXPECT_EQ(Core::LMT_WARNING, lines[0].second);
    // The entries go whether or not an object was found, Ghost's included, so a second restore
    // would find nothing.
    EXPECT_EQ(0, manager->GetPersistentActors().GetSize());
    EXPECT_EQ(0, manager->GetPersistentBehaviors().GetSize());
    EXPECT_EQ(0, manager->GetPersistentComponents().GetSize());
}

TEST_F(LogicManager, EveryMissingKindIsReportedAndAnEmptyNameDoesNotHideTheOthers)
{
    Core::IPersistentContainer state;
    manager->GetPersistentComponents().AddInstance("", &state);
    manager->GetPersistentComponents().AddInstance("Gun", &state);
    manager->GetPersistentBehaviors().AddInstance("Brain", &state);
    TestSupport::CMemoryLog log;
    manager->RestorePersistentObjects(&log);

    const std::vector<std::string> lines = log.Texts();
    // Starts with the closing quote of the name: "'Gun" plus this text gives 'Gun' was declared as
    // persistent.
    const std::string tail = "' was declared as persistent but we can't find any definition for it into the new scene\n";
    // No object exists, so each entry gets its own line. Components come before behaviors, and one
    // miss does not end the pass.
    EXPECT_EQ((std::vector<std::string>{"The component instance '" + tail, "The component instance 'Gun" + tail,
                                        "The behavior instance 'Brain" + tail}),
              lines);

    manager->GetPersistentActors().AddInstance("Hero", &state);
    manager->RestorePersistentObjects(nullptr);
    EXPECT_EQ(0, manager->GetPersistentActors().GetSize()) << "without a log the entries still go";
}

TEST_F(LogicManager, AProjectResetRemovesObjectsAndFactoriesButKeepsGraphs)
{
    Core::IPersistentContainer state;
    manager->GetPersistentActors().AddInstance("Old", &state);
    // Adding and linking write nothing to trace, so the comparison below can start from an empty
    // log without clearing it.
    CHeroScene scene(*manager);   // the actor holds the component and the behavior
    IGraph* road = manager->GraphAdd("Road", "TestGraph", nullptr);
    manager->GraphFactoryUnregister("TestGraph");   // kept out of the reset, to remove the graph afterwards
    const int deletedBefore = deletedFactories;

    manager->ResetProject();
    // Behaviors are removed first, then components, then actors. The 1 is Hero, still registered
    // while Brain and Gun are un-instanced. When his turn comes he has no parts left, so no entry
    // of theirs follows his.
    EXPECT_EQ((std::vector<std::string>{"instanced Brain 1", "uninitialize Brain", "destroy Brain",
                                        "instanced Gun 1", "destroy Gun", "instanced Hero 1", "destroy Hero"}),
              trace);
    // The actor, behavior and component factories. The graph factory had left the manager before
    // the reset and is still alive.
    EXPECT_EQ(deletedBefore + 3, deletedFactories);
    EXPECT_TRUE(manager->ActorGetRegisteredTypes().empty());
    EXPECT_TRUE(manager->BehaviorGetRegisteredTypes().empty());
    EXPECT_TRUE(manager->ComponentGetRegisteredTypes().empty());
    EXPECT_EQ(0, manager->GetPersistentActors().GetSize());
    EXPECT_EQ(std::list<IGraph*>{road}, manager->GraphGetAll());

    // Hands the factory back to the manager, because TearDown needs it to remove Road and then
    // deletes it with the rest.
    manager->GraphFactoryRegister(graphFactory);
}

}
