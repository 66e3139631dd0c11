// Billboards and their sets, trails and chains, animation states, Fresnel
// surfaces and lines. This unit holds the step and its first two classes;
// the others are bound by the parts it runs after them.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/CoreEntries.h"
#include "scripting/bindings/graphics/BillboardBindingParts.h"
#include "scripting/bindings/graphics/BillboardEntries.h"

#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/GraphicsResources.h>

namespace Quillex
{

namespace BillboardSetUnit
{

namespace
{

using luabind::class_;
using TorvaneApi::CColourValue;
using TorvaneApi::IBillboard;
using TorvaneApi::IBillboardSet;
using TorvaneMath::CRectangle;
using TorvaneMath::CVector3;

// SetPosition takes its vector by const reference, unlike IRenderableLine::AddPoint, which takes
// it by value. The casts below need the exact form, so these types cannot be shared or copied
// between interfaces without checking the declaration.
typedef void (IBillboard::*SetPositionFromVector)(const CVector3&);
typedef void (IBillboard::*SetPositionFromNumbers)(float, float, float);
typedef void (IBillboard::*SetRectFromNumbers)(float, float, float, float);
typedef void (IBillboard::*SetRectFromRectangle)(const CRectangle&);

// Describes a single billboard. No constructor is bound, so scripts get billboards from a set,
// through entries such as CreateBillboard, AddBillboard and GetBillboard.
class_<IBillboard> BillboardClass()
{
    class_<IBillboard> bound("IBillboard");
    // SetPosition and SetTexCoordRect are each bound twice, and the number of arguments tells the
    // forms apart: SetPosition takes one vector or three numbers, SetTexCoordRect one rectangle or
    // four numbers. Two numbers match neither form of either, and luabind raises a Lua error.
    bound.def("GetParent", &IBillboard::GetParent)
        .def("SetRotation", &IBillboard::SetRotation)
        .def("GetRotation", &IBillboard::GetRotation)
        .def("SetPosition", static_cast<SetPositionFromVector>(&IBillboard::SetPosition))
        .def("SetPosition", static_cast<SetPositionFromNumbers>(&IBillboard::SetPosition))
        .def("GetPosition", &IBillboard::GetPosition)
        .def("SetDimensions", &IBillboard::SetDimensions)
        .def("ResetDimensions", &IBillboard::ResetDimensions)
        .def("SetColour", &IBillboard::SetColour)
        .def("GetColour", &IBillboard::GetColour)
        .def("HasOwnDimensions", &IBillboard::HasOwnDimensions)
        .def("GetOwnWidth", &IBillboard::GetOwnWidth)
        .def("GetOwnHeight", &IBillboard::GetOwnHeight)
        .def("IsUsingTexCoordsRect", &IBillboard::IsUsingTexCoordsRect)
        .def("SetTexCoordIndex", &IBillboard::SetTexCoordIndex)
        .def("GetTexCoordIndex", &IBillboard::GetTexCoordIndex)
        .def("SetTexCoordRect", static_cast<SetRectFromNumbers>(&IBillboard::SetTexCoordRect))
        .def("SetTexCoordRect", static_cast<SetRectFromRectangle>(&IBillboard::SetTexCoordRect))
        .def("GetTexCoordRect", &IBillboard::GetTexCoordRect)
        .def("GetTexCoordRectLeft", &IBillboard::GetTexCoordRectLeft)
        .def("GetTexCoordRectTop", &IBillboard::GetTexCoordRectTop)
        .def("GetTexCoordRectRight", &IBillboard::GetTexCoordRectRight)
        .def("GetTexCoordRectBottom", &IBillboard::GetTexCoordRectBottom);
    DefPropertyValueEntries(bound);
    return bound;
}

/// The set's own look: size, material, facing, pool and texture layout.
void DefBillboardSetLookEntries(class_<IBillboardSet>& bound)
{
    // Every def returns the class_ it was called on, which lets the block run as one expression.
    // An entry can be added anywhere in the chain, but only the last one may carry the semicolon.
    bound.def("SetAutoExtend", &IBillboardSet::SetAutoExtend)
        .def("GetAutoExtend", &IBillboardSet::GetAutoExtend)
        .def("SetSortingEnabled", &IBillboardSet::SetSortingEnabled)
        .def("GetSortingEnabled", &IBillboardSet::GetSortingEnabled)
        .def("SetDefaultDimensions", &IBillboardSet::SetDefaultDimensions)
        .def("GetDefaultWidth", &IBillboardSet::GetDefaultWidth)
        .def("GetDefaultHeight", &IBillboardSet::GetDefaultHeight)
        .def("SetMaterialName", &IBillboardSet::SetMaterialName)
        .def("GetMaterialName", &IBillboardSet::GetMaterialName)
        .def("GetCullIndividually", &IBillboardSet::GetCullIndividually)
        .def("SetCullIndividually", &IBillboardSet::SetCullIndividually)
        .def("GetUseAccurateFacing", &IBillboardSet::GetUseAccurateFacing)
        .def("SetUseAccurateFacing", &IBillboardSet::SetUseAccurateFacing)
        .def("SetCommonDirection", &IBillboardSet::SetCommonDirection)
        .def("GetCommonDirection", &IBillboardSet::GetCommonDirection)
        .def("SetCommonUp", &IBillboardSet::SetCommonUp)
        .def("GetCommonUp", &IBillboardSet::GetCommonUp)
        .def("SetBillboardType", &IBillboardSet::SetBillboardType)
        .def("SetVisible", &IBillboardSet::SetVisible)
        .def("IsVisible", &IBillboardSet::IsVisible)
        .def("SetPoolSize", &IBillboardSet::SetPoolSize)
        .def("GetPoolSize", &IBillboardSet::GetPoolSize)
        .def("Clear", &IBillboardSet::Clear)
        .def("SetBillboardOrigin", &IBillboardSet::SetBillboardOrigin)
        .def("SetBillboardRotationType", &IBillboardSet::SetBillboardRotationType)
        .def("GetMaterial", &IBillboardSet::GetMaterial)
        .def("SetBillboardsInWorldSpace", &IBillboardSet::SetBillboardsInWorldSpace)
        // Scripts can pass only nil for the coordinates; the set refuses a
        // null array with an engine error before anything reads it.
        .def("SetTextureCoords", &IBillboardSet::SetTextureCoords)
        .def("SetTextureStacksAndSlices", &IBillboardSet::SetTextureStacksAndSlices)
        .def("SetPointRenderingEnabled", &IBillboardSet::SetPointRenderingEnabled);
}

// Both forms end with a colour that scripts must always give, since a member pointer cannot carry
// a default argument. Each returns a plain pointer, bound without an adopt policy, so Lua does not
// own the billboard and collecting the script's value does not delete it.
typedef TorvaneApi::IBillboard* (IBillboardSet::*AddAtVector)(const CVector3&, const CColourValue&);
typedef TorvaneApi::IBillboard* (IBillboardSet::*AddAtNumbers)(float, float, float, const CColourValue&);
// Both removal forms take one argument, so its type decides. RemoveBillboard(2) goes by index, and
// the binding passes the 2 on without shifting it from Lua's usual count from one. A billboard
// object goes to the pointer form, and so does nil, which arrives as a null pointer.
typedef void (IBillboardSet::*RemoveByIndex)(unsigned int);
typedef void (IBillboardSet::*RemoveByObject)(IBillboard*);

/// The set's billboards, one by one.
void DefBillboardSetMemberEntries(class_<IBillboardSet>& bound)
{
    bound.def("AddBillboard", static_cast<AddAtVector>(&IBillboardSet::AddBillboard))
        .def("AddBillboard", static_cast<AddAtNumbers>(&IBillboardSet::AddBillboard))
        .def("GetBillboard", &IBillboardSet::GetBillboard)
        .def("RemoveBillboard", static_cast<RemoveByIndex>(&IBillboardSet::RemoveBillboard))
        .def("RemoveBillboard", static_cast<RemoveByObject>(&IBillboardSet::RemoveBillboard));
}

// Assembles the set from its own two blocks and all five shared blocks of BillboardEntries.h.
// SetVisible and IsVisible come in with the look entries, so they are not listed here again.
class_<IBillboardSet> BillboardSetClass()
{
    class_<IBillboardSet> bound("IBillboardSet");
    bound.def("GetName", &Core::CBase::GetName);
    DefRenderingDistanceEntries(bound);
    bound.def("CreateBillboard", &IBillboardSet::CreateBillboard)
        .def("GetBillboardsNumber", &IBillboardSet::GetBillboardsNumber);
    DefBillboardSetLookEntries(bound);
    DefPlacementEntries(bound);
    DefVisibilityFlagEntries(bound);
    bound.def("SetCastShadows", &IBillboardSet::SetCastShadows).def("GetCastShadows", &IBillboardSet::GetCastShadows);
    DefBillboardSetMemberEntries(bound);
    DefRenderStateEntries(bound);
    DefLightMaskEntries(bound);
    DefPropertyValueEntries(bound);
    return bound;
}

}

}

// Entry point of the billboard step: it registers two classes itself and then runs both parts on
// the same state. All the classes become Lua globals under the names given to their class_
// objects.
void BindGraphicsBillboardClasses(lua_State* state)
{
    // Comes before the first registration, and neither part repeats it, so a part called on its
    // own would run without this set-up.
    InstallBindingExceptionHandler();
    luabind::module(state)[BillboardSetUnit::BillboardClass()];
    luabind::module(state)[BillboardSetUnit::BillboardSetClass()];
    // The parts come last but do not depend on the two classes above being registered already.
    // Their order matters only if two of them ever bind the same global name, where the later one
    // would replace the earlier.
    BindTrailAndChainClasses(state);
    BindAnimationSurfaceAndLineClasses(state);
}

}
