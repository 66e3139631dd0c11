// The module framework: loading module libraries through the module list,
// start-up order, the main loop's event delivery and updates, threads,
// signals and the parent module's own members.

#include "tests/core/testmodules/TestInterfaces.h"

#include <Core/ChildModule.h>
#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/EventsQueue.h>
#include <Core/Log.h>
#include <Core/MultithreadedParentModule.h>
#include <Core/Notifiable.h>
#include <Core/SerializableEvent.h>
#include <Core/Threaded.h>

#include <gtest/gtest.h>

#include "tests/support/MemoryLog.h"
#include "tests/support/RecordingModule.h"
#include "tests/support/ReleaseProbe.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ThrownException.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{

using TestSupport::ReadFile;
using TestSupport::WriteFile;

/// The root module as a host makes it: Main.ini section "engine", its own log.
class CTestRoot : public Core::CMultithreadedParentModule
{
public:
    // Sets the configuration file and section that LoadConfigFile reads later, and opens the log
    // first, so that a failure while loading already has a place to be written.
    CTestRoot()
    {
        SetConfigFile("Main.ini", "engine");
        _CreateLog("Main.log");
    }
    using CParentModule::GetExternalIEventable;
    using CParentModule::externalEventables;
};

/// Ends RunModule after a while if the test's own quit never comes, so a
/// fault shows as a failure rather than a hung test run.
class Watchdog
{
public:
    explicit Watchdog(Core::CParentModule& theRoot) : root(theRoot), thread([this] { Run(); }) {}
    // Run looks at the flag between its short sleeps, so the join takes about one sleep at most.
    // The thread uses the root, which therefore has to outlive the watchdog.
    ~Watchdog()
    {
        done = true;
        thread.join();
    }
    bool Fired() const { return fired; }

private:
    void Run()
    {
        // A thousand sleeps of 10 milliseconds give the loop about ten seconds before it is
        // stopped.
        for (int i = 0; i < 1000 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!done)
        {
            // Set before the quit is requested, so that Fired already answers true when the loop
            // ends because of it.
            fired = true;
            root.RequestQuit();
        }
    }

    Core::CParentModule& root;
    std::atomic<bool> done{false};
    std::atomic<bool> fired{false};
    // Declared last because members are built in this order: the thread starts at once and uses
    // the root and both flags.
    std::thread thread;
};

// Finds the first child with exactly this name and asks it for the interface of this version.
// Gives null when there is no such child, when it is no CChildModule, when it has nothing under
// that version, or when the object is not an Api.
template <class Api>
Api* FindApi(Core::CParentModule& root, const std::string& module, float version)
{
    for (Core::IModule* child : root.GetChildModules())
    {
        if (child->GetName() != module)
            continue;
        Core::CChildModule* childModule = dynamic_cast<Core::CChildModule*>(child);
        return childModule ? dynamic_cast<Api*>(childModule->GetInterfaceCollection()->GetInterface(version)) : nullptr;
    }
    return nullptr;
}

// Compares whole lines, so a journal line that only contains the text does not count.
bool Contains(const std::vector<std::string>& lines, const std::string& line)
{
    for (const std::string& l : lines)
        if (l == line)
            return true;
    return false;
}

// ---------------------------------------------------------------------------

class ModuleLoading : public TestSupport::WorkingFolderTest {};

