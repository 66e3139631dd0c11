// The logic API object: forwarding to the logic manager (results and
// failures unchanged), the lock, the property operations of an object with
// no properties, free names, and picking the actor that owns a scene or
// physics object.
//
// The manager is a process-wide singleton: every test starts from an empty
// manager and leaves it empty.

#include "tests/support/LogicFakes.h"

#include "logic/Actor.h"
#include "logic/BehaviorFactory.h"
#include "logic/Component.h"
#include "logic/LogicAPIInterface.h"
#include "logic/LogicManager.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Physics.h>

#include <gtest/gtest.h>
#include "tests/support/ThrownException.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Axilane;

using TorvaneApi::IActor;
using TorvaneApi::IComponent;

namespace
{

using TestSupport::Thrown;

/// The plain component factory under a type name of the test's choice.
class CNamedComponentFactory : public CComponentFactory
{
public:
    // typeName belongs to the base class, so it cannot go in the initializer list; it is assigned
    // once the base constructor has run and replaces whatever that left there.
    explicit CNamedComponentFactory(const std::string& type) { typeName = type; }
};

/// Whether another thread could enter the section now.
bool FreeForOthers(Core::Os::CCriticalSection& section)
{
    // Written by the other thread through the reference capture and read here only after the join,
    // so it needs no atomic.
    bool free = false;
    // The try must come from a second thread: the section is reentrant, so a TryEnter by the
    // thread that already holds it would succeed and prove nothing.
    std::thread other([&] {
        free = section.TryEnter();
        // The thread that entered also leaves, before it ends, so the probe does not change the
        // state of the section it looks at.
        if (free)
            section.Leave();
    });
    other.join();
    return free;
}

// Fixture that sets up one factory per family and a fake graphics interface. The API object is new
// for each test while the manager behind it is shared by the process, so whatever a test adds must
// be gone after TearDown.
class LogicApiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here returns before any factory is registered. GoogleTest then skips the
        // test body but still runs TearDown, which empties the manager, so one leak does not
        // spread to the tests after it.
        ASSERT_TRUE(manager->ActorGetAll().empty() && manager->ComponentGetAll().empty() &&
                    manager->BehaviorGetAll().empty())
            << "an earlier test left objects in the manager";
        // The type names given here are the ones the tests pass when they add objects: "Actor",
        // "Plain", and for the behavior factory "Default", which it brings itself.
        api.ActorFactoryRegister(new LogicFakes::SimpleActorFactory<CActor>("Actor"));
        api.ComponentFactoryRegister(new CNamedComponentFactory("Plain"));
        api.BehaviorFactoryRegister(new CBehaviorFactory());
        manager->SetGraphicsInterface(&graphics);
    }

    // The order matters: first the components forget their objects, then the manager drops the
    // graphics interface and the actors, and only then are the components freed.
    // SimpleActorFactory::Destroy calls ComponentRemoveAll on the actor, so the components must
    // still exist while the scene is reset.
    void TearDown() override
    {
        // The scene objects were the test's locals: taking the actors out of
        // their instance must not reach them.
        for (auto& component : owned)
            component->wrapped = nullptr;
        // The fake is a member of the fixture and dies with it, while the manager lives on; the
        // pointer must not stay behind.
        manager->SetGraphicsInterface(nullptr);
        manager->ResetScene();
        manager->ResetProject();
        manager->GraphFactoryRemoveAll();
        owned.clear();
    }

    /// A new actor with one component standing for each of `wrapped`.
    IActor* ActorWrapping(const std::string& name, std::initializer_list<Core::CBase*> wrapped)
    {
        IActor* actor = api.ActorAdd(name, "Actor", nullptr);
        int count = 0;
        for (Core::CBase* object : wrapped)
        {
            // The counter gives each component of an actor its own name: "Holder" with two objects
            // gets "Holder0" and "Holder1". Components are appended to owned in call order, which
            // the tests that index into it rely on.
            owned.push_back(std::make_unique<LogicFakes::WrappingComponent>(name + std::to_string(count++), object));
            actor->ComponentAdd(owned.back().get());
        }
        return actor;
    }

    // Not owned: the singleton is the same object in every test.
    CLogicManager* manager = CLogicManager::GetInstance();
    TorvaneApi::CLogicAPIInterface api;
    LogicFakes::FakeGraphicsInterface graphics;
    /// Components of the actors, outliving them (the actor factory only takes them out).
    std::vector<std::unique_ptr<LogicFakes::WrappingComponent>> owned;
};

