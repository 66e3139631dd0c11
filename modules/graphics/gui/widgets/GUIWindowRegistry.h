#ifndef PRISMANE_GUIWINDOWREGISTRY_H
#define PRISMANE_GUIWINDOWREGISTRY_H

// The side tables CEGUI 0.8 has no room for: each window's link back to its
// one wrapper, and the global window names CEGUI 0.7 kept (windows made by
// WindowAdd or loaded from a layout are found by name). When CEGUI destroys
// a window, its link and its name leave the tables, so a new window at the
// same address gets a new wrapper and the name is free again.

#include <cstddef>
#include <string>

namespace CEGUI
{
class Window;
}

namespace TorvaneApi
{

class IGUIWindow;

namespace GuiWindowRegistry
{

/// The wrapper linked to the window, or null.
IGUIWindow* LinkedWrapper(const CEGUI::Window* window);
/// Links the window to its wrapper (null unlinks).
void Link(CEGUI::Window* window, IGUIWindow* wrapper);

/// The window registered under that name, or null.
CEGUI::Window* Named(const std::string& name);
/// Registers the window under that name; false, and nothing changes, when the name is taken.
bool AddName(const std::string& name, CEGUI::Window* window);
/// How many windows are registered: the GUI API's windows, counted
/// against the ceiling of GUI windows.
std::size_t NamedCount();
/// Moves the window's registered name, if it has one, to `name`; false when `name` is taken.
bool Rename(CEGUI::Window* window, const std::string& name);

}
}

#endif