TEST_F(ModuleLoading, LoadsLibrariesStartsThemAndRunsTheLoopUntilAModuleQuits)
{
    WriteFile("Main.ini", "[engine]\nColour = red\n\n[ping]\nQuitAfterUpdates = 5\n");
    // The order of this list is the order of the children: TestPong becomes child 0 and TestPing
    // child 1, which the index lookups below rely on.
    WriteFile("modules.cfg", "[modules]\nTestPong\nTestPing\n[/modules]\n");

    CTestRoot* root = new CTestRoot();
    ASSERT_EQ(root->LoadConfigFile(), 0);
    ASSERT_EQ(root->CreateChildModules(1), 0);
    ASSERT_EQ(root->GetChildModules().size(), 2u);
    EXPECT_EQ(root->GetLoadedLibrariesCount(), 2);
    EXPECT_EQ(root->GetLoadedCfgFileName(), "modules.cfg");
    EXPECT_EQ(root->GetExternalIEventable("TestPing"), root->GetChildModules()[1]->GetIEventable());

    // The host's own values. The journal line checked below shows that ping gets them together
    // with Colour from the engine section of Main.ini.
    Core::CIniPairs values = { { "ProjectDirectory", "/games/sample" } };
    ASSERT_EQ(root->InitializeData(&values), 0);

    // What the host posts before it enters the loop.
    static const std::string scene = "Scenes/Intro.scene";
    // Made with new because a posted event passes to the queue, which frees it after delivery.
    Core::CSerializableEvent* load = new Core::CSerializableEvent();
    load->SetType(Core::CET_LOAD);
    // Flag bits carried in the data pointer. The three hooks must receive them unchanged as 0x42.
    load->SetData(reinterpret_cast<void*>(0x42));
    // The event keeps only the pointer, and the load is handled later, inside RunModule, so the
    // string has to live until then. The const is cast away because SetArchive takes a pointer to
    // a changeable string.
    load->SetArchive(const_cast<std::string*>(&scene));
    ASSERT_EQ(root->PostEvent(load), 0);
    Core::CEvent* start = new Core::CEvent();
    start->SetType(Core::CET_APPLICATION | Core::CET_START);
    ASSERT_EQ(root->PostEvent(start), 0);

    {
        // The inner block ends the watchdog, and with it its thread, long before the root it
        // points to is deleted.
        Watchdog watchdog(*root);
        EXPECT_EQ(root->RunModule(nullptr), 0);
        EXPECT_FALSE(watchdog.Fired()) << "the module's quit event never ended the loop";
    }

    // Three objects under nearly equal versions are three different objects.
    ITestPing* ping = FindApi<ITestPing>(*root, "TestPing", 1.0f);
    ITestPing* ping1001 = FindApi<ITestPing>(*root, "TestPing", 1.001f);
    ITestPing* ping100001 = FindApi<ITestPing>(*root, "TestPing", 1.00001f);
    ASSERT_NE(ping, nullptr);
    ASSERT_NE(ping1001, nullptr);
    ASSERT_NE(ping100001, nullptr);
    EXPECT_EQ(ping->Which(), 1.0f);
    EXPECT_EQ(ping1001->Which(), 1.001f);
    EXPECT_EQ(ping100001->Which(), 1.00001f);
    // A version nobody registered gives null and not the nearest one, even though 1.00001 and
    // 1.001 lie on either side of it.
    EXPECT_EQ(FindApi<ITestPing>(*root, "TestPing", 1.0001f), nullptr);

    // A reference into the module's own object, so it has to be read before EndModule takes the
    // modules away.
    const std::vector<std::string>& journal = ping->Journal();
    EXPECT_TRUE(Contains(journal, "InitializeData ProjectDirectory=/games/sample Colour=red"));
    EXPECT_TRUE(Contains(journal, "found TestPong"));
    EXPECT_TRUE(Contains(journal, "Ping Pre load 0x42 Scenes/Intro.scene"));
    EXPECT_TRUE(Contains(journal, "Ping Serialize load 0x42 Scenes/Intro.scene"));
    EXPECT_TRUE(Contains(journal, "Ping Post load 0x42 Scenes/Intro.scene"));
    // The posted CET_APPLICATION | CET_START. The next line is the quit event that ended the loop.
    EXPECT_TRUE(Contains(journal, "event 0x10000101"));
    EXPECT_TRUE(Contains(journal, "event 0x20000000"));

    // Ping reached Pong's object, made in the other library, by dynamic_cast.
    EXPECT_EQ(ping->PongAnswer(), 42);
    ITestPong* pong = FindApi<ITestPong>(*root, "TestPong", 1.0f);
    ASSERT_NE(pong, nullptr);
    EXPECT_EQ(pong->GetPingCount(), 1);
    EXPECT_GT(pong->GetUpdates(), 0) << "the threaded module's thread never updated it";

    // Pong is child 0 of the list. Its thread must have stopped by the time RunModule returns, not
    // only in EndModule.
    Core::IThreaded* pongThread = dynamic_cast<Core::IThreaded*>(root->GetChildModules()[0]);
    ASSERT_NE(pongThread, nullptr);
    EXPECT_FALSE(pongThread->IsThreadRunning());

    // An exception thrown inside one library is caught here by its type.
    EXPECT_EQ(TestSupport::Thrown([&] { pong->Fail(); }).GetFullDescription(),
              "Exception with id 'E_ITEM_NOT_FOUND'. The source is 'CPongApi::Fail'. "
              "With error description 'Pong not found '");

    EXPECT_EQ(root->EndModule(), 0);
    EXPECT_TRUE(root->GetChildModules().empty());
    delete root;
}

