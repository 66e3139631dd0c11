// The graphics API class's entries that ask across the object kinds: every
// object of a kind as a list, whether one exists by name, and the render
// window's automatic update.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/graphics/GraphicsInterfaceParts.h"

#include <TorvaneApi/Graphics.h>

namespace Quillex
{

namespace
{

using luabind::class_;
using TorvaneApi::IGraphicsInterface;

/// Every object of a kind, as a list.
void DefListEntries(class_<IGraphicsInterface>& bound)
{
    typedef IGraphicsInterface G;
    bound.def("MeshGetAll", &G::MeshGetAll)
        .def("GpuProgramGetAll", &G::GpuProgramGetAll)
        .def("TextureGetAll", &G::TextureGetAll)
        .def("MaterialGetAll", &G::MaterialGetAll)
        .def("AnimationGetAll", &G::AnimationGetAll)
        .def("CompositorGetAll", &G::CompositorGetAll)
        .def("InstancedGeometryGetAll", &G::InstancedGeometryGetAll)
        .def("StaticGeometryGetAll", &G::StaticGeometryGetAll)
        .def("CameraGetAll", &G::CameraGetAll)
        .def("ParticleSystemGetAllTemplates", &G::ParticleSystemGetAllTemplates)
        .def("RibbonTrailGetAll", &G::RibbonTrailGetAll)
        .def("BillboardSetGetAll", &G::BillboardSetGetAll)
        .def("BillboardChainGetAll", &G::BillboardChainGetAll)
        .def("RenderableLineGetAll", &G::RenderableLineGetAll)
        .def("ParticleSystemGetAll", &G::ParticleSystemGetAll)
        .def("LightGetAll", &G::LightGetAll)
        .def("MeshInstanceGetAll", &G::MeshInstanceGetAll)
        .def("ManualObjectGetAll", &G::ManualObjectGetAll)
        .def("NodeGetAll", &G::NodeGetAll)
        .def("TerrainGetAll", &G::TerrainGetAll)
        .def("TerrainBrushesGetAll", &G::TerrainBrushesGetAll);
}

/// Whether an object of a kind exists by name, and the render window's
/// automatic update.
void DefExistenceEntries(class_<IGraphicsInterface>& bound)
{
    typedef IGraphicsInterface G;
    bound.def("HasMeshInstance", &G::HasMeshInstance)
        .def("HasLight", &G::HasLight)
        .def("HasParticleSystem", &G::HasParticleSystem)
        .def("HasBillboardSet", &G::HasBillboardSet)
        .def("HasBillboardChain", &G::HasBillboardChain)
        .def("HasRibbonTrails", &G::HasRibbonTrails)
        .def("HasRenderableLine", &G::HasRenderableLine)
        .def("HasCamera", &G::HasCamera)
        .def("HasStaticGeometry", &G::HasStaticGeometry)
        .def("HasNode", &G::HasNode)
        .def("HasInstancedGeometry", &G::HasInstancedGeometry)
        .def("SetAutoUpdateRenderWindow", &G::SetAutoUpdateRenderWindow);
}

}

void DefGraphicsApiQueryEntries(luabind::class_<TorvaneApi::IGraphicsInterface>& bound)
{
    DefListEntries(bound);
    DefExistenceEntries(bound);
}

}
