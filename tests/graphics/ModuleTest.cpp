// The graphics module object in the test's process: it sets up on its own
// graphics thread during InitializeData, publishes the graphics API object,
// renders frames that run the callbacks other modules add, turns start and
// stop events into Ogre's time factor and the particle systems' speed, and
// fails the start-up with a log line when the set-up or the configuration
// is unusable. It reads its section through the settings object, calls
// XInitThreads before any other X call, synchronises the physics worlds
// after each frame, starts no frame while the engine ends and logs X errors
// instead of letting Xlib end the process.
#include <gtest/gtest.h>
#include "tests/support/BuildTree.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/physics/StubPhysicsInterface.h"
#include "tests/support/ProcessWatchdog.h"
#include "tests/support/XDisplay.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/input/ControlManager.h"
#include "graphics/module/GraphicEngineModule.h"

#include <Core/Callback.h>
#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/InterfaceCollection.h>
#include <Core/LifetimeReport.h>
#include <Core/Log.h>
#include <Core/Notifiable.h>
#include <Core/ParentModule.h>

#include <TorvaneApi/Physics.h>

#include "tests/support/GraphicsProject.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ThrownException.h"

#include <CEGUI/System.h>
#include <OGRE/Ogre.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Xlib's macros clash with other headers, so it comes last.
#include <X11/Xlib.h>

// The test program's own XInitThreads and XOpenDisplay stand in for
// Xlib's (the dynamic linker binds the module's calls to them) and note
// each call before passing it on, so that the order of the module's first
// X calls can be checked.
namespace
{
std::mutex& XCallsMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<std::string>& XCalls()
{
    static std::vector<std::string> calls;
    return calls;
}

void NoteXCall(const char* name)
{
    std::lock_guard<std::mutex> lock(XCallsMutex());
    XCalls().push_back(name);
}

template <class Function>
Function RealXFunction(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

/// When set, the next display opened gets one failed request at once, as an
/// X server answers a request it cannot serve.
std::atomic<bool> failNextDisplay{false};
}

extern "C"
{
Status XInitThreads(void)
{
    static const auto real = RealXFunction<Status (*)(void)>("XInitThreads");
    NoteXCall("XInitThreads");
    return real();
}

Display* XOpenDisplay(const char* name)
{
    static const auto real = RealXFunction<Display* (*)(const char*)>("XOpenDisplay");
    NoteXCall("XOpenDisplay");
    Display* display = real(name);
    if (display != nullptr && failNextDisplay.exchange(false))
    {
        XWindowAttributes attributes;
        XGetWindowAttributes(display, 0x3fffff0, &attributes); // no such window
    }
    return display;
}
}

using namespace Prismane;

namespace
{

using TestSupport::WaitFor;

constexpr std::chrono::seconds hangLimit(180);


class CQuitCounter : public Core::CNotifiable
{
public:
    int PostEvent(Core::IEvent* event) override
    {
        if (event->GetType() == Core::CET_QUIT)
            ++quits;
        event->Destroy();
        return 0;
    }
    std::atomic<int> quits{0};
};

/// Counts the frames that run it.
class CFrameCounter : public Core::CCallback
{
public:
    bool CallPre(void*) override
    {
        ++pre;
        return true;
    }
    bool CallPost(void*) override
    {
        ++post;
        return true;
    }
    std::atomic<int> pre{0};
    std::atomic<int> post{0};
};


class GraphicsModuleTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        TORVANE_REQUIRE_X_DISPLAY();
        TempFolderTest::SetUp();
        // The engine starts its GUI with the set-up.
        TestSupport::WriteGraphicsProjectWithGUI(folder, TestSupport::SampleFolder() + "/Media/GUI.zip");
        WorkIn(folder + "/Bin");
        module = new CGraphicEngineModule();
        module->RegisterLogHandler(&log);
        module->RegisterNotificationHandler(&quit);
    }

    void TearDown() override
    {
        if (module != nullptr)
        {
            module->DestroyInterfaces();
            module->EndModule();
        }
        TempFolderTest::TearDown();
    }

