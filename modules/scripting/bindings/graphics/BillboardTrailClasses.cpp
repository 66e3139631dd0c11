// Ribbon trails, billboard chains and the elements of a chain.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/CoreEntries.h"
#include "scripting/bindings/graphics/BillboardBindingParts.h"
#include "scripting/bindings/graphics/BillboardEntries.h"

#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/GraphicsResources.h>

namespace Quillex
{

namespace BillboardTrailUnit
{

namespace
{

using luabind::class_;
using TorvaneApi::CColourValue;
using TorvaneApi::IBillboardChain;
using TorvaneApi::IBillboardChainElement;
using TorvaneApi::IRibbonTrail;
using TorvaneMath::CVector3;

/// The nodes and bones the trail follows; the lists reach scripts as arrays.
void DefRibbonTrailTrackEntries(class_<IRibbonTrail>& bound)
{
    // AddNode and AddBone carry no lifetime policy, so a trail's use of a node does not keep the
    // script's value for it from being collected, and collecting that value does not detach the
    // node from the trail.
    bound.def("AddNode", &IRibbonTrail::AddNode)
        .def("RemoveNode", &IRibbonTrail::RemoveNode)
        .def("AddBone", &IRibbonTrail::AddBone)
        .def("RemoveBone", &IRibbonTrail::RemoveBone)
        .def("GetAttachedNodes", &IRibbonTrail::GetAttachedNodes)
        .def("GetAttachedBones", &IRibbonTrail::GetAttachedBones);
}

/// Length, chains, per-chain colours and widths, texture and material.
void DefRibbonTrailLookEntries(class_<IRibbonTrail>& bound)
{
    // Some of these names differ from the chain's for like entries: the trail has
    // SetUseVertexColour and GetOtherTextureCoordStart where the chain has SetUseVertexColours and
    // GetOtherTextureCoordRangeStart. A script that handles both kinds of object has to call each
    // by its own spelling.
    bound.def("SetTrailLength", &IRibbonTrail::SetTrailLength)
        .def("GetTrailLength", &IRibbonTrail::GetTrailLength)
        .def("SetMaxChainElements", &IRibbonTrail::SetMaxChainElements)
        .def("SetNumberOfChains", &IRibbonTrail::SetNumberOfChains)
        .def("SetInitialColour", &IRibbonTrail::SetInitialColour)
        .def("GetInitialColour", &IRibbonTrail::GetInitialColour)
        .def("SetColourChange", &IRibbonTrail::SetColourChange)
        .def("SetInitialWidth", &IRibbonTrail::SetInitialWidth)
        .def("SetWidthChange", &IRibbonTrail::SetWidthChange)
        .def("GetInitialWidth", &IRibbonTrail::GetInitialWidth)
        .def("GetWidthChange", &IRibbonTrail::GetWidthChange)
        .def("GetColourChange", &IRibbonTrail::GetColourChange)
        .def("GetMaxChainElements", &IRibbonTrail::GetMaxChainElements)
        .def("GetNumberOfChains", &IRibbonTrail::GetNumberOfChains)
        .def("SetUseTextureCoords", &IRibbonTrail::SetUseTextureCoords)
        .def("GetUseTextureCoords", &IRibbonTrail::GetUseTextureCoords)
        .def("SetTextureCoordDirection", &IRibbonTrail::SetTextureCoordDirection)
        .def("SetOtherTextureCoordRange", &IRibbonTrail::SetOtherTextureCoordRange)
        .def("GetOtherTextureCoordStart", &IRibbonTrail::GetOtherTextureCoordStart)
        .def("GetOtherTextureCoordEnd", &IRibbonTrail::GetOtherTextureCoordEnd)
        .def("SetUseVertexColour", &IRibbonTrail::SetUseVertexColour)
        .def("SetMaterialName", &IRibbonTrail::SetMaterialName)
        .def("GetMaterialName", &IRibbonTrail::GetMaterialName)
        .def("SetDynamic", &IRibbonTrail::SetDynamic)
        .def("GetDynamic", &IRibbonTrail::GetDynamic)
        .def("GetMaterial", &IRibbonTrail::GetMaterial);
}

// Repeats many entries that the chain class has as well, since this class_ names no base and takes
// nothing over from IBillboardChain. For the same reason luabind does not accept a trail from a
// script where a bound function wants an IBillboardChain.
class_<IRibbonTrail> RibbonTrailClass()
{
    class_<IRibbonTrail> bound("IRibbonTrail");
    // The shared blocks deduce their Class parameter from `bound`, so this call binds
    // IRibbonTrail's own members. A name added to such a block appears in every class that calls
    // it and must exist in each of those interfaces.
    DefRenderingDistanceEntries(bound);
    DefRibbonTrailTrackEntries(bound);
    DefRibbonTrailLookEntries(bound);
    bound.def("GetName", &Core::CBase::GetName);
    DefPlacementEntries(bound);
    // Visibility stays outside the shared blocks because the getters differ: trails and chains
    // offer GetVisible, a billboard set offers IsVisible, and a renderable line offers both.
    bound.def("SetVisible", &IRibbonTrail::SetVisible).def("GetVisible", &IRibbonTrail::GetVisible);
    DefVisibilityFlagEntries(bound);
    DefRenderStateEntries(bound);
    DefLightMaskEntries(bound);
    DefPropertyValueEntries(bound);
    return bound;
}

/// Element count, chains, texture coordinates, colours and dynamism.
void DefBillboardChainLayoutEntries(class_<IBillboardChain>& bound)
{
    // Unlike the trail, the chain can also report its vertex colour switch, through
    // GetUseVertexColours. The names stand apart from the per-element entries in the next block,
    // which work on single elements and not on the layout of the whole chain.
    bound.def("SetMaxChainElements", &IBillboardChain::SetMaxChainElements)
        .def("GetMaxChainElements", &IBillboardChain::GetMaxChainElements)
        .def("SetNumberOfChains", &IBillboardChain::SetNumberOfChains)
        .def("GetNumberOfChains", &IBillboardChain::GetNumberOfChains)
        .def("SetUseTextureCoords", &IBillboardChain::SetUseTextureCoords)
        .def("GetUseTextureCoords", &IBillboardChain::GetUseTextureCoords)
        .def("SetTextureCoordDirection", &IBillboardChain::SetTextureCoordDirection)
        .def("SetOtherTextureCoordRange", &IBillboardChain::SetOtherTextureCoordRange)
        .def("GetOtherTextureCoordRangeStart", &IBillboardChain::GetOtherTextureCoordRangeStart)
        .def("GetOtherTextureCoordRangeEnd", &IBillboardChain::GetOtherTextureCoordRangeEnd)
        .def("SetUseVertexColours", &IBillboardChain::SetUseVertexColours)
        .def("GetUseVertexColours", &IBillboardChain::GetUseVertexColours)
        .def("SetDynamic", &IBillboardChain::SetDynamic)
        .def("GetDynamic", &IBillboardChain::GetDynamic);
}

// Selects the UpdateChainElement overload that takes an element's values one by one. The vector
// goes by value and the colour by const reference; both must mirror the interface exactly, or the
// cast in the block below finds no overload.
typedef void (IBillboardChain::*UpdateFromValues)(unsigned int, unsigned int, CVector3, float, float,
                                                  const CColourValue&);
typedef void (IBillboardChain::*UpdateFromElement)(unsigned int, unsigned int, IBillboardChainElement*);

/// The elements of each chain.
void DefBillboardChainElementEntries(class_<IBillboardChain>& bound)
{
    // Both UpdateChainElement forms begin with the same two unsigned numbers, so the rest of the
    // call decides. Six arguments, with a vector, two floats and a colour after the numbers, reach
    // the values form; three arguments, with an element last, reach the element form.
    bound.def("AddChainElement", &IBillboardChain::AddChainElement)
        .def("RemoveChainElement", &IBillboardChain::RemoveChainElement)
        .def("UpdateChainElement", static_cast<UpdateFromValues>(&IBillboardChain::UpdateChainElement))
        .def("UpdateChainElement", static_cast<UpdateFromElement>(&IBillboardChain::UpdateChainElement))
        .def("GetChainElement", &IBillboardChain::GetChainElement)
        .def("GetChainElementPosition", &IBillboardChain::GetChainElementPosition)
        .def("GetChainElementWidth", &IBillboardChain::GetChainElementWidth)
        .def("GetChainElementTexCoord", &IBillboardChain::GetChainElementTexCoord)
        .def("GetChainElementColour", &IBillboardChain::GetChainElementColour);
}

// Returns the finished description of the chain class without registering it. The order of the
// blocks does not affect scripts, because no name is bound by two of them; the only repeated name,
// UpdateChainElement, has both its forms in one block.
class_<IBillboardChain> BillboardChainClass()
{
    class_<IBillboardChain> bound("IBillboardChain");
    DefRenderingDistanceEntries(bound);
    DefBillboardChainLayoutEntries(bound);
    DefBillboardChainElementEntries(bound);
    bound.def("GetMaterialName", &IBillboardChain::GetMaterialName)
        .def("SetMaterialName", &IBillboardChain::SetMaterialName)
        .def("GetMaterial", &IBillboardChain::GetMaterial)
        .def("GetName", &Core::CBase::GetName);
    DefPlacementEntries(bound);
    bound.def("SetVisible", &IBillboardChain::SetVisible).def("GetVisible", &IBillboardChain::GetVisible);
    DefVisibilityFlagEntries(bound);
    DefRenderStateEntries(bound);
    bound.def("GetChainElementNum", &IBillboardChain::GetChainElementNum);
    DefLightMaskEntries(bound);
    DefPropertyValueEntries(bound);
    return bound;
}

// The element object that UpdateChainElement takes in its three-argument form. Its texture
// coordinate entries are spelt SetTextCoord and GetTextCoord, while the chain's reader is
// GetChainElementTexCoord, and scripts need each spelling as it stands.
class_<IBillboardChainElement> BillboardChainElementClass()
{
    class_<IBillboardChainElement> bound("IBillboardChainElement");
    bound.def("SetPosition", &IBillboardChainElement::SetPosition)
        .def("SetWidth", &IBillboardChainElement::SetWidth)
        .def("SetTextCoord", &IBillboardChainElement::SetTextCoord)
        .def("SetColour", &IBillboardChainElement::SetColour)
        .def("GetPosition", &IBillboardChainElement::GetPosition)
        .def("GetWidth", &IBillboardChainElement::GetWidth)
        .def("GetTextCoord", &IBillboardChainElement::GetTextCoord)
        .def("GetColour", &IBillboardChainElement::GetColour)
        .def("GetParent", &IBillboardChainElement::GetParent);
    DefPropertyValueEntries(bound);
    return bound;
}

}

}

// Second stage of the billboard step, run after the billboard and its set are bound and before the
// animation, surface and line classes. It counts on its caller to have installed the exception
// handler.
void BindTrailAndChainClasses(lua_State* state)
{
    luabind::module(state)[BillboardTrailUnit::RibbonTrailClass()];
    // The chain is registered before the element class that its entries mention. That works
    // because luabind looks up the class of an argument or result when a script makes the call, so
    // only the end of the whole registration matters.
    luabind::module(state)[BillboardTrailUnit::BillboardChainClass()];
    luabind::module(state)[BillboardTrailUnit::BillboardChainElementClass()];
}

}
