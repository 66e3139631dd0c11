// The graphics API class, third run of entries: shadows, materials, paths,
// textures and render targets, fonts, frame rendering, the lists of all
// objects of a kind and the existence tests.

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

/// The shadow technique, its settings and textures, and the shadow cameras.
void DefShadowEntries(class_<IGraphicsInterface>& bound)
{
    typedef IGraphicsInterface G;
    bound.def("ShadowsSetTechnique", &G::ShadowsSetTechnique)
        .def("ShadowsSetDebug", &G::ShadowsSetDebug)
        .def("ShadowsGetDebug", &G::ShadowsGetDebug)
        .def("ShadowsSetColour", &G::ShadowsSetColour)
        .def("ShadowsGetColour", &G::ShadowsGetColour)
        .def("ShadowsSetDirectionalLightExtrusionDistance", &G::ShadowsSetDirectionalLightExtrusionDistance)
        .def("ShadowsGetDirectionalLightExtrusionDistance", &G::ShadowsGetDirectionalLightExtrusionDistance)
        .def("ShadowsSetFarDistance", &G::ShadowsSetFarDistance)
        .def("ShadowsGetFarDistance", &G::ShadowsGetFarDistance)
        .def("ShadowsSetTextureSize", &G::ShadowsSetTextureSize)
        .def("ShadowsSetTextureCount", &G::ShadowsSetTextureCount)
        .def("ShadowsGetTextureCount", &G::ShadowsGetTextureCount)
        .def("ShadowsSetTextureFadeStart", &G::ShadowsSetTextureFadeStart)
        .def("ShadowsSetTextureFadeEnd", &G::ShadowsSetTextureFadeEnd)
        .def("ShadowsSetTextureSelfShadow", &G::ShadowsSetTextureSelfShadow)
        .def("ShadowsGetTextureSelfShadow", &G::ShadowsGetTextureSelfShadow)
        .def("ShadowsSetTextureCasterMaterial", &G::ShadowsSetTextureCasterMaterial)
        .def("ShadowsSetUseInfiniteFarPlane", &G::ShadowsSetUseInfiniteFarPlane)
        .def("ShadowsSetDirLightTextureOffset", &G::ShadowsSetDirLightTextureOffset)
        .def("ShadowsGetDirLightTextureOffset", &G::ShadowsGetDirLightTextureOffset)
        .def("ShadowGetTexture", &G::ShadowGetTexture)
        .def("ShadowSetTextureSettings", &G::ShadowSetTextureSettings)
        .def("ShadowSetCasterRenderBackFaces", &G::ShadowSetCasterRenderBackFaces)
        .def("ShadowGetCasterRenderBackFaces", &G::ShadowGetCasterRenderBackFaces)
        .def("ShadowCameraSetupSetUniform", &G::ShadowCameraSetupSetUniform)
        .def("ShadowCameraSetupSetUniformFocused", &G::ShadowCameraSetupSetUniformFocused)
        .def("ShadowCameraSetupSetPlaneOptimal", &G::ShadowCameraSetupSetPlaneOptimal)
        .def("ShadowCameraSetupSetLISPSM", &G::ShadowCameraSetupSetLISPSM)
        .def("ShadowCameraSetupSetUniformForLight", &G::ShadowCameraSetupSetUniformForLight)
        .def("ShadowCameraSetupSetUniformFocusedForLight", &G::ShadowCameraSetupSetUniformFocusedForLight)
        .def("ShadowCameraSetupSetPlaneOptimalForLight", &G::ShadowCameraSetupSetPlaneOptimalForLight)
        .def("ShadowCameraSetupSetLISPSMForLight", &G::ShadowCameraSetupSetLISPSMForLight);
}

