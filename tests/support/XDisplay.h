#ifndef TESTS_SUPPORT_XDISPLAY_H
#define TESTS_SUPPORT_XDISPLAY_H

// What the graphics tests need of the X server: skip when there is none,
// and make Xlib thread-safe before anything else touches it, since Ogre's
// GLX code and the tests call X from more than one thread.

#include <gtest/gtest.h>

#include <cstdlib>

// Declared here rather than through Xlib.h, whose macros (None, Bool,
// Status) clash with Ogre's and the tests' names.
extern "C" int XInitThreads(void);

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

}

/// Skips the current test without an X server; otherwise prepares Xlib.
#define TORVANE_REQUIRE_X_DISPLAY()                                                                  \
    do                                                                                               \
    {                                                                                                \
        if (!TestSupport::HasXDisplay())                                                             \
            GTEST_SKIP() << "DISPLAY is not set: this test needs an X server (test.sh starts Xvfb)"; \
        ASSERT_TRUE(TestSupport::PrepareXThreads()) << "XInitThreads failed";                        \
    } while (false)

#endif
