#ifndef QUILLEX_BINDINGS_GUI_GUILISTPARTS_H
#define QUILLEX_BINDINGS_GUI_GUILISTPARTS_H

// The classes of the last GUI registration step, one unit each: every
// window kind repeats the window's entries, which makes a unit heavy to
// compile.

struct lua_State;

namespace Quillex
{

/// The draggable knobs of scroll bars and sliders.
void BindGuiThumbClass(lua_State* state);
/// The bars frame windows are dragged by.
void BindGuiTitlebarClass(lua_State* state);
/// Tooltips.
void BindGuiTooltipClass(lua_State* state);
/// The drop-down lists of combo boxes.
void BindGuiDroplistClass(lua_State* state);
/// Windows the user drags and drops.
void BindGuiDragContainerClass(lua_State* state);
/// Item list boxes.
void BindGuiItemListboxClass(lua_State* state);
/// The items of list boxes and drop lists (no window).
void BindGuiListboxItemClass(lua_State* state);
/// Menus that are reached as menus, not as popup menus.
void BindGuiMenuClass(lua_State* state);

}

#endif
