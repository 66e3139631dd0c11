// The logic module object CAxilane, driven in-process the way the core
// library drives it, and the built-in factories it registers on every
// project load. The other modules are stand-ins published in interface
// collections; the logic manager is the real singleton, left empty after
// every test.

#include "tests/support/LogicFakes.h"
#include "tests/support/StubGUIInterface.h"
#include "tests/support/sound/StubSoundInterface.h"

#include "logic/Actor.h"
#include "logic/module/Axilane.h"
#include "logic/Behavior.h"
#include "logic/BehaviorFactory.h"
#include "logic/module/BuiltInFactories.h"
#include "logic/Component.h"
#include "logic/LogicAPIInterface.h"
#include "logic/LogicManager.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/Interface.h>
#include <Core/InterfaceCollection.h>
#include <Core/Log.h>
#include <Core/Persistent.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Input.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneApi/Physics.h>
#include <TorvaneApi/Scripting.h>
#include <TorvaneApi/Sound.h>

#include "tests/support/MemoryLog.h"
#include "tests/support/physics/StubPhysicsInterface.h"
#include "tests/support/ThrownException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace Axilane;

using TorvaneApi::IActor;
using TorvaneApi::IBehavior;
using TorvaneApi::IComponent;

namespace
{

/// What the traced objects saw, in order ("start Brain", "enable Hero", ...).
std::vector<std::string> moduleTrace;

// The hooks take their flags as a void*, so the bit mask travels in the pointer value itself. The
// archive and data addresses the tests build this way are only handed on and printed by the traced
// objects, never dereferenced.
void* AsPointer(uintptr_t value) { return reinterpret_cast<void*>(value); }

/// One serialization call as "<hook> <name> <archive> <load> <flags> <data>".
std::string SerializationCall(const char* hook, const std::string& name, void* archive, bool load, void* flags,
                              Core::ISerializableAdditionalData* data)
{
    // Pointers are printed as decimal numbers, so an archive of 0x1000 reads "4096". A hook that
    // swaps two arguments or drops one therefore changes the traced line.
    auto number = [](const void* pointer) { return std::to_string(reinterpret_cast<uintptr_t>(pointer)); };
    return std::string(hook) + " " + name + " " + number(archive) + (load ? " load " : " save ") + number(flags) +
           " " + number(data);
}

// Each lifecycle override writes its line before it calls the base class, so whatever the base
// call sets off is traced after it. The three serialization hooks only write their line and answer
// 0; they do not reach CBehavior.
class CTracedBehavior : public CBehavior
{
public:
    using CBehavior::CBehavior;

    void Enable() override {
        Note("enable");
        CBehavior::Enable();
    }
    void Disable() override {
        Note("disable");
        CBehavior::Disable();
    }
    void Start() override
    {
        Note("start");
        CBehavior::Start();
        // An empty std::function throws when called, so the handler is tested first. It runs after
        // CBehavior::Start, which means "start" is already traced and the base start is complete
        // when a test changes the manager from here.
        if (onStart)
            onStart();
    }
    void Stop() override {
        Note("stop");
        CBehavior::Stop();
    }
    void Reset() override {
        Note("reset");
        CBehavior::Reset();
    }
    void UnregisterComponent(IComponent* component) override
    {
        // The component's name is read here, so the component must still be intact when its
        // behaviors are told to let go of it.
        // DestroyingABuiltInComponentDetachesItFromItsBehaviors relies on this line.
        moduleTrace.push_back(GetName() + " unregisters " + component->GetName());
        CBehavior::UnregisterComponent(component);
    }
    int PreSerialize(void* a, bool l, void* f, Core::ISerializableAdditionalData* d) override
    {
        moduleTrace.push_back(SerializationCall("pre", GetName(), a, l, f, d));
        return 0;
    }
    int Serialize(void* a, bool l, void* f, Core::ISerializableAdditionalData* d) override
    {
        moduleTrace.push_back(SerializationCall("serialize", GetName(), a, l, f, d));
        return 0;
    }
    int PostSerialize(void* a, bool l, void* f, Core::ISerializableAdditionalData* d) override
    {
        moduleTrace.push_back(SerializationCall("post", GetName(), a, l, f, d));
        return 0;
    }

