#ifndef TESTS_SUPPORT_GRAPHICS_RESOURCESTUBS_H
#define TESTS_SUPPORT_GRAPHICS_RESOURCESTUBS_H

// Render resources that answer code 4 "Not yet implemented" from every
// operation, so a resource double overrides only what its test uses and a
// call a component should not make fails loudly.

#include <Core/ApiError.h>
#include <TorvaneApi/GraphicsOverlays.h>
#include <TorvaneApi/GraphicsRenderTargets.h>
#include <TorvaneApi/GraphicsResources.h>

#include <map>
#include <string>
#include <vector>

namespace ResourceStubs
{

// The operations name the graphics types as their own interface does.
using namespace TorvaneApi;

class CStubMaterial : public TorvaneApi::IMaterial
{
public:
    IGraphicsInterface* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::GetParent", __LINE__); }
    bool IsTransparent() override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::IsTransparent", __LINE__); }
    void SetReceiveShadows(bool) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetReceiveShadows", __LINE__); }
    bool GetReceiveShadows() override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::GetReceiveShadows", __LINE__); }
    void SetTransparencyCastsShadows(bool) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetTransparencyCastsShadows", __LINE__); }
    bool GetTransparencyCastsShadows() override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::GetTransparencyCastsShadows", __LINE__); }
    ITechnique* CreateTechnique() override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::CreateTechnique", __LINE__); }
    ITechnique* GetTechnique(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::GetTechnique", __LINE__); }
    ITechnique* GetTechnique(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::GetTechnique", __LINE__); }
    unsigned short GetNumTechniques() override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::GetNumTechniques", __LINE__); }
    void RemoveTechnique(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::RemoveTechnique", __LINE__); }
    void RemoveAllTechniques() override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::RemoveAllTechniques", __LINE__); }
    ITechnique* GetSupportedTechnique(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::GetSupportedTechnique", __LINE__); }
    unsigned short GetNumSupportedTechniques() override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::GetNumSupportedTechniques", __LINE__); }
    unsigned short GetNumLodLevels(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::GetNumLodLevels", __LINE__); }
    unsigned short GetNumLodLevels(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::GetNumLodLevels", __LINE__); }
    ITechnique* GetBestTechnique(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::GetBestTechnique", __LINE__); }
    void CopyDetailsTo(IMaterial*) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::CopyDetailsTo", __LINE__); }
    void Compile(bool) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::Compile", __LINE__); }
    void SetPointSize(float) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetPointSize", __LINE__); }
    void SetAmbient(const CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetAmbient", __LINE__); }
    void SetAmbient(float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetAmbient", __LINE__); }
    void SetDiffuse(const CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetDiffuse", __LINE__); }
    void SetDiffuse(float, float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetDiffuse", __LINE__); }
    void SetSpecular(const CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetSpecular", __LINE__); }
    void SetSpecular(float, float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetSpecular", __LINE__); }
    void SetShininess(float) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetShininess", __LINE__); }
    void SetSelfIllumination(const CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetSelfIllumination", __LINE__); }
    void SetSelfIllumination(float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetSelfIllumination", __LINE__); }
    void SetDepthCheckEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetDepthCheckEnabled", __LINE__); }
    void SetDepthWriteEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetDepthWriteEnabled", __LINE__); }
    void SetDepthFunction(COMPARE_FUNCTIONS) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetDepthFunction", __LINE__); }
    void SetColourWriteEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetColourWriteEnabled", __LINE__); }
    void SetCullingMode(CULLING_MODE) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetCullingMode", __LINE__); }
    void SetManualCullingMode(MANUAL_CULLING_MODE) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetManualCullingMode", __LINE__); }
    void SetLightingEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetLightingEnabled", __LINE__); }
    void SetShadingMode(SHADE_OPTIONS) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetShadingMode", __LINE__); }
    void SetFog(bool, FOG_MODE, const CColourValue&, float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetFog", __LINE__); }
    void SetDepthBias(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetDepthBias", __LINE__); }
    void SetTextureFiltering(TEXTURE_FILTER_OPTIONS) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetTextureFiltering", __LINE__); }
    void SetTextureAnisotropy(int) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetTextureAnisotropy", __LINE__); }
    void SetSceneBlending(SCENE_BLEND_FACTOR, SCENE_BLEND_FACTOR) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetSceneBlending", __LINE__); }
    void SetSceneBlending(SCENE_BLEND_TYPE) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetSceneBlending", __LINE__); }
    void SetLodLevels(const float*, unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetLodLevels", __LINE__); }
    unsigned short GetLodIndex(float) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::GetLodIndex", __LINE__); }
    unsigned short GetLodIndexSquaredDepth(float) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::GetLodIndexSquaredDepth", __LINE__); }
    void Load() override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::Load", __LINE__); }
    void Reload() override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::Reload", __LINE__); }
    bool IsReloadable() override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::IsReloadable", __LINE__); }
    bool IsManuallyLoaded() override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::IsManuallyLoaded", __LINE__); }
    void Unload() override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::Unload", __LINE__); }
    unsigned int GetSize() override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::GetSize", __LINE__); }
    bool IsLoaded() override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::IsLoaded", __LINE__); }
    bool SetParameter(const std::string&, const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetParameter", __LINE__); }
    std::string GetParameter(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::GetParameter", __LINE__); }
};

class CStubTechnique : public TorvaneApi::ITechnique
{
public:
    IMaterial* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::GetParent", __LINE__); }
    bool IsSupported() override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::IsSupported", __LINE__); }
    IPass* CreatePass() override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::CreatePass", __LINE__); }
    IPass* GetPass(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::GetPass", __LINE__); }
    IPass* GetPass(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::GetPass", __LINE__); }
    unsigned short GetNumPasses() override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::GetNumPasses", __LINE__); }
    void RemovePass(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::RemovePass", __LINE__); }
    void RemoveAllPasses() override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::RemoveAllPasses", __LINE__); }
    bool MovePass(unsigned short, unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::MovePass", __LINE__); }
    std::string GetResourceGroup() override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::GetResourceGroup", __LINE__); }
    bool IsTransparent() override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::IsTransparent", __LINE__); }
    bool IsLoaded() override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::IsLoaded", __LINE__); }
    void SetPointSize(float) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetPointSize", __LINE__); }
    void SetAmbient(const CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetAmbient", __LINE__); }
    void SetAmbient(float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetAmbient", __LINE__); }
    void SetDiffuse(const CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetDiffuse", __LINE__); }
    void SetDiffuse(float, float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetDiffuse", __LINE__); }
    void SetSpecular(const CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetSpecular", __LINE__); }
    void SetSpecular(float, float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetSpecular", __LINE__); }
    void SetShininess(float) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetShininess", __LINE__); }
    void SetSelfIllumination(const CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetSelfIllumination", __LINE__); }
    void SetSelfIllumination(float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetSelfIllumination", __LINE__); }
    void SetDepthCheckEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetDepthCheckEnabled", __LINE__); }
    void SetDepthWriteEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetDepthWriteEnabled", __LINE__); }
    void SetDepthFunction(COMPARE_FUNCTIONS) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetDepthFunction", __LINE__); }
    void SetColourWriteEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetColourWriteEnabled", __LINE__); }
    void SetCullingMode(CULLING_MODE) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetCullingMode", __LINE__); }
    void SetManualCullingMode(MANUAL_CULLING_MODE) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetManualCullingMode", __LINE__); }
    void SetLightingEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetLightingEnabled", __LINE__); }
    void SetShadingMode(SHADE_OPTIONS) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetShadingMode", __LINE__); }
    void SetFog(bool, FOG_MODE, const CColourValue&, float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetFog", __LINE__); }
    void SetDepthBias(float, float) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetDepthBias", __LINE__); }
    void SetTextureFiltering(TEXTURE_FILTER_OPTIONS) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetTextureFiltering", __LINE__); }
    void SetTextureAnisotropy(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetTextureAnisotropy", __LINE__); }
    void SetSceneBlending(SCENE_BLEND_FACTOR, SCENE_BLEND_FACTOR) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetSceneBlending", __LINE__); }
    void SetSceneBlending(SCENE_BLEND_TYPE) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetSceneBlending", __LINE__); }
    void SetLodIndex(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetLodIndex", __LINE__); }
    unsigned short GetLodIndex() override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::GetLodIndex", __LINE__); }
    void SetSchemeName(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::SetSchemeName", __LINE__); }
    std::string GetSchemeName() override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::GetSchemeName", __LINE__); }
    bool IsDepthWriteEnabled() override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::IsDepthWriteEnabled", __LINE__); }
    bool IsDepthCheckEnabled() override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::IsDepthCheckEnabled", __LINE__); }
    bool HasColourWriteDisabled() override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::HasColourWriteDisabled", __LINE__); }
};

class CStubPass : public TorvaneApi::IPass
{
public:
    ITechnique* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetParent", __LINE__); }
    bool IsProgrammable() override { Core::ThrowNotBuilt("TorvaneApi::IPass::IsProgrammable", __LINE__); }
    bool HasVertexProgram() override { Core::ThrowNotBuilt("TorvaneApi::IPass::HasVertexProgram", __LINE__); }
    bool HasFragmentProgram() override { Core::ThrowNotBuilt("TorvaneApi::IPass::HasFragmentProgram", __LINE__); }
    bool HasShadowCasterVertexProgram() override { Core::ThrowNotBuilt("TorvaneApi::IPass::HasShadowCasterVertexProgram", __LINE__); }
    bool HasShadowReceiverVertexProgram() override { Core::ThrowNotBuilt("TorvaneApi::IPass::HasShadowReceiverVertexProgram", __LINE__); }
    bool HasShadowReceiverFragmentProgram() override { Core::ThrowNotBuilt("TorvaneApi::IPass::HasShadowReceiverFragmentProgram", __LINE__); }
    void SetVertexProgram(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetVertexProgram", __LINE__); }
    void SetFragmentProgram(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetFragmentProgram", __LINE__); }
    void SetShadowCasterVertexProgram(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetShadowCasterVertexProgram", __LINE__); }
    void SetShadowReceiverVertexProgram(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetShadowReceiverVertexProgram", __LINE__); }
    void SetShadowReceiverFragmentProgram(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetShadowReceiverFragmentProgram", __LINE__); }
    IGPUProgram* GetVertexProgram() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetVertexProgram", __LINE__); }
    IGPUProgram* GetFragmentProgram() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetFragmentProgram", __LINE__); }
    IGPUProgram* GetShadowCasterVertexProgram() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetShadowCasterVertexProgram", __LINE__); }
    IGPUProgram* GetShadowReceiverVertexProgram() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetShadowReceiverVertexProgram", __LINE__); }
    IGPUProgram* GetShadowReceiverFragmentProgram() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetShadowReceiverFragmentProgram", __LINE__); }
    unsigned short GetIndex() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetIndex", __LINE__); }
    void SetAmbient(const CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetAmbient", __LINE__); }
    void SetAmbient(float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetAmbient", __LINE__); }
    void SetDiffuse(const CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetDiffuse", __LINE__); }
    void SetDiffuse(float, float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetDiffuse", __LINE__); }
    void SetSpecular(const CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetSpecular", __LINE__); }
    void SetSpecular(float, float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetSpecular", __LINE__); }
    void SetShininess(float) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetShininess", __LINE__); }
    void SetSelfIllumination(const CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetSelfIllumination", __LINE__); }
    void SetSelfIllumination(float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetSelfIllumination", __LINE__); }
    float GetPointSize() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetPointSize", __LINE__); }
    void SetPointSize(float) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetPointSize", __LINE__); }
    void SetPointSpritesEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetPointSpritesEnabled", __LINE__); }
    bool GetPointSpritesEnabled() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetPointSpritesEnabled", __LINE__); }
    void SetPointAttenuation(bool, float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetPointAttenuation", __LINE__); }
    bool IsPointAttenuationEnabled() override { Core::ThrowNotBuilt("TorvaneApi::IPass::IsPointAttenuationEnabled", __LINE__); }
    float GetPointAttenuationConstant() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetPointAttenuationConstant", __LINE__); }
    float GetPointAttenuationLinear() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetPointAttenuationLinear", __LINE__); }
    float GetPointAttenuationQuadratic() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetPointAttenuationQuadratic", __LINE__); }
    void SetPointMinSize(float) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetPointMinSize", __LINE__); }
    float GetPointMinSize() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetPointMinSize", __LINE__); }
    void SetPointMaxSize(float) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetPointMaxSize", __LINE__); }
    float GetPointMaxSize() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetPointMaxSize", __LINE__); }
    CColourValue GetAmbient() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetAmbient", __LINE__); }
    CColourValue GetDiffuse() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetDiffuse", __LINE__); }
    CColourValue GetSpecular() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetSpecular", __LINE__); }
    CColourValue GetSelfIllumination() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetSelfIllumination", __LINE__); }
    float GetShininess() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetShininess", __LINE__); }
    ITextureUnitState* CreateTextureUnitState(const std::string&, unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IPass::CreateTextureUnitState", __LINE__); }
    ITextureUnitState* CreateTextureUnitState() override { Core::ThrowNotBuilt("TorvaneApi::IPass::CreateTextureUnitState", __LINE__); }
    void AddTextureUnitState(ITextureUnitState*) override { Core::ThrowNotBuilt("TorvaneApi::IPass::AddTextureUnitState", __LINE__); }
    ITextureUnitState* GetTextureUnitState(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetTextureUnitState", __LINE__); }
    ITextureUnitState* GetTextureUnitState(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetTextureUnitState", __LINE__); }
    unsigned short GetTextureUnitStateIndex(const ITextureUnitState*) override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetTextureUnitStateIndex", __LINE__); }
    void RemoveTextureUnitState(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IPass::RemoveTextureUnitState", __LINE__); }
    void RemoveAllTextureUnitStates() override { Core::ThrowNotBuilt("TorvaneApi::IPass::RemoveAllTextureUnitStates", __LINE__); }
    std::uint32_t GetNumTextureUnitStates() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetNumTextureUnitStates", __LINE__); }
    void SetSceneBlending(SCENE_BLEND_FACTOR, SCENE_BLEND_FACTOR) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetSceneBlending", __LINE__); }
    void SetSceneBlending(SCENE_BLEND_TYPE) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetSceneBlending", __LINE__); }
    SCENE_BLEND_FACTOR GetSourceBlendFactor() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetSourceBlendFactor", __LINE__); }
    SCENE_BLEND_FACTOR GetDestBlendFactor() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetDestBlendFactor", __LINE__); }
    bool IsTransparent() override { Core::ThrowNotBuilt("TorvaneApi::IPass::IsTransparent", __LINE__); }
    void SetDepthCheckEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetDepthCheckEnabled", __LINE__); }
    bool GetDepthCheckEnabled() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetDepthCheckEnabled", __LINE__); }
    void SetDepthWriteEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetDepthWriteEnabled", __LINE__); }
    bool GetDepthWriteEnabled() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetDepthWriteEnabled", __LINE__); }
    void SetDepthFunction(COMPARE_FUNCTIONS) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetDepthFunction", __LINE__); }
    COMPARE_FUNCTIONS GetDepthFunction() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetDepthFunction", __LINE__); }
    void SetColourWriteEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetColourWriteEnabled", __LINE__); }
    bool GetColourWriteEnabled() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetColourWriteEnabled", __LINE__); }
    void SetCullingMode(CULLING_MODE) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetCullingMode", __LINE__); }
    CULLING_MODE GetCullingMode() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetCullingMode", __LINE__); }
    void SetManualCullingMode(MANUAL_CULLING_MODE) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetManualCullingMode", __LINE__); }
    MANUAL_CULLING_MODE GetManualCullingMode() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetManualCullingMode", __LINE__); }
    void SetLightingEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetLightingEnabled", __LINE__); }
    bool GetLightingEnabled() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetLightingEnabled", __LINE__); }
    void SetMaxSimultaneousLights(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetMaxSimultaneousLights", __LINE__); }
    unsigned short GetMaxSimultaneousLights() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetMaxSimultaneousLights", __LINE__); }
    void SetStartLight(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetStartLight", __LINE__); }
    unsigned short GetStartLight() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetStartLight", __LINE__); }
    void SetShadingMode(SHADE_OPTIONS) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetShadingMode", __LINE__); }
    SHADE_OPTIONS GetShadingMode() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetShadingMode", __LINE__); }
    void SetPolygonMode(SCENE_DETAIL_LEVEL) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetPolygonMode", __LINE__); }
    SCENE_DETAIL_LEVEL GetPolygonMode() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetPolygonMode", __LINE__); }
    void SetFog(bool, FOG_MODE, const CColourValue&, float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetFog", __LINE__); }
    bool GetFogOverride() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetFogOverride", __LINE__); }
    FOG_MODE GetFogMode() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetFogMode", __LINE__); }
    CColourValue GetFogColour() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetFogColour", __LINE__); }
    float GetFogStart() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetFogStart", __LINE__); }
    float GetFogEnd() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetFogEnd", __LINE__); }
    float GetFogDensity() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetFogDensity", __LINE__); }
    void SetDepthBias(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetDepthBias", __LINE__); }
    float GetDepthBiasConstant() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetDepthBiasConstant", __LINE__); }
    float GetDepthBiasSlopeScale() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetDepthBiasSlopeScale", __LINE__); }
    void SetAlphaRejectSettings(COMPARE_FUNCTIONS, unsigned char) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetAlphaRejectSettings", __LINE__); }
    void SetAlphaRejectFunction(COMPARE_FUNCTIONS) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetAlphaRejectFunction", __LINE__); }
    void SetAlphaRejectValue(unsigned char) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetAlphaRejectValue", __LINE__); }
    COMPARE_FUNCTIONS GetAlphaRejectFunction() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetAlphaRejectFunction", __LINE__); }
    unsigned char GetAlphaRejectValue() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetAlphaRejectValue", __LINE__); }
    void SetIteratePerLight(bool, bool, LIGHT_TYPES) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetIteratePerLight", __LINE__); }
    bool GetIteratePerLight() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetIteratePerLight", __LINE__); }
    bool GetRunOnlyForOneLightType() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetRunOnlyForOneLightType", __LINE__); }
    LIGHT_TYPES GetOnlyLightType() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetOnlyLightType", __LINE__); }
    void SetLightCountPerIteration(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IPass::SetLightCountPerIteration", __LINE__); }
    unsigned short GetLightCountPerIteration() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetLightCountPerIteration", __LINE__); }
    IGPUProgramParameters* GetFragmentProgramParameters() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetFragmentProgramParameters", __LINE__); }
    IGPUProgramParameters* GetVertexProgramParameters() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetVertexProgramParameters", __LINE__); }
};

class CStubTextureUnitState : public TorvaneApi::ITextureUnitState
{
public:
    IPass* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::GetParent", __LINE__); }
    std::string GetTextureName() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::GetTextureName", __LINE__); }
    void SetTextureName(const std::string&, TEXTURE_TYPE, int, bool) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetTextureName", __LINE__); }
    void SetCubicTextureName(const std::string*, bool) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetCubicTextureName", __LINE__); }
    void SetCubicTextureName(const std::string&, bool) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetCubicTextureName", __LINE__); }
    void SetAnimatedTextureName(const std::string*, unsigned int, float) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetAnimatedTextureName", __LINE__); }
    void SetAnimatedTextureName(const std::string&, unsigned int, float) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetAnimatedTextureName", __LINE__); }
    void SetCurrentFrame(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetCurrentFrame", __LINE__); }
    unsigned int GetCurrentFrame() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::GetCurrentFrame", __LINE__); }
    std::string GetFrameTextureName(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::GetFrameTextureName", __LINE__); }
    void SetFrameTextureName(const std::string&, unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetFrameTextureName", __LINE__); }
    void AddFrameTextureName(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::AddFrameTextureName", __LINE__); }
    void DeleteFrameTextureName(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::DeleteFrameTextureName", __LINE__); }
    unsigned int GetNumFrames() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::GetNumFrames", __LINE__); }
    bool IsCubic() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::IsCubic", __LINE__); }
    bool Is3D() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::Is3D", __LINE__); }
    TEXTURE_TYPE GetTextureType() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::GetTextureType", __LINE__); }
    unsigned int GetTextureCoordSet() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::GetTextureCoordSet", __LINE__); }
    void SetTextureCoordSet(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetTextureCoordSet", __LINE__); }
    void SetTextureScroll(float, float) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetTextureScroll", __LINE__); }
    void SetTextureUScroll(float) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetTextureUScroll", __LINE__); }
    float GetTextureUScroll() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::GetTextureUScroll", __LINE__); }
    void SetTextureVScroll(float) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetTextureVScroll", __LINE__); }
    float GetTextureVScroll() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::GetTextureVScroll", __LINE__); }
    void SetTextureUScale(float) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetTextureUScale", __LINE__); }
    float GetTextureUScale() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::GetTextureUScale", __LINE__); }
    void SetTextureVScale(float) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetTextureVScale", __LINE__); }
    float GetTextureVScale() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::GetTextureVScale", __LINE__); }
    void SetTextureScale(float, float) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetTextureScale", __LINE__); }
    void SetTextureRotate(const TorvaneMath::CRadian&) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetTextureRotate", __LINE__); }
    TorvaneMath::CRadian GetTextureRotate() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::GetTextureRotate", __LINE__); }
    void SetTextureAddressingMode(TEXTURE_ADDRESSING_MODE, TEXTURE_ADDRESSING_MODE, TEXTURE_ADDRESSING_MODE) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetTextureAddressingMode", __LINE__); }
    void SetTextureBorderColour(const CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetTextureBorderColour", __LINE__); }
    CColourValue GetTextureBorderColour() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::GetTextureBorderColour", __LINE__); }
    void SetColourOperationEx(LAYER_BLEND_OPERATION_EX, LAYER_BLEND_SOURCE, LAYER_BLEND_SOURCE, const CColourValue&, const CColourValue&, float) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetColourOperationEx", __LINE__); }
    void SetColourOperation(LAYER_BLEND_OPERATION) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetColourOperation", __LINE__); }
    void SetColourOpMultipassFallback(SCENE_BLEND_FACTOR, SCENE_BLEND_FACTOR) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetColourOpMultipassFallback", __LINE__); }
    SCENE_BLEND_FACTOR GetColourBlendFallbackSrc() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::GetColourBlendFallbackSrc", __LINE__); }
    SCENE_BLEND_FACTOR GetColourBlendFallbackDest() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::GetColourBlendFallbackDest", __LINE__); }
    void SetAlphaOperation(LAYER_BLEND_OPERATION_EX, LAYER_BLEND_SOURCE, LAYER_BLEND_SOURCE, float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetAlphaOperation", __LINE__); }
    void SetEnvironmentMap(bool, ENV_MAP_TYPE) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetEnvironmentMap", __LINE__); }
    void SetScrollAnimation(float, float) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetScrollAnimation", __LINE__); }
    void SetRotateAnimation(float) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetRotateAnimation", __LINE__); }
    void SetTransformAnimation(TEXTURE_TRANSFORM_TYPE, WAVE_FORM_TYPE, float, float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetTransformAnimation", __LINE__); }
    void RemoveAllEffects() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::RemoveAllEffects", __LINE__); }
    bool IsBlank() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::IsBlank", __LINE__); }
    void SetBlank() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetBlank", __LINE__); }
    float GetAnimationDuration() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::GetAnimationDuration", __LINE__); }
    void SetTextureFiltering(FILTER_OPTIONS, FILTER_OPTIONS, FILTER_OPTIONS) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetTextureFiltering", __LINE__); }
    void SetTextureFiltering(FILTER_TYPE, FILTER_OPTIONS) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetTextureFiltering", __LINE__); }
    void SetTextureFiltering(TEXTURE_FILTER_OPTIONS) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetTextureFiltering", __LINE__); }
    FILTER_OPTIONS GetTextureFiltering(FILTER_TYPE) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::GetTextureFiltering", __LINE__); }
    void SetTextureAnisotropy(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetTextureAnisotropy", __LINE__); }
    unsigned int GetTextureAnisotropy() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::GetTextureAnisotropy", __LINE__); }
    bool HasViewRelativeTextureCoordinateGeneration() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::HasViewRelativeTextureCoordinateGeneration", __LINE__); }
    bool IsLoaded() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::IsLoaded", __LINE__); }
    void SetTextureNameAlias(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetTextureNameAlias", __LINE__); }
    std::string GetTextureNameAlias() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::GetTextureNameAlias", __LINE__); }
    void SetTextureMipmapBias(float) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetTextureMipmapBias", __LINE__); }
    float GetTextureMipmapBias() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::GetTextureMipmapBias", __LINE__); }
    void SetProjector(IProjector*) override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::SetProjector", __LINE__); }
    IProjector* GetProjector() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::GetProjector", __LINE__); }
    void RemoveProjector() override { Core::ThrowNotBuilt("TorvaneApi::ITextureUnitState::RemoveProjector", __LINE__); }
};

class CStubTexture : public TorvaneApi::ITexture
{
public:
    void SetTextureType(TEXTURE_TYPE) override { Core::ThrowNotBuilt("TorvaneApi::ITexture::SetTextureType", __LINE__); }
    TEXTURE_TYPE GetTextureType() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::GetTextureType", __LINE__); }
    bool IsPlainTwoDimensional() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::IsPlainTwoDimensional", __LINE__); }
    unsigned int GetNumMipmaps() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::GetNumMipmaps", __LINE__); }
    void SetNumMipmaps(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ITexture::SetNumMipmaps", __LINE__); }
    bool GetMipmapsHardwareGenerated() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::GetMipmapsHardwareGenerated", __LINE__); }
    float GetGamma() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::GetGamma", __LINE__); }
    void SetGamma(float) override { Core::ThrowNotBuilt("TorvaneApi::ITexture::SetGamma", __LINE__); }
    unsigned int GetHeight() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::GetHeight", __LINE__); }
    unsigned int GetWidth() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::GetWidth", __LINE__); }
    unsigned int GetDepth() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::GetDepth", __LINE__); }
    unsigned int GetSrcHeight() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::GetSrcHeight", __LINE__); }
    unsigned int GetSrcWidth() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::GetSrcWidth", __LINE__); }
    unsigned int GetSrcDepth() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::GetSrcDepth", __LINE__); }
    void SetHeight(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ITexture::SetHeight", __LINE__); }
    void SetWidth(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ITexture::SetWidth", __LINE__); }
    void SetDepth(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ITexture::SetDepth", __LINE__); }
    int GetUsage() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::GetUsage", __LINE__); }
    void SetUsage(int) override { Core::ThrowNotBuilt("TorvaneApi::ITexture::SetUsage", __LINE__); }
    void CreateInternalResources() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::CreateInternalResources", __LINE__); }
    void FreeInternalResources() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::FreeInternalResources", __LINE__); }
    void LoadImage(IImage*) override { Core::ThrowNotBuilt("TorvaneApi::ITexture::LoadImage", __LINE__); }
    void CopyToTexture(ITexture*) override { Core::ThrowNotBuilt("TorvaneApi::ITexture::CopyToTexture", __LINE__); }
    PIXEL_FORMAT GetFormat() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::GetFormat", __LINE__); }
    void SetFormat(PIXEL_FORMAT) override { Core::ThrowNotBuilt("TorvaneApi::ITexture::SetFormat", __LINE__); }
    bool HasAlpha() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::HasAlpha", __LINE__); }
    unsigned int GetNumFaces() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::GetNumFaces", __LINE__); }
    void Load() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::Load", __LINE__); }
    void Reload() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::Reload", __LINE__); }
    bool IsReloadable() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::IsReloadable", __LINE__); }
    bool IsManuallyLoaded() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::IsManuallyLoaded", __LINE__); }
    void Unload() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::Unload", __LINE__); }
    void Touch() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::Touch", __LINE__); }
    bool IsLoaded() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::IsLoaded", __LINE__); }
    std::string GetGroup() override { Core::ThrowNotBuilt("TorvaneApi::ITexture::GetGroup", __LINE__); }
    void ChangeGroupOwnership(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::ITexture::ChangeGroupOwnership", __LINE__); }
    void WritePixelData(const void*, std::size_t) override { Core::ThrowNotBuilt("TorvaneApi::ITexture::WritePixelData", __LINE__); }
    void BlitFromImage(IImage*, unsigned short, unsigned short, unsigned short, unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::ITexture::BlitFromImage", __LINE__); }
    void ReadPixelData(void*, std::size_t, unsigned short, unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::ITexture::ReadPixelData", __LINE__); }
};

class CStubImage : public TorvaneApi::IImage
{
public:
    void FlipAroundY() override { Core::ThrowNotBuilt("TorvaneApi::IImage::FlipAroundY", __LINE__); }
    void FlipAroundX() override { Core::ThrowNotBuilt("TorvaneApi::IImage::FlipAroundX", __LINE__); }
    void Load(const std::string&, const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IImage::Load", __LINE__); }
    void Copy(IImage*) override { Core::ThrowNotBuilt("TorvaneApi::IImage::Copy", __LINE__); }
    void Save(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IImage::Save", __LINE__); }
    unsigned int GetSize() override { Core::ThrowNotBuilt("TorvaneApi::IImage::GetSize", __LINE__); }
    unsigned int GetNumMipmaps() override { Core::ThrowNotBuilt("TorvaneApi::IImage::GetNumMipmaps", __LINE__); }
    unsigned int GetWidth() override { Core::ThrowNotBuilt("TorvaneApi::IImage::GetWidth", __LINE__); }
    unsigned int GetHeight() override { Core::ThrowNotBuilt("TorvaneApi::IImage::GetHeight", __LINE__); }
    unsigned int GetDepth() override { Core::ThrowNotBuilt("TorvaneApi::IImage::GetDepth", __LINE__); }
    unsigned int GetNumFaces() override { Core::ThrowNotBuilt("TorvaneApi::IImage::GetNumFaces", __LINE__); }
    unsigned int GetRowSpan() override { Core::ThrowNotBuilt("TorvaneApi::IImage::GetRowSpan", __LINE__); }
    PIXEL_FORMAT GetFormat() override { Core::ThrowNotBuilt("TorvaneApi::IImage::GetFormat", __LINE__); }
    unsigned char GetBPP() override { Core::ThrowNotBuilt("TorvaneApi::IImage::GetBPP", __LINE__); }
    bool GetHasAlpha() override { Core::ThrowNotBuilt("TorvaneApi::IImage::GetHasAlpha", __LINE__); }
    CColourValue GetColourAt(int, int, int) override { Core::ThrowNotBuilt("TorvaneApi::IImage::GetColourAt", __LINE__); }
    void Resize(unsigned short, unsigned short, IMAGE_FILTER) override { Core::ThrowNotBuilt("TorvaneApi::IImage::Resize", __LINE__); }
};

class CStubGPUProgram : public TorvaneApi::IGPUProgram
{
public:
    void SetSourceFile(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::SetSourceFile", __LINE__); }
    void SetSource(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::SetSource", __LINE__); }
    std::string GetSyntaxCode() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::GetSyntaxCode", __LINE__); }
    void SetSyntaxCode(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::SetSyntaxCode", __LINE__); }
    std::string GetSourceFile() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::GetSourceFile", __LINE__); }
    std::string GetSource() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::GetSource", __LINE__); }
    void SetType(GPU_PROGRAM_TYPE) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::SetType", __LINE__); }
    GPU_PROGRAM_TYPE GetType() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::GetType", __LINE__); }
    bool IsSupported() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::IsSupported", __LINE__); }
    void SetSkeletalAnimationIncluded(bool) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::SetSkeletalAnimationIncluded", __LINE__); }
    bool IsSkeletalAnimationIncluded() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::IsSkeletalAnimationIncluded", __LINE__); }
    void SetMorphAnimationIncluded(bool) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::SetMorphAnimationIncluded", __LINE__); }
    void SetPoseAnimationIncluded(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::SetPoseAnimationIncluded", __LINE__); }
    bool IsMorphAnimationIncluded() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::IsMorphAnimationIncluded", __LINE__); }
    bool IsPoseAnimationIncluded() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::IsPoseAnimationIncluded", __LINE__); }
    unsigned short GetNumberOfPosesIncluded() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::GetNumberOfPosesIncluded", __LINE__); }
    IGPUProgramParameters* GetDefaultParameters() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::GetDefaultParameters", __LINE__); }
    bool HasDefaultParameters() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::HasDefaultParameters", __LINE__); }
    void SetSurfaceAndPassLightStates(bool) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::SetSurfaceAndPassLightStates", __LINE__); }
    bool GetPassSurfaceAndLightStates() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::GetPassSurfaceAndLightStates", __LINE__); }
    std::string GetLanguage() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::GetLanguage", __LINE__); }
    void Load() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::Load", __LINE__); }
    void Reload() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::Reload", __LINE__); }
    bool IsReloadable() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::IsReloadable", __LINE__); }
    bool IsManuallyLoaded() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::IsManuallyLoaded", __LINE__); }
    void Unload() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::Unload", __LINE__); }
    void Touch() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::Touch", __LINE__); }
    bool IsLoaded() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::IsLoaded", __LINE__); }
    std::string GetGroup() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::GetGroup", __LINE__); }
    void ChangeGroupOwnership(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::ChangeGroupOwnership", __LINE__); }
    IGPUProgramParameters* CreateParameters() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgram::CreateParameters", __LINE__); }
};

class CStubCompositor : public TorvaneApi::ICompositor
{
public:
    void RemoveTechnique(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ICompositor::RemoveTechnique", __LINE__); }
    unsigned int GetNumTechniques() override { Core::ThrowNotBuilt("TorvaneApi::ICompositor::GetNumTechniques", __LINE__); }
    void RemoveAllTechniques() override { Core::ThrowNotBuilt("TorvaneApi::ICompositor::RemoveAllTechniques", __LINE__); }
    unsigned int GetNumSupportedTechniques() override { Core::ThrowNotBuilt("TorvaneApi::ICompositor::GetNumSupportedTechniques", __LINE__); }
    void Load() override { Core::ThrowNotBuilt("TorvaneApi::ICompositor::Load", __LINE__); }
    void Reload() override { Core::ThrowNotBuilt("TorvaneApi::ICompositor::Reload", __LINE__); }
    bool IsReloadable() override { Core::ThrowNotBuilt("TorvaneApi::ICompositor::IsReloadable", __LINE__); }
    bool isManuallyLoaded() override { Core::ThrowNotBuilt("TorvaneApi::ICompositor::isManuallyLoaded", __LINE__); }
    void Unload() override { Core::ThrowNotBuilt("TorvaneApi::ICompositor::Unload", __LINE__); }
    void Touch() override { Core::ThrowNotBuilt("TorvaneApi::ICompositor::Touch", __LINE__); }
    bool IsLoaded() override { Core::ThrowNotBuilt("TorvaneApi::ICompositor::IsLoaded", __LINE__); }
    std::string GetGroup() override { Core::ThrowNotBuilt("TorvaneApi::ICompositor::GetGroup", __LINE__); }
    void ChangeGroupOwnership(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::ICompositor::ChangeGroupOwnership", __LINE__); }
};

class CStubRenderTexture : public TorvaneApi::IRenderTexture
{
public:
    void WriteContentsToFile(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::WriteContentsToFile", __LINE__); }
    void GetMetrics(unsigned int&, unsigned int&, unsigned int&) override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::GetMetrics", __LINE__); }
    unsigned int GetWidth() override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::GetWidth", __LINE__); }
    unsigned int GetHeight() override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::GetHeight", __LINE__); }
    unsigned int GetColourDepth() override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::GetColourDepth", __LINE__); }
    void Update() override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::Update", __LINE__); }
    IViewport* AddViewport(ICamera*, int, float, float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::AddViewport", __LINE__); }
    unsigned short GetNumViewports() override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::GetNumViewports", __LINE__); }
    IViewport* GetViewport(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::GetViewport", __LINE__); }
    void RemoveViewport(int) override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::RemoveViewport", __LINE__); }
    void RemoveAllViewports() override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::RemoveAllViewports", __LINE__); }
    void GetStatistics(float&, float&, float&, float&) override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::GetStatistics", __LINE__); }
    float GetLastFPS() override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::GetLastFPS", __LINE__); }
    float GetAverageFPS() override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::GetAverageFPS", __LINE__); }
    float GetBestFPS() override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::GetBestFPS", __LINE__); }
    float GetWorstFPS() override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::GetWorstFPS", __LINE__); }
    float GetBestFrameTime() override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::GetBestFrameTime", __LINE__); }
    float GetWorstFrameTime() override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::GetWorstFrameTime", __LINE__); }
    void ResetStatistics() override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::ResetStatistics", __LINE__); }
    void GetCustomAttribute(const std::string&, void*) override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::GetCustomAttribute", __LINE__); }
    void RemoveAllListeners() override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::RemoveAllListeners", __LINE__); }
    void SetPriority(unsigned char) override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::SetPriority", __LINE__); }
    unsigned char GetPriority() override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::GetPriority", __LINE__); }
    bool IsActive() override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::IsActive", __LINE__); }
    void SetActive(bool) override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::SetActive", __LINE__); }
    void SetAutoUpdated(bool) override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::SetAutoUpdated", __LINE__); }
    bool IsAutoUpdated() override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::IsAutoUpdated", __LINE__); }
    std::string WriteContentsToTimestampedFile(const std::string&, std::string&) override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::WriteContentsToTimestampedFile", __LINE__); }
    bool RequiresTextureFlipping() override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::RequiresTextureFlipping", __LINE__); }
    unsigned int GetTriangleCount() override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::GetTriangleCount", __LINE__); }
    void NotifyCameraRemoved(ICamera*) override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::NotifyCameraRemoved", __LINE__); }
    bool IsPrimary() override { Core::ThrowNotBuilt("TorvaneApi::ITextureRenderTarget::IsPrimary", __LINE__); }
};

class CStubOverlay : public TorvaneApi::IOverlay
{
public:
    IGraphicsInterface* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::GetParent", __LINE__); }
    void Show() override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::Show", __LINE__); }
    void Hide() override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::Hide", __LINE__); }
    bool IsVisible() override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::IsVisible", __LINE__); }
    int GetZOrder() override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::GetZOrder", __LINE__); }
    void SetScroll(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::SetScroll", __LINE__); }
    float GetScrollX() override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::GetScrollX", __LINE__); }
    float GetScrollY() override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::GetScrollY", __LINE__); }
    void Scroll(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::Scroll", __LINE__); }
    void SetRotate(TorvaneMath::CRadian) override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::SetRotate", __LINE__); }
    TorvaneMath::CRadian GetRotate() override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::GetRotate", __LINE__); }
    void Rotate(TorvaneMath::CRadian) override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::Rotate", __LINE__); }
    void SetScale(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::SetScale", __LINE__); }
    float GetScaleX() override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::GetScaleX", __LINE__); }
    float GetScaleY() override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::GetScaleY", __LINE__); }
    IOverlayElement* GetElementAt(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::GetElementAt", __LINE__); }
    IOverlayElement* OverlayGetElement(std::string) override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::OverlayGetElement", __LINE__); }
    IOverlayContainer* OverlayGetContainer(std::string) override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::OverlayGetContainer", __LINE__); }
    IOverlayTextAreaElement* OverlayGetTextAreaElement(std::string) override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::OverlayGetTextAreaElement", __LINE__); }
    IOverlayPanelElement* OverlayGetPanelElement(std::string) override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::OverlayGetPanelElement", __LINE__); }
    IOverlayBorderPanelElement* OverlayGetBorderPanelElement(std::string) override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::OverlayGetBorderPanelElement", __LINE__); }
    void SetElementText(std::string, std::string) override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::SetElementText", __LINE__); }
    void Add2dElement(IOverlayContainer*) override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::Add2dElement", __LINE__); }
    void Remove2dElement(IOverlayContainer*) override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::Remove2dElement", __LINE__); }
    void Add3dElement(INode*) override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::Add3dElement", __LINE__); }
    void Remove3dElement(INode*) override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::Remove3dElement", __LINE__); }
    void Clear() override { Core::ThrowNotBuilt("TorvaneApi::IOverlay::Clear", __LINE__); }
};

class CStubOverlayPanelElement : public TorvaneApi::IOverlayPanelElement
{
public:
    IGraphicsInterface* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::GetParent", __LINE__); }
    void Show() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::Show", __LINE__); }
    void Hide() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::Hide", __LINE__); }
    void SetEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::SetEnabled", __LINE__); }
    bool IsVisible() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::IsVisible", __LINE__); }
    bool IsEnabled() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::IsEnabled", __LINE__); }
    void SetDimensions(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::SetDimensions", __LINE__); }
    void SetPosition(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::SetPosition", __LINE__); }
    void SetWidth(float) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::SetWidth", __LINE__); }
    void SetHeight(float) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::SetHeight", __LINE__); }
    void SetLeft(float) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::SetLeft", __LINE__); }
    void SetTop(float) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::SetTop", __LINE__); }
    float GetWidth() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::GetWidth", __LINE__); }
    float GetHeight() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::GetHeight", __LINE__); }
    float GetLeft() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::GetLeft", __LINE__); }
    float GetTop() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::GetTop", __LINE__); }
    void SetMaterialName(std::string) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::SetMaterialName", __LINE__); }
    std::string GetMaterialName() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::GetMaterialName", __LINE__); }
    void SetCaption(std::string) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::SetCaption", __LINE__); }
    void SetWideCaption(std::wstring) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::SetWideCaption", __LINE__); }
    std::string GetCaption() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::GetCaption", __LINE__); }
    std::wstring GetWideCaption() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::GetWideCaption", __LINE__); }
    void SetColour(const CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::SetColour", __LINE__); }
    CColourValue GetColour() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::GetColour", __LINE__); }
    void SetMetricsMode(METRICS_MODE) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::SetMetricsMode", __LINE__); }
    METRICS_MODE GetMetricsMode() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::GetMetricsMode", __LINE__); }
    void SetHorizontalAllignement(HORIZONTAL_ALLIGNEMENT) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::SetHorizontalAllignement", __LINE__); }
    HORIZONTAL_ALLIGNEMENT GetHorizontalAllignement() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::GetHorizontalAllignement", __LINE__); }
    void SetVerticalAllignement(VERTICAL_ALLIGNEMENT) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::SetVerticalAllignement", __LINE__); }
    VERTICAL_ALLIGNEMENT GetVerticalAllignement() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayContainer::GetVerticalAllignement", __LINE__); }
    void SetTiling(float, float, unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayPanelElement::SetTiling", __LINE__); }
    float GetTileX() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayPanelElement::GetTileX", __LINE__); }
    float GetTileY() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayPanelElement::GetTileY", __LINE__); }
    void SetUV(float, float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayPanelElement::SetUV", __LINE__); }
    void SetTransparent(bool) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayPanelElement::SetTransparent", __LINE__); }
    bool GetTransparent() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayPanelElement::GetTransparent", __LINE__); }
    void AddChild(IOverlayTextAreaElement*) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayPanelElement::AddChild", __LINE__); }
    void AddChild(IOverlayPanelElement*) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayPanelElement::AddChild", __LINE__); }
    void AddChild(IOverlayBorderPanelElement*) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayPanelElement::AddChild", __LINE__); }
    void RemoveChild(std::string) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayPanelElement::RemoveChild", __LINE__); }
};

class CStubOverlayTextAreaElement : public TorvaneApi::IOverlayTextAreaElement
{
public:
    IGraphicsInterface* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::GetParent", __LINE__); }
    void Show() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::Show", __LINE__); }
    void Hide() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::Hide", __LINE__); }
    void SetEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::SetEnabled", __LINE__); }
    bool IsVisible() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::IsVisible", __LINE__); }
    bool IsEnabled() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::IsEnabled", __LINE__); }
    void SetDimensions(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::SetDimensions", __LINE__); }
    void SetPosition(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::SetPosition", __LINE__); }
    void SetWidth(float) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::SetWidth", __LINE__); }
    void SetHeight(float) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::SetHeight", __LINE__); }
    void SetLeft(float) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::SetLeft", __LINE__); }
    void SetTop(float) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::SetTop", __LINE__); }
    float GetWidth() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::GetWidth", __LINE__); }
    float GetHeight() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::GetHeight", __LINE__); }
    float GetLeft() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::GetLeft", __LINE__); }
    float GetTop() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::GetTop", __LINE__); }
    void SetMaterialName(std::string) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::SetMaterialName", __LINE__); }
    std::string GetMaterialName() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::GetMaterialName", __LINE__); }
    void SetCaption(std::string) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::SetCaption", __LINE__); }
    void SetWideCaption(std::wstring) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::SetWideCaption", __LINE__); }
    std::string GetCaption() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::GetCaption", __LINE__); }
    std::wstring GetWideCaption() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::GetWideCaption", __LINE__); }
    void SetColour(const CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::SetColour", __LINE__); }
    CColourValue GetColour() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::GetColour", __LINE__); }
    void SetMetricsMode(METRICS_MODE) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::SetMetricsMode", __LINE__); }
    METRICS_MODE GetMetricsMode() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::GetMetricsMode", __LINE__); }
    void SetHorizontalAllignement(HORIZONTAL_ALLIGNEMENT) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::SetHorizontalAllignement", __LINE__); }
    HORIZONTAL_ALLIGNEMENT GetHorizontalAllignement() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::GetHorizontalAllignement", __LINE__); }
    void SetVerticalAllignement(VERTICAL_ALLIGNEMENT) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::SetVerticalAllignement", __LINE__); }
    VERTICAL_ALLIGNEMENT GetVerticalAllignement() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::GetVerticalAllignement", __LINE__); }
    void SetCharHeight(float) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::SetCharHeight", __LINE__); }
    float GetCharHeight() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::GetCharHeight", __LINE__); }
    void SetSpaceWidth(float) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::SetSpaceWidth", __LINE__); }
    float GetSpaceWidth() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::GetSpaceWidth", __LINE__); }
    void SetFontName(std::string) override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::SetFontName", __LINE__); }
    std::string GetFontName() override { Core::ThrowNotBuilt("TorvaneApi::IOverlayTextAreaElement::GetFontName", __LINE__); }
};

class CStubRenderWindow : public TorvaneApi::IRenderWindow
{
public:
    IGraphicsInterface* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::GetParent", __LINE__); }
    void SetFullscreen(bool, unsigned int, unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::SetFullscreen", __LINE__); }
    void Resize(unsigned int, unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::Resize", __LINE__); }
    void WindowMovedOrResized() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::WindowMovedOrResized", __LINE__); }
    void Reposition(int, int) override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::Reposition", __LINE__); }
    bool IsVisible() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::IsVisible", __LINE__); }
    bool IsActive() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::IsActive", __LINE__); }
    bool IsClosed() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::IsClosed", __LINE__); }
    bool IsPrimary() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::IsPrimary", __LINE__); }
    void SwapBuffers(bool) override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::SwapBuffers", __LINE__); }
    void Update(bool) override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::Update", __LINE__); }
    void Update() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::Update", __LINE__); }
    bool IsFullScreen() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::IsFullScreen", __LINE__); }
    void GetMetrics(unsigned int&, unsigned int&, unsigned int&, int&, int&) override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::GetMetrics", __LINE__); }
    unsigned int GetWidth() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::GetWidth", __LINE__); }
    unsigned int GetHeight() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::GetHeight", __LINE__); }
    unsigned int GetColourDepth() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::GetColourDepth", __LINE__); }
    IViewport* AddViewport(ICamera*, int, float, float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::AddViewport", __LINE__); }
    unsigned short GetNumViewports() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::GetNumViewports", __LINE__); }
    IViewport* GetViewport(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::GetViewport", __LINE__); }
    void RemoveViewport(int) override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::RemoveViewport", __LINE__); }
    void RemoveAllViewports() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::RemoveAllViewports", __LINE__); }
    void GetStatistics(float&, float&, float&, float&) override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::GetStatistics", __LINE__); }
    float GetLastFPS() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::GetLastFPS", __LINE__); }
    float GetAverageFPS() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::GetAverageFPS", __LINE__); }
    float GetBestFPS() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::GetBestFPS", __LINE__); }
    float GetWorstFPS() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::GetWorstFPS", __LINE__); }
    float GetBestFrameTime() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::GetBestFrameTime", __LINE__); }
    float GetWorstFrameTime() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::GetWorstFrameTime", __LINE__); }
    void ResetStatistics() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::ResetStatistics", __LINE__); }
    void SetPriority(unsigned char) override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::SetPriority", __LINE__); }
    unsigned char GetPriority() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::GetPriority", __LINE__); }
    void SetActive(bool) override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::SetActive", __LINE__); }
    void SetAutoUpdated(bool) override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::SetAutoUpdated", __LINE__); }
    bool IsAutoUpdated() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::IsAutoUpdated", __LINE__); }
    void WriteContentsToFile(std::string) override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::WriteContentsToFile", __LINE__); }
    std::string WriteContentsToTimestampedFile(std::string, std::string) override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::WriteContentsToTimestampedFile", __LINE__); }
    bool RequiresTextureFlipping() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::RequiresTextureFlipping", __LINE__); }
    unsigned int GetTriangleCount() override { Core::ThrowNotBuilt("TorvaneApi::IRenderWindow::GetTriangleCount", __LINE__); }
};

}

#endif
