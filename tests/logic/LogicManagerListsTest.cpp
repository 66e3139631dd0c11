// The logic manager's input and collision lists: registrations kept in
// order, the objects' flags following them, removed objects leaving them.

#include "tests/logic/LogicManagerFixture.h"

namespace
{

// Drives the keyboard, mouse and joystick lists and the general collider lists of one manager
// through registering, unregistering and removing. Unregistering takes out one entry, the first,
// while removing an object from the manager takes out all of its entries. The first test puts the
// three input kinds into a table of lambdas and runs one sequence over them; the others call the
// manager directly. The objects come from the manager's own Add methods, so the last test can
// remove them through it and look at what the lists still hold.
TEST_F(LogicManager, InputListsKeepEveryRegistrationAndTheFlagFollowsIt)
{
    struct List
    {
        const char* name;
        std::function<void(IComponent*)> registerFor;
        std::function<void(IComponent*)> unregisterFor;
        // Returns a copy, so each call shows the list as it stands at that moment.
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

    // The same three objects serve all rounds. What a round leaves behind, other and twice in its
    // list, does not disturb the next one, because each input kind has a list and a flag of its
    // own.
    for (const List& list : lists)
    {
        SCOPED_TRACE(list.name);
        list.registerFor(twice);
        list.registerFor(other);
        list.registerFor(twice);
        EXPECT_EQ((std::vector<IComponent*>{twice, other, twice}), list.listed());
        EXPECT_TRUE(list.flag(twice));

        // From twice, other, twice the first entry goes, which leaves other, twice. The flag drops
        // although one entry remains, so a lowered flag does not mean that the object is unlisted.
        list.unregisterFor(twice);
        EXPECT_EQ((std::vector<IComponent*>{other, twice}), list.listed()) << "the first goes";
        EXPECT_FALSE(list.flag(twice));

        // The flag is raised without a registration, so an unregister that lowered it before
        // searching the list would show here.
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
    // The return value is the number of entries left: three minus one gives 2, and the repeated
    // call below finds nothing to take and gives 2 again.
    EXPECT_EQ(2, manager->GeometryComponentUnregisterFromGeneralCollider(b));
    EXPECT_EQ((std::vector<IComponent*>{a, c}), manager->GetGeneralColliderComponents());
    EXPECT_EQ(2, manager->GeometryComponentUnregisterFromGeneralCollider(b)) << "not listed: nothing changes";

    IActor* hero = manager->ActorAdd("Hero", "TestActor", nullptr);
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
    // Gun comes twice, so each input list holds five entries: gun, keep, hero, brain, gun. A
    // removal that stopped at the first match would leave a pointer to a deleted component at the
    // end.
    for (IComponent* object : std::vector<IComponent*>{gun, keep, hero, brain, gun})
    {
        manager->ComponentRegisterForKeyboardInput(object);
        manager->ComponentRegisterForMouseInput(object);
        manager->ComponentRegisterForJoystickInput(object);
    }
    manager->GeometryComponentRegisterForGeneralCollider(gun);
    manager->GeometryComponentRegisterForGeneralCollider(keep);
    manager->GeometryComponentRegisterForGeneralCollider(gun);
    manager->ActorRegisterForGeneralCollider(hero);
    manager->ActorRegisterForGeneralCollider(hero);

    manager->ComponentRemove(gun);
    manager->ActorRemove(hero);
    manager->BehaviorRemove(brain);

    const std::vector<IComponent*> onlyKeep = {keep};
    EXPECT_EQ(onlyKeep, manager->GetKeyboardInputComponents());
    EXPECT_EQ(onlyKeep, manager->GetMouseInputComponents());
    EXPECT_EQ(onlyKeep, manager->GetJoystickInputComponents());
    EXPECT_EQ(onlyKeep, manager->GetGeneralColliderComponents());
    EXPECT_TRUE(manager->GetGeneralColliderActors().empty());
}

}
