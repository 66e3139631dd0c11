// The logic manager's project and scene resets and the hand-over of
// persistent state from one scene to the next.

#include "tests/logic/LogicManagerFixture.h"

#include "tests/support/MemoryLog.h"

namespace
{

// Follows persistent objects through ResetScene, which saves them and sets their containers aside
// by name, and RestorePersistentObjects, which gives those containers to objects of the same names
// and then forgets them. Between the two calls the test adds the objects of the new scene; a name
// that does not come back is logged as a warning. The last test turns to ResetProject, which drops
// set-aside states, objects and three kinds of factory but leaves graphs alone. The containers are
// locals of the tests, so the manager borrows them and must not delete them.
TEST_F(LogicManager, PersistentStateIsSetAsideOverASceneChangeAndFoundAgainByName)
{
    Core::IPersistentContainer heroState, ghostState, brainState, gunState;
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
    // Made on the stack and known to the manager only through the two lists below. Removing the
    // manager's objects cannot take it out, so the empty lists after the reset show that they are
    // cleared as a whole.
    CTestComponent outsider("Outsider", nullptr, "TestComponent", nullptr);
    manager->ComponentRegisterForKeyboardInput(&outsider);
    manager->GeometryComponentRegisterForGeneralCollider(&outsider);

    trace.clear();
    manager->ResetScene();
    // Looks for each entry by itself, so the order of saving is left open.
    for (const char* saved : {"save Gun", "save Ghost", "save Hero", "save Brain"})
        EXPECT_NE(trace.end(), std::find(trace.begin(), trace.end(), saved)) << saved;
    EXPECT_TRUE(manager->ActorGetAll().empty());
    EXPECT_TRUE(manager->BehaviorGetAll().empty());
    EXPECT_TRUE(manager->ComponentGetAll().empty());
    EXPECT_TRUE(manager->GraphGetAll().empty());
    EXPECT_TRUE(manager->GetKeyboardInputComponents().empty());
    EXPECT_TRUE(manager->GetGeneralColliderComponents().empty());
    EXPECT_TRUE(outsider.GetAcceptKeyboardInput()) << "the reset leaves the flags alone";
    // Bare is persistent but has no container, and Plain is not persistent, so neither has an
    // entry here.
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

    // Components are restored first, then actors, then behaviors. Bare gets no load because
    // nothing was set aside for it.
    EXPECT_EQ((std::vector<std::string>{"load Gun", "load Hero", "load Brain"}), trace);
    EXPECT_EQ(&heroState, hero->GetPersistentContainer());
    EXPECT_EQ(&brainState, brain->GetPersistentContainer());
    EXPECT_EQ(&gunState, gun->GetPersistentContainer());
    EXPECT_EQ(nullptr, bare->GetPersistentContainer());
    const std::vector<TestSupport::CMemoryLog::Line> lines = log.Lines();
    // An ASSERT, because lines[0] is read next and would not exist in an empty log.
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ("Logic - The actor instance 'Ghost' was declared as persistent but we can't find any definition for it into "
              "the new scene\n",
              lines[0].first);
    EXPECT_EQ(Core::LMT_WARNING, lines[0].second);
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
    // Begins with the closing quote, so "'Gun" followed by the tail reads 'Gun' was declared as
    // persistent.
    const std::string tail = "' was declared as persistent but we can't find any definition for it into the new scene\n";
    // One call reports all the missing objects, components ahead of behaviors.
    EXPECT_EQ((std::vector<std::string>{"Logic - The component instance '" + tail,
                                        "Logic - The component instance 'Gun" + tail,
                                        "Logic - The behavior instance 'Brain" + tail}),
              lines);

    manager->GetPersistentActors().AddInstance("Hero", &state);
    manager->RestorePersistentObjects(nullptr);
    EXPECT_EQ(0, manager->GetPersistentActors().GetSize()) << "without a log the entries still go";
}

TEST_F(LogicManager, AProjectResetRemovesObjectsAndFactoriesButKeepsGraphs)
{
    Core::IPersistentContainer state;
    manager->GetPersistentActors().AddInstance("Old", &state);
    CHeroScene scene(*manager);   // the actor holds the component and the behavior
    IGraph* road = manager->GraphAdd("Road", "TestGraph", nullptr);
    manager->GraphFactoryUnregister("TestGraph");   // kept out of the reset, to remove the graph afterwards
    const int deletedBefore = deletedFactories;

    manager->ResetProject();
    // Behaviors go first, then components, then actors. The 1 on each line is Hero, who is still
    // registered when the others are un-instanced.
    EXPECT_EQ((std::vector<std::string>{"instanced Brain 1", "uninitialize Brain", "destroy Brain",
                                        "instanced Gun 1", "destroy Gun", "instanced Hero 1", "destroy Hero"}),
              trace);
    // Three and not four, since the graph factory was taken out before the reset.
    EXPECT_EQ(deletedBefore + 3, deletedFactories);
    EXPECT_TRUE(manager->ActorGetRegisteredTypes().empty());
    EXPECT_TRUE(manager->BehaviorGetRegisteredTypes().empty());
    EXPECT_TRUE(manager->ComponentGetRegisteredTypes().empty());
    EXPECT_EQ(0, manager->GetPersistentActors().GetSize());
    EXPECT_EQ(std::list<IGraph*>{road}, manager->GraphGetAll());

    // Removing Road needs its factory, so it goes back in for the fixture's cleanup, which also
    // deletes it.
    manager->GraphFactoryRegister(graphFactory);
}

}
