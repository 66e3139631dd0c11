/*
 * Stands in for the graphics and sound interfaces so that tests can compare the calls made on them
 * with an expected list of strings. The stub classes throw from each operation; the classes
 * derived from them override the few operations that are answered. CGraphics hands out its camera
 * and material, and the path from there to viewport, technique, pass and parameters stays inside
 * objects it holds by value. All of them write to one CCallLog that CGraphics owns, and CSound
 * does the same with a log of its own. Code under test must enter the interface's context before a
 * recorded call, or the entry is marked.
 */
#ifndef TESTS_GAME_GAMEGRAPHICSFAKES_H
#define TESTS_GAME_GAMEGRAPHICSFAKES_H

// A graphics interface with the camera "MainCamera", its viewport and the
// material "Compositor/OldMovie", and a sound interface with its listener:
// every call the settings make is recorded in order, each marked when it
// came outside the interface's context. What a test does not plan for
// answers code 4, as the stubs of tests/support do.

#include "StubGraphicsInterface.h"
#include "graphics/StubCamera.h"
#include "sound/StubSoundInterface.h"

#include <Core/CoreException.h>
#include <TorvaneApi/GraphicsRenderTargets.h>
#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneApi/Sound.h>

#include <string>
#include <vector>

namespace GameGraphicsFakes
{

// The operations name the graphics types as their own interfaces do.
using namespace TorvaneApi;

/// A material answering code 4 from every operation.
class CStubMaterial : public IMaterial
{
public:
    // None of these bodies has a return statement, even where a value is promised, so they are
    // valid only while Core::ThrowNotBuilt never returns. The override on each line makes the
    // build fail when an interface signature changes. A new pure virtual function in IMaterial
    // needs a line here too, or CMaterial below turns abstract and CGraphics can no longer hold
    // one.
    IGraphicsInterface* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::GetParent", __LINE__); }
    // A yes-or-no question throws as well instead of answering false, so the calling code cannot
    // take an unplanned question for an ordinary no and carry on.
    bool IsTransparent() override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::IsTransparent", __LINE__); }
    void SetReceiveShadows(bool) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetReceiveShadows", __LINE__); }
    bool GetReceiveShadows() override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::GetReceiveShadows", __LINE__); }
    void SetTransparencyCastsShadows(bool) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetTransparencyCastsShadows", __LINE__); }
    bool GetTransparencyCastsShadows() override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::GetTransparencyCastsShadows", __LINE__); }
    ITechnique* CreateTechnique() override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::CreateTechnique", __LINE__); }
    // Both GetTechnique overloads pass the same text, so __LINE__ is the only argument that tells
    // them apart. The same goes for the other overloaded operations in these stubs, which is why
    // each overload has to keep a line of its own.
    ITechnique* GetTechnique(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::GetTechnique", __LINE__); }
    // CMaterial overrides this overload; the lookup by name above it keeps throwing there.
    ITechnique* GetTechnique(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::GetTechnique", __LINE__); }
    // CMaterial leaves this throwing, so code under test cannot loop over the techniques by count;
    // it has to ask for index 0 directly.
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
    // The parameters are left unnamed because no argument is read, which also keeps
    // unused-parameter warnings away.
    void SetFog(bool, FOG_MODE, const CColourValue&, float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetFog", __LINE__); }
    void SetDepthBias(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetDepthBias", __LINE__); }
    void SetTextureFiltering(TEXTURE_FILTER_OPTIONS) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetTextureFiltering", __LINE__); }
    // The count is a signed int here but unsigned in ITechnique below. Each override has to repeat
    // its own interface exactly, so the two lines cannot be made alike.
    void SetTextureAnisotropy(int) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetTextureAnisotropy", __LINE__); }
    void SetSceneBlending(SCENE_BLEND_FACTOR, SCENE_BLEND_FACTOR) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetSceneBlending", __LINE__); }
    void SetSceneBlending(SCENE_BLEND_TYPE) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetSceneBlending", __LINE__); }
    // The array is never read, so the pointer and the count need not agree for the call to end in
    // the exception.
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
    // The bool result is never produced: a caller that checks for false to handle an unknown
    // parameter gets an exception instead.
    bool SetParameter(const std::string&, const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::SetParameter", __LINE__); }
    std::string GetParameter(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IMaterial::GetParameter", __LINE__); }
};

/// A technique answering code 4 from every operation.
class CStubTechnique : public ITechnique
{
public:
    // Even the way back to the owner throws, and CTechnique does not change that, so the chain
    // from material to parameters can be walked downwards only.
    IMaterial* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::GetParent", __LINE__); }
    bool IsSupported() override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::IsSupported", __LINE__); }
    IPass* CreatePass() override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::CreatePass", __LINE__); }
    IPass* GetPass(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::ITechnique::GetPass", __LINE__); }
    // CTechnique overrides this overload and answers for index 0.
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
    // Takes unsigned int, unlike the material's operation of the same name; with int the override
    // would match nothing in ITechnique and would not compile.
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

/// A pass answering code 4 from every operation.
class CStubPass : public IPass
{
public:
    // The widest of the stubs, of which CPass changes a single operation. Whatever else is set or
    // read on a pass ends the call with an exception instead of being recorded.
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
    // Throws rather than returning null, so code that tests for a missing program by comparing
    // with nullptr never reaches that comparison.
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
    // The colour is returned by value, so CColourValue must be a complete type at this point,
    // although no colour is ever built.
    CColourValue GetAmbient() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetAmbient", __LINE__); }
    CColourValue GetDiffuse() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetDiffuse", __LINE__); }
    CColourValue GetSpecular() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetSpecular", __LINE__); }
    CColourValue GetSelfIllumination() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetSelfIllumination", __LINE__); }
    float GetShininess() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetShininess", __LINE__); }
    ITextureUnitState* CreateTextureUnitState(const std::string&, unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IPass::CreateTextureUnitState", __LINE__); }
    // The overload without arguments must not be folded into the one above through default
    // arguments: the interface declares two virtual functions and each needs its own override.
    ITextureUnitState* CreateTextureUnitState() override { Core::ThrowNotBuilt("TorvaneApi::IPass::CreateTextureUnitState", __LINE__); }
    void AddTextureUnitState(ITextureUnitState*) override { Core::ThrowNotBuilt("TorvaneApi::IPass::AddTextureUnitState", __LINE__); }
    ITextureUnitState* GetTextureUnitState(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetTextureUnitState", __LINE__); }
    ITextureUnitState* GetTextureUnitState(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetTextureUnitState", __LINE__); }
    unsigned short GetTextureUnitStateIndex(const ITextureUnitState*) override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetTextureUnitStateIndex", __LINE__); }
    void RemoveTextureUnitState(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IPass::RemoveTextureUnitState", __LINE__); }
    void RemoveAllTextureUnitStates() override { Core::ThrowNotBuilt("TorvaneApi::IPass::RemoveAllTextureUnitStates", __LINE__); }
    // Returns std::uint32_t, whereas the index and count operations around it use unsigned short.
    // The return type of an override has to follow the interface, so this cannot be evened out.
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
    // The one pass operation that CPass answers; it is the last step on the way to the recorded
    // named constants.
    IGPUProgramParameters* GetFragmentProgramParameters() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetFragmentProgramParameters", __LINE__); }
    // Stays throwing in CPass, so a constant sent to the vertex program instead of the fragment
    // program shows up as an exception and not as a recorded call.
    IGPUProgramParameters* GetVertexProgramParameters() override { Core::ThrowNotBuilt("TorvaneApi::IPass::GetVertexProgramParameters", __LINE__); }
};

/// A viewport answering code 4 from every operation.
class CStubViewport : public IViewport
{
public:
    // CViewport overrides only SetMaterialScheme. Sizes, colours and flags cannot be read back
    // from the fake, so code that derives a value from the viewport's dimensions needs further
    // overrides there.
    IGraphicsInterface* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::IViewport::GetParent", __LINE__); }
    IRenderWindow* GetRenderWindow() override { Core::ThrowNotBuilt("TorvaneApi::IViewport::GetRenderWindow", __LINE__); }
    IRenderTexture* GetRenderTexture() override { Core::ThrowNotBuilt("TorvaneApi::IViewport::GetRenderTexture", __LINE__); }
    // The viewport does not lead back to its camera, even in CViewport, although a CCamera holds
    // it.
    ICamera* GetCamera() override { Core::ThrowNotBuilt("TorvaneApi::IViewport::GetCamera", __LINE__); }
    void SetCamera(ICamera*) override { Core::ThrowNotBuilt("TorvaneApi::IViewport::SetCamera", __LINE__); }
    int GetZOrder() override { Core::ThrowNotBuilt("TorvaneApi::IViewport::GetZOrder", __LINE__); }
    float GetLeft() override { Core::ThrowNotBuilt("TorvaneApi::IViewport::GetLeft", __LINE__); }
    float GetTop() override { Core::ThrowNotBuilt("TorvaneApi::IViewport::GetTop", __LINE__); }
    float GetWidth() override { Core::ThrowNotBuilt("TorvaneApi::IViewport::GetWidth", __LINE__); }
    float GetHeight() override { Core::ThrowNotBuilt("TorvaneApi::IViewport::GetHeight", __LINE__); }
    int GetActualLeft() override { Core::ThrowNotBuilt("TorvaneApi::IViewport::GetActualLeft", __LINE__); }
    int GetActualTop() override { Core::ThrowNotBuilt("TorvaneApi::IViewport::GetActualTop", __LINE__); }
    int GetActualWidth() override { Core::ThrowNotBuilt("TorvaneApi::IViewport::GetActualWidth", __LINE__); }
    int GetActualHeight() override { Core::ThrowNotBuilt("TorvaneApi::IViewport::GetActualHeight", __LINE__); }
    void SetDimensions(float, float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IViewport::SetDimensions", __LINE__); }
    void SetBackgroundColour(const CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::IViewport::SetBackgroundColour", __LINE__); }
    CColourValue GetBackgroundColour() override { Core::ThrowNotBuilt("TorvaneApi::IViewport::GetBackgroundColour", __LINE__); }
    void SetClearEveryFrame(bool) override { Core::ThrowNotBuilt("TorvaneApi::IViewport::SetClearEveryFrame", __LINE__); }
    bool GetClearEveryFrame() override { Core::ThrowNotBuilt("TorvaneApi::IViewport::GetClearEveryFrame", __LINE__); }
    unsigned int GetClearBuffers() override { Core::ThrowNotBuilt("TorvaneApi::IViewport::GetClearBuffers", __LINE__); }
    void SetOverlaysEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IViewport::SetOverlaysEnabled", __LINE__); }
    bool GetOverlaysEnabled() override { Core::ThrowNotBuilt("TorvaneApi::IViewport::GetOverlaysEnabled", __LINE__); }
    void SetSkiesEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IViewport::SetSkiesEnabled", __LINE__); }
    bool GetSkiesEnabled() override { Core::ThrowNotBuilt("TorvaneApi::IViewport::GetSkiesEnabled", __LINE__); }
    void SetShadowsEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IViewport::SetShadowsEnabled", __LINE__); }
    bool GetShadowsEnabled() override { Core::ThrowNotBuilt("TorvaneApi::IViewport::GetShadowsEnabled", __LINE__); }
    void SetVisibilityMask(std::uint32_t) override { Core::ThrowNotBuilt("TorvaneApi::IViewport::SetVisibilityMask", __LINE__); }
    std::uint32_t GetVisibilityMask() override { Core::ThrowNotBuilt("TorvaneApi::IViewport::GetVisibilityMask", __LINE__); }
    // The scheme name comes by value, unlike the const references used for names in the other
    // stubs here; the override in CViewport has to take it the same way.
    void SetMaterialScheme(std::string) override { Core::ThrowNotBuilt("TorvaneApi::IViewport::SetMaterialScheme", __LINE__); }
    std::string GetMaterialScheme() override { Core::ThrowNotBuilt("TorvaneApi::IViewport::GetMaterialScheme", __LINE__); }
    unsigned int GetNumRenderedFaces() override { Core::ThrowNotBuilt("TorvaneApi::IViewport::GetNumRenderedFaces", __LINE__); }
    unsigned int GetNumRenderedBatches() override { Core::ThrowNotBuilt("TorvaneApi::IViewport::GetNumRenderedBatches", __LINE__); }
};

/// GPU program parameters answering code 4 from every operation.
class CStubGpuParameters : public IGPUProgramParameters
{
public:
    // CParameters changes one overload of SetNamedConstant. Constants set by index, automatic
    // constants and lookups of definitions keep throwing, so only a constant set by name and as a
    // float can succeed.
    IGPUProgram* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::GetParent", __LINE__); }
    bool HasNamedParameters() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::HasNamedParameters", __LINE__); }
    bool HasLogicalIndexedParameters() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::HasLogicalIndexedParameters", __LINE__); }
    void SetConstant(unsigned int, const int*, unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetConstant", __LINE__); }
    void SetConstant(unsigned int, const CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetConstant", __LINE__); }
    void SetConstant(unsigned int, const double*, unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetConstant", __LINE__); }
    void SetConstant(unsigned int, const float*, unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetConstant", __LINE__); }
    void SetConstant(unsigned int, const TorvaneMath::CMatrix4*, unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetConstant", __LINE__); }
    void SetConstant(unsigned int, const TorvaneMath::CMatrix4&) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetConstant", __LINE__); }
    void SetConstant(unsigned int, const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetConstant", __LINE__); }
    void SetConstant(unsigned int, float) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetConstant", __LINE__); }
    void SetConstant(unsigned int, const TorvaneMath::CVector4&) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetConstant", __LINE__); }
    IGPUConstantDefinition* GetConstantDefinition(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::GetConstantDefinition", __LINE__); }
    IGPUNamedConstants* GetConstantDefinitions() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::GetConstantDefinitions", __LINE__); }
    unsigned int GetFloatLogicalIndexForPhysicalIndex(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::GetFloatLogicalIndexForPhysicalIndex", __LINE__); }
    unsigned int GetIntLogicalIndexForPhysicalIndex(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::GetIntLogicalIndexForPhysicalIndex", __LINE__); }
    // Returns a reference, for which an answering fake would need a vector that outlives the call;
    // throwing spares the stub that storage.
    const std::vector<float>& GetFloatConstantList() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::GetFloatConstantList", __LINE__); }
    float* GetFloatPointer(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::GetFloatPointer", __LINE__); }
    const std::vector<int>& GetIntConstantList() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::GetIntConstantList", __LINE__); }
    int* GetIntPointer(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::GetIntPointer", __LINE__); }
    // The caller's vector is left as it was, because the exception comes before anything could be
    // added to it.
    void GetAutoConstantList(std::vector<IGPUAutoConstantEntry*>&) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::GetAutoConstantList", __LINE__); }
    void SetAutoConstant(unsigned int, GPU_AUTO_CONSTANT_TYPE, unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetAutoConstant", __LINE__); }
    void SetAutoConstantReal(unsigned int, GPU_AUTO_CONSTANT_TYPE, float) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetAutoConstantReal", __LINE__); }
    void ClearAutoConstant(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::ClearAutoConstant", __LINE__); }
    void SetConstantFromTime(unsigned int, float) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetConstantFromTime", __LINE__); }
    void ClearAutoConstants() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::ClearAutoConstants", __LINE__); }
    unsigned int GetAutoConstantCount() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::GetAutoConstantCount", __LINE__); }
    bool HasAutoConstants() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::HasAutoConstants", __LINE__); }
    IGPUAutoConstantEntry* FindFloatAutoConstantEntry(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::FindFloatAutoConstantEntry", __LINE__); }
    IGPUAutoConstantEntry* FindIntAutoConstantEntry(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::FindIntAutoConstantEntry", __LINE__); }
    IGPUAutoConstantEntry* FindAutoConstantEntry(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::FindAutoConstantEntry", __LINE__); }
    void SetIgnoreMissingParams(bool) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetIgnoreMissingParams", __LINE__); }
    void SetNamedConstant(const std::string&, const int*, unsigned int, unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetNamedConstant", __LINE__); }
    void SetNamedConstant(const std::string&, const CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetNamedConstant", __LINE__); }
    void SetNamedConstant(const std::string&, const double*, unsigned int, unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetNamedConstant", __LINE__); }
    void SetNamedConstant(const std::string&, const float*, unsigned int, unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetNamedConstant", __LINE__); }
    void SetNamedConstant(const std::string&, const TorvaneMath::CMatrix4*, unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetNamedConstant", __LINE__); }
    void SetNamedConstant(const std::string&, const TorvaneMath::CMatrix4&) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetNamedConstant", __LINE__); }
    void SetNamedConstant(const std::string&, const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetNamedConstant", __LINE__); }
    void SetNamedConstant(const std::string&, const TorvaneMath::CVector4&) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetNamedConstant", __LINE__); }
    // The int overload throws while the float one is recorded by CParameters, so the type of the
    // argument decides the outcome: passing 1 ends here, passing 1.0f is logged.
    void SetNamedConstant(const std::string&, int) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetNamedConstant", __LINE__); }
    // A double argument fits neither this overload nor the int one better, so a call with 0.5 does
    // not compile as ambiguous; callers need 0.5f.
    void SetNamedConstant(const std::string&, float) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetNamedConstant", __LINE__); }
    void SetNamedAutoConstant(const std::string&, GPU_AUTO_CONSTANT_TYPE, unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetNamedAutoConstant", __LINE__); }
    void SetNamedAutoConstantNumber(const std::string&, GPU_AUTO_CONSTANT_TYPE, float) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetNamedAutoConstantNumber", __LINE__); }
    void SetNamedConstantFromTime(const std::string&, float) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetNamedConstantFromTime", __LINE__); }
    void ClearNamedAutoConstant(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::ClearNamedAutoConstant", __LINE__); }
    void SetTransposeMatrices(bool) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::SetTransposeMatrices", __LINE__); }
    bool GetTransposeMatrices() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::GetTransposeMatrices", __LINE__); }
    void CopyConstantsFrom(IGPUProgramParameters*) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::CopyConstantsFrom", __LINE__); }
    void IncPassIterationNumber() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::IncPassIterationNumber", __LINE__); }
    bool HasPassIterationNumber() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::HasPassIterationNumber", __LINE__); }
    unsigned int GetPassIterationNumberIndex() override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::GetPassIterationNumberIndex", __LINE__); }
    IGPUConstantDefinition* FindNamedConstantDefinition(const std::string&, bool) override { Core::ThrowNotBuilt("TorvaneApi::IGPUProgramParameters::FindNamedConstantDefinition", __LINE__); }
};

/// A sound listener answering code 4 from every operation.
class CStubSoundListener : public ISoundListener
{
public:
    // The three Sync overloads differ only in pointer type, so a bare nullptr would be ambiguous;
    // a caller needs a typed pointer to choose one.
    void Sync(INode*) override { Core::ThrowNotBuilt("TorvaneApi::ISoundListener::Sync", __LINE__); }
    void Sync(IDynamicShape*) override { Core::ThrowNotBuilt("TorvaneApi::ISoundListener::Sync", __LINE__); }
    void Sync(ICamera*) override { Core::ThrowNotBuilt("TorvaneApi::ISoundListener::Sync", __LINE__); }
    void SetPosition(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::ISoundListener::SetPosition", __LINE__); }
    void SetDirection(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::ISoundListener::SetDirection", __LINE__); }
    void SetVelocity(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::ISoundListener::SetVelocity", __LINE__); }
    // The only listener operation that CSoundListener turns into a log entry.
    void SetGain(float) override { Core::ThrowNotBuilt("TorvaneApi::ISoundListener::SetGain", __LINE__); }
    TorvaneMath::CVector3 GetPosition() override { Core::ThrowNotBuilt("TorvaneApi::ISoundListener::GetPosition", __LINE__); }
    TorvaneMath::CVector3 GetDirection() override { Core::ThrowNotBuilt("TorvaneApi::ISoundListener::GetDirection", __LINE__); }
    TorvaneMath::CVector3 GetVelocity() override { Core::ThrowNotBuilt("TorvaneApi::ISoundListener::GetVelocity", __LINE__); }
    // Throws in CSoundListener as well, so a gain that was set cannot be read back; a test finds
    // it in the log.
    float GetGain() override { Core::ThrowNotBuilt("TorvaneApi::ISoundListener::GetGain", __LINE__); }
    void SetMetersPerUnit(float) override { Core::ThrowNotBuilt("TorvaneApi::ISoundListener::SetMetersPerUnit", __LINE__); }
    float GetMetersPerUnit() override { Core::ThrowNotBuilt("TorvaneApi::ISoundListener::GetMetersPerUnit", __LINE__); }
};

/// Code 5, as the graphics interface answers for a missing object.
[[noreturn]] inline void ThrowMissing(const std::string& what)
{
    // __LINE__ is the line of this throw, not that of the caller, so each missing object reports
    // the same place and only the text tells them apart, as in "Camera Side not found". The
    // function is marked noreturn, which lets callers go on to their normal result without an else
    // branch.
    throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, what + " not found", "GameGraphicsFakes",
                               ".\\GameGraphicsFakes", __LINE__);
}

/// The calls made, in order; a call outside the context says so.
class CCallLog
{
public:
    // Decides at the moment of the call, so leaving the context later does not change an entry.
    // With depth 1 a gain of 0.5 is kept as "SetGain 0.500000"; with depth 0 it becomes "SetGain
    // 0.500000 (outside the context)". A test that compares whole strings therefore fails on a
    // call made outside the context without checking for it separately.
    void Add(const std::string& call) { calls.push_back(depth > 0 ? call : call + " (outside the context)"); }

    // Grows for as long as the owning interface lives and is never cleared here. A test that wants
    // only the later calls has to clear it or remember its size.
    std::vector<std::string> calls;
    // A counter and not a flag, so nested contexts work: two enters and one leave give 1, which
    // still counts as inside. Enters and leaves must balance. One leave too many gives -1, the
    // next enter only brings it back to 0, and calls inside that context would be marked as
    // outside.
    int depth = 0;
};

// The viewport that CCamera hands out. It keeps no state of its own: the scheme goes straight into
// the log, and the other operations throw as in the stub.
class CViewport : public CStubViewport
{
public:
    // The parameter is named theLog so that it does not hide the member; the viewport keeps a
    // reference to the log and no copy.
    explicit CViewport(CCallLog& theLog) : log(theLog) {}
    // The entry does not say which viewport was meant; one is enough here because a CGraphics has
    // a single camera with a single viewport. An empty scheme is recorded too, as the operation
    // name followed by one space.
    void SetMaterialScheme(std::string scheme) override { log.Add("SetMaterialScheme " + scheme); }

private:
    // Refers to the log of the CGraphics that holds the camera, so this object must not be used
    // after that CGraphics is gone.
    CCallLog& log;
};

// The camera found under the name "MainCamera". It records the two clip distances and gives access
// to its viewport; other camera operations behave as in CStubCamera.
class CCamera : public CStubCamera
{
public:
    // Passes the same log on to the viewport, so calls on the camera and on its viewport appear in
    // one sequence and their order can be checked.
    explicit CCamera(CCallLog& theLog) : log(theLog), viewport(theLog) {}
    // Returns the address of a member, so each call gives the same non-null pointer.
    // CGraphics::CompositorEnable depends on this when it compares viewports by address. Fetching
    // the viewport leaves no log entry.
    IViewport* GetViewport() override { return &viewport; }
    // std::to_string writes a float with six decimals, so an expected entry for 0.5 reads
    // "SetNearClipDistance 0.500000". Values that differ only beyond the sixth decimal look the
    // same in the log.
    void SetNearClipDistance(float distance) override { log.Add("SetNearClipDistance " + std::to_string(distance)); }
    // Not checked against the near distance: a far value below the near one is recorded like any
    // other.
    void SetFarClipDistance(float distance) override { log.Add("SetFarClipDistance " + std::to_string(distance)); }

private:
    // Bound once in the constructor; a reference member also rules out assigning one camera to
    // another.
    CCallLog& log;
    // Held by value, so the viewport lives exactly as long as the camera, and a pointer to it must
    // not be kept longer.
    CViewport viewport;
};

// The last link of the chain that starts at the material: named float constants set here end up in
// the shared log.
class CParameters : public CStubGpuParameters
{
public:
    // Receives the log through CMaterial, CTechnique and CPass, which only pass it on.
    explicit CParameters(CCallLog& theLog) : log(theLog) {}
    using CStubGpuParameters::SetNamedConstant;
    // Overriding one overload hides the others of that name in this class. The using declaration
    // above brings them back, so that an int passed to a CParameters directly still picks the
    // throwing int overload instead of being converted to float and recorded.
    void SetNamedConstant(const std::string& name, float value) override
    {
        // Name and value are joined by a single space, so a constant "time" set to 2 reads
        // "SetNamedConstant time 2.000000". The name is not checked against a list of known
        // constants, so a misspelt one is recorded as well and has to be caught by comparing the
        // entry.
        log.Add("SetNamedConstant " + name + " " + std::to_string(value));
    }

private:
    // The log lies in the same CGraphics as these parameters, several levels further out.
    CCallLog& log;
};

// A pass that exists to lead to its fragment program parameters; it records nothing itself.
class CPass : public CStubPass
{
public:
    // The log is only passed through here and not stored, since this class makes no entries.
    explicit CPass(CCallLog& log) : parameters(log) {}
    // The same parameters object comes back on each call, so constants set through separate
    // lookups still land in one log in call order.
    IGPUProgramParameters* GetFragmentProgramParameters() override { return &parameters; }

private:
    // Held by value; the pointer given out above is valid while the enclosing pass exists.
    CParameters parameters;
};

// A technique with one pass. Like the pass, it only forwards the log and leaves no entry when it
// is asked for something.
class CTechnique : public CStubTechnique
{
public:
    // Builds the pass together with the technique, so GetPass never has to create anything.
    explicit CTechnique(CCallLog& log) : pass(log) {}
    using CStubTechnique::GetPass;
    // Index 0 gives the pass; index 1 and above give null rather than an exception, so code under
    // test that looks for a second pass must be ready for null. The overload that takes a name is
    // not answered and still throws.
    IPass* GetPass(unsigned short index) override { return index == 0 ? &pass : nullptr; }

private:
    // There is exactly one pass per technique, which is why the index test above compares with 0
    // instead of a count.
    CPass pass;
};

// The material found under "Compositor/OldMovie". It is the entry to the chain technique 0, pass
// 0, fragment parameters, where the first recorded call can happen.
class CMaterial : public CStubMaterial
{
public:
    // Starts the log on its way down the chain; the material itself keeps no reference to it.
    explicit CMaterial(CCallLog& log) : technique(log) {}
    using CStubMaterial::GetTechnique;
    // Works like CTechnique::GetPass: 0 gives the technique, any other index null. On a CMaterial
    // used directly, the using declaration above keeps the overload by name visible; without it
    // that call would not compile.
    ITechnique* GetTechnique(unsigned short index) override { return index == 0 ? &technique : nullptr; }

private:
    // The technique and what it contains are parts of the material, so the whole chain is built
    // and destroyed with it and nothing has to be freed.
    CTechnique technique;
};

/// The graphics interface; `hasCamera`, `hasMaterial` and `hasCompositor`
/// take the objects away.
class CGraphics : public CStubGraphicsInterface
{
public:
    // The log is declared before camera and material and is therefore built before them and
    // destroyed after them. The collection is added in the body, when the base class that supplies
    // AddCollection and all members are ready. Its pointer is kept so that SetPropertyValue can
    // recognise it.
    CGraphics() : camera(log), material(log) { shadows = AddCollection("Shadows"); }

    // Neither entering nor leaving writes an entry; their effect shows only in whether later
    // entries carry the mark.
    void EnterContext() override
    {
        // The base class goes first: should it throw, the depth stays as it was and later calls
        // are still marked as outside.
        CStubGraphicsInterface::EnterContext();
        // Only this log is changed. Entering the graphics context does not count as entering the
        // one of CSound.
        ++log.depth;
    }
    // Undoes EnterContext in reverse order, so the depth is raised only between the two base
    // calls.
    void LeaveContext() override
    {
        // Lowered before the base call, so the log already counts as outside even if leaving fails
        // with an exception.
        --log.depth;
        CStubGraphicsInterface::LeaveContext();
    }
    // Looking up the camera is not recorded and not checked for the context. Only what is then
    // called on the camera or its viewport shows whether the context was entered.
    ICamera* CameraGet(std::string name) override
    {
        // The name has to match exactly, including case. With hasCamera off, the right name fails
        // in the same way and gives "Camera MainCamera not found", so a test can drive the code's
        // handling of a missing camera.
        if (!hasCamera || name != "MainCamera")
            ThrowMissing("Camera " + name);
        // Reached only when the test above passed, because ThrowMissing does not return. The
        // camera still belongs to this object, so the caller must not delete it.
        return &camera;
    }
    // Follows the pattern of CameraGet: an exception and never null for a missing material, and no
    // log entry for the lookup.
    IMaterial* MaterialGet(std::string name) override
    {
        // hasMaterial is read at each lookup, so turning it off affects later calls but not a
        // pointer that was already given out.
        if (!hasMaterial || name != "Compositor/OldMovie")
            ThrowMissing("Material " + name);
        // Points to the same material each time, so repeated lookups reach the same parameters.
        return &material;
    }
    // The compositor name itself is not checked, so any name is accepted for the right viewport
    // and can be verified only through the log entry.
    void CompositorEnable(IViewport* viewport, std::string compositor, bool enable) override
    {
        // Compares addresses: the viewport has to be the one that CCamera returns, and null or a
        // foreign viewport counts as missing. The camera member is asked directly, so this check
        // works even while hasCamera is off. A refused call leaves no entry, because the exception
        // comes before the log is written.
        if (!hasCompositor || viewport != camera.GetViewport())
            ThrowMissing("Compositor " + compositor);
        // The flag is written as a word, so switching the compositor "Bloom" on reads
        // "CompositorEnable Bloom on" and switching it off ends in " off". Switching to a state
        // that is already set is recorded again, since no state is kept.
        log.Add("CompositorEnable " + compositor + (enable ? " on" : " off"));
    }
    using CStubGraphicsInterface::MaterialSetDefaultTextureFiltering;
    // The other overloads stay visible through the using declaration above; only the one that
    // takes a single filter option is recorded.
    void MaterialSetDefaultTextureFiltering(TEXTURE_FILTER_OPTIONS options) override
    {
        // The option is converted to its number, so the entry holds digits and not the
        // enumerator's name. Expected strings are best built from the enumerator in the same way,
        // because renumbering the enumeration would change the text.
        log.Add("MaterialSetDefaultTextureFiltering " + std::to_string(options));
    }
    // Takes the number as it comes, without limiting it to a range, so 0 and very large values are
    // recorded unchanged.
    void MaterialSetDefaultAnisotropy(unsigned int anisotropy) override
    {
        // An unsigned integer is written without decimals: 8 gives "MaterialSetDefaultAnisotropy
        // 8", unlike the float entries of the camera and the constants.
        log.Add("MaterialSetDefaultAnisotropy " + std::to_string(anisotropy));
    }
    // Only records the choice. No other method here looks at the technique, so shadow properties
    // can be set before or after it, and their order shows in the log.
    void ShadowsSetTechnique(SHADOW_TECHNIQUE technique) override
    {
        // Relies on SHADOW_TECHNIQUE converting to an integer by itself; if it became a scoped
        // enumeration, std::to_string would need a cast here.
        log.Add("ShadowsSetTechnique " + std::to_string(technique));
    }
    using CStubGraphicsInterface::SetPropertyValue;
    // Neither the name nor the value is passed on to the base class, so a property set here does
    // not change the collection and cannot be read back from it.
    void SetPropertyValue(const std::string& name, const std::string& value,
                          Core::CPropertiesCollection* collection) override
    {
        // Tests for the very collection made in the constructor, by address and not by name.
        // Another collection or null is answered as a missing property, and nothing is recorded.
        if (collection != shadows)
            ThrowMissing("Property " + name);
        // The entry begins with the collection's name instead of the operation's. The value is
        // text already and is kept as given, so a property "size" set to "512" reads "Shadows size
        // 512" with no decimals added.
        log.Add("Shadows " + name + " " + value);
    }

    // Public, so that a test can read the entries directly. It has to stay above camera and
    // material: members are destroyed in reverse order, and those two hold references into it.
    CCallLog log;
    // True by default, so a fresh CGraphics has all its objects and a test turns off only what it
    // wants to be missing.
    bool hasCamera = true;
    // Independent of hasCamera: the material can be missing while the camera is found, and the
    // other way round.
    bool hasMaterial = true;
    // When false, CompositorEnable throws for the camera's own viewport as well, for switching off
    // as much as for switching on.
    bool hasCompositor = true;

private:
    // Always built, even when hasCamera is off; the flag only controls whether CameraGet gives it
    // out.
    CCamera camera;
    // Private, so tests and code under test reach it through MaterialGet and meet the same checks.
    CMaterial material;
    // Used for comparison only: this class never reads through the pointer and never deletes it.
    Core::CPropertiesCollection* shadows;
};

// The listener that CSound hands out, which records the gain and throws from the other operations.
class CSoundListener : public CStubSoundListener
{
public:
    // The log passed in is that of CSound, so the gain never appears among the graphics calls.
    explicit CSoundListener(CCallLog& theLog) : log(theLog) {}
    // The gain is written with six decimals and not limited: 0 gives "SetGain 0.000000", and a
    // negative or very large gain is recorded as it is.
    void SetGain(float gain) override { log.Add("SetGain " + std::to_string(gain)); }

private:
    // Has to refer to a log that outlives the listener; CSound sees to that by declaring its log
    // first.
    CCallLog& log;
};

/// The sound interface with its listener.
class CSound : public CStubSoundInterface
{
public:
    // No collection or flag is set up here: unlike the camera and the material, the listener
    // cannot be taken away by a test.
    CSound() : listener(log) {}
    // Unlike CGraphics, this does not call the base class; the depth is all that entering changes.
    // Code that needs the base class's own handling of the context would not get it from this
    // fake.
    void EnterContext() override { ++log.depth; }
    // Must pair with EnterContext, since nothing stops the depth from going below zero.
    void LeaveContext() override { --log.depth; }
    // Returns the same listener each time, leaves no entry and does not look at the context. A
    // listener fetched before entering is therefore fine, as long as the gain is set inside.
    ISoundListener* ListenerGet() override { return &listener; }
    // This and the removals below accept any pointer, null included, and neither throw nor record.
    // They do not delete the object either, so a test that creates one keeps the responsibility
    // for it.
    void SourceRemove(ISoundSource*) override {}
    void BufferRemove(ISoundBuffer*) override {}
    void SoundStreamRemove(ISoundStream*) override {}
    void FilterRemove(ISoundFilter*) override {}
    void EffectRemove(ISoundEffect*) override {}
    void EffectSlotRemove(ISoundEffectSlot*) override {}
    void ResourceRemove(ISoundResource*) override {}

    // Separate from the log in CGraphics, with its own depth. The order between a sound call and a
    // graphics call cannot be read from the two lists, and a gain set inside the graphics context
    // alone is still marked as outside.
    CCallLog log;

private:
    // Declared after the log it refers to, so it is destroyed first.
    CSoundListener listener;
};

}

#endif
