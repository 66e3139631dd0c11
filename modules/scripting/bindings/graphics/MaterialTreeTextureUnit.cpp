// The texture units of a pass: their textures and frames, coordinates,
// blending, animations and filtering.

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
using TorvaneApi::FILTER_OPTIONS;
using TorvaneApi::ITextureUnitState;

// The forms that take an array of names match only nil from a script; the
// unit refuses a missing array for a non-zero count itself.
typedef void (ITextureUnitState::*CubeFromOneName)(const std::string&, bool);
// No script class stands for a string array, so nil is all that fits this pointer.
// SetCubicTextureName("sky", true) goes to the form with one name, and SetCubicTextureName(nil,
// true) comes here, since nil does not match a string reference.
typedef void (ITextureUnitState::*CubeFromNames)(const std::string*, bool);
// A base name, a number of frames and a float. Both animated forms take three arguments, so the
// first one alone decides: a string comes here, nil goes to the array form.
typedef void (ITextureUnitState::*FramesFromBaseName)(const std::string&, unsigned int, float);
typedef void (ITextureUnitState::*FramesFromNames)(const std::string*, unsigned int, float);

/// The texture, its frames and its coordinates.
void DefUnitTextureEntries(class_<ITextureUnitState>& bound)
{
    // The casts are needed for the two overloaded names only. The remaining entries deduce their
    // type from the interface, and a frame number a script gives is passed on as it is, with no
    // range check in the binding.
    bound.def("GetTextureName", &ITextureUnitState::GetTextureName)
        .def("SetTextureName", &ITextureUnitState::SetTextureName)
        .def("SetCubicTextureName", static_cast<CubeFromOneName>(&ITextureUnitState::SetCubicTextureName))
        .def("SetCubicTextureName", static_cast<CubeFromNames>(&ITextureUnitState::SetCubicTextureName))
        .def("SetAnimatedTextureName", static_cast<FramesFromBaseName>(&ITextureUnitState::SetAnimatedTextureName))
        .def("SetAnimatedTextureName", static_cast<FramesFromNames>(&ITextureUnitState::SetAnimatedTextureName))
        .def("SetCurrentFrame", &ITextureUnitState::SetCurrentFrame)
        .def("GetCurrentFrame", &ITextureUnitState::GetCurrentFrame)
        .def("GetFrameTextureName", &ITextureUnitState::GetFrameTextureName)
        .def("SetFrameTextureName", &ITextureUnitState::SetFrameTextureName)
        .def("AddFrameTextureName", &ITextureUnitState::AddFrameTextureName)
        .def("DeleteFrameTextureName", &ITextureUnitState::DeleteFrameTextureName)
        .def("GetNumFrames", &ITextureUnitState::GetNumFrames)
        .def("IsCubic", &ITextureUnitState::IsCubic)
        .def("Is3D", &ITextureUnitState::Is3D)
        .def("GetTextureCoordSet", &ITextureUnitState::GetTextureCoordSet)
        .def("SetTextureCoordSet", &ITextureUnitState::SetTextureCoordSet);
}

/// Scrolling, scaling, rotating, addressing and the border colour.
void DefUnitTransformEntries(class_<ITextureUnitState>& bound)
{
    // Each name here stands for a single form. Should the interface gain a second
    // SetTextureBorderColour, for instance one that takes separate numbers, the bare pointer would
    // become ambiguous and need a typedef and a cast, as SetTextureFiltering has.
    bound.def("SetTextureScroll", &ITextureUnitState::SetTextureScroll)
        .def("SetTextureUScroll", &ITextureUnitState::SetTextureUScroll)
        .def("GetTextureUScroll", &ITextureUnitState::GetTextureUScroll)
        .def("SetTextureVScroll", &ITextureUnitState::SetTextureVScroll)
        .def("GetTextureVScroll", &ITextureUnitState::GetTextureVScroll)
        .def("SetTextureUScale", &ITextureUnitState::SetTextureUScale)
        .def("GetTextureUScale", &ITextureUnitState::GetTextureUScale)
        .def("SetTextureVScale", &ITextureUnitState::SetTextureVScale)
        .def("GetTextureVScale", &ITextureUnitState::GetTextureVScale)
        .def("SetTextureScale", &ITextureUnitState::SetTextureScale)
        .def("SetTextureRotate", &ITextureUnitState::SetTextureRotate)
        .def("GetTextureRotate", &ITextureUnitState::GetTextureRotate)
        .def("SetTextureAddressingMode", &ITextureUnitState::SetTextureAddressingMode)
        .def("SetTextureBorderColour", &ITextureUnitState::SetTextureBorderColour)
        .def("GetTextureBorderColour", &ITextureUnitState::GetTextureBorderColour);
}

