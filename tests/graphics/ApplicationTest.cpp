// The graphics application set up from a project folder and ticked on a
// graphics thread of its own, as the module runs it: frames render, frame
// callbacks see each frame's elapsed time, the window shows the viewport's
// background, a failed frame or a closed window posts the quit event once,
// and bad configuration fails the set-up with a log line naming the cause.
#include <gtest/gtest.h>
#include "tests/support/ProcessWatchdog.h"
#include "tests/support/XDisplay.h"

#include "graphics/application/GraphicApplicationManager.h"

#include <Core/Callback.h>
#include <Core/Event.h>
#include <Core/Log.h>
#include <Core/Notifiable.h>
#include <Core/QuitReason.h>

#include "tests/support/GraphicsProject.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/OgreCompare.h"
#include "tests/support/RenderTargetImage.h"
#include "tests/support/TempFolder.h"

#include <OGRE/Ogre.h>
#include <OGRE/Plugins/PCZSceneManager/OgrePCZSceneManager.h>
#include <OGRE/Plugins/PCZSceneManager/OgrePCZSceneNode.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Xlib's macros clash with other headers, so it comes last.
#include <X11/Xlib.h>

using namespace Prismane;

namespace
{

using TestSupport::Near;
using TestSupport::ZipWithOneFile;

/// Beyond this a graphics thread is considered hung (a stuck GL or X call
/// cannot be cancelled) and the process ends with a message.
constexpr std::chrono::seconds hangLimit(180);

const int applicationWindowWidth = 320;
const int applicationWindowHeight = 240;
const Ogre::ColourValue kBackground(0.2f, 0.4f, 0.6f, 1.0f);

/// Counts the quit events posted to it and keeps the reason of the last.
class CQuitCounter : public Core::CNotifiable
{
public:
    int PostEvent(Core::IEvent* event) override
    {
        if (event->GetType() == Core::CET_QUIT)
        {
            ++quits;
            reason = static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(event->GetData()));
        }
        else
            ++others;
        event->Destroy();
        return 0;
    }
    std::atomic<int> quits{0};
    std::atomic<int> others{0};
    std::atomic<unsigned int> reason{~0u};
};

/// Records the elapsed seconds each frame hands its callbacks.
class CFrameRecorder : public Core::CCallback
{
public:
    bool CallPre(void* data) override
    {
        pre.push_back(*static_cast<float*>(data));
        return true;
    }
    bool CallPost(void* data) override
    {
        post.push_back(*static_cast<float*>(data));
        return true;
    }
    std::vector<float> pre;
    std::vector<float> post;
};

/// Refuses every frame once told to.
class CFailingListener : public Ogre::FrameListener
{
public:
    bool frameStarted(const Ogre::FrameEvent&) override { return !fail; }
    bool fail = false;
};

/// Runs `work` on a new thread, the graphics thread, and waits for it.
void OnGraphicsThread(const std::function<void()>& work)
{
    std::thread thread(work);
    thread.join();
}

