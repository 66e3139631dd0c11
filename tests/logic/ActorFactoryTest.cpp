// The actor factory: the actors it makes, and the destruction that takes an
// actor apart through the logic interface and removes the instanced scene
// objects its components stood for, with what is attached to them.
//
// The graphics, physics and sound modules are small fakes that record each
// removal as "<operation> <object name>"; the logic interface is the logic
// module's API object, recording the three removals the factory calls.

#include "tests/support/LogicFakes.h"
#include "tests/support/graphics/StubBillboardChain.h"
#include "tests/support/graphics/StubBillboardSet.h"
#include "tests/support/graphics/StubBone.h"
#include "tests/support/graphics/StubCamera.h"
#include "tests/support/graphics/StubLight.h"
#include "tests/support/graphics/StubMeshInstance.h"
#include "tests/support/graphics/StubNode.h"
#include "tests/support/graphics/StubParticleSystem.h"
#include "tests/support/graphics/StubRibbonTrail.h"
#include "tests/support/graphics/StubSkeletonInstance.h"
#include "tests/support/physics/StubForce.h"
#include "tests/support/physics/StubJoint.h"
#include "tests/support/physics/StubRay.h"
#include "tests/support/physics/StubTrigger.h"
#include "tests/support/physics/StubWorld.h"
#include "tests/support/sound/StubSoundInterface.h"
#include "tests/support/sound/StubSoundObjects.h"

#include "logic/Actor.h"
#include "logic/ActorFactory.h"
#include "logic/BehaviorFactory.h"
#include "logic/Component.h"
#include "logic/LogicAPIInterface.h"
#include "logic/LogicManager.h"

#include <Core/CoreException.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Physics.h>
#include <TorvaneApi/Sound.h>
#include <Core/os/CriticalSection.h>

#include <gtest/gtest.h>
#include "tests/support/ThrownException.h"

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace Axilane;

using Core::CBase;
using TorvaneApi::IActor;
using TorvaneApi::IComponent;

namespace
{

/// Every removal and logic-interface call of the current test, in order.
std::vector<std::string> calls;

// The name is read at the moment of the call, so the object must still exist then. Scene removals
// and logic calls go into the same vector, which keeps their relative order.
void Record(const std::string& operation, CBase* object) { calls.push_back(operation + " " + object->GetName()); }

/// The recorded calls that start with `prefix`, in order.
std::vector<std::string> CallsStartingWith(const std::string& prefix)
{
    // An entry shorter than the prefix does not match and does not throw, because compare cuts its
    // range to the length of the string.
    std::vector<std::string> found;
    for (const std::string& call : calls)
        if (call.compare(0, prefix.size(), prefix) == 0)
            found.push_back(call);
    return found;
}

/// The scene removals (everything but the logic interface's calls), sorted:
/// the factory removes in address order, which a test cannot predict.
std::multiset<std::string> SceneRemovals()
{
    // A multiset keeps duplicates, so an object removed twice shows up as an extra entry and fails
    // the comparison. A plain set would hide it.
    std::multiset<std::string> found;
    // An entry counts when it contains "Remove" and does not begin with the five letters "Logic".
    // "RemoveJoint Hinge false" stays in, "LogicActorRemove Horse" is left out.
    for (const std::string& call : calls)
        if (call.find("Remove") != std::string::npos && call.compare(0, 5, "Logic") != 0)
            found.insert(call);
    return found;
}

/// A scene object of the interface `I` with a name, an object type and its
/// "Instanced" flag.
template <class I>
class Fake : public I
{
public:
    // The object type is passed in apart from the interface `I`, and the two have to agree: a
    // `CStubLight` fake goes with BOT_LIGHT. Nothing here checks the pair.
    Fake(const std::string& name, CBase::BASE_OBJECT_TYPE type, bool theInstanced = true) : instanced(theInstanced)
    {
        // The base class depends on the template parameter, so its members are found only through
        // `this->`.
        this->SetName(name);
        this->SetObjectType(type);
    }

    // Adds the "Instanced" row on top of the table of `I`. The flag has no getter in the fakes, so
    // this row is how code outside them reads it.
    static const Core::CPropertyTable& ClassProperties()
    {
        // Built on first use, once for each instantiation of the template, and alive until the
        // process ends, so pointers and references to it stay valid.
        static const Core::CPropertyTable table =
            Core::CPropertyTableBuilder<Fake>("Fake", "ActorFactoryTest", &I::ClassProperties())
                .Field("Instanced", Core::CPT_BOOL, Core::CPropertyTable::WRITABLE, "Made at run time", &Fake::instanced)
                .Build();
        return table;
    }

protected:
    // Ties the object to the table of its own class. A derived fake with further rows has to
    // override this again, or its rows are not found through the object.
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

    bool instanced;
};

// A scene node without child nodes. What hangs on it is given by `attached` and `body`, which
// tests fill in directly.
class FakeNode : public Fake<CStubNode>
{
public:
    explicit FakeNode(const std::string& name, bool theInstanced = true) : Fake(name, BOT_NODE, theInstanced) {}

    // Both answers about the body come from the same pointer, so they cannot contradict each
    // other. Null means that no body is attached.
    bool HasDynamicShapeAttached() override { return body != nullptr; }
    TorvaneApi::IDynamicShape* GetAttachedDynamicShape() override { return body; }
    unsigned short GetNodesCount() override { return 0; }
    TorvaneApi::INode* GetChildNode(unsigned short) override { return nullptr; }
    // Returns a copy of the list. Tests may put null entries in it, which the caller has to step
    // over.
    std::vector<CBase*> GetAllAttachedObjects() override { return attached; }

