#ifndef PRISMANE_API_PASS_H
#define PRISMANE_API_PASS_H

// The API object of one pass of a technique. The pass's user bindings hold
// the link, so the API object goes with the pass. Texture units have no user
// bindings: the pass's API object keeps theirs and releases them when it
// goes, so no unit's API object outlives its pass. It keeps no pointer to
// its technique's API object (found again from the pass when asked for).
//
// Its rows and operations read and write the Ogre pass itself; the only
// texts it keeps are those of the "Fog" rows, which are applied together.

#include "bridge/Wrapper.h"

#include <OGRE/OgrePass.h>

#include <memory>
#include <string>
#include <unordered_map>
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

    /// Renames the Ogre pass.
    void SetName(const std::string& name) override;
    /// The Ogre pass's name.
    std::string& GetName() override;
    /// A new pass at the end of the same technique, named `name`, with this
    /// one's property texts ("Component" false); the render state is Ogre's
    /// default. Null without a facade.
    Core::CBase* Clone(const std::string& name, Core::CBase* parent) override;

    ITechnique* GetParent() override;
    bool IsProgrammable() override;
    bool HasVertexProgram() override;
    bool HasFragmentProgram() override;
    bool HasShadowCasterVertexProgram() override;
    bool HasShadowReceiverVertexProgram() override;
    bool HasShadowReceiverFragmentProgram() override;
    void SetVertexProgram(const std::string& name) override;
    void SetFragmentProgram(const std::string& name) override;
    void SetShadowCasterVertexProgram(const std::string& name) override;
    void SetShadowReceiverVertexProgram(const std::string& name) override;
    void SetShadowReceiverFragmentProgram(const std::string& name) override;
    IGPUProgram* GetVertexProgram() override;
    IGPUProgram* GetFragmentProgram() override;
    IGPUProgram* GetShadowCasterVertexProgram() override;
    IGPUProgram* GetShadowReceiverVertexProgram() override;
    IGPUProgram* GetShadowReceiverFragmentProgram() override;
    unsigned short GetIndex() override;
    void SetAmbient(const CColourValue& colour) override;
    void SetAmbient(float red, float green, float blue) override;
    void SetDiffuse(const CColourValue& colour) override;
    void SetDiffuse(float red, float green, float blue, float alpha) override;
    void SetSpecular(const CColourValue& colour) override;
    void SetSpecular(float red, float green, float blue, float alpha) override;
    void SetShininess(float shininess) override;
    void SetSelfIllumination(const CColourValue& colour) override;
    void SetSelfIllumination(float red, float green, float blue) override;
    float GetPointSize() override;
    void SetPointSize(float size) override;
    void SetPointSpritesEnabled(bool enabled) override;
    bool GetPointSpritesEnabled() override;
    void SetPointAttenuation(bool enabled, float constant, float linear, float quadratic) override;
    bool IsPointAttenuationEnabled() override;
    float GetPointAttenuationConstant() override;
    float GetPointAttenuationLinear() override;
    float GetPointAttenuationQuadratic() override;
    void SetPointMinSize(float size) override;
    float GetPointMinSize() override;
    void SetPointMaxSize(float size) override;
    float GetPointMaxSize() override;
    CColourValue GetAmbient() override;
    CColourValue GetDiffuse() override;
    CColourValue GetSpecular() override;
    CColourValue GetSelfIllumination() override;
    float GetShininess() override;
    ITextureUnitState* CreateTextureUnitState(const std::string& textureName, unsigned short texCoordSet) override;
    ITextureUnitState* CreateTextureUnitState() override;
    void AddTextureUnitState(ITextureUnitState* unit) override;
    ITextureUnitState* GetTextureUnitState(const std::string& name) override;
    ITextureUnitState* GetTextureUnitState(unsigned short index) override;
    unsigned short GetTextureUnitStateIndex(const ITextureUnitState* unit) override;
    void RemoveTextureUnitState(unsigned short index) override;
    void RemoveAllTextureUnitStates() override;
    std::uint32_t GetNumTextureUnitStates() override;
    void SetSceneBlending(SCENE_BLEND_FACTOR source, SCENE_BLEND_FACTOR destination) override;
    void SetSceneBlending(SCENE_BLEND_TYPE type) override;
    SCENE_BLEND_FACTOR GetSourceBlendFactor() override;
    SCENE_BLEND_FACTOR GetDestBlendFactor() override;
    bool IsTransparent() override;
    void SetDepthCheckEnabled(bool enabled) override;
    bool GetDepthCheckEnabled() override;
    void SetDepthWriteEnabled(bool enabled) override;
    bool GetDepthWriteEnabled() override;
    void SetDepthFunction(COMPARE_FUNCTIONS function) override;
    COMPARE_FUNCTIONS GetDepthFunction() override;
    void SetColourWriteEnabled(bool enabled) override;
    bool GetColourWriteEnabled() override;
    void SetCullingMode(CULLING_MODE mode) override;
    CULLING_MODE GetCullingMode() override;
    void SetManualCullingMode(MANUAL_CULLING_MODE mode) override;
    MANUAL_CULLING_MODE GetManualCullingMode() override;
    void SetLightingEnabled(bool enabled) override;
    bool GetLightingEnabled() override;
    void SetMaxSimultaneousLights(unsigned short count) override;
    unsigned short GetMaxSimultaneousLights() override;
    void SetStartLight(unsigned short index) override;
    unsigned short GetStartLight() override;
    void SetShadingMode(SHADE_OPTIONS mode) override;
    SHADE_OPTIONS GetShadingMode() override;
    void SetPolygonMode(SCENE_DETAIL_LEVEL mode) override;
    SCENE_DETAIL_LEVEL GetPolygonMode() override;
    void SetFog(bool overrideScene, FOG_MODE mode, const CColourValue& colour, float density, float linearStart,
                float linearEnd) override;
    bool GetFogOverride() override;
    FOG_MODE GetFogMode() override;
    CColourValue GetFogColour() override;
    float GetFogStart() override;
    float GetFogEnd() override;
    float GetFogDensity() override;
    void SetDepthBias(float constantBias, float slopeScaleBias) override;
    float GetDepthBiasConstant() override;
    float GetDepthBiasSlopeScale() override;
    void SetAlphaRejectSettings(COMPARE_FUNCTIONS function, unsigned char value) override;
    void SetAlphaRejectFunction(COMPARE_FUNCTIONS function) override;
    void SetAlphaRejectValue(unsigned char value) override;
    COMPARE_FUNCTIONS GetAlphaRejectFunction() override;
    unsigned char GetAlphaRejectValue() override;
    void SetIteratePerLight(bool enabled, bool onlyForOneLightType, LIGHT_TYPES lightType) override;
    bool GetIteratePerLight() override;
    bool GetRunOnlyForOneLightType() override;
    LIGHT_TYPES GetOnlyLightType() override;
    void SetLightCountPerIteration(unsigned short count) override;
    unsigned short GetLightCountPerIteration() override;
    IGPUProgramParameters* GetFragmentProgramParameters() override;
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
    /// The unit at `index`; code 5 naming `function` past the last.
    Ogre::TextureUnitState* UnitAt(unsigned short index, const char* function) const;

    std::unordered_map<const Ogre::TextureUnitState*, CTextureUnitState*> units;
    std::unique_ptr<CGPUProgramParameters> vertexParameters;
    std::unique_ptr<CGPUProgramParameters> fragmentParameters;
    std::vector<std::unique_ptr<CGPUProgramParameters>> replacedParameters;
};

}

#endif
