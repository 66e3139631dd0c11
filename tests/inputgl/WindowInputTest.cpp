// Input on a real GL window, driven from the test's own thread: raw input
// read system-wide reaches the bindings only while the window has the X
// keyboard focus, the system cursor is hidden over the window whether the
// mouse is exclusive or not, and the screenshot key numbers its files past
// the ones an earlier run left, logging a file it cannot write.

#include "tests/support/GraphicsScene.h"
#include "tests/support/InputRecorder.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/QueuedRawInputSource.h"

#include "graphics/application/GraphicApplicationOwner.h"
#include "graphics/input/BaseControlManager.h"
#include "graphics/input/ControlActionListener.h"
#include "graphics/input/ControlBinding.h"
#include "graphics/input/ControlExecutionInfo.h"
#include "graphics/input/ControlManager.h"
#include "graphics/input/ControlMultipleInputListener.h"

#include <Core/ChildModule.h>

#include <OGRE/Bites/OgreWindowEventUtilities.h>
#include <OGRE/Ogre.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Xlib's macros clash with other headers, so it comes last.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

using namespace Prismane;

namespace
{

using TestSupport::CInputRecorder;
using TestSupport::WaitFor;

const std::uintptr_t KEYBOARD = 21;

SRawInputRecord KeyDown(std::uint16_t virtualKey)
{
    SRawInputRecord record;
    record.device = KEYBOARD;
    record.kind = RIDK_KEYBOARD;
    record.virtualKey = virtualKey;
    return record;
}

/// The window of the application, and a window of another client on the
/// same X server, the test's own connection moving the focus between them.
class WindowFocusTest : public TestSupport::GraphicsSceneTest
{
protected:
    /// The application's own OIS devices would grab the keyboard and keep
    /// the pointer inside the window.
    void BeforeSetup(CGraphicApplicationManager& application) override
    {
        application.SetKeyboardExclusive(false);
        application.SetMouseExclusive(false);
    }

    void AfterSetup() override
    {
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        unsigned long handle = 0;
        Window()->getCustomAttribute("WINDOW", &handle);
        window = handle;
        other = XCreateSimpleWindow(display, DefaultRootWindow(display), 400, 400, 40, 40, 0, 0, 0);
        XMapWindow(display, other);
        XSync(display, False);
        // Only a viewable window can take the focus.
        ASSERT_TRUE(WaitFor([this] { return Viewable(window) && Viewable(other); }, TestSupport::kWaitLimit));

        source = new TestSupport::CQueuedRawInputSource(
            {TestSupport::RawDevice(KEYBOARD, RIDK_KEYBOARD, "keyboard one")});
        listener.reset(new CControlMultipleInputListener(Window(), Camera(), ""));
        listener->SetRawInputSource(std::unique_ptr<IRawInputSource>(source));
    }

    void TearDown() override
    {
        listener.reset();
        CControlManager::GetSingleton().Release();
        if (display != nullptr)
        {
            XDestroyWindow(display, other);
            XCloseDisplay(display);
        }
        GraphicsSceneTest::TearDown();
    }

    bool Viewable(::Window target) const
    {
        XWindowAttributes attributes;
        return XGetWindowAttributes(display, target, &attributes) && attributes.map_state == IsViewable;
    }

    /// Gives the keyboard focus to target (None, PointerRoot or a window).
    void Focus(::Window target)
    {
        XSetInputFocus(display, target, RevertToPointerRoot, CurrentTime);
        XSync(display, False);
    }

    /// Puts the pointer over target.
    void PointAt(::Window target)
    {
        XWarpPointer(display, 0, target, 0, 0, 0, 0, 10, 10);
        XSync(display, False);
    }

    /// Pumps the window's messages, as the render loop does, until the
    /// listener's focus is focused.
    bool PumpUntilFocus(bool focused)
    {
        return WaitFor(
            [&] {
                OgreBites::WindowEventUtilities::messagePump();
                return listener->HasWindowFocus() == focused;
            },
            TestSupport::kWaitLimit);
    }

    /// Reads one key-down of the keyboard through the listener.
    void Type(std::uint16_t virtualKey)
    {
        source->records.push_back(KeyDown(virtualKey));
        listener->PumpRawInput();
    }