    /// A null program or scheme leaves its key out.
    int Initialize(const std::string& driver, const char* program = "Engine",
                   const char* scheme = "TaharezLook.scheme")
    {
        Core::CIniPairs pairs = { { "Driver", driver },
                                  { "Resolution", "320 x 240" },
                                  { "GUIFontFileName", "DejaVuSans-12.font" },
                                  { "GUIFontName", "DejaVuSans-12" },
                                  { "GUIMouseArrorImageSet", "TaharezLook" },
                                  { "GUIMouseArrorName", "MouseArrow" } };
        if (program != nullptr)
            pairs["Program"] = program;
        if (scheme != nullptr)
            pairs["GUISchemeName"] = scheme;
        for (const auto& extra : extraPairs)
            pairs[extra.first] = extra.second;
        return module->InitializeData(&pairs);
    }

    float ParticleSpeed(Ogre::ParticleSystem* system)
    {
        Core::Os::CScopedLock lock(*module->GetManager()->GetRenderCriticalSection());
        return system->getSpeedFactor();
    }

    TestSupport::CMemoryLog log;
    CQuitCounter quit;
    Core::CIniPairs extraPairs;
    CGraphicEngineModule* module = nullptr;
};

TEST_F(GraphicsModuleTest, SetsUpOnItsThreadPublishesTheApiAndRunsFrameCallbacks)
{
    TestSupport::ProcessWatchdog watchdog("graphics module test", hangLimit);
    ASSERT_EQ(0, Initialize("OpenGL Rendering Subsystem")) << log.Text();
    ASSERT_NE(nullptr, module->GetGUIManager());
    EXPECT_NE(nullptr, CEGUI::System::getSingletonPtr());
    ASSERT_EQ(0, module->CreateInterfaces());
    TorvaneApi::IGraphicsInterface* api = dynamic_cast<TorvaneApi::IGraphicsInterface*>(
        module->GetInterfaceCollection()->GetInterface(1.0f));
    ASSERT_NE(nullptr, api);
    EXPECT_EQ(module->GetManager()->GetRenderCriticalSection(), api->GetCriticalSection());

    // The root's API object is one and the same on every look-up.
    TorvaneApi::INode* root = api->NodeGet("SceneRoot");
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(root, api->NodeGet("SceneRoot"));
    EXPECT_EQ(root, api->NodeAdd("SceneRoot"));

    // A node lives from NodeAdd to NodeRemove; unknown and taken names fail.
    TorvaneApi::INode* added = api->NodeAdd("Lamp");
    EXPECT_EQ(added, api->NodeGet("Lamp"));
    EXPECT_EQ("Lamp", added->GetName());
    EXPECT_THROW(api->NodeAdd("Lamp"), Core::CCoreException);
    api->NodeRemove(added);
    // Ogre refuses the empty name itself; its reason is passed on.
    const std::pair<std::string, std::string> unknownNodes[] = {
        { "Lamp", "No scene node named 'Lamp'" },
        { "", "name must not be empty" },
        { "Nowhere", "No scene node named 'Nowhere'" },
    };
    for (const auto& unknown : unknownNodes)
    {
        TestSupport::ExpectCoreException([&] { api->NodeGet(unknown.first); },
                                         Core::CCoreException::E_ITEM_NOT_FOUND, unknown.second,
                                         "TorvaneApi::CGraphicsAPIInterface::NodeGet");
    }
    EXPECT_THROW(api->NodeRemove(root), Core::CCoreException);

    // Callbacks run before and after each frame on the graphics thread.
    CFrameCounter frames;
    api->FrameCallbackAdd(7, &frames);
    EXPECT_TRUE(WaitFor([&] { return frames.post >= 3; })) << log.Text();
    EXPECT_GE(frames.pre.load(), frames.post.load());
    module->GetManager()->GetListenersManager().RemoveCallback(7);
    EXPECT_EQ(0, quit.quits.load());
}

