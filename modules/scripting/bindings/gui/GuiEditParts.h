#ifndef QUILLEX_BINDINGS_GUI_GUIEDITPARTS_H
#define QUILLEX_BINDINGS_GUI_GUIEDITPARTS_H

// The parts of the second GUI registration step, one class each, in units
// of their own: every window class repeats the window's 120 entries, and one
// unit per class keeps each compile light.

struct lua_State;

namespace Quillex
{

/// One-line edit boxes.
void BindGuiEditboxClass(lua_State* state);
/// Frame windows.
void BindGuiFrameWindowClass(lua_State* state);
/// Sheets, which are plain windows.
void BindGuiSheetClass(lua_State* state);
/// Entries of item lists.
void BindGuiItemEntryClass(lua_State* state);
/// Item lists, of which scripts see the window only.
void BindGuiItemListClass(lua_State* state);
/// Headers of multi-column lists.
void BindGuiListHeaderClass(lua_State* state);
/// Menu items.
void BindGuiMenuItemClass(lua_State* state);
/// Multi-column lists.
void BindGuiMulticolumnListClass(lua_State* state);

}

#endif
