#ifndef TORVANEAPI_GUIOWNERS_H
#define TORVANEAPI_GUIOWNERS_H

// Who a GUI window belongs to: the project or the running scene.
//
// The project keeps its windows from scene to scene and saves them with
// itself (gui.xml); a scene's windows go when the scene goes. A window gets
// its owner when it is made: the calling thread's current owner, which is
// the project unless the code running on that thread works for a scene and
// said so (CGUIOwnerScope: the database around a scene's stages, the
// scripting module around every call into a scene's scripts). A window
// under another belongs to the owner of the topmost window above it, so a
// sheet's whole tree has one owner.
//
// The GUI API object offers this side of itself to the modules that decide
// or read owners; they reach it with GUIOwnersOf, which answers null for a
// GUI object without owners (a test's stand-in), and then every window is
// the project's.

#include <TorvaneApi/GUI.h>

namespace TorvaneApi
{

/// The two owners a window may have.
enum GUI_OWNER
{
    GUI_OWNER_PROJECT, ///< kept across scenes and saved with the project
    GUI_OWNER_SCENE    ///< removed with the scene that made it
};

/// The owners' side of the GUI API object.
class IGUIOwners
{
public:
    virtual ~IGUIOwners() = default;

    /// Makes `owner` the owner of the windows the calling thread makes from
    /// now on, and answers the one it replaces, so a scope can put it back.
    virtual GUI_OWNER SetCurrentOwner(GUI_OWNER owner) = 0;
    /// The owner the next window made on the calling thread gets.
    virtual GUI_OWNER GetCurrentOwner() = 0;
    /// The owner of the window's tree; E_INVALID_OPERATION when the GUI has
    /// destroyed the window, E_INVALID_POINTER for none.
    virtual GUI_OWNER GetWindowOwner(IGUIWindow* window) = 0;
};

/// The owners' side of that GUI API object; null for none or for one without it.
inline IGUIOwners* GUIOwnersOf(IGUIInterface* gui) { return dynamic_cast<IGUIOwners*>(gui); }

/// Makes `owner` the calling thread's current owner for the scope's life
/// and puts the previous one back after it, however the scope ends. Does
/// nothing without owners.
class CGUIOwnerScope
{
public:
    CGUIOwnerScope(IGUIOwners* theOwners, GUI_OWNER owner)
        : owners(theOwners), previous(theOwners != nullptr ? theOwners->SetCurrentOwner(owner) : owner)
    {
    }
    CGUIOwnerScope(const CGUIOwnerScope&) = delete;
    CGUIOwnerScope& operator=(const CGUIOwnerScope&) = delete;
    ~CGUIOwnerScope()
    {
        if (owners != nullptr)
            owners->SetCurrentOwner(previous);
    }

private:
    IGUIOwners* owners;
    GUI_OWNER previous;
};

}

#endif
