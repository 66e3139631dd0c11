#ifndef QUILLEX_BINDINGS_GRAPHICS_BILLBOARDBINDINGPARTS_H
#define QUILLEX_BINDINGS_GRAPHICS_BILLBOARDBINDINGPARTS_H

// The parts of the billboard registration step after billboards and their
// sets, each in a unit of its own so that no unit grows too heavy to
// compile on a small machine.

struct lua_State;

namespace Quillex
{

/// Ribbon trails, billboard chains and their elements.
void BindTrailAndChainClasses(lua_State* state);
/// Animation states and their collections, Fresnel surfaces and renderable lines.
void BindAnimationSurfaceAndLineClasses(lua_State* state);

}

#endif