    // Optional action for one start, empty unless a test assigns it. It lets a test remove objects
    // while the module is still walking over them.
    std::function<void()> onStart;

private:
    // The action comes before the name, as in "enable Brain"; the expected lists of the event
    // tests use this form.
    void Note(const std::string& what) { moduleTrace.push_back(what + " " + GetName()); }
};

// Only enabling and disabling are traced. The serialization hooks keep their inherited behaviour,
// so a component adds no line to the trace of those tests.
class CTracedComponent : public CComponent
{
public:
    using CComponent::CComponent;
    void Enable() override {
        moduleTrace.push_back("enable " + GetName());
        CComponent::Enable();
    }
    void Disable() override {
        moduleTrace.push_back("disable " + GetName());
        CComponent::Disable();
    }
};

// Enable and Disable forward to CActor after tracing, while Update and the serialization hooks
// replace the base version and leave nothing but their line.
class CTracedActor : public CActor
{
public:
    using CActor::CActor;
    void Enable() override {
        moduleTrace.push_back("enable " + GetName());
        CActor::Enable();
    }
    void Disable() override {
        moduleTrace.push_back("disable " + GetName());
        CActor::Disable();
    }
    void Update(int elapsedMilliseconds) override
    {
        // The value is printed as the int that arrived, which is how the update test sees what
        // became of a 64-bit tick.
        moduleTrace.push_back("update " + GetName() + " " + std::to_string(elapsedMilliseconds));
    }
    int PreSerialize(void* a, bool l, void* f, Core::ISerializableAdditionalData* d) override
    {
        moduleTrace.push_back(SerializationCall("pre", GetName(), a, l, f, d));
        return 0;
    }
    int Serialize(void* a, bool l, void* f, Core::ISerializableAdditionalData* d) override
    {
        moduleTrace.push_back(SerializationCall("serialize", GetName(), a, l, f, d));
        return 0;
    }
    int PostSerialize(void* a, bool l, void* f, Core::ISerializableAdditionalData* d) override
    {
        moduleTrace.push_back(SerializationCall("post", GetName(), a, l, f, d));
        return 0;
    }
};

/// Factories of the type "Traced" for the three families.
class CTracedBehaviorFactory : public CBehaviorFactory
{
public:
    // typeName is an inherited member, so it is assigned in the body and not in an initializer
    // list. The same text is the type argument with which tests ask the manager for a traced
    // object.
    CTracedBehaviorFactory() { typeName = "Traced"; }
    IComponent* Create(TorvaneApi::IScriptingObject* object, const std::string& name) override
    {
        // The new object receives this factory's address, which ties it to the factory that has to
        // destroy it later.
        return new CTracedBehavior(name, object, typeName, this);
    }
};

class CTracedComponentFactory : public CComponentFactory
{
public:
    // The type can be chosen so that a test can occupy the name of a built-in kind;
    // ATakenTypeStopsTheRegistrationWhereItStands registers one as "Node".
    explicit CTracedComponentFactory(const std::string& type = "Traced") { typeName = type; }
    IComponent* Create(TorvaneApi::IScriptingObject* object, const std::string& name) override
    {
        return new CTracedComponent(name, object, typeName, this);
    }
};

// ---- other modules' API objects ---------------------------------------------------

class CFakeSound : public CStubSoundInterface
{
public:
    // The removal calls are accepted and do nothing, so code that releases sound objects through
    // this fake needs no real object behind the pointer.
    void SourceRemove(TorvaneApi::ISoundSource*) override {}
    void BufferRemove(TorvaneApi::ISoundBuffer*) override {}
    void SoundStreamRemove(TorvaneApi::ISoundStream*) override {}
    void FilterRemove(TorvaneApi::ISoundFilter*) override {}
    void EffectRemove(TorvaneApi::ISoundEffect*) override {}
    void EffectSlotRemove(TorvaneApi::ISoundEffectSlot*) override {}
};

/// An API object of type `Api` as a module publishes it.
template <class Api>
class CPublished : public Core::CInterface, public Api
{
};

// Each of these is one object with two faces: Publish takes it as a Core::CInterface, and the
// manager stores it as the API type. The two bases may lie at different addresses, so going from
// one to the other needs a cast that knows the whole object.
typedef CPublished<LogicFakes::FakeGraphicsInterface> CGraphicsApi;
typedef CPublished<LogicFakes::FakeInputInterface> CInputApi;
/// A physics API object with nothing to synchronise.
class CFakePhysics : public CStubPhysicsInterface
{
public:
    void SynchroniseWorlds() override {}
};

typedef CPublished<CFakePhysics> CPhysicsApi;
typedef CPublished<CFakeSound> CSoundApi;
typedef CPublished<CStubGUIInterface> CGUIApi;
typedef CPublished<LogicFakes::FakeScriptingInterface> CScriptingApi;

/// The interface collections of the loaded modules, by module name.
class CModules
{
public:
    CModules() = default;
    // A copy would hold plain pointers to collections that belong to the original, so copying is
    // ruled out.
    CModules(const CModules&) = delete;
    CModules& operator=(const CModules&) = delete;

    // The version is set by Initialize before the object joins its collection, because the module
    // later looks objects up by version. The object stays the property of the test. ASSERT_EQ
    // leaves only this function on failure, so the calling test runs on with the failure recorded.
    void Publish(const std::string& module, float version, Core::CInterface* api)
    {
        api->Initialize(version, nullptr);
        // The reference matters: operator[] inserts a null pointer for a new name, and the
        // assignment below then fills that same map entry. With four objects published for
        // "GraphicModule", the first call creates the collection and the other three find it, so
        // all four versions end up in one collection.
        Core::CInterfaceCollection*& published = byName[module];
        if (published == nullptr)
        {
            owned.emplace_back(new Core::CInterfaceCollection());
            published = owned.back().get();
            all.AddInstance(module, published);
        }
        ASSERT_EQ(0, published->AddInterface(api)) << module << " " << version;
    }

    // This is what the module is given in RegisterAditionalInterfaces. It gets one entry for each
    // module name, added when the first object of that module is published.
    Core::CInterfaceCollectionsByModule all;

private:
    std::map<std::string, Core::CInterfaceCollection*> byName;
    // Held through unique_ptr so that a collection keeps its address when the vector grows; the
    // name map and the published list both store that address.
    std::vector<std::unique_ptr<Core::CInterfaceCollection>> owned;
};

// ---- the fixture -------------------------------------------------------------------

class AxilaneModule : public ::testing::Test
{
protected:
    // The manager is shared by all tests in the process, so the check comes before the module is
    // made. If it fails, module stays null and TearDown, which GoogleTest still runs, skips
    // EndModule.
    void SetUp() override
    {
        moduleTrace.clear();
        ASSERT_TRUE(manager->ActorGetAll().empty() && manager->BehaviorGetAll().empty() &&
                    manager->ComponentGetAll().empty() && manager->ActorFactoryGetAll().empty() &&
                    manager->ComponentFactoryGetAll().empty())
            << "an earlier test left objects in the manager";
        // There is no matching delete: EndModule destroys the module.
        module = new CAxilane();
    }

    void TearDown() override
    {
        // A test that ends the module itself sets the pointer to null, since a second EndModule
        // would run on a deleted object.
        if (module != nullptr)
            module->EndModule();
        // The manager outlives the module, so its contents are cleared through it directly. The
        // graphs and graph factories have their own removal calls after the scene and project
        // resets.
        manager->ResetScene();
        manager->RestorePersistentObjects(nullptr);
        manager->ResetProject();
        manager->GraphRemoveAll();
        manager->GraphFactoryRemoveAll();
        // Tests hand the manager API objects that live on the test's own stack. These are gone by
        // now, so the next test must not find their addresses here.
        manager->SetGraphicsInterface(nullptr);
        manager->SetInputInterface(nullptr);
        manager->SetPhysicsInterface(nullptr);
        manager->SetSoundInterface(nullptr);
        manager->SetGUIInterface(nullptr);
        manager->SetScriptingInterface(nullptr);
        // The log is a member of the fixture, which is destroyed after this method, so the
        // library-wide pointer has to be dropped while the log still exists.
        axilaneLog = nullptr;
    }

