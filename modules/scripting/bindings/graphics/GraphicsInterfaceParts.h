#ifndef QUILLEX_BINDINGS_GRAPHICS_GRAPHICSINTERFACEPARTS_H
#define QUILLEX_BINDINGS_GRAPHICS_GRAPHICSINTERFACEPARTS_H

// The graphics API class is too large for one binding unit: its entries are
// filled in by three units, each one run of the operation families in the
// class's registration order, and the class is registered once.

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

/// Context and log, HDR, triggered areas, images, terrains, paged geometry,
/// the render system, particle systems, lines, manual objects, cameras,
/// projectors, movable texts, lights, nodes, mesh instances, billboard sets,
/// ribbon trails and billboard chains.
void DefPart1(luabind::class_<TorvaneApi::IGraphicsInterface>& bound);
/// Instanced and static geometry, resource groups, the render queue,
/// animations, camera and Fresnel surfaces, overlays, compositors, GPU
/// programs, meshes, planes, render windows and scene settings.
void DefPart2(luabind::class_<TorvaneApi::IGraphicsInterface>& bound);
/// Shadows, materials, paths, textures, render textures, multiple render
/// targets, fonts, frame rendering, shading, the lists of all objects, the
/// existence tests and the render window's automatic update.
void DefPart3(luabind::class_<TorvaneApi::IGraphicsInterface>& bound);

}

#endif
