#ifndef QUILLEX_BINDINGS_GRAPHICS_GRAPHICSINTERFACEPARTS_H
#define QUILLEX_BINDINGS_GRAPHICS_GRAPHICSINTERFACEPARTS_H

// The graphics API class is too large for one binding unit: its entries are
// filled in by one unit per family of operations, in the class's
// registration order, and the class is registered once.

#include <luabind/class.hpp>

namespace TorvaneApi
{
class IGraphicsInterface;
}

namespace Quillex
{

/// One overload of a graphics API operation, picked by its signature
/// (`ApiOverload<void(std::string)>(&IGraphicsInterface::NodeRemove)`).
template <class Signature>
Signature TorvaneApi::IGraphicsInterface::*ApiOverload(Signature TorvaneApi::IGraphicsInterface::*operation)
{
    return operation;
}

/// The lock around a script's calls, the log and the HDR compositor.
void DefGraphicsApiContextAndHdrEntries(luabind::class_<TorvaneApi::IGraphicsInterface>& bound);
/// Triggered areas, images, terrains with their brushes, paged geometry with
/// its loaders, and the render system.
void DefGraphicsApiAreaAndTerrainEntries(luabind::class_<TorvaneApi::IGraphicsInterface>& bound);
/// The scene's movable objects: particle systems, lines, manual objects,
/// cameras, projectors, movable texts, lights, nodes, mesh instances,
/// billboard sets, ribbon trails and billboard chains.
void DefGraphicsApiSceneObjectEntries(luabind::class_<TorvaneApi::IGraphicsInterface>& bound);
/// Instanced and static geometry, resource groups and the render queue.
void DefGraphicsApiGeometryAndGroupEntries(luabind::class_<TorvaneApi::IGraphicsInterface>& bound);
/// Animations, camera and Fresnel surfaces, overlays and compositors.
void DefGraphicsApiAnimationAndOverlayEntries(luabind::class_<TorvaneApi::IGraphicsInterface>& bound);
/// GPU programs and meshes as resources.
void DefGraphicsApiProgramAndMeshEntries(luabind::class_<TorvaneApi::IGraphicsInterface>& bound);
/// Planes, render windows and the scene's ambient light, sky, fog and
/// bounding boxes.
void DefGraphicsApiPlaneAndSceneEntries(luabind::class_<TorvaneApi::IGraphicsInterface>& bound);
/// The shadow technique, its settings and textures, and the shadow cameras.
void DefGraphicsApiShadowEntries(luabind::class_<TorvaneApi::IGraphicsInterface>& bound);
/// Materials, paths and textures.
void DefGraphicsApiMaterialAndTextureEntries(luabind::class_<TorvaneApi::IGraphicsInterface>& bound);
/// Render textures, multiple render targets, fonts, frame rendering and the
/// render system's switches.
void DefGraphicsApiTargetAndFrameEntries(luabind::class_<TorvaneApi::IGraphicsInterface>& bound);
/// The lists of all objects of a kind, the existence tests by name and the
/// render window's automatic update.
void DefGraphicsApiQueryEntries(luabind::class_<TorvaneApi::IGraphicsInterface>& bound);

}

#endif