    /// The "Traced" factories of the three families.
    void RegisterTracedFactories()
    {
        // The three families keep separate registries, which is why one type name can serve them
        // all. The fixture keeps no pointer to the factories; releasing them is left to the
        // manager.
        manager->BehaviorFactoryRegister(new CTracedBehaviorFactory());
        manager->ComponentFactoryRegister(new CTracedComponentFactory());
        manager->ActorFactoryRegister(new LogicFakes::SimpleActorFactory<CTracedActor>("Traced"));
    }

    /// A project load as the host requests it.
    void LoadProject()
    {
        // All three hooks get the same flags and load = true, in the order pre, serialize, post.
        // There is no archive, so whatever changes in the manager comes from the flags alone.
        void* const flags = AsPointer(Core::SF_PROJECT | Core::SF_BY_PATH);
        module->PreSerialize(nullptr, true, flags, nullptr);
        module->Serialize(nullptr, true, flags, nullptr);
        module->PostSerialize(nullptr, true, flags, nullptr);
    }

    // The type is a category combined with a code, for example CET_APPLICATION | CET_START. The
    // event lives only for the duration of the call, and the module's answer is passed back to the
    // test.
    int Raise(unsigned int type)
    {
        Core::CEvent event;
        event.SetType(type);
        return module->RaiseEvent(&event);
    }