/// Materials, paths and textures.
void DefMaterialAndTextureEntries(class_<IGraphicsInterface>& bound)
{
    using namespace TorvaneApi;
    typedef IGraphicsInterface G;
    bound.def("MaterialAdd", &G::MaterialAdd)
        .def("MaterialRemove", ApiOverload<void(std::string)>(&G::MaterialRemove))
        .def("MaterialRemove", ApiOverload<void(IMaterial*)>(&G::MaterialRemove))
        .def("MaterialGet", &G::MaterialGet)
        .def("MaterialSetDefaultTextureFiltering",
             ApiOverload<void(TEXTURE_FILTER_OPTIONS)>(&G::MaterialSetDefaultTextureFiltering))
        .def("MaterialSetDefaultTextureFiltering",
             ApiOverload<void(FILTER_OPTIONS, FILTER_TYPE)>(&G::MaterialSetDefaultTextureFiltering))
        .def("MaterialSetDefaultAnisotropy", &G::MaterialSetDefaultAnisotropy)
        .def("MaterialGetDefaultAnisotropy", &G::MaterialGetDefaultAnisotropy)
        .def("MaterialUnload", &G::MaterialUnload)
        .def("MaterialUnloadAll", &G::MaterialUnloadAll)
        .def("PathAdd", &G::PathAdd)
        .def("PathRemove", &G::PathRemove)
        .def("PathGet", &G::PathGet)
        .def("TextureSetDefaultMipmapsNum", &G::TextureSetDefaultMipmapsNum)
        .def("TextureGetDefaultMipmapsNum", &G::TextureGetDefaultMipmapsNum)
        .def("TextureUnload", &G::TextureUnload)
        .def("TextureUnloadAll", &G::TextureUnloadAll)
        .def("TextureLoad", &G::TextureLoad)
        .def("TextureLoadImage", &G::TextureLoadImage)
        .def("TextureSetPreferredIntegerBitDepth", &G::TextureSetPreferredIntegerBitDepth)
        .def("TextureGetPreferredIntegerBitDepth", &G::TextureGetPreferredIntegerBitDepth)
        .def("TextureIsFormatSupported", &G::TextureIsFormatSupported)
        .def("TextureIsEquivalentFormatSupported", &G::TextureIsEquivalentFormatSupported)
        .def("TextureGet", &G::TextureGet)
        .def("TextureExists", ApiOverload<bool(std::string)>(&G::TextureExists))
        .def("TextureExists", ApiOverload<bool(ITexture*)>(&G::TextureExists))
        .def("TextureRemove", ApiOverload<void(std::string)>(&G::TextureRemove))
        .def("TextureRemove", ApiOverload<void(ITexture*)>(&G::TextureRemove))
        .def("TextureRemoveAll", &G::TextureRemoveAll);
}

/// Render textures, multiple render targets, fonts, frame rendering and the
/// render system's switches.
void DefTargetAndFrameEntries(class_<IGraphicsInterface>& bound)
{
    using namespace TorvaneApi;
    typedef IGraphicsInterface G;
    bound.def("RenderTextureCreate", &G::RenderTextureCreate)
        .def("RenderTextureRemove", ApiOverload<void(std::string)>(&G::RenderTextureRemove))
        .def("RenderTextureRemove", ApiOverload<void(IRenderTexture*)>(&G::RenderTextureRemove))
        .def("RenderTextureGet", &G::RenderTextureGet)
        .def("MultiRenderTargetCreate", &G::MultiRenderTargetCreate)
        .def("MultiRenderTargetRemove", ApiOverload<void(std::string)>(&G::MultiRenderTargetRemove))
        .def("MultiRenderTargetRemove", ApiOverload<void(IMultiRenderTarget*)>(&G::MultiRenderTargetRemove))
        .def("MultiRenderTargetGet", &G::MultiRenderTargetGet)
        .def("FontGet", &G::FontGet)
        .def("FontRemove", ApiOverload<void(std::string)>(&G::FontRemove))
        .def("FontRemove", ApiOverload<void(IFont*)>(&G::FontRemove))
        .def("FontRemoveAll", &G::FontRemoveAll)
        .def("RenderOneFrame", &G::RenderOneFrame)
        .def("ExternalToolRenderOneFrame", &G::ExternalToolRenderOneFrame)
        .def("ExternalToolSetWindowHandler", &G::ExternalToolSetWindowHandler)
        .def("ExternalToolResizeMainWindow", &G::ExternalToolResizeMainWindow)
        .def("ShadingSetType", &G::ShadingSetType)
        .def("LightsSetEnabled", &G::LightsSetEnabled)
        .def("RenderSystemSetWaitForVerticalBlank", &G::RenderSystemSetWaitForVerticalBlank)
        .def("RenderSystemGetWaitForVerticalBlank", &G::RenderSystemGetWaitForVerticalBlank);
}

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

void DefPart3(class_<IGraphicsInterface>& bound)
{
    DefShadowEntries(bound);
    DefMaterialAndTextureEntries(bound);
    DefTargetAndFrameEntries(bound);
    DefListEntries(bound);
    DefExistenceEntries(bound);
}

}
