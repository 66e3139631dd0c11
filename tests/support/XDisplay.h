#ifndef TESTS_SUPPORT_XDISPLAY_H
#define TESTS_SUPPORT_XDISPLAY_H

// What the graphics tests need of the X server: skip when there is none,
// make Xlib thread-safe before anything else touches it, since Ogre's GLX
// code and the tests call X from more than one thread, and keep the server
// from resetting under the test.
//
// An X server without -noreset starts over whenever its last client leaves,
// and drops a connection that comes in while it does. The tests' processes
// reach the display one after another (a test that sets up twice closes
// its own last connection in between), so without a connection held
// throughout, Ogre's "Couldn't open X display" fails a set-up now and then,
// the more often the busier the machine.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

// Declared here rather than through Xlib.h, whose macros (None, Bool,
// Status) clash with Ogre's and the tests' names.
extern "C" int XInitThreads(void);
extern "C" struct _XDisplay* XOpenDisplay(const char* name);

namespace TestSupport
{

/// True when DISPLAY names an X server.
inline bool HasXDisplay()
{
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

/// Makes Xlib thread-safe, once per process; false when Xlib refused.
inline bool PrepareXThreads()
{
    static const bool ready = XInitThreads() != 0;
    return ready;
}

/// Opens one connection to the display and keeps it until the process ends,
/// so the server cannot reset while the test runs; waits out a reset that
/// another process's exit set off. False when no connection could be had.
inline bool HoldXConnection()
{
    static struct _XDisplay* const held = []() -> struct _XDisplay* {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (;;)
        {
            if (struct _XDisplay* display = XOpenDisplay(nullptr))
                return display;
            if (std::chrono::steady_clock::now() > deadline)
                return nullptr;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }();
    return held != nullptr;
}

}

/// Skips the current test without an X server; otherwise prepares Xlib and
/// holds a connection to the server.
#define TORVANE_REQUIRE_X_DISPLAY()                                                                  \
    do                                                                                               \
    {                                                                                                \
        if (!TestSupport::HasXDisplay())                                                             \
            GTEST_SKIP() << "DISPLAY is not set: this test needs an X server (test.sh starts Xvfb)"; \
        ASSERT_TRUE(TestSupport::PrepareXThreads()) << "XInitThreads failed";                        \
        ASSERT_TRUE(TestSupport::HoldXConnection()) << "cannot open the X display";                  \
    } while (false)

#endif