TEST_F(GraphicsModuleTest, DebugInformationNamesTheSceneManagerAndOverlayKeysApply)
{
    TestSupport::ProcessWatchdog watchdog("graphics module test", hangLimit);
    extraPairs = { { "UseDebugInformation", "1" }, { "CharacterSize", "20" }, { "HeadColour", "Gold" } };
    ASSERT_EQ(0, Initialize("OpenGL Rendering Subsystem")) << log.Text();
    EXPECT_EQ(20, module->GetManager()->GetCharHeight());
    EXPECT_EQ(Ogre::ColourValue(1.0f, 215.0f / 255.0f, 0.0f), module->GetManager()->GetHeadColour());

    ASSERT_EQ(0, module->CreateDebugInformationInterface());
    ASSERT_EQ(0, module->UpdateDebugInformation());
    Core::CPropertiesCollection* information = module->GetDebugInformation();
    ASSERT_NE(nullptr, information->GetCollection("Graphics"));
    EXPECT_EQ(module->GetManager()->GetSceneManager()->getTypeName(),
              information->GetCollection("Graphics")->GetPropertyValue("Scene manager"));
    EXPECT_FALSE(information->GetCollection("Input")->GetPropertyValueAsBool("Multi input"));

    // Only another module's information in use is kept for the overlay.
    Core::CDebugInformation used, unused;
    used.SetUseDebugInformation(true);
    used.GetDebugInformation()->SetCollectionName("Logic");
    unused.GetDebugInformation()->SetCollectionName("Sound");
    module->RegisterAditionalDebugInformationInterface(&used);
    module->RegisterAditionalDebugInformationInterface(&unused);
    EXPECT_EQ(&used, module->GetOtherDebugInformation().GetInstance("Logic"));
    EXPECT_EQ(nullptr, module->GetOtherDebugInformation().GetInstance("Sound"));
}

TEST_F(GraphicsModuleTest, StartAndStopEventsSetTheTimeFactorAndParticleSpeedByCodeOnly)
{
    TestSupport::ProcessWatchdog watchdog("graphics module test", hangLimit);
    ASSERT_EQ(0, Initialize("OpenGL Rendering Subsystem")) << log.Text();
    ASSERT_EQ(0, module->CreateInterfaces());
    Ogre::ParticleSystem* smoke = nullptr;
    {
        CGraphicApplicationManager* manager = module->GetManager();
        Core::Os::CScopedLock lock(*manager->GetRenderCriticalSection());
        smoke = manager->GetSceneManager()->createParticleSystem("Smoke", 10);
    }

    struct Case
    {
        unsigned int type;
        float expected;
    };
    // Category bits are ignored: only the low 24 bits are the code.
    const Case cases[] = {
        { Core::CET_APPLICATION | Core::CET_STOP, 0.0f },  { Core::CET_APPLICATION | Core::CET_START, 1.0f },
        { 0x01000000u | Core::CET_PAUSE, 0.0f },            { 0x01000000u | Core::CET_RESUME, 1.0f },
        { Core::CET_APPLICATION | Core::CET_STOP, 0.0f },  { Core::CET_QUIT, 0.0f }, // not a start: unchanged
    };
    for (const Case& c : cases)
    {
        Core::CEvent event;
        event.SetType(c.type);
        EXPECT_EQ(0, module->RaiseEvent(&event)) << std::hex << c.type;
        EXPECT_EQ(c.expected, module->GetManager()->GetTimeFactor()) << std::hex << c.type;
        EXPECT_EQ(c.expected, ParticleSpeed(smoke)) << std::hex << c.type;
    }
}

/// Refuses every frame.
class CRefusingListener : public Ogre::FrameListener
{
public:
    bool frameStarted(const Ogre::FrameEvent&) override { return false; }
};

TEST_F(GraphicsModuleTest, AFailedFramePostsTheQuitEventOnceAndRenderingStops)
{
    TestSupport::ProcessWatchdog watchdog("graphics module test", hangLimit);
    ASSERT_EQ(0, Initialize("OpenGL Rendering Subsystem")) << log.Text();
    CRefusingListener refusing;
    CGraphicApplicationManager* manager = module->GetManager();
    {
        Core::Os::CScopedLock lock(*manager->GetRenderCriticalSection());
        manager->GetRoot()->addFrameListener(&refusing);
    }
    EXPECT_TRUE(WaitFor([&] { return quit.quits >= 1; })) << log.Text();
    // Later ticks neither render nor post again.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(1, quit.quits.load());
    EXPECT_EQ(1, module->UpdateModule(1));
    {
        Core::Os::CScopedLock lock(*manager->GetRenderCriticalSection());
        manager->GetRoot()->removeFrameListener(&refusing);
    }
}

