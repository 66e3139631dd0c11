// The logic manager's factory registries: one factory per type in each
// family, the types each lists, and what unregistering and removing all do.

#include "tests/logic/LogicManagerFixture.h"

namespace
{

/// One factory family seen through the same operations.
struct Family
{
    // Also the middle part of the expected function name: "Actor" gives
    // "CLogicManager::ActorFactoryRegister".
    const char* name;
    // The new factory belongs to the caller until it has been registered.
    std::function<Core::CBase*(const std::string&)> make;
    // Casts down to the interface of the family. A factory of the wrong family would become null
    // in the cast and reach the manager as such.
    std::function<void(Core::CBase*)> registerFactory;
    std::function<void(const std::string&)> unregister;
    std::function<Core::CBase*(const std::string&)> get;
    std::function<std::vector<Core::CBase*>()> getAll;
    std::function<std::list<std::string>()> types;
    std::function<void()> removeAll;
    const char* duplicateText;
    std::list<std::string> fixtureTypes;   ///< what the fixture registered in this family
};

// A list of F* does not convert to a list of CBase*, so the pointers are converted one by one into
// a vector. Their order is kept, which the check of the first element relies on.
template <class F>
std::vector<Core::CBase*> AsBases(const std::list<F*>& factories)
{
    return std::vector<Core::CBase*>(factories.begin(), factories.end());
}

TEST_F(LogicManager, EachFactoryFamilyKeepsOneFactoryPerTypeListsItsOwnTypesAndDeletesOnRemoveAll)
{
    CLogicManager* m = manager;
    // The Behavior row uses CTestComponentFactory because CTestBehaviorFactory takes no type name,
    // and the test needs factories of freely chosen types.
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
        // Zulu is registered before Alpha, so a list in order of registration would fail the order
        // check below.
        Core::CBase* zulu = family.make("Zulu");
        Core::CBase* alpha = family.make("Alpha");
        family.registerFactory(zulu);
        family.registerFactory(alpha);

        // The refused factory is not taken over by the manager, so the test deletes it itself. It
        // does so before deletedBefore is read, which keeps that deletion out of the later sums.
        Core::CBase* second = family.make("Alpha");
        ExpectFailure([&] { family.registerFactory(second); },
                      Core::CCoreException::E_ALREADY_EXISTS, family.duplicateText,
                      std::string("CLogicManager::") + family.name + "FactoryRegister");
        EXPECT_EQ(alpha, family.get("Alpha")) << "the first factory of a type stays";
        delete second;

        // For the actors this gives "Alpha", "TestActor", "Zulu". A type from another family in
        // the list would break the equality.
        std::list<std::string> expectedTypes = family.fixtureTypes;
        expectedTypes.push_back("Alpha");
        expectedTypes.push_back("Zulu");
        expectedTypes.sort();
        EXPECT_EQ(expectedTypes, family.types()) << "each family lists its own types, in order";
        EXPECT_EQ(alpha, family.getAll().front());
        EXPECT_EQ(nullptr, family.get("Nothing"));

        // Unregistering an unknown type does nothing and does not throw.
        family.unregister("Nothing");
        EXPECT_EQ(expectedTypes.size(), family.types().size());
        const int deletedBefore = deletedFactories;
        family.unregister("Zulu");
        EXPECT_EQ(nullptr, family.get("Zulu"));
        EXPECT_EQ(deletedBefore, deletedFactories) << "an unregistered factory is handed back, not deleted";
        // Unregistering passes ownership back to the caller. This deletion is the 1 in the sum
        // below.
        delete zulu;

        // Read before removeAll empties the list. Two factories remain, Alpha and the fixture's
        // own, so the counter must end at deletedBefore + 1 + 2. From then on the fixture's
        // pointer to its factory of this family dangles, so Made() must not be called after this
        // point.
        const int registered = static_cast<int>(family.types().size());
        family.removeAll();
        EXPECT_EQ(deletedBefore + 1 + registered, deletedFactories);
        EXPECT_TRUE(family.types().empty());
    }
}

// A null factory is ignored without an exception, and the fixture's "TestActor" stays the only
// type listed.
TEST_F(LogicManager, ANullFactoryIsNotRegistered)
{
    manager->ActorFactoryRegister(nullptr);
    EXPECT_EQ(std::list<std::string>{"TestActor"}, manager->ActorGetRegisteredTypes());
}

}
