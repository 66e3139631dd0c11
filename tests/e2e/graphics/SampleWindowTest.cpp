// The sample project as run.sh runs it, on a copy: the host with the logic
// module Axilane and the graphics module Prismane opens the engine's window,
// draws CEGUI's cursor into its frames, and closing the window the way a
// window manager does ends the process normally. A GUI that cannot start
// ends the start-up with exit code -1 and a log line naming the cause.

#include "tests/e2e/SampleWindow.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace
{

using namespace HostRunner;

class SampleWindowEndToEnd : public SampleWindowTest
{
protected:
    /// Pixels of the window's rectangle [x0, x1) x [y0, y1) that are not black.
    int Lit(Window window, int x0, int y0, int x1, int y1) const
    {
        const SGrab grab = Grab(window, x0, y0, x1, y1);
        if (grab.pixels.empty())
            return -1;
        int lit = 0;
        for (const std::uint32_t pixel : grab.pixels)
            if (pixel != 0)
                ++lit;
        return lit;
    }
};

TEST_F(SampleWindowEndToEnd, ShowsTheCursorInTheWindowAndEndsWithZeroWhenTheWindowCloses)
{
    // Without its scene the window is black but for the cursor.
    WithoutStartupScene();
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
        // CEGUI's cursor starts where the pointer is (the input's start
        // puts it near the window's corner). A loaded machine may take a while.
        Window root = 0, child = 0;
        int rootX = 0, rootY = 0, cx = 0, cy = 0;
        unsigned int buttons = 0;
        XQueryPointer(display, window, &root, &child, &rootX, &rootY, &cx, &cy, &buttons);
        cursorPixels = Lit(window, std::max(cx - 4, 0), std::max(cy - 4, 0), cx + 32, cy + 32);
        if (cursorPixels <= 20 && shown < ShowTimeLimit)
            return false;
        Close(window);
        return true;
    });

    ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics();
    ASSERT_NE(window, Window(0)) << "the window never opened" << Diagnostics();
    EXPECT_GT(cursorPixels, 20) << "the cursor did not draw" << Diagnostics();
    EXPECT_TRUE(Logged("Module 'Axilane' loaded")) << Diagnostics();
    EXPECT_TRUE(Logged("Graphics - rendering stops: the render window was closed")) << Diagnostics();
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