// ---- forwarding -----------------------------------------------------------------

// A failing operation reaches the caller exactly as the manager threw it.
TEST_F(LogicApiTest, ForwardedFailuresPassThroughUnchanged)
{
    // The same failing operation twice, once through the API object and once on the manager, so
    // that the two exceptions can be compared field by field.
    struct Case
    {
        const char* name;
        std::function<void()> throughApi;
        std::function<void()> direct;
    };
    const Case cases[] = {
        {"ActorGet", [&] { api.ActorGet("Nobody"); }, [&] { manager->ActorGet("Nobody"); }},
        {"BehaviorGet", [&] { api.BehaviorGet("Nobody"); }, [&] { manager->BehaviorGet("Nobody"); }},
        {"ComponentGet", [&] { api.ComponentGet("Nobody"); }, [&] { manager->ComponentGet("Nobody"); }},
        {"GraphGet", [&] { api.GraphGet("Nobody"); }, [&] { manager->GraphGet("Nobody"); }},
        {"GraphNodeGet", [&] { api.GraphNodeGet("Nobody"); }, [&] { manager->GraphNodeGet("Nobody"); }},
        {"ActorRemove", [&] { api.ActorRemove("Nobody"); }, [&] { manager->ActorRemove("Nobody"); }},
        {"ActorAdd of an unknown type", [&] { api.ActorAdd("A", "NoType", nullptr); },
         [&] { manager->ActorAdd("A", "NoType", nullptr); }},
        {"ComponentAdd of an unknown type", [&] { api.ComponentAdd("C", "NoType", nullptr); },
         [&] { manager->ComponentAdd("C", "NoType", nullptr); }},
        {"ComponentAdd of a taken name",
         [&] {
             // The first add succeeds and the second one throws. The component stays in the
             // manager, so the direct call, which runs afterwards, fails with a single add.
             // Running the direct call first would break this pairing.
             api.ComponentAdd("Taken", "Plain", nullptr);
             api.ComponentAdd("Taken", "Plain", nullptr);
         },
         [&] { manager->ComponentAdd("Taken", "Plain", nullptr); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Core::CCoreException viaApi = Thrown(c.throughApi);
        const Core::CCoreException direct = Thrown(c.direct);
        EXPECT_EQ(viaApi.GetErrorCode(), direct.GetErrorCode());
        EXPECT_EQ(viaApi.GetDescription(), direct.GetDescription());
        // Function, file and line say where the exception was raised. Comparing them catches an
        // API method that catches the failure and throws a new one with the same code and text.
        EXPECT_EQ(viaApi.GetSourceFunction(), direct.GetSourceFunction());
        EXPECT_EQ(viaApi.GetSourceFile(), direct.GetSourceFile());
        EXPECT_EQ(viaApi.GetLine(), direct.GetLine());
        // Two exceptions that both carry E_UNKNOWN would satisfy the equalities above, so a
        // specific code is demanded as well.
        EXPECT_NE(viaApi.GetErrorCode(), Core::CCoreException::E_UNKNOWN);
    }
}

TEST_F(LogicApiTest, ForwardedOperationsWorkOnTheManagersObjects)
{
    IActor* hero = api.ActorAdd("Hero", "Actor", nullptr);
    IComponent* crate = api.ComponentAdd("Crate", "Plain", nullptr);
    TorvaneApi::IBehavior* steer = api.BehaviorAdd("Steer", "Default", nullptr);
    // Pointers are compared, not names: the API must hand out the manager's own object rather than
    // a copy or a wrapper.
    EXPECT_EQ(manager->ActorGet("Hero"), hero);
    EXPECT_EQ(manager->ComponentGet("Crate"), crate);
    EXPECT_EQ(manager->BehaviorGet("Steer"), steer);
    EXPECT_EQ(api.ActorGetAll(), std::list<IActor*>{hero});

    // Each family answers its own types.
    EXPECT_EQ(api.ActorGetRegisteredTypes(), std::list<std::string>{"Actor"});
    EXPECT_EQ(api.ComponentGetRegisteredTypes(), std::list<std::string>{"Plain"});
    EXPECT_EQ(api.BehaviorGetRegisteredTypes(), std::list<std::string>{"Default"});

    // The component is removed by name and the actor by pointer, which covers both ways of naming
    // the object to remove.
    api.ComponentRemove("Crate");
    api.ActorRemove(hero);
    EXPECT_TRUE(manager->ComponentGetAll().empty());
    EXPECT_TRUE(manager->ActorGetAll().empty());
    // Removing a component and an actor must leave the behavior alone; TearDown takes it out.
    EXPECT_EQ(api.BehaviorGetAll().size(), 1u);
}

// ---- lock ---------------------------------------------------------------------------

TEST_F(LogicApiTest, ContextIsTheManagersReentrantSection)
{
    Core::Os::CCriticalSection& section = manager->GetCriticalSection();
    EXPECT_EQ(api.GetContext(), &section);

    // With a section that is not reentrant, the second enter would block this thread for good.
    api.EnterContext();
    api.EnterContext();
    EXPECT_FALSE(FreeForOthers(section));
    api.LeaveContext();
    EXPECT_FALSE(FreeForOthers(section)) << "entered twice, left once";
    api.LeaveContext();
    EXPECT_TRUE(FreeForOthers(section));
}

// ---- properties ------------------------------------------------------------------------

// The API object has no properties: without a collection every look-up
// fails with its own names; with one, the collection's property is used and
// only an unlinked one takes the text.
TEST_F(LogicApiTest, PropertyOperationsUseTheGivenCollectionOnly)
{
    // The function name is part of the expectation because these failures are raised by the API
    // object itself, unlike the forwarded ones, which keep the manager's origin.
    struct Case
    {
        const char* function;
        std::function<void()> call;
    };
    // Each operation is called by name and by index, since the two overloads have to fail in the
    // same way. Index 0 already fails, which shows that there is not even a first property.
    const Case failures[] = {
        {"TorvaneApi::CLogicAPIInterface::SetPropertyValue", [&] { api.SetPropertyValue("Name", "x"); }},
        {"TorvaneApi::CLogicAPIInterface::SetPropertyValue", [&] { api.SetPropertyValue(0, "x"); }},
        {"TorvaneApi::CLogicAPIInterface::GetPropertyValue", [&] { api.GetPropertyValue("Name"); }},
        {"TorvaneApi::CLogicAPIInterface::GetPropertyValue", [&] { api.GetPropertyValue(0); }},
    };
    for (const Case& c : failures)
    {
        const Core::CCoreException e = Thrown(c.call);
        EXPECT_EQ(e.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
        EXPECT_EQ(e.GetDescription(), "Property not found");
        EXPECT_EQ(e.GetSourceFunction(), c.function);
        EXPECT_EQ(e.GetSourceFile(), ".\\LogicAPIInterface.cpp");
    }

    // Indexes follow the order of adding: "Plain" is 0 and "Linked" is 1.
    Core::CPropertiesCollection collection;
    collection.AddProperty("Plain")->SetValue("old");
    Core::CCoreProperty* linked = collection.AddProperty("Linked");
    linked->SetValue("old");
    linked->SetLinked(true);

    api.SetPropertyValue("Plain", "new", &collection);
    // Index 1 is the linked property. The write is dropped without an exception, so the read by
    // index below still gives "old".
    api.SetPropertyValue(1, "new", &collection);
    EXPECT_EQ(api.GetPropertyValue("Plain", &collection), "new");
    EXPECT_EQ(api.GetPropertyValue(1, &collection), "old");
    // Giving a collection does not turn a failed look-up into an empty answer: a name it lacks
    // still throws.
    EXPECT_EQ(Thrown([&] { api.GetPropertyValue("Missing", &collection); }).GetDescription(), "Property not found");
}

// ---- free names ------------------------------------------------------------------------

TEST_F(LogicApiTest, NextCandidateCountsUpTheTrailingNumber)
{
    // Only digits at the very end count, so "A1b" gets a new 1 while "12" is all number and
    // becomes "13". Leading zeros are lost: "Crate007" gives "Crate8" and "Box099" gives "Box100".
    // A name without trailing digits, the empty one included, gets "1". The last number is too
    // large for a 64-bit integer, so the counting cannot go through one.
    const std::pair<const char*, const char*> cases[] = {
        {"Crate", "Crate1"},   {"Crate9", "Crate10"}, {"Crate007", "Crate8"}, {"12", "13"},
        {"", "1"},             {"Crate0", "Crate1"},  {"A1b", "A1b1"},        {"Box099", "Box100"},
        {"Crate99999999999999999999", "Crate100000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TorvaneApi::CLogicAPIInterface::NextCandidateName(c.first), c.second) << c.first;
}

// Components, behaviors and actors share one set of names: a name any of
// them bears is not free for the others.
TEST_F(LogicApiTest, UniqueNamesSkipEveryTakenName)
{
    // A free name comes back as it is; a number is added only when the name is taken.
    EXPECT_EQ(api.ActorGetUniqueName("Crate"), "Crate");
    api.ActorAdd("Crate", "Actor", nullptr);
    api.ActorAdd("Crate1", "Actor", nullptr);
    EXPECT_EQ(api.ActorGetUniqueName("Crate"), "Crate2");

    api.ComponentAdd("Crate2", "Plain", nullptr);
    api.BehaviorAdd("Crate3", "Default", nullptr);
    // "Crate" and "Crate1" are actors, "Crate2" a component and "Crate3" a behavior, so counting
    // passes all four and stops at "Crate4". The two calls below start in the middle of the series
    // and must end at the same name.
    EXPECT_EQ(api.ActorGetUniqueName("Crate"), "Crate4");
    EXPECT_EQ(api.ComponentGetUniqueName("Crate1"), "Crate4");
    EXPECT_EQ(api.BehaviorGetUniqueName("Crate3"), "Crate4");
    // Asking for a name does not reserve it, as the repeated "Crate4" shows; it is taken once the
    // actor is added.
    EXPECT_NO_THROW(api.ActorAdd(api.ActorGetUniqueName("Crate"), "Actor", nullptr));
}

// ---- picking ----------------------------------------------------------------------------

TEST_F(LogicApiTest, PickActorFindsTheActorOfAMeshAndOfWhatHangsOnItsBones)
{
    LogicFakes::FakeMeshInstance hull("Hull");
    LogicFakes::FakeLight lamp("Lamp");
    LogicFakes::FakeMeshInstance elsewhere("Elsewhere");
    // The lamp is known only to the mesh. No component stands for it, so its actor can be found
    // only by going through the hull.
    hull.lights.push_back(&lamp);
    IActor* ship = ActorWrapping("Ship", {&hull});
    ActorWrapping("Rock", {&elsewhere});

    EXPECT_EQ(api.PickActor(&hull), ship);
    EXPECT_EQ(api.PickActor(&lamp), ship);
    EXPECT_EQ(api.PickActor(&elsewhere), manager->ActorGet("Rock"));

    // An object without an owner and a null pointer both answer null rather than throw.
    LogicFakes::FakeLight stray("Stray");
    EXPECT_EQ(api.PickActor(&stray), nullptr);
    EXPECT_EQ(api.PickActor(nullptr), nullptr);
}

TEST_F(LogicApiTest, PickActorIgnoresObjectsThatAreNotInstanced)
{
    LogicFakes::FakeNode root("Root");
    LogicFakes::FakeLight hidden("Hidden", false);
    root.attached.push_back(&hidden);
    // The light is offered in two ways, attached to the root and as the object of its own
    // component, so a null answer can come only from its not being instanced.
    ActorWrapping("Holder", {&root, &hidden});

    EXPECT_EQ(api.PickActor(&hidden), nullptr);
    // A null answer alone could also follow a full search in vain; the query count shows that the
    // check comes before the search.
    EXPECT_EQ(root.attachedObjectQueries, 0) << "nothing is searched for an object that is not instanced";
}

TEST_F(LogicApiTest, PickActorAnswersTheFirstOwnerInNameOrder)
{
    LogicFakes::FakeNode root("Root");
    LogicFakes::FakeMeshInstance hull("Hull");
    root.attached.push_back(&hull);
    // "Beta" is added first and stands for the mesh directly, while "Alpha" reaches it only
    // through an attached object. "Alpha" must win, so neither the order of adding nor the length
    // of the path decides.
    ActorWrapping("Beta", {&hull});
    IActor* alpha = ActorWrapping("Alpha", {&root});
    EXPECT_EQ(api.PickActor(&hull), alpha);
}

/// What a picking change may touch: two actors "First" and "Second", each
/// with one component standing for its mesh; the lamp may hang on a bone of
/// the first mesh.
struct PickWorld
{
    // The first three members are filled from the fixture in the test's braces; the fakes below
    // use their default initializers, so each case gets fresh ones.
    TorvaneApi::CLogicAPIInterface& api;
    // The indexes hold because owned is empty when a case starts and "First" is wrapped before
    // "Second".
    std::vector<std::unique_ptr<LogicFakes::WrappingComponent>>& owned;   ///< [0] First's, [1] Second's
    std::function<IActor*(const std::string&, Core::CBase*)> wrap;          ///< adds an actor standing for one object
    LogicFakes::FakeMeshInstance first{"FirstMesh"};
    LogicFakes::FakeMeshInstance second{"SecondMesh"};
    LogicFakes::FakeLight lamp{"Lamp"};
};

// Picks are answered from what an earlier pick learnt; each change of
// ownership after a first pick must show in the next pick's answer.
TEST_F(LogicApiTest, PickActorFollowsChangesAfterAPick)
{
    struct Case
    {
        const char* change;
        // False leaves the lamp without an owner at the first pick, so that the "nobody" answer is
        // also put to the test of a later change.
        bool lampOnFirst;
        /// Makes the change; answers the object picked next.
        std::function<Core::CBase*(PickWorld&)> make;
        const char* owner;   ///< the actor expected, or "" for none
    };
    const Case cases[] = {
        {"the component moves to another actor", true,
         [](PickWorld& w) -> Core::CBase* {
             w.api.ActorGet("First")->ComponentRemove(w.owned[0].get());
             w.api.ActorGet("Second")->ComponentAdd(w.owned[0].get());
             return &w.first;
         },
         "Second"},
        {"the component stands for another object", true,
         [](PickWorld& w) -> Core::CBase* {
             // The actors keep their components; only what these stand for changes. "First" now
             // stands for the second mesh and nothing stands for the first one, hence no owner.
             w.owned[0]->wrapped = &w.second;
             w.owned[1]->wrapped = nullptr;
             return &w.first;
         },
         ""},
        {"the light moves to the other mesh's bone", true,
         [](PickWorld& w) -> Core::CBase* {
             w.first.lights.clear();
             w.second.lights.push_back(&w.lamp);
             return &w.lamp;
         },
         "Second"},
        {"an actor earlier in name order comes to own it", true,
         [](PickWorld& w) -> Core::CBase* {
             // "First" still owns the mesh, but "Before" sorts ahead of it. The lamp is picked,
             // not the mesh, so the new owner must also show for an object that merely hangs on a
             // bone.
             w.wrap("Before", &w.first);
             return &w.lamp;
         },
         "Before"},
        {"the owner is removed", true,
         [](PickWorld& w) -> Core::CBase* {
             // The component survives in owned and still points at the mesh, but without an actor
             // holding it the mesh has no owner.
             w.api.ActorRemove("First");
             return &w.first;
         },
         ""},
        {"an object nobody owned comes to hang on a bone", false,
         [](PickWorld& w) -> Core::CBase* {
             // The earlier pick found no owner for the lamp; that answer must not stick once the
             // lamp hangs on the second mesh.
             w.second.lights.push_back(&w.lamp);
             return &w.lamp;
         },
         "Second"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.change);
        PickWorld world{api, owned, [this](const std::string& name, Core::CBase* object) {
                            return ActorWrapping(name, {object});
                        }};
        if (c.lampOnFirst)
            world.first.lights.push_back(&world.lamp);
        ActorWrapping("First", {&world.first});
        ActorWrapping("Second", {&world.second});
        // Picks every object before the change, so that there is something learnt that could be
        // out of date. The casts give the braced list one element type, which the loop needs to
        // deduce it.
        for (Core::CBase* object : {static_cast<Core::CBase*>(&world.first), static_cast<Core::CBase*>(&world.second),
                                    static_cast<Core::CBase*>(&world.lamp)})
            api.PickActor(object);

        Core::CBase* picked = c.make(world);
        // Looked up after the change because "Before" exists only then. ActorGet throws for an
        // unknown name, so the empty name is turned into null without a call.
        IActor* expected = std::string(c.owner).empty() ? nullptr : api.ActorGet(c.owner);
        EXPECT_EQ(api.PickActor(picked), expected);
        // The second pick may be answered from what the first one learnt after the change, and
        // must agree with it.
        EXPECT_EQ(api.PickActor(picked), expected) << "picked again";

        // The meshes die with this iteration and the names "First" and "Second" are used again in
        // the next. The actors go before owned is cleared, because removing them takes out
        // components that must still exist.
        for (auto& component : owned)
            component->wrapped = nullptr;
        api.ActorRemoveAll();
        owned.clear();
    }
}

// The search holds the logic lock for its whole run and the graphics lock
// while it walks a node's children and attached objects.
TEST_F(LogicApiTest, PickActorHoldsTheLogicThenTheGraphicsLock)
{
    LogicFakes::FakeNode root("Root");
    LogicFakes::FakeLight lamp("Lamp");
    root.attached.push_back(&lamp);
    ActorWrapping("Holder", {&root});
    // Both start as true, so the test also fails if the search never asks the root for its
    // attached objects and the callback does not run.
    bool logicFree = true;
    bool graphicsFree = true;
    // Called from inside the search, at the moment the node's attached objects are asked for,
    // which is when both locks have to be held.
    root.onAttachedObjects = [&] {
        logicFree = FreeForOthers(manager->GetCriticalSection());
        graphicsFree = FreeForOthers(graphics.context);
    };

    EXPECT_NE(api.PickActor(&lamp), nullptr);
    EXPECT_FALSE(logicFree);
    EXPECT_FALSE(graphicsFree);
    // Both sections must be free again once the pick has returned.
    EXPECT_TRUE(FreeForOthers(manager->GetCriticalSection()));
    EXPECT_TRUE(FreeForOthers(graphics.context));
}

/// The objects a containment case may link together.
struct Scene
{
    LogicFakes::FakeNode root{"Root"};
    LogicFakes::FakeNode child{"Child"};
    // The one node the test registers with the fake graphics interface, so the name "Linked" can
    // be resolved and "Nowhere" cannot.
    LogicFakes::FakeNode linked{"Linked"};
    LogicFakes::FakeLight lamp{"Lamp"};
    LogicFakes::FakeMeshInstance mesh{"Mesh"};
    LogicFakes::FakeMeshInstance boneMesh{"BoneMesh"};
    LogicFakes::FakeMeshInstance offScene{"OffScene", false};
    LogicFakes::FakeDynamicShape body{"Body"};
    LogicFakes::FakeDynamicShape other{"Other"};
    // The second argument is the node name the body carries; the plain bodies above are made
    // without one.
    LogicFakes::FakeDynamicShape named{"Named", "Linked"};
    LogicFakes::FakeDynamicShape lost{"Lost", "Nowhere"};
    LogicFakes::FakeStaticShape shape{"Shape"};
    LogicFakes::FakeStaticShape linkedShape{"LinkedShape", "Linked"};
    LogicFakes::FakeJoint joint{"Joint"};
    LogicFakes::FakeRibbonTrail trail{"Trail"};
    // The skeleton points at the mesh and the bone at the skeleton, which gives the ribbon trail
    // cases their way from a bone to a mesh.
    LogicFakes::FakeSkeletonInstance skeleton{"Skeleton", &mesh};
    LogicFakes::FakeBone bone{"Bone", &skeleton};
};

// One path through the scene. When found is false, the pick must answer null although the actor
// does stand for the first object.
struct ContainmentCase
{
    const char* path;
    bool found;
    /// Links the scene; answers the object the actor's component stands for
    /// and the object picked.
    std::function<std::pair<Core::CBase*, Core::CBase*>(Scene&)> build;
};

// Each way the search goes from a component's object to the picked one,
// and where it stops.
TEST_F(LogicApiTest, PickActorFollowsSceneAndPhysicsLinks)
{
    const ContainmentCase cases[] = {
        {"node, child node, attached object", true,
         [](Scene& s) {
             s.root.children = {&s.child};
             s.child.attached = {&s.lamp};
             // The explicit template arguments turn both pointers into Core::CBase*, so each
             // lambda returns the pair type that build declares, whatever fakes it links.
             return std::make_pair<Core::CBase*, Core::CBase*>(&s.root, &s.lamp);
         }},
        {"node, attached mesh, mesh on its bone", true,
         [](Scene& s) {
             s.root.attached = {&s.mesh};
             s.mesh.meshInstances = {&s.boneMesh};
             return std::make_pair<Core::CBase*, Core::CBase*>(&s.root, &s.boneMesh);
         }},
        {"node, its body, the body's geometry", true,
         [](Scene& s) {
             s.root.body = &s.body;
             s.body.shapes = {&s.shape};
             return std::make_pair<Core::CBase*, Core::CBase*>(&s.root, &s.shape);
         }},
        {"body, the node its Node property names", true,
         [](Scene& s) {
             // No pointer joins the body and the node: the link is the name "Linked", looked up
             // among the graphics nodes.
             s.linked.attached = {&s.lamp};
             return std::make_pair<Core::CBase*, Core::CBase*>(&s.named, &s.lamp);
         }},
        {"body, geometry, the node its Node_link names", true,
         [](Scene& s) {
             s.body.shapes = {&s.linkedShape};
             s.linked.attached = {&s.lamp};
             return std::make_pair<Core::CBase*, Core::CBase*>(&s.body, &s.lamp);
         }},
        {"body, joint, the joint's second body", true,
         [](Scene& s) {
             s.body.joints = {&s.joint};
             // The joint names the starting body as its first one, so the search has to look at
             // both ends to get to the other body.
             s.joint.first = &s.body;
             s.joint.second = &s.other;
             return std::make_pair<Core::CBase*, Core::CBase*>(&s.body, &s.other);
         }},
        {"ribbon trail, bone, mesh, the mesh's node", true,
         [](Scene& s) {
             s.trail.bones = {&s.bone};
             // The bone leads through its skeleton to the mesh, and from there up to the node that
             // holds it; the lamp hangs on that node, not on the mesh.
             s.mesh.parentNode = &s.linked;
             s.linked.attached = {&s.lamp};
             return std::make_pair<Core::CBase*, Core::CBase*>(&s.trail, &s.lamp);
         }},
        {"ribbon trail, bone, mesh without node", true,
         [](Scene& s) {
             s.trail.bones = {&s.bone};
             // With no parent node set, the search has to go on into the mesh itself, where the
             // lamp is.
             s.mesh.lights = {&s.lamp};
             return std::make_pair<Core::CBase*, Core::CBase*>(&s.trail, &s.lamp);
         }},
        {"an unknown node name does not end the body's search", true,
         [](Scene& s) {
             s.lost.shapes = {&s.shape};
             return std::make_pair<Core::CBase*, Core::CBase*>(&s.lost, &s.shape);
         }},
        {"bone lists fetched before a failing one", true,
         [](Scene& s) {
             // Together with the next case this fixes the order in which a mesh's lists are
             // fetched: mesh instances, then lights, then ribbon trails. A failure at the lights
             // keeps the instances already fetched.
             s.mesh.failLights = true;
             s.mesh.meshInstances = {&s.boneMesh};
             return std::make_pair<Core::CBase*, Core::CBase*>(&s.mesh, &s.boneMesh);
         }},
        {"bone lists after a failing one stay empty", false,
         [](Scene& s) {
             s.mesh.failLights = true;
             // The trails come after the failing lights and are not fetched, so the child, which
             // only the trail leads to, is not found.
             s.mesh.ribbonTrails = {&s.trail};
             s.trail.nodes = {&s.child};
             return std::make_pair<Core::CBase*, Core::CBase*>(&s.mesh, &s.child);
         }},
        {"an object without a type code is searched by its kind", true,
         [](Scene& s) {
             // With the type code wiped, the search must recognise the node by its class to get to
             // the mesh and its lamp.
             s.root.SetObjectType(Core::BOT_NONE);
             s.root.attached = {&s.mesh};
             s.mesh.lights = {&s.lamp};
             return std::make_pair<Core::CBase*, Core::CBase*>(&s.root, &s.lamp);
         }},
        {"an object that is not instanced blocks the path", false,
         [](Scene& s) {
             s.root.attached = {&s.offScene};
             s.offScene.lights = {&s.lamp};
             return std::make_pair<Core::CBase*, Core::CBase*>(&s.root, &s.lamp);
         }},
        {"a cycle of joints ends", false,
         [](Scene& s) {
             // The joint leads from one body to the other and back again. The lamp is linked to
             // nothing, so no early hit can end the search; if visited objects were not
             // remembered, this case would hang rather than fail.
             s.body.joints = {&s.joint};
             s.other.joints = {&s.joint};
             s.joint.first = &s.body;
             s.joint.second = &s.other;
             return std::make_pair<Core::CBase*, Core::CBase*>(&s.body, &s.lamp);
         }},
    };
    for (const ContainmentCase& c : cases)
    {
        SCOPED_TRACE(c.path);
        Scene scene;
        // The fake keeps pointers to nodes, and the one from the previous case belonged to a scene
        // that is gone.
        graphics.nodes.clear();
        graphics.AddNode(&scene.linked);
        const std::pair<Core::CBase*, Core::CBase*> ends = c.build(scene);
        IActor* owner = ActorWrapping("Owner", {ends.first});
        EXPECT_EQ(api.PickActor(ends.second), c.found ? owner : nullptr);
        // Done while the scene is still alive, since the component points into it. The actor goes
        // before its component is freed, and the name "Owner" becomes free for the next case.
        api.ActorRemove(owner);
        owned.clear();
    }
}

}