    TorvaneApi::IDynamicShape* body = nullptr;
    std::vector<CBase*> attached;
};

// A mesh instance whose bone queries ignore the bone they are asked about: the same lists come
// back whichever bone is passed.
class FakeMeshInstance : public Fake<CStubMeshInstance>
{
public:
    explicit FakeMeshInstance(const std::string& name, bool theInstanced = true) : Fake(name, BOT_ENTITY, theInstanced)
    {
    }

    std::vector<TorvaneApi::IMeshInstance*> GetBoneAttachedMeshInstances(TorvaneApi::IBone*) override
    {
        return meshInstances;
    }
    std::vector<TorvaneApi::IParticleSystem*> GetBoneAttachedParticleSystems(TorvaneApi::IBone*) override
    {
        return particleSystems;
    }
    std::vector<TorvaneApi::IBillboardSet*> GetBoneAttachedBillboardSets(TorvaneApi::IBone*) override
    {
        // This query fails for every fake mesh instance, so each test that collects from one also
        // covers a failing list beside the working ones.
        throw Core::CCoreException(5, "No skeleton", "FakeMeshInstance", "", 0);
    }
    std::vector<TorvaneApi::ILight*> GetBoneAttachedLights(TorvaneApi::IBone*) override { return lights; }
    std::vector<TorvaneApi::ICamera*> GetBoneAttachedCameras(TorvaneApi::IBone*) override { return {}; }
    std::vector<TorvaneApi::IBillboardChain*> GetBoneAttachedBillboardChains(TorvaneApi::IBone*) override
    {
        return {};
    }
    std::vector<TorvaneApi::IRibbonTrail*> GetBoneAttachedRibbonTrails(TorvaneApi::IBone*) override { return {}; }
    // Null stands for an entity that hangs on no node. The ribbon trail test uses both cases,
    // `rider` with a node and `loose` without.
    TorvaneApi::INode* GetParentNode() override { return parentNode; }

    std::vector<TorvaneApi::IMeshInstance*> meshInstances;
    std::vector<TorvaneApi::IParticleSystem*> particleSystems;
    std::vector<TorvaneApi::ILight*> lights;
    TorvaneApi::INode* parentNode = nullptr;
};

// The middle link of the chain from a bone to its skeleton, then to the entity, then to the
// entity's node. A null `entity` ends the chain here.
class FakeSkeleton : public CStubSkeletonInstance
{
public:
    TorvaneApi::IMeshInstance* GetParentEntity() override { return entity; }
    TorvaneApi::IMeshInstance* entity = nullptr;
};

// The first link of the same chain. A bone with a null `skeleton` belongs to nothing and leads to
// no scene object.
class FakeBone : public CStubBone
{
public:
    TorvaneApi::ISkeletonInstance* GetParent() override { return skeleton; }
    TorvaneApi::ISkeletonInstance* skeleton = nullptr;
};

// A ribbon trail that runs `onRead` at the start of each list query, so a test can look at the
// state of locks at the very moment the trail is read.
class FakeRibbonTrail : public Fake<CStubRibbonTrail>
{
public:
    explicit FakeRibbonTrail(const std::string& name) : Fake(name, BOT_RIBBONTRAIL) {}

    std::vector<TorvaneApi::INode*> GetAttachedNodes() override
    {
        // The hook is optional, and calling an empty std::function would throw, hence the test
        // before the call.
        if (onRead)
            onRead();
        return nodes;
    }
    std::vector<TorvaneApi::IBone*> GetAttachedBones() override
    {
        if (onRead)
            onRead();
        return bones;
    }

    std::vector<TorvaneApi::INode*> nodes;
    std::vector<TorvaneApi::IBone*> bones;
    std::function<void()> onRead;
};

// Physics objects are removed by name through their world, unlike graphics and sound objects,
// which are passed as pointers. The recorded lines look the same in both cases apart from the
// operation.
class FakeWorld : public CStubWorld
{
public:
    void RemoveDynamicShape(const std::string& name) override { calls.push_back("RemoveDynamicShape " + name); }
    void RemoveStaticShape(const std::string& name) override { calls.push_back("RemoveStaticShape " + name); }
    void RemoveRay(const std::string& name) override { calls.push_back("RemoveRay " + name); }
    void RemoveJoint(const std::string& name, bool flag) override
    {
        // The flag becomes part of the entry, so a test checks the argument as well as the name: a
        // joint called Hinge removed with false gives "RemoveJoint Hinge false".
        calls.push_back("RemoveJoint " + name + (flag ? " true" : " false"));
    }
    void RemoveTrigger(const std::string& name) override { calls.push_back("RemoveTrigger " + name); }
    void RemoveForce(const std::string& name) override { calls.push_back("RemoveForce " + name); }
};

/// A physics object of the interface `I` answering GetWorld.
template <class I>
class FakeInWorld : public Fake<I>
{
public:
    // The world is only pointed to, not owned, and may be null, which makes an object that has no
    // world to be removed from.
    FakeInWorld(const std::string& name, CBase::BASE_OBJECT_TYPE type, TorvaneApi::IWorld* theWorld)
        : Fake<I>(name, type), world(theWorld)
    {
    }
    TorvaneApi::IWorld* GetWorld() override { return world; }
    TorvaneApi::IWorld* world;
};

class FakeStaticShape : public FakeInWorld<CStubStaticShape>
{
public:
    /// `nodeLink` null: the geometry has no "Node_link" property.
    FakeStaticShape(const std::string& name, TorvaneApi::IWorld* theWorld, const char* theNodeLink)
        : FakeInWorld(name, BOT_STATICSHAPE, theWorld), nodeLink(theNodeLink)
    {
    }
    void SetId(float value) override { id = value; }
    float GetId() override { return id; }

