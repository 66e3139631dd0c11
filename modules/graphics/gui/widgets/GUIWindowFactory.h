#ifndef PRISMANE_GUIWINDOWFACTORY_H
#define PRISMANE_GUIWINDOWFACTORY_H

// How a CEGUI window gets, and finds again, its one API wrapper.
//
// CEGUI 0.8 has no slot for a link from a window back to its wrapper, and
// the window's user data belongs to callers (GetUserData/SetUserData), so
// the links live in a side table here. The table also stands in for the
// global window names CEGUI 0.8 no longer keeps: windows that WindowAdd or
// a layout made are found by name. A window's entries leave both tables
// when CEGUI destroys the window, so a new window at a reused address gets a
// new wrapper. Wrappers are never freed by the GUI layer.

#include <string>

namespace CEGUI
{
class Window;
}

namespace TorvaneApi
{

class CGUIAPIInterface;
class IGUIWindow;

/// A new wrapper of the class that fits the window's most derived CEGUI
/// class; E_ITEM_NOT_FOUND "Invalid GUI window class factory trying to get allocated
/// to the system" for null or a class without a wrapper (E_INVALID_OPERATION for a class
/// whose wrapper is not built yet). Reads and writes no link.
IGUIWindow* AllocWindowClass(CEGUI::Window* window, CGUIAPIInterface* facade);

/// The window's wrapper: the linked one, or a new one (AllocWindowClass)
/// that is linked from then on.
IGUIWindow* FindWindowWrapper(CEGUI::Window* window, CGUIAPIInterface* facade);

/// Links the window to its wrapper (null unlinks).
void LinkWindowWrapper(CEGUI::Window* window, IGUIWindow* wrapper);

/// The CEGUI window a wrapper stands for; null for null.
CEGUI::Window* CeguiWindowOf(IGUIWindow* wrapper);

}

#endif
