// The host's root module in-process: which notifiable each child gets, how
// the notifiables route raised and posted events, and the debug-information
// tree of what is loaded.

#include "host/Main.h"
#include "host/ModuleNotifiables.h"

#include <Core/CoreProperty.h>
#include <Core/Event.h>
#include <Core/EventsQueue.h>
#include <Core/SerializableEvent.h>
#include <Core/ThreadedChildModule.h>

#include <gtest/gtest.h>

#include "tests/support/RecordingModule.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

namespace
{

using TestSupport::CRecordingModule;

/// A threaded module whose thread just idles.
class CIdleThreadedModule : public Core::CThreadedChildModule
{
public:
    explicit CIdleThreadedModule(const std::string& moduleName)
    {
        SetModuleName(moduleName);
        SetFixedUpdateFrameTime(0.005f);
    }
};

/// A root module in a fresh working folder (it writes Main.log there).
class RootModule : public TestSupport::WorkingFolderTest
{
protected:
    void SetUp() override
    {
        // The working folder has to be in place before the root exists, because the root writes
        // Main.log into whatever folder is current.
        WorkingFolderTest::SetUp();
        root = new CMain();
    }
    void TearDown() override
    {
        // A test that ends the root itself must set the pointer to null, or the root would be
        // ended a second time here. The root goes before the base class takes the folder down.
        if (root != nullptr)
            root->EndModule();   // deletes the root
        WorkingFolderTest::TearDown();
    }

    Core::IModule* Add(Core::IModule* module)
    {
        // Returns its argument so that a test can create, add and keep a module in one line. The
        // tests never delete what they add.
        root->AddChildModule(module);
        return module;
    }
    static Core::INotifiable* HandlerOf(Core::IModule* module)
    {
        // The cast gives null for anything that is not a CChildModule, so pass only such modules,
        // and only after CreateInternalHandlers has given them a handler.
        return dynamic_cast<Core::CChildModule*>(module)->GetNotificationHandler();
    }
    /// The dynamic type of the module's notification handler.
    static const std::type_info& HandlerTypeOf(Core::IModule* module)
    {
        // typeid looks up the dynamic type only through a reference to a polymorphic object;
        // applied to the pointer it would name the pointer type for every module.
        Core::INotifiable& handler = *HandlerOf(module);
        return typeid(handler);
    }
    static int RaiseOn(Core::INotifiable* handler, unsigned int type)
    {
        // A stack event is enough for raising, since the handling is over when RaiseEvent returns.
        // A posted event has to come from the heap instead.
        Core::CEvent event;
        event.SetType(type);
        return handler->RaiseEvent(&event);
    }