    Display* display = nullptr;
    ::Window window = 0;
    ::Window other = 0;
    TestSupport::CQueuedRawInputSource* source = nullptr;
    std::unique_ptr<CControlMultipleInputListener> listener;
};

TEST_F(WindowFocusTest, RawKeysReachTheBindingsOnlyWhileTheWindowHasTheFocus)
{
    Focus(other);
    ASSERT_TRUE(listener->InitializeInput(nullptr));
    EXPECT_FALSE(listener->HasWindowFocus()) << "read at set-up";
    CInputRecorder keys(false);
    CControlManager::GetSingleton().GetInstance("Keyboard0")->GetBinding(97)->actionListener->SetExternalHandler(&keys);

    Type(97);
    EXPECT_TRUE(keys.events.empty()) << "typed into another window";

    Focus(window);
    ASSERT_TRUE(PumpUntilFocus(true));
    Type(97);
    EXPECT_EQ(keys.Codes(), std::vector<int>{97});

    Focus(other);
    ASSERT_TRUE(PumpUntilFocus(false));
    Type(97);
    Focus(None);
    OgreBites::WindowEventUtilities::messagePump();
    EXPECT_FALSE(listener->HasWindowFocus()) << "no focus anywhere";
    Type(97);
    EXPECT_EQ(keys.Codes(), std::vector<int>{97});
}

TEST_F(WindowFocusTest, WithFocusFollowingThePointerTheWindowUnderItHasTheFocus)
{
    PointAt(window);
    Focus(PointerRoot);
    ASSERT_TRUE(listener->InitializeInput(nullptr));
    EXPECT_TRUE(listener->HasWindowFocus());

    listener.reset();
    CControlManager::GetSingleton().Release();
    PointAt(other);
    source = new TestSupport::CQueuedRawInputSource({TestSupport::RawDevice(KEYBOARD, RIDK_KEYBOARD, "keyboard")});
    listener.reset(new CControlMultipleInputListener(Window(), Camera(), ""));
    listener->SetRawInputSource(std::unique_ptr<IRawInputSource>(source));
    ASSERT_TRUE(listener->InitializeInput(nullptr));
    EXPECT_FALSE(listener->HasWindowFocus());
}

// ---- the system cursor ---------------------------------------------------------

/// The application's own input listener, its mouse shared with the desktop
/// or not.
class SystemCursorTest : public TestSupport::GraphicsSceneTest, public ::testing::WithParamInterface<bool>
{
protected:
    void BeforeSetup(CGraphicApplicationManager& application) override
    {
        CControlManager::GetSingleton().SetDefaultInput(true);
        CControlManager::GetSingleton().SetMultipleInput(false);
        application.SetMouseExclusive(GetParam());
        application.SetKeyboardExclusive(false);
    }
    void TearDown() override
    {
        if (display != nullptr)
            XCloseDisplay(display);
        GraphicsSceneTest::TearDown();
        CControlManager::GetSingleton().Release();
    }

    /// True when the cursor shown now has no visible pixel.
    bool CursorInvisible()
    {
        XFixesCursorImage* image = XFixesGetCursorImage(display);
        if (image == nullptr)
            return false;
        bool invisible = true;
        for (unsigned int i = 0; i < unsigned(image->width) * image->height; ++i)
            invisible = invisible && (image->pixels[i] >> 24) == 0;
        XFree(image);
        return invisible;
    }

    Display* display = nullptr;
};

TEST_P(SystemCursorTest, IsHiddenOverTheWindow)
{
    display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    unsigned long handle = 0;
    Window()->getCustomAttribute("WINDOW", &handle);
    XWarpPointer(display, 0, ::Window(handle), 0, 0, 0, 0, 100, 100);
    XSync(display, False);
    // The devices are read during frames, and may change the cursor then.
    ASSERT_TRUE(RenderFrames(3)) << log.Text();
    EXPECT_TRUE(CursorInvisible());
}

INSTANTIATE_TEST_SUITE_P(ExclusiveOrShared, SystemCursorTest, ::testing::Values(true, false));

// ---- screenshots -------------------------------------------------------------

/// The graphics module as the key action sees it: it owns the application.
class CApplicationOwner : public Core::CChildModule, public IGraphicApplicationOwner
{
public:
    explicit CApplicationOwner(CGraphicApplicationManager* theApplication) : application(theApplication) {}
    CGraphicApplicationManager* GetApplicationManager() const override { return application; }

private:
    CGraphicApplicationManager* application;
};

class ScreenshotKeyTest : public TestSupport::GraphicsSceneTest
{
protected:
    /// Runs the default key action of the screenshot key once.
    void PressScreenshotKey()
    {
        CApplicationOwner owner(manager.get());
        CKeyActionListener action(false);
        std::uint8_t code = 183;
        CControlExecutionInfo record;
        record.state = CES_PRESSED;
        record.data = &code;
        record.ownerModule = &owner;
        EXPECT_FALSE(action.Execute(record));
    }
};

TEST_F(ScreenshotKeyTest, NumbersPastEarlierFilesAndLogsAFileItCannotWrite)
{
    ASSERT_TRUE(RenderFrames());
    const std::string bin = folder + "/Bin/";
    const std::int32_t before = CKeyActionListener::GetScreenshotCount();
    const std::int32_t next = before + 5;
    TestSupport::WriteFile(bin + "screenshot_" + std::to_string(next - 1) + ".png", "earlier run");
    PressScreenshotKey();
    const std::string written = bin + "screenshot_" + std::to_string(next) + ".png";
    EXPECT_TRUE(std::filesystem::exists(written));
    EXPECT_GT(std::filesystem::file_size(written), 0u);
    EXPECT_EQ(TestSupport::ReadFile(bin + "screenshot_" + std::to_string(next - 1) + ".png"), "earlier run");
    EXPECT_EQ(CKeyActionListener::GetScreenshotCount(), next);

    // A working folder that is gone takes no file, even for root.
    std::filesystem::create_directory(folder + "/Gone");
    WorkIn(folder + "/Gone");
    std::filesystem::remove(folder + "/Gone");
    PressScreenshotKey();
    EXPECT_EQ(log.Count("screenshot_" + std::to_string(next + 1) + ".png could not be written"), 1) << log.Text();
    WorkIn(bin);
    ASSERT_TRUE(RenderFrames()) << "the frame goes on";
}

}
