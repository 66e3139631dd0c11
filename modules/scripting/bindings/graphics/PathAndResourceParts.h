#ifndef QUILLEX_BINDINGS_GRAPHICS_PATHANDRESOURCEPARTS_H
#define QUILLEX_BINDINGS_GRAPHICS_PATHANDRESOURCEPARTS_H

// The units the path and resource classes are bound in, run in the classes'
// registration order by BindPathAndResourceClasses.

struct lua_State;

namespace Quillex
{

/// Textures and render textures.
void BindTextureClasses(lua_State* state);
/// GPU programs (low- and high-level), sub-meshes and movable texts.
void BindProgramMeshAndTextClasses(lua_State* state);

}

#endif