/// Holds a main loop in the quit event's delivery until the test lets it
/// go: the engine is ending meanwhile, as it is while the main thread's last
/// steps wait for the render section.
class CQuitHolder : public Core::CChildModule
{
public:
    CQuitHolder() { SetModuleName("QuitHolder"); }
    int RaiseEvent(Core::IEvent* event) override
    {
        if (event->GetType() != Core::CET_QUIT)
            return 0;
        held = true;
        WaitFor([&] { return released.load(); });
        return 0;
    }
    std::atomic<bool> held{false};
    std::atomic<bool> released{false};
};

// While the engine ends no frame starts (a frame can take seconds, and the
// main thread's last steps wait for the section it holds), but the work
// other threads queue still runs, tick after tick.
TEST_F(GraphicsModuleTest, WhileTheEngineEndsTheThreadRunsQueuedWorkButStartsNoFrame)
{
    TestSupport::ProcessWatchdog watchdog("graphics module test", hangLimit);
    ASSERT_EQ(0, Initialize("OpenGL Rendering Subsystem")) << log.Text();
    ASSERT_EQ(0, module->CreateInterfaces());
    CFrameCounter frames;
    module->GetGraphicsApi()->FrameCallbackAdd(7, &frames);
    ASSERT_TRUE(WaitFor([&] { return frames.post >= 1; })) << log.Text();

    Core::CParentModule root;
    CQuitHolder* holder = new CQuitHolder();
    root.AddChildModule(holder);
    Core::CEvent* quitEvent = new Core::CEvent();
    quitEvent->SetType(Core::CET_QUIT);
    root.PostEvent(quitEvent);
    std::thread mainLoop([&] { root.RunModule(nullptr); });
    ASSERT_TRUE(WaitFor([&] { return holder->held.load(); }));
    ASSERT_TRUE(Core::CParentModule::IsEnding());

    // Each hook waits for a tick that runs its work: a frame already under
    // way ends before the first, and none starts between them.
    void* sceneLoad = reinterpret_cast<void*>(0x42);
    EXPECT_EQ(0, module->PreSerialize(nullptr, true, sceneLoad, nullptr));
    const int framesThen = frames.pre;
    EXPECT_EQ(1, module->GetManager()->GetLoading()) << "the queued work ran";
    EXPECT_EQ(0, module->PostSerialize(nullptr, true, sceneLoad, nullptr));
    EXPECT_EQ(0, module->GetManager()->GetLoading()) << "the queued work ran";
    EXPECT_EQ(framesThen, frames.pre.load());

    holder->released = true;
    mainLoop.join();
    root.EndModule();
    module->GetManager()->GetListenersManager().RemoveCallback(7);
    EXPECT_EQ(0, quit.quits.load());
}

TEST_F(GraphicsModuleTest, UnusableSetUpOrProgramFailsTheStartUpWithALogLine)
{
    TestSupport::ProcessWatchdog watchdog("graphics module test", hangLimit);
    struct Case
    {
        const char* driver;
        const char* program;
        const char* line;
        const char* scheme = "TaharezLook.scheme";
    };
    const Case cases[] = {
        { "No Such Render System", "Engine", "the graphics set-up failed" },
        { "OpenGL Rendering Subsystem", nullptr, "key \"Program\" of section [graphics]" },
        { "OpenGL Rendering Subsystem", "engine", "key \"Program\" of section [graphics]" },
        // The engine refuses to run without its GUI.
        { "OpenGL Rendering Subsystem", "Engine", "the GUI cannot start: section [graphics] lacks GUISchemeName",
          nullptr },
        { "OpenGL Rendering Subsystem", "Engine", "Missing.scheme", "Missing.scheme" },
    };
    for (const Case& c : cases)
    {
        if (module == nullptr)
        {
            module = new CGraphicEngineModule();
            module->RegisterLogHandler(&log);
            module->RegisterNotificationHandler(&quit);
        }
        EXPECT_EQ(1, Initialize(c.driver, c.program, c.scheme)) << c.driver;
        EXPECT_NE(std::string::npos, log.Text().find(c.line)) << c.line << "\n" << log.Text();
        EXPECT_EQ(nullptr, module->GetManager());
        // A GUI that failed half-way is shut down, so a later start is clean.
        EXPECT_EQ(nullptr, module->GetGUIManager());
        EXPECT_EQ(nullptr, CEGUI::System::getSingletonPtr());
        EXPECT_FALSE(module->IsThreadRunning());
        EXPECT_EQ(0, quit.quits.load());
        module->EndModule();
        module = nullptr;
    }
}