    // The "Node_link" row is computed by a function that reads the member and has no setter. The
    // null test in it is needed because a std::string must not be built from a null pointer.
    static const Core::CPropertyTable& ClassProperties()
    {
        static const Core::CPropertyTable table =
            Core::CPropertyTableBuilder<FakeStaticShape>("FakeStaticShape", "ActorFactoryTest",
                                                         &FakeInWorld::ClassProperties())
                .Linked("Node_link", Core::CPT_STRING, Core::CPropertyTable::WRITABLE, "",
                        [](FakeStaticShape& s) { return std::string(s.nodeLink != nullptr ? s.nodeLink : ""); },
                        nullptr)
                .Build();
        return table;
    }

protected:
    /// A shape made without a node link has no "Node_link" row at all.
    const Core::CPropertyTable* GetClassPropertyTable() const override
    {
        // The table is chosen per object, not per class. With a null `nodeLink` the object shows
        // the base table, where looking up "Node_link" finds no such row; with an empty string the
        // row exists and its value is empty.
        return nodeLink != nullptr ? &ClassProperties() : &FakeInWorld::ClassProperties();
    }

    // Kept as a plain pointer to tell null from an empty string, which a std::string could not.
    // The text is not copied, so it must outlive the shape; the tests pass literals.
    const char* nodeLink;
    float id = -1;
};

// A body that knows its geometries, its joints and the name of the node it drives. An empty `node`
// means that it drives none, and unlike the geometry's link the "Node" row is always there.
class FakeBody : public FakeInWorld<CStubDynamicShape>
{
public:
    FakeBody(const std::string& name, TorvaneApi::IWorld* theWorld, const std::string& theNode = "")
        : FakeInWorld(name, BOT_DYNAMICSHAPE, theWorld), node(theNode)
    {
    }
    unsigned int GetStaticShapeCount() override { return static_cast<unsigned int>(shapes.size()); }
    // The index is not checked, here or in GetJoint, so a caller has to stay below the matching
    // count.
    TorvaneApi::IStaticShape* GetStaticShape(unsigned int index) override { return shapes[index]; }
    unsigned int GetJointCount() override { return static_cast<unsigned int>(joints.size()); }
    TorvaneApi::IJoint* GetJoint(unsigned int index) override { return joints[index]; }

    std::vector<TorvaneApi::IStaticShape*> shapes;
    // May hold null entries. GetJointCount counts them too, so a caller can get a null joint for a
    // valid index.
    std::vector<TorvaneApi::IJoint*> joints;

    static const Core::CPropertyTable& ClassProperties()
    {
        static const Core::CPropertyTable table =
            Core::CPropertyTableBuilder<FakeBody>("FakeBody", "ActorFactoryTest", &FakeInWorld::ClassProperties())
                .Linked("Node", Core::CPT_STRING, Core::CPropertyTable::WRITABLE, "", [](FakeBody& b) { return b.node; },
                        nullptr)
                .Build();
        return table;
    }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

    std::string node;
};

// A joint between up to two bodies. Both are null unless a test sets them, so a joint may join
// nothing.
class FakeJoint : public FakeInWorld<CStubJoint>
{
public:
    FakeJoint(const std::string& name, TorvaneApi::IWorld* theWorld) : FakeInWorld(name, BOT_JOINT, theWorld) {}
    TorvaneApi::IDynamicShape* GetFirstBody() override { return first; }
    TorvaneApi::IDynamicShape* GetSecondBody() override { return second; }
    TorvaneApi::IDynamicShape* first = nullptr;
    TorvaneApi::IDynamicShape* second = nullptr;
};

/// The graphics module: nodes by name, removals recorded; a removal of an
/// object named in `failing` throws.
class FakeGraphics : public CStubGraphicsInterface
{
public:

    // An unknown name throws instead of giving null. The lookup uses find because operator[] would
    // add a null node under the missing name and the failure would be lost.
    TorvaneApi::INode* NodeGet(std::string name) override
    {
        const auto found = nodes.find(name);
        if (found == nodes.end())
            throw Core::CCoreException(5, "Node not found", "TorvaneApi::CGraphicsAPIInterface::NodeGet", "", 0);
        return found->second;
    }

    void CameraRemove(TorvaneApi::ICamera* object) override { Remove("CameraRemove", object); }
    void LightRemove(TorvaneApi::ILight* object) override { Remove("LightRemove", object); }
    void NodeRemove(TorvaneApi::INode* object) override { Remove("NodeRemove", object); }
    void BillboardSetRemove(TorvaneApi::IBillboardSet* object) override { Remove("BillboardSetRemove", object); }
    void BillboardChainRemove(TorvaneApi::IBillboardChain* object) override
    {
        Remove("BillboardChainRemove", object);
    }
    void RibbonTrailRemove(TorvaneApi::IRibbonTrail* object) override { Remove("RibbonTrailRemove", object); }
    void MeshInstanceRemove(TorvaneApi::IMeshInstance* object) override { Remove("MeshInstanceRemove", object); }
    void ParticleSystemRemove(TorvaneApi::IParticleSystem* object) override
    {
        Remove("ParticleSystemRemove", object);
    }
    // Makes no node: it hands back the one registered under that name, or throws as NodeGet does
    // when there is none.
    TorvaneApi::INode* NodeAdd(std::string name) override { return NodeGet(name); }

