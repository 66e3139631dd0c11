#ifndef QUILLEX_BINDINGS_GRAPHICS_SCENEBINDINGPARTS_H
#define QUILLEX_BINDINGS_GRAPHICS_SCENEBINDINGPARTS_H

// The units the scene-object step is made of, run in its classes'
// registration order: each unit stays small enough to compile cheaply.

struct lua_State;

namespace Quillex
{

/// Particle systems, their emitters and their affectors.
void BindSceneParticleClasses(lua_State* state);
/// Cameras.
void BindSceneCameraClass(lua_State* state);
/// Lights and scene nodes.
void BindSceneLightAndNodeClasses(lua_State* state);
/// Sub-mesh instances and mesh instances.
void BindSceneMeshInstanceClasses(lua_State* state);

}

#endif
