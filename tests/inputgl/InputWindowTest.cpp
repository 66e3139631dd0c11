// The engine's window under a real X server: keys and clicks sent with
// xdotool reach the GUI first and then the engine's bindings, double clicks
// are told from single ones, and the screenshot key writes numbered files.
// Opening the input leaves the process in the C locale.

#include <gtest/gtest.h>
#include "tests/support/EngineWindowTest.h"
#include "tests/support/GraphicsProject.h"
#include "tests/support/InputRecorder.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/ProcessWatchdog.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XDisplay.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/input/BaseControlManager.h"
#include "graphics/input/ControlActionListener.h"
#include "graphics/input/ControlBinding.h"
#include "graphics/input/ControlManager.h"
#include "graphics/module/GraphicEngineModule.h"

#include <Core/Callback.h>
#include <Core/Log.h>

#include <CEGUI/CEGUI.h>
#include <OGRE/Ogre.h>

#include <atomic>
#include <chrono>
#include <clocale>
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
typedef TestSupport::CLockedJournal CJournal;

/// Records into the journal too, on the graphics thread.
class CJournalRecorder : public TestSupport::CInputRecorder
{
public:
    CJournalRecorder(bool theMouse, CJournal& theJournal) : CInputRecorder(theMouse), journal(theJournal) {}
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


class InputWindowTest : public TestSupport::CEngineWindowTest
{
protected:
    void SetUp() override { StartModule(); }

    /// Installs recorder on the action listener behind code of the named manager.
    void Listen(const char* managerName, int code, Core::ISimpleCallback& recorder)
    {
        Locked([&] {
            CBaseControlManager* manager = CControlManager::GetSingleton().GetInstance(managerName);
            ASSERT_NE(manager, nullptr) << managerName;
            manager->GetBinding(code)->actionListener->SetExternalHandler(&recorder);
        });
    }
};

/// The engine's window opened under an environment that names a locale.
class InputLocaleTest : public TestSupport::CEngineWindowTest
{
protected:
    void TearDown() override
    {
        CEngineWindowTest::TearDown();
        unsetenv("LC_ALL");
    }
};

TEST_F(InputLocaleTest, OpeningTheInputLeavesTheProcessInTheCLocale)
{
    // OIS's keyboard sets the character type from the environment.
    setenv("LC_ALL", "C.UTF-8", 1);
    StartModule();
    if (IsSkipped() || HasFatalFailure())
        return;
    EXPECT_STREQ("C", std::setlocale(LC_ALL, nullptr));
}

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
    // A key reaches CEGUI first, as its key code (A, 30); the engine's
    // binding sees that code once pressed and once released, after CEGUI.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "gui 30");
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
    // Two moves, so that at least one is a motion wherever the pointer stood.
    Xdotool("mousemove --window %w 100 100");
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
    // Numbers never repeat within a process: the first file goes on from
    // the screenshots that earlier tests wrote.
    const int first = CKeyActionListener::GetScreenshotCount() + 1;
    const std::string firstFile = bin + "screenshot_" + std::to_string(first) + ".png";
    Xdotool("key Print");
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(firstFile); })) << log.Text();
    // The default key action writes on every event of its key, so the
    // release may add one more; the next press goes on from there.
    int last = first;
    while (std::filesystem::exists(bin + "screenshot_" + std::to_string(last + 1) + ".png"))
        ++last;
    Xdotool("key Print");
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(bin + "screenshot_" + std::to_string(last + 1) + ".png"); }))
        << log.Text();
    EXPECT_GT(std::filesystem::file_size(firstFile), 0u);
}

}
