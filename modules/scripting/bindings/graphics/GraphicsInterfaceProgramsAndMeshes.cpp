// The graphics API class, second run of entries: geometry, resource groups,
// animations, surfaces, overlays, compositors, GPU programs, meshes,
// planes, render windows and the scene's settings.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/graphics/GraphicsInterfaceParts.h"

#include <TorvaneApi/Graphics.h>

#include <string>

namespace Quillex
{

namespace
{

using luabind::class_;
using TorvaneApi::IGraphicsInterface;

/// Instanced and static geometry, resource groups and the render queue.
void DefGeometryAndGroupEntries(class_<IGraphicsInterface>& bound)
{
    typedef IGraphicsInterface G;
    bound.def("InstancedGeometryAdd", &G::InstancedGeometryAdd)
        .def("InstancedGeometryRemove", &G::InstancedGeometryRemove)
        .def("InstancedGeometryGet", &G::InstancedGeometryGet)
        .def("StaticGeometryAdd", &G::StaticGeometryAdd)
        .def("StaticGeometryRemove", &G::StaticGeometryRemove)
        .def("StaticGeometryBuildAll", &G::StaticGeometryBuildAll)
        .def("StaticGeometryBuild", &G::StaticGeometryBuild)
        .def("StaticGeometryAddMesh", &G::StaticGeometryAddMesh)
        .def("StaticGeometryEnable", &G::StaticGeometryEnable)
        .def("StaticGeometryGet", &G::StaticGeometryGet)
        .def("ResourceGroupAdd", &G::ResourceGroupAdd)
        .def("ResourceGroupRemove", &G::ResourceGroupRemove)
        .def("ResourceGroupInitialize", &G::ResourceGroupInitialize)
        .def("ResourceGroupInitializeAll", &G::ResourceGroupInitializeAll)
        .def("ResourceGroupLoad", &G::ResourceGroupLoad)
        .def("ResourceGroupUnload", &G::ResourceGroupUnload)
        .def("ResourceGroupUnloadUnreferencedResource", &G::ResourceGroupUnloadUnreferencedResource)
        .def("ResourceGroupClear", &G::ResourceGroupClear)
        .def("ResourceGroupDestroy", &G::ResourceGroupDestroy)
        .def("ResourceGroupAddResourceLocation", &G::ResourceGroupAddResourceLocation)
        .def("ResourceGroupRemoveResourceLocation", &G::ResourceGroupRemoveResourceLocation)
        .def("ResourceGroupDeclareResource", &G::ResourceGroupDeclareResource)
        .def("ResourceGroupUndeclareResource", &G::ResourceGroupUndeclareResource)
        .def("ResourceGroupListResourceNames", &G::ResourceGroupListResourceNames)
        .def("ResourceGroupFindResourceNames", &G::ResourceGroupFindResourceNames)
        .def("ResourceGroupResourceExists", &G::ResourceGroupResourceExists)
        .def("ResourceGroupFindGroupContainingResource", &G::ResourceGroupFindGroupContainingResource)
        .def("GetRenderQueue", &G::GetRenderQueue);
}

/// Animations, camera and Fresnel surfaces, overlays and compositors.
void DefAnimationAndOverlayEntries(class_<IGraphicsInterface>& bound)
{
    using namespace TorvaneApi;
    typedef IGraphicsInterface G;
    bound.def("AnimationRegisterMeshInstance", &G::AnimationRegisterMeshInstance)
        .def("AnimationUnregisterMeshInstance", &G::AnimationUnregisterMeshInstance)
        .def("AnimationUnregisterAllMeshInstances", &G::AnimationUnregisterAllMeshInstances)
        .def("AnimationGetCollection", &G::AnimationGetCollection)
        .def("AnimationIsMeshInstanceRegistered", &G::AnimationIsMeshInstanceRegistered)
        .def("CreateAnimation", &G::CreateAnimation)
        .def("GetAnimation", &G::GetAnimation)
        .def("DestroyAnimation", ApiOverload<void(std::string)>(&G::DestroyAnimation))
        .def("DestroyAnimation", ApiOverload<void(IAnimation*)>(&G::DestroyAnimation))
        .def("DestroyAllAnimations", &G::DestroyAllAnimations)
        .def("CameraSurfaceRemove", &G::CameraSurfaceRemove)
        .def("CameraSurfaceRemoveAll", &G::CameraSurfaceRemoveAll)
        .def("FresnelSurfaceAdd", &G::FresnelSurfaceAdd)
        .def("FresnelSurfaceRemove", &G::FresnelSurfaceRemove)
        .def("FresnelSurfaceRemoveAll", &G::FresnelSurfaceRemoveAll)
        .def("GetFresnelSurface", &G::GetFresnelSurface)
        .def("OverlayGet", &G::OverlayGet)
        .def("CreateOverlayTextAreaElement", &G::CreateOverlayTextAreaElement)
        .def("CreateOverlayPanelElement", &G::CreateOverlayPanelElement)
        .def("CreateOverlayBorderPanelElement", &G::CreateOverlayBorderPanelElement)
        .def("GetOverlayElement", &G::GetOverlayElement)
        .def("GetOverlayContainer", &G::GetOverlayContainer)
        .def("GetOverlayTextAreaElement", &G::GetOverlayTextAreaElement)
        .def("GetOverlayPanelElement", &G::GetOverlayPanelElement)
        .def("GetOverlayBorderPanelElement", &G::GetOverlayBorderPanelElement)
        .def("DestroyOverlayElement", &G::DestroyOverlayElement)
        .def("DestroyAllOverlayElements", &G::DestroyAllOverlayElements)
        .def("CompositorAdd", &G::CompositorAdd)
        .def("CompositorRemove", &G::CompositorRemove)
        .def("CompositorHasChain", &G::CompositorHasChain)
        .def("CompositorRemoveChain", &G::CompositorRemoveChain)
        .def("CompositorEnable", &G::CompositorEnable)
        .def("CompositorRemoveAll", &G::CompositorRemoveAll);
}

/// GPU programs and meshes as resources.
void DefProgramAndMeshEntries(class_<IGraphicsInterface>& bound)
{
    using namespace TorvaneApi;
    typedef IGraphicsInterface G;
    bound.def("GetSupportedSyntax", &G::GetSupportedSyntax)
        .def("GpuProgramLoadFromFile", &G::GpuProgramLoadFromFile)
        .def("GpuProgramLoadFromString", &G::GpuProgramLoadFromString)
        .def("GpuProgramIsSyntaxSupported", &G::GpuProgramIsSyntaxSupported)
        .def("GpuProgramCreate", &G::GpuProgramCreate)
        .def("GpuProgramCreateFromString", &G::GpuProgramCreateFromString)
        .def("GpuProgramPushSyntaxCode", &G::GpuProgramPushSyntaxCode)
        .def("GpuProgramGet", &G::GpuProgramGet)
        .def("GpuProgramSetMemoryBudget", &G::GpuProgramSetMemoryBudget)
        .def("GpuProgramGetMemoryBudget", &G::GpuProgramGetMemoryBudget)
        .def("GpuProgramUnload", &G::GpuProgramUnload)
        .def("GpuProgramUnloadAll", &G::GpuProgramUnloadAll)
        .def("GpuProgramReloadAll", &G::GpuProgramReloadAll)
        .def("GpuProgramUnloadUnreferencedResources", &G::GpuProgramUnloadUnreferencedResources)
        .def("GpuProgramReloadUnreferencedResources", &G::GpuProgramReloadUnreferencedResources)
        .def("GpuProgramRemove", ApiOverload<void(IGPUProgram*)>(&G::GpuProgramRemove))
        .def("GpuProgramRemove", ApiOverload<void(std::string)>(&G::GpuProgramRemove))
        .def("GpuProgramRemoveAll", &G::GpuProgramRemoveAll)
        .def("GpuProgramResourceExists", &G::GpuProgramResourceExists)
        .def("MeshLoadFromFile", &G::MeshLoadFromFile)
        .def("MeshCreateManual", &G::MeshCreateManual)
        .def("MeshSetPrepareAllMeshesForShadowVolumes", &G::MeshSetPrepareAllMeshesForShadowVolumes)
        .def("MeshGetPrepareAllMeshesForShadowVolumes", &G::MeshGetPrepareAllMeshesForShadowVolumes)
        .def("MeshGetBoundsPaddingFactor", &G::MeshGetBoundsPaddingFactor)
        .def("MeshSetBoundsPaddingFactor", &G::MeshSetBoundsPaddingFactor)
        .def("MeshLoad", &G::MeshLoad)
        .def("MeshSetMemoryBudget", &G::MeshSetMemoryBudget)
        .def("MeshGetMemoryBudget", &G::MeshGetMemoryBudget)
        .def("MeshUnload", &G::MeshUnload)
        .def("MeshUnloadAll", &G::MeshUnloadAll)
        .def("MeshReloadAll", &G::MeshReloadAll)
        .def("MeshUnloadUnreferencedResources", &G::MeshUnloadUnreferencedResources)
        .def("MeshReloadUnreferencedResources", &G::MeshReloadUnreferencedResources)
        .def("MeshRemove", ApiOverload<void(IMesh*)>(&G::MeshRemove))
        .def("MeshRemove", ApiOverload<void(std::string)>(&G::MeshRemove))
        .def("MeshRemoveAll", &G::MeshRemoveAll)
        .def("MeshGetByName", &G::MeshGetByName)
        .def("MeshExists", &G::MeshExists);
}

/// Planes, render windows and the scene's ambient light, sky, fog and
/// bounding boxes.
void DefPlaneAndSceneEntries(class_<IGraphicsInterface>& bound)
{
    using namespace TorvaneApi;
    using TorvaneMath::CVector3;
    typedef IGraphicsInterface G;
    bound.def("PlaneAdd", ApiOverload<IPlane*(const CVector3&, float)>(&G::PlaneAdd))
        .def("PlaneAdd", ApiOverload<IPlane*(const CVector3&, const CVector3&)>(&G::PlaneAdd))
        .def("PlaneAdd", ApiOverload<IPlane*(const CVector3&, const CVector3&, const CVector3&)>(&G::PlaneAdd))
        .def("PlaneAdd", ApiOverload<IPlane*()>(&G::PlaneAdd))
        .def("PlaneRemove", &G::PlaneRemove)
        .def("RenderWindowGetMain", &G::RenderWindowGetMain)
        .def("RenderWindowGet", &G::RenderWindowGet)
        .def("RenderWindowAdd", &G::RenderWindowAdd)
        .def("RenderWindowRemove", &G::RenderWindowRemove)
        .def("AmbientLightSet", &G::AmbientLightSet)
        .def("AmbientLightGet", &G::AmbientLightGet)
        .def("WorldGeometrySet", &G::WorldGeometrySet)
        .def("SkyBoxSet", &G::SkyBoxSet)
        .def("FogSet", &G::FogSet)
        .def("FogGetColour", &G::FogGetColour)
        .def("FogGetDensity", &G::FogGetDensity)
        .def("FogGetStart", &G::FogGetStart)
        .def("FogGetEnd", &G::FogGetEnd)
        .def("BoundingBoxesShow", &G::BoundingBoxesShow)
        .def("BoundingBoxesGet", &G::BoundingBoxesGet);
}

}

void DefPart2(class_<IGraphicsInterface>& bound)
{
    DefGeometryAndGroupEntries(bound);
    DefAnimationAndOverlayEntries(bound);
    DefProgramAndMeshEntries(bound);
    DefPlaneAndSceneEntries(bound);
}

}