    // Holds what NodeGet can find. A test has to enter a node here under the name that a body or
    // geometry uses for it; nodes reached by pointer need no entry.
    std::map<std::string, TorvaneApi::INode*> nodes;
    std::set<std::string> failing;
    /// The render section, by the name the tests use.
    Core::Os::CCriticalSection& context = section;

private:
    // The common end of all graphics removals. The throw comes before the recording, so a failed
    // removal leaves no entry and the object is simply absent from the expected list.
    void Remove(const char* operation, CBase* object)
    {
        if (failing.count(object->GetName()) != 0)
            throw Core::CCoreException(5, "Ogre failure", operation, "", 0);
        Record(operation, object);
    }
};

// Sound removals are recorded without a way to fail; only the graphics fake can be told to throw.
class FakeSound : public CStubSoundInterface
{
public:
    void SourceRemove(TorvaneApi::ISoundSource* object) override { Record("SourceRemove", object); }
    void BufferRemove(TorvaneApi::ISoundBuffer* object) override { Record("BufferRemove", object); }
    void SoundStreamRemove(TorvaneApi::ISoundStream* object) override { Record("SoundStreamRemove", object); }
    void FilterRemove(TorvaneApi::ISoundFilter* object) override { Record("FilterRemove", object); }
    void EffectRemove(TorvaneApi::ISoundEffect* object) override { Record("EffectRemove", object); }
    void EffectSlotRemove(TorvaneApi::ISoundEffectSlot* object) override { Record("EffectSlotRemove", object); }
};

/// The logic API object, noting the removals the actor factory asks of it.
class RecordingLogic : public TorvaneApi::CLogicAPIInterface
{
public:
    using CLogicAPIInterface::ActorRemove;
    using CLogicAPIInterface::BehaviorRemove;
    using CLogicAPIInterface::ComponentRemove;

    // Recorded before the call is passed on, while the actor still exists and can give its name.
    // It also puts an actor ahead of its own parts in the list: "LogicActorRemove Horse" comes
    // before "LogicComponentRemove HorseNodeC".
    void ActorRemove(TorvaneApi::IActor* actor) override
    {
        Record("LogicActorRemove", actor);
        CLogicAPIInterface::ActorRemove(actor);
    }
    void BehaviorRemove(TorvaneApi::IBehavior* behavior) override
    {
        Record("LogicBehaviorRemove", behavior);
        CLogicAPIInterface::BehaviorRemove(behavior);
    }
    void ComponentRemove(TorvaneApi::IComponent* component) override
    {
        // Noted even when the removal then fails, so an entry here means that the removal was
        // asked for, not that it worked.
        Record("LogicComponentRemove", component);
        CLogicAPIInterface::ComponentRemove(component);
    }
};

/// A logic component standing for one scene object.
class SceneComponent : public CComponent
{
public:
    using CComponent::CComponent;
    CBase* GetWrappedObject() override { return wrapped; }
    // Not owned. The scene objects are locals of the test, so a component must not be asked for
    // its object after the test body has returned. Null means the component stands for nothing.
    CBase* wrapped = nullptr;
};

class SceneComponentFactory : public CComponentFactory
{
public:
    // The type name is the key under which the manager finds this factory, and has to match the
    // "Scene" that AddScene passes.
    SceneComponentFactory() { typeName = "Scene"; }
    IComponent* Create(TorvaneApi::IScriptingObject* object, const std::string& name) override
    {
        return new SceneComponent(name, object, typeName, this);
    }
};

// Runs the real logic manager against fake modules. The manager is a singleton that outlives each
// test, so whatever a test registers or sets in it has to be undone in TearDown.
class ActorFactoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The record is a global shared by all tests, so entries of the previous test would
        // otherwise turn up in this one.
        calls.clear();
        manager->ActorFactoryRegister(new CActorFactory());
        manager->BehaviorFactoryRegister(new CBehaviorFactory());
        manager->ComponentFactoryRegister(new SceneComponentFactory());
        // The manager gets pointers to members of this fixture, which die with it. TearDown sets
        // all three back to null for that reason.
        manager->SetGraphicsInterface(&graphics);
        manager->SetSoundInterface(&sound);
        manager->SetLogicInterface(&logic);
    }

    void TearDown() override
    {
        // Taken away before the reset, so that the reset does not run through the recording
        // object. Graphics and sound stay in place until the reset is done, so a removal it might
        // cause still has an interface to go to.
        manager->SetLogicInterface(nullptr);
        manager->ResetProject();
        manager->SetGraphicsInterface(nullptr);
        manager->SetSoundInterface(nullptr);
    }

    IActor* AddActor(const std::string& name) { return manager->ActorAdd(name, "Default", nullptr); }

    /// A component of `actor` standing for `wrapped`.
    SceneComponent* AddScene(IActor* actor, const std::string& name, CBase* wrapped)
    {
        // The manager creates the component through the factory registered as "Scene", and the
        // cast gives access to `wrapped`. The component is registered with the manager first and
        // attached to the actor afterwards.
        auto* component = dynamic_cast<SceneComponent*>(manager->ComponentAdd(name, "Scene", nullptr));
        component->wrapped = wrapped;
        actor->ComponentAdd(component);
        return component;
    }

    CLogicManager* manager = CLogicManager::GetInstance();
    FakeGraphics graphics;
    FakeSound sound;
    RecordingLogic logic;
    FakeWorld world;
};

