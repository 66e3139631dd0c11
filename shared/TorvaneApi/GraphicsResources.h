#ifndef TORVANEAPI_GRAPHICSRESOURCES_H
#define TORVANEAPI_GRAPHICSRESOURCES_H

// Materials, textures, GPU programs, fonts, compositors, images and render
// textures. Their operations are added family by family; until then these
// interfaces only name the objects the graphics API hands out.

#include <Core/Base.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsTypes.h>
#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Matrix4.h>
#include <TorvaneMath/Vector3.h>
#include <TorvaneMath/Vector4.h>

#include <map>
#include <string>
#include <vector>

#include <cstddef>
#include <cstdint>
#include <string>

namespace TorvaneApi
{

// The parts of materials and GPU programs.
class ITechnique;
class IPass;
class ITextureUnitState;
class IGPUHighLevelProgram;
class IGPUProgramParameters;
class IGPUNamedConstants;
class IGPUConstantDefinition;
class IGPUAutoConstantEntry;

/// A material: how surfaces are drawn, as techniques of passes.
class IMaterial : public Core::CBase
{
public:
    /// The graphics interface that handed it out, or null once it has gone.
    virtual IGraphicsInterface* GetParent() = 0;
    /// Whether the material draws transparently.
    virtual bool IsTransparent() = 0;
    /// Sets whether objects of this material receive shadows.
    virtual void SetReceiveShadows(bool enabled) = 0;
    /// Whether objects of this material receive shadows.
    virtual bool GetReceiveShadows() = 0;
    /// Sets whether transparent objects of this material cast shadows.
    virtual void SetTransparencyCastsShadows(bool enabled) = 0;
    /// Whether transparent objects of this material cast shadows.
    virtual bool GetTransparencyCastsShadows() = 0;
    /// Appends a new technique and hands out its API object.
    virtual ITechnique* CreateTechnique() = 0;
    /// The technique of that name (code 5 when there is none).
    virtual ITechnique* GetTechnique(const std::string& name) = 0;
    /// The technique at that index (code 5 past the count).
    virtual ITechnique* GetTechnique(unsigned short index) = 0;
    /// How many techniques the material has.
    virtual unsigned short GetNumTechniques() = 0;
    /// Removes the technique at that index with its API objects (code 5 past the count).
    virtual void RemoveTechnique(unsigned short index) = 0;
    /// Removes every technique with its API objects.
    virtual void RemoveAllTechniques() = 0;
    /// The supported technique at that index, once compiled (code 5 past the count).
    virtual ITechnique* GetSupportedTechnique(unsigned short index) = 0;
    /// How many techniques the hardware supports, once compiled.
    virtual unsigned short GetNumSupportedTechniques() = 0;
    /// How many LOD levels the scheme of that name has.
    virtual unsigned short GetNumLodLevels(const std::string& schemeName) = 0;
    /// How many LOD levels the scheme of that index has.
    virtual unsigned short GetNumLodLevels(unsigned short schemeIndex) = 0;
    /// The best supported technique for the LOD index (code 5 when there is none).
    virtual ITechnique* GetBestTechnique(unsigned short lodIndex) = 0;
    /// Copies the techniques and settings onto the target material, which keeps its name.
    virtual void CopyDetailsTo(IMaterial* target) = 0;
    /// Compiles the material: finds its supported techniques.
    virtual void Compile(bool autoManageTextureUnits) = 0;
    /// Sets the point size of every pass.
    virtual void SetPointSize(float size) = 0;
    /// Sets the ambient colour of every pass (the alpha is not used).
    virtual void SetAmbient(const CColourValue& ambient) = 0;
    /// Sets the ambient colour of every pass.
    virtual void SetAmbient(float red, float green, float blue) = 0;
    /// Sets the diffuse colour of every pass.
    virtual void SetDiffuse(const CColourValue& diffuse) = 0;
    /// Sets the diffuse colour of every pass.
    virtual void SetDiffuse(float red, float green, float blue, float alpha) = 0;
    /// Sets the specular colour of every pass.
    virtual void SetSpecular(const CColourValue& specular) = 0;
    /// Sets the specular colour of every pass.
    virtual void SetSpecular(float red, float green, float blue, float alpha) = 0;
    /// Sets the shininess of every pass.
    virtual void SetShininess(float shininess) = 0;
    /// Sets the self-illumination of every pass (the alpha is not used).
    virtual void SetSelfIllumination(const CColourValue& selfIllumination) = 0;
    /// Sets the self-illumination of every pass.
    virtual void SetSelfIllumination(float red, float green, float blue) = 0;
    /// Sets whether every pass tests depth.
    virtual void SetDepthCheckEnabled(bool enabled) = 0;
    /// Sets whether every pass writes depth.
    virtual void SetDepthWriteEnabled(bool enabled) = 0;
    /// Sets the depth comparison of every pass (equal for unknown values).
    virtual void SetDepthFunction(COMPARE_FUNCTIONS function) = 0;
    /// Sets whether every pass writes colour.
    virtual void SetColourWriteEnabled(bool enabled) = 0;
    /// Sets the hardware culling of every pass (anticlockwise for unknown values).
    virtual void SetCullingMode(CULLING_MODE mode) = 0;
    /// Sets the engine's culling of every pass (back for unknown values).
    virtual void SetManualCullingMode(MANUAL_CULLING_MODE mode) = 0;
    /// Sets whether every pass is lit.
    virtual void SetLightingEnabled(bool enabled) = 0;
    /// Sets the shading of every pass (Gouraud for unknown values).
    virtual void SetShadingMode(SHADE_OPTIONS mode) = 0;
    /// Sets the fog of every pass (no fog for unknown modes).
    virtual void SetFog(bool overrideScene, FOG_MODE mode, const CColourValue& colour, float density,
                        float linearStart, float linearEnd) = 0;
    /// Sets the depth bias of every pass.
    virtual void SetDepthBias(float constantBias, float slopeScaleBias) = 0;
    /// Sets the texture filtering of every unit of every pass (anisotropic for unknown values).
    virtual void SetTextureFiltering(TEXTURE_FILTER_OPTIONS options) = 0;
    /// Sets the anisotropy of every unit of every pass.
    virtual void SetTextureAnisotropy(int anisotropy) = 0;
    /// Sets the scene blending of every pass from two factors (one for unknown values).
    virtual void SetSceneBlending(SCENE_BLEND_FACTOR source, SCENE_BLEND_FACTOR destination) = 0;
    /// Sets the scene blending of every pass from a blend type (add for unknown values).
    virtual void SetSceneBlending(SCENE_BLEND_TYPE type) = 0;
    /// Sets the LOD values (count of them from the array).
    virtual void SetLodLevels(const float* values, unsigned int count) = 0;
    /// The LOD index of a LOD value (as the LOD strategy transforms it).
    virtual unsigned short GetLodIndex(float value) = 0;
    /// The LOD index of a squared distance.
    virtual unsigned short GetLodIndexSquaredDepth(float squaredDepth) = 0;
    /// Loads the material in the calling thread.
    virtual void Load() = 0;
    /// Reloads the material.
    virtual void Reload() = 0;
    /// Whether the material can be reloaded.
    virtual bool IsReloadable() = 0;
    /// Whether the material is loaded by hand.
    virtual bool IsManuallyLoaded() = 0;
    /// Unloads the material.
    virtual void Unload() = 0;
    /// The material's size in bytes.
    virtual unsigned int GetSize() = 0;
    /// Whether the material is loaded.
    virtual bool IsLoaded() = 0;
    /// Sets a named parameter of the material; false when it has none of that name.
    virtual bool SetParameter(const std::string& name, const std::string& value) = 0;
    /// The text of a named parameter of the material (empty when it has none).
    virtual std::string GetParameter(const std::string& name) = 0;
};

/// One technique of a material: an alternative way of drawing it.
class ITechnique : public Core::CBase
{
public:
    /// The API object of the technique's material, or null once the graphics interface has gone.
    virtual IMaterial* GetParent() = 0;
    /// Whether the hardware can draw it.
    virtual bool IsSupported() = 0;
    /// Appends a new pass and hands out its API object.
    virtual IPass* CreatePass() = 0;
    /// The pass of that name (code 5 when there is none).
    virtual IPass* GetPass(const std::string& name) = 0;
    /// The pass at that index (code 5 past the count).
    virtual IPass* GetPass(unsigned short index) = 0;
    /// How many passes the technique has.
    virtual unsigned short GetNumPasses() = 0;
    /// Removes the pass at that index with its API objects (code 5 past the count).
    virtual void RemovePass(unsigned short index) = 0;
    /// Removes every pass with its API objects.
    virtual void RemoveAllPasses() = 0;
    /// Moves a pass to another index; false when either index is past the count.
    virtual bool MovePass(unsigned short sourceIndex, unsigned short destinationIndex) = 0;
    /// The resource group of its material.
    virtual std::string GetResourceGroup() = 0;
    /// Whether the technique draws transparently.
    virtual bool IsTransparent() = 0;
    /// Whether its material is loaded.
    virtual bool IsLoaded() = 0;
    /// Sets the point size of every pass.
    virtual void SetPointSize(float size) = 0;
    /// Sets the ambient colour of every pass (the alpha is not used).
    virtual void SetAmbient(const CColourValue& ambient) = 0;
    /// Sets the ambient colour of every pass.
    virtual void SetAmbient(float red, float green, float blue) = 0;
    /// Sets the diffuse colour of every pass.
    virtual void SetDiffuse(const CColourValue& diffuse) = 0;
    /// Sets the diffuse colour of every pass.
    virtual void SetDiffuse(float red, float green, float blue, float alpha) = 0;
    /// Sets the specular colour of every pass.
    virtual void SetSpecular(const CColourValue& specular) = 0;
    /// Sets the specular colour of every pass.
    virtual void SetSpecular(float red, float green, float blue, float alpha) = 0;
    /// Sets the shininess of every pass.
    virtual void SetShininess(float shininess) = 0;
    /// Sets the self-illumination of every pass (the alpha is not used).
    virtual void SetSelfIllumination(const CColourValue& selfIllumination) = 0;
    /// Sets the self-illumination of every pass.
    virtual void SetSelfIllumination(float red, float green, float blue) = 0;
    /// Sets whether every pass tests depth.
    virtual void SetDepthCheckEnabled(bool enabled) = 0;
    /// Sets whether every pass writes depth.
    virtual void SetDepthWriteEnabled(bool enabled) = 0;
    /// Sets the depth comparison of every pass (equal for unknown values).
    virtual void SetDepthFunction(COMPARE_FUNCTIONS function) = 0;
    /// Sets whether every pass writes colour.
    virtual void SetColourWriteEnabled(bool enabled) = 0;
    /// Sets the hardware culling of every pass (anticlockwise for unknown values).
    virtual void SetCullingMode(CULLING_MODE mode) = 0;
    /// Sets the engine's culling of every pass (back for unknown values).
    virtual void SetManualCullingMode(MANUAL_CULLING_MODE mode) = 0;
    /// Sets whether every pass is lit.
    virtual void SetLightingEnabled(bool enabled) = 0;
    /// Sets the shading of every pass (Gouraud for unknown values).
    virtual void SetShadingMode(SHADE_OPTIONS mode) = 0;
    /// Sets the fog of every pass (no fog for unknown modes).
    virtual void SetFog(bool overrideScene, FOG_MODE mode, const CColourValue& colour, float density,
                        float linearStart, float linearEnd) = 0;
    /// Sets the depth bias of every pass.
    virtual void SetDepthBias(float constantBias, float slopeScaleBias) = 0;
    /// Sets the texture filtering of every unit of every pass (anisotropic for unknown values).
    virtual void SetTextureFiltering(TEXTURE_FILTER_OPTIONS options) = 0;
    /// Sets the anisotropy of every unit of every pass.
    virtual void SetTextureAnisotropy(unsigned int anisotropy) = 0;
    /// Sets the scene blending of every pass from two factors (one for unknown values).
    virtual void SetSceneBlending(SCENE_BLEND_FACTOR source, SCENE_BLEND_FACTOR destination) = 0;
    /// Sets the scene blending of every pass from a blend type (add for unknown values).
    virtual void SetSceneBlending(SCENE_BLEND_TYPE type) = 0;
    /// Sets the LOD index the technique is used at.
    virtual void SetLodIndex(unsigned short index) = 0;
    /// The LOD index the technique is used at.
    virtual unsigned short GetLodIndex() = 0;
    /// Sets the scheme the technique belongs to.
    virtual void SetSchemeName(const std::string& schemeName) = 0;
    /// The scheme the technique belongs to.
    virtual std::string GetSchemeName() = 0;
    /// Whether every pass writes depth.
    virtual bool IsDepthWriteEnabled() = 0;
    /// Whether every pass tests depth.
    virtual bool IsDepthCheckEnabled() = 0;
    /// Whether a pass writes no colour.
    virtual bool HasColourWriteDisabled() = 0;
};

class IGPUProgram;

/// One rendering pass of a material technique.
class IPass : public Core::CBase
{
public:
    /// The technique the pass belongs to.
    virtual ITechnique* GetParent() = 0;
    /// Whether a vertex, fragment or geometry program draws the pass.
    virtual bool IsProgrammable() = 0;
    /// Whether the pass has a vertex program.
    virtual bool HasVertexProgram() = 0;
    /// Whether the pass has a fragment program.
    virtual bool HasFragmentProgram() = 0;
    /// Whether the pass has a shadow caster vertex program.
    virtual bool HasShadowCasterVertexProgram() = 0;
    /// Whether the pass has a shadow receiver vertex program.
    virtual bool HasShadowReceiverVertexProgram() = 0;
    /// Whether the pass has a shadow receiver fragment program.
    virtual bool HasShadowReceiverFragmentProgram() = 0;
    /// Draws the pass with the vertex program of that name (its parameters reset).
    virtual void SetVertexProgram(const std::string& name) = 0;
    /// Draws the pass with the fragment program of that name (its parameters reset).
    virtual void SetFragmentProgram(const std::string& name) = 0;
    /// Casts shadows with the vertex program of that name.
    virtual void SetShadowCasterVertexProgram(const std::string& name) = 0;
    /// Receives shadows with the vertex program of that name.
    virtual void SetShadowReceiverVertexProgram(const std::string& name) = 0;
    /// Receives shadows with the fragment program of that name.
    virtual void SetShadowReceiverFragmentProgram(const std::string& name) = 0;
    /// The vertex program, or null when there is none.
    virtual IGPUProgram* GetVertexProgram() = 0;
    /// The fragment program, or null when there is none.
    virtual IGPUProgram* GetFragmentProgram() = 0;
    /// The shadow caster vertex program, or null when there is none.
    virtual IGPUProgram* GetShadowCasterVertexProgram() = 0;
    /// The shadow receiver vertex program, or null when there is none.
    virtual IGPUProgram* GetShadowReceiverVertexProgram() = 0;
    /// The shadow receiver fragment program, or null when there is none.
    virtual IGPUProgram* GetShadowReceiverFragmentProgram() = 0;
    /// The pass's place in its technique.
    virtual unsigned short GetIndex() = 0;
    /// Sets the ambient reflectance (the colour's alpha is not used).
    virtual void SetAmbient(const CColourValue& colour) = 0;
    /// Sets the ambient reflectance.
    virtual void SetAmbient(float red, float green, float blue) = 0;
    /// Sets the diffuse reflectance.
    virtual void SetDiffuse(const CColourValue& colour) = 0;
    /// Sets the diffuse reflectance.
    virtual void SetDiffuse(float red, float green, float blue, float alpha) = 0;
    /// Sets the specular reflectance.
    virtual void SetSpecular(const CColourValue& colour) = 0;
    /// Sets the specular reflectance.
    virtual void SetSpecular(float red, float green, float blue, float alpha) = 0;
    /// Sets how sharp specular highlights are.
    virtual void SetShininess(float shininess) = 0;
    /// Sets the colour the pass gives off itself (the colour's alpha is not used).
    virtual void SetSelfIllumination(const CColourValue& colour) = 0;
    /// Sets the colour the pass gives off itself.
    virtual void SetSelfIllumination(float red, float green, float blue) = 0;
    /// The size of points drawn.
    virtual float GetPointSize() = 0;
    /// Sets the size of points drawn.
    virtual void SetPointSize(float size) = 0;
    /// Draws points as textured sprites, or not.
    virtual void SetPointSpritesEnabled(bool enabled) = 0;
    /// Whether points are drawn as textured sprites.
    virtual bool GetPointSpritesEnabled() = 0;
    /// Makes points shrink with distance by the constant, linear and quadratic terms.
    virtual void SetPointAttenuation(bool enabled, float constant, float linear, float quadratic) = 0;
    /// Whether points shrink with distance.
    virtual bool IsPointAttenuationEnabled() = 0;
    /// The constant term of the point attenuation.
    virtual float GetPointAttenuationConstant() = 0;
    /// The linear term of the point attenuation.
    virtual float GetPointAttenuationLinear() = 0;
    /// The quadratic term of the point attenuation.
    virtual float GetPointAttenuationQuadratic() = 0;
    /// Sets the smallest size an attenuated point shrinks to.
    virtual void SetPointMinSize(float size) = 0;
    /// The smallest size an attenuated point shrinks to.
    virtual float GetPointMinSize() = 0;
    /// Sets the largest size an attenuated point grows to.
    virtual void SetPointMaxSize(float size) = 0;
    /// The largest size an attenuated point grows to.
    virtual float GetPointMaxSize() = 0;
    /// The ambient reflectance.
    virtual CColourValue GetAmbient() = 0;
    /// The diffuse reflectance.
    virtual CColourValue GetDiffuse() = 0;
    /// The specular reflectance.
    virtual CColourValue GetSpecular() = 0;
    /// The colour the pass gives off itself.
    virtual CColourValue GetSelfIllumination() = 0;
    /// How sharp specular highlights are.
    virtual float GetShininess() = 0;
    /// A new texture unit at the end of the pass, showing the texture with that coordinate set.
    virtual ITextureUnitState* CreateTextureUnitState(const std::string& textureName, unsigned short texCoordSet) = 0;
    /// A new, empty texture unit at the end of the pass.
    virtual ITextureUnitState* CreateTextureUnitState() = 0;
    /// Not supported: units are made by the pass (code 4).
    virtual void AddTextureUnitState(ITextureUnitState* unit) = 0;
    /// The texture unit of that name (code 5 when there is none).
    virtual ITextureUnitState* GetTextureUnitState(const std::string& name) = 0;
    /// The texture unit at that place (code 5 past the last).
    virtual ITextureUnitState* GetTextureUnitState(unsigned short index) = 0;
    /// Not supported (code 4).
    virtual unsigned short GetTextureUnitStateIndex(const ITextureUnitState* unit) = 0;
    /// Removes the texture unit at that place (code 5 past the last).
    virtual void RemoveTextureUnitState(unsigned short index) = 0;
    /// Removes every texture unit.
    virtual void RemoveAllTextureUnitStates() = 0;
    /// How many texture units the pass has.
    virtual std::uint32_t GetNumTextureUnitStates() = 0;
    /// Blends the pass with what is drawn by the two factors.
    virtual void SetSceneBlending(SCENE_BLEND_FACTOR source, SCENE_BLEND_FACTOR destination) = 0;
    /// Blends the pass with what is drawn in a ready-made way.
    virtual void SetSceneBlending(SCENE_BLEND_TYPE type) = 0;
    /// The factor the pass's colours are blended by.
    virtual SCENE_BLEND_FACTOR GetSourceBlendFactor() = 0;
    /// The factor the colours already drawn are blended by.
    virtual SCENE_BLEND_FACTOR GetDestBlendFactor() = 0;
    /// Whether the pass blends with what is drawn behind it.
    virtual bool IsTransparent() = 0;
    /// Tests depth while drawing, or not.
    virtual void SetDepthCheckEnabled(bool enabled) = 0;
    /// Whether depth is tested while drawing.
    virtual bool GetDepthCheckEnabled() = 0;
    /// Writes depth while drawing, or not.
    virtual void SetDepthWriteEnabled(bool enabled) = 0;
    /// Whether depth is written while drawing.
    virtual bool GetDepthWriteEnabled() = 0;
    /// Sets the depth test (equal for an unknown value).
    virtual void SetDepthFunction(COMPARE_FUNCTIONS function) = 0;
    /// The depth test.
    virtual COMPARE_FUNCTIONS GetDepthFunction() = 0;
    /// Writes colour while drawing, or not.
    virtual void SetColourWriteEnabled(bool enabled) = 0;
    /// Whether colour is written while drawing.
    virtual bool GetColourWriteEnabled() = 0;
    /// Sets the hardware culling (anticlockwise for an unknown value).
    virtual void SetCullingMode(CULLING_MODE mode) = 0;
    /// The hardware culling.
    virtual CULLING_MODE GetCullingMode() = 0;
    /// Sets the culling the engine does itself (back for an unknown value).
    virtual void SetManualCullingMode(MANUAL_CULLING_MODE mode) = 0;
    /// The culling the engine does itself.
    virtual MANUAL_CULLING_MODE GetManualCullingMode() = 0;
    /// Lights the pass, or not.
    virtual void SetLightingEnabled(bool enabled) = 0;
    /// Whether the pass is lit.
    virtual bool GetLightingEnabled() = 0;
    /// Sets how many lights at most light the pass.
    virtual void SetMaxSimultaneousLights(unsigned short count) = 0;
    /// How many lights at most light the pass.
    virtual unsigned short GetMaxSimultaneousLights() = 0;
    /// Sets the first light that lights the pass.
    virtual void SetStartLight(unsigned short index) = 0;
    /// The first light that lights the pass.
    virtual unsigned short GetStartLight() = 0;
    /// Sets the shading (Gouraud for an unknown value).
    virtual void SetShadingMode(SHADE_OPTIONS mode) = 0;
    /// The shading.
    virtual SHADE_OPTIONS GetShadingMode() = 0;
    /// Draws points, wireframe or solid; an unknown value changes nothing.
    virtual void SetPolygonMode(SCENE_DETAIL_LEVEL mode) = 0;
    /// How polygons are drawn.
    virtual SCENE_DETAIL_LEVEL GetPolygonMode() = 0;
    /// Sets the pass's own fog, and whether it replaces the scene's.
    virtual void SetFog(bool overrideScene, FOG_MODE mode, const CColourValue& colour, float density, float linearStart,
                        float linearEnd) = 0;
    /// Whether the pass's fog replaces the scene's.
    virtual bool GetFogOverride() = 0;
    /// The pass's fog mode.
    virtual FOG_MODE GetFogMode() = 0;
    /// The pass's fog colour.
    virtual CColourValue GetFogColour() = 0;
    /// Where the pass's linear fog starts.
    virtual float GetFogStart() = 0;
    /// Where the pass's linear fog ends.
    virtual float GetFogEnd() = 0;
    /// The density of the pass's exponential fog.
    virtual float GetFogDensity() = 0;
    /// Sets the depth bias: a constant and one that grows with the slope.
    virtual void SetDepthBias(float constantBias, float slopeScaleBias) = 0;
    /// The constant depth bias.
    virtual float GetDepthBiasConstant() = 0;
    /// The slope-scale depth bias.
    virtual float GetDepthBiasSlopeScale() = 0;
    /// Rejects pixels whose alpha fails the test against the value.
    virtual void SetAlphaRejectSettings(COMPARE_FUNCTIONS function, unsigned char value) = 0;
    /// Sets the alpha rejection test (equal for an unknown value).
    virtual void SetAlphaRejectFunction(COMPARE_FUNCTIONS function) = 0;
    /// Sets the value the alpha rejection tests against.
    virtual void SetAlphaRejectValue(unsigned char value) = 0;
    /// The alpha rejection test.
    virtual COMPARE_FUNCTIONS GetAlphaRejectFunction() = 0;
    /// The value the alpha rejection tests against.
    virtual unsigned char GetAlphaRejectValue() = 0;
    /// Runs the pass once per light, for every light or one type only;
    /// an unknown type changes nothing.
    virtual void SetIteratePerLight(bool enabled, bool onlyForOneLightType, LIGHT_TYPES lightType) = 0;
    /// Whether the pass runs once per light.
    virtual bool GetIteratePerLight() = 0;
    /// Whether the pass runs for one light type only.
    virtual bool GetRunOnlyForOneLightType() = 0;
    /// The one light type the pass runs for.
    virtual LIGHT_TYPES GetOnlyLightType() = 0;
    /// Sets how many lights each run of the pass takes.
    virtual void SetLightCountPerIteration(unsigned short count) = 0;
    /// How many lights each run of the pass takes.
    virtual unsigned short GetLightCountPerIteration() = 0;
    /// The fragment program's parameters, or null without a fragment program.
    virtual IGPUProgramParameters* GetFragmentProgramParameters() = 0;
    /// The vertex program's parameters, or null without a vertex program.
    virtual IGPUProgramParameters* GetVertexProgramParameters() = 0;
};

/// One texture unit of a pass: a texture and how it is sampled and blended.
class ITextureUnitState : public Core::CBase
{
public:
    /// The pass the unit belongs to, or null without a facade.
    virtual IPass* GetParent() = 0;
    /// The texture's name.
    virtual std::string GetTextureName() = 0;
    /// Sets the texture and its type; the last two arguments are unused.
    virtual void SetTextureName(const std::string& name, TEXTURE_TYPE type, int unused1, bool unused2) = 0;
    /// Sets a cube map of six face textures.
    virtual void SetCubicTextureName(const std::string* names, bool forUVW) = 0;
    /// Sets one cube map texture.
    virtual void SetCubicTextureName(const std::string& name, bool forUVW) = 0;
    /// Sets an animated texture of the named frames.
    virtual void SetAnimatedTextureName(const std::string* names, unsigned int numFrames, float duration) = 0;
    /// Sets an animated texture of frames named after the base name.
    virtual void SetAnimatedTextureName(const std::string& baseName, unsigned int numFrames, float duration) = 0;
    /// Shows that frame.
    virtual void SetCurrentFrame(unsigned int frame) = 0;
    /// The frame shown.
    virtual unsigned int GetCurrentFrame() = 0;
    /// The texture name of that frame.
    virtual std::string GetFrameTextureName(unsigned int frame) = 0;
    /// Sets the texture name of that frame.
    virtual void SetFrameTextureName(const std::string& name, unsigned int frame) = 0;
    /// Adds a frame.
    virtual void AddFrameTextureName(const std::string& name) = 0;
    /// Removes that frame.
    virtual void DeleteFrameTextureName(unsigned int frame) = 0;
    /// The number of frames.
    virtual unsigned int GetNumFrames() = 0;
    /// Whether the texture is a cube map.
    virtual bool IsCubic() = 0;
    /// Whether the texture is a volume.
    virtual bool Is3D() = 0;
    /// The texture's type.
    virtual TEXTURE_TYPE GetTextureType() = 0;
    /// The texture coordinate set used.
    virtual unsigned int GetTextureCoordSet() = 0;
    /// Sets the texture coordinate set used.
    virtual void SetTextureCoordSet(unsigned int set) = 0;
    /// Sets both scroll offsets.
    virtual void SetTextureScroll(float u, float v) = 0;
    /// Sets the U scroll offset.
    virtual void SetTextureUScroll(float value) = 0;
    /// The U scroll offset.
    virtual float GetTextureUScroll() = 0;
    /// Sets the V scroll offset.
    virtual void SetTextureVScroll(float value) = 0;
    /// The V scroll offset.
    virtual float GetTextureVScroll() = 0;
    /// Sets the U scale.
    virtual void SetTextureUScale(float value) = 0;
    /// The U scale.
    virtual float GetTextureUScale() = 0;
    /// Sets the V scale.
    virtual void SetTextureVScale(float value) = 0;
    /// The V scale.
    virtual float GetTextureVScale() = 0;
    /// Sets both scales.
    virtual void SetTextureScale(float u, float v) = 0;
    /// Sets the texture's rotation.
    virtual void SetTextureRotate(const TorvaneMath::CRadian& angle) = 0;
    /// The texture's rotation.
    virtual TorvaneMath::CRadian GetTextureRotate() = 0;
    /// Sets the addressing mode of each coordinate.
    virtual void SetTextureAddressingMode(TEXTURE_ADDRESSING_MODE u, TEXTURE_ADDRESSING_MODE v,
                                          TEXTURE_ADDRESSING_MODE w) = 0;
    /// Sets the colour of the border addressing mode.
    virtual void SetTextureBorderColour(const CColourValue& colour) = 0;
    /// The colour of the border addressing mode.
    virtual CColourValue GetTextureBorderColour() = 0;
    /// Sets the detailed colour blending.
    virtual void SetColourOperationEx(LAYER_BLEND_OPERATION_EX operation, LAYER_BLEND_SOURCE source1,
                                      LAYER_BLEND_SOURCE source2, const CColourValue& argument1,
                                      const CColourValue& argument2, float manualBlend) = 0;
    /// Sets the simple colour blending.
    virtual void SetColourOperation(LAYER_BLEND_OPERATION operation) = 0;
    /// Sets the blend factors used where the blending takes passes of its own.
    virtual void SetColourOpMultipassFallback(SCENE_BLEND_FACTOR source, SCENE_BLEND_FACTOR destination) = 0;
    /// The source factor of the multipass blending.
    virtual SCENE_BLEND_FACTOR GetColourBlendFallbackSrc() = 0;
    /// The destination factor of the multipass blending.
    virtual SCENE_BLEND_FACTOR GetColourBlendFallbackDest() = 0;
    /// Sets the detailed alpha blending.
    virtual void SetAlphaOperation(LAYER_BLEND_OPERATION_EX operation, LAYER_BLEND_SOURCE source1,
                                   LAYER_BLEND_SOURCE source2, float argument1, float argument2,
                                   float manualBlend) = 0;
    /// Turns environment mapping on or off.
    virtual void SetEnvironmentMap(bool enable, ENV_MAP_TYPE type) = 0;
    /// Scrolls the texture at these speeds.
    virtual void SetScrollAnimation(float uSpeed, float vSpeed) = 0;
    /// Rotates the texture at this speed.
    virtual void SetRotateAnimation(float speed) = 0;
    /// Animates a texture transform along a wave.
    virtual void SetTransformAnimation(TEXTURE_TRANSFORM_TYPE type, WAVE_FORM_TYPE waveType, float base,
                                       float frequency, float phase, float amplitude) = 0;
    /// Removes every animation and effect.
    virtual void RemoveAllEffects() = 0;
    /// Whether the unit has no texture.
    virtual bool IsBlank() = 0;
    /// Removes the texture.
    virtual void SetBlank() = 0;
    /// The length of the texture animation in seconds.
    virtual float GetAnimationDuration() = 0;
    /// Sets each texture filter.
    virtual void SetTextureFiltering(FILTER_OPTIONS minification, FILTER_OPTIONS magnification,
                                     FILTER_OPTIONS mip) = 0;
    /// Sets one texture filter.
    virtual void SetTextureFiltering(FILTER_TYPE type, FILTER_OPTIONS options) = 0;
    /// Sets all texture filters at once.
    virtual void SetTextureFiltering(TEXTURE_FILTER_OPTIONS options) = 0;
    /// The filtering of one texture filter.
    virtual FILTER_OPTIONS GetTextureFiltering(FILTER_TYPE type) = 0;
    /// Sets the anisotropy level.
    virtual void SetTextureAnisotropy(unsigned int level) = 0;
    /// The anisotropy level.
    virtual unsigned int GetTextureAnisotropy() = 0;
    /// Whether texture coordinates are generated relative to the view.
    virtual bool HasViewRelativeTextureCoordinateGeneration() = 0;
    /// Whether the unit is loaded.
    virtual bool IsLoaded() = 0;
    /// Sets the alias materials address the texture by.
    virtual void SetTextureNameAlias(const std::string& alias) = 0;
    /// The alias materials address the texture by.
    virtual std::string GetTextureNameAlias() = 0;
    /// Sets the mipmap bias.
    virtual void SetTextureMipmapBias(float bias) = 0;
    /// The mipmap bias.
    virtual float GetTextureMipmapBias() = 0;
    /// Projects the texture from the projector's frustum.
    virtual void SetProjector(IProjector* projector) = 0;
    /// The projector projecting the texture, or null.
    virtual IProjector* GetProjector() = 0;
    /// Stops projecting the texture.
    virtual void RemoveProjector() = 0;
};

/// Kinds of GPU program constant. The API's own numbers: the renderer
/// numbers its kinds differently and has more of them, which read as unknown.
enum GPU_CONSTANT_TYPE : int
{
    GGCT_FLOAT1 = 1,
    GGCT_FLOAT2 = 2,
    GGCT_FLOAT3 = 3,
    GGCT_FLOAT4 = 4,
    GGCT_SAMPLER1D = 5,
    GGCT_SAMPLER2D = 6,
    GGCT_SAMPLER3D = 7,
    GGCT_SAMPLERCUBE = 8,
    GGCT_SAMPLER1DSHADOW = 9,
    GGCT_SAMPLER2DSHADOW = 10,
    GGCT_MATRIX_2X2 = 11,
    GGCT_MATRIX_2X3 = 12,
    GGCT_MATRIX_2X4 = 13,
    GGCT_MATRIX_3X2 = 14,
    GGCT_MATRIX_3X3 = 15,
    GGCT_MATRIX_3X4 = 16,
    GGCT_MATRIX_4X2 = 17,
    GGCT_MATRIX_4X3 = 18,
    GGCT_MATRIX_4X4 = 19,
    GGCT_INT1 = 20,
    GGCT_INT2 = 21,
    GGCT_INT3 = 22,
    GGCT_INT4 = 23,
    GGCT_UNKNOWN = 99
};

/// Kinds of automatically filled constant: the renderer's own numbers,
/// passed through unchanged.
enum GPU_AUTO_CONSTANT_TYPE : int
{
};

/// A low-level GPU program (vertex or fragment).
class IGPUProgram : public Core::CBase
{
public:
    /// Sets the file the program's source is read from.
    virtual void SetSourceFile(const std::string& fileName) = 0;
    /// Sets the program's source text.
    virtual void SetSource(const std::string& source) = 0;
    /// The syntax the program is written in ("arbvp1", "glsl").
    virtual std::string GetSyntaxCode() = 0;
    /// Sets the syntax the program is written in.
    virtual void SetSyntaxCode(const std::string& syntaxCode) = 0;
    /// The file the source is read from.
    virtual std::string GetSourceFile() = 0;
    /// The source text.
    virtual std::string GetSource() = 0;
    /// Makes it a vertex or a fragment program; any other value changes nothing.
    virtual void SetType(GPU_PROGRAM_TYPE type) = 0;
    /// Fragment or vertex program (any other kind reads as vertex).
    virtual GPU_PROGRAM_TYPE GetType() = 0;
    /// Whether the hardware runs it.
    virtual bool IsSupported() = 0;
    /// Sets whether the program does skeletal animation itself.
    virtual void SetSkeletalAnimationIncluded(bool included) = 0;
    /// Whether the program does skeletal animation itself.
    virtual bool IsSkeletalAnimationIncluded() = 0;
    /// Sets whether the program does morph animation itself.
    virtual void SetMorphAnimationIncluded(bool included) = 0;
    /// Sets how many poses the program blends itself.
    virtual void SetPoseAnimationIncluded(unsigned short poseCount) = 0;
    /// Whether the program does morph animation itself.
    virtual bool IsMorphAnimationIncluded() = 0;
    /// Whether the program blends poses itself.
    virtual bool IsPoseAnimationIncluded() = 0;
    /// How many poses the program blends.
    virtual unsigned short GetNumberOfPosesIncluded() = 0;
    /// The program's default parameters (made on first request).
    virtual IGPUProgramParameters* GetDefaultParameters() = 0;
    /// Whether default parameters have been made.
    virtual bool HasDefaultParameters() = 0;
    /// Sets whether the program wants the pass's surface and light states.
    virtual void SetSurfaceAndPassLightStates(bool wanted) = 0;
    /// Whether the program wants the pass's surface and light states.
    virtual bool GetPassSurfaceAndLightStates() = 0;
    /// The program's language ("asm", "glsl").
    virtual std::string GetLanguage() = 0;
    /// Loads the program now, in the calling thread.
    virtual void Load() = 0;
    /// Loads the program again.
    virtual void Reload() = 0;
    /// Whether the program can be loaded again.
    virtual bool IsReloadable() = 0;
    /// Whether the program was made by code rather than from a file.
    virtual bool IsManuallyLoaded() = 0;
    /// Frees what loading made.
    virtual void Unload() = 0;
    /// Marks the program used, loading it when it is not.
    virtual void Touch() = 0;
    /// Whether the program is loaded.
    virtual bool IsLoaded() = 0;
    /// The program's resource group.
    virtual std::string GetGroup() = 0;
    /// Moves the program to another resource group.
    virtual void ChangeGroupOwnership(const std::string& group) = 0;
    /// A new parameter set filled with the program's defaults (a new one per call).
    virtual IGPUProgramParameters* CreateParameters() = 0;
};

/// A GPU program written in a high-level shading language.
class IGPUHighLevelProgram : public IGPUProgram
{
public:
    /// The named constants the program declares.
    virtual IGPUNamedConstants* GetConstantDefinitions() = 0;
};

/// The parameters a pass gives a GPU program.
class IGPUProgramParameters : public Core::CBase
{
public:
    /// The program the parameters belong to.
    virtual IGPUProgram* GetParent() = 0;
    /// Whether the constants can be reached by name.
    virtual bool HasNamedParameters() = 0;
    /// Whether the constants can be reached by logical index.
    virtual bool HasLogicalIndexedParameters() = 0;
    /// Sets `count` groups of four ints from `index` on.
    virtual void SetConstant(unsigned int index, const int* values, unsigned int count) = 0;
    /// Sets the constant at `index` to a colour.
    virtual void SetConstant(unsigned int index, const CColourValue& colour) = 0;
    /// Sets `count` groups of four doubles (as floats) from `index` on.
    virtual void SetConstant(unsigned int index, const double* values, unsigned int count) = 0;
    /// Sets `count` groups of four floats from `index` on.
    virtual void SetConstant(unsigned int index, const float* values, unsigned int count) = 0;
    /// Sets `matrixCount` matrices from `index` on.
    virtual void SetConstant(unsigned int index, const TorvaneMath::CMatrix4* matrices, unsigned int matrixCount) = 0;
    /// Sets one matrix at `index`.
    virtual void SetConstant(unsigned int index, const TorvaneMath::CMatrix4& matrix) = 0;
    /// Sets a three-float vector at `index`.
    virtual void SetConstant(unsigned int index, const TorvaneMath::CVector3& vector) = 0;
    /// Sets one float at `index`.
    virtual void SetConstant(unsigned int index, float value) = 0;
    /// Sets a four-float vector at `index`.
    virtual void SetConstant(unsigned int index, const TorvaneMath::CVector4& vector) = 0;
    /// The definition of the named constant.
    virtual IGPUConstantDefinition* GetConstantDefinition(const std::string& name) = 0;
    /// The named constants of the parameters (code 5 when they have none).
    virtual IGPUNamedConstants* GetConstantDefinitions() = 0;
    /// The logical index of a float constant's physical index.
    virtual unsigned int GetFloatLogicalIndexForPhysicalIndex(unsigned int physicalIndex) = 0;
    /// The logical index of an int constant's physical index.
    virtual unsigned int GetIntLogicalIndexForPhysicalIndex(unsigned int physicalIndex) = 0;
    /// The float constant buffer.
    virtual const std::vector<float>& GetFloatConstantList() = 0;
    /// The float buffer at `position` (code 5 past its end).
    virtual float* GetFloatPointer(unsigned int position) = 0;
    /// The int constant buffer.
    virtual const std::vector<int>& GetIntConstantList() = 0;
    /// The int buffer at `position` (code 5 past its end).
    virtual int* GetIntPointer(unsigned int position) = 0;
    /// Appends the auto constants, in list order, to `entries`.
    virtual void GetAutoConstantList(std::vector<IGPUAutoConstantEntry*>& entries) = 0;
    /// Binds the constant at `index` to an auto constant.
    virtual void SetAutoConstant(unsigned int index, GPU_AUTO_CONSTANT_TYPE type, unsigned int extraInfo) = 0;
    /// Binds the constant at `index` to an auto constant; `value` truncated toward zero is the extra information.
    virtual void SetAutoConstantReal(unsigned int index, GPU_AUTO_CONSTANT_TYPE type, float value) = 0;
    /// Unbinds the auto constant at `index`.
    virtual void ClearAutoConstant(unsigned int index) = 0;
    /// Binds the constant at `index` to the time times `factor`.
    virtual void SetConstantFromTime(unsigned int index, float factor) = 0;
    /// Unbinds every auto constant.
    virtual void ClearAutoConstants() = 0;
    /// How many auto constants there are.
    virtual unsigned int GetAutoConstantCount() = 0;
    /// Whether there are auto constants.
    virtual bool HasAutoConstants() = 0;
    /// The float auto constant at logical `index`, or null.
    virtual IGPUAutoConstantEntry* FindFloatAutoConstantEntry(unsigned int index) = 0;
    /// The int auto constant at logical `index`, or null.
    virtual IGPUAutoConstantEntry* FindIntAutoConstantEntry(unsigned int index) = 0;
    /// The auto constant of the named constant, or null.
    virtual IGPUAutoConstantEntry* FindAutoConstantEntry(const std::string& name) = 0;
    /// Sets whether unknown constant names are ignored rather than refused.
    virtual void SetIgnoreMissingParams(bool ignore) = 0;
    /// Sets `count` groups of `multiple` ints of the named constant.
    virtual void SetNamedConstant(const std::string& name, const int* values, unsigned int count,
                                  unsigned int multiple) = 0;
    /// Sets the named constant to a colour.
    virtual void SetNamedConstant(const std::string& name, const CColourValue& colour) = 0;
    /// Sets `count` groups of `multiple` doubles (as floats) of the named constant.
    virtual void SetNamedConstant(const std::string& name, const double* values, unsigned int count,
                                  unsigned int multiple) = 0;
    /// Sets `count` groups of `multiple` floats of the named constant.
    virtual void SetNamedConstant(const std::string& name, const float* values, unsigned int count,
                                  unsigned int multiple) = 0;
    /// Sets `matrixCount` matrices of the named constant.
    virtual void SetNamedConstant(const std::string& name, const TorvaneMath::CMatrix4* matrices,
                                  unsigned int matrixCount) = 0;
    /// Sets the named constant to a matrix.
    virtual void SetNamedConstant(const std::string& name, const TorvaneMath::CMatrix4& matrix) = 0;
    /// Sets the named constant to a three-float vector.
    virtual void SetNamedConstant(const std::string& name, const TorvaneMath::CVector3& vector) = 0;
    /// Sets the named constant to a four-float vector.
    virtual void SetNamedConstant(const std::string& name, const TorvaneMath::CVector4& vector) = 0;
    /// Sets the named constant to an int.
    virtual void SetNamedConstant(const std::string& name, int value) = 0;
    /// Sets the named constant to a float.
    virtual void SetNamedConstant(const std::string& name, float value) = 0;
    /// Binds the named constant to an auto constant.
    virtual void SetNamedAutoConstant(const std::string& name, GPU_AUTO_CONSTANT_TYPE type,
                                      unsigned int extraInfo) = 0;
    /// Binds the named constant to an auto constant; `value` truncated toward zero is the extra information.
    virtual void SetNamedAutoConstantNumber(const std::string& name, GPU_AUTO_CONSTANT_TYPE type, float value) = 0;
    /// Binds the named constant to the time times `factor`.
    virtual void SetNamedConstantFromTime(const std::string& name, float factor) = 0;
    /// Unbinds the named constant's auto constant.
    virtual void ClearNamedAutoConstant(const std::string& name) = 0;
    /// Sets whether matrices are transposed on their way to the program.
    virtual void SetTransposeMatrices(bool transpose) = 0;
    /// Whether matrices are transposed on their way to the program.
    virtual bool GetTransposeMatrices() = 0;
    /// Copies the constants of another parameter set.
    virtual void CopyConstantsFrom(IGPUProgramParameters* source) = 0;
    /// Advances the pass iteration number constant.
    virtual void IncPassIterationNumber() = 0;
    /// Whether a constant holds the pass iteration number.
    virtual bool HasPassIterationNumber() = 0;
    /// The physical index of the pass iteration number constant.
    virtual unsigned int GetPassIterationNumberIndex() = 0;
    /// The definition of the named constant; code 5 when there is none.
    virtual IGPUConstantDefinition* FindNamedConstantDefinition(const std::string& name, bool throwIfMissing) = 0;
};

/// The named constants a GPU program declares.
class IGPUNamedConstants : public Core::CBase
{
public:
    /// The parameters the constants were reached from.
    virtual IGPUProgramParameters* GetParent() = 0;
    /// Sets the size of the float buffer the constants need.
    virtual void SetFloatBufferSize(unsigned int size) = 0;
    /// Sets the size of the int buffer the constants need.
    virtual void SetIntBufferSize(unsigned int size) = 0;
    /// The size of the float buffer the constants need.
    virtual unsigned int GetFloatBufferSize() = 0;
    /// The size of the int buffer the constants need.
    virtual unsigned int GetIntBufferSize() = 0;
    /// Every constant by name.
    virtual std::map<std::string, IGPUConstantDefinition*> GetConstantDefinitionMap() = 0;
};

/// The definition of one named GPU program constant.
class IGPUConstantDefinition : public Core::CBase
{
public:
    /// The named constants the definition belongs to.
    virtual IGPUNamedConstants* GetParent() = 0;
    /// Sets the constant's type.
    virtual void SetConstantType(GPU_CONSTANT_TYPE type) = 0;
    /// The constant's type.
    virtual GPU_CONSTANT_TYPE GetConstantType() = 0;
    /// Sets where the constant starts in its buffer.
    virtual void SetPhysicalIndex(unsigned int index) = 0;
    /// Where the constant starts in its buffer.
    virtual unsigned int GetPhysicalIndex() = 0;
    /// Sets the size of one element, in buffer entries.
    virtual void SetElementSize(unsigned int size) = 0;
    /// The size of one element, in buffer entries.
    virtual unsigned int GetElementSize() = 0;
    /// Sets how many elements the constant has.
    virtual void SetArraySize(unsigned int size) = 0;
    /// How many elements the constant has.
    virtual unsigned int GetArraySize() = 0;
    /// Whether the constant lives in the float buffer (floats, matrices, unknown).
    virtual bool IsFloat() = 0;
    /// Whether the constant is a sampler.
    virtual bool IsSampler() = 0;
};

/// One constant of a GPU program that the renderer fills in every frame.
class IGPUAutoConstantEntry : public Core::CBase
{
public:
    /// The parameters that hold the entry.
    virtual IGPUProgramParameters* GetParent() = 0;
    /// Sets what the renderer fills in.
    virtual void SetAutoConstantType(GPU_AUTO_CONSTANT_TYPE type) = 0;
    /// What the renderer fills in.
    virtual GPU_AUTO_CONSTANT_TYPE GetAutoConstantType() = 0;
    /// Sets where in the buffer the value goes.
    virtual void SetPhysicalIndex(unsigned int index) = 0;
    /// Where in the buffer the value goes.
    virtual unsigned int GetPhysicalIndex() = 0;
    /// Sets how many buffer entries the value fills.
    virtual void SetElementCount(unsigned int count) = 0;
    /// How many buffer entries the value fills.
    virtual unsigned int GetElementCount() = 0;
    /// Sets the extra information as an integer.
    virtual void SetAdditionalDataAsInt(unsigned int data) = 0;
    /// Sets the extra information as a float.
    virtual void SetAdditionalDataAsFloat(float data) = 0;
    /// The extra information as an integer.
    virtual unsigned int GetAdditionalDataAsInt() = 0;
    /// The extra information as a float.
    virtual float GetAdditionalDataAsFloat() = 0;
};

/// A texture resource.
class ITexture : public Core::CBase
{
public:
    // GetName: the texture's name
    /// Sets the kind of texture (1D, 2D, 3D, cube map); other values do nothing.
    virtual void SetTextureType(TEXTURE_TYPE type) = 0;
    /// The kind of texture: 1D, 3D or cube map, every other kind 2D.
    virtual TEXTURE_TYPE GetTextureType() = 0;
    /// Whether the texture is one plain 2-D image: 2-D arrays, rectangles
    /// and external images, which GetTextureType answers as 2D, are not.
    virtual bool IsPlainTwoDimensional() = 0;
    /// The number of mipmaps.
    virtual unsigned int GetNumMipmaps() = 0;
    /// Sets the number of mipmaps.
    virtual void SetNumMipmaps(unsigned int count) = 0;
    /// Whether the hardware generates the mipmaps.
    virtual bool GetMipmapsHardwareGenerated() = 0;
    /// The gamma factor.
    virtual float GetGamma() = 0;
    /// Sets the gamma factor.
    virtual void SetGamma(float gamma) = 0;
    /// The current height in pixels.
    virtual unsigned int GetHeight() = 0;
    /// The current width in pixels.
    virtual unsigned int GetWidth() = 0;
    /// The current depth in pixels.
    virtual unsigned int GetDepth() = 0;
    /// The height of the source image.
    virtual unsigned int GetSrcHeight() = 0;
    /// The width of the source image.
    virtual unsigned int GetSrcWidth() = 0;
    /// The depth of the source image.
    virtual unsigned int GetSrcDepth() = 0;
    /// Sets the height.
    virtual void SetHeight(unsigned int height) = 0;
    /// Sets the width.
    virtual void SetWidth(unsigned int width) = 0;
    /// Sets the depth.
    virtual void SetDepth(unsigned int depth) = 0;
    /// The usage flags.
    virtual int GetUsage() = 0;
    /// Sets the usage flags.
    virtual void SetUsage(int usage) = 0;
    /// Creates the hardware resources.
    virtual void CreateInternalResources() = 0;
    /// Frees the hardware resources.
    virtual void FreeInternalResources() = 0;
    /// Loads the texture from the image.
    virtual void LoadImage(IImage* image) = 0;
    /// Copies this texture's contents into the target texture.
    virtual void CopyToTexture(ITexture* target) = 0;
    /// The pixel format.
    virtual PIXEL_FORMAT GetFormat() = 0;
    /// Sets the pixel format.
    virtual void SetFormat(PIXEL_FORMAT format) = 0;
    /// Whether the pixel format has alpha.
    virtual bool HasAlpha() = 0;
    /// The number of faces.
    virtual unsigned int GetNumFaces() = 0;
    /// Loads the resource in the calling thread.
    virtual void Load() = 0;
    /// Reloads the resource.
    virtual void Reload() = 0;
    /// Whether the resource can be reloaded.
    virtual bool IsReloadable() = 0;
    /// Whether the resource is loaded by hand.
    virtual bool IsManuallyLoaded() = 0;
    /// Unloads the resource.
    virtual void Unload() = 0;
    /// Touches the resource (loading it when needed).
    virtual void Touch() = 0;
    /// Whether the resource is loaded.
    virtual bool IsLoaded() = 0;
    /// The resource group.
    virtual std::string GetGroup() = 0;
    /// Moves the resource to that group.
    virtual void ChangeGroupOwnership(const std::string& group) = 0;
    /// Writes raw pixel bytes into face 0, mipmap 0.
    virtual void WritePixelData(const void* source, std::size_t length) = 0;
    /// Copies one face and mipmap of the image into one face and mipmap of this texture.
    virtual void BlitFromImage(IImage* image, unsigned short face, unsigned short mipmap, unsigned short imageFace,
                               unsigned short imageMipmap) = 0;
    /// Reads raw pixel bytes of one face and mipmap.
    virtual void ReadPixelData(void* destination, std::size_t length, unsigned short face,
                               unsigned short mipmap) = 0;
};

/// An image in memory.
class IImage : public Core::CBase
{
public:
    // GetName, SetName: Core::CBase's
    /// Mirrors the image around its vertical axis.
    virtual void FlipAroundY() = 0;
    /// Mirrors the image around its horizontal axis.
    virtual void FlipAroundX() = 0;
    /// Loads the image from that file of that resource group.
    virtual void Load(const std::string& fileName, const std::string& group) = 0;
    /// Becomes a copy of the source image.
    virtual void Copy(IImage* source) = 0;
    /// Saves the image to that file (format by extension).
    virtual void Save(const std::string& fileName) = 0;
    /// The size in bytes.
    virtual unsigned int GetSize() = 0;
    /// The number of mipmaps.
    virtual unsigned int GetNumMipmaps() = 0;
    /// The width in pixels.
    virtual unsigned int GetWidth() = 0;
    /// The height in pixels.
    virtual unsigned int GetHeight() = 0;
    /// The depth in pixels.
    virtual unsigned int GetDepth() = 0;
    /// The number of faces.
    virtual unsigned int GetNumFaces() = 0;
    /// The length of a row in bytes.
    virtual unsigned int GetRowSpan() = 0;
    /// The pixel format.
    virtual PIXEL_FORMAT GetFormat() = 0;
    /// Bits per pixel.
    virtual unsigned char GetBPP() = 0;
    /// Whether the pixel format has alpha.
    virtual bool GetHasAlpha() = 0;
    /// The colour of that pixel.
    virtual CColourValue GetColourAt(int x, int y, int z) = 0;
    /// Resizes the image with that filter; other filters do nothing.
    virtual void Resize(unsigned short width, unsigned short height, IMAGE_FILTER filter) = 0;
};

/// What render textures and multiple render targets share: a render target
/// drawing into textures, with its viewports and statistics.
class ITextureRenderTarget : public Core::CBase
{
public:
    // GetName: the target's name
    /// Saves the target's current contents as an image file.
    virtual void WriteContentsToFile(const std::string& fileName) = 0;
    /// Width, height and colour depth.
    virtual void GetMetrics(unsigned int& width, unsigned int& height, unsigned int& colourDepth) = 0;
    /// The width in pixels.
    virtual unsigned int GetWidth() = 0;
    /// The height in pixels.
    virtual unsigned int GetHeight() = 0;
    /// The colour depth in bits.
    virtual unsigned int GetColourDepth() = 0;
    /// Renders the target and swaps its buffers.
    virtual void Update() = 0;
    /// A new viewport showing the camera at that z-order and place (fractions of the target).
    virtual IViewport* AddViewport(ICamera* camera, int zOrder, float left, float top, float width,
                                   float height) = 0;
    /// The number of viewports.
    virtual unsigned short GetNumViewports() = 0;
    /// The viewport at that index.
    virtual IViewport* GetViewport(unsigned short index) = 0;
    /// Removes the viewport of that z-order.
    virtual void RemoveViewport(int zOrder) = 0;
    /// Removes every viewport.
    virtual void RemoveAllViewports() = 0;
    /// Frames per second: last, average, best, worst.
    virtual void GetStatistics(float& lastFPS, float& averageFPS, float& bestFPS, float& worstFPS) = 0;
    /// Frames per second of the last frame.
    virtual float GetLastFPS() = 0;
    /// Average frames per second.
    virtual float GetAverageFPS() = 0;
    /// Best frames per second.
    virtual float GetBestFPS() = 0;
    /// Worst frames per second.
    virtual float GetWorstFPS() = 0;
    /// Shortest frame time.
    virtual float GetBestFrameTime() = 0;
    /// Longest frame time.
    virtual float GetWorstFrameTime() = 0;
    /// Starts the statistics afresh.
    virtual void ResetStatistics() = 0;
    /// The target's custom attribute of that name, written through `data`.
    virtual void GetCustomAttribute(const std::string& name, void* data) = 0;
    /// Removes every render-target listener.
    virtual void RemoveAllListeners() = 0;
    /// Sets the update priority.
    virtual void SetPriority(unsigned char priority) = 0;
    /// The update priority.
    virtual unsigned char GetPriority() = 0;
    /// Whether the target is active.
    virtual bool IsActive() = 0;
    /// Activates or deactivates the target.
    virtual void SetActive(bool active) = 0;
    /// Whether the render loop updates the target by itself.
    virtual void SetAutoUpdated(bool autoUpdated) = 0;
    /// Whether the render loop updates the target by itself.
    virtual bool IsAutoUpdated() = 0;
    /// Saves the contents under prefix + time stamp + suffix; the file name written.
    virtual std::string WriteContentsToTimestampedFile(const std::string& prefix, std::string& suffix) = 0;
    /// Whether textures rendered from it need flipping.
    virtual bool RequiresTextureFlipping() = 0;
    /// Triangles drawn in the last update.
    virtual unsigned int GetTriangleCount() = 0;
    /// Tells the target that the camera is being removed.
    virtual void NotifyCameraRemoved(ICamera* camera) = 0;
    /// Whether this is the primary target.
    virtual bool IsPrimary() = 0;
};

/// A texture that a camera renders into.
class IRenderTexture : public ITextureRenderTarget
{
};

/// A target that renders into several textures at once.
class IMultiRenderTarget : public ITextureRenderTarget
{
public:
    /// Binds the render texture as that colour attachment.
    virtual void BindSurface(unsigned int attachment, IRenderTexture* target) = 0;
    /// Unbinds that colour attachment.
    virtual void UnbindSurface(unsigned int attachment) = 0;
};

/// A font resource.
class IFont : public Core::CBase
{
public:
    // GetName: the font's name
    /// The graphics API object that handed the font out.
    virtual IGraphicsInterface* GetParent() = 0;
    /// Makes the font a TrueType or an image font; other values do nothing.
    virtual void SetType(FONT_TYPE type) = 0;
    /// 1 for an image font, 0 otherwise.
    virtual int GetType() = 0;
    /// Sets the source (font file or image).
    virtual void SetSource(const std::string& source) = 0;
    /// The source.
    virtual std::string GetSource() = 0;
    /// Sets the TrueType size in points.
    virtual void SetTrueTypeSize(float size) = 0;
    /// Sets the TrueType resolution in dots per inch.
    virtual void SetTrueTypeResolution(unsigned int resolution) = 0;
    /// The TrueType size in points.
    virtual float GetTrueTypeSize() = 0;
    /// The TrueType resolution in dots per inch.
    virtual unsigned int GetTrueTypeResolution() = 0;
    /// Sets a glyph's texture rectangle and the texture's aspect.
    virtual void SetGlyphTexCoords(std::uint32_t codePoint, float left, float top, float right, float bottom,
                                   float textureAspect) = 0;
    /// A glyph's texture rectangle.
    virtual void GetGlyphTexCoords(std::uint32_t codePoint, float& left, float& top, float& right,
                                   float& bottom) = 0;
    /// A glyph's aspect ratio (the character widened with its sign).
    virtual float GetGlyphAspectRatio(char codePoint) = 0;
    /// Sets a glyph's aspect ratio (the character widened with its sign).
    virtual void SetGlyphAspectRatio(char codePoint, float ratio) = 0;
    /// The font's material; null before the font is loaded.
    virtual IMaterial* GetMaterial() = 0;
    /// Whether the antialiasing colours the glyphs.
    virtual void SetAntialiasColour(bool enabled) = 0;
    /// Whether the antialiasing colours the glyphs.
    virtual bool GetAntialiasColour() = 0;
    /// Loads the resource in the calling thread.
    virtual void Load() = 0;
    /// Reloads the resource.
    virtual void Reload() = 0;
    /// Whether the resource can be reloaded.
    virtual bool IsReloadable() = 0;
    /// Whether the resource is loaded by hand.
    virtual bool IsManuallyLoaded() = 0;
    /// Unloads the resource.
    virtual void Unload() = 0;
    /// Touches the resource (loading it when needed).
    virtual void Touch() = 0;
    /// Whether the resource is loaded.
    virtual bool IsLoaded() = 0;
    /// The resource group.
    virtual std::string GetGroup() = 0;
    /// Moves the resource to that group.
    virtual void ChangeGroupOwnership(const std::string& group) = 0;
};

/// A compositor: a chain of screen-space effects.
class ICompositor : public Core::CBase
{
public:
    // GetName: the compositor's name
    /// Removes the technique at that index.
    virtual void RemoveTechnique(unsigned int index) = 0;
    /// The number of techniques.
    virtual unsigned int GetNumTechniques() = 0;
    /// Removes every technique.
    virtual void RemoveAllTechniques() = 0;
    /// The number of techniques the hardware supports.
    virtual unsigned int GetNumSupportedTechniques() = 0;
    /// Loads the resource in the calling thread.
    virtual void Load() = 0;
    /// Reloads the resource.
    virtual void Reload() = 0;
    /// Whether the resource can be reloaded.
    virtual bool IsReloadable() = 0;
    /// Whether the resource is loaded by hand.
    virtual bool isManuallyLoaded() = 0;
    /// Unloads the resource.
    virtual void Unload() = 0;
    /// Touches the resource (loading it when needed).
    virtual void Touch() = 0;
    /// Whether the resource is loaded.
    virtual bool IsLoaded() = 0;
    /// The resource group.
    virtual std::string GetGroup() = 0;
    /// Moves the resource to that group.
    virtual void ChangeGroupOwnership(const std::string& group) = 0;
};

}

#endif