    CLogicManager* manager = CLogicManager::GetInstance();
    CAxilane* module = nullptr;   ///< null once the test ended it
    // As a fixture member it outlives the module, so the lines written by EndModule can still be
    // read after the module is gone.
    TestSupport::CMemoryLog log;
};

// ---- the module record and its lifecycle --------------------------------------------

TEST_F(AxilaneModule, IsConstructedWithTheLogicModulesRecord)
{
    EXPECT_EQ("Axilane", module->GetName());
    EXPECT_EQ("Axilane", module->GetIEventableName());
    EXPECT_EQ("This module deals with logical elements of the engine (i.e. components, behaviors, actors and graphs)",
              module->GetDescription());
    EXPECT_EQ("main.ini", module->GetIniReader().fileName);
    EXPECT_EQ("logic", module->GetIniReader().chapter);
    EXPECT_FLOAT_EQ(-1.0f, module->GetInitializationPriority());
    EXPECT_FLOAT_EQ(0.11f, module->GetSerializationPriority());
    EXPECT_FLOAT_EQ(-1.0f, module->GetRunningPriority());
    EXPECT_FLOAT_EQ(-1.0f, module->GetUpdatingPriority());
    EXPECT_FLOAT_EQ(0.1f, module->GetEndingPriority());
    EXPECT_FLOAT_EQ(-1.0f, module->GetRegisterInterfacesPriority());
    EXPECT_FLOAT_EQ(0.04f, module->GetFixedUpdateFrameTime());
    EXPECT_EQ("Axilane", module->GetDebugInformation()->GetCollectionName());
    // The API object does not exist after construction; CreateInterfaces makes it, as the
    // publishing test shows.
    EXPECT_EQ(nullptr, module->GetApiObject());
}

// StopModule is called twice, but the expected list holds one line for it: the first call comes
// before a log is registered and is dropped without an error.
TEST_F(AxilaneModule, WritesItsLifecycleToTheModuleLogAndBecomesTheParentOfTheLogicQueue)
{
    // Without a log the lines are dropped.
    EXPECT_EQ(0, module->StopModule());

    EXPECT_EQ(0, module->RegisterLogHandler(&log));
    EXPECT_EQ(&log, module->GetLog());
    EXPECT_EQ(&log, axilaneLog) << "the library's log is the module's";

    // The pairs handed to InitializeData must afterwards be readable through the module's ini
    // reader, under the same key.
    Core::CIniPairs pairs = {{"ProjectDirectory", "/game/Bin"}};
    EXPECT_EQ(0, module->InitializeData(&pairs));
    EXPECT_EQ("/game/Bin", module->GetIniReader()._GetIniValue("ProjectDirectory"));
    // The parent link is set by the time InitializeData returns, and the end of this test checks
    // that EndModule takes it back. The queue belongs to the manager and lives on after the
    // module.
    EXPECT_EQ(module, manager->GetLogicNotifiable()->GetParentModule());

    EXPECT_EQ(0, module->StopModule());
    EXPECT_EQ(0, module->EndModule());
    module = nullptr;

    // Besides the texts and the level, this fixes the order. The vectors are compared whole, so an
    // extra line from any of the calls would fail the test as well.
    const std::vector<std::pair<std::string, int>> expected = {
        {"Logic - InitializeData\n", Core::LMT_INFO},
        {"Logic - StopModule - stop this module\n", Core::LMT_INFO},
        {"Logic - EndModule - delete this module\n", Core::LMT_INFO},
    };
    EXPECT_EQ(expected, log.Lines());
    EXPECT_EQ(nullptr, manager->GetLogicNotifiable()->GetParentModule())
        << "the queue must not keep a pointer to the deleted module";
}

TEST_F(AxilaneModule, PublishesItsApiObjectAsVersionOneAndWithdrawsIt)
{
    EXPECT_EQ(0, module->CreateInterfaces());

    // The collection is fetched once and used again after DestroyInterfaces: withdrawing the API
    // object empties the collection but leaves the collection itself in place.
    Core::IInterfaceCollection* published = module->GetInterfaceCollection();
    ASSERT_EQ(1, published->GetInterfacesNumber());
    Core::IInterface* api = published->GetInterface(1.0f);
    ASSERT_NE(nullptr, api);
    EXPECT_EQ(module, api->GetParentModule());
    // The lookup returns the general interface type, so the logic interface is reached by a
    // dynamic_cast. A null result would mean that the published object is not a logic API object
    // at all.
    TorvaneApi::ILogicInterface* logic = dynamic_cast<TorvaneApi::ILogicInterface*>(api);
    ASSERT_NE(nullptr, logic);
    EXPECT_EQ(logic, manager->GetLogicInterface()) << "graph nodes get the logic interface from the manager";

    // Withdrawal has to clear three places: the collection, the module's own pointer and the
    // pointer kept by the manager. One left behind would refer to an object that is no longer
    // there.
    EXPECT_EQ(0, module->DestroyInterfaces());
    EXPECT_EQ(0, published->GetInterfacesNumber());
    EXPECT_EQ(nullptr, module->GetApiObject());
    EXPECT_EQ(nullptr, manager->GetLogicInterface());
}

// ---- the other modules' API objects ---------------------------------------------

TEST_F(AxilaneModule, FindsTheOtherModulesByNameAndExactVersion)
{
    // The graphics module publishes three of the objects, told apart only by version: graphics at
    // 1.0, input at 1.001 and GUI at 1.00001. They lie within 0.001 of each other, so a comparison
    // with a generous tolerance would mix them up.
    CModules modules;
    CGraphicsApi graphics;
    CInputApi input;
    CPhysicsApi physics;
    CSoundApi sound;
    CGUIApi gui;
    CScriptingApi scripting;
    // A near version must not be taken for the one asked for.
    CInputApi nearInput;
    modules.Publish("GraphicModule", 1.0f, &graphics);
    // This object has the right type for input but version 1.0001, and it is published before the
    // real one at 1.001. A lookup that took the first input object or a roughly equal version
    // would return it and fail the check on &input.
    modules.Publish("GraphicModule", 1.0001f, &nearInput);
    modules.Publish("GraphicModule", 1.001f, &input);
    modules.Publish("GraphicModule", 1.00001f, &gui);
    modules.Publish("PhysicModule", 1.0f, &physics);
    modules.Publish("ScriptModule", 1.0f, &scripting);
    modules.Publish("SoundModule", 1.0f, &sound);
    // The handler is given to the module, and after the registration the manager must hold the
    // same one.
    LogicFakes::RecordingNotifiable handler;
    module->RegisterNotificationHandler(&handler);

    EXPECT_EQ(0, module->RegisterAditionalInterfaces(&modules.all));

    EXPECT_EQ(&graphics, manager->GetGraphicsInterface());
    EXPECT_EQ(&input, manager->GetInputInterface());
    EXPECT_EQ(&physics, manager->GetPhysicsInterface());
    EXPECT_EQ(&sound, manager->GetSoundInterface());
    EXPECT_EQ(&gui, manager->GetGUIInterface());
    EXPECT_EQ(&scripting, manager->GetScriptingInterface());
    EXPECT_EQ(&handler, manager->GetModuleNotificationHandler());
}

// All six fields start filled, so a field that was cleared can be told from one that was never
// touched.
TEST_F(AxilaneModule, AnAbsentModuleKeepsItsFieldAndAMissingVersionOrTypeClearsIt)
{
    CPhysicsApi earlierPhysics;
    CSoundApi earlierSound;
    CGraphicsApi earlierGraphics;
    CInputApi earlierInput;
    CGUIApi earlierGUI;
    CScriptingApi earlierScripting;
    manager->SetPhysicsInterface(&earlierPhysics);
    manager->SetSoundInterface(&earlierSound);
    manager->SetGraphicsInterface(&earlierGraphics);
    manager->SetInputInterface(&earlierInput);
    manager->SetGUIInterface(&earlierGUI);
    manager->SetScriptingInterface(&earlierScripting);

    // No physics, scripting or sound module; the graphics module publishes
    // no input or GUI object and something else than a graphics object
    // under 1.0.
    CModules modules;
    // A sound object under the graphics version is found by the lookup but fails the type check,
    // which covers the "wrong type" case next to the "no such version" case of input and GUI.
    CSoundApi notGraphics;
    modules.Publish("GraphicModule", 1.0f, &notGraphics);

    EXPECT_EQ(0, module->RegisterAditionalInterfaces(&modules.all));

    // The graphics module is present, so its three fields are decided anew and become null. The
    // next three belong to modules with no collection at all, and their earlier pointers survive.
    EXPECT_EQ(nullptr, manager->GetGraphicsInterface());
    EXPECT_EQ(nullptr, manager->GetInputInterface());
    EXPECT_EQ(nullptr, manager->GetGUIInterface());
    EXPECT_EQ(&earlierPhysics, manager->GetPhysicsInterface());
    EXPECT_EQ(&earlierScripting, manager->GetScriptingInterface());
    EXPECT_EQ(&earlierSound, manager->GetSoundInterface());
}

// ---- update and events ----------------------------------------------------------------

TEST_F(AxilaneModule, UpdatePassesTheLow32BitsOfTheMillisecondsUnchanged)
{
    // The tick is a 64-bit number, while an actor's Update takes an int. The second case is
    // 4294967296 + 40 milliseconds: its upper half is cut off and the actor sees 40.
    RegisterTracedFactories();
    manager->ActorAdd("Hero", "Traced", nullptr);

    for (const auto& tick : std::vector<std::pair<int64_t, std::string>>{
             {1500, "update Hero 1500"}, {(int64_t{1} << 32) + 40, "update Hero 40"}})
    {
        moduleTrace.clear();
        EXPECT_EQ(0, module->UpdateModule(tick.first));
        EXPECT_EQ(std::vector<std::string>{tick.second}, moduleTrace) << tick.first;
    }
}

// One event and the complete trace it must leave; an empty list means that the event reaches no
// object.
struct EventCase
{
    const char* name;
    unsigned int type;
    std::vector<std::string> expected;
};

// GoogleTest finds this overload through the parameter's type and prints the case name in failure
// messages, where it would otherwise dump the raw bytes.
void PrintTo(const EventCase& c, std::ostream* out) { *out << c.name; }

class AxilaneModuleEvents : public AxilaneModule, public ::testing::WithParamInterface<EventCase> {};

// Actor, component and behaviors are added in the reverse of the expected family order, and "Legs"
// before "Brain". A walk in order of creation would therefore fail.
TEST_P(AxilaneModuleEvents, StartAndStopReachBehaviorsThenComponentsThenActorsInNameOrder)
{
    RegisterTracedFactories();
    manager->ActorAdd("Hero", "Traced", nullptr);
    manager->ComponentAdd("Gun", "Traced", nullptr);
    manager->BehaviorAdd("Legs", "Traced", nullptr);
    manager->BehaviorAdd("Brain", "Traced", nullptr);
    // Adding objects may leave lines of its own, so the trace is emptied to keep only what the
    // event causes.
    moduleTrace.clear();

    EXPECT_EQ(0, Raise(GetParam().type));
    EXPECT_EQ(GetParam().expected, moduleTrace);
}

// Each behavior is enabled and started before the next one is touched; the walk does not enable
// them all first. Components and actors are only enabled.
const std::vector<std::string> kStarted = {"enable Brain", "start Brain", "enable Legs", "start Legs",
                                          "enable Gun", "enable Hero"};
// On a stop, each behavior is disabled, stopped and reset in this order before the walk moves to
// the next one.
const std::vector<std::string> kStopped = {"disable Brain", "stop Brain", "reset Brain", "disable Legs",
                                          "stop Legs", "reset Legs", "disable Gun", "disable Hero"};

// The case names become part of the test names, so they have to be unique and made of letters and
// digits only. The pause and quit cases expect an empty trace.
INSTANTIATE_TEST_SUITE_P(
    Codes, AxilaneModuleEvents,
    ::testing::Values(EventCase{"ApplicationStart", Core::CET_APPLICATION | Core::CET_START, kStarted},
                      // Only the code counts: a start in the load category is a start.
                      EventCase{"StartCodeInTheLoadCategory", Core::CET_LOAD | Core::CET_START, kStarted},
                      EventCase{"ApplicationStop", Core::CET_APPLICATION | Core::CET_STOP, kStopped},
                      EventCase{"Pause", Core::CET_APPLICATION | Core::CET_PAUSE, {}},
                      EventCase{"Quit", Core::CET_QUIT, {}}),
    [](const ::testing::TestParamInfo<EventCase>& testInfo) { return std::string(testInfo.param.name); });

// The answer 1 sets a null event apart from an event that is merely ignored: Pause and Quit answer
// 0.
TEST_F(AxilaneModule, ANullEventAnswersOneAndTouchesNothing)
{
    RegisterTracedFactories();
    manager->BehaviorAdd("Brain", "Traced", nullptr);
    moduleTrace.clear();

    EXPECT_EQ(1, module->RaiseEvent(nullptr));
    EXPECT_TRUE(moduleTrace.empty());
}

// Undisturbed, the walk would visit Brain, Legs, Gun, Hero and Villain. Brain's handler removes
// one object from each family ahead of it, so the walk must not use pointers it collected
// beforehand without checking them again.
TEST_F(AxilaneModule, AStartHandlerMayRemoveObjectsTheWalkHasNotReachedYet)
{
    RegisterTracedFactories();
    manager->ActorAdd("Hero", "Traced", nullptr);
    manager->ActorAdd("Villain", "Traced", nullptr);
    manager->ComponentAdd("Gun", "Traced", nullptr);
    // The static_cast holds because the "Traced" behavior factory makes nothing but
    // CTracedBehavior objects.
    auto* brain = static_cast<CTracedBehavior*>(manager->BehaviorAdd("Brain", "Traced", nullptr));
    manager->BehaviorAdd("Legs", "Traced", nullptr);
    brain->onStart = [this] {
        manager->BehaviorRemove("Legs");
        manager->ComponentRemove("Gun");
        manager->ActorRemove("Villain");
    };
    moduleTrace.clear();

    EXPECT_EQ(0, Raise(Core::CET_APPLICATION | Core::CET_START));
    // Hero is still reached after the removals, so the walk goes on to the later families. No
    // "disable" line appears either: removing an object does not disable it first.
    EXPECT_EQ((std::vector<std::string>{"enable Brain", "start Brain", "enable Hero"}), moduleTrace);
}

// ---- serialization hooks -----------------------------------------------------------------

TEST_F(AxilaneModule, SerializationHooksReachActorsThenBehaviorsWithTheSameArguments)
{
    // The behavior is added before the actor, yet the actor must be served first. "Gun" leaves no
    // line because CTracedComponent does not trace these hooks.
    RegisterTracedFactories();
    manager->BehaviorAdd("Brain", "Traced", nullptr);
    manager->ActorAdd("Hero", "Traced", nullptr);
    manager->ComponentAdd("Gun", "Traced", nullptr);
    // Archive and data get different made-up addresses, so that swapped arguments would show. For
    // the first hook, Hero's line starts with "pre Hero 4096 save" and ends with 8192.
    void* const archive = AsPointer(0x1000);
    void* const flags = AsPointer(Core::SF_SCENE | Core::SF_BY_PATH);
    auto* const data = reinterpret_cast<Core::ISerializableAdditionalData*>(AsPointer(0x2000));

    // The three hooks share one signature, so a member pointer lets a single loop drive them all,
    // each paired with the word the traced objects write for it.
    typedef int (CAxilane::*Hook)(void*, bool, void*, Core::ISerializableAdditionalData*);
    for (const auto& hook : std::vector<std::pair<const char*, Hook>>{
             {"pre", &CAxilane::PreSerialize}, {"serialize", &CAxilane::Serialize}, {"post", &CAxilane::PostSerialize}})
    {
        moduleTrace.clear();
        // A save: nothing is reset between the hooks.
        EXPECT_EQ(0, (module->*hook.second)(archive, false, flags, data));
        EXPECT_EQ((std::vector<std::string>{SerializationCall(hook.first, "Hero", archive, false, flags, data),
                                            SerializationCall(hook.first, "Brain", archive, false, flags, data)}),
                  moduleTrace);
    }
}

// One combination of direction and flags with the two resets it must cause; the resets are
// independent, and both, one or none may be expected.
struct ResetCase
{
    const char* name;
    bool load;
    unsigned int flags;
    bool projectReset;
    bool sceneReset;   ///< also the persistence report after the load
};

void PrintTo(const ResetCase& c, std::ostream* out) { *out << c.name; }

class AxilaneModuleResets : public AxilaneModule, public ::testing::WithParamInterface<ResetCase> {};

// Each kind of reset leaves its own mark. A project reset swaps the "Traced" factories for the
// built-in ones, a scene reset empties the keyboard input list, and either of them removes the
// hero.
TEST_P(AxilaneModuleResets, ALoadResetsWhatItsFlagsName)
{
    const ResetCase& c = GetParam();
    module->RegisterLogHandler(&log);
    RegisterTracedFactories();
    // The state container belongs to the test, not to the actor, so it still exists after the
    // reset has removed the hero.
    Core::IPersistentContainer heroState;
    IActor* hero = manager->ActorAdd("Hero", "Traced", nullptr);
    hero->SetPersistent(true);
    hero->SetPersistentContainer(&heroState);
    // A component outside the registries in an input list: only a scene
    // reset empties the lists.
    CTracedComponent outsider("Outsider", nullptr, "Traced", nullptr);
    manager->ComponentRegisterForKeyboardInput(&outsider);
    void* const flags = AsPointer(c.flags);

    EXPECT_EQ(0, module->PreSerialize(nullptr, c.load, flags, nullptr));

    if (c.projectReset)
    {
        // The resetting hook also registers the built-in set, so the 86 kinds are there before
        // Serialize runs. "Traced" must be gone from the list by then.
        EXPECT_EQ(86u, manager->ComponentGetRegisteredTypes().size());
        EXPECT_EQ(std::list<std::string>{"Default"}, manager->ActorGetRegisteredTypes());
    }
    else
    {
        EXPECT_EQ(std::list<std::string>{"Traced"}, manager->ComponentGetRegisteredTypes());
        EXPECT_EQ(std::list<std::string>{"Traced"}, manager->ActorGetRegisteredTypes());
    }
    EXPECT_EQ(c.sceneReset, manager->GetKeyboardInputComponents().empty());
    // Both kinds of reset remove the actors; what happens to the hero's persistent state is the
    // difference checked next.
    EXPECT_EQ(c.projectReset || c.sceneReset, manager->ActorGetAll().empty());
    // The project reset comes first and empties the set-aside lists: only a
    // scene reset alone keeps the hero's state.
    EXPECT_EQ(c.sceneReset && !c.projectReset ? std::list<std::string>{"Hero"} : std::list<std::string>{},
              manager->GetPersistentActors().GetKeys());

    // A state left from earlier: the report after a scene load warns about it
    // and empties the lists; nothing else touches it.
    Core::IPersistentContainer ghostState;
    // The entry is added after PreSerialize, so neither reset can have removed it. Whatever
    // happens to it is the work of PostSerialize.
    manager->GetPersistentBehaviors().AddInstance("Ghost", &ghostState);
    EXPECT_EQ(0, module->PostSerialize(nullptr, c.load, flags, nullptr));

    EXPECT_EQ(c.sceneReset ? 1 : 0, log.Count("The behavior instance 'Ghost' was declared as persistent"));
    // The hero is reported only if its state was set aside and nobody claimed it. With both flags
    // the project reset has already emptied the list, so Ghost is reported and Hero is not.
    EXPECT_EQ(c.sceneReset && !c.projectReset ? 1 : 0, log.Count("The actor instance 'Hero'"));
    EXPECT_EQ(c.sceneReset ? 0 : 1, manager->GetPersistentBehaviors().GetSize());
}

// A project load resets with or without the path flag, while a scene load resets only when the
// path or the snapshot flag is set too. A save resets nothing, whatever its flags.
INSTANTIATE_TEST_SUITE_P(
    Flags, AxilaneModuleResets,
    ::testing::Values(ResetCase{"ProjectLoad", true, Core::SF_PROJECT, true, false},
                      ResetCase{"ProjectLoadByPath", true, Core::SF_PROJECT | Core::SF_BY_PATH, true, false},
                      ResetCase{"ProjectSave", false, Core::SF_PROJECT | Core::SF_BY_PATH, false, false},
                      ResetCase{"SceneLoadWithoutPathOrSnapshot", true, Core::SF_SCENE, false, false},
                      ResetCase{"SceneLoadByPath", true, Core::SF_SCENE | Core::SF_BY_PATH, false, true},
                      ResetCase{"SceneLoadFromSnapshot", true, Core::SF_SCENE | Core::SF_SNAPSHOT, false, true},
                      ResetCase{"SceneSave", false, Core::SF_SCENE | Core::SF_BY_PATH, false, false},
                      ResetCase{"ProjectAndSceneLoad", true, Core::SF_PROJECT | Core::SF_SCENE | Core::SF_BY_PATH,
                                true, true}),
    [](const ::testing::TestParamInfo<ResetCase>& testInfo) { return std::string(testInfo.param.name); });

// ---- the built-in factories ---------------------------------------------------------------

/// The registered type names of the built-in component kinds, in
/// registration order.
const std::vector<std::string> kBuiltInKinds = {
    "Light", "AnimationsCollection", "AnimationState", "Billboard", "BillboardChain", "BillboardChainElement",
    "BillboardSet", "DynamicShape", "Bone", "Bool", "Camera", "Compositor", "Degree", "MeshInstance", "Float",
    "Force", "StaticShape", "GPUProgram", "Image", "Joint", "Integer", "Material", "Matrix3", "Matrix4", "Node",
    "Overlay", "OverlayPanelElement", "OverlayTextAreaElement", "PagedGeometry", "ParticleAffector",
    "ParticleEmitter", "ParticleSystem", "Pass", "Path", "PathFlow", "PhysicsMaterial", "Quaternion", "Radian",
    "Ragdoll", "Ray", "RenderableLine", "RenderTexture", "RenderWindow", "RibbonTrail", "SkeletonInstance",
    "SoundBuffer", "SoundEffect", "SoundEffectSlot", "SoundFilter", "SoundListener", "SoundSource", "SoundStream",
    "CollisionGroup", "StaticGeometry", "String", "SubmeshInstance", "Technique", "Terrain", "TerrainBrush",
    "Texture", "TextureUnitState", "Trigger", "TriggeredArea", "Vector2", "Vector3", "Vector4", "GUIButton",
    "GUICheckButton", "GUICombobox", "GUIEditbox", "GUIFrameWindow", "GUIListbox", "GUIPopupMenu", "GUISheet",
    "GUISpinner", "GUITabButton", "GUITabControl", "GUIMultilineEditbox", "GUIProgressBar", "GUIRadioButton",
    "GUIScrollablePane", "GUISlider", "World", "Graph", "GraphNode", "GPUHighLevelProgram"};

// The manager lists its types in name order and kBuiltInKinds is in registration order, so the
// expected names are sorted before the comparison. The vector is taken by value, which leaves the
// caller's list as it was.
std::list<std::string> Sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return std::list<std::string>(names.begin(), names.end());
}

