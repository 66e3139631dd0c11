// Animation states and the per-mesh collections of them, Fresnel water
// surfaces and renderable lines.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/CoreEntries.h"
#include "scripting/bindings/graphics/BillboardBindingParts.h"
#include "scripting/bindings/graphics/BillboardEntries.h"

#include <Core/Eventable.h>
#include <TorvaneApi/GraphicsAnimations.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneApi/GraphicsSceneObjects.h>

namespace Quillex
{

namespace BillboardAnimationUnit
{

namespace
{

using luabind::class_;
using TorvaneApi::IAnimationsCollection;
using TorvaneApi::IAnimationState;
using TorvaneApi::IFresnelSurface;
using TorvaneApi::IRenderableLine;
using TorvaneMath::CVector3;

/// Playing: speed, time, length, weight, pausing.
void DefAnimationStatePlayEntries(class_<IAnimationState>& bound)
{
    // Each def pairs a Lua name with a member pointer, and the compiler checks only the pointer: a
    // name put beside some other member still builds, and the mix-up shows only when a script
    // calls it. A member pointer carries no C++ default arguments, so a script must pass every
    // parameter the member declares.
    bound.def("SetSpeed", &IAnimationState::SetSpeed)
        .def("GetSpeed", &IAnimationState::GetSpeed)
        .def("Start", &IAnimationState::Start)
        .def("Stop", &IAnimationState::Stop)
        .def("SetEnabled", &IAnimationState::SetEnabled)
        .def("AddTime", &IAnimationState::AddTime)
        .def("IsStarted", &IAnimationState::IsStarted)
        .def("IsEnabled", &IAnimationState::IsEnabled)
        .def("GetAnimationName", &IAnimationState::GetAnimationName)
        .def("GetTimePosition", &IAnimationState::GetTimePosition)
        .def("SetTimePosition", &IAnimationState::SetTimePosition)
        .def("GetLength", &IAnimationState::GetLength)
        .def("SetLength", &IAnimationState::SetLength)
        .def("GetWeight", &IAnimationState::GetWeight)
        .def("SetWeight", &IAnimationState::SetWeight)
        .def("GetAutomatic", &IAnimationState::GetAutomatic)
        .def("SetAutomatic", &IAnimationState::SetAutomatic)
        .def("SetPause", &IAnimationState::SetPause)
        .def("GetPause", &IAnimationState::GetPause);
}

/// The per-bone blend mask. Scripts can pass only nil for the mask data and
/// the mask list; the state refuses both with an engine error before Ogre
/// reads through the null pointer. The mask reaches scripts as an array.
void DefAnimationStateMaskEntries(class_<IAnimationState>& bound)
{
    // These members are bound by plain address, which compiles only while each name has a single
    // overload in IAnimationState. A second overload of one of them would make its address
    // ambiguous here and call for a cast such as the one AddPoint gets further down.
    bound.def("CreateBlendMask", &IAnimationState::CreateBlendMask)
        .def("DestroyBlendMask", &IAnimationState::DestroyBlendMask)
        .def("SetBlendMaskData", &IAnimationState::SetBlendMaskData)
        .def("SetBlendMask", &IAnimationState::SetBlendMask)
        .def("GetBlendMask", &IAnimationState::GetBlendMask)
        .def("HasBlendMask", &IAnimationState::HasBlendMask)
        .def("SetBlendMaskEntry", &IAnimationState::SetBlendMaskEntry)
        .def("GetBlendMaskEntry", &IAnimationState::GetBlendMaskEntry)
        .def("HasEnded", &IAnimationState::HasEnded);
}

/// The event the state sends and its frame tags (an array for scripts).
void DefAnimationStateEventEntries(class_<IAnimationState>& bound)
{
    // Scripts call these entries by the exact strings, so SetFramePerSecondReference and
    // GetFramesPerSecondReference keep their different spellings. No entry carries a lifetime
    // policy, so luabind does not keep an object passed to SetEventableInterface alive on the
    // state's behalf.
    bound.def("SetEventableInterface", &IAnimationState::SetEventableInterface)
        .def("GetEventable", &IAnimationState::GetEventable)
        .def("SetEventId", &IAnimationState::SetEventId)
        .def("GetEventId", &IAnimationState::GetEventId)
        .def("SendEvent", &IAnimationState::SendEvent)
        .def("InsertFrameTag", &IAnimationState::InsertFrameTag)
        .def("RemoveFrameTag", &IAnimationState::RemoveFrameTag)
        .def("GetFrameTagList", &IAnimationState::GetFrameTagList)
        .def("SetFramePerSecondReference", &IAnimationState::SetFramePerSecondReference)
        .def("GetFramesPerSecondReference", &IAnimationState::GetFramesPerSecondReference)
        .def("ReleaseFrameTags", &IAnimationState::ReleaseFrameTags);
}

// Builds one class_ object that the blocks above extend by reference, then returns it. It needs no
// lua_State because nothing reaches Lua yet: that happens when BindAnimationSurfaceAndLineClasses
// hands the result to luabind::module. No constructor is defined here, so a script cannot make a
// state by calling the class and has to get one from a bound call such as AnimationStateGet.
class_<IAnimationState> AnimationStateClass()
{
    class_<IAnimationState> bound("IAnimationState");
    DefAnimationStatePlayEntries(bound);
    DefAnimationStateMaskEntries(bound);
    DefAnimationStateEventEntries(bound);
    DefPropertyValueEntries(bound);
    return bound;
}

/// The list forms take and give arrays of states.
class_<IAnimationsCollection> AnimationsCollectionClass()
{
    class_<IAnimationsCollection> bound("IAnimationsCollection");
    // The one-state and list forms differ by a single letter, as in AnimationStateStartFadeIn and
    // AnimationStatesStartFadeIn. They are separate Lua names and not overloads, so luabind does
    // not move a call from one to the other by the type of its argument.
    bound.def("AnimationStateRegister", &IAnimationsCollection::AnimationStateRegister)
        .def("AnimationStateUnregister", &IAnimationsCollection::AnimationStateUnregister)
        .def("AnimationStateGet", &IAnimationsCollection::AnimationStateGet)
        .def("AnimationStateIsRegistered", &IAnimationsCollection::AnimationStateIsRegistered)
        .def("AnimationStatesStart", &IAnimationsCollection::AnimationStatesStart)
        .def("AnimationStatesStop", &IAnimationsCollection::AnimationStatesStop)
        .def("AnimationStateStartFadeIn", &IAnimationsCollection::AnimationStateStartFadeIn)
        .def("AnimationStateStartFadeOut", &IAnimationsCollection::AnimationStateStartFadeOut)
        .def("AnimationStateStartFadeInFadeOut", &IAnimationsCollection::AnimationStateStartFadeInFadeOut)
        .def("AnimationStatesStartFadeIn", &IAnimationsCollection::AnimationStatesStartFadeIn)
        .def("AnimationStatesStartFadeOut", &IAnimationsCollection::AnimationStatesStartFadeOut)
        .def("AnimationStatesStartFadeInFadeOut", &IAnimationsCollection::AnimationStatesStartFadeInFadeOut)
        .def("AnimationStateEnqueToStart", &IAnimationsCollection::AnimationStateEnqueToStart)
        .def("AnimationStateEnqueToStop", &IAnimationsCollection::AnimationStateEnqueToStop)
        .def("Pause", &IAnimationsCollection::Pause)
        .def("Resume", &IAnimationsCollection::Resume)
        .def("AnimationStateGetAll", &IAnimationsCollection::AnimationStateGetAll);
    DefPropertyValueEntries(bound);
    return bound;
}

// The class_ names no base class, so scripts see just what is listed here and what
// DefPropertyValueEntries adds. A member inherited in C++ stays out of their reach until it gets a
// def of its own, as GetName does.
class_<IFresnelSurface> FresnelSurfaceClass()
{
    class_<IFresnelSurface> bound("IFresnelSurface");
    // GetName is taken from Core::CBase but called on an IFresnelSurface, which works because the
    // surface converts to that base. GetParentNode is listed singly: DefPlacementEntries would
    // bring IsAttached and IsInScene along with it, and would compile only if the surface had all
    // three.
    bound.def("AddUnderSurfaceNode", &IFresnelSurface::AddUnderSurfaceNode)
        .def("AddAboveSurfaceNode", &IFresnelSurface::AddAboveSurfaceNode)
        .def("UpdateCustomParameterByIndex", &IFresnelSurface::UpdateCustomParameterByIndex)
        .def("GetUseUnderwater", &IFresnelSurface::GetUseUnderwater)
        .def("SetUseUnderwater", &IFresnelSurface::SetUseUnderwater)
        .def("Enable", &IFresnelSurface::Enable)
        .def("IsEnabled", &IFresnelSurface::IsEnabled)
        .def("GetName", &Core::CBase::GetName)
        .def("GetParentNode", &IFresnelSurface::GetParentNode)
        .def("SetMaterialName", &IFresnelSurface::SetMaterialName)
        .def("GetMaterialName", &IFresnelSurface::GetMaterialName)
        .def("SetFogMode", &IFresnelSurface::SetFogMode)
        .def("SetPlaneSize", &IFresnelSurface::SetPlaneSize)
        .def("GetPlaneSize", &IFresnelSurface::GetPlaneSize)
        .def("SetPosition", &IFresnelSurface::SetPosition)
        .def("GetPosition", &IFresnelSurface::GetPosition);
    DefPropertyValueEntries(bound);
    return bound;
}

// These types pick one AddPoint overload each in the casts below. A cast selects an overload only
// when the signature matches exactly, so CVector3 has to stay by value here for as long as the
// interface takes it by value; const CVector3& would not compile.
typedef void (IRenderableLine::*AddPointAtVector)(CVector3);
typedef void (IRenderableLine::*AddPointAtNumbers)(float, float, float);

/// Query flags, material, shadows and the shader parameters.
void DefRenderableLineLookEntries(class_<IRenderableLine>& bound)
{
    bound.def("SetQueryFlags", &IRenderableLine::SetQueryFlags)
        .def("AddQueryFlags", &IRenderableLine::AddQueryFlags)
        .def("RemoveQueryFlags", &IRenderableLine::RemoveQueryFlags)
        .def("GetQueryFlags", &IRenderableLine::GetQueryFlags)
        .def("SetDefaultQueryFlags", &IRenderableLine::SetDefaultQueryFlags)
        .def("GetDefaultQueryFlags", &IRenderableLine::GetDefaultQueryFlags)
        .def("GetMaterial", &IRenderableLine::GetMaterial)
        .def("GetNormaliseNormals", &IRenderableLine::GetNormaliseNormals)
        .def("SetCastsShadows", &IRenderableLine::SetCastsShadows)
        .def("GetCastsShadows", &IRenderableLine::GetCastsShadows)
        .def("SetCustomParameter", &IRenderableLine::SetCustomParameter)
        .def("GetCustomParameter", &IRenderableLine::GetCustomParameter);
}

// Mixes the line's own entries with the shared blocks of BillboardEntries.h. Those are templates
// that take the members from IRenderableLine itself, so a member missing from the interface, or
// overloaded there, stops the build at the block that names it.
class_<IRenderableLine> RenderableLineClass()
{
    class_<IRenderableLine> bound("IRenderableLine");
    // Two defs under one name make an overload set, and luabind chooses by the arguments of each
    // call. line:AddPoint(1, 2, 3) has three numbers and reaches the float form, while
    // line:AddPoint(v) with a CVector3 reaches the vector form.
    bound.def("AddPoint", static_cast<AddPointAtVector>(&IRenderableLine::AddPoint))
        .def("AddPoint", static_cast<AddPointAtNumbers>(&IRenderableLine::AddPoint))
        .def("GetPoint", &IRenderableLine::GetPoint)
        .def("GetNumPoints", &IRenderableLine::GetNumPoints)
        .def("Clear", &IRenderableLine::Clear)
        .def("Update", &IRenderableLine::Update);
    DefVisibilityFlagEntries(bound);
    DefPlacementEntries(bound);
    bound.def("SetVisible", &IRenderableLine::SetVisible)
        .def("GetVisible", &IRenderableLine::GetVisible)
        .def("IsVisible", &IRenderableLine::IsVisible);
    DefRenderingDistanceEntries(bound);
    // The render queue pair is bound by hand because DefRenderStateEntries holds more than these
    // two: it would also need the polygon mode and absolute placement members on the line, and
    // would show them to scripts.
    bound.def("GetRenderQueueGroup", &IRenderableLine::GetRenderQueueGroup)
        .def("SetRenderQueueGroup", &IRenderableLine::SetRenderQueueGroup);
    DefRenderableLineLookEntries(bound);
    DefPropertyValueEntries(bound);
    return bound;
}

}

}

// Registers the four classes of this unit in `state`. It does not install the exception handler
// itself but relies on BindGraphicsBillboardClasses, which does so before it calls this.
void BindAnimationSurfaceAndLineClasses(lua_State* state)
{
    // A module without a name puts its classes among the Lua globals, so scripts find this one as
    // IAnimationState. Each statement finishes registering its class before the next one is built.
    luabind::module(state)[BillboardAnimationUnit::AnimationStateClass()];
    luabind::module(state)[BillboardAnimationUnit::AnimationsCollectionClass()];
    luabind::module(state)[BillboardAnimationUnit::FresnelSurfaceClass()];
    luabind::module(state)[BillboardAnimationUnit::RenderableLineClass()];
}

}
