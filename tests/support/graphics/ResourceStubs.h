/*
 * Gives graphics tests a set of base classes whose methods share one body: a fixed function name
 * and __LINE__ go to TestSupport::ThrowUnused, which raises the engine error through
 * Core::ThrowApiError. A test derives its double from one of them and overrides the operations its
 * component may call; a call through the TorvaneApi interface then reaches either the override or
 * the throwing body. The classes hold no data and know nothing of one another, so a double has to
 * supply any link, such as pass to technique to material, and any remembered value itself. Any
 * order of calls gives the same result, since nothing is stored.
 */
#ifndef TESTS_SUPPORT_GRAPHICS_RESOURCESTUBS_H
#define TESTS_SUPPORT_GRAPHICS_RESOURCESTUBS_H

// Render resources that answer code 4 "Not yet implemented" from every
// operation, so a resource double overrides only what its test uses and a
// call a component should not make fails loudly.

#include "tests/support/ThrowUnused.h"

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

// Base for material doubles. The value-returning methods need no return statement because
// ThrowUnused is [[noreturn]], so control does not reach their closing brace. The override on
// every method ties it to the interface: when a signature there changes, this class stops
// compiling instead of quietly adding an unrelated method.
class CStubMaterial : public TorvaneApi::IMaterial
{
public:
    // The top of the parent chain: a pass answers a technique, a technique a material, and a
    // material the graphics interface. Code that climbs from a pass to the interface needs three
    // GetParent overrides, one in each double.
    IGraphicsInterface* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::GetParent", __LINE__); }
    // The reported name is a literal, not the class of the object. A double derived from this one
    // still fails as "TorvaneApi::IMaterial::IsTransparent", which is the text a check on the
    // function has to expect.
    bool IsTransparent() override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::IsTransparent", __LINE__); }
    // Setter and getter are separate overrides with no shared field behind them. A double that
    // overrides this one alone accepts the value, and the component's later GetReceiveShadows call
    // still throws.
    void SetReceiveShadows(bool) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetReceiveShadows", __LINE__); }
    bool GetReceiveShadows() override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::GetReceiveShadows", __LINE__); }
    void SetTransparencyCastsShadows(bool) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetTransparencyCastsShadows", __LINE__); }
    bool GetTransparencyCastsShadows() override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::GetTransparencyCastsShadows", __LINE__); }
    // The answer is a raw pointer, so a double that overrides this must see to it that the
    // technique outlives the component's use of it, for example by holding it as a member.
    ITechnique* CreateTechnique() override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::CreateTechnique", __LINE__); }
    // The two lookups report the same function text, and __LINE__ alone tells them apart.
    // GetTechnique(0) picks the unsigned short overload, since an integer conversion ranks above
    // building a std::string; a string literal picks this one.
    ITechnique* GetTechnique(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::GetTechnique", __LINE__); }
    // The index is unsigned short, so a negative number is converted before an override sees it:
    // with a 16-bit short, -1 arrives as 65535. An override that checks its range has to check the
    // upper end.
    ITechnique* GetTechnique(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::GetTechnique", __LINE__); }
    // A component that loops over techniques needs this and GetTechnique(unsigned short)
    // overridden together. If this answers 2, the indexed lookup must answer for 0 and 1, or the
    // loop ends in the stub's exception at the first index.
    unsigned short GetNumTechniques() override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::GetNumTechniques", __LINE__); }
    void RemoveTechnique(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::RemoveTechnique", __LINE__); }
    void RemoveAllTechniques() override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::RemoveAllTechniques", __LINE__); }
    // Goes with GetNumSupportedTechniques, not with GetNumTechniques. A double that overrides the
    // plain count and lookup still throws for a component that walks the supported techniques.
    ITechnique* GetSupportedTechnique(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::GetSupportedTechnique", __LINE__); }
    unsigned short GetNumSupportedTechniques() override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::GetNumSupportedTechniques", __LINE__); }
    // Both overloads have to be considered when one is overridden: through the IMaterial
    // interface, the one left alone still throws, under the same function text as its sibling.
    unsigned short GetNumLodLevels(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::GetNumLodLevels", __LINE__); }
    unsigned short GetNumLodLevels(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::GetNumLodLevels", __LINE__); }
    ITechnique* GetBestTechnique(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::GetBestTechnique", __LINE__); }
    // Throws before the target is looked at, so the other material is left as it was, and a null
    // target gives the same exception as a real one.
    void CopyDetailsTo(IMaterial*) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::CopyDetailsTo", __LINE__); }
    // Parameters are unnamed and carry no default values. Default arguments come from the static
    // type of the call, so a test that calls through the stub type or a double must pass the flag,
    // whatever the interface declares.
    void Compile(bool) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::Compile", __LINE__); }
    void SetPointSize(float) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetPointSize", __LINE__); }
    // Overriding one SetAmbient in a double hides the other for calls made on the double's own
    // type; a using-declaration for CStubMaterial::SetAmbient brings it back. Calls through the
    // interface are not affected and still find both.
    void SetAmbient(const CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetAmbient", __LINE__); }
    // Takes three floats where the float forms of SetDiffuse and SetSpecular take four. A double
    // that records both forms of a colour has to choose a fourth component for this one itself.
    void SetAmbient(float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetAmbient", __LINE__); }
    void SetDiffuse(const CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetDiffuse", __LINE__); }
    void SetDiffuse(float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetDiffuse", __LINE__); }
    void SetSpecular(const CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetSpecular", __LINE__); }
    void SetSpecular(float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetSpecular", __LINE__); }
    void SetShininess(float) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetShininess", __LINE__); }
    void SetSelfIllumination(const CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetSelfIllumination", __LINE__); }
    void SetSelfIllumination(float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetSelfIllumination", __LINE__); }
    void SetDepthCheckEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetDepthCheckEnabled", __LINE__); }
    void SetDepthWriteEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetDepthWriteEnabled", __LINE__); }
    // COMPARE_FUNCTIONS and the other unqualified types in these signatures are found through the
    // using-directive for TorvaneApi above. Moving a stub out of this namespace means qualifying
    // them or repeating the directive.
    void SetDepthFunction(COMPARE_FUNCTIONS) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetDepthFunction", __LINE__); }
    void SetColourWriteEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetColourWriteEnabled", __LINE__); }
    void SetCullingMode(CULLING_MODE) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetCullingMode", __LINE__); }
    void SetManualCullingMode(MANUAL_CULLING_MODE) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetManualCullingMode", __LINE__); }
    void SetLightingEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetLightingEnabled", __LINE__); }
    void SetShadingMode(SHADE_OPTIONS) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetShadingMode", __LINE__); }
    // The three trailing floats have the same type, so swapping two of them compiles. A double
    // that records this call shows a mix-up only if the test passes three different values, say 1,
    // 2 and 3 rather than 0, 0 and 0.
    void SetFog(bool, FOG_MODE, const CColourValue&, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetFog", __LINE__); }
    void SetDepthBias(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetDepthBias", __LINE__); }
    void SetTextureFiltering(TEXTURE_FILTER_OPTIONS) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetTextureFiltering", __LINE__); }
    // The argument is int here but unsigned int in the technique and the texture unit. An override
    // copied from one of those doubles does not compile against this class until the type is
    // changed.
    void SetTextureAnisotropy(int) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetTextureAnisotropy", __LINE__); }
    // The two-factor and the one-type form are different virtual functions. A double that should
    // accept blending however the component expresses it has to override both.
    void SetSceneBlending(SCENE_BLEND_FACTOR, SCENE_BLEND_FACTOR) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetSceneBlending", __LINE__); }
    void SetSceneBlending(SCENE_BLEND_TYPE) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetSceneBlending", __LINE__); }
    // The array arrives as a bare pointer with a separate count. The stub reads neither, but a
    // recording double has to copy the values during the call if it wants to compare them after
    // the caller's array is gone.
    void SetLodLevels(const float*, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetLodLevels", __LINE__); }
    unsigned short GetLodIndex(float) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::GetLodIndex", __LINE__); }
    // Both LOD lookups take a plain float, so the compiler does not notice a depth passed where a
    // squared depth is meant. For a depth of 10 this one is to be given 100, and GetLodIndex 10.
    unsigned short GetLodIndexSquaredDepth(float) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::GetLodIndexSquaredDepth", __LINE__); }
    // Loading leaves no trace here. For a component that asks IsLoaded, then loads, then asks
    // again, a double has to override both methods over a flag of its own.
    void Load() override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::Load", __LINE__); }
    void Reload() override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::Reload", __LINE__); }
    bool IsReloadable() override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::IsReloadable", __LINE__); }
    bool IsManuallyLoaded() override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::IsManuallyLoaded", __LINE__); }
    // Destructors are noexcept by default, so when a component unloads its material from one and
    // lets the exception out, std::terminate ends the test program. A double for such a component
    // needs this override even if the test does not check it.
    void Unload() override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::Unload", __LINE__); }
    unsigned int GetSize() override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::GetSize", __LINE__); }
    bool IsLoaded() override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::IsLoaded", __LINE__); }
    // An unplanned call ends in an exception and not in false. A component that handles false as
    // "parameter not known" does not take that path here unless a double overrides this.
    bool SetParameter(const std::string&, const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::SetParameter", __LINE__); }
    // Throws before any string is built, so a forgotten override cannot pass for an empty
    // parameter value.
    std::string GetParameter(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMaterial::GetParameter", __LINE__); }
};

// Base for technique doubles. Many setters have the same names as in the material and the pass,
// but the reported text starts with "TorvaneApi::ITechnique::", so a failure shows at which of the
// three levels the component made the call.
class CStubTechnique : public TorvaneApi::ITechnique
{
public:
    // Overriding this is not enough for a component that goes on to use the material: the returned
    // object must be a double of its own with the needed operations overridden, or the next call
    // throws under IMaterial.
    IMaterial* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::GetParent", __LINE__); }
    // Throws instead of answering false, so a component with a fallback for unsupported techniques
    // does not slip into that fallback because a test forgot this override.
    bool IsSupported() override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::IsSupported", __LINE__); }
    // A component that creates a pass usually goes straight on to configure it. An override should
    // therefore return a pass double whose setters are overridden too; a bare CStubPass throws at
    // the first of them.
    IPass* CreatePass() override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::CreatePass", __LINE__); }
    IPass* GetPass(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::GetPass", __LINE__); }
    // The index form belongs with GetNumPasses: with a count of 1, an override has to answer index
    // 0. The by-name form reports the same function text, so a failure check cannot tell which of
    // the two was called.
    IPass* GetPass(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::GetPass", __LINE__); }
    unsigned short GetNumPasses() override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::GetNumPasses", __LINE__); }
    void RemovePass(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::RemovePass", __LINE__); }
    void RemoveAllPasses() override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::RemoveAllPasses", __LINE__); }
    // Both arguments are unsigned short, so a source and destination given in the wrong order
    // still compile. An override that keeps a list of passes can catch that with an asymmetric
    // move, such as 0 to 2 among three passes.
    bool MovePass(unsigned short, unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::MovePass", __LINE__); }
    std::string GetResourceGroup() override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::GetResourceGroup", __LINE__); }
    bool IsTransparent() override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::IsTransparent", __LINE__); }
    bool IsLoaded() override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::IsLoaded", __LINE__); }
    void SetPointSize(float) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetPointSize", __LINE__); }
    // This class has setters for the surface colours but no getters for them; those are in the
    // pass. A test that wants to see what was set on a technique has to record it in the override.
    void SetAmbient(const CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetAmbient", __LINE__); }
    void SetAmbient(float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetAmbient", __LINE__); }
    void SetDiffuse(const CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetDiffuse", __LINE__); }
    void SetDiffuse(float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetDiffuse", __LINE__); }
    void SetSpecular(const CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetSpecular", __LINE__); }
    void SetSpecular(float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetSpecular", __LINE__); }
    void SetShininess(float) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetShininess", __LINE__); }
    void SetSelfIllumination(const CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetSelfIllumination", __LINE__); }
    void SetSelfIllumination(float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetSelfIllumination", __LINE__); }
    void SetDepthCheckEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetDepthCheckEnabled", __LINE__); }
    void SetDepthWriteEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetDepthWriteEnabled", __LINE__); }
    void SetDepthFunction(COMPARE_FUNCTIONS) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetDepthFunction", __LINE__); }
    // The matching query, HasColourWriteDisabled, has the opposite sense. A double that stores the
    // flag given here must negate it there: after true is set, the query answers false.
    void SetColourWriteEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetColourWriteEnabled", __LINE__); }
    void SetCullingMode(CULLING_MODE) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetCullingMode", __LINE__); }
    void SetManualCullingMode(MANUAL_CULLING_MODE) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetManualCullingMode", __LINE__); }
    void SetLightingEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetLightingEnabled", __LINE__); }
    void SetShadingMode(SHADE_OPTIONS) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetShadingMode", __LINE__); }
    void SetFog(bool, FOG_MODE, const CColourValue&, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetFog", __LINE__); }
    void SetDepthBias(float, float) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetDepthBias", __LINE__); }
    void SetTextureFiltering(TEXTURE_FILTER_OPTIONS) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetTextureFiltering", __LINE__); }
    // Unsigned here, while the material's method of the same name takes int. A helper that
    // forwards one call to both levels converts the value on the way, and a negative int turns
    // into a large number.
    void SetTextureAnisotropy(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetTextureAnisotropy", __LINE__); }
    void SetSceneBlending(SCENE_BLEND_FACTOR, SCENE_BLEND_FACTOR) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetSceneBlending", __LINE__); }
    void SetSceneBlending(SCENE_BLEND_TYPE) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetSceneBlending", __LINE__); }
    // A plain index without a depth argument: the technique's GetLodIndex takes nothing and reads
    // back this value, unlike the material's GetLodIndex, which takes a float. The two report
    // different interface names.
    void SetLodIndex(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetLodIndex", __LINE__); }
    unsigned short GetLodIndex() override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::GetLodIndex", __LINE__); }
    // Scheme name and LOD index are set by separate calls. A double for a component that selects
    // techniques by both has to override both pairs, as one pair says nothing about the other.
    void SetSchemeName(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::SetSchemeName", __LINE__); }
    std::string GetSchemeName() override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::GetSchemeName", __LINE__); }
    // The query is named IsDepthWriteEnabled here and GetDepthWriteEnabled in the pass. An
    // override written under the pass's name would match no virtual function of this class, which
    // the override keyword turns into a compile error.
    bool IsDepthWriteEnabled() override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::IsDepthWriteEnabled", __LINE__); }
    bool IsDepthCheckEnabled() override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::IsDepthCheckEnabled", __LINE__); }
    bool HasColourWriteDisabled() override { TestSupport::ThrowUnused("TorvaneApi::ITechnique::HasColourWriteDisabled", __LINE__); }
};

// Base for pass doubles. Unlike the material and technique bases, it has getters beside most of
// its setters, so a double that accepts a setting often has to answer for it as well, and the two
// stay in step only if the double stores the value.
class CStubPass : public TorvaneApi::IPass
{
public:
    ITechnique* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetParent", __LINE__); }
    // Independent of the HasVertexProgram and HasFragmentProgram queries below. A double that
    // answers several of them must keep the answers consistent itself, for example not deny being
    // programmable while it reports a vertex program.
    bool IsProgrammable() override { TestSupport::ThrowUnused("TorvaneApi::IPass::IsProgrammable", __LINE__); }
    bool HasVertexProgram() override { TestSupport::ThrowUnused("TorvaneApi::IPass::HasVertexProgram", __LINE__); }
    bool HasFragmentProgram() override { TestSupport::ThrowUnused("TorvaneApi::IPass::HasFragmentProgram", __LINE__); }
    // Five program slots run through this class as a query, a setter and a getter: vertex,
    // fragment, shadow caster vertex, and shadow receiver vertex and fragment. Support for one
    // slot in a double usually means three overrides.
    bool HasShadowCasterVertexProgram() override { TestSupport::ThrowUnused("TorvaneApi::IPass::HasShadowCasterVertexProgram", __LINE__); }
    bool HasShadowReceiverVertexProgram() override { TestSupport::ThrowUnused("TorvaneApi::IPass::HasShadowReceiverVertexProgram", __LINE__); }
    bool HasShadowReceiverFragmentProgram() override { TestSupport::ThrowUnused("TorvaneApi::IPass::HasShadowReceiverFragmentProgram", __LINE__); }
    // The setter takes a string but GetVertexProgram returns an IGPUProgram pointer. A double that
    // supports both directions has to turn the text into a program object, for example by keeping
    // a map of its own.
    void SetVertexProgram(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetVertexProgram", __LINE__); }
    void SetFragmentProgram(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetFragmentProgram", __LINE__); }
    void SetShadowCasterVertexProgram(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetShadowCasterVertexProgram", __LINE__); }
    void SetShadowReceiverVertexProgram(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetShadowReceiverVertexProgram", __LINE__); }
    void SetShadowReceiverFragmentProgram(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetShadowReceiverFragmentProgram", __LINE__); }
    // A pass without a program is not imitated by a null pointer here: the call throws. A test of
    // how a component copes with an absent program has to override this and return null on
    // purpose.
    IGPUProgram* GetVertexProgram() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetVertexProgram", __LINE__); }
    IGPUProgram* GetFragmentProgram() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetFragmentProgram", __LINE__); }
    IGPUProgram* GetShadowCasterVertexProgram() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetShadowCasterVertexProgram", __LINE__); }
    IGPUProgram* GetShadowReceiverVertexProgram() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetShadowReceiverVertexProgram", __LINE__); }
    IGPUProgram* GetShadowReceiverFragmentProgram() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetShadowReceiverFragmentProgram", __LINE__); }
    unsigned short GetIndex() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetIndex", __LINE__); }
    // Read back through GetAmbient, which returns one CColourValue whichever overload was used. A
    // double that records the colour should let both setter forms write the same member.
    void SetAmbient(const CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetAmbient", __LINE__); }
    void SetAmbient(float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetAmbient", __LINE__); }
    void SetDiffuse(const CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetDiffuse", __LINE__); }
    void SetDiffuse(float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetDiffuse", __LINE__); }
    void SetSpecular(const CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetSpecular", __LINE__); }
    void SetSpecular(float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetSpecular", __LINE__); }
    void SetShininess(float) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetShininess", __LINE__); }
    void SetSelfIllumination(const CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetSelfIllumination", __LINE__); }
    void SetSelfIllumination(float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetSelfIllumination", __LINE__); }
    float GetPointSize() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetPointSize", __LINE__); }
    // Point size is a single float, apart from the minimum and maximum below. Nothing here clamps
    // it to them, so a double that needs the limits applied has to do that in its own code.
    void SetPointSize(float) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetPointSize", __LINE__); }
    void SetPointSpritesEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetPointSpritesEnabled", __LINE__); }
    bool GetPointSpritesEnabled() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetPointSpritesEnabled", __LINE__); }
    // One call sets what four queries read: IsPointAttenuationEnabled and the constant, linear and
    // quadratic getters. A recording double needs four fields and has to fill them together.
    void SetPointAttenuation(bool, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetPointAttenuation", __LINE__); }
    bool IsPointAttenuationEnabled() override { TestSupport::ThrowUnused("TorvaneApi::IPass::IsPointAttenuationEnabled", __LINE__); }
    float GetPointAttenuationConstant() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetPointAttenuationConstant", __LINE__); }
    float GetPointAttenuationLinear() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetPointAttenuationLinear", __LINE__); }
    float GetPointAttenuationQuadratic() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetPointAttenuationQuadratic", __LINE__); }
    // Minimum and maximum are set by separate calls, and the stub compares nothing. An override
    // that insists on minimum not above maximum can reject a valid pair halfway, when just the
    // first of the two calls has been made.
    void SetPointMinSize(float) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetPointMinSize", __LINE__); }
    float GetPointMinSize() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetPointMinSize", __LINE__); }
    void SetPointMaxSize(float) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetPointMaxSize", __LINE__); }
    float GetPointMaxSize() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetPointMaxSize", __LINE__); }
    // Returns the colour by value, so a component cannot change the pass through the result. An
    // override can build the answer on the spot and need not keep a member alive for it.
    CColourValue GetAmbient() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetAmbient", __LINE__); }
    CColourValue GetDiffuse() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetDiffuse", __LINE__); }
    CColourValue GetSpecular() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetSpecular", __LINE__); }
    CColourValue GetSelfIllumination() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetSelfIllumination", __LINE__); }
    float GetShininess() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetShininess", __LINE__); }
    // Has to be matched with both arguments spelled out, while the form without arguments is a
    // separate overload. A component that creates an empty unit and names its texture afterwards
    // takes the other one.
    ITextureUnitState* CreateTextureUnitState(const std::string&, unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IPass::CreateTextureUnitState", __LINE__); }
    ITextureUnitState* CreateTextureUnitState() override { TestSupport::ThrowUnused("TorvaneApi::IPass::CreateTextureUnitState", __LINE__); }
    // Receives a raw pointer, and the signature does not say who deletes the unit. A double that
    // stores it should follow the interface's rule, as deleting a unit that the test also holds by
    // value would corrupt memory.
    void AddTextureUnitState(ITextureUnitState*) override { TestSupport::ThrowUnused("TorvaneApi::IPass::AddTextureUnitState", __LINE__); }
    ITextureUnitState* GetTextureUnitState(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetTextureUnitState", __LINE__); }
    // Same function text as the lookup by string. A literal 0 selects this index form, so
    // GetTextureUnitState(0) needs this override and not the one above.
    ITextureUnitState* GetTextureUnitState(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetTextureUnitState", __LINE__); }
    // Maps a unit back to its position. The result is unsigned, so it has no negative value for
    // "not found"; a double that is asked about a unit it does not know has to settle on another
    // way to say so, such as throwing.
    unsigned short GetTextureUnitStateIndex(const ITextureUnitState*) override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetTextureUnitStateIndex", __LINE__); }
    void RemoveTextureUnitState(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IPass::RemoveTextureUnitState", __LINE__); }
    void RemoveAllTextureUnitStates() override { TestSupport::ThrowUnused("TorvaneApi::IPass::RemoveAllTextureUnitStates", __LINE__); }
    // The count is std::uint32_t while indexes into the same list are unsigned short. An override
    // must return exactly this type, as a function that differs from the virtual one in its return
    // type alone does not compile.
    std::uint32_t GetNumTextureUnitStates() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetNumTextureUnitStates", __LINE__); }
    void SetSceneBlending(SCENE_BLEND_FACTOR, SCENE_BLEND_FACTOR) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetSceneBlending", __LINE__); }
    // The result is read back as two factors, through GetSourceBlendFactor and GetDestBlendFactor;
    // no getter here answers a SCENE_BLEND_TYPE. A double that accepts this form and must answer
    // those getters has to translate the type into the pair.
    void SetSceneBlending(SCENE_BLEND_TYPE) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetSceneBlending", __LINE__); }
    SCENE_BLEND_FACTOR GetSourceBlendFactor() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetSourceBlendFactor", __LINE__); }
    SCENE_BLEND_FACTOR GetDestBlendFactor() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetDestBlendFactor", __LINE__); }
    bool IsTransparent() override { TestSupport::ThrowUnused("TorvaneApi::IPass::IsTransparent", __LINE__); }
    void SetDepthCheckEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetDepthCheckEnabled", __LINE__); }
    // Spelled with Get here and with Is in the technique. The reported text keeps the spelling of
    // the pass, so an expected function name cannot be carried over from one level to the other.
    bool GetDepthCheckEnabled() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetDepthCheckEnabled", __LINE__); }
    void SetDepthWriteEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetDepthWriteEnabled", __LINE__); }
    bool GetDepthWriteEnabled() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetDepthWriteEnabled", __LINE__); }
    void SetDepthFunction(COMPARE_FUNCTIONS) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetDepthFunction", __LINE__); }
    COMPARE_FUNCTIONS GetDepthFunction() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetDepthFunction", __LINE__); }
    void SetColourWriteEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetColourWriteEnabled", __LINE__); }
    bool GetColourWriteEnabled() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetColourWriteEnabled", __LINE__); }
    void SetCullingMode(CULLING_MODE) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetCullingMode", __LINE__); }
    CULLING_MODE GetCullingMode() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetCullingMode", __LINE__); }
    void SetManualCullingMode(MANUAL_CULLING_MODE) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetManualCullingMode", __LINE__); }
    MANUAL_CULLING_MODE GetManualCullingMode() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetManualCullingMode", __LINE__); }
    void SetLightingEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetLightingEnabled", __LINE__); }
    bool GetLightingEnabled() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetLightingEnabled", __LINE__); }
    void SetMaxSimultaneousLights(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetMaxSimultaneousLights", __LINE__); }
    unsigned short GetMaxSimultaneousLights() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetMaxSimultaneousLights", __LINE__); }
    // The start light and the maximum number of lights are separate values. A component that picks
    // a range of lights sets both, so a double for it overrides both setters and, where it reads
    // them back, both getters.
    void SetStartLight(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetStartLight", __LINE__); }
    unsigned short GetStartLight() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetStartLight", __LINE__); }
    void SetShadingMode(SHADE_OPTIONS) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetShadingMode", __LINE__); }
    SHADE_OPTIONS GetShadingMode() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetShadingMode", __LINE__); }
    // The argument type is SCENE_DETAIL_LEVEL although the method speaks of a polygon mode. An
    // override has to use that type, and the getter below returns it as well.
    void SetPolygonMode(SCENE_DETAIL_LEVEL) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetPolygonMode", __LINE__); }
    SCENE_DETAIL_LEVEL GetPolygonMode() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetPolygonMode", __LINE__); }
    // Six arguments go in, and six getters read them one at a time: override flag, mode, colour,
    // start, end and density. The floats are unnamed in this signature, so their order has to come
    // from the interface and not from the order of the getters.
    void SetFog(bool, FOG_MODE, const CColourValue&, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetFog", __LINE__); }
    bool GetFogOverride() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetFogOverride", __LINE__); }
    FOG_MODE GetFogMode() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetFogMode", __LINE__); }
    CColourValue GetFogColour() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetFogColour", __LINE__); }
    float GetFogStart() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetFogStart", __LINE__); }
    float GetFogEnd() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetFogEnd", __LINE__); }
    float GetFogDensity() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetFogDensity", __LINE__); }
    // Both parts arrive in one call, and are read back separately as the constant and the slope
    // scale. Two different test values, such as 1 and 2, show whether a double or a component has
    // swapped them.
    void SetDepthBias(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetDepthBias", __LINE__); }
    float GetDepthBiasConstant() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetDepthBiasConstant", __LINE__); }
    float GetDepthBiasSlopeScale() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetDepthBiasSlopeScale", __LINE__); }
    // Sets in one call what SetAlphaRejectFunction and SetAlphaRejectValue set singly. A double
    // that records should write the same two members from the three setters, or the getters answer
    // differently depending on which route the component took.
    void SetAlphaRejectSettings(COMPARE_FUNCTIONS, unsigned char) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetAlphaRejectSettings", __LINE__); }
    void SetAlphaRejectFunction(COMPARE_FUNCTIONS) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetAlphaRejectFunction", __LINE__); }
    // The value is an unsigned char, so a larger number is cut down before an override sees it:
    // with 8-bit chars, 300 arrives as 44. A range check inside the double cannot notice that.
    void SetAlphaRejectValue(unsigned char) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetAlphaRejectValue", __LINE__); }
    COMPARE_FUNCTIONS GetAlphaRejectFunction() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetAlphaRejectFunction", __LINE__); }
    unsigned char GetAlphaRejectValue() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetAlphaRejectValue", __LINE__); }
    // The three arguments are read back by GetIteratePerLight, GetRunOnlyForOneLightType and
    // GetOnlyLightType. The two flags share a type, so a test that passes true and false shows a
    // swap that true and true would hide.
    void SetIteratePerLight(bool, bool, LIGHT_TYPES) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetIteratePerLight", __LINE__); }
    bool GetIteratePerLight() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetIteratePerLight", __LINE__); }
    bool GetRunOnlyForOneLightType() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetRunOnlyForOneLightType", __LINE__); }
    LIGHT_TYPES GetOnlyLightType() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetOnlyLightType", __LINE__); }
    void SetLightCountPerIteration(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IPass::SetLightCountPerIteration", __LINE__); }
    unsigned short GetLightCountPerIteration() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetLightCountPerIteration", __LINE__); }
    // An IGPUProgramParameters double must come from the test itself when a component writes
    // constants through the result. The vertex parameters below are a separate call, so the two
    // can be distinct objects.
    IGPUProgramParameters* GetFragmentProgramParameters() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetFragmentProgramParameters", __LINE__); }
    IGPUProgramParameters* GetVertexProgramParameters() override { TestSupport::ThrowUnused("TorvaneApi::IPass::GetVertexProgramParameters", __LINE__); }
};

// Base for doubles of one texture layer of a pass. Several effects can be set here in more than
// one way, as a pair or one axis at a time, or as a preset or in detail, and each way is its own
// virtual function that a double has to cover if its component may use it.
class CStubTextureUnitState : public TorvaneApi::ITextureUnitState
{
public:
    // Closes the circle with CStubPass: the pass returns units, and a unit returns its pass. When
    // a double fills in both directions, one side should hold a plain pointer, since two owning
    // pointers would keep each other alive.
    IPass* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::GetParent", __LINE__); }
    std::string GetTextureName() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::GetTextureName", __LINE__); }
    // The int and the bool at the end convert into each other without an error, so swapped
    // arguments still compile. Calls on the stub type have to pass all four arguments, as no
    // defaults are declared here.
    void SetTextureName(const std::string&, TEXTURE_TYPE, int, bool) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetTextureName", __LINE__); }
    // The pointer form stands for several names and the reference form for one. A string literal
    // goes to the reference form, the address of a std::string to this one, and both report the
    // same function text.
    void SetCubicTextureName(const std::string*, bool) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetCubicTextureName", __LINE__); }
    void SetCubicTextureName(const std::string&, bool) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetCubicTextureName", __LINE__); }
    // No count stops an override from reading past the array except the unsigned argument that
    // comes with it. The stub does not touch the pointer; a double that stores names should copy
    // the strings rather than keep the address.
    void SetAnimatedTextureName(const std::string*, unsigned int, float) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetAnimatedTextureName", __LINE__); }
    void SetAnimatedTextureName(const std::string&, unsigned int, float) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetAnimatedTextureName", __LINE__); }
    void SetCurrentFrame(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetCurrentFrame", __LINE__); }
    // The stub has no frame counter, so SetCurrentFrame followed by this getter throws twice over
    // instead of returning the frame. A double that steps through frames needs both methods on one
    // member.
    unsigned int GetCurrentFrame() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::GetCurrentFrame", __LINE__); }
    std::string GetFrameTextureName(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::GetFrameTextureName", __LINE__); }
    // Takes the name first and the frame second, while GetFrameTextureName takes just the frame.
    // The differing types make a swapped call fail to compile in most cases.
    void SetFrameTextureName(const std::string&, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetFrameTextureName", __LINE__); }
    void AddFrameTextureName(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::AddFrameTextureName", __LINE__); }
    // An override that removes an entry from a vector moves the later frames down by one: deleting
    // frame 1 of three leaves the former frame 2 at index 1. GetNumFrames and the current frame
    // then have to follow.
    void DeleteFrameTextureName(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::DeleteFrameTextureName", __LINE__); }
    unsigned int GetNumFrames() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::GetNumFrames", __LINE__); }
    // IsCubic, Is3D and GetTextureType are three separate questions about the same texture. A
    // double that overrides more than one of them should derive the answers from one stored type,
    // or a component may see a contradiction.
    bool IsCubic() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::IsCubic", __LINE__); }
    bool Is3D() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::Is3D", __LINE__); }
    TEXTURE_TYPE GetTextureType() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::GetTextureType", __LINE__); }
    unsigned int GetTextureCoordSet() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::GetTextureCoordSet", __LINE__); }
    void SetTextureCoordSet(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetTextureCoordSet", __LINE__); }
    // The pair form and the single U and V setters are independent functions, and the values are
    // read back one axis at a time. A double that records the pair has to write the members that
    // the U and V getters read.
    void SetTextureScroll(float, float) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetTextureScroll", __LINE__); }
    void SetTextureUScroll(float) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetTextureUScroll", __LINE__); }
    float GetTextureUScroll() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::GetTextureUScroll", __LINE__); }
    void SetTextureVScroll(float) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetTextureVScroll", __LINE__); }
    float GetTextureVScroll() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::GetTextureVScroll", __LINE__); }
    void SetTextureUScale(float) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetTextureUScale", __LINE__); }
    float GetTextureUScale() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::GetTextureUScale", __LINE__); }
    void SetTextureVScale(float) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetTextureVScale", __LINE__); }
    float GetTextureVScale() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::GetTextureVScale", __LINE__); }
    // Here too the single-axis getters are the way back. A component that scales by 2 and 3
    // through this call and then reads GetTextureVScale expects 3, so an override has to split the
    // pair.
    void SetTextureScale(float, float) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetTextureScale", __LINE__); }
    // The angle comes as a const reference here but by value in the overlay's SetRotate. An
    // override must repeat the parameter type exactly, as a by-value version is another function
    // and is refused by the override keyword.
    void SetTextureRotate(const TorvaneMath::CRadian&) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetTextureRotate", __LINE__); }
    TorvaneMath::CRadian GetTextureRotate() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::GetTextureRotate", __LINE__); }
    // Three arguments of one type and no getter for them in this class. A test that cares which
    // axis got which mode has to record the call and use three different modes.
    void SetTextureAddressingMode(TEXTURE_ADDRESSING_MODE, TEXTURE_ADDRESSING_MODE, TEXTURE_ADDRESSING_MODE) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetTextureAddressingMode", __LINE__); }
    void SetTextureBorderColour(const CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetTextureBorderColour", __LINE__); }
    CColourValue GetTextureBorderColour() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::GetTextureBorderColour", __LINE__); }
    // The detailed form of the colour operation. Its two sources share a type, as do its two
    // colours, so the compiler catches no swap within either pair; the simple form below has a
    // name of its own and a separate override.
    void SetColourOperationEx(LAYER_BLEND_OPERATION_EX, LAYER_BLEND_SOURCE, LAYER_BLEND_SOURCE, const CColourValue&, const CColourValue&, float) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetColourOperationEx", __LINE__); }
    void SetColourOperation(LAYER_BLEND_OPERATION) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetColourOperation", __LINE__); }
    // Read back as two factors through the getters that end in Src and Dest. Overriding the colour
    // operation alone does not cover this call, even if the component makes the two one after the
    // other.
    void SetColourOpMultipassFallback(SCENE_BLEND_FACTOR, SCENE_BLEND_FACTOR) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetColourOpMultipassFallback", __LINE__); }
    SCENE_BLEND_FACTOR GetColourBlendFallbackSrc() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::GetColourBlendFallbackSrc", __LINE__); }
    SCENE_BLEND_FACTOR GetColourBlendFallbackDest() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::GetColourBlendFallbackDest", __LINE__); }
    // Follows the shape of SetColourOperationEx, with floats in place of the two colours. That
    // leaves three floats in a row, which a recording double should keep apart by position.
    void SetAlphaOperation(LAYER_BLEND_OPERATION_EX, LAYER_BLEND_SOURCE, LAYER_BLEND_SOURCE, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetAlphaOperation", __LINE__); }
    void SetEnvironmentMap(bool, ENV_MAP_TYPE) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetEnvironmentMap", __LINE__); }
    // Scroll, rotation and transform animations are set by separate calls with no getter of their
    // own in this class. A test sees them only through a double that records them, and
    // RemoveAllEffects is the call that such a record should clear.
    void SetScrollAnimation(float, float) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetScrollAnimation", __LINE__); }
    void SetRotateAnimation(float) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetRotateAnimation", __LINE__); }
    // Ends in four floats of one type, after two enums that the compiler does tell apart. Distinct
    // values, such as 1, 2, 3 and 4, let a test confirm the order in which a component passes
    // them.
    void SetTransformAnimation(TEXTURE_TRANSFORM_TYPE, WAVE_FORM_TYPE, float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetTransformAnimation", __LINE__); }
    void RemoveAllEffects() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::RemoveAllEffects", __LINE__); }
    bool IsBlank() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::IsBlank", __LINE__); }
    // Takes no flag, so it marks the unit blank and offers no way back in its own signature. A
    // double that tracks the state has to decide which other setter, such as SetTextureName, makes
    // IsBlank answer false again.
    void SetBlank() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetBlank", __LINE__); }
    float GetAnimationDuration() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::GetAnimationDuration", __LINE__); }
    // Three overloads share this name: three options at once, one option for a given filter type,
    // and a preset. All of them report the same function text, so a failed test does not show by
    // that text which form the component used.
    void SetTextureFiltering(FILTER_OPTIONS, FILTER_OPTIONS, FILTER_OPTIONS) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetTextureFiltering", __LINE__); }
    void SetTextureFiltering(FILTER_TYPE, FILTER_OPTIONS) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetTextureFiltering", __LINE__); }
    void SetTextureFiltering(TEXTURE_FILTER_OPTIONS) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetTextureFiltering", __LINE__); }
    // Asks for one filter type at a time. A double that accepts the preset form has to expand it
    // into separate options before it can answer here, as no getter returns a
    // TEXTURE_FILTER_OPTIONS.
    FILTER_OPTIONS GetTextureFiltering(FILTER_TYPE) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::GetTextureFiltering", __LINE__); }
    void SetTextureAnisotropy(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetTextureAnisotropy", __LINE__); }
    unsigned int GetTextureAnisotropy() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::GetTextureAnisotropy", __LINE__); }
    bool HasViewRelativeTextureCoordinateGeneration() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::HasViewRelativeTextureCoordinateGeneration", __LINE__); }
    bool IsLoaded() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::IsLoaded", __LINE__); }
    // An alias is kept apart from the texture name. Overriding SetTextureName does not cover it,
    // and a component that uses aliases calls this method under its own reported name.
    void SetTextureNameAlias(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetTextureNameAlias", __LINE__); }
    std::string GetTextureNameAlias() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::GetTextureNameAlias", __LINE__); }
    void SetTextureMipmapBias(float) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetTextureMipmapBias", __LINE__); }
    float GetTextureMipmapBias() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::GetTextureMipmapBias", __LINE__); }
    // The unit gets a bare projector pointer, and RemoveProjector takes no argument, so a double
    // has to remember which projector is set. Holding a single pointer and clearing it on removal
    // is enough for GetProjector to answer.
    void SetProjector(IProjector*) override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::SetProjector", __LINE__); }
    IProjector* GetProjector() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::GetProjector", __LINE__); }
    void RemoveProjector() override { TestSupport::ThrowUnused("TorvaneApi::ITextureUnitState::RemoveProjector", __LINE__); }
};

// Base for texture doubles. Size, format, usage and loading are separate operations without shared
// state, so a double that describes even a small texture, say 4 by 2 pixels, must override each
// query that the component makes about it.
class CStubTexture : public TorvaneApi::ITexture
{
public:
    void SetTextureType(TEXTURE_TYPE) override { TestSupport::ThrowUnused("TorvaneApi::ITexture::SetTextureType", __LINE__); }
    TEXTURE_TYPE GetTextureType() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::GetTextureType", __LINE__); }
    // A separate question from GetTextureType. A double that answers both has to keep them in
    // agreement, since neither is worked out from the other here.
    bool IsPlainTwoDimensional() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::IsPlainTwoDimensional", __LINE__); }
    unsigned int GetNumMipmaps() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::GetNumMipmaps", __LINE__); }
    // The setter sits beside a getter and a query for hardware generation, all independent. A
    // component that asks whether mipmaps are generated by hardware before it sets their number
    // needs two overrides.
    void SetNumMipmaps(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ITexture::SetNumMipmaps", __LINE__); }
    bool GetMipmapsHardwareGenerated() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::GetMipmapsHardwareGenerated", __LINE__); }
    float GetGamma() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::GetGamma", __LINE__); }
    void SetGamma(float) override { TestSupport::ThrowUnused("TorvaneApi::ITexture::SetGamma", __LINE__); }
    unsigned int GetHeight() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::GetHeight", __LINE__); }
    // GetWidth and GetSrcWidth are different functions and may give different answers for a
    // texture that was resized on load. A test of code that must use one of them can return 64
    // here and 60 there to see which was read.
    unsigned int GetWidth() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::GetWidth", __LINE__); }
    unsigned int GetDepth() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::GetDepth", __LINE__); }
    unsigned int GetSrcHeight() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::GetSrcHeight", __LINE__); }
    unsigned int GetSrcWidth() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::GetSrcWidth", __LINE__); }
    unsigned int GetSrcDepth() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::GetSrcDepth", __LINE__); }
    void SetHeight(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ITexture::SetHeight", __LINE__); }
    void SetWidth(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ITexture::SetWidth", __LINE__); }
    void SetDepth(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ITexture::SetDepth", __LINE__); }
    // Usage is a plain int and not an enum, in the getter and in the setter. The compiler accepts
    // any number, so a typing mistake in a test shows up only when the double compares the value.
    int GetUsage() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::GetUsage", __LINE__); }
    void SetUsage(int) override { TestSupport::ThrowUnused("TorvaneApi::ITexture::SetUsage", __LINE__); }
    // Creating and freeing internal resources are separate from Load and Unload below. A double
    // that counts loads does not notice these calls, which throw until they are overridden.
    void CreateInternalResources() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::CreateInternalResources", __LINE__); }
    void FreeInternalResources() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::FreeInternalResources", __LINE__); }
    // Throws without looking at the image, so the image double receives no calls. An override that
    // does read the image calls its size and format queries, and an image stub that lacks them
    // throws under "TorvaneApi::IImage::".
    void LoadImage(IImage*) override { TestSupport::ThrowUnused("TorvaneApi::ITexture::LoadImage", __LINE__); }
    // The target is another ITexture and may itself be a double. Its missing overrides then fail
    // with the same interface name as this object's, so the method part of the text has to show
    // which step went wrong.
    void CopyToTexture(ITexture*) override { TestSupport::ThrowUnused("TorvaneApi::ITexture::CopyToTexture", __LINE__); }
    PIXEL_FORMAT GetFormat() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::GetFormat", __LINE__); }
    void SetFormat(PIXEL_FORMAT) override { TestSupport::ThrowUnused("TorvaneApi::ITexture::SetFormat", __LINE__); }
    bool HasAlpha() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::HasAlpha", __LINE__); }
    unsigned int GetNumFaces() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::GetNumFaces", __LINE__); }
    void Load() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::Load", __LINE__); }
    // Reload is not built on Unload and Load here. A double that counts load cycles misses a
    // component's reload unless it overrides this method too.
    void Reload() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::Reload", __LINE__); }
    bool IsReloadable() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::IsReloadable", __LINE__); }
    bool IsManuallyLoaded() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::IsManuallyLoaded", __LINE__); }
    void Unload() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::Unload", __LINE__); }
    void Touch() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::Touch", __LINE__); }
    bool IsLoaded() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::IsLoaded", __LINE__); }
    std::string GetGroup() override { TestSupport::ThrowUnused("TorvaneApi::ITexture::GetGroup", __LINE__); }
    void ChangeGroupOwnership(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ITexture::ChangeGroupOwnership", __LINE__); }
    // A raw buffer and its size in bytes or elements, as the interface defines it. The stub does
    // not read the buffer; a recording double has to copy it during the call, because the caller
    // may free or reuse it afterwards.
    void WritePixelData(const void*, std::size_t) override { TestSupport::ThrowUnused("TorvaneApi::ITexture::WritePixelData", __LINE__); }
    // Four unsigned short values follow the image. A negative offset is converted before an
    // override runs, so with a 16-bit short -1 becomes 65535 and looks like a far position instead
    // of an error.
    void BlitFromImage(IImage*, unsigned short, unsigned short, unsigned short, unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::ITexture::BlitFromImage", __LINE__); }
    // The caller's buffer keeps its earlier contents when this throws. An override that fills it
    // must not write more than the size argument allows, as the buffer belongs to the component.
    void ReadPixelData(void*, std::size_t, unsigned short, unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::ITexture::ReadPixelData", __LINE__); }
};

// Base for image doubles. The methods that change the image return nothing, so a test sees their
// effect only if the double records the call or really alters pixels of its own.
class CStubImage : public TorvaneApi::IImage
{
public:
    void FlipAroundY() override { TestSupport::ThrowUnused("TorvaneApi::IImage::FlipAroundY", __LINE__); }
    void FlipAroundX() override { TestSupport::ThrowUnused("TorvaneApi::IImage::FlipAroundX", __LINE__); }
    // Takes two strings, where Load in the material, texture, program and compositor bases takes
    // nothing. Both have the same type, so a swap compiles, and a double should compare each of
    // them separately.
    void Load(const std::string&, const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IImage::Load", __LINE__); }
    // The signature does not show which of the two images is the source. A double that copies has
    // to follow the interface's direction, and may then call size and format queries on the other
    // image.
    void Copy(IImage*) override { TestSupport::ThrowUnused("TorvaneApi::IImage::Copy", __LINE__); }
    // No file is created before the exception. A double that should write one needs a path the
    // test controls, such as a file in the folder of a TempFolderTest.
    void Save(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IImage::Save", __LINE__); }
    unsigned int GetSize() override { TestSupport::ThrowUnused("TorvaneApi::IImage::GetSize", __LINE__); }
    unsigned int GetNumMipmaps() override { TestSupport::ThrowUnused("TorvaneApi::IImage::GetNumMipmaps", __LINE__); }
    unsigned int GetWidth() override { TestSupport::ThrowUnused("TorvaneApi::IImage::GetWidth", __LINE__); }
    unsigned int GetHeight() override { TestSupport::ThrowUnused("TorvaneApi::IImage::GetHeight", __LINE__); }
    unsigned int GetDepth() override { TestSupport::ThrowUnused("TorvaneApi::IImage::GetDepth", __LINE__); }
    unsigned int GetNumFaces() override { TestSupport::ThrowUnused("TorvaneApi::IImage::GetNumFaces", __LINE__); }
    // The row span is a separate answer from the width, since rows can be padded. A test can
    // return a span larger than the width, for example 8 for a width of 5, to see whether the
    // component steps by the right one.
    unsigned int GetRowSpan() override { TestSupport::ThrowUnused("TorvaneApi::IImage::GetRowSpan", __LINE__); }
    PIXEL_FORMAT GetFormat() override { TestSupport::ThrowUnused("TorvaneApi::IImage::GetFormat", __LINE__); }
    // Returns unsigned char, which a standard stream prints as a character and not as a number. A
    // test that writes the value into a message should convert it to int first.
    unsigned char GetBPP() override { TestSupport::ThrowUnused("TorvaneApi::IImage::GetBPP", __LINE__); }
    bool GetHasAlpha() override { TestSupport::ThrowUnused("TorvaneApi::IImage::GetHasAlpha", __LINE__); }
    // Three int coordinates, so negative ones reach an override unchanged, unlike in the unsigned
    // short methods. The override has to check both ends of the range before it indexes an array.
    CColourValue GetColourAt(int, int, int) override { TestSupport::ThrowUnused("TorvaneApi::IImage::GetColourAt", __LINE__); }
    // The new size is unsigned short while GetWidth and GetHeight return unsigned int. Larger
    // sizes are cut down on the way in: with a 16-bit short, 65537 arrives as 1.
    void Resize(unsigned short, unsigned short, IMAGE_FILTER) override { TestSupport::ThrowUnused("TorvaneApi::IImage::Resize", __LINE__); }
};

// Base for GPU program doubles. The source can be given as a file or as text, and the program then
// has a type, a syntax code, animation flags and a load state, none of which the stub ties
// together.
class CStubGPUProgram : public TorvaneApi::IGPUProgram
{
public:
    // A source file and a source text are set and read by separate pairs. An override of this
    // setter does not read the file; if the component asks for GetSource afterwards, the double
    // has to provide the text itself.
    void SetSourceFile(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::SetSourceFile", __LINE__); }
    void SetSource(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::SetSource", __LINE__); }
    std::string GetSyntaxCode() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::GetSyntaxCode", __LINE__); }
    void SetSyntaxCode(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::SetSyntaxCode", __LINE__); }
    std::string GetSourceFile() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::GetSourceFile", __LINE__); }
    std::string GetSource() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::GetSource", __LINE__); }
    void SetType(GPU_PROGRAM_TYPE) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::SetType", __LINE__); }
    GPU_PROGRAM_TYPE GetType() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::GetType", __LINE__); }
    // A refusal for lack of support has to be staged by an override that returns false. Left
    // alone, the exception ends the component's check before it can take its unsupported branch.
    bool IsSupported() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::IsSupported", __LINE__); }
    void SetSkeletalAnimationIncluded(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::SetSkeletalAnimationIncluded", __LINE__); }
    bool IsSkeletalAnimationIncluded() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::IsSkeletalAnimationIncluded", __LINE__); }
    void SetMorphAnimationIncluded(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::SetMorphAnimationIncluded", __LINE__); }
    // Takes a number, while the skeletal and morph setters take a flag. Passing true compiles and
    // arrives as 1, so a double that stores the value can derive IsPoseAnimationIncluded from it
    // as "not 0".
    void SetPoseAnimationIncluded(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::SetPoseAnimationIncluded", __LINE__); }
    bool IsMorphAnimationIncluded() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::IsMorphAnimationIncluded", __LINE__); }
    bool IsPoseAnimationIncluded() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::IsPoseAnimationIncluded", __LINE__); }
    unsigned short GetNumberOfPosesIncluded() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::GetNumberOfPosesIncluded", __LINE__); }
    // HasDefaultParameters is a separate query. A double that answers true there has to return a
    // usable object here, and one that answers false must expect that some callers come here all
    // the same.
    IGPUProgramParameters* GetDefaultParameters() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::GetDefaultParameters", __LINE__); }
    bool HasDefaultParameters() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::HasDefaultParameters", __LINE__); }
    // The words are ordered differently in setter and getter: SetSurfaceAndPassLightStates and
    // GetPassSurfaceAndLightStates. A search for one spelling does not find the other, and the
    // reported texts differ in the same way.
    void SetSurfaceAndPassLightStates(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::SetSurfaceAndPassLightStates", __LINE__); }
    bool GetPassSurfaceAndLightStates() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::GetPassSurfaceAndLightStates", __LINE__); }
    std::string GetLanguage() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::GetLanguage", __LINE__); }
    void Load() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::Load", __LINE__); }
    void Reload() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::Reload", __LINE__); }
    bool IsReloadable() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::IsReloadable", __LINE__); }
    bool IsManuallyLoaded() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::IsManuallyLoaded", __LINE__); }
    void Unload() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::Unload", __LINE__); }
    void Touch() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::Touch", __LINE__); }
    bool IsLoaded() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::IsLoaded", __LINE__); }
    std::string GetGroup() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::GetGroup", __LINE__); }
    void ChangeGroupOwnership(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::ChangeGroupOwnership", __LINE__); }
    // Not the same as GetDefaultParameters: the name asks for a new object. A double that hands
    // the same instance to two callers lets one caller's constants show up at the other.
    IGPUProgramParameters* CreateParameters() override { TestSupport::ThrowUnused("TorvaneApi::IGPUProgram::CreateParameters", __LINE__); }
};

// Base for compositor doubles. It covers counting and removing techniques and the load state;
// unlike in the material base, no method here returns a technique, so a double need not supply
// technique objects.
class CStubCompositor : public TorvaneApi::ICompositor
{
public:
    // Index and counts are unsigned int here and unsigned short in the material. An override
    // copied from a material double has to be widened before it compiles.
    void RemoveTechnique(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ICompositor::RemoveTechnique", __LINE__); }
    unsigned int GetNumTechniques() override { TestSupport::ThrowUnused("TorvaneApi::ICompositor::GetNumTechniques", __LINE__); }
    void RemoveAllTechniques() override { TestSupport::ThrowUnused("TorvaneApi::ICompositor::RemoveAllTechniques", __LINE__); }
    unsigned int GetNumSupportedTechniques() override { TestSupport::ThrowUnused("TorvaneApi::ICompositor::GetNumSupportedTechniques", __LINE__); }
    void Load() override { TestSupport::ThrowUnused("TorvaneApi::ICompositor::Load", __LINE__); }
    void Reload() override { TestSupport::ThrowUnused("TorvaneApi::ICompositor::Reload", __LINE__); }
    bool IsReloadable() override { TestSupport::ThrowUnused("TorvaneApi::ICompositor::IsReloadable", __LINE__); }
    // Begins with a small letter, unlike IsManuallyLoaded in the material, texture and program
    // bases. The override must keep this case to match the interface, and the reported function
    // text has it too.
    bool isManuallyLoaded() override { TestSupport::ThrowUnused("TorvaneApi::ICompositor::isManuallyLoaded", __LINE__); }
    // Keeps no loaded flag, so a double that wants IsLoaded to answer false after this call has to
    // reset a member of its own. Reload and Touch stay separate and still throw.
    void Unload() override { TestSupport::ThrowUnused("TorvaneApi::ICompositor::Unload", __LINE__); }
    void Touch() override { TestSupport::ThrowUnused("TorvaneApi::ICompositor::Touch", __LINE__); }
    bool IsLoaded() override { TestSupport::ThrowUnused("TorvaneApi::ICompositor::IsLoaded", __LINE__); }
    std::string GetGroup() override { TestSupport::ThrowUnused("TorvaneApi::ICompositor::GetGroup", __LINE__); }
    void ChangeGroupOwnership(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ICompositor::ChangeGroupOwnership", __LINE__); }
};

// Base for render texture doubles. The reported names say ITextureRenderTarget and not
// IRenderTexture, so a test that expects a failure from, say, GetWidth has to compare with
// "TorvaneApi::ITextureRenderTarget::GetWidth".
class CStubRenderTexture : public TorvaneApi::IRenderTexture
{
public:
    void WriteContentsToFile(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::WriteContentsToFile", __LINE__); }
    // The three references keep whatever the caller had in them, since the exception comes before
    // any assignment. GetWidth, GetHeight and GetColourDepth ask for single values and need their
    // own overrides.
    void GetMetrics(unsigned int&, unsigned int&, unsigned int&) override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::GetMetrics", __LINE__); }
    unsigned int GetWidth() override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::GetWidth", __LINE__); }
    unsigned int GetHeight() override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::GetHeight", __LINE__); }
    unsigned int GetColourDepth() override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::GetColourDepth", __LINE__); }
    void Update() override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::Update", __LINE__); }
    // Returns a raw viewport pointer that the component may go on to configure. An override has to
    // supply an IViewport double that lives at least as long as the render texture double is in
    // use.
    IViewport* AddViewport(ICamera*, int, float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::AddViewport", __LINE__); }
    unsigned short GetNumViewports() override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::GetNumViewports", __LINE__); }
    IViewport* GetViewport(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::GetViewport", __LINE__); }
    // Takes a signed int where GetViewport takes unsigned short, so the two arguments need not
    // mean the same thing. -1 reaches this method as -1, but GetViewport receives it as 65535 with
    // a 16-bit short.
    void RemoveViewport(int) override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::RemoveViewport", __LINE__); }
    void RemoveAllViewports() override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::RemoveAllViewports", __LINE__); }
    // Gives four floats through references, while the single getters below return one each. A
    // double that serves both should fill them from the same members, so that the last and average
    // rates agree whichever way they are read.
    void GetStatistics(float&, float&, float&, float&) override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::GetStatistics", __LINE__); }
    float GetLastFPS() override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::GetLastFPS", __LINE__); }
    float GetAverageFPS() override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::GetAverageFPS", __LINE__); }
    float GetBestFPS() override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::GetBestFPS", __LINE__); }
    float GetWorstFPS() override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::GetWorstFPS", __LINE__); }
    float GetBestFrameTime() override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::GetBestFrameTime", __LINE__); }
    float GetWorstFrameTime() override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::GetWorstFrameTime", __LINE__); }
    void ResetStatistics() override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::ResetStatistics", __LINE__); }
    // The result goes through an untyped pointer. An override has to write exactly the type the
    // caller expects for that attribute, as the compiler cannot check it and a larger type would
    // overwrite the caller's memory.
    void GetCustomAttribute(const std::string&, void*) override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::GetCustomAttribute", __LINE__); }
    void RemoveAllListeners() override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::RemoveAllListeners", __LINE__); }
    void SetPriority(unsigned char) override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::SetPriority", __LINE__); }
    unsigned char GetPriority() override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::GetPriority", __LINE__); }
    bool IsActive() override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::IsActive", __LINE__); }
    // Active and auto-updated are two independent flags, each with its own query. A double that
    // switches a target off here does not thereby change what IsAutoUpdated answers.
    void SetActive(bool) override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::SetActive", __LINE__); }
    void SetAutoUpdated(bool) override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::SetAutoUpdated", __LINE__); }
    bool IsAutoUpdated() override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::IsAutoUpdated", __LINE__); }
    // The second string is a non-const reference, so a call with a string literal there does not
    // compile; the render window's method of this name takes both strings by value and accepts
    // one.
    std::string WriteContentsToTimestampedFile(const std::string&, std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::WriteContentsToTimestampedFile", __LINE__); }
    bool RequiresTextureFlipping() override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::RequiresTextureFlipping", __LINE__); }
    unsigned int GetTriangleCount() override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::GetTriangleCount", __LINE__); }
    // Concerns a camera that another object removes. A double that remembers the camera given to
    // AddViewport should drop it here, or it keeps a pointer to an object that may be deleted.
    void NotifyCameraRemoved(ICamera*) override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::NotifyCameraRemoved", __LINE__); }
    bool IsPrimary() override { TestSupport::ThrowUnused("TorvaneApi::ITextureRenderTarget::IsPrimary", __LINE__); }
};

// Base for overlay doubles. An overlay is moved, turned and scaled as a whole and gives access to
// its elements by name or position; the elements are separate doubles, so a component that changes
// a caption through an overlay needs overrides in both.
class CStubOverlay : public TorvaneApi::IOverlay
{
public:
    IGraphicsInterface* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::GetParent", __LINE__); }
    void Show() override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::Show", __LINE__); }
    // Hiding is a typical clean-up step. If a component does it in a destructor and the exception
    // escapes, the program ends through std::terminate and not with an ordinary test failure.
    void Hide() override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::Hide", __LINE__); }
    bool IsVisible() override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::IsVisible", __LINE__); }
    int GetZOrder() override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::GetZOrder", __LINE__); }
    void SetScroll(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::SetScroll", __LINE__); }
    float GetScrollX() override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::GetScrollX", __LINE__); }
    float GetScrollY() override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::GetScrollY", __LINE__); }
    // Stands beside SetScroll with the same arguments. Going by the names, one moves by an amount
    // and the other to a position: after SetScroll(1, 0), a Scroll(2, 0) in a double that keeps
    // state gives GetScrollX 3.
    void Scroll(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::Scroll", __LINE__); }
    void SetRotate(TorvaneMath::CRadian) override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::SetRotate", __LINE__); }
    TorvaneMath::CRadian GetRotate() override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::GetRotate", __LINE__); }
    // The same pairing as for scrolling: SetRotate stores an angle and Rotate adds to it, so a
    // double that answers GetRotate needs one member that both of them change.
    void Rotate(TorvaneMath::CRadian) override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::Rotate", __LINE__); }
    void SetScale(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::SetScale", __LINE__); }
    float GetScaleX() override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::GetScaleX", __LINE__); }
    float GetScaleY() override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::GetScaleY", __LINE__); }
    // Looks an element up by two floats, not by name. The override decides whether a miss returns
    // null, and a test of a click beside every element has to provide that answer itself.
    IOverlayElement* GetElementAt(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::GetElementAt", __LINE__); }
    // Five lookups by string differ in the element type they return. A double that knows an
    // element under one name has to answer in the particular method the component calls, because
    // the others still throw.
    IOverlayElement* OverlayGetElement(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::OverlayGetElement", __LINE__); }
    IOverlayContainer* OverlayGetContainer(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::OverlayGetContainer", __LINE__); }
    IOverlayTextAreaElement* OverlayGetTextAreaElement(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::OverlayGetTextAreaElement", __LINE__); }
    IOverlayPanelElement* OverlayGetPanelElement(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::OverlayGetPanelElement", __LINE__); }
    IOverlayBorderPanelElement* OverlayGetBorderPanelElement(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::OverlayGetBorderPanelElement", __LINE__); }
    // Changes a text without handing out the element. A double that also returns the element
    // through OverlayGetElement has to pass the text on to it, or the two views of the caption
    // differ.
    void SetElementText(std::string, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::SetElementText", __LINE__); }
    // 2D elements are added as containers and 3D ones as nodes, each with a matching removal. The
    // element is given by pointer, so a recording double can compare addresses to check that the
    // same one is removed again.
    void Add2dElement(IOverlayContainer*) override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::Add2dElement", __LINE__); }
    void Remove2dElement(IOverlayContainer*) override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::Remove2dElement", __LINE__); }
    void Add3dElement(INode*) override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::Add3dElement", __LINE__); }
    void Remove3dElement(INode*) override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::Remove3dElement", __LINE__); }
    void Clear() override { TestSupport::ThrowUnused("TorvaneApi::IOverlay::Clear", __LINE__); }
};

// Base for panel doubles. The operations shared with other elements report IOverlayContainer and
// those from SetTiling on report IOverlayPanelElement, so an expected function text depends on
// which group the call belongs to.
class CStubOverlayPanelElement : public TorvaneApi::IOverlayPanelElement
{
public:
    IGraphicsInterface* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetParent", __LINE__); }
    void Show() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::Show", __LINE__); }
    void Hide() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::Hide", __LINE__); }
    // Enabled and visible are separate states with separate queries. Overriding Show and Hide does
    // not make SetEnabled or IsEnabled answer.
    void SetEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetEnabled", __LINE__); }
    bool IsVisible() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::IsVisible", __LINE__); }
    bool IsEnabled() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::IsEnabled", __LINE__); }
    // Width and height can arrive together here or singly through SetWidth and SetHeight. A double
    // that answers GetWidth correctly for both routes lets the three setters write the same two
    // members.
    void SetDimensions(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetDimensions", __LINE__); }
    void SetPosition(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetPosition", __LINE__); }
    void SetWidth(float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetWidth", __LINE__); }
    void SetHeight(float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetHeight", __LINE__); }
    void SetLeft(float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetLeft", __LINE__); }
    void SetTop(float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetTop", __LINE__); }
    float GetWidth() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetWidth", __LINE__); }
    float GetHeight() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetHeight", __LINE__); }
    float GetLeft() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetLeft", __LINE__); }
    float GetTop() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetTop", __LINE__); }
    void SetMaterialName(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetMaterialName", __LINE__); }
    std::string GetMaterialName() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetMaterialName", __LINE__); }
    // The narrow and wide captions are separate pairs of methods. A double that covers SetCaption
    // still throws when the component sets its text as a std::wstring, and no conversion between
    // the two is done here.
    void SetCaption(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetCaption", __LINE__); }
    void SetWideCaption(std::wstring) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetWideCaption", __LINE__); }
    std::string GetCaption() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetCaption", __LINE__); }
    std::wstring GetWideCaption() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetWideCaption", __LINE__); }
    void SetColour(const CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetColour", __LINE__); }
    CColourValue GetColour() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetColour", __LINE__); }
    // The metrics mode gives positions and sizes their unit, but the stub ties nothing to it. A
    // double that converts values must decide whether a change of mode alters the numbers it has
    // already stored.
    void SetMetricsMode(METRICS_MODE) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetMetricsMode", __LINE__); }
    METRICS_MODE GetMetricsMode() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetMetricsMode", __LINE__); }
    void SetHorizontalAllignement(HORIZONTAL_ALLIGNEMENT) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetHorizontalAllignement", __LINE__); }
    HORIZONTAL_ALLIGNEMENT GetHorizontalAllignement() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetHorizontalAllignement", __LINE__); }
    void SetVerticalAllignement(VERTICAL_ALLIGNEMENT) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetVerticalAllignement", __LINE__); }
    VERTICAL_ALLIGNEMENT GetVerticalAllignement() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetVerticalAllignement", __LINE__); }
    // The getters GetTileX and GetTileY take no argument, so they cannot ask for the value
    // belonging to a particular third argument. A double that records several calls has to keep
    // that argument in its own list.
    void SetTiling(float, float, unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayPanelElement::SetTiling", __LINE__); }
    float GetTileX() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayPanelElement::GetTileX", __LINE__); }
    float GetTileY() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayPanelElement::GetTileY", __LINE__); }
    void SetUV(float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayPanelElement::SetUV", __LINE__); }
    void SetTransparent(bool) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayPanelElement::SetTransparent", __LINE__); }
    bool GetTransparent() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayPanelElement::GetTransparent", __LINE__); }
    // The overload follows the static type of the pointer. A bare nullptr fits the three forms
    // equally well and does not compile, so a test that wants to pass null has to cast it to one
    // of the element types.
    void AddChild(IOverlayTextAreaElement*) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayPanelElement::AddChild", __LINE__); }
    void AddChild(IOverlayPanelElement*) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayPanelElement::AddChild", __LINE__); }
    void AddChild(IOverlayBorderPanelElement*) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayPanelElement::AddChild", __LINE__); }
    // Children are added by pointer but removed by a string. A double that keeps its children
    // needs to store the matching name with each pointer, as the pointer alone does not answer
    // this call.
    void RemoveChild(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayPanelElement::RemoveChild", __LINE__); }
};

// Base for bordered panel doubles. It derives from its own interface and not from
// CStubOverlayPanelElement, so overrides written for a plain panel are not inherited and have to
// be repeated here.
class CStubOverlayBorderPanelElement : public TorvaneApi::IOverlayBorderPanelElement
{
public:
    IGraphicsInterface* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetParent", __LINE__); }
    void Show() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::Show", __LINE__); }
    void Hide() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::Hide", __LINE__); }
    void SetEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetEnabled", __LINE__); }
    bool IsVisible() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::IsVisible", __LINE__); }
    bool IsEnabled() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::IsEnabled", __LINE__); }
    void SetDimensions(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetDimensions", __LINE__); }
    void SetPosition(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetPosition", __LINE__); }
    void SetWidth(float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetWidth", __LINE__); }
    void SetHeight(float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetHeight", __LINE__); }
    void SetLeft(float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetLeft", __LINE__); }
    void SetTop(float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetTop", __LINE__); }
    float GetWidth() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetWidth", __LINE__); }
    float GetHeight() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetHeight", __LINE__); }
    float GetLeft() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetLeft", __LINE__); }
    float GetTop() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetTop", __LINE__); }
    void SetMaterialName(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetMaterialName", __LINE__); }
    std::string GetMaterialName() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetMaterialName", __LINE__); }
    void SetCaption(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetCaption", __LINE__); }
    void SetWideCaption(std::wstring) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetWideCaption", __LINE__); }
    std::string GetCaption() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetCaption", __LINE__); }
    std::wstring GetWideCaption() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetWideCaption", __LINE__); }
    void SetColour(const CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetColour", __LINE__); }
    CColourValue GetColour() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetColour", __LINE__); }
    void SetMetricsMode(METRICS_MODE) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetMetricsMode", __LINE__); }
    METRICS_MODE GetMetricsMode() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetMetricsMode", __LINE__); }
    void SetHorizontalAllignement(HORIZONTAL_ALLIGNEMENT) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetHorizontalAllignement", __LINE__); }
    HORIZONTAL_ALLIGNEMENT GetHorizontalAllignement() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetHorizontalAllignement", __LINE__); }
    void SetVerticalAllignement(VERTICAL_ALLIGNEMENT) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::SetVerticalAllignement", __LINE__); }
    VERTICAL_ALLIGNEMENT GetVerticalAllignement() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayContainer::GetVerticalAllignement", __LINE__); }
    // From here on the reported names change from IOverlayContainer to IOverlayBorderPanelElement.
    // The tiling operations have the same names as in the plain panel, and the interface part of
    // the text tells the two kinds of panel apart.
    void SetTiling(float, float, unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::SetTiling", __LINE__); }
    float GetTileX() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::GetTileX", __LINE__); }
    float GetTileY() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::GetTileY", __LINE__); }
    void SetUV(float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::SetUV", __LINE__); }
    void SetTransparent(bool) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::SetTransparent", __LINE__); }
    bool GetTransparent() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::GetTransparent", __LINE__); }
    void AddChild(IOverlayTextAreaElement*) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::AddChild", __LINE__); }
    void AddChild(IOverlayPanelElement*) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::AddChild", __LINE__); }
    void AddChild(IOverlayBorderPanelElement*) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::AddChild", __LINE__); }
    void RemoveChild(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::RemoveChild", __LINE__); }
    // Four sizes go in together and come back one at a time. With distinct values, such as 1, 2, 3
    // and 4, a test sees whether a component has exchanged two sides.
    void SetBorderSize(float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::SetBorderSize", __LINE__); }
    float GetBorderLeftSize() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::GetBorderLeftSize", __LINE__); }
    float GetBorderRightSize() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::GetBorderRightSize", __LINE__); }
    float GetBorderTopSize() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::GetBorderTopSize", __LINE__); }
    float GetBorderBottomSize() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::GetBorderBottomSize", __LINE__); }
    // The border has a material name apart from the one given to SetMaterialName. This class has
    // no getter for it, so a test can check it only through a double that records the call.
    void SetBorderMaterialName(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::SetBorderMaterialName", __LINE__); }
    // The eight border pieces, four corners and four sides, are set by one method each. A
    // component that styles a whole border calls them all, and a double that lacks one of them
    // throws at that piece.
    void SetTopLeftBorderUV(float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::SetTopLeftBorderUV", __LINE__); }
    void SetTopRightBorderUV(float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::SetTopRightBorderUV", __LINE__); }
    void SetTopBorderUV(float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::SetTopBorderUV", __LINE__); }
    void SetLeftBorderUV(float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::SetLeftBorderUV", __LINE__); }
    void SetRightBorderUV(float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::SetRightBorderUV", __LINE__); }
    void SetBottomLeftBorderUV(float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::SetBottomLeftBorderUV", __LINE__); }
    void SetBottomRightBorderUV(float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::SetBottomRightBorderUV", __LINE__); }
    void SetBottomBorderUV(float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayBorderPanelElement::SetBottomBorderUV", __LINE__); }
};

// Base for text area doubles. Here the shared element operations also report
// IOverlayTextAreaElement, unlike in the two panel bases, where the same calls are named after
// IOverlayContainer.
class CStubOverlayTextAreaElement : public TorvaneApi::IOverlayTextAreaElement
{
public:
    IGraphicsInterface* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::GetParent", __LINE__); }
    void Show() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::Show", __LINE__); }
    void Hide() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::Hide", __LINE__); }
    void SetEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::SetEnabled", __LINE__); }
    bool IsVisible() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::IsVisible", __LINE__); }
    bool IsEnabled() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::IsEnabled", __LINE__); }
    void SetDimensions(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::SetDimensions", __LINE__); }
    void SetPosition(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::SetPosition", __LINE__); }
    void SetWidth(float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::SetWidth", __LINE__); }
    void SetHeight(float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::SetHeight", __LINE__); }
    void SetLeft(float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::SetLeft", __LINE__); }
    void SetTop(float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::SetTop", __LINE__); }
    float GetWidth() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::GetWidth", __LINE__); }
    float GetHeight() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::GetHeight", __LINE__); }
    float GetLeft() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::GetLeft", __LINE__); }
    float GetTop() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::GetTop", __LINE__); }
    void SetMaterialName(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::SetMaterialName", __LINE__); }
    std::string GetMaterialName() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::GetMaterialName", __LINE__); }
    // Stores no text, so a component that compares GetCaption with a new text before setting it
    // needs both overrides. The wide pair remains separate, as in the panels.
    void SetCaption(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::SetCaption", __LINE__); }
    void SetWideCaption(std::wstring) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::SetWideCaption", __LINE__); }
    std::string GetCaption() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::GetCaption", __LINE__); }
    std::wstring GetWideCaption() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::GetWideCaption", __LINE__); }
    void SetColour(const CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::SetColour", __LINE__); }
    CColourValue GetColour() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::GetColour", __LINE__); }
    void SetMetricsMode(METRICS_MODE) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::SetMetricsMode", __LINE__); }
    METRICS_MODE GetMetricsMode() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::GetMetricsMode", __LINE__); }
    void SetHorizontalAllignement(HORIZONTAL_ALLIGNEMENT) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::SetHorizontalAllignement", __LINE__); }
    HORIZONTAL_ALLIGNEMENT GetHorizontalAllignement() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::GetHorizontalAllignement", __LINE__); }
    void SetVerticalAllignement(VERTICAL_ALLIGNEMENT) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::SetVerticalAllignement", __LINE__); }
    VERTICAL_ALLIGNEMENT GetVerticalAllignement() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::GetVerticalAllignement", __LINE__); }
    // Character height and space width are independent of the element's own height and width. A
    // double that answers GetHeight does not thereby answer GetCharHeight.
    void SetCharHeight(float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::SetCharHeight", __LINE__); }
    float GetCharHeight() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::GetCharHeight", __LINE__); }
    void SetSpaceWidth(float) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::SetSpaceWidth", __LINE__); }
    float GetSpaceWidth() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::GetSpaceWidth", __LINE__); }
    // The font is given by name, and nothing here checks that such a font exists. A test of an
    // unknown font has to make its own override fail.
    void SetFontName(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::SetFontName", __LINE__); }
    std::string GetFontName() override { TestSupport::ThrowUnused("TorvaneApi::IOverlayTextAreaElement::GetFontName", __LINE__); }
};

// Base for render window doubles. It offers much the same target operations as CStubRenderTexture
// but reports them as IRenderWindow, and some signatures differ, so overrides cannot be moved
// between the two without checking them.
class CStubRenderWindow : public TorvaneApi::IRenderWindow
{
public:
    IGraphicsInterface* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::GetParent", __LINE__); }
    // Written with a small s, while the query is IsFullScreen with a capital one. Both spellings
    // come from the interface and appear unchanged in the reported texts.
    void SetFullscreen(bool, unsigned int, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::SetFullscreen", __LINE__); }
    void Resize(unsigned int, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::Resize", __LINE__); }
    void WindowMovedOrResized() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::WindowMovedOrResized", __LINE__); }
    // Takes signed values, so a window position left of or above the origin arrives as it is.
    // Resize takes unsigned ones, where -1 turns into the largest unsigned int.
    void Reposition(int, int) override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::Reposition", __LINE__); }
    bool IsVisible() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::IsVisible", __LINE__); }
    // Visible, active and closed are three separate questions. A component may ask several of them
    // before it draws a frame, and the first one that the double does not answer ends the call.
    bool IsActive() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::IsActive", __LINE__); }
    bool IsClosed() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::IsClosed", __LINE__); }
    bool IsPrimary() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::IsPrimary", __LINE__); }
    void SwapBuffers(bool) override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::SwapBuffers", __LINE__); }
    void Update(bool) override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::Update", __LINE__); }
    // The form without an argument does not lead to Update(bool). A double that counts frames has
    // to override both if the component may call either, and can let one call the other to keep a
    // single count.
    void Update() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::Update", __LINE__); }
    bool IsFullScreen() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::IsFullScreen", __LINE__); }
    // Fills three unsigned int and two int references, two more than the render texture's method.
    // The caller's variables must have exactly these types, since a non-const reference does not
    // bind to a converted value.
    void GetMetrics(unsigned int&, unsigned int&, unsigned int&, int&, int&) override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::GetMetrics", __LINE__); }
    unsigned int GetWidth() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::GetWidth", __LINE__); }
    unsigned int GetHeight() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::GetHeight", __LINE__); }
    unsigned int GetColourDepth() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::GetColourDepth", __LINE__); }
    IViewport* AddViewport(ICamera*, int, float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::AddViewport", __LINE__); }
    unsigned short GetNumViewports() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::GetNumViewports", __LINE__); }
    IViewport* GetViewport(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::GetViewport", __LINE__); }
    void RemoveViewport(int) override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::RemoveViewport", __LINE__); }
    // Viewports are often cleared when a component shuts down, so a double that covers AddViewport
    // usually needs this or RemoveViewport as well, or the test passes its checks and then fails
    // in the clean-up.
    void RemoveAllViewports() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::RemoveAllViewports", __LINE__); }
    void GetStatistics(float&, float&, float&, float&) override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::GetStatistics", __LINE__); }
    float GetLastFPS() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::GetLastFPS", __LINE__); }
    float GetAverageFPS() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::GetAverageFPS", __LINE__); }
    float GetBestFPS() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::GetBestFPS", __LINE__); }
    float GetWorstFPS() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::GetWorstFPS", __LINE__); }
    float GetBestFrameTime() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::GetBestFrameTime", __LINE__); }
    float GetWorstFrameTime() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::GetWorstFrameTime", __LINE__); }
    // The statistics are read in several ways but reset in one. A double that keeps numbers has to
    // clear the ones behind GetStatistics and those behind the single getters here.
    void ResetStatistics() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::ResetStatistics", __LINE__); }
    void SetPriority(unsigned char) override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::SetPriority", __LINE__); }
    unsigned char GetPriority() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::GetPriority", __LINE__); }
    void SetActive(bool) override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::SetActive", __LINE__); }
    void SetAutoUpdated(bool) override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::SetAutoUpdated", __LINE__); }
    bool IsAutoUpdated() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::IsAutoUpdated", __LINE__); }
    void WriteContentsToFile(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::WriteContentsToFile", __LINE__); }
    // Both strings come by value, so the caller's texts are not changed and a file name can come
    // back only as the result. The render texture's version has a reference as its second argument
    // instead.
    std::string WriteContentsToTimestampedFile(std::string, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::WriteContentsToTimestampedFile", __LINE__); }
    bool RequiresTextureFlipping() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::RequiresTextureFlipping", __LINE__); }
    unsigned int GetTriangleCount() override { TestSupport::ThrowUnused("TorvaneApi::IRenderWindow::GetTriangleCount", __LINE__); }
};

}

#endif
