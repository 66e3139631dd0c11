// The engine's window under a real X server: keys and clicks sent with
// xdotool reach the GUI first and then the engine's bindings, double clicks
// are told from single ones, and the screenshot key writes numbered files.

#include <gtest/gtest.h>
#include <GraphicsProject.h>
#include <InputRecorder.h>
#include <MemoryLog.h>
#include <ProcessWatchdog.h>
#include <TempFolder.h>
#include <XDisplay.h>

#include <BaseControlManager.h>
#include <ControlActionListener.h>
#include <ControlBinding.h>
#include <ControlManager.h>
#include <GraphicApplicationManager.h>
#include <GraphicEngineModule.h>

#include <Core/Callback.h>
#include <Core/Log.h>

#include <CEGUI/CEGUI.h>
#include <OGRE/Ogre.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace Prismane;

namespace
{

using TestSupport::WaitFor;

constexpr std::chrono::seconds hangLimit(180);


/// Who saw an input event, in order: "gui" for CEGUI, "engine" for a binding.
class CJournal
{
public:
    void Add(const std::string& entry)
    {
        std::lock_guard<std::mutex> lock(mutex);
        entries.push_back(entry);
    }
    std::vector<std::string> Entries()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return entries;
    }

private:
    std::mutex mutex;
    std::vector<std::string> entries;
};

/// Records into the journal too, on the graphics thread.
class CJournalRecorder : public TestSupport::CInputRecorder
{
public:
    CJournalRecorder(bool mouse, CJournal& journal) : CInputRecorder(mouse), journal(journal) {}
    bool Call(void* data) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        CInputRecorder::Call(data);
        journal.Add("engine " + std::to_string(events.back().code) + " " + std::to_string(events.back().state));
        return true;
    }
    std::vector<TestSupport::SInputEvent> Events()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }

private:
    std::mutex mutex;
    CJournal& journal;
};


class InputWindowTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        TORVANE_REQUIRE_X_DISPLAY();
        if (std::system("command -v xdotool > /dev/null 2>&1") != 0)
            GTEST_SKIP() << "xdotool is not installed";
        TempFolderTest::SetUp();
        TestSupport::WriteGraphicsProjectWithGUI(folder, TORVANE_SAMPLE_DIR "/Media/GUI.zip");
        WorkIn(folder + "/Bin");
        module = new CGraphicEngineModule();
        module->RegisterLogHandler(&log);
        Core::CIniPairs pairs = {{"Program", "Engine"},
                                 {"Driver", "OpenGL Rendering Subsystem"},
                                 {"Resolution", "320 x 240"},
                                 {"GUISchemeName", "TaharezLook.scheme"},
                                 {"GUIFontFileName", "DejaVuSans-12.font"},
                                 {"GUIFontName", "DejaVuSans-12"},
                                 {"GUIMouseArrorImageSet", "TaharezLook"},
                                 {"GUIMouseArrorName", "MouseArrow"}};
        ASSERT_EQ(0, module->InitializeData(&pairs)) << log.Text();
        unsigned long handle = 0;
        module->GetManager()->GetWindow()->getCustomAttribute("WINDOW", &handle);
        window = std::to_string(handle);
    }

    void TearDown() override
    {
        if (module != nullptr)
            module->EndModule();
        TempFolderTest::TearDown();
    }

    /// Runs xdotool with the arguments; the window id replaces "%w".
    void Xdotool(std::string arguments)
    {
        for (std::size_t at = arguments.find("%w"); at != std::string::npos; at = arguments.find("%w"))
            arguments.replace(at, 2, window);
        ASSERT_EQ(0, std::system(("xdotool " + arguments).c_str())) << arguments;
    }

    /// Runs work under the render critical section (the graphics thread
    /// renders and reads input inside it).
    void Locked(const std::function<void()>& work)
    {
        Core::Os::CScopedLock lock(*module->GetManager()->GetRenderCriticalSection());
        work();
    }

    /// Runs work once on the graphics thread, before a frame, and waits for
    /// it: CEGUI's windows hold GL objects of that thread's context.
    void OnGraphicsThread(const std::function<void()>& work)
    {
        struct COnce : Core::CCallback
        {
            explicit COnce(const std::function<void()>& work) : work(work) {}
            bool CallPre(void*) override
            {
                if (!done)
                    work();
                done = true;
                return true;
            }
            std::function<void()> work;
            std::atomic<bool> done{false};
        } once(work);
        Locked([&] { module->GetManager()->GetListenersManager().AddCallback(99, &once); });
        ASSERT_TRUE(WaitFor([&] { return once.done.load(); })) << log.Text();
        Locked([&] { module->GetManager()->GetListenersManager().RemoveCallback(99); });
    }

    /// Installs recorder on the action listener behind code of the named manager.
    void Listen(const char* managerName, int code, Core::ISimpleCallback& recorder)
    {
        Locked([&] {
            CBaseControlManager* manager = CControlManager::GetSingleton().GetInstance(managerName);
            ASSERT_NE(manager, nullptr) << managerName;
            manager->GetBinding(code)->actionListener->SetExternalHandler(&recorder);
        });
    }

    TestSupport::CMemoryLog log;
    CGraphicEngineModule* module = nullptr;
    std::string window;
};

