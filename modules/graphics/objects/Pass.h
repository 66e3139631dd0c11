#ifndef PRISMANE_API_PASS_H
#define PRISMANE_API_PASS_H

// The API object of one pass of a technique. The pass's user bindings hold
// the link, so the API object goes with the pass. Texture units have no user
// bindings: the pass's API object keeps theirs and releases them when it
// goes, so no unit's API object outlives its pass. It keeps no pointer to
// its technique's API object (found again from the pass when asked for);
// that one keeps this one by place (ChildLinks.h) and watches its token.
//
// Its rows and operations read and write the Ogre pass itself; the only
// texts it keeps are those of the "Fog" rows, which are applied together.

#include "graphics/bridge/ApiLink.h"
#include "graphics/bridge/Wrapper.h"
#include "graphics/objects/ChildLinks.h"

#include <OGRE/OgrePass.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TorvaneApi
{

class CTextureUnitState;
class CGPUProgramParameters;

/// Borrows the pass: its technique creates and destroys it.
class CPass : public CWrapper<IPass, Ogre::Pass>
{
public:
    /// The pass's API object, with the facade of its technique's.
    CPass(Ogre::Pass* pass, const FacadeRef& theFacade);
    CPass(const CPass&) = delete;
    CPass& operator=(const CPass&) = delete;
    /// Releases the API objects of the pass's units and parameters.
    ~CPass() override;

    /// The Ogre passes of `technique` that have an API object now. A
    /// technique going releases these: its passes then wait in Ogre's
    /// graveyard for a frame, and a walk of the graveyard would cost every
    /// technique's end every pass removed since the last frame.
    static std::vector<Ogre::Pass*> PassesWithApiObjects(const Ogre::Technique* technique);

    /// The pass's API object: the linked one, or a new one that becomes its
    /// link. Null for null.
    static CPass* Of(Ogre::Pass* pass, const FacadeRef& theFacade);

    /// The API object of one of this pass's units: the kept one, or a new
    /// one kept from now on. Null for null.
    CTextureUnitState* UnitWrapperOf(Ogre::TextureUnitState* unit);
    /// Releases the API object of the unit (if any): the unit is going.
    void ReleaseUnitWrapper(const Ogre::TextureUnitState* unit);
    /// Releases the API objects of all the pass's units: they are going.
    void ReleaseUnitWrappers();

    /// The class's property table.
    static const Core::CPropertyTable& ClassProperties();

    /// What its technique's kept link to it watches.
    const CChildToken& ChildToken() const { return childToken; }

    /// Renames the Ogre pass.
    void SetName(const std::string& name) override;
    /// The Ogre pass's name.
    std::string& GetName() override;
    /// A new pass at the end of the same technique, named `name`, with this
    /// one's property texts ("Component" false); the render state is Ogre's
    /// default. Null without a facade.
    Core::CBase* Clone(const std::string& name, Core::CBase* parent) override;

    /// The technique the pass belongs to.
    ITechnique* GetParent() override;
    /// Whether a vertex, fragment or geometry program draws the pass.
    bool IsProgrammable() override;
    /// Whether the pass has a vertex program.
    bool HasVertexProgram() override;
    /// Whether the pass has a fragment program.
    bool HasFragmentProgram() override;
    /// Whether the pass has a shadow caster vertex program.
    bool HasShadowCasterVertexProgram() override;
    /// Whether the pass has a shadow receiver vertex program.
    bool HasShadowReceiverVertexProgram() override;
    /// Whether the pass has a shadow receiver fragment program.
    bool HasShadowReceiverFragmentProgram() override;
    /// Draws the pass with the vertex program of that name (its parameters reset).
    void SetVertexProgram(const std::string& name) override;
    /// Draws the pass with the fragment program of that name (its parameters reset).
    void SetFragmentProgram(const std::string& name) override;
    /// Casts shadows with the vertex program of that name.
    void SetShadowCasterVertexProgram(const std::string& name) override;
    /// Receives shadows with the vertex program of that name.
    void SetShadowReceiverVertexProgram(const std::string& name) override;
    /// Receives shadows with the fragment program of that name.
    void SetShadowReceiverFragmentProgram(const std::string& name) override;
    /// The vertex program, or null when there is none.
    IGPUProgram* GetVertexProgram() override;
    /// The fragment program, or null when there is none.
    IGPUProgram* GetFragmentProgram() override;
    /// The shadow caster vertex program, or null when there is none.
    IGPUProgram* GetShadowCasterVertexProgram() override;
    /// The shadow receiver vertex program, or null when there is none.
    IGPUProgram* GetShadowReceiverVertexProgram() override;
    /// The shadow receiver fragment program, or null when there is none.
    IGPUProgram* GetShadowReceiverFragmentProgram() override;
    /// The pass's place in its technique.
    unsigned short GetIndex() override;
    /// Sets the ambient reflectance (the colour's alpha is not used).
    void SetAmbient(const CColourValue& colour) override;
    /// Sets the ambient reflectance.
    void SetAmbient(float red, float green, float blue) override;
    /// Sets the diffuse reflectance.
    void SetDiffuse(const CColourValue& colour) override;
    /// Sets the diffuse reflectance.
    void SetDiffuse(float red, float green, float blue, float alpha) override;
    /// Sets the specular reflectance.
    void SetSpecular(const CColourValue& colour) override;
    /// Sets the specular reflectance.
    void SetSpecular(float red, float green, float blue, float alpha) override;
    /// Sets how sharp specular highlights are.
    void SetShininess(float shininess) override;
    /// Sets the colour the pass gives off itself (the colour's alpha is not used).
    void SetSelfIllumination(const CColourValue& colour) override;
    /// Sets the colour the pass gives off itself.
    void SetSelfIllumination(float red, float green, float blue) override;
    /// The size of points drawn.
    float GetPointSize() override;
    /// Sets the size of points drawn.
    void SetPointSize(float size) override;
    /// Draws points as textured sprites, or not.
    void SetPointSpritesEnabled(bool enabled) override;
    /// Whether points are drawn as textured sprites.
    bool GetPointSpritesEnabled() override;
    /// Makes points shrink with distance by the constant, linear and quadratic terms.
    void SetPointAttenuation(bool enabled, float constant, float linear, float quadratic) override;
    /// Whether points shrink with distance.
    bool IsPointAttenuationEnabled() override;
    /// The constant term of the point attenuation.
    float GetPointAttenuationConstant() override;
    /// The linear term of the point attenuation.
    float GetPointAttenuationLinear() override;
    /// The quadratic term of the point attenuation.
    float GetPointAttenuationQuadratic() override;
    /// Sets the smallest size an attenuated point shrinks to.
    void SetPointMinSize(float size) override;
    /// The smallest size an attenuated point shrinks to.
    float GetPointMinSize() override;
    /// Sets the largest size an attenuated point grows to.
    void SetPointMaxSize(float size) override;
    /// The largest size an attenuated point grows to.
    float GetPointMaxSize() override;
    /// The ambient reflectance.
    CColourValue GetAmbient() override;
    /// The diffuse reflectance.
    CColourValue GetDiffuse() override;
    /// The specular reflectance.
    CColourValue GetSpecular() override;
    /// The colour the pass gives off itself.
    CColourValue GetSelfIllumination() override;
    /// How sharp specular highlights are.
    float GetShininess() override;
    /// A new texture unit at the end of the pass, showing the texture with that coordinate set.
    ITextureUnitState* CreateTextureUnitState(const std::string& textureName, unsigned short texCoordSet) override;
    /// A new, empty texture unit at the end of the pass.
    ITextureUnitState* CreateTextureUnitState() override;
    /// Not supported: units are made by the pass (code 4).
    void AddTextureUnitState(ITextureUnitState* unit) override;
    /// The texture unit of that name (code 5 when there is none).
    ITextureUnitState* GetTextureUnitState(const std::string& name) override;
    /// The texture unit at that place (code 5 past the last).
    ITextureUnitState* GetTextureUnitState(unsigned short index) override;
    /// Not supported (code 4).
    unsigned short GetTextureUnitStateIndex(const ITextureUnitState* unit) override;
    /// Removes the texture unit at that place (code 5 past the last).
    void RemoveTextureUnitState(unsigned short index) override;
    /// Removes every texture unit.
    void RemoveAllTextureUnitStates() override;
    /// How many texture units the pass has.
    std::uint32_t GetNumTextureUnitStates() override;
    /// Blends the pass with what is drawn by the two factors.
    void SetSceneBlending(SCENE_BLEND_FACTOR source, SCENE_BLEND_FACTOR destination) override;
    /// Blends the pass with what is drawn in a ready-made way.
    void SetSceneBlending(SCENE_BLEND_TYPE type) override;
    /// The factor the pass's colours are blended by.
    SCENE_BLEND_FACTOR GetSourceBlendFactor() override;
    /// The factor the colours already drawn are blended by.
    SCENE_BLEND_FACTOR GetDestBlendFactor() override;
    /// Whether the pass blends with what is drawn behind it.
    bool IsTransparent() override;
    /// Tests depth while drawing, or not.
    void SetDepthCheckEnabled(bool enabled) override;
    /// Whether depth is tested while drawing.
    bool GetDepthCheckEnabled() override;
    /// Writes depth while drawing, or not.
    void SetDepthWriteEnabled(bool enabled) override;
    /// Whether depth is written while drawing.
    bool GetDepthWriteEnabled() override;
    /// Sets the depth test (equal for an unknown value).
    void SetDepthFunction(COMPARE_FUNCTIONS function) override;
    /// The depth test.
    COMPARE_FUNCTIONS GetDepthFunction() override;
    /// Writes colour while drawing, or not.
    void SetColourWriteEnabled(bool enabled) override;
    /// Whether colour is written while drawing.
    bool GetColourWriteEnabled() override;
    /// Sets the hardware culling (anticlockwise for an unknown value).
    void SetCullingMode(CULLING_MODE mode) override;
    /// The hardware culling.
    CULLING_MODE GetCullingMode() override;
    /// Sets the culling the engine does itself (back for an unknown value).
    void SetManualCullingMode(MANUAL_CULLING_MODE mode) override;
    /// The culling the engine does itself.
    MANUAL_CULLING_MODE GetManualCullingMode() override;
    /// Lights the pass, or not.
    void SetLightingEnabled(bool enabled) override;
    /// Whether the pass is lit.
    bool GetLightingEnabled() override;
    /// Sets how many lights at most light the pass.
    void SetMaxSimultaneousLights(unsigned short count) override;
    /// How many lights at most light the pass.
    unsigned short GetMaxSimultaneousLights() override;
    /// Sets the first light that lights the pass.
    void SetStartLight(unsigned short index) override;
    /// The first light that lights the pass.
    unsigned short GetStartLight() override;
    /// Sets the shading (Gouraud for an unknown value).
    void SetShadingMode(SHADE_OPTIONS mode) override;
    /// The shading.
    SHADE_OPTIONS GetShadingMode() override;
    /// Draws points, wireframe or solid; an unknown value changes nothing.
    void SetPolygonMode(SCENE_DETAIL_LEVEL mode) override;
    /// How polygons are drawn.
    SCENE_DETAIL_LEVEL GetPolygonMode() override;
    /// Sets the pass's own fog, and whether it replaces the scene's.
    void SetFog(bool overrideScene, FOG_MODE mode, const CColourValue& colour, float density, float linearStart,
                float linearEnd) override;
    /// Whether the pass's fog replaces the scene's.
    bool GetFogOverride() override;
    /// The pass's fog mode.
    FOG_MODE GetFogMode() override;
    /// The pass's fog colour.
    CColourValue GetFogColour() override;
    /// Where the pass's linear fog starts.
    float GetFogStart() override;
    /// Where the pass's linear fog ends.
    float GetFogEnd() override;
    /// The density of the pass's exponential fog.
    float GetFogDensity() override;
    /// Sets the depth bias: a constant and one that grows with the slope.
    void SetDepthBias(float constantBias, float slopeScaleBias) override;
    /// The constant depth bias.
    float GetDepthBiasConstant() override;
    /// The slope-scale depth bias.
    float GetDepthBiasSlopeScale() override;
    /// Rejects pixels whose alpha fails the test against the value.
    void SetAlphaRejectSettings(COMPARE_FUNCTIONS function, unsigned char value) override;
    /// Sets the alpha rejection test (equal for an unknown value).
    void SetAlphaRejectFunction(COMPARE_FUNCTIONS function) override;
    /// Sets the value the alpha rejection tests against.
    void SetAlphaRejectValue(unsigned char value) override;
    /// The alpha rejection test.
    COMPARE_FUNCTIONS GetAlphaRejectFunction() override;
    /// The value the alpha rejection tests against.
    unsigned char GetAlphaRejectValue() override;
    /// Runs the pass once per light, for every light or one type only;
    /// an unknown type changes nothing.
    void SetIteratePerLight(bool enabled, bool onlyForOneLightType, LIGHT_TYPES lightType) override;
    /// Whether the pass runs once per light.
    bool GetIteratePerLight() override;
    /// Whether the pass runs for one light type only.
    bool GetRunOnlyForOneLightType() override;
    /// The one light type the pass runs for.
    LIGHT_TYPES GetOnlyLightType() override;
    /// Sets how many lights each run of the pass takes.
    void SetLightCountPerIteration(unsigned short count) override;
    /// How many lights each run of the pass takes.
    unsigned short GetLightCountPerIteration() override;
    /// The fragment program's parameters, or null without a fragment program.
    IGPUProgramParameters* GetFragmentProgramParameters() override;
    /// The vertex program's parameters, or null without a vertex program.
    IGPUProgramParameters* GetVertexProgramParameters() override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// The program's API object (the linked one, else one made of class
    /// `byKind`'s choice: by the program's kind, or always low-level). Null
    /// for no program or without a facade.
    IGPUProgram* ProgramWrapper(const Ogre::GpuProgramPtr& program, bool byKind);
    /// The API object of the parameters `program` draws with, kept in `kept`;
    /// one the pass replaced stays valid until this pass's API object goes.
    IGPUProgramParameters* ParametersWrapper(std::unique_ptr<CGPUProgramParameters>& kept,
                                             const Ogre::GpuProgramParametersSharedPtr& parameters,
                                             IGPUProgram* program);

    /// The units' API objects made so far, in the order they were asked for:
    /// a pass has a handful of units, so a look along the list beats hashing.
    typedef std::vector<std::pair<const Ogre::TextureUnitState*, CTextureUnitState*>> UnitWrappers;
    UnitWrappers units;
    std::unique_ptr<CGPUProgramParameters> vertexParameters;
    std::unique_ptr<CGPUProgramParameters> fragmentParameters;
    std::vector<std::unique_ptr<CGPUProgramParameters>> replacedParameters;
    /// Watched by its technique's kept link.
    CChildToken childToken;
    /// The technique the pass was made in (a pass never changes technique),
    /// as the live passes are listed under it.
    const Ogre::Technique* parentTechnique;
};

inline CPass* CPass::Of(Ogre::Pass* pass, const FacadeRef& theFacade)
{
    // Inline: walks from a material to its units ask at every step.
    return Prismane::FindOrMake<CPass>(pass, theFacade);
}

}

#endif
