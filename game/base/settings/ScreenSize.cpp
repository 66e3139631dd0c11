#include "game/base/settings/ScreenSize.h"

// Declared here rather than through Xlib.h, whose macros (None, Bool,
// Status, True) would take over names of the sources compiled in one batch
// with this one. These are Xlib's function forms of the screen macros.
extern "C" struct _XDisplay* XOpenDisplay(const char* name);
extern "C" int XDefaultScreen(struct _XDisplay* display);
extern "C" int XDisplayWidth(struct _XDisplay* display, int screen);
extern "C" int XDisplayHeight(struct _XDisplay* display, int screen);
extern "C" int XCloseDisplay(struct _XDisplay* display);

namespace Ashgrave
{

bool DefaultScreenSize(int& width, int& height)
{
    // A connection of its own: the graphics module made Xlib safe for
    // several threads before any game code runs.
    struct _XDisplay* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    const int screen = XDefaultScreen(display);
    width = XDisplayWidth(display, screen);
    height = XDisplayHeight(display, screen);
    XCloseDisplay(display);
    return width > 0 && height > 0;
}

}
