#ifndef QUILLEX_BINDINGS_GRAPHICS_GRAPHICSBINDINGPARTS_H
#define QUILLEX_BINDINGS_GRAPHICS_GRAPHICSBINDINGPARTS_H

// The parts the graphics registration steps are made of, each a run of
// classes in the step's registration order, in units of their own so that
// no unit grows too heavy to compile on a small machine.

struct lua_State;

namespace Quillex
{

/// Materials, techniques, passes and texture units.
void BindMaterialTreeClasses(lua_State* state);
/// Overlays and their elements, viewports, the render window, terrains and
/// brushes, images, triggered areas and the GPU parameter classes.
void BindOverlayAndTargetClasses(lua_State* state);
/// Manual objects and projectors.
void BindManualObjectAndProjectorClasses(lua_State* state);

/// The graphics module's API object, the class scripts reach as `gapi`.
void BindGraphicsInterfaceClass(lua_State* state);
/// Paths and path flows, animations, textures and render textures, GPU
/// programs, sub-meshes and movable texts.
void BindPathAndResourceClasses(lua_State* state);

/// Fonts, skeletons, meshes, compositors, bones, tag points and skeleton
/// instances.
void BindFontMeshAndSkeletonClasses(lua_State* state);
/// Static geometry, planes, shadow-camera setups, the render system and its
/// capabilities, paged geometry with its pages and loaders, render queues.
void BindSceneResourceClasses(lua_State* state);

}

#endif
