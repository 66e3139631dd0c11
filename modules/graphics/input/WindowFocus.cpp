#include "graphics/input/WindowFocus.h"

#include <OGRE/OgreRenderWindow.h>

// Xlib's macros clash with other headers, so it comes last.
#include <X11/Xlib.h>

namespace Prismane
{

namespace
{

/// The parent of window; 0 when the server does not answer.
::Window ParentOf(Display* display, ::Window window)
{
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return 0;
    if (children)
        XFree(children);
    return parent;
}

/// True when focus is window or one of its ancestors below the root. Only
/// this process's own window and its ancestors are queried: they live as
/// long as the window, while another client's focused window may go at any
/// time.
bool FocusHolds(Display* display, ::Window window, ::Window focus)
{
    const ::Window root = DefaultRootWindow(display);
    for (::Window current = window; current != 0 && current != root; current = ParentOf(display, current))
        if (current == focus)
            return true;
    return false;
}

/// True when the pointer is over window, or over a window inside it.
bool PointerOver(Display* display, ::Window window)
{
    ::Window current = DefaultRootWindow(display);
    while (current != 0)
    {
        ::Window root = 0, child = 0;
        int rootX = 0, rootY = 0, x = 0, y = 0;
        unsigned int buttons = 0;
        if (!XQueryPointer(display, current, &root, &child, &rootX, &rootY, &x, &y, &buttons))
            return false;
        if (child == window)
            return true;
        current = child;
    }
    return false;
}

}

bool WindowHasKeyboardFocus(Ogre::RenderWindow* window)
{
    if (window == nullptr)
        return false;
    Display* display = nullptr;
    unsigned long handle = 0;
    window->getCustomAttribute("XDISPLAY", &display);
    window->getCustomAttribute("WINDOW", &handle);
    if (display == nullptr || handle == 0)
        return false;
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    if (focus == None)
        return false;
    if (focus == PointerRoot)
        return PointerOver(display, ::Window(handle));
    return FocusHolds(display, ::Window(handle), focus);
}

}