/// Remembers the thread that destroys the object it listens to.
class CDestroyRecorder : public Ogre::MovableObject::Listener
{
public:
    void objectDestroyed(Ogre::MovableObject*) override { thread = std::this_thread::get_id(); }
    std::atomic<std::thread::id> thread{};
};

/// Remembers the first thread that renders and whether any other one did.
class CRenderingThreads : public Ogre::FrameListener
{
public:
    bool frameStarted(const Ogre::FrameEvent&) override
    {
        std::thread::id expected{};
        if (!first.compare_exchange_strong(expected, std::this_thread::get_id()) &&
            expected != std::this_thread::get_id())
            other = true;
        return true;
    }
    std::atomic<std::thread::id> first{};
    std::atomic<bool> other{false};
};

/// The objects whose end was reported, in order.
std::vector<const Core::CLifetimeReport*> goneObjects;
void RecordGoneObject(const Core::CLifetimeReport* object) { goneObjects.push_back(object); }

TEST_F(GraphicsModuleTest, LoadFlagsResetTheSceneAndShowTheLoadingScreenOnTheGraphicsThread)
{
    TestSupport::ProcessWatchdog watchdog("graphics module test", hangLimit);
    // The loading screen renders a frame of its own: it must be the
    // graphics thread's too.
    extraPairs["ShowLoadingScreen"] = "1";
    ASSERT_EQ(0, Initialize("OpenGL Rendering Subsystem")) << log.Text();
    CGraphicApplicationManager* manager = module->GetManager();
    Ogre::SceneManager* scene = manager->GetSceneManager();
    CRenderingThreads rendering;
    {
        Core::Os::CScopedLock lock(*manager->GetRenderCriticalSection());
        manager->GetRoot()->addFrameListener(&rendering);
        scene->createCamera("Eye");
    }
    ASSERT_TRUE(WaitFor([&] { return rendering.first.load() != std::thread::id(); }));
    const std::thread::id graphicsThread = rendering.first;
    ASSERT_NE(std::this_thread::get_id(), graphicsThread);

    struct Case
    {
        std::uintptr_t flags;
        bool load;
        bool resets;
    };
    const Case cases[] = {
        { 0x42, true, true },   { 0x82, true, true },   { 0x1, true, true },
        { 0x43, true, true },   { 0x2, true, false },   { 0x40, true, false }, // a reset bit needs the scene bit
        { 0x42, false, false }, { 0x1, false, false },                         // saving touches nothing
    };
    for (const Case& c : cases)
    {
        CDestroyRecorder recorder;
        {
            Core::Os::CScopedLock lock(*manager->GetRenderCriticalSection());
            Ogre::Light* lamp = scene->createLight("Lamp");
            lamp->setListener(&recorder);
            scene->getRootSceneNode()->createChildSceneNode("Holder")->attachObject(lamp);
        }
        void* flags = reinterpret_cast<void*>(c.flags);
        EXPECT_EQ(0, module->PreSerialize(nullptr, c.load, flags, nullptr));
        EXPECT_EQ(c.resets ? 1 : 0, manager->GetLoading()) << std::hex << c.flags;
        EXPECT_EQ(!c.resets, scene->hasLight("Lamp")) << std::hex << c.flags;
        EXPECT_EQ(!c.resets, scene->hasSceneNode("Holder")) << std::hex << c.flags;
        EXPECT_TRUE(scene->hasCamera("Eye")) << std::hex << c.flags;
        if (c.resets)
        {
            EXPECT_EQ(graphicsThread, recorder.thread.load()) << std::hex << c.flags;
        }
        EXPECT_EQ(0, module->Serialize(nullptr, c.load, flags, nullptr));
        EXPECT_EQ(0, module->PostSerialize(nullptr, c.load, flags, nullptr));
        EXPECT_EQ(0, manager->GetLoading()) << std::hex << c.flags;
        Core::Os::CScopedLock lock(*manager->GetRenderCriticalSection());
        if (scene->hasLight("Lamp"))
            scene->destroyLight("Lamp");
        if (scene->hasSceneNode("Holder"))
            scene->destroySceneNode("Holder");
    }

    // A plain reset clears the scene the same way, without a loading screen.
    CDestroyRecorder recorder;
    {
        Core::Os::CScopedLock lock(*manager->GetRenderCriticalSection());
        scene->createLight("Lamp")->setListener(&recorder);
    }
    // A scene animation a script holds goes with the scene, its API object
    // with it: the script hears of the end instead of keeping freed memory.
    ASSERT_EQ(0, module->CreateInterfaces());
    TorvaneApi::IAnimation* spin = module->GetGraphicsApi()->CreateAnimation("Spin", 1.0f);
    spin->ReportDestruction();
    Core::CLifetimeReport::SetDestructionHook(&RecordGoneObject);
    goneObjects.clear();
    EXPECT_EQ(0, module->ResetModule());
    Core::CLifetimeReport::SetDestructionHook(nullptr);
    EXPECT_EQ(std::vector<const Core::CLifetimeReport*>{spin}, goneObjects);
    EXPECT_FALSE(scene->hasAnimation("Spin"));
    EXPECT_FALSE(scene->hasLight("Lamp"));
    EXPECT_TRUE(scene->hasCamera("Eye"));
    EXPECT_EQ(graphicsThread, recorder.thread.load());
    EXPECT_EQ(0, manager->GetLoading());
    {
        Core::Os::CScopedLock lock(*manager->GetRenderCriticalSection());
        manager->GetRoot()->removeFrameListener(&rendering);
    }
    EXPECT_FALSE(rendering.other.load());
    EXPECT_EQ(0, quit.quits.load());

    // Once the graphics thread is gone the hooks return at once.
    module->StopModule();
    EXPECT_EQ(0, module->PreSerialize(nullptr, true, reinterpret_cast<void*>(0x43), nullptr));
    EXPECT_EQ(0, module->PostSerialize(nullptr, true, reinterpret_cast<void*>(0x43), nullptr));
    EXPECT_EQ(0, module->ResetModule());
    EXPECT_NE(std::string::npos, log.Text().find("skipped")) << log.Text();
}

}

