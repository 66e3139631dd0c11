// The drop list class: the window's entries, then the list box's list
// operations under the list box's names, all but the index of an item.
// Items are selected and scrolled into view by item or by index.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiListParts.h"
#include "scripting/bindings/gui/GuiListboxEntries.h"

#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIListboxes.h>

namespace Quillex
{

void BindGuiDroplistClass(lua_State* state)
{
    luabind::class_<TorvaneApi::IGUIDroplist> bound("IGUIDroplist");
    DefListboxClassEntries(bound, SListboxEntries{false, false});
    luabind::module(state)[bound];
}

}
