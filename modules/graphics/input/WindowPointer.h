#ifndef PRISMANE_WINDOWPOINTER_H
#define PRISMANE_WINDOWPOINTER_H

// Where the X pointer is over the render window: OIS counts the mouse's
// position from nought wherever the pointer stands, so the GUI asks the X
// server where it really is. Only WindowPointer.cpp includes Xlib.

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

}

#endif