// One module list that cannot be loaded, with the text that must appear somewhere in Main.log. A
// part of the line is enough, so the wording around it may change.
struct BadModuleList
{
    const char* name;
    const char* moduleList;   ///< null: no modules.cfg at all
    const char* expectedLogLine;
};

class ModuleLoadingFailure : public TestSupport::WorkingFolderTest, public ::testing::WithParamInterface<BadModuleList> {};

TEST_P(ModuleLoadingFailure, FailsWithALogLineNamingTheCause)
{
    const BadModuleList& bad = GetParam();
    WriteFile("Main.ini", "[engine]\n");
    if (bad.moduleList != nullptr)
        WriteFile("modules.cfg", bad.moduleList);

    CTestRoot* root = new CTestRoot();
    ASSERT_EQ(root->LoadConfigFile(), 0);
    EXPECT_NE(root->CreateChildModules(1), 0);
    // Also called after a failed start, so EndModule has to cope with a root whose modules were
    // not all created.
    root->EndModule();
    delete root;   // closes Main.log

    EXPECT_NE(ReadFile("Main.log").find(bad.expectedLogLine), std::string::npos) << ReadFile("Main.log");
}

// The rows fail one stage further each time: no file, a file without the section, a library that
// cannot be loaded, and one that loads but lacks the entry function. The last argument names the
// tests after the rows, and GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModuleLoadingFailure,
    ::testing::Values(
        BadModuleList{ "NoModuleList", nullptr, "Module list 'modules.cfg' not found" },
        BadModuleList{ "NoSection", "TestPing\n", "has no section [modules]" },
        BadModuleList{ "MissingLibrary", "[modules]\nNoSuchModule\n[/modules]\n", "Cannot load module library 'NoSuchModule'" },
        BadModuleList{ "NoExport", "[modules]\nMath\n[/modules]\n", "Module library 'Math' has no export CreateExternalModule" }),
    [](const ::testing::TestParamInfo<BadModuleList>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ModuleLoading, AMissingConfigurationFailsWithALogLine)
{
    // No Main.ini is written in this case, so reading the section must fail. The log does not
    // depend on that file and still gets the reason.
    CTestRoot* root = new CTestRoot();
    EXPECT_NE(root->LoadConfigFile(), 0);
    delete root;
    EXPECT_NE(ReadFile("Main.log").find("Cannot read section 'engine' of configuration file 'Main.ini'"),
              std::string::npos);
}

// ---------------------------------------------------------------------------
// In-process modules

using CRecorder = TestSupport::CRecordingModule;

