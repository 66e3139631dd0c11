#ifndef QUILLEX_BINDINGS_GUI_GUIBASEKINDS_H
#define QUILLEX_BINDINGS_GUI_GUIBASEKINDS_H

// The window kinds bound after the image classes, one unit each: every
// one repeats the window's entries, which makes a unit heavy to compile.

struct lua_State;

namespace Quillex
{

/// Buttons.
void BindGuiButtonClass(lua_State* state);
/// Check boxes.
void BindGuiCheckboxClass(lua_State* state);
/// Combo boxes.
void BindGuiComboboxClass(lua_State* state);
/// List boxes.
void BindGuiListboxClass(lua_State* state);
/// The segments of list headers.
void BindGuiListHeaderSegmentClass(lua_State* state);

}

#endif
