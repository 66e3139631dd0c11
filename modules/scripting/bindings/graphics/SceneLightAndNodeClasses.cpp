// Lights and scene nodes. Every entry calls the interface's operation of
// that name; each class lists the name and property accessors it offers
// itself.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/CoreEntries.h"
#include "scripting/bindings/DirectEntries.h"
#include "scripting/bindings/DirectLookups.h"
#include "scripting/bindings/graphics/SceneBindingParts.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/GraphicsSceneObjects.h>
#include <TorvaneApi/GraphicsShadows.h>
#include <TorvaneApi/PhysicsDynamicShape.h>

namespace Quillex
{

namespace
{

using luabind::class_;
using TorvaneApi::ILight;
using TorvaneApi::INode;
using TorvaneApi::TRANSFORM_SPACE;
using TorvaneMath::CMatrix3;
using TorvaneMath::CQuaternion;
using TorvaneMath::CRadian;
using TorvaneMath::CVector3;

/// Type, colours, attenuation, placement and spotlight cone of a light.
void DefLightShapeEntries(class_<ILight>& bound)
{
    // The strings are the names scripts call, so they belong to the script interface: a changed
    // string still compiles and fails only when a script makes the call. GetAttenuationLiniar is
    // therefore reached under exactly that spelling. Member pointers carry no default arguments,
    // so Lua has to pass each parameter the C++ signature declares.
    bound.def("GetName", &ILight::GetName)
        .def("SetType", &ILight::SetType)
        .def("SetDiffuseColour", &ILight::SetDiffuseColour)
        .def("GetDiffuseColour", &ILight::GetDiffuseColour)
        .def("SetSpecularColour", &ILight::SetSpecularColour)
        .def("GetSpecularColour", &ILight::GetSpecularColour)
        .def("SetAttenuation", &ILight::SetAttenuation)
        .def("GetAttenuationRange", &ILight::GetAttenuationRange)
        .def("GetAttenuationConstant", &ILight::GetAttenuationConstant)
        .def("GetAttenuationLiniar", &ILight::GetAttenuationLiniar)
        .def("GetAttenuationQuadric", &ILight::GetAttenuationQuadric)
        .def("SetPosition", &ILight::SetPosition)
        .def("SetDirection", &ILight::SetDirection)
        .def("GetPosition", &ILight::GetPosition)
        .def("GetDirection", &ILight::GetDirection)
        .def("SetSpotlightRange", &ILight::SetSpotlightRange)
        .def("GetSpotlightInnerAngle", &ILight::GetSpotlightInnerAngle)
        .def("GetSpotlightOuterAngle", &ILight::GetSpotlightOuterAngle)
        .def("GetSpotlightFalloff", &ILight::GetSpotlightFalloff)
        .def("GetAbsolutePosition", &ILight::GetAbsolutePosition)
        .def("GetAbsoluteDirection", &ILight::GetAbsoluteDirection);
}

/// Scene state, flags, power and shadows of a light.
void DefLightSceneEntries(class_<ILight>& bound)
{
    // A node handed out by GetParentNode needs its Lua class only when a script makes the call,
    // not when def runs. ILight can therefore be registered ahead of INode.
    bound.def("IsAttached", &ILight::IsAttached)
        .def("IsVisible", &ILight::IsVisible)
        .def("SetCastShadows", &ILight::SetCastShadows)
        .def("GetCastShadows", &ILight::GetCastShadows)
        .def("SetRenderingDistance", &ILight::SetRenderingDistance)
        .def("SetVisible", &ILight::SetVisible)
        .def("GetParentNode", &ILight::GetParentNode)
        .def("IsInScene", &ILight::IsInScene)
        .def("SetQueryFlags", &ILight::SetQueryFlags)
        .def("GetQueryFlags", &ILight::GetQueryFlags)
        .def("SetVisibilityFlags", &ILight::SetVisibilityFlags)
        .def("AddVisibilityFlags", &ILight::AddVisibilityFlags)
        .def("RemoveVisibilityFlags", &ILight::RemoveVisibilityFlags)
        .def("GetVisibilityFlags", &ILight::GetVisibilityFlags)
        .def("SetPowerScale", &ILight::SetPowerScale)
        .def("GetPowerScale", &ILight::GetPowerScale)
        .def("SetUniformShadowCameraSetup", &ILight::SetUniformShadowCameraSetup)
        .def("SetUniformFocusedShadowCameraSetup", &ILight::SetUniformFocusedShadowCameraSetup)
        .def("SetPlaneOptimalShadowCameraSetup", &ILight::SetPlaneOptimalShadowCameraSetup)
        .def("SetLISPSMShadowCameraSetup", &ILight::SetLISPSMShadowCameraSetup)
        .def("ResetShadowCameraSetup", &ILight::ResetShadowCameraSetup)
        .def("GetShadowFarDistance", &ILight::GetShadowFarDistance)
        .def("GetShadowFarDistanceSquared", &ILight::GetShadowFarDistanceSquared)
        .def("SetShadowFarDistance", &ILight::SetShadowFarDistance)
        .def("ResetShadowFarDistance", &ILight::ResetShadowFarDistance)
        .def("GetLightMask", &ILight::GetLightMask)
        .def("SetLightMask", &ILight::SetLightMask);
}

// Takes no lua_State because it only builds the description of the class. Nothing reaches Lua
// until BindSceneLightAndNodeClasses passes the returned object to luabind::module.
class_<ILight> LightClass()
{
    // The string is the class name Lua sees. The class_ names no base and no constructor is
    // defined here, so Lua inherits nothing and these entries give scripts no way to build a light
    // by calling ILight(). They work on lights that C++ hands them.
    class_<ILight> bound("ILight");
    // The helpers take the class by reference, so their entries collect in this one object and can
    // be split over several functions.
    DefLightShapeEntries(bound);
    DefLightSceneEntries(bound);
    // Without a base in class_, a class that skipped this call would lack these accessors in Lua
    // even where its C++ interface has them.
    DefPropertyValueEntries(bound);
    return bound;
}

/// The node's overloads, each picked by its parameter list.
namespace NodeOverloads
{
// DetachObject is overloaded, so its bare address names a whole set and def could not deduce a
// type from it. Casting to one of these typedefs picks one member. The match must be exact,
// including return type and constness, or the cast does not compile.
typedef void (INode::*DetachByIndex)(unsigned short);
typedef void (INode::*DetachByName)(const std::string&);
// Unlike the DetachObject forms, these return a node, so the script receives the child it removed.
typedef INode* (INode::*RemoveChildByIndex)(unsigned short);
typedef INode* (INode::*RemoveChildByName)(const std::string&);
// The two creating forms differ in length: three arguments with a name, two without. Both need
// position and orientation spelled out, as any C++ defaults are lost through the pointer.
typedef INode* (INode::*CreateNamedChild)(const std::string&, const CVector3&, const CQuaternion&);
typedef INode* (INode::*CreateChild)(const CVector3&, const CQuaternion&);
// Rotate is told apart by argument count: a quaternion and a space make two, an axis, an angle and
// a space make three.
typedef void (INode::*RotateByQuaternion)(const CQuaternion&, TRANSFORM_SPACE);
typedef void (INode::*RotateAboutAxis)(const CVector3&, const CRadian&, TRANSFORM_SPACE);
// The four Translate forms all differ in argument count, not counting the node: vector and space
// make 2, matrix, vector and space 3, three numbers and space 4, matrix, three numbers and space
// 5. A new form with one of these counts would have to be told apart by argument types.
typedef void (INode::*TranslateByVector)(const CVector3&, TRANSFORM_SPACE);
typedef void (INode::*TranslateByNumbers)(float, float, float, TRANSFORM_SPACE);
typedef void (INode::*TranslateAlongAxesByNumbers)(const CMatrix3&, float, float, float, TRANSFORM_SPACE);
typedef void (INode::*TranslateAlongAxesByVector)(const CMatrix3&, const CVector3&, TRANSFORM_SPACE);
// The same type as RemoveChildByIndex under another name. The member named inside the cast decides
// what is bound, while the typedef decides only which overload of it.
typedef INode* (INode::*ChildByIndex)(unsigned short);
typedef INode* (INode::*ChildByName)(const std::string&);
// Returns void where RemoveChild returns a node, so a script gets no handle to the destroyed child
// from this call.
typedef void (INode::*DestroyChildByName)(const std::string&);
typedef void (INode::*DestroyChildByIndex)(unsigned short);
}

/// What is attached to the node: the tests, the getters and the attaching.
void DefNodeAttachmentEntries(class_<INode>& bound)
{
    // The three families do not cover the same kinds. Billboard chains, ribbon trails and
    // renderable lines can be tested for and attached but have no GetAttached entry, and a dynamic
    // shape can be tested for and fetched but has no Attach entry. The entries for movable text,
    // and the general HasObjectAttached, are in DefNodeTransformEntries.
    bound.def("HasDynamicShapeAttached", &INode::HasDynamicShapeAttached)
        .def("HasMeshInstanceAttached", &INode::HasMeshInstanceAttached)
        .def("HasManualObjectAttached", &INode::HasManualObjectAttached)
        .def("HasParticleSystemAttached", &INode::HasParticleSystemAttached)
        .def("HasLightAttached", &INode::HasLightAttached)
        .def("HasBillboardSetAttached", &INode::HasBillboardSetAttached)
        .def("HasCameraAttached", &INode::HasCameraAttached)
        .def("HasProjectorAttached", &INode::HasProjectorAttached)
        .def("HasBillboardChainAttached", &INode::HasBillboardChainAttached)
        .def("HasRibbonTrailAttached", &INode::HasRibbonTrailAttached)
        .def("HasRenderableLineAttached", &INode::HasRenderableLineAttached)
        .def("GetAttachedDynamicShape", &INode::GetAttachedDynamicShape)
        .def("GetAttachedMeshInstance", &INode::GetAttachedMeshInstance)
        .def("GetAttachedManualObject", &INode::GetAttachedManualObject)
        .def("GetAttachedParticleSystem", &INode::GetAttachedParticleSystem)
        .def("GetAttachedLight", &INode::GetAttachedLight)
        .def("GetAttachedBillboardSet", &INode::GetAttachedBillboardSet)
        .def("GetAttachedCamera", &INode::GetAttachedCamera)
        .def("GetAttachedProjector", &INode::GetAttachedProjector)
        .def("AttachMeshInstance", &INode::AttachMeshInstance)
        .def("AttachManualObject", &INode::AttachManualObject)
        .def("AttachParticleSystem", &INode::AttachParticleSystem)
        .def("AttachLight", &INode::AttachLight)
        .def("AttachBillboardSet", &INode::AttachBillboardSet)
        .def("AttachCamera", &INode::AttachCamera)
        .def("AttachProjector", &INode::AttachProjector)
        .def("AttachBillboardChain", &INode::AttachBillboardChain)
        .def("AttachRibbonTrail", &INode::AttachRibbonTrail)
        .def("AttachRenderableLine", &INode::AttachRenderableLine);
}

/// Detaching, the children, and the first turning and placing entries.
void DefNodeHierarchyEntries(class_<INode>& bound)
{
    using namespace NodeOverloads;
    // Entries that share a string become overloads of one Lua function, and luabind picks one from
    // the arguments of each call. DetachObject(0) takes the index form and DetachObject("lamp")
    // the name form. Nodes returned by CreateChildNode carry no ownership policy, so collecting
    // the Lua value does not destroy the node.
    bound.def("DetachObject", static_cast<DetachByIndex>(&INode::DetachObject))
        .def("DetachObject", static_cast<DetachByName>(&INode::DetachObject))
        .def("DetachAllObjects", &INode::DetachAllObjects)
        .def("RemoveChild", static_cast<RemoveChildByIndex>(&INode::RemoveChild))
        .def("RemoveChild", static_cast<RemoveChildByName>(&INode::RemoveChild))
        .def("RemoveAllChildren", &INode::RemoveAllChildren)
        .def("ShowBoundingBox", &INode::ShowBoundingBox)
        .def("GetShowBoundingBox", &INode::GetShowBoundingBox)
        .def("CreateChildNode", static_cast<CreateNamedChild>(&INode::CreateChildNode))
        .def("CreateChildNode", static_cast<CreateChild>(&INode::CreateChildNode))
        .def("SetFixedAxis", &INode::SetFixedAxis)
        .def("Yaw", &INode::Yaw)
        .def("Pitch", &INode::Pitch)
        .def("Roll", &INode::Roll)
        .def("SetDirection", &INode::SetDirection)
        .def("SetPosition", &INode::SetPosition)
        .def("SetOrientation", &INode::SetOrientation)
        .def("SetScale", &INode::SetScale)
        .def("GetScale", &INode::GetScale)
        .def("GetPosition", &INode::GetPosition)
        .def("GetOrientation", &INode::GetOrientation)
        .def("LookAt", &INode::LookAt)
        .def("GetParent", &INode::GetParent)
        .def("SetVisible", &INode::SetVisible)
        .def("GetName", &INode::GetName)
        .def("Scale", &INode::Scale)
        .def("Rotate", static_cast<RotateByQuaternion>(&INode::Rotate))
        .def("Rotate", static_cast<RotateAboutAxis>(&INode::Rotate))
        .def("Translate", static_cast<TranslateByVector>(&INode::Translate))
        .def("AddChildNode", &INode::AddChildNode)
        .def("GetChildNode", static_cast<ChildByIndex>(&INode::GetChildNode))
        .def("GetChildNode", static_cast<ChildByName>(&INode::GetChildNode))
        .def("GetNodesCount", &INode::GetNodesCount);
}

/// Absolute placement, tracking, the remaining translations, the initial
/// state and the transforms.
void DefNodeTransformEntries(class_<INode>& bound)
{
    // GetFullTransform's 4x4 matrix has no Lua class: a call ends in
    // luabind's error for an unregistered class.
    using namespace NodeOverloads;
    // The three Translate forms here join the vector form from DefNodeHierarchyEntries, since both
    // helpers fill the same class object. In Lua they are one function with four overloads, so
    // dropping either helper would leave Translate incomplete.
    bound.def("GetAbsolutePosition", &INode::GetAbsolutePosition)
        .def("GetAbsoluteScale", &INode::GetAbsoluteScale)
        .def("GetAbsoluteOrientation", &INode::GetAbsoluteOrientation)
        .def("IsInSceneGraph", &INode::IsInSceneGraph)
        .def("SetFixedYawAxis", &INode::SetFixedYawAxis)
        .def("SetAutoTracking", &INode::SetAutoTracking)
        .def("GetAutoTrackTarget", &INode::GetAutoTrackTarget)
        .def("GetAutoTrackOffset", &INode::GetAutoTrackOffset)
        .def("GetAutoTrackLocalDirection", &INode::GetAutoTrackLocalDirection)
        .def("FlipVisibility", &INode::FlipVisibility)
        .def("ResetOrientation", &INode::ResetOrientation)
        .def("SetInheritScale", &INode::SetInheritScale)
        .def("GetInheritScale", &INode::GetInheritScale)
        .def("Translate", static_cast<TranslateByNumbers>(&INode::Translate))
        .def("Translate", static_cast<TranslateAlongAxesByNumbers>(&INode::Translate))
        .def("Translate", static_cast<TranslateAlongAxesByVector>(&INode::Translate))
        .def("RemoveAndDestroyChild", static_cast<DestroyChildByName>(&INode::RemoveAndDestroyChild))
        .def("RemoveAndDestroyChild", static_cast<DestroyChildByIndex>(&INode::RemoveAndDestroyChild))
        .def("GetWorldPosition", &INode::GetWorldPosition)
        .def("GetWorldOrientation", &INode::GetWorldOrientation)
        .def("SetInitialState", &INode::SetInitialState)
        .def("ResetToInitialState", &INode::ResetToInitialState)
        .def("GetInitialPosition", &INode::GetInitialPosition)
        .def("GetInitialOrientation", &INode::GetInitialOrientation)
        .def("GetInitialScale", &INode::GetInitialScale)
        .def("ForceUpdate", &INode::ForceUpdate)
        .def("UpdateBounds", &INode::UpdateBounds)
        .def("HasMovableTextAttached", &INode::HasMovableTextAttached)
        .def("GetAttachedMovableText", &INode::GetAttachedMovableText)
        .def("AttachMovableText", &INode::AttachMovableText)
        .def("GetLocalAxes", &INode::GetLocalAxes)
        .def("GetFullTransform", &INode::GetFullTransform)
        .def("HasObjectAttached", &INode::HasObjectAttached);
}

/// INode:SetPosition(vector) taken directly (see DirectEntries.h).
int SetNodePosition(lua_State* state)
{
    // The count includes the node, so exactly one argument may follow it. A call with more or
    // fewer skips the lookup, leaves node null and ends in CallBoundFunction.
    INode* node = lua_gettop(state) == 2 ? MutableObjectAt<INode>(state, 1) : nullptr;
    // The vector is looked up only once the node is known. A null node therefore gives a null
    // position too, and the single test below covers a wrong count, an unusable node and an
    // unusable vector.
    const CVector3* position = node != nullptr ? ValueAt<CVector3>(state, 2) : nullptr;
    // Nothing has been done to the node at this point, so the bound function can handle the call
    // from the start without the position being set twice.
    if (position == nullptr)
        return CallBoundFunction(state);
    // Both pointers are captured by value. This function leaves the arguments on the Lua stack, so
    // Lua cannot collect them while the call runs.
    return RunDirect(state, [node, position] {
        node->SetPosition(*position);
        // By the Lua C convention this is the number of results: a setter leaves none.
        return 0;
    });
}

/// INode:GetName() taken directly (see DirectEntries.h).
int GetNodeName(lua_State* state)
{
    // The node must be the only value on the stack. GetName("x") has a count of 2 and so goes to
    // the bound function.
    INode* node = lua_gettop(state) == 1 ? MutableObjectAt<INode>(state, 1) : nullptr;
    if (node == nullptr)
        return CallBoundFunction(state);
    // The state is captured here, unlike in SetNodePosition, because the body has to push a
    // result.
    return RunDirect(state, [state, node] {
        const std::string& name = node->GetName();
        // Passing the length keeps any zero bytes inside the name, which lua_pushstring would cut
        // at the first one. Lua makes its own copy, so the script's string stays valid if the node
        // is later renamed or destroyed.
        lua_pushlstring(state, name.data(), name.size());
        // One result, the string just pushed on top of the stack.
        return 1;
    });
}

class_<INode> NodeClass()
{
    // This name must match the "INode" strings given to EnableDirectLookups and UseDirectEntry.
    // They are plain text, so the compiler does not notice when one of them is renamed alone.
    class_<INode> bound("INode");
    DefNodeAttachmentEntries(bound);
    // SetPosition and GetName must stay listed in this helper although direct versions exist,
    // because SetNodePosition and GetNodeName pass on the calls they do not take themselves.
    DefNodeHierarchyEntries(bound);
    DefNodeTransformEntries(bound);
    DefPropertyValueEntries(bound);
    return bound;
}

}

// Expects a state on which luabind::open has already run, since luabind::module needs the tables
// that call creates.
void BindSceneLightAndNodeClasses(lua_State* state)
{
    // Called ahead of the registrations, so no entry bound below can be reached by a script before
    // the handler is in place.
    InstallBindingExceptionHandler();
    // A module without a name registers into the global table, so scripts see ILight as a global.
    luabind::module(state)[LightClass()];
    // Has to precede the direct entries below, which refer to this class and its members by name.
    luabind::module(state)[NodeClass()];
    // Scripts move and name nodes every frame (HasDirectLookups lists the class).
    EnableDirectLookups(state, "INode");
    // The entry stands for the whole Lua function of that name, so SetNodePosition must cope with
    // any arguments a script passes, not just with the form it handles directly.
    UseDirectEntry(state, "INode", "SetPosition", &SetNodePosition);
    UseDirectEntry(state, "INode", "GetName", &GetNodeName);
}

}