// Registering a type that is already taken throws, so the second load can pass only if its project
// reset removes the old factories before the set is registered again.
TEST_F(AxilaneModule, EveryProjectLoadRegistersTheBuiltInFactoriesOnce)
{
    module->CreateInterfaces();
    TorvaneApi::ILogicInterface* api = manager->GetLogicInterface();
    ASSERT_NE(nullptr, api);
    EXPECT_TRUE(api->ComponentGetRegisteredTypes().empty()) << "nothing before the first project load";

    // Checks the hand-written list itself, so that a name dropped from it shows up here and not as
    // a confusing difference between two long lists.
    ASSERT_EQ(86u, kBuiltInKinds.size());
    for (int load = 1; load <= 2; ++load)
    {
        // The second load finds the first load's factories and objects.
        LoadProject();
        EXPECT_EQ(Sorted(kBuiltInKinds), api->ComponentGetRegisteredTypes()) << "load " << load;
        EXPECT_EQ(std::list<std::string>{"Default"}, api->BehaviorGetRegisteredTypes());
        EXPECT_EQ(std::list<std::string>{"Default"}, api->ActorGetRegisteredTypes());
        EXPECT_EQ(std::list<std::string>{"Path"}, api->GraphGetRegisteredTypes());
        EXPECT_TRUE(api->ComponentGetAll().empty()) << "the project reset removes the components";
        // The component gives the next load something to remove; without it the check for an empty
        // component list would hold trivially in the second round.
        api->ComponentAdd("Lamp", "Light", nullptr);
    }
}

