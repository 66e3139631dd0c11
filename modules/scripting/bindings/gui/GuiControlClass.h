#ifndef QUILLEX_BINDINGS_GUI_GUICONTROLCLASS_H
#define QUILLEX_BINDINGS_GUI_GUICONTROLCLASS_H

// How each class of the control step is registered: a class of its own in
// the global table, the window operations first, then the class's own.

#include "scripting/bindings/gui/GuiWindowBlock.h"

#include <luabind/class.hpp>
#include <luabind/scope.hpp>

namespace Quillex
{

/// Registers the window class `Window` as the global `name`, with the
/// window block followed by the entries `defOwn` binds.
template <class Window>
void BindControlClass(lua_State* state, const char* name, void (*defOwn)(luabind::class_<Window>&))
{
    luabind::class_<Window> bound(name);
    DefWindowBlock(bound);
    defOwn(bound);
    luabind::module(state)[bound];
}

}

#endif
