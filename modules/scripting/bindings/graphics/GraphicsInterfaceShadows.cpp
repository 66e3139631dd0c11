// The graphics API class's entries for the shadow technique, its settings
// and textures, and the shadow cameras.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/graphics/GraphicsInterfaceParts.h"

#include <TorvaneApi/Graphics.h>

namespace Quillex
{

using luabind::class_;
using TorvaneApi::IGraphicsInterface;

// Adds the script entries for the shadow technique, shadow colour and distances, shadow textures
// and shadow camera setups to the caller's class_ object. Every operation is bound directly by its
// address, since none needs a signature picked. For that reason the function names no other API
// type and does without the using directive found in several sibling units.
void DefGraphicsApiShadowEntries(class_<IGraphicsInterface>& bound)
{
    typedef IGraphicsInterface G;
    // The names mix two prefixes, Shadows and Shadow, and Lua finds a method by its exact string:
    // ShadowsSetTextureSize and ShadowSetTextureSettings are both right as spelled, and evening
    // them out would break scripts that call them. Not every setter has a getter in this chain:
    // the texture count can be read back, the texture size can't. The camera setups come as four
    // kinds, each bound twice, once under its plain name and once with ForLight appended, so a new
    // kind would normally add two entries.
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

}
