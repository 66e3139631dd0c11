// Making objects through the logic manager: names unique across the kinds,
// refusals that leave the manager as it was, and what an added object is
// registered and linked to.

#include "tests/logic/LogicManagerFixture.h"

namespace
{

TEST_F(LogicManager, NamesAreUniqueAcrossActorsBehaviorsAndComponents)
{
    struct Maker
    {
        const char* function;
        int code;   ///< the operations that make objects for an instance refuse with "already exists"
        std::function<void(const std::string&)> make;
    };
    CLogicManager* m = manager;
    TorvaneApi::IScriptingObject* so = &script;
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
        const int made = Made();
        for (const Maker& maker : makers)
            ExpectFailure([&] { maker.make("Taken"); }, maker.code, kNameTaken, maker.function);
        EXPECT_EQ(made, Made()) << "nothing is made for a taken name";
        EXPECT_EQ(1u, manager->ActorGetAll().size() + manager->BehaviorGetAll().size() +
                          manager->ComponentGetAll().size());
        manager->ActorRemoveAll();
        manager->BehaviorRemoveAll();
        manager->ComponentRemoveAll();
    }
}

TEST_F(LogicManager, ASecondGraphOfATakenNameIsRefused)
{
    IGraph* first = manager->GraphAdd("Road", "TestGraph", &script);
    ExpectFailure([&] { manager->GraphAdd("Road", "TestGraph", &script); }, Core::CCoreException::E_ALREADY_EXISTS,
                  "There is already a graph with the same name registered to the system", "CLogicManager::GraphAdd");
    EXPECT_EQ(1, graphFactory->created);
    EXPECT_EQ(first, manager->GraphGet("Road"));
}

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
    behaviorFactory->makeNothing = true;
    graphFactory->makeNothing = true;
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
        ExpectFailure(failure.call, Core::CCoreException::E_ITEM_NOT_FOUND, failure.text, failure.function);

    EXPECT_TRUE(manager->ActorGetAll().empty());
    EXPECT_TRUE(manager->BehaviorGetAll().empty());
    EXPECT_TRUE(manager->ComponentGetAll().empty());
    EXPECT_TRUE(manager->GraphGetAll().empty());
}

TEST_F(LogicManager, ABehaviorFactoryThatMakesNoBehaviorGetsItsObjectBack)
{
    manager->BehaviorFactoryRegister(new CTestComponentFactory("Wrong"));
    ExpectFailure([&] { manager->BehaviorAdd("X", "Wrong", nullptr); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "Invalid created behavior",
                  "CLogicManager::BehaviorAdd");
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
    EXPECT_EQ((std::vector<std::string>{"Clone", "Hero"}), NamesOf(manager->ActorGetAll()));
    EXPECT_EQ((std::vector<std::string>{"Brain", "Reflex"}), NamesOf(manager->BehaviorGetAll()));

    for (IComponent* object : std::vector<IComponent*>{hero, clone, brain, reflex, gun})
    {
        EXPECT_EQ(manager->GetLogicNotifiable(), object->GetNotifiable()) << object->GetName();
        EXPECT_EQ(&script, object->GetScriptingObject()) << object->GetName();
    }
    EXPECT_EQ(manager->GetLogicNotifiable(), road->GetNotifiable());
    EXPECT_EQ("DefaultLogicQueue", manager->GetLogicNotifiable()->GetName());

    EXPECT_FALSE(hero->IsArchetype());
    EXPECT_TRUE(clone->IsArchetype());
    EXPECT_TRUE(clone->GetPersistent()) << "an actor made for an archetype persists";
    EXPECT_TRUE(brain->IsInitialized());
    EXPECT_TRUE(reflex->IsInitialized());
}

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
