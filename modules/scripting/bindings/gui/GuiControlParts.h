#ifndef QUILLEX_BINDINGS_GUI_GUICONTROLPARTS_H
#define QUILLEX_BINDINGS_GUI_GUICONTROLPARTS_H

// The classes of the third GUI registration step, one unit each so that no
// unit grows too heavy to compile on a small machine; the step runs them in
// its registration order.

struct lua_State;

namespace Quillex
{

/// Multi-line edit boxes.
void BindGuiMultilineEditboxClass(lua_State* state);
/// Pop-up menus.
void BindGuiPopupMenuClass(lua_State* state);
/// Progress bars.
void BindGuiProgressBarClass(lua_State* state);
/// Push buttons.
void BindGuiPushButtonClass(lua_State* state);
/// Radio buttons.
void BindGuiRadioButtonClass(lua_State* state);
/// Scrollable panes.
void BindGuiScrollablePaneClass(lua_State* state);
/// Scroll bars.
void BindGuiScrollbarClass(lua_State* state);
/// Sliders.
void BindGuiSliderClass(lua_State* state);
/// Spinners.
void BindGuiSpinnerClass(lua_State* state);
/// Tab buttons.
void BindGuiTabButtonClass(lua_State* state);
/// Tab controls.
void BindGuiTabControlClass(lua_State* state);

}

#endif