// The modules are added as Physics, Unset, Logic but must run by rising priority: -1 for Unset,
// then 0.11, then 0.9. A phase goes through all modules before the next one begins, so no module
// serializes until every module has prepared.
TEST(ParentModule, LoadAndSaveRunEveryPhaseOverAllModulesInSerializationPriorityOrder)
{
    std::vector<std::string> journal;
    Core::CParentModule root;
    root.AddChildModule(new CRecorder("Physics", 0.9f, journal));
    root.AddChildModule(new CRecorder("Unset", -1.0f, journal));
    root.AddChildModule(new CRecorder("Logic", 0.11f, journal));
    root.CreateInternalHandlers();

    // Raised synchronously through a child's notifiable: all hooks run at once.
    Core::CSerializableEvent save;
    save.SetType(Core::CET_SAVE);
    // The request goes in through Physics alone, yet every module must take part.
    Core::INotifiable* handler = dynamic_cast<Core::CChildModule*>(root.GetChildModules()[0])->GetNotificationHandler();
    ASSERT_NE(handler, nullptr);
    handler->RaiseEvent(&save);

    const std::vector<std::string> expected = {
        "Unset Pre save", "Logic Pre save", "Physics Pre save",
        "Unset Serialize", "Logic Serialize", "Physics Serialize",
        "Unset Post", "Logic Post", "Physics Post",
    };
    EXPECT_EQ(journal, expected);
    root.EndModule();
}

TEST(ParentModule, PostedEventsWaitForTheLoopAndApplicationEventsReachEveryModule)
{
    std::vector<std::string> journal;
    Core::CParentModule root;
    root.AddChildModule(new CRecorder("A", 0.0f, journal));
    root.AddChildModule(new CRecorder("B", 0.0f, journal));
    root.CreateInternalHandlers();

    Core::CEvent* stop = new Core::CEvent();
    stop->SetType(Core::CET_APPLICATION | Core::CET_STOP);
    Core::CChildModule* a = dynamic_cast<Core::CChildModule*>(root.GetChildModules()[0]);
    // Posting through one child's handler only queues the event: the journal is still empty
    // afterwards, and the loop later delivers it to both modules.
    EXPECT_EQ(a->GetNotificationHandler()->PostEvent(stop), 0);
    EXPECT_TRUE(journal.empty());

    // Queued behind the stop event, so the loop must deliver that one first and then end by
    // itself.
    Core::CEvent* quit = new Core::CEvent();
    quit->SetType(Core::CET_QUIT);
    root.PostEvent(quit);
    {
        Watchdog watchdog(root);
        root.RunModule(nullptr);
        EXPECT_FALSE(watchdog.Fired());
    }
    // An event reaches every module before the next one is taken: both get 0x10000102, the stop
    // event, and then both get 0x20000000, the quit.
    const std::vector<std::string> expected = { "A event 0x10000102", "B event 0x10000102", "A event 0x20000000",
                                                "B event 0x20000000" };
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(root.PostEvent(nullptr), 1);
    root.EndModule();
}

TEST(ParentModule, SigintEndsTheMainLoopThroughTheQuitEvent)
{
    std::vector<std::string> journal;
    Core::CParentModule root;
    root.AddChildModule(new CRecorder("A", 0.0f, journal));
    Watchdog watchdog(root);
    // The delay lets RunModule get into its loop first, since a SIGINT that nothing handles ends
    // the whole test program.
    std::thread interrupter([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        kill(getpid(), SIGINT);
    });
    EXPECT_EQ(root.RunModule(nullptr), 0);
    interrupter.join();
    EXPECT_FALSE(watchdog.Fired());
    // The signal does not just break the loop: modules get the same quit event as with a normal
    // quit and can react to it.
    EXPECT_TRUE(Contains(journal, "A event 0x20000000"));
    root.EndModule();
}

/// Holds the main loop in its first application event, as a module waiting
/// for a long frame would, until the test lets it go; notes whether the
/// engine was ending when the quit event reached it.
class CHoldingModule : public Core::CChildModule
{
public:
    // The three flags below are atomic because the main loop runs RaiseEvent while the test's
    // other thread reads and sets them.
    CHoldingModule() { SetModuleName("Holder"); }
    int RaiseEvent(Core::IEvent* event) override
    {
        // Handled before the holding part, so that the quit event is only noted and never blocks
        // the loop again.
        if (event->GetType() == Core::CET_QUIT)
        {
            endingAtQuit = Core::CParentModule::IsEnding();
            return 0;
        }
        held = true;
        TestSupport::WaitFor([&] { return released.load(); });
        return 0;
    }
    std::atomic<bool> held{false};
    std::atomic<bool> released{false};
    std::atomic<bool> endingAtQuit{false};
};

