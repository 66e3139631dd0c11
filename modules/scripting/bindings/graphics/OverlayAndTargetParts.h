#ifndef QUILLEX_BINDINGS_GRAPHICS_OVERLAYANDTARGETPARTS_H
#define QUILLEX_BINDINGS_GRAPHICS_OVERLAYANDTARGETPARTS_H

// The units the overlay and target classes are bound in, each a run of the
// classes in registration order, kept apart so that no unit grows too heavy
// to compile.

struct lua_State;

namespace Quillex
{

/// Overlays and the four overlay element kinds.
void BindOverlayClasses(lua_State* state);
/// Viewports, the render window, terrains and brushes, images and
/// triggered areas.
void BindTargetClasses(lua_State* state);
/// GPU program parameters, their named constants, constant definitions and
/// automatic-constant entries.
void BindTargetGpuParameterClasses(lua_State* state);

}

#endif
