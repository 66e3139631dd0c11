#include "graphics/input/WindowPointer.h"

#include <OGRE/OgreRenderWindow.h>

// Xlib's macros clash with other headers, so it comes last.
#include <X11/Xlib.h>

namespace Prismane
{

namespace
{

/// The render window's X display and window; false when it has none.
bool XWindowOf(Ogre::RenderWindow* window, Display*& display, ::Window& handle)
{
    if (window == nullptr)
        return false;
    display = nullptr;
    unsigned long id = 0;
    window->getCustomAttribute("XDISPLAY", &display);
    window->getCustomAttribute("WINDOW", &id);
    handle = ::Window(id);
    return display != nullptr && handle != 0;
}

}

bool PointerInWindow(Ogre::RenderWindow* window, int& x, int& y)
{
    Display* display = nullptr;
    ::Window handle = 0;
    if (!XWindowOf(window, display, handle))
        return false;
    ::Window root = 0, child = 0;
    int rootX = 0, rootY = 0;
    unsigned int buttons = 0;
    return XQueryPointer(display, handle, &root, &child, &rootX, &rootY, &x, &y, &buttons) != 0;
}

}