// The engine is ending from the moment a quit signal comes, even while the
// main loop is held elsewhere, or from the quit event on, until the loop has
// ended: a module's thread asks this before it starts long work.
TEST(ParentModule, TheEngineIsEndingFromAQuitSignalOrTheQuitEventUntilTheLoopHasEnded)
{
    // IsEnding is asked of the class and not of one root, so the second round also shows that the
    // first left nothing behind.
    for (const bool bySignal : {true, false})
    {
        SCOPED_TRACE(bySignal ? "SIGINT" : "the quit event");
        Core::CParentModule root;
        // The pointer is kept for the checks at the end, which therefore come before EndModule.
        CHoldingModule* holder = new CHoldingModule();
        root.AddChildModule(holder);
        Core::CEvent* start = new Core::CEvent();
        start->SetType(Core::CET_APPLICATION | Core::CET_START);
        root.PostEvent(start);
        if (!bySignal)
        {
            Core::CEvent* quit = new Core::CEvent();
            quit->SetType(Core::CET_QUIT);
            // Lies in the queue behind the start event, so it is posted but not yet taken while
            // the module holds the loop.
            root.PostEvent(quit);
        }
        // Starts as the opposite of what the round expects: a thread that never stored its answer
        // would fail the test.
        bool endingWhileHeld = !bySignal;
        std::thread outside([&] {
            // Once the module reports that it is held, the loop is known to be running and busy,
            // which is the moment this test is about.
            TestSupport::WaitFor([&] { return holder->held.load(); });
            if (bySignal)
            {
                kill(getpid(), SIGINT);
                endingWhileHeld = TestSupport::WaitFor([] { return Core::CParentModule::IsEnding(); });
            }
            else
                endingWhileHeld = Core::CParentModule::IsEnding();
            // Only after the answer is stored: once released, the loop may take the quit event and
            // change what IsEnding says.
            holder->released = true;
        });
        // Cannot be disturbed by the thread just started, which waits for the module to be held,
        // and that happens only inside RunModule.
        EXPECT_FALSE(Core::CParentModule::IsEnding());
        {
            Watchdog watchdog(root);
            EXPECT_EQ(root.RunModule(nullptr), 0);
            EXPECT_FALSE(watchdog.Fired());
        }
        // The answer is a plain bool, so it may be read only after the join.
        outside.join();
        EXPECT_EQ(bySignal, endingWhileHeld) << "a signal ends the engine at once, the quit event when it is taken";
        EXPECT_TRUE(holder->endingAtQuit.load());
        EXPECT_FALSE(Core::CParentModule::IsEnding());
        root.EndModule();
    }
}

TEST(ParentModule, LogMessageWritesOneLineWithTheCorePrefix)
{
    TestSupport::CMemoryLog memory;
    Core::CParentModule root;
    root._LogMessage("MainModule - EndModule", Core::LMT_INFO);   // no log yet: nothing, no failure
    root.RegisterLogHandler(&memory);
    root._LogMessage("MainModule - EndModule", Core::LMT_INFO);
    // A line end is added even when the text already has one, which is why the second write below
    // ends in two.
    root._LogMessage("banner\n", Core::LMT_WARNING);
    const std::vector<TestSupport::CMemoryLog::Line> writes = memory.Lines();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0], std::make_pair(std::string("Core - MainModule - EndModule\n"), 0));
    EXPECT_EQ(writes[1], std::make_pair(std::string("Core - banner\n\n"), 2));
}