TEST(ActorFactory, MakesActorsOfItsTypeWithTheActorEvents)
{
    CActorFactory factory;
    EXPECT_EQ(factory.GetTypeName(), "Default");

    // Event slot numbers with the name of the handler expected in each. The order of the rows has
    // no meaning.
    const std::map<int16_t, std::string> expected = {{0, "OnUpdate"},         {10, "OnKeyboardInput"},
                                                     {11, "OnMouseInput"},    {12, "OnJoystickInput"},
                                                     {15, "OnGeneralPhysicsCollision"}, {1, "OnEnable"},
                                                     {2, "OnDisable"}};
    ASSERT_NE(factory.GetBlueprint(), nullptr);
    EXPECT_EQ(factory.GetBlueprint()->GetOwner(), nullptr);
    // Equal size together with the loop below proves an exact match: each expected slot is filled
    // and there is no slot beyond them.
    ASSERT_EQ(factory.GetBlueprint()->GetOccupiedSlots().size(), expected.size());
    for (const auto& entry : expected)
    {
        TorvaneApi::IEventHandler* handler = factory.GetBlueprint()->GetEventHandler(entry.first);
        ASSERT_NE(handler, nullptr) << entry.second;
        EXPECT_EQ(handler->GetName(), entry.second);
    }

    struct Case
    {
        const char* how;
        std::function<IComponent*()> make;
        // The expected answer to both IsArchetype and GetPersistent, since the two go together
        // however the actor is made.
        bool archetype;
    };
    // The ways to make an actor. The last row passes false and still expects an archetype, so
    // CreateArchetypeActor must not take that argument as the archetype flag.
    const Case cases[] = {
        {"Create", [&] { return factory.Create(nullptr, "A"); }, false},
        {"CreateInstance", [&] { return factory.CreateInstance(nullptr, "A"); }, true},
        {"CreateActor false", [&] { return factory.CreateActor(nullptr, "A", false); }, false},
        {"CreateActor true", [&] { return factory.CreateActor(nullptr, "A", true); }, true},
        {"CreateArchetypeActor", [&] { return factory.CreateArchetypeActor(nullptr, "A", false); }, true},
    };
    for (const Case& c : cases)
    {
        IComponent* made = c.make();
        auto* actor = dynamic_cast<CActor*>(made);
        ASSERT_NE(actor, nullptr) << c.how;
        EXPECT_EQ(actor->GetName(), "A") << c.how;
        EXPECT_EQ(actor->GetTypeName(), "Default") << c.how;
        EXPECT_EQ(actor->GetFactory(), &factory) << c.how;
        EXPECT_EQ(actor->IsArchetype(), c.archetype) << c.how;
        EXPECT_EQ(actor->GetPersistent(), c.archetype) << c.how;
        // These actors were made by the factory directly and no manager knows them, so the test
        // deletes them itself.
        delete actor;
    }
}

// Only instanced objects are collected: a shared node survives, an instanced
// one goes with its instanced attachments (and the body attached to it),
// once even when two components stand for it.
TEST_F(ActorFactoryTest, RemovesInstancedNodesWithTheirInstancedAttachmentsOnce)
{
    FakeNode shared("Shared", false);
    // Instanced, yet expected to survive: it hangs on a node that is not instanced, and the
    // collection does not go on through such a node.
    Fake<CStubLight> lampOnShared("LampOnShared", CBase::BOT_LIGHT);
    shared.attached = {&lampOnShared};

    FakeNode own("Own");
    Fake<CStubLight> lamp("Lamp", CBase::BOT_LIGHT);
    Fake<CStubCamera> camera("Eye", CBase::BOT_CAMERA, false);
    FakeBody body("Hull", &world);
    // Mixes an instanced light, a null entry and a camera that is not instanced. Only the light
    // may be removed with the node.
    own.attached = {&lamp, nullptr, &camera};
    own.body = &body;

    IActor* hero = AddActor("Hero");
    AddScene(hero, "SharedNode", &shared);
    AddScene(hero, "OwnNode", &own);
    AddScene(hero, "OwnNodeAgain", &own);

    manager->ActorRemove(hero);

    // Shared, LampOnShared and Eye must be missing, and Own must appear once although two
    // components stand for it.
    EXPECT_EQ(SceneRemovals(), (std::multiset<std::string>{"NodeRemove Own", "LightRemove Lamp",
                                                           "RemoveDynamicShape Hull"}));
    EXPECT_TRUE(manager->ActorGetAll().empty());
    EXPECT_TRUE(manager->ComponentGetAll().empty());
}

