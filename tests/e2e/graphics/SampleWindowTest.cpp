// The sample project as run.sh runs it, on a copy: the host with the logic
// module Axilane and the graphics module Prismane opens the engine's window,
// draws CEGUI's cursor into its frames, and closing the window the way a
// window manager does ends the process normally. A GUI that cannot start
// ends the start-up with exit code -1 and a log line naming the cause.

#include "HostRunner.h"

#include <XDisplay.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{

using namespace HostRunner;

/// The sample's window name (key WindowName of its Main.ini).
const char* const WindowName = "Torvane";

class SampleWindowEndToEnd : public HostTest
{
protected:
    void SetUp() override
    {
        TORVANE_REQUIRE_X_DISPLAY();
        HostTest::SetUp();
        CopyProject(TORVANE_SAMPLE_DIR);
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        // Ogre's window offers WM_DELETE_WINDOW only when that atom already
        // exists, as it does wherever a window manager runs; on a bare X
        // server this connection stands in for one and keeps the atom alive.
        deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
        XSync(display, False);
    }

    void TearDown() override
    {
        if (display != nullptr)
            XCloseDisplay(display);
        HostTest::TearDown();
    }

    /// The top-level window with the sample's name; 0 while there is none.
    Window FindWindow() const
    {
        Window root = DefaultRootWindow(display), parent = 0, *children = nullptr, found = 0;
        unsigned int count = 0;
        if (!XQueryTree(display, root, &root, &parent, &children, &count))
            return 0;
        for (unsigned int i = 0; i < count && found == 0; ++i)
        {
            char* name = nullptr;
            if (XFetchName(display, children[i], &name) && name != nullptr)
            {
                if (std::string(name) == WindowName)
                    found = children[i];
                XFree(name);
            }
        }
        if (children != nullptr)
            XFree(children);
        return found;
    }

    /// What a window manager sends when the user closes the window.
    void Close(Window window) const
    {
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(deleteWindow);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
    }

    /// Pixels of the window's rectangle [x0, x1) x [y0, y1) that are not black.
    int Lit(Window window, int x0, int y0, int x1, int y1) const
    {
        XImage* image = XGetImage(display, window, x0, y0, unsigned(x1 - x0), unsigned(y1 - y0), AllPlanes, ZPixmap);
        if (image == nullptr)
            return -1;
        int lit = 0;
        for (int y = 0; y < y1 - y0; ++y)
            for (int x = 0; x < x1 - x0; ++x)
                if ((XGetPixel(image, x, y) & 0xffffffu) != 0)
                    ++lit;
        XDestroyImage(image);
        return lit;
    }

    bool Logged(const std::string& line) const { return Log().find(line) != std::string::npos; }

    Display* display = nullptr;
    Atom deleteWindow = 0;
};

TEST_F(SampleWindowEndToEnd, ShowsTheCursorInTheWindowAndEndsWithZeroWhenTheWindowCloses)
{
    Window window = 0;
    int cursorPixels = -1;
    std::chrono::steady_clock::time_point firstSeen;
    const HostRun run = Run(0, [&] {
        if (window == 0)
        {
            if (!Logged("Graphics - GUI started") || (window = FindWindow()) == 0)
                return false;
            firstSeen = std::chrono::steady_clock::now();
            // Without a window manager, windows of tests running beside this
            // one may cover it; the grab reads what the screen shows.
            XRaiseWindow(display, window);
            XFlush(display);
        }
        const auto shown = std::chrono::steady_clock::now() - firstSeen;
        // Frames render for a while before the first grab.
        if (shown < std::chrono::milliseconds(500))
            return false;
        XWindowAttributes attributes;
        XGetWindowAttributes(display, window, &attributes);
        // CEGUI puts the cursor in the middle of the window at the start; the
        // sample's scene is black. A loaded machine may take a while.
        const int cx = attributes.width / 2, cy = attributes.height / 2;
        cursorPixels = Lit(window, cx - 4, cy - 4, cx + 32, cy + 32);
        if (cursorPixels <= 20 && shown < std::chrono::seconds(8))
            return false;
        Close(window);
        return true;
    });

    ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics();
    ASSERT_NE(window, Window(0)) << "the window never opened" << Diagnostics();
    EXPECT_GT(cursorPixels, 20) << "the cursor did not draw" << Diagnostics();
    EXPECT_TRUE(Logged("Module 'Axilane' loaded")) << Diagnostics();
    EXPECT_TRUE(Logged("Graphics: rendering stops: the render window was closed")) << Diagnostics();
    ExpectNormalEnd();
}

TEST_F(SampleWindowEndToEnd, AMissingGUISchemeEndsTheStartUpWithMinusOneAndNamesIt)
{
    std::string ini = ReadFile(bin + "/Main.ini");
    const std::string configured = "GUISchemeName = TaharezLook.scheme";
    ASSERT_NE(ini.find(configured), std::string::npos);
    ini.replace(ini.find(configured), configured.size(), "GUISchemeName = Missing.scheme");
    WriteBin("Main.ini", ini);

    ASSERT_EQ("exit code 255", Run().Outcome()) << Diagnostics();

    const std::string log = Log();
    const std::string::size_type start = log.find("Graphics - the GUI cannot start: CGUIManager::LoadScheme");
    ASSERT_NE(start, std::string::npos) << Diagnostics();
    EXPECT_NE(log.substr(start, log.find('\n', start) - start).find("Missing.scheme"), std::string::npos)
        << Diagnostics();
    EXPECT_TRUE(Logged("Module 'GraphicModule' failed to initialize")) << Diagnostics();
}

}