/// A queue that counts its own destruction.
class CCountedQueue : public Core::CEventsQueue
{
public:
    // The queue counts into the test's variable, which must outlive it.
    explicit CCountedQueue(int& theDestroyed) : Core::CEventsQueue(nullptr, "Counted"), destroyed(theDestroyed) {}
    ~CCountedQueue() override { ++destroyed; }

private:
    int& destroyed;
};

TEST(ParentModule, AQueueSetFromOutsideIsNeverDeletedByTheModule)
{
    // The counter and both queues are declared outside the block, so they outlive the root. Both
    // queues live on the stack, where a delete by the module would be an error as well as a count.
    int destroyed = 0;
    CCountedQueue first(destroyed);
    CCountedQueue second(destroyed);
    {
        Core::CParentModule root;
        root._CreateDefaultEventsQueue();
        ASSERT_NE(root.GetEventsQueue(), nullptr);
        root.SetEventsQueue(&first);     // deletes the default queue
        root.SetEventsQueue(&second);    // deletes nothing
        EXPECT_EQ(root.GetEventsQueue(), &second);
        // The default queue is already gone, replaced by the first call to SetEventsQueue, so this
        // must leave the outside queue in place.
        root._DestroyDefaultEventsQueue();
        EXPECT_EQ(root.GetEventsQueue(), &second);
    }
    // Read after the root's destructor but before the queues' own, so any count would come from
    // the module.
    EXPECT_EQ(destroyed, 0);
}

TEST(ParentModule, ExternalEventablesAreFoundByExactNameLowestIdFirst)
{
    std::vector<std::string> journal;
    Core::CParentModule root;
    const int first = root.AddChildModule(new CRecorder("GraphicModule", 0.0f, journal));
    const int second = root.AddChildModule(new CRecorder("GraphicModule", 0.0f, journal));
    // IDs rise with each added module, so the lookup by name has to give the first of the two.
    ASSERT_LT(first, second);
    // The string and the cast to unsigned select the two overloads, by name and by ID, which must
    // lead to the same object.
    EXPECT_EQ(root.GetExternalIEventable(std::string("GraphicModule")),
              root.GetExternalIEventable(static_cast<unsigned int>(first)));
    EXPECT_EQ(root.GetExternalIEventable(std::string("graphicmodule")), nullptr);
    EXPECT_EQ(root.GetExternalIEventable(99u), nullptr);
    root.EndModule();
}

}

// Events that count their destruction show whether a queue holding them
// was freed (or leaked).
using TestSupport::CCountedEvent;

TEST(ParentModule, TheDefaultQueueIsMadeOnceAndKeptWhenSetAgain)
{
    std::atomic<int> destroyed{0};
    {
        Core::CParentModule root;
        root._CreateDefaultEventsQueue();
        Core::IEventsQueue* queue = root.GetEventsQueue();
        ASSERT_NE(queue, nullptr);
        // The event is a marker: it is freed together with the queue that holds it, so the counter
        // tells what became of that queue.
        ASSERT_EQ(root.PostEvent(new CCountedEvent(destroyed)), 0);

        root._CreateDefaultEventsQueue();   // keeps the first queue and what it holds
        // SetEventsQueue deletes the default queue when another takes its place. Given the same
        // queue it must not, or the module would keep a pointer to freed memory.
        root.SetEventsQueue(root.GetEventsQueue());   // the module's own queue again: no change
        EXPECT_EQ(root.GetEventsQueue(), queue);
        EXPECT_EQ(queue->GetEventsNumber(), 1);
        EXPECT_EQ(destroyed, 0);
    }
    // A count of 0 would mean that the queue and its event were leaked when the root was
    // destroyed.
    EXPECT_EQ(destroyed, 1) << "the default queue was not freed exactly once";
}

