#ifndef QUILLEX_BINDINGS_GUI_GUIBINDINGPARTS_H
#define QUILLEX_BINDINGS_GUI_GUIBINDINGPARTS_H

// The parts the first GUI registration step is made of, each a run of
// classes in the step's registration order, in units of their own so that
// no unit grows too heavy to compile on a small machine.

struct lua_State;

namespace Quillex
{

/// The GUI module's API object, the class scripts reach as `guiapi`.
void BindGuiInterfaceClass(lua_State* state);
/// GUI textures and fonts.
void BindGuiTextureAndFontClasses(lua_State* state);
/// The window class every window reached by name comes as.
void BindGuiWindowClass(lua_State* state);
/// Images and image sets.
void BindGuiImageClasses(lua_State* state);
/// Buttons, check boxes, combo boxes, list boxes and list header segments.
void BindGuiBaseWindowKinds(lua_State* state);
/// Schemes.
void BindGuiSchemeClass(lua_State* state);

}

#endif