namespace
{

TEST_F(GraphicsModuleTest, TheEngineAndTheEditorTakeTheSectionFromTheRangeCheckedSettings)
{
    TestSupport::ProcessWatchdog watchdog("graphics module test", hangLimit);
    extraPairs = { { "CharacterSize", "70000" }, { "SwapMice", "3" }, { "ShowMessageBoxes", "0" },
                   { "MultiInput", "1" }, { "WindowName", "Settings" } };
    for (const char* program : { "Engine", "Editor" })
    {
        SCOPED_TRACE(program);
        if (module == nullptr)
        {
            module = new CGraphicEngineModule();
            module->RegisterLogHandler(&log);
            module->RegisterNotificationHandler(&quit);
        }
        ASSERT_EQ(0, Initialize("OpenGL Rendering Subsystem", program)) << log.Text();
        // Held to the field's range, not wrapped round to 4464.
        EXPECT_EQ(32767, module->GetManager()->GetCharHeight());
        EXPECT_EQ(0, module->GetManager()->GetShowMessageBoxes());
        EXPECT_EQ(3, module->GetSettings().swapMice);
        EXPECT_EQ(3, module->GetManager()->GetSwapMice());
        EXPECT_TRUE(CControlManager::GetSingleton().GetMultipleInput());
        EXPECT_EQ("Settings", CGraphicApplication::GetWindowName());
        EXPECT_NE(std::string::npos, log.Text().find("Graphics - read .ini property : SwapMice with value : 3\n"));
        module->EndModule();
        module = nullptr;
        CControlManager::GetSingleton().SetMultipleInput(false);
    }
}

TEST_F(GraphicsModuleTest, NothingTouchesXBeforeXInitThreads)
{
    TestSupport::ProcessWatchdog watchdog("graphics module test", hangLimit);
    // "Default" measures the screen while the section is read; without a
    // scheme the set-up stops before Ogre opens its own display.
    extraPairs = { { "Resolution", "Default" } };
    {
        std::lock_guard<std::mutex> lock(XCallsMutex());
        XCalls().clear();
    }
    EXPECT_EQ(1, Initialize("OpenGL Rendering Subsystem", "Engine", nullptr));
    EXPECT_EQ("1280 x 1024 @ 32-bit colour", module->GetSettings().resolution) << "Xvfb's screen";
    std::lock_guard<std::mutex> lock(XCallsMutex());
    ASSERT_FALSE(XCalls().empty());
    EXPECT_EQ("XInitThreads", XCalls().front());
    EXPECT_NE(XCalls().end(), std::find(XCalls().begin(), XCalls().end(), "XOpenDisplay"));
}

/// Counts the synchronisations and notes the thread of the last one.
class CFakePhysics : public Core::CInterface, public CStubPhysicsInterface
{
public:
    void SynchroniseWorlds() override
    {
        thread = std::this_thread::get_id();
        ++synchronisations;
    }
    std::atomic<int> synchronisations{0};
    std::atomic<std::thread::id> thread{};
};

TEST_F(GraphicsModuleTest, FramesSynchroniseThePhysicsModuleFoundByNameAndVersion)
{
    TestSupport::ProcessWatchdog watchdog("graphics module test", hangLimit);
    ASSERT_EQ(0, Initialize("OpenGL Rendering Subsystem")) << log.Text();
    ASSERT_EQ(0, module->CreateInterfaces());

    CFakePhysics physics, otherVersion;
    physics.Initialize(1.0f, nullptr);
    otherVersion.Initialize(1.001f, nullptr);
    Core::CInterfaceCollection physicsModule, misnamedModule;
    ASSERT_EQ(0, physicsModule.AddInterface(&otherVersion));
    ASSERT_EQ(0, misnamedModule.AddInterface(&physics));
    Core::CInterfaceCollectionsByModule modules;
    modules.AddInstance("PhysicModule", &physicsModule);
    modules.AddInstance("PhysicsModule", &misnamedModule);
    // Neither the right module with another version, nor another name.
    ASSERT_EQ(0, module->RegisterAditionalInterfaces(&modules));
    EXPECT_EQ(nullptr, module->GetPhysicsInterface());

    // The frames count from before the physics module is known: every
    // synchronisation follows a frame.
    CFrameCounter frames;
    CGraphicApplicationManager* manager = module->GetManager();
    {
        Core::Os::CScopedLock lock(*manager->GetRenderCriticalSection());
        manager->GetListenersManager().AddCallback(8, &frames);
    }
    ASSERT_TRUE(WaitFor([&] { return frames.post >= 1; })) << log.Text();
    ASSERT_EQ(0, physicsModule.AddInterface(&physics));
    ASSERT_EQ(0, module->RegisterAditionalInterfaces(&modules));
    ASSERT_EQ(&physics, module->GetPhysicsInterface());
    EXPECT_TRUE(WaitFor([&] { return physics.synchronisations >= 3; })) << log.Text();
    const int synchronised = physics.synchronisations;
    EXPECT_LE(synchronised, frames.post.load());
    EXPECT_NE(std::this_thread::get_id(), physics.thread.load());
    EXPECT_EQ(0, otherVersion.synchronisations.load());

    // Once the interfaces go, no frame reaches the physics module any more.
    module->DestroyInterfaces();
    EXPECT_EQ(nullptr, module->GetPhysicsInterface());
    const int after = physics.synchronisations;
    const int framesAfter = frames.post;
    EXPECT_TRUE(WaitFor([&] { return frames.post >= framesAfter + 2; }));
    EXPECT_EQ(after, physics.synchronisations.load());
    Core::Os::CScopedLock lock(*manager->GetRenderCriticalSection());
    manager->GetListenersManager().RemoveCallback(8);
}

TEST_F(GraphicsModuleTest, AnXErrorDuringTheSetUpIsLoggedAndFailsItWithoutEndingTheProcess)
{
    TestSupport::ProcessWatchdog watchdog("graphics module test", hangLimit);
    // The render system's display gets a request the server refuses.
    failNextDisplay = true;
    EXPECT_EQ(1, Initialize("OpenGL Rendering Subsystem"));
    EXPECT_FALSE(failNextDisplay.load()) << "the set-up opened no display";
    EXPECT_NE(std::string::npos, log.Text().find("Graphics - X error: BadWindow")) << log.Text();
    EXPECT_NE(std::string::npos, log.Text().find("the X server reported an error")) << log.Text();
    EXPECT_EQ(nullptr, module->GetManager());
}

}
