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

#include "GraphicsProject.h"
#include "MemoryLog.h"
#include "TempFolder.h"
#include "XDisplay.h"

#include <GraphicApplicationManager.h>
#include <GraphicEngineModule.h>
#include <GraphicListenerManager.h>

#include <Core/Callback.h>
#include <Core/CoreException.h>
#include <Core/INIReader.h>
#include <Core/os/CriticalSection.h>

#include <OGRE/OgreRenderWindow.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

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
        WriteGraphicsProjectWithGUI(folder, TORVANE_SAMPLE_DIR "/Media/GUI.zip");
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

    /// Ends the module, then the project folder.
    void TearDown() override
    {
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
            explicit COnce(const std::function<void()>& work) : work(work) {}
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

    CMemoryLog log;
    Prismane::CGraphicEngineModule* module = nullptr;
    std::string window;   ///< the X window's id, as xdotool takes it
};

}

#endif
