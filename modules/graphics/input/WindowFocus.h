#ifndef PRISMANE_WINDOWFOCUS_H
#define PRISMANE_WINDOWFOCUS_H

// Whether the keyboard typed into the render window right now, asked of the
// X server: Ogre tells that the focus changed, not where it went.

namespace Ogre
{
class RenderWindow;
}

namespace Prismane
{

/// True when the X keyboard focus is on the window or on one of the windows
/// holding it (a window manager's frame, an embedding application), or,
/// with focus following the pointer, when the pointer is over the window.
/// False without a window or an X display.
bool WindowHasKeyboardFocus(Ogre::RenderWindow* window);

}

#endif