    CMain* root = nullptr;
    // Shared by the modules of one test, so its order is the order of their calls across modules.
    // It outlives them, because TearDown ends the root before the fixture's members are destroyed.
    std::vector<std::string> journal;
};

TEST_F(RootModule, EachChildGetsTheNotifiableOfItsExactName)
{
    Core::IModule* graphics = Add(new CRecordingModule("GraphicModule", 0.0f, journal));
    Core::IModule* logic = Add(new CRecordingModule("Axilane", 0.0f, journal));
    Core::IModule* extra = Add(new CRecordingModule("Extra", 0.0f, journal));
    Core::IModule* lowerCase = Add(new CRecordingModule("graphicmodule", 0.0f, journal));
    Core::IModule* physics1 = Add(new CRecordingModule("PhysicModule", 0.0f, journal));
    Core::IModule* physics2 = Add(new CRecordingModule("PhysicModule", 0.0f, journal));
    // The handlers are made after the children are added, so that all six modules get theirs in
    // this one call.
    ASSERT_EQ(root->CreateInternalHandlers(), 0);

    EXPECT_EQ(HandlerTypeOf(graphics), typeid(CGraphicEngineNotifiable));
    EXPECT_EQ(HandlerTypeOf(logic), typeid(CAxilaneNotifiable));
    EXPECT_EQ(HandlerTypeOf(extra), typeid(CMainNotifiable));
    // Names are compared with case: "graphicmodule" is not "GraphicModule" and falls to the same
    // notifiable as "Extra".
    EXPECT_EQ(HandlerOf(lowerCase), HandlerOf(extra)) << "one catch-all notifiable serves every other name";
    EXPECT_EQ(HandlerTypeOf(physics1), typeid(CKinetarNotifiable));
    // Two modules of one name share a single notifiable instead of getting one each.
    EXPECT_EQ(HandlerOf(physics1), HandlerOf(physics2));
    EXPECT_EQ(HandlerOf(extra)->GetParentModule(), root);

    // Must come before the log is read, since the last check looks for the line this call writes.
    root->DestroyInternalHandlers();
    const std::string log = TestSupport::ReadFile("Main.log");
    size_t lines = 0;
    // Counts the matches; at + 1 steps past the start of the last one, without which find would
    // return it forever.
    for (size_t at = log.find("register INotifiable for module : "); at != std::string::npos;
         at = log.find("register INotifiable for module : ", at + 1))
        ++lines;
    // One line per module, not per notifiable: six modules are registered here on four distinct
    // notifiables.
    EXPECT_EQ(lines, 6u);
    EXPECT_NE(log.find("MainModule - RegisterInternalHandlers - register INotifiable for module : Extra\n"),
              std::string::npos);
    EXPECT_NE(log.find("MainModule - UnregisterInternalHandlers - delete all registered INotifiable in this module"),
              std::string::npos);
}

TEST_F(RootModule, RaisedPlainEventsReachTheFirstEngineModuleInForwardingOrder)
{
    Add(new CRecordingModule("PhysicModule", 0.0f, journal));
    Core::IModule* sound = Add(new CRecordingModule("SoundModule", 0.0f, journal));
    root->CreateInternalHandlers();
    // Index 0 is the physics module, the first one added.
    Core::INotifiable* physicsHandler = HandlerOf(root->GetChildModules()[0]);

    // No graphics module: sound comes first, even on the physics notifiable.
    RaiseOn(physicsHandler, 0x105);
    // Comparing the whole journal also shows that the event stops at one module: physics gets
    // nothing.
    EXPECT_EQ(journal, std::vector<std::string>{ "SoundModule event 0x105" });

    // Outside 0x101..0x108 nothing is forwarded, the start event included.
    journal.clear();
    // 0x100 and 0x109 lie just outside the two ends. 0x10000101 has 0x101 in its low bits, so it
    // would slip through if the type were masked before the range check.
    for (unsigned int type : { 0x100u, 0x109u, 0x10000101u })
        EXPECT_EQ(RaiseOn(HandlerOf(sound), type), 0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(RootModule, GraphicsComesFirstWheneverItIsLoaded)
{
    // Graphics is added second and the event is raised on the physics notifiable, so neither the
    // order of adding nor the notifiable used can explain the result.
    Add(new CRecordingModule("PhysicModule", 0.0f, journal));
    Add(new CRecordingModule("GraphicModule", 0.0f, journal));
    root->CreateInternalHandlers();
    RaiseOn(HandlerOf(root->GetChildModules()[0]), 0x105);
    EXPECT_EQ(journal, std::vector<std::string>{ "GraphicModule event 0x105" });
}

TEST_F(RootModule, ALoadRaisedOnAnyNotifiableRunsEveryModulesHooksAtOnce)
{
    // An archetype load waits for the database module through this path.
    Add(new CRecordingModule("Axilane", 0.2f, journal));
    // Added second but with the smaller number, so it runs first: 0.1 comes before 0.2 in each
    // phase below.
    Add(new CRecordingModule("Ashgrave", 0.1f, journal));
    root->CreateInternalHandlers();
    for (Core::IModule* child : root->GetChildModules())
    {
        // Without this the second round would still hold the six entries of the first.
        journal.clear();
        Core::CSerializableEvent load;
        load.SetType(Core::CET_LOAD);
        EXPECT_EQ(HandlerOf(child)->RaiseEvent(&load), 0);
        // The phases run across the modules: both finish "Pre load" before either serializes, and
        // both serialize before the first "Post".
        const std::vector<std::string> expected = { "Ashgrave Pre load", "Axilane Pre load", "Ashgrave Serialize",
                                                    "Axilane Serialize", "Ashgrave Post", "Axilane Post" };
        EXPECT_EQ(journal, expected) << "raised on the notifiable of " << child->GetName();
    }
}

TEST_F(RootModule, PostedEventsWaitInTheRootQueueWithTheirNotifiable)
{
    Core::IModule* logic = Add(new CRecordingModule("Axilane", 0.0f, journal));
    root->CreateInternalHandlers();
    // Allocated on the heap because it must live on in the queue after PostEvent returns; the test
    // does not delete it.
    Core::CEvent* event = new Core::CEvent();
    event->SetType(0x102);
    EXPECT_EQ(HandlerOf(logic)->PostEvent(event), 0);
    ASSERT_EQ(root->GetEventsQueue()->GetEventsNumber(), 1);
    // Looking at the event leaves it queued, as its delivery below shows. The notifiable it was
    // posted on travels with it, so the later processing knows where to raise it.
    EXPECT_EQ(root->GetEventsQueue()->GetEventFromQueue(-1)->GetCurrentHandlingInterface(), HandlerOf(logic));
    EXPECT_TRUE(journal.empty());
    // Delivery happens here and not in PostEvent: the journal was still empty one line above.
    root->_ProcessQueueEvents();
    EXPECT_EQ(journal, std::vector<std::string>{ "Axilane event 0x102" });
}

// ---------------------------------------------------------------------------
// Start-up

/// A threaded module that notes, when it is ended, whether its thread was
/// still running then.
class CEndNotingThreadedModule : public CIdleThreadedModule
{
public:
    CEndNotingThreadedModule(const std::string& moduleName, std::vector<std::string>& theJournal)
        : CIdleThreadedModule(moduleName), journal(theJournal)
    {
    }
    int EndModule() override
    {
        // The entry is made before the base class ends the module, so it tells whether the caller
        // had already stopped the thread.
        journal.push_back(GetName() + (IsThreadRunning() ? " ended while its thread runs" : " ended"));
        return CIdleThreadedModule::EndModule();
    }

private:
    std::vector<std::string>& journal;
};

TEST_F(RootModule, AFailedStartUpEndsEveryModuleThatStartedWithoutACloseBanner)
{
    CEndNotingThreadedModule* graphics = new CEndNotingThreadedModule("GraphicModule", journal);
    Add(graphics);
    Add(new CEndNotingThreadedModule("Axilane", journal));   // created, never started
    ASSERT_EQ(graphics->StartThread(), 0);

    root->EndFailedStartup();   // deletes the root
    // Keeps TearDown from ending the deleted root again.
    root = nullptr;

    // The order in which the modules end is left open; sorting makes the comparison independent of
    // it.
    std::sort(journal.begin(), journal.end());
    // Neither entry says "while its thread runs", so the graphics thread was stopped before its
    // module was ended. The module that never started is ended too, once.
    EXPECT_EQ(journal, (std::vector<std::string>{ "Axilane ended", "GraphicModule ended" }));
    const std::string log = TestSupport::ReadFile("Main.log");
    EXPECT_NE(log.find("Core - MainModule - start-up failed: ending the modules that started\n"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("Closed ******"), std::string::npos) << log;
}

struct SceneCase
{
    const char* value;
    bool requested;
};

TEST_F(RootModule, AStartupSceneLeadingOutOfTheProjectFolderIsRefused)
{
    // Both kinds of slash count, with or without a leading one. "/Scenes/../../Other/x.scs" goes
    // down one folder and up two, so it leaves. A single dot is refused as well, though it would
    // stay inside, and so is a bare slash.
    const SceneCase cases[] = {
        { "/Scenes/Intro.scs", true },         { "\\Scenes\\Intro.scs", true },
        { "Intro.scs", true },                 { "/../../../../etc/passwd", false },
        { "..\\Bin\\Main.ini", false },        { "/Scenes/../../Other/x.scs", false },
        { "/./Scenes/x.scs", false },          { "/", false },
    };
    for (const SceneCase& c : cases)
    {
        SCOPED_TRACE(c.value);
        // Set in memory, so no ini file is needed; _DealWithIniProperties has to run afterwards
        // for the new value to take effect.
        root->GetIniReader().iniPairs["StartupScene"] = c.value;
        ASSERT_EQ(root->_DealWithIniProperties(), 0);
        // The queue may not exist yet, which counts as 0. It is not emptied between cases, so the
        // difference is checked: the three accepted scenes leave 6 events, and a refused one keeps
        // it at 6.
        const int before = root->GetEventsQueue() != nullptr ? root->GetEventsQueue()->GetEventsNumber() : 0;

        EXPECT_EQ(root->_PostStartupSceneEvents(), c.requested ? 0 : 1);

        const int after = root->GetEventsQueue() != nullptr ? root->GetEventsQueue()->GetEventsNumber() : 0;
        EXPECT_EQ(after - before, c.requested ? 2 : 0) << "the scene request and the start event, or nothing";
        // The log grows over all cases, but the line quotes the value and no value occurs twice,
        // so an earlier case cannot satisfy this one.
        const bool logged = TestSupport::ReadFile("Main.log").find("StartupScene '" + std::string(c.value) +
                                                                   "' leads out of the project folder") !=
                            std::string::npos;
        EXPECT_EQ(logged, !c.requested);
    }
}

// ---------------------------------------------------------------------------
// Debug information

const Core::CCoreProperty* Find(CMain& root, const char* collection, const char* property)
{
    Core::CPropertiesCollection* tree = root.GetDebugInformation();
    // A null collection name means the top level of the tree. An unknown collection gives null,
    // which the callers dereference, so the names must match exactly.
    Core::CPropertiesCollection* where = collection != nullptr ? tree->GetCollection(collection) : tree;
    return where != nullptr ? where->GetProperty(property) : nullptr;
}

TEST_F(RootModule, DebugInformationCountsThreadsAndNamesTheModules)
{
    CIdleThreadedModule* graphics = new CIdleThreadedModule("GraphicModule");
    Add(graphics);
    Add(new CRecordingModule("Axilane", 0.0f, journal));
    // Started before the tree is built, so that the first values already count a running thread.
    ASSERT_EQ(graphics->StartThread(), 0);
    ASSERT_EQ(root->CreateDebugInformationInterface(), 0);

    // One more than the 2 that a root without children reports in the next test.
    EXPECT_EQ(Find(*root, "Threading", "Native threads")->GetValueAsInt(), 3);
    EXPECT_EQ(Find(*root, "Threading", "Running worker threads")->GetValueAsInt(), 1);
    EXPECT_TRUE(Find(*root, "Threading", "Running worker threads")->GetLinked());
    // The numbering starts at 1 and follows the order in which the modules were added.
    EXPECT_EQ(Find(*root, "Modules", "Module1")->GetValue(), "GraphicModule");
    EXPECT_EQ(Find(*root, "Modules", "Module2")->GetValue(), "Axilane");
    EXPECT_EQ(Find(*root, "Main thread", "Timeout interval")->GetValueAsInt(), 0);
    EXPECT_TRUE(Find(*root, nullptr, "Loaded libraries")->GetReadonly());
    EXPECT_EQ(Find(*root, "Queue", "Queued messages")->GetValue(), "");

    // Three waiting events and the thread stopped: both values follow, but
    // only while debug information is in use.
    for (int i = 0; i < 3; ++i)
        root->PostEvent(new Core::CEvent());
    graphics->StopThread();
    root->UpdateDebugInformation();
    EXPECT_EQ(Find(*root, "Queue", "Queued messages")->GetValue(), "");
    // Still 1 although the thread has stopped: the update changed nothing while the flag was off.
    EXPECT_EQ(Find(*root, "Threading", "Running worker threads")->GetValueAsInt(), 1);

    root->SetUseDebugInformation(true);
    root->UpdateDebugInformation();
    EXPECT_EQ(Find(*root, "Queue", "Queued messages")->GetValueAsInt(), 3);
    EXPECT_EQ(Find(*root, "Threading", "Running worker threads")->GetValueAsInt(), 0);
    EXPECT_TRUE(Find(*root, "Threading", "Running worker threads")->GetLinked());
}

TEST_F(RootModule, DebugInformationWithoutChildren)
{
    ASSERT_EQ(root->CreateDebugInformationInterface(), 0);
    EXPECT_EQ(Find(*root, "Threading", "Native threads")->GetValueAsInt(), 2);
    EXPECT_EQ(Find(*root, "Threading", "Running worker threads")->GetValueAsInt(), 0);
    // The collections are there even with nothing to list, so a reader gets an empty one and not
    // null.
    EXPECT_EQ(root->GetDebugInformation()->GetCollection("Modules")->GetNumProperties(), 0);
    EXPECT_EQ(root->GetDebugInformation()->GetCollection("Libraries")->GetNumProperties(), 0);
}

}
