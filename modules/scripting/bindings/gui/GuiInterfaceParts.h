#ifndef QUILLEX_BINDINGS_GUI_GUIINTERFACEPARTS_H
#define QUILLEX_BINDINGS_GUI_GUIINTERFACEPARTS_H

// The GUI API class is too long for one cheap unit: its entries are filled
// into one class object by one unit per family of operations, in the
// class's binding order, and the class is registered once.

#include <luabind/class.hpp>

#include <TorvaneApi/GUI.h>

namespace Quillex
{

/// Context, log, textures, renderer, default font, root sheet, click timing,
/// cursor and tooltip defaults.
void DefGuiApiSystemAndRendererEntries(luabind::class_<TorvaneApi::IGUIInterface>& bound);
/// Mouse cursor and input injection.
void DefGuiApiCursorAndInputEntries(luabind::class_<TorvaneApi::IGUIInterface>& bound);
/// Schemes, windows, layouts and image sets.
void DefGuiApiWindowAndResourceEntries(luabind::class_<TorvaneApi::IGUIInterface>& bound);
/// The event subscriptions, one per event kind scripts may subscribe to.
void DefGuiApiSubscriptionEntries(luabind::class_<TorvaneApi::IGUIInterface>& bound);

}

#endif