TEST_F(InputWindowTest, AKeyReachesTheGUIFirstThenItsBinding)
{
    TestSupport::ProcessWatchdog watchdog("input window test", hangLimit);
    CJournal journal;
    CJournalRecorder keys(false, journal);
    Listen("Keyboard", 30, keys);
    CEGUI::Window* edit = nullptr;
    OnGraphicsThread([&] {
        CEGUI::WindowManager& windows = CEGUI::WindowManager::getSingleton();
        CEGUI::Window* sheet = windows.createWindow("DefaultWindow", "Sheet");
        edit = windows.createWindow("TaharezLook/Editbox", "Edit");
        sheet->addChild(edit);
        CEGUI::System::getSingleton().getDefaultGUIContext().setRootWindow(sheet);
        edit->activate();
        edit->subscribeEvent(CEGUI::Window::EventKeyDown, [&journal](const CEGUI::EventArgs& args) {
            journal.Add("gui " + std::to_string(static_cast<const CEGUI::KeyEventArgs&>(args).scancode));
            return false;
        });
    });

    Xdotool("key --delay 100 a");
    ASSERT_TRUE(WaitFor([&] { return keys.Events().size() >= 2; })) << log.Text();
    const std::vector<std::string> seen = journal.Entries();
    std::string all;
    for (const std::string& entry : seen)
        all += entry + "; ";
    SCOPED_TRACE(all);
    // A text key reaches CEGUI as its text ('a'); the engine's binding sees
    // the key code (A, 30) once pressed and once released, after CEGUI.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "gui 97");
    std::vector<std::string> engine;
    for (const std::string& entry : seen)
        if (entry.rfind("engine", 0) == 0)
            engine.push_back(entry);
    EXPECT_EQ(engine, (std::vector<std::string>{"engine 30 2", "engine 30 0"}));
    std::string text;
    Locked([&] { text = edit->getText().c_str(); });
    EXPECT_EQ(text, "a");
}

TEST_F(InputWindowTest, ClicksReachTheMouseBindingAsSingleAndDoubleClicks)
{
    TestSupport::ProcessWatchdog watchdog("input window test", hangLimit);
    CJournal journal;
    CJournalRecorder mouse(true, journal);
    Listen("Mouse", 1, mouse);
    Xdotool("mousemove --window %w 160 120");
    // The move is read first, so that the presses carry no motion.
    ASSERT_TRUE(WaitFor([&] {
        for (const TestSupport::SInputEvent& event : mouse.Events())
            if (event.code == 7)
                return true;
        return false;
    })) << log.Text();
    Xdotool("click --repeat 2 --delay 80 1");
    std::vector<int> presses;
    ASSERT_TRUE(WaitFor([&] {
        presses.clear();
        for (const TestSupport::SInputEvent& event : mouse.Events())
            if (event.state == 2)
                presses.push_back(event.code);
        return presses.size() >= 2;
    })) << log.Text();
    EXPECT_EQ(presses, (std::vector<int>{1, 3}));
}

TEST_F(InputWindowTest, TheScreenshotKeyWritesNumberedFiles)
{
    TestSupport::ProcessWatchdog watchdog("input window test", hangLimit);
    const std::string bin = folder + "/Bin/";
    Xdotool("key Print");
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(bin + "screenshot_1.png"); })) << log.Text();
    // The default key action writes on every event of its key, so the
    // release may add one more; the next press goes on from there.
    int last = 1;
    while (std::filesystem::exists(bin + "screenshot_" + std::to_string(last + 1) + ".png"))
        ++last;
    Xdotool("key Print");
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(bin + "screenshot_" + std::to_string(last + 1) + ".png"); }))
        << log.Text();
    EXPECT_GT(std::filesystem::file_size(bin + "screenshot_1.png"), 0u);
}

}