TEST(ParentModule, FirstPostersRacingMakeOneQueueAndLoseNoEvent)
{
    const int kPosters = 8;
    // A race shows only now and then, so it is tried many times, each time with a new root that
    // has no queue yet.
    for (int round = 0; round < 20; ++round)
    {
        std::atomic<int> destroyed{0};
        {
            Core::CParentModule root;
            std::atomic<bool> go{false};
            std::vector<std::thread> posters;
            for (int i = 0; i < kPosters; ++i)
                posters.emplace_back([&] {
                    // Holds every thread until all have been created, so that their first posts
                    // fall as close together as possible.
                    while (!go)
                        std::this_thread::yield();
                    root.PostEvent(new CCountedEvent(destroyed));
                });
            go = true;
            for (std::thread& poster : posters)
                poster.join();
            ASSERT_NE(root.GetEventsQueue(), nullptr);
            // Had two threads each made a queue, the events in the one that was dropped would be
            // missing here.
            ASSERT_EQ(root.GetEventsQueue()->GetEventsNumber(), kPosters) << "round " << round;
        }
        // Checked after the root is gone: each event must have been freed, including those posted
        // while the queue was being made.
        ASSERT_EQ(destroyed, kPosters) << "round " << round;
    }
}

/// A recording module whose serialization hook `hook` ("Pre", "Serialize"
/// or "Post") fails: it returns `result`, or throws when `result` is 0.
class CFailingHook : public CRecorder
{
public:
    CFailingHook(const std::string& theName, float priority, std::vector<std::string>& theJournal, std::string theHook,
                 int theResult)
        : CRecorder(theName, priority, theJournal), hook(std::move(theHook)), result(theResult)
    {
    }
    int PreSerialize(void* a, bool load, void* f, Core::ISerializableAdditionalData* d) override
    {
        // The recording comes first, so the journal shows that the hook ran even when it then
        // fails. The other two hooks do the same.
        CRecorder::PreSerialize(a, load, f, d);
        return Outcome("Pre");
    }
    int Serialize(void* a, bool load, void* f, Core::ISerializableAdditionalData* d) override
    {
        CRecorder::Serialize(a, load, f, d);
        return Outcome("Serialize");
    }
    int PostSerialize(void* a, bool load, void* f, Core::ISerializableAdditionalData* d) override
    {
        CRecorder::PostSerialize(a, load, f, d);
        return Outcome("Post");
    }

private:
    // Decides how a hook ends. A hook other than the chosen one succeeds with 0, so a name that
    // matches no hook gives a module that never fails. The exception starts with the module's
    // name, which lets a test tell whose it was.
    int Outcome(const char* current) const
    {
        if (hook != current)
            return 0;
        if (result == 0)
            throw std::runtime_error(GetName() + " cannot read the archive");
        return result;
    }

    std::string hook;
    int result;
};

// A load or save raised at once gives its caller the first failure (or the
// first exception) once every module has run all three hooks.
TEST(ParentModule, ARaisedLoadOrSaveGivesTheFirstFailureAfterEveryHookRan)
{
    struct Case
    {
        const char* what;
        int firstResult;   // the earlier module's failure; 0 throws
        int secondResult;  // the later module's failure; 0 throws
        int expected;      // the raise's result; -1 when it throws
        const char* thrown;
    };
    // Among equal kinds the earlier failure wins: 3 before 5, and Early's exception before Late's.
    // An exception outranks a result, even one that came before it, so the second row throws
    // Late's.
    const Case cases[] = {
        {"two failing results", 3, 5, 3, ""},
        {"a result and an exception", 3, 0, -1, "Late cannot read the archive"},
        {"two exceptions", 0, 0, -1, "Early cannot read the archive"},
    };
    const std::vector<std::string> everyHook = {
        "Early Pre load", "Late Pre load", "Early Serialize", "Late Serialize", "Early Post", "Late Post",
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::string> journal;
        TestSupport::CMemoryLog memory;
        Core::CParentModule root;
        root.RegisterLogHandler(&memory);
        // Late is added first but has the higher priority number, so Early runs before it. Early
        // fails in Serialize and Late only in Post, which makes Early's failure the first.
        root.AddChildModule(new CFailingHook("Late", 0.2f, journal, "Post", c.secondResult));
        root.AddChildModule(new CFailingHook("Early", 0.1f, journal, "Serialize", c.firstResult));
        root.CreateInternalHandlers();
        Core::INotifiable* handler =
            dynamic_cast<Core::CChildModule*>(root.GetChildModules()[0])->GetNotificationHandler();

        Core::CSerializableEvent load;
        load.SetType(Core::CET_LOAD);
        if (c.expected >= 0)
        {
            EXPECT_EQ(handler->RaiseEvent(&load), c.expected);
        }
        else
        {
            try
            {
                handler->RaiseEvent(&load);
                ADD_FAILURE() << "the hook's exception did not reach the caller";
            }
            catch (const std::runtime_error& e)
            {
                EXPECT_EQ(std::string(e.what()), c.thrown);
            }
        }
        // All six lines must be there in every row: neither a failing result nor an exception may
        // keep the remaining hooks from running.
        EXPECT_EQ(journal, everyHook);
        EXPECT_NE(memory.Text().find("Core - Serialize of 'Early' failed"), std::string::npos)
            << "the failing hook is not named in the log";
        root.EndModule();
    }
}