// Every removal goes to the interface of the object's type, by object or by
// name in the object's own world; types without a removal, physics objects
// without a world and failing removals are skipped.
TEST_F(ActorFactoryTest, RemovesEachObjectTypeThroughItsInterface)
{
    FakeWorld* noWorld = nullptr;
    Fake<CStubCamera> camera("Cam", CBase::BOT_CAMERA);
    Fake<CStubLight> light("Light", CBase::BOT_LIGHT);
    Fake<CStubBillboardSet> set("Set", CBase::BOT_BILLBOARDSET);
    Fake<CStubBillboardChain> chain("Chain", CBase::BOT_BILLBOARDCHAIN);
    FakeRibbonTrail trail("Trail");
    FakeMeshInstance mesh("Mesh");
    Fake<CStubParticleSystem> particles("Smoke", CBase::BOT_PARTICLESYSTEM);
    FakeBody body("Body", &world);
    // Instanced like the others, but with a null world there is nobody to ask for its removal by
    // name.
    FakeBody drifting("Drifting", noWorld);
    FakeStaticShape shape("Shape", &world, nullptr);
    FakeJoint joint("Hinge", &world);
    FakeInWorld<CStubRay> ray("Ray", CBase::BOT_RAY, &world);
    FakeInWorld<CStubTrigger> trigger("Trigger", CBase::BOT_TRIGGER, &world);
    FakeInWorld<CStubForce> force("Force", CBase::BOT_FORCE, &world);
    Fake<CStubSoundSource> source("Source", CBase::BOT_SOUNDSOURCE);
    Fake<CStubSoundBuffer> buffer("Buffer", CBase::BOT_SOUNDBUFFER);
    Fake<CStubSoundStream> stream("Stream", CBase::BOT_SOUNDSTREAM);
    Fake<CStubSoundFilter> filter("Filter", CBase::BOT_SOUNDFILTER);
    Fake<CStubSoundEffect> effect("Effect", CBase::BOT_SOUNDEFFECT);
    Fake<CStubSoundEffectSlot> slot("Slot", CBase::BOT_SOUNDEFFECTSLOT);
    // An object type for which no interface has a removal, so it is passed over.
    Fake<CBase> projector("Projector", CBase::BOT_PROJECTOR);
    Fake<CStubLight> broken("Broken", CBase::BOT_LIGHT);
    graphics.failing = {"Broken"};

    const std::vector<CBase*> objects = {&camera, &light,  &set,    &chain,  &trail,     &mesh,     &particles,
                                         &body,   &drifting, &shape, &joint, &ray,       &trigger,  &force,
                                         &source, &buffer, &stream, &filter, &effect,    &slot,     &projector,
                                         &broken};
    IActor* hero = AddActor("Hero");
    for (CBase* object : objects)
        AddScene(hero, "C" + object->GetName(), object);

    manager->ActorRemove(hero);

    // Of the 22 objects 19 are removed. Missing are Drifting, which has no world, Projector, whose
    // type has no removal, and Broken, whose removal throws.
    EXPECT_EQ(SceneRemovals(),
              (std::multiset<std::string>{
                  "CameraRemove Cam", "LightRemove Light", "BillboardSetRemove Set", "BillboardChainRemove Chain",
                  "RibbonTrailRemove Trail", "MeshInstanceRemove Mesh", "ParticleSystemRemove Smoke",
                  "RemoveDynamicShape Body", "RemoveStaticShape Shape", "RemoveJoint Hinge false", "RemoveRay Ray",
                  "RemoveTrigger Trigger", "RemoveForce Force", "SourceRemove Source", "BufferRemove Buffer",
                  "SoundStreamRemove Stream", "FilterRemove Filter", "EffectRemove Effect",
                  "EffectSlotRemove Slot"}));
    // The components go even where the object they stood for could not be removed.
    EXPECT_TRUE(manager->ComponentGetAll().empty());
}

// A mesh instance brings what hangs on its bones; a failing bone query
// skips only its own list.
TEST_F(ActorFactoryTest, RemovesInstancedObjectsOnTheBonesOfAMeshInstance)
{
    FakeMeshInstance mesh("Body");
    FakeMeshInstance sword("Sword");
    Fake<CStubParticleSystem> sparks("Sparks", CBase::BOT_PARTICLESYSTEM);
    // Hangs on a bone like the others but is not instanced, which shows that the flag is checked
    // for bone attachments too.
    Fake<CStubLight> sharedTorch("Torch", CBase::BOT_LIGHT, false);
    mesh.meshInstances = {&sword};
    mesh.particleSystems = {&sparks};
    mesh.lights = {&sharedTorch};

    IActor* hero = AddActor("Hero");
    AddScene(hero, "Mesh", &mesh);
    manager->ActorRemove(hero);

    // The billboard set query of Body throws, yet Sword and Sparks from its other lists are still
    // collected.
    EXPECT_EQ(SceneRemovals(), (std::multiset<std::string>{"MeshInstanceRemove Body", "MeshInstanceRemove Sword",
                                                           "ParticleSystemRemove Sparks"}));
}

// A body brings the node it drives, its geometries' linked nodes (not the
// geometries), its joints and the bodies they join; a node name the scene
// does not know is skipped and the rest of the actor still goes.
TEST_F(ActorFactoryTest, RemovesABodyWithItsNodesAndJointsAndSkipsAMissingNode)
{
    FakeNode wheel("Wheel");
    graphics.nodes["Wheel"] = &wheel;
    // No node is registered under this name, so the lookup throws in the middle of the collection.
    FakeBody car("Car", &world, "NoSuchNode");
    FakeStaticShape linked("Tyre", &world, "Wheel");
    FakeStaticShape unlinked("Chassis", &world, nullptr);
    FakeStaticShape emptyLink("Bumper", &world, "");
    // One geometry with a link, one without the property and one with an empty link. Only the
    // first leads to a node, Wheel, and none of the three is removed by itself.
    car.shapes = {&linked, &unlinked, &emptyLink};
    FakeBody trailer("Trailer", &world);
    FakeJoint hitch("Hitch", &world);
    // The joint leads back to the body it was reached from. Car must still be removed once, and
    // the walk has to come to an end.
    hitch.first = &car;
    hitch.second = &trailer;
    car.joints = {nullptr, &hitch};
    // A second component with nothing to do with the car: its removal shows that the failed lookup
    // did not end the collection for the whole actor.
    FakeNode lampNode("LampNode");

    IActor* hero = AddActor("Hero");
    AddScene(hero, "Car", &car);
    AddScene(hero, "Lamp", &lampNode);
    manager->ActorRemove(hero);

    EXPECT_EQ(SceneRemovals(),
              (std::multiset<std::string>{"RemoveDynamicShape Car", "NodeRemove Wheel", "RemoveJoint Hitch false",
                                          "RemoveDynamicShape Trailer", "NodeRemove LampNode"}));
    EXPECT_TRUE(manager->ActorGetAll().empty());
}

