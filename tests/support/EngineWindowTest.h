#ifndef TESTS_SUPPORT_ENGINEWINDOWTEST_H
#define TESTS_SUPPORT_ENGINEWINDOWTEST_H

// The graphics module running the engine's window with its GUI on the X
// display, for tests that send real input with xdotool: the module's own
// graphics thread renders and reads input, the test drives the pointer and
// the keys and looks at what arrived.
//
//   class ClickTest : public TestSupport::CEngineWindowTest
//   {
//       void SetUp() override { StartModule({{"MouseMode", "Shared"}}); }
//   };
//   TEST_F(ClickTest, ...) { Xdotool("mousemove --window %w 50 50 click 1"); ... }
//
// GUI tests start it with StartGuiModule instead: the pointer is shared,
// the GUI API object is published as `facade`, and PointAt places CEGUI's
// cursor.

#include "tests/support/BuildTree.h"
#include "tests/support/GraphicsProject.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XDisplay.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/application/GraphicListenerManager.h"
#include "graphics/module/GraphicEngineModule.h"

#include <Core/Callback.h>
#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/Eventable.h>
#include <Core/INIReader.h>
#include <Core/os/CriticalSection.h>

#include <CEGUI/GUIContext.h>
#include <CEGUI/MouseCursor.h>
#include <CEGUI/System.h>

#include <OGRE/OgreRenderWindow.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace TorvaneApi
{
class CGUIAPIInterface;
}

namespace TestSupport
{

/// What a test's handlers saw, in order, written from the graphics thread.
class CLockedJournal
{
public:
    /// Appends one entry.
    void Add(const std::string& entry)
    {
        std::lock_guard<std::mutex> lock(mutex);
        entries.push_back(entry);
    }
    /// A copy of the entries so far.
    std::vector<std::string> Entries()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return entries;
    }

private:
    std::mutex mutex;
    std::vector<std::string> entries;
};

/// The engine's receiver of GUI events: writes "<id> <data>" of each.
class CTracingReceiver : public Core::IEventable
{
public:
    explicit CTracingReceiver(CLockedJournal& theTrace) : trace(theTrace) {}
    int RaiseEvent(Core::IEvent* event) override
    {
        trace.Add(std::to_string(event->GetID()) + " " + std::to_string(std::uintptr_t(event->GetData())));
        return 0;
    }

private:
    CLockedJournal& trace;
};

class CEngineWindowTest : public TempFolderTest
{
protected:
    /// Starts the module on a 320 x 240 window of a project with the
    /// sample's GUI archive, with these "graphics" keys over the defaults;
    /// skips the test without display or xdotool.
    void StartModule(const Core::CIniPairs& keys = Core::CIniPairs())
    {
        TORVANE_REQUIRE_X_DISPLAY();
        if (std::system("command -v xdotool > /dev/null 2>&1") != 0)
            GTEST_SKIP() << "xdotool is not installed";
        TempFolderTest::SetUp();
        WriteGraphicsProjectWithGUI(folder, TestSupport::SampleFolder() + "/Media/GUI.zip");
        WorkIn(folder + "/Bin");
        module = new Prismane::CGraphicEngineModule();
        module->RegisterLogHandler(&log);
        Core::CIniPairs pairs = {{"Program", "Engine"},
                                 {"Driver", "OpenGL Rendering Subsystem"},
                                 {"Resolution", "320 x 240"},
                                 {"GUISchemeName", "TaharezLook.scheme"},
                                 {"GUIFontFileName", "DejaVuSans-12.font"},
                                 {"GUIFontName", "DejaVuSans-12"},
                                 {"GUIMouseArrorImageSet", "TaharezLook"},
                                 {"GUIMouseArrorName", "MouseArrow"}};
        for (const auto& key : keys)
            pairs[key.first] = key.second;
        ASSERT_EQ(0, module->InitializeData(&pairs)) << log.Text();
        unsigned long handle = 0;
        module->GetManager()->GetWindow()->getCustomAttribute("WINDOW", &handle);
        window = std::to_string(handle);
    }

