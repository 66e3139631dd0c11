#ifndef TESTS_E2E_SAMPLEWINDOW_H
#define TESTS_E2E_SAMPLEWINDOW_H

// The sample project run by the host on a copy, with its window found,
// grabbed and closed through Xlib the way a user and a window manager would.

#include "tests/e2e/HostRunner.h"

#include "tests/support/BuildTree.h"
#include "tests/support/XDisplay.h"

#include <cstdint>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace HostRunner
{

/// A rectangle of the screen as 0xRRGGBB pixels, row by row.
struct SGrab
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    /// How many pixels differ from `other`'s; -1 for grabs of other sizes.
    int Differences(const SGrab& other) const
    {
        if (pixels.size() != other.pixels.size())
            return -1;
        int differences = 0;
        for (std::size_t i = 0; i < pixels.size(); ++i)
            differences += pixels[i] != other.pixels[i];
        return differences;
    }
};

class SampleWindowTest : public HostTest
{
protected:
    /// The sample's window name (key WindowName of its Main.ini).
    static constexpr const char* WindowName = "Torvane";

    void SetUp() override
    {
        TORVANE_REQUIRE_X_DISPLAY();
        HostTest::SetUp();
        CopyProject(TestSupport::SampleFolder());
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

    /// The window's rectangle [x0, x1) x [y0, y1) as the screen shows it;
    /// empty when X refused.
    SGrab Grab(Window window, int x0, int y0, int x1, int y1) const
    {
        SGrab grab;
        XImage* image = XGetImage(display, window, x0, y0, unsigned(x1 - x0), unsigned(y1 - y0), AllPlanes, ZPixmap);
        if (image == nullptr)
            return grab;
        grab.width = x1 - x0;
        grab.height = y1 - y0;
        grab.pixels.reserve(std::size_t(grab.width) * std::size_t(grab.height));
        for (int y = 0; y < grab.height; ++y)
            for (int x = 0; x < grab.width; ++x)
                grab.pixels.push_back(std::uint32_t(XGetPixel(image, x, y) & 0xffffffu));
        XDestroyImage(image);
        return grab;
    }

    /// The whole window as the screen shows it.
    SGrab GrabAll(Window window) const
    {
        XWindowAttributes attributes;
        XGetWindowAttributes(display, window, &attributes);
        return Grab(window, 0, 0, attributes.width, attributes.height);
    }

    bool Logged(const std::string& line) const { return Log().find(line) != std::string::npos; }

    Display* display = nullptr;
    Atom deleteWindow = 0;
};

}

#endif
