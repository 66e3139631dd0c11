// The list box class: the window's entries, then the queries of its items,
// the changes of items, selection and settings, and its layout. Items are
// selected and scrolled into view by item or by index.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiBaseKinds.h"
#include "scripting/bindings/gui/GuiListboxEntries.h"

#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIListboxes.h>

namespace Quillex
{

void BindGuiListboxClass(lua_State* state)
{
    luabind::class_<TorvaneApi::IGUIListbox> bound("IGUIListbox");
    DefListboxClassEntries(bound, SListboxEntries{true, true});
    luabind::module(state)[bound];
}

}
