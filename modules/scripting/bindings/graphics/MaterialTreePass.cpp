// The passes of a material's techniques: their programs, colours, points,
// texture units and render state.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingCasts.h"
#include "scripting/bindings/CoreEntries.h"
#include "scripting/bindings/graphics/MaterialTreeEntries.h"

#include <TorvaneApi/GraphicsResources.h>

#include <string>

namespace Quillex
{

namespace
{

using Core::CBase;
using luabind::class_;
using TorvaneApi::IPass;
using TorvaneApi::ITextureUnitState;

/// The GPU programs the pass is drawn with, its place and its name.
void DefPassProgramEntries(class_<IPass>& bound)
{
    // The setters of the programs are plain entries with one form each, and scripts must give all
    // their arguments, since a member pointer drops any defaults. SetName and GetName come from
    // CBase, because the class_ names no base from which luabind could inherit them.
    bound.def("IsProgrammable", &IPass::IsProgrammable)
        .def("HasVertexProgram", &IPass::HasVertexProgram)
        .def("HasFragmentProgram", &IPass::HasFragmentProgram)
        .def("HasShadowCasterVertexProgram", &IPass::HasShadowCasterVertexProgram)
        .def("HasShadowReceiverVertexProgram", &IPass::HasShadowReceiverVertexProgram)
        .def("HasShadowReceiverFragmentProgram", &IPass::HasShadowReceiverFragmentProgram)
        .def("SetVertexProgram", &IPass::SetVertexProgram)
        .def("SetFragmentProgram", &IPass::SetFragmentProgram)
        .def("SetShadowCasterVertexProgram", &IPass::SetShadowCasterVertexProgram)
        .def("SetShadowReceiverVertexProgram", &IPass::SetShadowReceiverVertexProgram)
        .def("SetShadowReceiverFragmentProgram", &IPass::SetShadowReceiverFragmentProgram)
        .def("GetVertexProgram", &IPass::GetVertexProgram)
        .def("GetFragmentProgram", &IPass::GetFragmentProgram)
        .def("GetShadowCasterVertexProgram", &IPass::GetShadowCasterVertexProgram)
        .def("GetShadowReceiverVertexProgram", &IPass::GetShadowReceiverVertexProgram)
        .def("GetShadowReceiverFragmentProgram", &IPass::GetShadowReceiverFragmentProgram)
        .def("GetIndex", &IPass::GetIndex)
        .def("SetName", &CBase::SetName)
        .def("GetName", &CBase::GetName);
}

/// How points are drawn, then the colours read back.
void DefPassPointEntries(class_<IPass>& bound)
{
    // The colour readers are listed here because DefColourSetterEntries holds setters only, and
    // the material and the technique use that template as well. SetPointSize is likewise the
    // pass's own entry; the material binds its own separately.
    bound.def("GetPointSize", &IPass::GetPointSize)
        .def("SetPointSize", &IPass::SetPointSize)
        .def("SetPointSpritesEnabled", &IPass::SetPointSpritesEnabled)
        .def("GetPointSpritesEnabled", &IPass::GetPointSpritesEnabled)
        .def("SetPointAttenuation", &IPass::SetPointAttenuation)
        .def("IsPointAttenuationEnabled", &IPass::IsPointAttenuationEnabled)
        .def("GetPointAttenuationConstant", &IPass::GetPointAttenuationConstant)
        .def("GetPointAttenuationLinear", &IPass::GetPointAttenuationLinear)
        .def("GetPointAttenuationQuadratic", &IPass::GetPointAttenuationQuadratic)
        .def("SetPointMinSize", &IPass::SetPointMinSize)
        .def("GetPointMinSize", &IPass::GetPointMinSize)
        .def("SetPointMaxSize", &IPass::SetPointMaxSize)
        .def("GetPointMaxSize", &IPass::GetPointMaxSize)
        .def("GetAmbient", &IPass::GetAmbient)
        .def("GetDiffuse", &IPass::GetDiffuse)
        .def("GetSpecular", &IPass::GetSpecular)
        .def("GetSelfIllumination", &IPass::GetSelfIllumination)
        .def("GetShininess", &IPass::GetShininess);
}

// CreateTextureUnitState has a form with two arguments and one with none. A call with just a name,
// such as CreateTextureUnitState("stone.png"), fits neither and raises an error;
// CreateTextureUnitState("stone.png", 0) takes this one.
typedef ITextureUnitState* (IPass::*NewNamedUnit)(const std::string&, unsigned short);
// The form without arguments. Its return type is the same as the other's, so the parameter list
// alone tells the two casts apart.
typedef ITextureUnitState* (IPass::*NewEmptyUnit)();
// The lookups by index and by name both take one argument, so a script's choice rests on its type:
// a number reaches this form, a string the next.
typedef ITextureUnitState* (IPass::*UnitByIndex)(unsigned short);
typedef ITextureUnitState* (IPass::*UnitByName)(const std::string&);
// The same shape as the BlendByType inside DefEveryPassStateEntries. That one is local to the
// template and written for its Class parameter, so it cannot be used here.
typedef void (IPass::*BlendByType)(TorvaneApi::SCENE_BLEND_TYPE);

/// The texture units, then the blending by type (the pass's only one for
/// scripts) and the depth, colour, culling and lighting state.
void DefPassUnitEntries(class_<IPass>& bound)
{
    // The state setters are written out here instead of taken from DefEveryPassStateEntries,
    // because that template also binds the form of SetSceneBlending with two factors. On a
    // material SetSceneBlending(a, b) finds an entry, while on a pass it matches nothing and
    // raises an error. The template also lists SetTextureFiltering and SetTextureAnisotropy, which
    // this list does not. A render state added to the template reaches the material and the
    // technique only; for the pass it has to be added here as well.
    bound.def("CreateTextureUnitState", static_cast<NewNamedUnit>(&IPass::CreateTextureUnitState))
        .def("CreateTextureUnitState", static_cast<NewEmptyUnit>(&IPass::CreateTextureUnitState))
        .def("AddTextureUnitState", &IPass::AddTextureUnitState)
        .def("GetTextureUnitState", static_cast<UnitByIndex>(&IPass::GetTextureUnitState))
        .def("GetTextureUnitState", static_cast<UnitByName>(&IPass::GetTextureUnitState))
        .def("GetTextureUnitStateIndex", &IPass::GetTextureUnitStateIndex)
        .def("RemoveTextureUnitState", &IPass::RemoveTextureUnitState)
        .def("RemoveAllTextureUnitStates", &IPass::RemoveAllTextureUnitStates)
        .def("GetNumTextureUnitStates", &IPass::GetNumTextureUnitStates)
        .def("SetSceneBlending", static_cast<BlendByType>(&IPass::SetSceneBlending))
        .def("IsTransparent", &IPass::IsTransparent)
        .def("SetDepthCheckEnabled", &IPass::SetDepthCheckEnabled)
        .def("GetDepthCheckEnabled", &IPass::GetDepthCheckEnabled)
        .def("SetDepthWriteEnabled", &IPass::SetDepthWriteEnabled)
        .def("GetDepthWriteEnabled", &IPass::GetDepthWriteEnabled)
        .def("SetDepthFunction", &IPass::SetDepthFunction)
        .def("SetColourWriteEnabled", &IPass::SetColourWriteEnabled)
        .def("GetColourWriteEnabled", &IPass::GetColourWriteEnabled)
        .def("SetCullingMode", &IPass::SetCullingMode)
        .def("SetManualCullingMode", &IPass::SetManualCullingMode)
        .def("SetLightingEnabled", &IPass::SetLightingEnabled)
        .def("GetLightingEnabled", &IPass::GetLightingEnabled)
        .def("SetMaxSimultaneousLights", &IPass::SetMaxSimultaneousLights)
        .def("GetMaxSimultaneousLights", &IPass::GetMaxSimultaneousLights)
        .def("SetShadingMode", &IPass::SetShadingMode)
        .def("SetPolygonMode", &IPass::SetPolygonMode);
}

/// Fog, depth bias, alpha rejection, the runs per light and the programs'
/// parameters.
void DefPassFogAndLightEntries(class_<IPass>& bound)
{
    // SetFog and SetDepthBias are further names that the shared template gives the material and
    // the technique and that the pass lists for itself. If their parameters change in the
    // interface, these plain entries follow without an edit, and it is the scripts that must then
    // pass the new arguments.
    bound.def("SetFog", &IPass::SetFog)
        .def("GetFogOverride", &IPass::GetFogOverride)
        .def("GetFogColour", &IPass::GetFogColour)
        .def("GetFogStart", &IPass::GetFogStart)
        .def("GetFogEnd", &IPass::GetFogEnd)
        .def("GetFogDensity", &IPass::GetFogDensity)
        .def("SetDepthBias", &IPass::SetDepthBias)
        .def("SetAlphaRejectSettings", &IPass::SetAlphaRejectSettings)
        .def("SetAlphaRejectFunction", &IPass::SetAlphaRejectFunction)
        .def("SetAlphaRejectValue", &IPass::SetAlphaRejectValue)
        .def("GetAlphaRejectValue", &IPass::GetAlphaRejectValue)
        .def("SetIteratePerLight", &IPass::SetIteratePerLight)
        .def("GetIteratePerLight", &IPass::GetIteratePerLight)
        .def("GetRunOnlyForOneLightType", &IPass::GetRunOnlyForOneLightType)
        .def("SetLightCountPerIteration", &IPass::SetLightCountPerIteration)
        .def("GetLightCountPerIteration", &IPass::GetLightCountPerIteration)
        .def("SetStartLight", &IPass::SetStartLight)
        .def("GetStartLight", &IPass::GetStartLight)
        .def("GetDepthBiasConstant", &IPass::GetDepthBiasConstant)
        .def("GetDepthBiasSlopeScale", &IPass::GetDepthBiasSlopeScale)
        .def("GetFragmentProgramParameters", &IPass::GetFragmentProgramParameters)
        .def("GetVertexProgramParameters", &IPass::GetVertexProgramParameters);
}

// Builds the pass from its four lists, the shared colour setters, the property entries and the
// casts to CBase. All of them write into the same class_ through a reference, and the finished
// registration is handed back by value for module to take.
class_<IPass> PassClass()
{
    class_<IPass> bound("IPass");
    DefPassProgramEntries(bound);
    // The one render-state template the pass shares with the material and the technique. It needs
    // each setter in both the number form and the const reference form on IPass, or its casts do
    // not compile.
    DefColourSetterEntries(bound);
    DefPassPointEntries(bound);
    DefPassUnitEntries(bound);
    DefPassFogAndLightEntries(bound);
    DefPropertyValueEntries(bound);
    // The class_ names IPass alone, so this call is where CBase is tied to it as a type; the CBase
    // entries in the lists bind single operations and tell luabind nothing about the relation.
    AddPointerCasts<IPass, CBase>(bound);
    return bound;
}

}

// Makes IPass a global class of the state. Before this has run, a result of type IPass, such as
// that of the technique's GetPass, has no class to be converted to.
void BindPassClass(lua_State* state) { luabind::module(state)[PassClass()]; }

}
