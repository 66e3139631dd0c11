#ifndef QUILLEX_BINDINGS_GUI_GUIWINDOWBLOCK_H
#define QUILLEX_BINDINGS_GUI_GUIWINDOWBLOCK_H

// The entries of a GUI window that every window class lists again: Lua
// classes have no bases, so each window kind binds the window's operations
// itself, before its own.

#include <luabind/class.hpp>

#include <TorvaneApi/GUIWindow.h>

namespace Quillex
{

/// Binds the window operations on the window class `Window`.
template <class Window>
void DefWindowBlock(luabind::class_<Window>& bound)
{
    (void)bound;
}

}

#endif