/// The colour and alpha blending, environment mapping and the animations.
void DefUnitBlendEntries(class_<ITextureUnitState>& bound)
{
    // A script has to fill the whole parameter list of these operations, because defaults declared
    // in the interface are not part of a member pointer. Where a parameter is an enumeration,
    // luabind takes a plain Lua number for it and does not check that the number is one of its
    // values.
    bound.def("SetColourOperationEx", &ITextureUnitState::SetColourOperationEx)
        .def("SetColourOperation", &ITextureUnitState::SetColourOperation)
        .def("SetColourOpMultipassFallback", &ITextureUnitState::SetColourOpMultipassFallback)
        .def("SetAlphaOperation", &ITextureUnitState::SetAlphaOperation)
        .def("SetEnvironmentMap", &ITextureUnitState::SetEnvironmentMap)
        .def("SetScrollAnimation", &ITextureUnitState::SetScrollAnimation)
        .def("SetRotateAnimation", &ITextureUnitState::SetRotateAnimation)
        .def("SetTransformAnimation", &ITextureUnitState::SetTransformAnimation)
        .def("RemoveAllEffects", &ITextureUnitState::RemoveAllEffects)
        .def("IsBlank", &ITextureUnitState::IsBlank)
        .def("SetBlank", &ITextureUnitState::SetBlank)
        .def("GetAnimationDuration", &ITextureUnitState::GetAnimationDuration);
}

// The three filtering forms take one, two and three arguments, so the count alone decides. That
// matters because their parameters are all enumerations, which reach Lua as numbers and could not
// be told apart by type.
typedef void (ITextureUnitState::*FilterAll)(TorvaneApi::TEXTURE_FILTER_OPTIONS);
// With two numbers the first is read as the filter to set and the second as its option; swapping
// them still matches and raises no error.
typedef void (ITextureUnitState::*FilterOne)(TorvaneApi::FILTER_TYPE, FILTER_OPTIONS);
// Takes three options of the same type, so luabind cannot notice if a script gives them in the
// wrong order.
typedef void (ITextureUnitState::*FilterEach)(FILTER_OPTIONS, FILTER_OPTIONS, FILTER_OPTIONS);

/// The filtering (all filters at once, one filter, each filter), the
/// anisotropy, the name and alias and the mipmap bias.
void DefUnitFilterEntries(class_<ITextureUnitState>& bound)
{
    // SetTextureFiltering(a) reaches the first entry, SetTextureFiltering(a, b) the second and
    // SetTextureFiltering(a, b, c) the third; a call with none or four fits nothing and raises an
    // error. The material and the technique bind this name through a plain pointer, so they offer
    // scripts one form of it.
    bound.def("SetTextureFiltering", static_cast<FilterAll>(&ITextureUnitState::SetTextureFiltering))
        .def("SetTextureFiltering", static_cast<FilterOne>(&ITextureUnitState::SetTextureFiltering))
        .def("SetTextureFiltering", static_cast<FilterEach>(&ITextureUnitState::SetTextureFiltering))
        .def("SetTextureAnisotropy", &ITextureUnitState::SetTextureAnisotropy)
        .def("GetTextureAnisotropy", &ITextureUnitState::GetTextureAnisotropy)
        .def("HasViewRelativeTextureCoordinateGeneration",
             &ITextureUnitState::HasViewRelativeTextureCoordinateGeneration)
        .def("IsLoaded", &ITextureUnitState::IsLoaded)
        .def("SetName", &CBase::SetName)
        .def("GetName", &CBase::GetName)
        .def("SetTextureNameAlias", &ITextureUnitState::SetTextureNameAlias)
        .def("GetTextureNameAlias", &ITextureUnitState::GetTextureNameAlias)
        .def("SetTextureMipmapBias", &ITextureUnitState::SetTextureMipmapBias)
        .def("GetTextureMipmapBias", &ITextureUnitState::GetTextureMipmapBias);
}

// Puts the unit's four lists together with the property entries and the casts to CBase. It uses
// neither of the shared render-state templates, as their setters belong to the pass and the levels
// above it.
class_<ITextureUnitState> TextureUnitStateClass()
{
    class_<ITextureUnitState> bound("ITextureUnitState");
    DefUnitTextureEntries(bound);
    DefUnitTransformEntries(bound);
    DefUnitBlendEntries(bound);
    DefUnitFilterEntries(bound);
    DefPropertyValueEntries(bound);
    // SetName and GetName above are bound from CBase one by one; this call covers the relation
    // between the two types, which the class_ itself does not declare.
    AddPointerCasts<ITextureUnitState, CBase>(bound);
    return bound;
}

}

// Called last by BindMaterialTreeClasses. The pass's entries that give a texture unit can be
// registered before it, but calling them needs this class to be in place.
void BindTextureUnitStateClass(lua_State* state) { luabind::module(state)[TextureUnitStateClass()]; }

}
