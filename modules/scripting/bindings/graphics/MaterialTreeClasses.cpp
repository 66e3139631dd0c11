// Materials, techniques, passes and texture units. A material and its
// techniques are bound here; the pass and the texture unit, the two largest
// classes, in units of their own.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingCasts.h"
#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/CoreEntries.h"
#include "scripting/bindings/graphics/GraphicsBindingParts.h"
#include "scripting/bindings/graphics/MaterialTreeEntries.h"

#include <TorvaneApi/GraphicsResources.h>

#include <string>

namespace Quillex
{

namespace
{

using Core::CBase;
using luabind::class_;
using TorvaneApi::IMaterial;
using TorvaneApi::ITechnique;

// GetTechnique and GetNumLodLevels both come by index and by name, and the cast picks the form for
// each entry. A Lua number matches only the index and a Lua string only the name, so
// GetTechnique(0) looks up by position while GetTechnique("0") looks for a technique of that name.
// An index travels as an unsigned short, which holds 0 to 65535.
typedef ITechnique* (IMaterial::*TechniqueByIndex)(unsigned short);
typedef ITechnique* (IMaterial::*TechniqueByName)(const std::string&);
typedef unsigned short (IMaterial::*LodLevelsOfSchemeIndex)(unsigned short);
typedef unsigned short (IMaterial::*LodLevelsOfSchemeName)(const std::string&);

/// The techniques, their lookups and compiling.
void DefMaterialTechniqueEntries(class_<IMaterial>& bound)
{
    // CreateTechnique and the lookups carry no ownership policy, so the Lua value that stands for
    // the technique does not own it: collecting that value deletes nothing, and holding it does
    // not keep the technique alive after RemoveTechnique.
    bound.def("IsTransparent", &IMaterial::IsTransparent)
        .def("SetReceiveShadows", &IMaterial::SetReceiveShadows)
        .def("GetReceiveShadows", &IMaterial::GetReceiveShadows)
        .def("SetTransparencyCastsShadows", &IMaterial::SetTransparencyCastsShadows)
        .def("GetTransparencyCastsShadows", &IMaterial::GetTransparencyCastsShadows)
        .def("CreateTechnique", &IMaterial::CreateTechnique)
        .def("GetTechnique", static_cast<TechniqueByIndex>(&IMaterial::GetTechnique))
        .def("GetTechnique", static_cast<TechniqueByName>(&IMaterial::GetTechnique))
        .def("GetNumTechniques", &IMaterial::GetNumTechniques)
        .def("RemoveTechnique", &IMaterial::RemoveTechnique)
        .def("RemoveAllTechniques", &IMaterial::RemoveAllTechniques)
        .def("GetSupportedTechnique", &IMaterial::GetSupportedTechnique)
        .def("GetNumSupportedTechniques", &IMaterial::GetNumSupportedTechniques)
        .def("GetNumLodLevels", static_cast<LodLevelsOfSchemeIndex>(&IMaterial::GetNumLodLevels))
        .def("GetNumLodLevels", static_cast<LodLevelsOfSchemeName>(&IMaterial::GetNumLodLevels))
        .def("GetBestTechnique", &IMaterial::GetBestTechnique)
        .def("CopyDetailsTo", &IMaterial::CopyDetailsTo)
        .def("Compile", &IMaterial::Compile);
}

/// The LOD levels (a script can give the array only as nil, which the
/// material refuses for a non-zero count), the resource and its parameters.
void DefMaterialResourceEntries(class_<IMaterial>& bound)
{
    // GetName and Clone are bound from CBase because the class_ names no base to inherit them
    // from. There is no SetName in this list, unlike the technique's and the pass's.
    bound.def("SetLodLevels", &IMaterial::SetLodLevels)
        .def("GetLodIndex", &IMaterial::GetLodIndex)
        .def("GetLodIndexSquaredDepth", &IMaterial::GetLodIndexSquaredDepth)
        .def("Load", &IMaterial::Load)
        .def("Reload", &IMaterial::Reload)
        .def("IsReloadable", &IMaterial::IsReloadable)
        .def("IsManuallyLoaded", &IMaterial::IsManuallyLoaded)
        .def("Unload", &IMaterial::Unload)
        .def("GetSize", &IMaterial::GetSize)
        .def("GetName", &CBase::GetName)
        .def("IsLoaded", &IMaterial::IsLoaded)
        .def("SetParameter", &IMaterial::SetParameter)
        .def("GetParameter", &IMaterial::GetParameter)
        .def("Clone", &CBase::Clone);
}

// Joins the material's own lists with the two templates it shares with the technique, which are
// instantiated here for IMaterial.
class_<IMaterial> MaterialClass()
{
    class_<IMaterial> bound("IMaterial");
    DefMaterialTechniqueEntries(bound);
    // SetPointSize and SetShininess stand outside the shared colour list because that template
    // also serves the technique and the pass. Moved into it, they would have to exist on
    // ITechnique too, or the build would fail.
    bound.def("SetPointSize", &IMaterial::SetPointSize);
    DefColourSetterEntries(bound);
    bound.def("SetShininess", &IMaterial::SetShininess);
    DefEveryPassStateEntries(bound);
    DefMaterialResourceEntries(bound);
    DefPropertyValueEntries(bound);
    AddPointerCasts<IMaterial, CBase>(bound);
    return bound;
}

// As with GetTechnique, the type of the single argument chooses the form: a string goes to the
// name, a number to the index.
typedef TorvaneApi::IPass* (ITechnique::*PassByName)(const std::string&);
typedef TorvaneApi::IPass* (ITechnique::*PassByIndex)(unsigned short);

/// The passes and what the technique tells of its material.
void DefTechniquePassEntries(class_<ITechnique>& bound)
{
    // GetPass and CreatePass give an IPass, whose class is registered by BindPassClass and not
    // here. luabind looks it up when the result is converted, so it has to be registered by the
    // time a script makes the call, not when this list is built.
    bound.def("IsSupported", &ITechnique::IsSupported)
        .def("CreatePass", &ITechnique::CreatePass)
        .def("GetPass", static_cast<PassByName>(&ITechnique::GetPass))
        .def("GetPass", static_cast<PassByIndex>(&ITechnique::GetPass))
        .def("GetNumPasses", &ITechnique::GetNumPasses)
        .def("RemovePass", &ITechnique::RemovePass)
        .def("RemoveAllPasses", &ITechnique::RemoveAllPasses)
        .def("MovePass", &ITechnique::MovePass)
        .def("GetResourceGroup", &ITechnique::GetResourceGroup)
        .def("IsTransparent", &ITechnique::IsTransparent)
        .def("IsLoaded", &ITechnique::IsLoaded);
}

/// The LOD index, the scheme and the every-pass state the technique reports.
void DefTechniqueSchemeEntries(class_<ITechnique>& bound)
{
    // The depth and colour-write entries only read; the matching setters come from
    // DefEveryPassStateEntries.
    bound.def("SetLodIndex", &ITechnique::SetLodIndex)
        .def("GetLodIndex", &ITechnique::GetLodIndex)
        .def("SetSchemeName", &ITechnique::SetSchemeName)
        .def("GetSchemeName", &ITechnique::GetSchemeName)
        .def("IsDepthWriteEnabled", &ITechnique::IsDepthWriteEnabled)
        .def("IsDepthCheckEnabled", &ITechnique::IsDepthCheckEnabled)
        .def("HasColourWriteDisabled", &ITechnique::HasColourWriteDisabled)
        .def("SetName", &CBase::SetName)
        .def("GetName", &CBase::GetName);
}

class_<ITechnique> TechniqueClass()
{
    // Unlike the material, the technique adds nothing between the shared lists, so a setter added
    // to either template reaches scripts on both classes.
    class_<ITechnique> bound("ITechnique");
    DefTechniquePassEntries(bound);
    DefColourSetterEntries(bound);
    DefEveryPassStateEntries(bound);
    DefTechniqueSchemeEntries(bound);
    DefPropertyValueEntries(bound);
    AddPointerCasts<ITechnique, CBase>(bound);
    return bound;
}

}

// Registers the whole tree, so a script can go from GetTechnique to GetPass to GetTextureUnitState
// and find a class for each result. The order of the four is free, as long as all are done before
// such a script runs.
void BindMaterialTreeClasses(lua_State* state)
{
    // BindPassClass and BindTextureUnitStateClass do not make this call themselves; they leave it
    // to this function.
    InstallBindingExceptionHandler();
    luabind::module(state)[MaterialClass()];
    luabind::module(state)[TechniqueClass()];
    BindPassClass(state);
    BindTextureUnitStateClass(state);
}

}