/// A project folder: Bin (the working folder) with main.cfg and
/// profiles.ini, Media with the two fixed archives and a folder of
/// materials.
class ApplicationTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        TORVANE_REQUIRE_X_DISPLAY();

        TempFolderTest::SetUp();
        namespace fs = std::filesystem;
        fs::create_directories(folder + "/Bin");
        fs::create_directories(folder + "/Media/Materials");
        Write("Media/Ondrel.zip", ZipWithOneFile("Bootstrap.txt", "bootstrap"));
        Write("Media/GUI.zip", ZipWithOneFile("GUI.txt", "gui"));
        Write("Media/Materials/Test.material",
              "material Test/Unlit\n{\n    technique\n    {\n        pass\n        {\n"
              "            lighting off\n            diffuse 1 0 0\n        }\n    }\n}\n");
        WritePlugins("RenderSystem_GL\nCodec_STBI\n");
        Write("Bin/profiles.ini", "[Profiles]\n*Game=GameMedia\nTools=ToolMedia\n[GameMedia]\nMaterials=Media/Materials\n");
        WorkIn(folder + "/Bin");
    }

    void WritePlugins(const std::string& names)
    {
        Write("Bin/main.cfg", "[graphics_plugins]\n" + names + "[/graphics_plugins]\n");
    }

    /// A manager with the test's window and log.
    void Configure(CGraphicApplicationManager& manager)
    {
        manager.SetLog(&log);
        manager.SetQuitNotifiable(&quit);
        manager.SetResolution("320 x 240");
        manager.SetDriver("OpenGL Rendering Subsystem");
    }

    /// Sets up with one setting changed and expects a failure naming `cause`.
    void ExpectSetupFails(const std::function<void(CGraphicApplicationManager&)>& change, const std::string& cause)
    {
        TestSupport::ProcessWatchdog watchdog("graphics application test", hangLimit);
        bool result = true;
        OnGraphicsThread([&] {
            CGraphicApplicationManager manager;
            Configure(manager);
            change(manager);
            result = manager.Setup();
            // No frame from a failed set-up, and no quit either.
            if (!result && manager.Update(10))
                result = true;
        });
        EXPECT_FALSE(result);
        EXPECT_TRUE(log.Contains(cause)) << "log: " << log.Text();
        EXPECT_EQ(quit.quits.load(), 0);
        EXPECT_EQ(Ogre::Root::getSingletonPtr(), nullptr);
    }

    TestSupport::CMemoryLog log;
    CQuitCounter quit;
};

TEST_F(ApplicationTest, RendersFramesAndStopsOnceOnAFailedFrame)
{
    TestSupport::ProcessWatchdog watchdog("graphics application test", hangLimit);
    CFrameRecorder recorder;
    CFailingListener failing;
    bool setUp = false;
    std::vector<bool> ticks;
    bool otherThreadTick = true;
    bool failedTick = true;
    bool tickAfterFailure = true;
    std::size_t callbacksAtFailure = 0;
    bool stoppedAfterFailure = false;
    int quitsAtFailure = -1;
    Ogre::Image image;
    Ogre::ColourValue viewportColour;
    SCENE_MANAGER_TYPE type = SMT_PCZ;
    std::string renderSystem;
    bool hasMaterial = false;

    OnGraphicsThread([&] {
        CGraphicApplicationManager manager;
        Configure(manager);
        setUp = manager.Setup();
        if (!setUp)
            return;
        type = manager.GetSceneManagerType();
        renderSystem = manager.GetRoot()->getRenderSystem()->getName();
        hasMaterial = Ogre::MaterialManager::getSingleton().resourceExists("Test/Unlit", "Default");
        {
            // What another module does: under the render critical section.
            Core::Os::CScopedLock lock(*manager.GetRenderCriticalSection());
            manager.GetViewPort()->setBackgroundColour(kBackground);
            manager.GetListenersManager().AddCallback(7, &recorder);
            viewportColour = manager.GetViewPort()->getBackgroundColour();
        }
        for (int i = 0; i < 5; ++i)
            ticks.push_back(manager.Update(10 * (i + 1)));

        // Only the set-up's thread renders.
        std::thread([&] { otherThreadTick = manager.Update(10); }).join();

        {
            Core::Os::CScopedLock lock(*manager.GetRenderCriticalSection());
            TestSupport::DrawAndReadBackBuffer(manager.GetWindow(), image);
            manager.GetRoot()->addFrameListener(&failing);
            failing.fail = true;
        }
        callbacksAtFailure = recorder.pre.size();
        failedTick = manager.Update(16);
        quitsAtFailure = quit.quits.load();
        tickAfterFailure = manager.Update(16);
        stoppedAfterFailure = manager.HasStopped();

        Core::Os::CScopedLock lock(*manager.GetRenderCriticalSection());
        manager.GetRoot()->removeFrameListener(&failing);
        manager.GetListenersManager().RemoveCallback(7);
    });

    ASSERT_TRUE(setUp) << "log: " << log.Text();
    EXPECT_EQ(renderSystem, "OpenGL Rendering Subsystem");
    EXPECT_EQ(type, SMT_GENERIC);
    EXPECT_TRUE(hasMaterial) << "the active profile's material script was not parsed";
    EXPECT_EQ(ticks, std::vector<bool>(5, true)) << "log: " << log.Text();
    EXPECT_FALSE(otherThreadTick);
    EXPECT_TRUE(log.Contains("only the thread that set up")) << "log: " << log.Text();

    // Each rendered frame ran the callbacks once, before and after, with
    // that frame's milliseconds as seconds.
    ASSERT_EQ(callbacksAtFailure, 5u);
    // The refusing listener may come before or after the main one (Ogre
    // orders them by address), but a refused frame never ends.
    ASSERT_GE(recorder.pre.size(), 5u);
    ASSERT_LE(recorder.pre.size(), 6u);
    ASSERT_EQ(recorder.post.size(), 5u) << "a refused frame must not reach the after-frame callbacks";
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_FLOAT_EQ(recorder.pre[i], 0.01f * (i + 1)) << "frame " << i;
        EXPECT_FLOAT_EQ(recorder.post[i], 0.01f * (i + 1)) << "frame " << i;
    }

    ASSERT_EQ(image.getWidth(), std::uint32_t(applicationWindowWidth));
    ASSERT_EQ(image.getHeight(), std::uint32_t(applicationWindowHeight));
    EXPECT_TRUE(Near(viewportColour, kBackground));
    for (const auto& point : {std::make_pair(2u, 2u), std::make_pair(160u, 120u), std::make_pair(317u, 237u)})
    {
        const Ogre::ColourValue colour = image.getColourAt(point.first, point.second, 0);
        EXPECT_TRUE(Near(colour, kBackground))
            << "pixel (" << point.first << ", " << point.second << ") is " << colour.r << ", " << colour.g << ", "
            << colour.b;
    }

    EXPECT_FALSE(failedTick);
    EXPECT_EQ(quitsAtFailure, 1);
    EXPECT_FALSE(tickAfterFailure);
    EXPECT_TRUE(stoppedAfterFailure);
    EXPECT_EQ(quit.quits.load(), 1) << "the quit event is posted once";
    EXPECT_EQ(quit.reason.load(), Core::QR_FAILURE) << "a failed frame must not end the engine as a success";
    EXPECT_EQ(quit.others.load(), 0);
    EXPECT_TRUE(log.Contains("rendering stops")) << "log: " << log.Text();
    EXPECT_EQ(Ogre::Root::getSingletonPtr(), nullptr) << "the manager left its root behind";
}