// The hero refers to a component and a behavior that the manager lists as well, so the end of the
// module has to take down objects that are linked to each other, not just separate ones.
TEST_F(AxilaneModule, EndingTheModuleFreesItsObjectsAndFactories)
{
    module->CreateInterfaces();
    LoadProject();
    TorvaneApi::IActor* hero = manager->ActorAdd("Hero", "Default", nullptr);
    hero->ComponentAdd(manager->ComponentAdd("Lamp", "Light", nullptr));
    hero->ComponentAdd(manager->BehaviorAdd("Brain", "Default", nullptr));
    module->DestroyInterfaces();

    EXPECT_EQ(0, module->EndModule());
    module = nullptr;

    // These checks go through the manager because the module no longer exists. All four factory
    // registries must be empty, not only the objects made from them.
    EXPECT_TRUE(manager->ActorGetAll().empty());
    EXPECT_TRUE(manager->ComponentGetAll().empty());
    EXPECT_TRUE(manager->BehaviorGetAll().empty());
    EXPECT_TRUE(manager->ComponentFactoryGetAll().empty());
    EXPECT_TRUE(manager->BehaviorFactoryGetAll().empty());
    EXPECT_TRUE(manager->ActorFactoryGetAll().empty());
    EXPECT_TRUE(manager->GraphFactoryGetAll().empty());
}