// A joint brings both bodies; a body brings the node its "Node" names.
TEST_F(ActorFactoryTest, RemovesTheBodiesOfAJointAndTheirNodes)
{
    FakeNode turret("Turret");
    graphics.nodes["Turret"] = &turret;
    FakeBody base("Base", &world);
    FakeBody gun("Gun", &world, "Turret");
    FakeJoint mount("Mount", &world);
    mount.first = &base;
    mount.second = &gun;

    IActor* hero = AddActor("Hero");
    // The joint is the only object given to the actor. Turret is reached in three steps: from
    // Mount to Gun, and from Gun's "Node" value to the node of that name.
    AddScene(hero, "Mount", &mount);
    manager->ActorRemove(hero);

    EXPECT_EQ(SceneRemovals(), (std::multiset<std::string>{"RemoveJoint Mount false", "RemoveDynamicShape Base",
                                                           "RemoveDynamicShape Gun", "NodeRemove Turret"}));
}

// A ribbon trail is read under the graphics critical section (the graphics
// thread renders on its own); its bones lead to their entity's node, or to
// the entity when it hangs on no node.
TEST_F(ActorFactoryTest, RemovesWhatARibbonTrailFollowsUnderTheGraphicsLock)
{
    FakeNode followed("Followed");
    FakeNode riderNode("RiderNode");
    FakeMeshInstance rider("Rider");
    rider.parentNode = &riderNode;
    FakeMeshInstance loose("Loose");
    // `emptySkeleton` keeps its null entity, and `orphanBone` below gets no skeleton, so with the
    // null entry in the list the chain is broken at each possible place.
    FakeSkeleton riderSkeleton, looseSkeleton, emptySkeleton;
    riderSkeleton.entity = &rider;
    looseSkeleton.entity = &loose;
    FakeBone riderBone, looseBone, emptyBone, orphanBone;
    riderBone.skeleton = &riderSkeleton;
    looseBone.skeleton = &looseSkeleton;
    emptyBone.skeleton = &emptySkeleton;

    FakeRibbonTrail trail("Trail");
    trail.nodes = {&followed};
    trail.bones = {&riderBone, &looseBone, &emptyBone, &orphanBone, nullptr};
    int readsUnderLock = 0;
    // Tries the section from a second thread, because a section that lets its holder enter again
    // would answer true on the thread that already holds it. Failing to enter means that the
    // reading thread, or somebody else, holds the lock.
    trail.onRead = [&] {
        bool entered = false;
        std::thread other([&] {
            entered = graphics.context.TryEnter();
            if (entered)
                graphics.context.Leave();
        });
        // Waiting for the thread makes its write to `entered` visible here and ends it before the
        // locals it refers to are gone.
        other.join();
        if (!entered)
            ++readsUnderLock;
    };

    IActor* hero = AddActor("Hero");
    AddScene(hero, "Trail", &trail);
    manager->ActorRemove(hero);

    // Two reads, one of the nodes and one of the bones, both with the lock held. A further read or
    // an unlocked one would change the count.
    EXPECT_EQ(readsUnderLock, 2);
    EXPECT_TRUE(graphics.context.TryEnter());   // released again
    graphics.context.Leave();
    // Rider itself is not in the list: an entity with a parent node stands for that node, and only
    // Loose, which has none, is removed as a mesh instance.
    EXPECT_EQ(SceneRemovals(), (std::multiset<std::string>{"RibbonTrailRemove Trail", "NodeRemove Followed",
                                                           "NodeRemove RiderNode", "MeshInstanceRemove Loose"}));
}

// Sub-actors, behaviors and components leave through the logic interface in
// attach order; a sub-actor is destroyed by its own factory, recursively,
// and the scene objects collected before it are still removed, each once.
TEST_F(ActorFactoryTest, TakesSubActorsBehaviorsAndComponentsApartThroughTheLogicInterface)
{
    FakeNode shared("Shared");
    FakeNode riderNode("RiderNode");
    FakeNode horseNode("HorseNode");

    IActor* hero = AddActor("Hero");
    AddScene(hero, "HeroNode", &shared);
    IActor* horse = AddActor("Horse");
    // An actor is attached like any other component, so it takes its place in the attach order
    // between HeroNode and Steer.
    hero->ComponentAdd(horse);
    AddScene(horse, "HorseNodeC", &horseNode);
    // The same node stands under Hero and under its sub-actor, so two nested destructions come
    // across it, and it must still be removed once.
    AddScene(horse, "HorseShared", &shared);
    IActor* foal = AddActor("Foal");
    horse->ComponentAdd(foal);
    hero->ComponentAdd(manager->BehaviorAdd("Steer", "Default", nullptr));
    AddScene(hero, "RiderNodeC", &riderNode);

    manager->ActorRemove(hero);

    // Horse's parts appear right after Horse and before Steer, because its destruction runs to the
    // end inside the call that removes it. Hero is absent since the test removes it through the
    // manager, not through the logic interface.
    EXPECT_EQ(CallsStartingWith("Logic"),
              (std::vector<std::string>{"LogicComponentRemove HeroNode", "LogicActorRemove Horse",
                                        "LogicComponentRemove HorseNodeC", "LogicComponentRemove HorseShared",
                                        "LogicActorRemove Foal", "LogicBehaviorRemove Steer",
                                        "LogicComponentRemove RiderNodeC"}));
    EXPECT_EQ(SceneRemovals(), (std::multiset<std::string>{"NodeRemove Shared", "NodeRemove HorseNode",
                                                           "NodeRemove RiderNode"}));
    EXPECT_TRUE(manager->ActorGetAll().empty());
    EXPECT_TRUE(manager->BehaviorGetAll().empty());
    EXPECT_TRUE(manager->ComponentGetAll().empty());

    // The next destruction starts from an empty map.
    calls.clear();
    // This actor has no components, so a scene removal recorded now could only be a leftover of
    // the first destruction.
    IActor* second = AddActor("Second");
    manager->ActorRemove(second);
    EXPECT_TRUE(SceneRemovals().empty());
}