    /// Starts the module for real input into its GUI: the keyboard is
    /// grabbed, so xdotool's keys reach the window; the pointer is shared,
    /// so xdotool places it where the test says. Publishes the GUI API
    /// object, as other modules find it, in facade.
    void StartGuiModule()
    {
        StartModule({{"MouseMode", "Shared"}});
        if (module == nullptr || IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NE(nullptr, module->GetGUIManager());
        ASSERT_EQ(0, module->CreateInterfaces());
        facade = module->GetGUIApi();
        ASSERT_NE(nullptr, facade);
        FindPointerOffset();
    }

    /// Ends the module, then the project folder.
    void TearDown() override
    {
        if (module != nullptr && facade != nullptr)
        {
            OnGraphicsThread([] { CEGUI::System::getSingleton().getDefaultGUIContext().setRootWindow(nullptr); });
            module->DestroyInterfaces();
        }
        facade = nullptr;
        if (module != nullptr)
            module->EndModule();
        module = nullptr;
        TempFolderTest::TearDown();
    }

    /// Runs xdotool with the arguments; the window id replaces "%w".
    void Xdotool(std::string arguments)
    {
        for (std::size_t at = arguments.find("%w"); at != std::string::npos; at = arguments.find("%w"))
            arguments.replace(at, 2, window);
        ASSERT_EQ(0, std::system(("xdotool " + arguments).c_str())) << arguments;
    }

    /// Runs work under the render critical section, which the graphics
    /// thread holds while it reads input and renders.
    void Locked(const std::function<void()>& work)
    {
        Core::Os::CScopedLock lock(*module->GetManager()->GetRenderCriticalSection());
        work();
    }

    /// Runs work once on the graphics thread, before a frame, and waits for
    /// it: CEGUI's windows hold GL objects of that thread's context. What
    /// the engine throws there fails the test here.
    void OnGraphicsThread(const std::function<void()>& work)
    {
        struct COnce : Core::CCallback
        {
            explicit COnce(const std::function<void()>& theWork) : work(theWork) {}
            bool CallPre(void*) override
            {
                if (done)
                    return true;
                try
                {
                    work();
                }
                catch (const Core::CCoreException& e)
                {
                    failure = e.GetSourceFunction() + ": " + e.GetDescription();
                }
                done = true;
                return true;
            }
            std::function<void()> work;
            std::string failure;
            std::atomic<bool> done{false};
        } once(work);
        Prismane::CGraphicListenerManager& listeners = module->GetManager()->GetListenersManager();
        Locked([&] { listeners.AddCallback(99, &once); });
        ASSERT_TRUE(WaitFor([&] { return once.done.load(); })) << log.Text();
        Locked([&] { listeners.RemoveCallback(99); });
        ASSERT_EQ("", once.failure);
    }

    /// CEGUI's cursor position.
    CEGUI::Vector2f Cursor()
    {
        CEGUI::Vector2f at;
        Locked([&] { at = CEGUI::System::getSingleton().getDefaultGUIContext().getMouseCursor().getPosition(); });
        return at;
    }

    /// OIS adds the pointer's motion up from where it first saw it, so its
    /// position, and CEGUI's cursor, may stand off the pointer's place in
    /// the window by a fixed amount: measures it once.
    void FindPointerOffset()
    {
        const CEGUI::Vector2f start = Cursor();
        Xdotool("mousemove --window %w 60 60");
        Xdotool("mousemove --window %w 50 50");
        ASSERT_TRUE(WaitFor([&] { return Cursor() != start; }, TestSupport::kWaitLimit)) << "the cursor never moved";
        WaitFor([] { return false; }, std::chrono::milliseconds(300));
        pointerOffset = Cursor() - CEGUI::Vector2f(50, 50);
    }

    /// Moves the pointer over the window and waits until CEGUI's cursor is
    /// at (x, y): OIS reads the motion on the next frame.
    void PointAt(float x, float y)
    {
        const int pointerX = int(x - pointerOffset.d_x), pointerY = int(y - pointerOffset.d_y);
        Xdotool("mousemove --window %w " + std::to_string(pointerX) + " " + std::to_string(pointerY));
        CEGUI::Vector2f at;
        const bool there = WaitFor(
            [&] {
                at = Cursor();
                return at.d_x == x && at.d_y == y;
            },
            TestSupport::kWaitLimit);
        ASSERT_TRUE(there) << "CEGUI's cursor is at " << at.d_x << ", " << at.d_y << ", not " << x << ", " << y;
    }

    /// Waits for count entries and a little more, so that an extra one shows.
    static std::vector<std::string> Settled(CLockedJournal& trace, std::size_t count)
    {
        WaitFor([&] { return trace.Entries().size() >= count; });
        WaitFor([] { return false; }, std::chrono::milliseconds(300));
        return trace.Entries();
    }

    CMemoryLog log;
    Prismane::CGraphicEngineModule* module = nullptr;
    std::string window;   ///< the X window's id, as xdotool takes it
    TorvaneApi::CGUIAPIInterface* facade = nullptr;   ///< the GUI API object, after StartGuiModule
    CEGUI::Vector2f pointerOffset{0, 0};   ///< CEGUI's cursor less the pointer's place in the window
};

}

#endif