namespace
{

// The first module to prepare a load may refuse it: then no other module
// prepares (releases its objects), loads or finishes. A save, or a refusal
// further down the order, still runs every hook.
TEST(ParentModule, ALoadRefusedByTheFirstPreSerializeRunsNoOtherHook)
{
    struct Case
    {
        const char* what;
        bool load;
        const char* failing;  // the module whose PreSerialize fails
        int result;           // its result; 0 throws
        std::vector<std::string> expected;
    };
    const std::vector<std::string> everyHook = {"First Pre", "Second Pre", "First Serialize",
                                                "Second Serialize", "First Post", "Second Post"};
    // Only the first two rows stop early. In the others the refusal still becomes the result of
    // the raise, but all six hooks run.
    const Case cases[] = {
        {"the first refuses a load", true, "First", 4, {"First Pre"}},
        {"the first throws on a load", true, "First", 0, {"First Pre"}},
        {"the first refuses a save", false, "First", 4, everyHook},
        {"the second refuses a load", true, "Second", 4, everyHook},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::string> journal;
        TestSupport::CMemoryLog memory;
        Core::CParentModule root;
        root.RegisterLogHandler(&memory);
        // Added in reverse, so that "first" can only come from the priority, 0.0 against 0.5, and
        // not from the order of adding.
        for (const char* name : {"Second", "First"})
        {
            const float priority = std::string(name) == "First" ? 0.0f : 0.5f;
            // "none" matches no hook, so the other module succeeds throughout.
            const std::string hook = std::string(name) == c.failing ? "Pre" : "none";
            root.AddChildModule(new CFailingHook(name, priority, journal, hook, c.result));
        }
        root.CreateInternalHandlers();
        Core::INotifiable* handler =
            dynamic_cast<Core::CChildModule*>(root.GetChildModules()[0])->GetNotificationHandler();

        Core::CSerializableEvent request;
        request.SetType(c.load ? Core::CET_LOAD : Core::CET_SAVE);
        if (c.result != 0)
            EXPECT_EQ(handler->RaiseEvent(&request), c.result);
        else
            EXPECT_THROW(handler->RaiseEvent(&request), std::runtime_error);
        std::vector<std::string> hooks;
        // Keeps the first two words: "First Pre load" and "First Pre save" both become "First
        // Pre", so loads and saves share one list. "First Serialize" has no second space, the
        // search finds nothing, and the line stays whole.
        for (const std::string& line : journal)
            hooks.push_back(line.substr(0, line.find(' ', line.find(' ') + 1)));
        EXPECT_EQ(hooks, c.expected);
        // The log must name both the hook and the module, whether it returned a failure or threw.
        EXPECT_NE(memory.Text().find("Core - PreSerialize of '" + std::string(c.failing) + "' failed"),
                  std::string::npos);
        root.EndModule();
    }
}

}