// Without a logic interface (no module object) the manager removes directly.
TEST_F(ActorFactoryTest, RemovesThroughTheManagerWithoutALogicInterface)
{
    // Done before anything is added, so the recorder takes no part in this test. Horse below
    // covers a sub-actor on the same path.
    manager->SetLogicInterface(nullptr);
    FakeNode node("Node");
    IActor* hero = AddActor("Hero");
    AddScene(hero, "NodeC", &node);
    hero->ComponentAdd(AddActor("Horse"));

    manager->ActorRemove(hero);

    EXPECT_EQ(SceneRemovals(), (std::multiset<std::string>{"NodeRemove Node"}));
    EXPECT_TRUE(manager->ActorGetAll().empty());
    EXPECT_TRUE(manager->ComponentGetAll().empty());
}

// A failing removal through the logic interface neither stops the rest nor
// keeps the actor alive: the actor is deleted, what it held is taken apart
// and its collected scene objects removed, then the first failure is the
// caller's to see.
TEST_F(ActorFactoryTest, DeletesTheActorWhenARemovalFailsAndPassesTheFailureOn)
{
    // Counts its destructor calls in an integer owned by the test, as the actor itself can no
    // longer be asked once it is deleted.
    struct CountedActor : CActor
    {
        CountedActor(const std::string& name, TorvaneApi::IComponentFactory* theFactory, int& theDeleted)
            : CActor(name, nullptr, "Counted", theFactory), deleted(theDeleted)
        {
        }
        ~CountedActor() override { ++deleted; }
        int& deleted;
    };
    struct CountingFactory : CActorFactory
    {
        // Replaces the type name set by the base class, so this factory is registered beside the
        // "Default" one and is picked by asking for "Counted".
        explicit CountingFactory(int& theDeleted) : deleted(theDeleted) { typeName = "Counted"; }
        IActor* CreateActor(TorvaneApi::IScriptingObject*, const std::string& name, bool) override
        {
            return new CountedActor(name, this, deleted);
        }
        int& deleted;
    };
    int deleted = 0;
    manager->ActorFactoryRegister(new CountingFactory(deleted));

    FakeNode node("Node");
    IActor* hero = manager->ActorAdd("Hero", "Counted", nullptr);
    IComponent* orphan = AddScene(hero, "Orphan", &node);
    IComponent* stray = AddScene(hero, "Stray", nullptr);
    hero->ComponentAdd(manager->BehaviorAdd("Steer", "Default", nullptr));
    // Kept so that the same factory can be registered again at the end. Without it there would be
    // no way to remove the components that are left over.
    TorvaneApi::IComponentFactory* sceneFactory = manager->ComponentFactoryGet("Scene");
    // From here on removing a "Scene" component throws, which makes the removals of both Orphan
    // and Stray fail while the behavior between the actor's parts can still go.
    manager->ComponentFactoryUnregister("Scene");

    // Two removals fail but one exception arrives, and only after the whole destruction has run.
    // It comes from the manager, to which the recording interface passed the call.
    TestSupport::ExpectCoreException([&] { manager->ActorRemove(hero); }, Core::CCoreException::E_ITEM_NOT_FOUND,
                                     "There is no component factory with the supplied type",
                                     "CLogicManager::ComponentRemove", ".\\LogicManager.cpp");

    // Exactly one: zero would mean that the failure kept the actor alive, two that it was deleted
    // twice.
    EXPECT_EQ(deleted, 1);
    EXPECT_TRUE(manager->ActorGetAll().empty());
    // Steer was attached after both failing components, so this entry shows that the loop went on
    // past them.
    EXPECT_EQ(CallsStartingWith("LogicBehaviorRemove"), (std::vector<std::string>{"LogicBehaviorRemove Steer"}));
    EXPECT_EQ(SceneRemovals(), (std::multiset<std::string>{"NodeRemove Node"}));
    // The components that failed stay registered, out of the deleted actor.
    EXPECT_EQ(manager->ComponentGetAll(), (std::list<IComponent*>{orphan, stray}));
    // The actor is deleted by now, so a parent pointer left in either component would point to
    // freed memory.
    EXPECT_EQ(orphan->GetParentActor(), nullptr);
    EXPECT_EQ(stray->GetParentActor(), nullptr);

    // Has to come before the removal below, which would otherwise fail for lack of a factory just
    // as it did above. Stray can stay for TearDown, since it stands for no object.
    manager->ComponentFactoryRegister(sceneFactory);
    manager->ComponentRemove(orphan);   // before its node goes out of scope
}

}