// The handlers must be listed by rising identifier, since the test sorts what it finds before
// comparing.
struct BlueprintCase
{
    const char* family;   ///< "Component", "Behavior" or "Actor"
    const char* type;
    std::vector<std::pair<int, std::string>> handlers;   ///< by identifier
};

void PrintTo(const BlueprintCase& c, std::ostream* out) { *out << c.family << " " << c.type; }

class BuiltInBlueprints : public AxilaneModule, public ::testing::WithParamInterface<BlueprintCase> {};

TEST_P(BuiltInBlueprints, ListTheSystemEventsTheKindAnswers)
{
    const BlueprintCase& c = GetParam();
    // The factories are registered directly, with no project load around them, so only the
    // registration itself is under test.
    RegisterBuiltInFactories(*manager);
    // The conversion to std::string makes the comparisons below compare text, not pointers. The
    // family is needed because "Default" names both a behavior and an actor type; any word other
    // than the first two selects the actor registry.
    const std::string family = c.family;
    TorvaneApi::IComponentFactory* factory = family == "Component" ? manager->ComponentFactoryGet(c.type)
                                             : family == "Behavior" ? manager->BehaviorFactoryGet(c.type)
                                                                    : manager->ActorFactoryGet(c.type);
    ASSERT_NE(nullptr, factory);
    TorvaneApi::IEventHandlerBlueprint* blueprint = factory->GetBlueprint();
    ASSERT_NE(nullptr, blueprint);
    // A blueprint describes what objects of the kind can answer and belongs to no single object,
    // so it has no owner.
    EXPECT_EQ(nullptr, blueprint->GetOwner());

    std::vector<std::pair<int, std::string>> handlers;
    for (const auto& slot : blueprint->GetOccupiedSlots())
    {
        handlers.emplace_back(slot.first, slot.second->GetName());
        // The identifier is stored twice, as the slot number and inside the handler, and the two
        // must agree.
        EXPECT_EQ(slot.first, slot.second->GetHandlerID());
        EXPECT_EQ(0, slot.second->GetCallConvention()) << slot.first;
        EXPECT_EQ(nullptr, slot.second->GetScriptingEvent()) << slot.first;
    }
    // Pairs sort by identifier first, so the comparison does not depend on the order in which the
    // slots are listed.
    std::sort(handlers.begin(), handlers.end());
    EXPECT_EQ(c.handlers, handlers);
}

const std::vector<std::pair<int, std::string>> kCommon = {
    {0, "OnUpdate"}, {10, "OnKeyboardInput"}, {11, "OnMouseInput"}, {12, "OnJoystickInput"}};

// The extra handlers may fall between the common ones, so the merged list is sorted again. For the
// default behavior, 1 to 6 and 15 join 0, 10, 11 and 12, giving eleven handlers with 0 to 6 in
// front.
std::vector<std::pair<int, std::string>> CommonAnd(std::vector<std::pair<int, std::string>> added)
{
    added.insert(added.begin(), kCommon.begin(), kCommon.end());
    std::sort(added.begin(), added.end());
    return added;
}

