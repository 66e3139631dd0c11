#ifndef PRISMANE_GUIWINDOWREGISTRY_H
#define PRISMANE_GUIWINDOWREGISTRY_H

// The side tables CEGUI 0.8 has no room for: each window's link back to its
// one wrapper, the global window names CEGUI 0.7 kept (windows made by
// WindowAdd or loaded from a layout are found by name), and the owner each
// named window was made for (see TorvaneApi/GUIOwners.h). When CEGUI
// destroys a window, its link, its name and its owner leave the tables, so
// a new window at the same address gets a new wrapper and the name is free
// again.

#include <TorvaneApi/GUIOwners.h>

#include <cstddef>
#include <string>
#include <vector>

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

/// The owner windows made on the calling thread get (AddName records it):
/// each thread has its own, so a scene's script on the logic thread and a
/// project load on the core thread each make windows for their own owner.
TorvaneApi::GUI_OWNER CurrentOwner();
/// Makes `owner` the calling thread's current owner; answers the previous one.
TorvaneApi::GUI_OWNER SetCurrentOwner(TorvaneApi::GUI_OWNER owner);
/// The owner of the window's tree: the one recorded for its topmost
/// ancestor, the project's when none was (a window made outside the API).
TorvaneApi::GUI_OWNER OwnerOf(const CEGUI::Window* window);
/// The registered windows without a parent whose owner is `owner`: the
/// tops of every tree that owner has.
std::vector<CEGUI::Window*> RootsOwnedBy(TorvaneApi::GUI_OWNER owner);
/// Whether the window is still registered (CEGUI has not destroyed it).
bool IsRegistered(const CEGUI::Window* window);

}
}

#endif