TEST_F(ApplicationTest, ClosingTheWindowPostsTheQuitEvent)
{
    TestSupport::ProcessWatchdog watchdog("graphics application test", hangLimit);
    bool setUp = false;
    bool firstTick = false;
    int ticksUntilStop = -1;

    OnGraphicsThread([&] {
        // Ogre's window offers WM_DELETE_WINDOW only when that atom already
        // exists, as it does wherever a window manager runs; on a bare X
        // server this connection stands in for one, opened before the window.
        Display* display = XOpenDisplay(nullptr);
        if (!display)
            return;
        XInternAtom(display, "WM_DELETE_WINDOW", False);
        XSync(display, False);
        CGraphicApplicationManager manager;
        Configure(manager);
        setUp = manager.Setup();
        if (!setUp)
        {
            XCloseDisplay(display);
            return;
        }
        firstTick = manager.Update(10);

        // What the window manager sends when the user closes the window.
        const ::Window window = manager.GetMainWindowHWND();
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        // Sent to whoever watches the window's structure: Ogre's event connection.
        XSendEvent(display, window, False, StructureNotifyMask, &event);
        XSync(display, False);

        for (int i = 0; i < 500 && ticksUntilStop < 0; ++i)
        {
            if (!manager.Update(10))
                ticksUntilStop = i;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        manager.Update(10);
        XCloseDisplay(display);
    });

    ASSERT_TRUE(setUp) << "log: " << log.Text();
    EXPECT_TRUE(firstTick);
    EXPECT_GE(ticksUntilStop, 0) << "the closed window did not stop the frames";
    EXPECT_EQ(quit.quits.load(), 1);
    EXPECT_EQ(quit.reason.load(), Core::QR_REQUESTED) << "closing the window is a normal end";
    EXPECT_TRUE(log.Contains("closed")) << "log: " << log.Text();
}

TEST_F(ApplicationTest, MissingPluginFailsTheSetup)
{
    WritePlugins("RenderSystem_GL\nPlugin_NoSuchThing\n");
    ExpectSetupFails([](CGraphicApplicationManager&) {}, "Plugin_NoSuchThing");
}

TEST_F(ApplicationTest, UnknownRenderSystemFailsTheSetup)
{
    ExpectSetupFails([](CGraphicApplicationManager& manager) { manager.SetDriver("Direct3D9 Rendering Subsystem"); },
                     "unknown render system 'Direct3D9 Rendering Subsystem'");
}

TEST_F(ApplicationTest, NoRenderSystemFailsTheSetup)
{
    WritePlugins("Codec_STBI\n");
    ExpectSetupFails([](CGraphicApplicationManager&) {}, "no render system");
}

TEST_F(ApplicationTest, UnknownSceneManagerTypeFailsTheSetup)
{
    // The zone manager is unknown too while main.cfg does not load its plug-in.
    for (const std::string type : {"NoSuchSceneManager", "PCZSceneManager"})
        ExpectSetupFails([&](CGraphicApplicationManager& manager) { manager.SetSceneManagerType(type); },
                         "unknown scene manager type '" + type + "'");
}

TEST_F(ApplicationTest, BadResolutionFailsTheSetup)
{
    ExpectSetupFails([](CGraphicApplicationManager& manager) { manager.SetResolution("wide x tall"); },
                     "bad resolution 'wide x tall'");
}

TEST_F(ApplicationTest, SceneManagerTypeFollowsTheTypeName)
{
    const struct
    {
        const char* plugin;
        const char* typeName;
        SCENE_MANAGER_TYPE type;
    } cases[] = {
        {"Plugin_OctreeSceneManager", "OctreeSceneManager", SMT_OCTREE},
        {"Plugin_PCZSceneManager", "PCZSceneManager", SMT_PCZ},
        {"Plugin_OctreeSceneManager", "", SMT_GENERIC},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(std::string("type name '") + test.typeName + "'");
        WritePlugins(std::string("RenderSystem_GL\n") + test.plugin + "\n");
        TestSupport::ProcessWatchdog watchdog("graphics application test", hangLimit);
        bool setUp = false;
        SCENE_MANAGER_TYPE type = SMT_PCZ;
        std::string managerType;
        bool cameraNode = false;
        bool cameraInDefaultZone = false;
        bool rendered = false;
        OnGraphicsThread([&] {
            CGraphicApplicationManager manager;
            Configure(manager);
            manager.SetSceneManagerType(test.typeName);
            setUp = manager.Setup();
            if (!setUp)
                return;
            type = manager.GetSceneManagerType();
            Ogre::SceneManager* scene = manager.GetSceneManager();
            managerType = scene->getTypeName();
            // The zone manager keeps its nodes out of the by-name lookup, so
            // the node is found through the camera.
            Ogre::SceneNode* node = manager.GetCamera()->getParentSceneNode();
            cameraNode = node && node->getName() == "MainCameraNode" && node->getParent() == scene->getRootSceneNode();
            if (cameraNode && test.type == SMT_PCZ)
            {
                auto* zones = static_cast<Ogre::PCZSceneManager*>(scene);
                cameraInDefaultZone = zones->getDefaultZone() != nullptr &&
                                      static_cast<Ogre::PCZSceneNode*>(node)->getHomeZone() == zones->getDefaultZone();
            }
            rendered = manager.Update(10);
        });
        ASSERT_TRUE(setUp) << "log: " << log.Text();
        EXPECT_EQ(type, test.type);
        EXPECT_EQ(managerType, *test.typeName ? test.typeName : "DefaultSceneManager");
        // Only the zone manager carries the camera on a node of its own.
        EXPECT_EQ(cameraNode, test.type == SMT_PCZ);
        EXPECT_EQ(cameraInDefaultZone, test.type == SMT_PCZ);
        EXPECT_TRUE(rendered) << "log: " << log.Text();
    }
}

}