// Name and identifier are checked together because a name does not settle the number:
// "OnObjectInTrigger" is 42 for a TriggeredArea but 32 for a Trigger.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BuiltInBlueprints,
    ::testing::Values(
        BlueprintCase{"Component", "Light", kCommon},
        BlueprintCase{"Component", "GUICombobox",
                      CommonAnd({{49, "OnSelectionAccept"}, {50, "OnSelectionChange"}, {51, "OnTextAccept"}})},
        BlueprintCase{"Component", "Ray", CommonAnd({{15, "OnGeneralPhysicsCollision"}, {34, "OnObjectHit"}})},
        BlueprintCase{"Component", "StaticShape", CommonAnd({{15, "OnGeneralPhysicsCollision"}})},
        BlueprintCase{"Component", "TriggeredArea",
                      CommonAnd({{41, "OnObjectEnterTrigger"}, {42, "OnObjectInTrigger"}, {43, "OnObjectLeaveTrigger"}})},
        BlueprintCase{"Component", "Trigger", CommonAnd({{32, "OnObjectInTrigger"}})},
        BlueprintCase{"Component", "GUITabButton", CommonAnd({{79, "OnClick"}})},
        BlueprintCase{"Component", "GUIProgressBar", CommonAnd({{65, "OnChange"}, {66, "OnDone"}})},
        BlueprintCase{"Component", "GUISheet", CommonAnd({{86, "OnActive"}, {87, "OnInactive"}})},
        BlueprintCase{"Behavior", "Default",
                      CommonAnd({{1, "OnEnable"}, {2, "OnDisable"}, {3, "OnReset"}, {4, "OnStart"}, {5, "OnStop"},
                                 {6, "OnPause"}, {15, "OnGeneralPhysicsCollision"}})},
        BlueprintCase{"Actor", "Default",
                      CommonAnd({{1, "OnEnable"}, {2, "OnDisable"}, {15, "OnGeneralPhysicsCollision"}})}),
    [](const ::testing::TestParamInfo<BlueprintCase>& testInfo) {
        // The type alone would give the name "Default" twice, and GoogleTest requires unique
        // names; with the family in front they become "BehaviorDefault" and "ActorDefault".
        return std::string(testInfo.param.family) + testInfo.param.type;
    });

TEST_F(AxilaneModule, EveryBuiltInComponentFactoryMakesPlainComponentsOfItsTypeAndNoInstances)
{
    RegisterBuiltInFactories(*manager);
    for (const std::string& type : kBuiltInKinds)
    {
        TorvaneApi::IComponentFactory* factory = manager->ComponentFactoryGet(type);
        ASSERT_NE(nullptr, factory) << type;
        EXPECT_EQ(type, factory->GetTypeName());
        // Making an instance is a separate call from Create, and these factories answer it with
        // null.
        EXPECT_EQ(nullptr, factory->CreateInstance(nullptr, "Instance")) << type;

        // The type name comes from the kind, also where it differs from the
        // kind's class ("MeshInstance", "CollisionGroup", ...).
        IComponent* made = factory->Create(nullptr, "Made");
        ASSERT_NE(nullptr, made) << type;
        EXPECT_EQ(type, made->GetTypeName());
        EXPECT_EQ("Made", made->GetName());
        // The component must know its own factory, since that is where it has to be returned to be
        // destroyed.
        EXPECT_EQ(factory, made->GetFactory());
        // The component came straight from the factory and not through ComponentAdd, so the test
        // has to give it back itself. The call after it checks that destroying null is accepted.
        factory->Destroy(made);
        factory->Destroy(nullptr);
    }
}

// The behavior is of the traced type, whose UnregisterComponent writes the line this test waits
// for. Both sets of factories can be registered together because "Traced" is not a built-in type
// name.
TEST_F(AxilaneModule, DestroyingABuiltInComponentDetachesItFromItsBehaviors)
{
    RegisterTracedFactories();
    RegisterBuiltInFactories(*manager);
    IBehavior* brain = manager->BehaviorAdd("Brain", "Traced", nullptr);
    TorvaneApi::IComponentFactory* factory = manager->ComponentFactoryGet("Node");
    // Made directly by the factory, so the manager does not list the node; the attachment to the
    // behavior is the only link that has to be undone.
    IComponent* node = factory->Create(nullptr, "Head");
    node->AttachBehavior(brain);
    moduleTrace.clear();

    factory->Destroy(node);
    EXPECT_EQ(std::vector<std::string>{"Brain unregisters Head"}, moduleTrace);
}

// The registration has no rollback. It throws at the first taken name, keeps what it had
// registered up to then and does not go on to the kinds after it.
TEST_F(AxilaneModule, ATakenTypeStopsTheRegistrationWhereItStands)
{
    // Some other code registered "Node" (the 25th kind) before the built-in set.
    auto* foreign = new CTracedComponentFactory("Node");
    manager->ComponentFactoryRegister(foreign);

    TestSupport::ExpectCoreException([&] { RegisterBuiltInFactories(*manager); },
                                     Core::CCoreException::E_ALREADY_EXISTS,
                                     "There is already a component factory registered with the specified type",
                                     "CLogicManager::ComponentFactoryRegister");

    const auto node = std::find(kBuiltInKinds.begin(), kBuiltInKinds.end(), "Node");
    // The range ends one past "Node", so it covers 25 names: the 24 kinds registered before the
    // clash and the foreign factory's own type.
    EXPECT_EQ(Sorted(std::vector<std::string>(kBuiltInKinds.begin(), node + 1)), manager->ComponentGetRegisteredTypes());
    EXPECT_EQ(foreign, manager->ComponentFactoryGet("Node"));
    // Behaviors, actors and graphs come after the components in the registration, so the exception
    // leaves all three registries empty.
    EXPECT_TRUE(manager->BehaviorGetRegisteredTypes().empty());
    EXPECT_TRUE(manager->ActorGetRegisteredTypes().empty());
    EXPECT_TRUE(manager->GraphGetRegisteredTypes().empty());
}

}
