#ifndef PRISMANE_WINDOWPOINTER_H
#define PRISMANE_WINDOWPOINTER_H

// Where the X pointer is over the render window, and moving it there: OIS
// starts its mouse by warping the pointer into a corner of the window and
// counts positions from nought, so the GUI asks the X server instead where
// the pointer really is. Only WindowPointer.cpp includes Xlib.

namespace Ogre
{
class RenderWindow;
}

namespace Prismane
{

/// The pointer's place in window coordinates (it may lie outside the
/// window); false without a window, an X display, or when the pointer is
/// on another screen.
bool PointerInWindow(Ogre::RenderWindow* window, int& x, int& y);

/// Moves the pointer to (x, y) in window coordinates and sends the request
/// at once; nothing without a window or an X display.
void WarpPointerInWindow(Ogre::RenderWindow* window, int x, int y);

}

#endif
