#ifndef QUILLEX_BINDINGS_GRAPHICS_MATERIALTREEENTRIES_H
#define QUILLEX_BINDINGS_GRAPHICS_MATERIALTREEENTRIES_H

// What the classes of a material's tree share: a material and a technique
// set the render state of every pass below them with the operations a pass
// has for itself, so the three classes list the same colour setters and the
// material and the technique the same render-state setters. Each class
// declares these operations itself, so every entry binds the class's own
// virtual operation.

#include <luabind/class.hpp>

#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/GraphicsTypes.h>

struct lua_State;

namespace Quillex
{

/// Registers `IPass`.
void BindPassClass(lua_State* state);
/// Registers `ITextureUnitState`.
void BindTextureUnitStateClass(lua_State* state);

/// The colour setters, each as three or four numbers and then as a colour.
template <class Class>
void DefColourSetterEntries(luabind::class_<Class>& bound)
{
    typedef void (Class::*FromColour)(const TorvaneApi::CColourValue&);
    typedef void (Class::*FromRgb)(float, float, float);
    typedef void (Class::*FromRgba)(float, float, float, float);
    bound.def("SetAmbient", static_cast<FromRgb>(&Class::SetAmbient))
        .def("SetAmbient", static_cast<FromColour>(&Class::SetAmbient))
        .def("SetDiffuse", static_cast<FromRgba>(&Class::SetDiffuse))
        .def("SetDiffuse", static_cast<FromColour>(&Class::SetDiffuse))
        .def("SetSpecular", static_cast<FromRgba>(&Class::SetSpecular))
        .def("SetSpecular", static_cast<FromColour>(&Class::SetSpecular))
        .def("SetSelfIllumination", static_cast<FromRgb>(&Class::SetSelfIllumination))
        .def("SetSelfIllumination", static_cast<FromColour>(&Class::SetSelfIllumination));
}

/// The render-state setters a material and a technique apply to every pass,
/// from the depth test to the scene blending (a blend type, then two factors).
template <class Class>
void DefEveryPassStateEntries(luabind::class_<Class>& bound)
{
    typedef void (Class::*BlendByType)(TorvaneApi::SCENE_BLEND_TYPE);
    typedef void (Class::*BlendByFactors)(TorvaneApi::SCENE_BLEND_FACTOR, TorvaneApi::SCENE_BLEND_FACTOR);
    bound.def("SetDepthCheckEnabled", &Class::SetDepthCheckEnabled)
        .def("SetDepthWriteEnabled", &Class::SetDepthWriteEnabled)
        .def("SetDepthFunction", &Class::SetDepthFunction)
        .def("SetColourWriteEnabled", &Class::SetColourWriteEnabled)
        .def("SetCullingMode", &Class::SetCullingMode)
        .def("SetManualCullingMode", &Class::SetManualCullingMode)
        .def("SetLightingEnabled", &Class::SetLightingEnabled)
        .def("SetShadingMode", &Class::SetShadingMode)
        .def("SetFog", &Class::SetFog)
        .def("SetDepthBias", &Class::SetDepthBias)
        .def("SetTextureFiltering", &Class::SetTextureFiltering)
        .def("SetTextureAnisotropy", &Class::SetTextureAnisotropy)
        .def("SetSceneBlending", static_cast<BlendByType>(&Class::SetSceneBlending))
        .def("SetSceneBlending", static_cast<BlendByFactors>(&Class::SetSceneBlending));
}

}

#endif
