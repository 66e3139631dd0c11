// Particle systems with their emitters and affectors. Every entry calls the
// interface's operation of that name; Lua classes have no bases, so each
// class lists the name and property accessors it offers itself.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/CoreEntries.h"
#include "scripting/bindings/graphics/SceneBindingParts.h"

#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>

namespace Quillex
{

namespace
{

using luabind::class_;
using TorvaneApi::IParticleAffector;
using TorvaneApi::IParticleEmitter;
using TorvaneApi::IParticleSystem;

/// The emitters, affectors, quota, material and timing of a system.
void DefParticleSystemSetupEntries(class_<IParticleSystem>& bound)
{
    // GetNumEmiters keeps the spelling of the interface member, and scripts have to use it as
    // well. SetDefaultDimensions has two separate getters, GetDefaultWidth and GetDefaultHeight,
    // rather than one of a matching name. SetCullIndividually and SetBoundsAutoUpdated have no
    // getter in either helper, so a script that needs their state must remember what it set.
    bound.def("SetRenderingDistance", &IParticleSystem::SetRenderingDistance)
        .def("GetRenderingDistance", &IParticleSystem::GetRenderingDistance)
        .def("AddEmitter", &IParticleSystem::AddEmitter)
        .def("AddAffector", &IParticleSystem::AddAffector)
        .def("GetEmitter", &IParticleSystem::GetEmitter)
        .def("GetAffector", &IParticleSystem::GetAffector)
        .def("RemoveEmitter", &IParticleSystem::RemoveEmitter)
        .def("RemoveAffector", &IParticleSystem::RemoveAffector)
        .def("RemoveAllEmitters", &IParticleSystem::RemoveAllEmitters)
        .def("RemoveAllAffectors", &IParticleSystem::RemoveAllAffectors)
        .def("GetNumEmiters", &IParticleSystem::GetNumEmiters)
        .def("GetNumAffectors", &IParticleSystem::GetNumAffectors)
        .def("GetParticleQuota", &IParticleSystem::GetParticleQuota)
        .def("SetParticleQuota", &IParticleSystem::SetParticleQuota)
        .def("SetMaterialName", &IParticleSystem::SetMaterialName)
        .def("GetMaterialName", &IParticleSystem::GetMaterialName)
        .def("GetName", &IParticleSystem::GetName)
        .def("FastForward", &IParticleSystem::FastForward)
        .def("SetSpeedFactor", &IParticleSystem::SetSpeedFactor)
        .def("GetSpeedFactor", &IParticleSystem::GetSpeedFactor)
        .def("SetDefaultDimensions", &IParticleSystem::SetDefaultDimensions)
        .def("SetCullIndividually", &IParticleSystem::SetCullIndividually)
        .def("Clear", &IParticleSystem::Clear)
        .def("GetParticleNumber", &IParticleSystem::GetParticleNumber)
        .def("SetIterationInterval", &IParticleSystem::SetIterationInterval)
        .def("GetIterationInterval", &IParticleSystem::GetIterationInterval)
        .def("SetNonVisibleUpdateTimeout", &IParticleSystem::SetNonVisibleUpdateTimeout)
        .def("GetNonVisibleUpdateTimeout", &IParticleSystem::GetNonVisibleUpdateTimeout)
        .def("GetDefaultWidth", &IParticleSystem::GetDefaultWidth)
        .def("GetDefaultHeight", &IParticleSystem::GetDefaultHeight)
        .def("SetSortingEnabled", &IParticleSystem::SetSortingEnabled)
        .def("GetSortingEnabled", &IParticleSystem::GetSortingEnabled)
        .def("SetBoundsAutoUpdated", &IParticleSystem::SetBoundsAutoUpdated)
        .def("SetKeepParticlesInLocalSpace", &IParticleSystem::SetKeepParticlesInLocalSpace)
        .def("GetKeepParticlesInLocalSpace", &IParticleSystem::GetKeepParticlesInLocalSpace);
}

/// The scene state, particles, billboard rendering and render queue of a system.
void DefParticleSystemSceneEntries(class_<IParticleSystem>& bound)
{
    // GetParticle and CreateParticle hand out particles, which have no Lua
    // class: a null one arrives as nil, any other ends the call in luabind's
    // error for an unregistered class.
    bound.def("IsAttached", &IParticleSystem::IsAttached)
        .def("IsInScene", &IParticleSystem::IsInScene)
        .def("IsVisible", &IParticleSystem::IsVisible)
        .def("SetVisible", &IParticleSystem::SetVisible)
        .def("GetParentNode", &IParticleSystem::GetParentNode)
        .def("SetVisibilityFlags", &IParticleSystem::SetVisibilityFlags)
        .def("GetVisibilityFlags", &IParticleSystem::GetVisibilityFlags)
        .def("AddVisibilityFlags", &IParticleSystem::AddVisibilityFlags)
        .def("RemoveVisibilityFlags", &IParticleSystem::RemoveVisibilityFlags)
        .def("GetRendererType", &IParticleSystem::GetRendererType)
        .def("GetNumParticles", &IParticleSystem::GetNumParticles)
        .def("GetParticle", &IParticleSystem::GetParticle)
        .def("CreateParticle", &IParticleSystem::CreateParticle)
        .def("CreateEmitter", &IParticleSystem::CreateEmitter)
        .def("GetEmitterParticle", &IParticleSystem::GetEmitterParticle)
        .def("GetEmittedEmitterQuota", &IParticleSystem::GetEmittedEmitterQuota)
        .def("SetEmittedEmitterQuota", &IParticleSystem::SetEmittedEmitterQuota)
        .def("GetOrigin", &IParticleSystem::GetOrigin)
        .def("SetCastShadows", &IParticleSystem::SetCastShadows)
        .def("GetCastShadows", &IParticleSystem::GetCastShadows)
        .def("SetBillboardType", &IParticleSystem::SetBillboardType)
        .def("SetUseAccurateFacing", &IParticleSystem::SetUseAccurateFacing)
        .def("GetUseAccurateFacing", &IParticleSystem::GetUseAccurateFacing)
        .def("SetBillboardOrigin", &IParticleSystem::SetBillboardOrigin)
        .def("SetBillboardRotationType", &IParticleSystem::SetBillboardRotationType)
        .def("SetCommonDirection", &IParticleSystem::SetCommonDirection)
        .def("GetCommonDirection", &IParticleSystem::GetCommonDirection)
        .def("SetCommonUpVector", &IParticleSystem::SetCommonUpVector)
        .def("GetCommonUpVector", &IParticleSystem::GetCommonUpVector)
        .def("SetPointRenderingEnabled", &IParticleSystem::SetPointRenderingEnabled)
        .def("IsPointRenderingEnabled", &IParticleSystem::IsPointRenderingEnabled)
        .def("CopyTo", &IParticleSystem::CopyTo)
        .def("SetRenderQueueGroup", &IParticleSystem::SetRenderQueueGroup)
        .def("GetRenderQueueGroup", &IParticleSystem::GetRenderQueueGroup)
        .def("GetLightMask", &IParticleSystem::GetLightMask)
        .def("SetLightMask", &IParticleSystem::SetLightMask);
}

// Only collects entries and touches no Lua state, so a mistake in the class shows up when
// BindSceneParticleClasses registers it or when a script makes the call.
class_<IParticleSystem> ParticleSystemClass()
{
    // The string is the global name scripts see. With no constructor listed, a script cannot
    // create a system through it and has to obtain one from C++, for example from a node's
    // GetAttachedParticleSystem.
    class_<IParticleSystem> bound("IParticleSystem");
    // The two helpers split one list and could run in either order, as no name occurs in both and
    // def only adds to the object passed in.
    DefParticleSystemSetupEntries(bound);
    DefParticleSystemSceneEntries(bound);
    // Gives this class the same accessors that lights, nodes and mesh instances get from this
    // helper; the Lua classes have no common base that could hold them once.
    DefPropertyValueEntries(bound);
    return bound;
}

/// Placement, velocity, emission rate and life time of the particles.
void DefEmitterMotionEntries(class_<IParticleEmitter>& bound)
{
    // The SetInitial and SetParticleInitial setters are separate names next to the plain ones, not
    // overloads, so none of these members needs a cast and the script's choice of name alone
    // decides which runs. Velocity and time to live each have a plain getter and a minimum and
    // maximum pair. SetAngle and GetAngle pass the angle in whatever type the interface declares;
    // the binding converts no units.
    bound.def("SetPosition", &IParticleEmitter::SetPosition)
        .def("GetPosition", &IParticleEmitter::GetPosition)
        .def("SetDirection", &IParticleEmitter::SetDirection)
        .def("GetDirection", &IParticleEmitter::GetDirection)
        .def("SetAngle", &IParticleEmitter::SetAngle)
        .def("GetAngle", &IParticleEmitter::GetAngle)
        .def("SetParticleInitialVelocity", &IParticleEmitter::SetParticleInitialVelocity)
        .def("SetParticleVelocity", &IParticleEmitter::SetParticleVelocity)
        .def("GetParticleVelocity", &IParticleEmitter::GetParticleVelocity)
        .def("GetParticleMinVelocity", &IParticleEmitter::GetParticleMinVelocity)
        .def("GetParticleMaxVelocity", &IParticleEmitter::GetParticleMaxVelocity)
        .def("SetEmissionRate", &IParticleEmitter::SetEmissionRate)
        .def("GetEmissionRate", &IParticleEmitter::GetEmissionRate)
        .def("SetInitialTimeToLive", &IParticleEmitter::SetInitialTimeToLive)
        .def("SetTimeToLive", &IParticleEmitter::SetTimeToLive)
        .def("GetTimeToLive", &IParticleEmitter::GetTimeToLive)
        .def("GetMinTimeToLive", &IParticleEmitter::GetMinTimeToLive)
        .def("GetMaxTimeToLive", &IParticleEmitter::GetMaxTimeToLive);
}

/// Colours, enabling, timing and the parameters of the emitter.
void DefEmitterTimingEntries(class_<IParticleEmitter>& bound)
{
    // The two-number repeat-delay setter is left out on purpose.
    bound.def("SetInitialColour", &IParticleEmitter::SetInitialColour)
        .def("SetColour", &IParticleEmitter::SetColour)
        .def("GetColour", &IParticleEmitter::GetColour)
        .def("GetStartColour", &IParticleEmitter::GetStartColour)
        .def("GetEndColour", &IParticleEmitter::GetEndColour)
        .def("SetEnabled", &IParticleEmitter::SetEnabled)
        .def("GetEnabled", &IParticleEmitter::GetEnabled)
        .def("SetStartTime", &IParticleEmitter::SetStartTime)
        .def("GetStartTime", &IParticleEmitter::GetStartTime)
        .def("SetInitialDuration", &IParticleEmitter::SetInitialDuration)
        .def("SetDuration", &IParticleEmitter::SetDuration)
        .def("GetDuration", &IParticleEmitter::GetDuration)
        .def("GetDurationMin", &IParticleEmitter::GetDurationMin)
        .def("GetDurationMax", &IParticleEmitter::GetDurationMax)
        .def("SetInitialRepeatDelay", &IParticleEmitter::SetInitialRepeatDelay)
        .def("GetRepeatDelay", &IParticleEmitter::GetRepeatDelay)
        .def("GetMinRepeatDelay", &IParticleEmitter::GetMinRepeatDelay)
        .def("GetMaxRepeatDelay", &IParticleEmitter::GetMaxRepeatDelay)
        .def("GetName", &IParticleEmitter::GetName)
        .def("SetParameter", &IParticleEmitter::SetParameter)
        .def("GetParameter", &IParticleEmitter::GetParameter)
        .def("GetParentSystem", &IParticleEmitter::GetParentSystem);
}

// Kept separate from the particle system's class although scripts usually reach an emitter through
// one, by calls such as GetEmitter or AddEmitter.
class_<IParticleEmitter> ParticleEmitterClass()
{
    // Must be registered under some name before a script receives an emitter; without a class
    // luabind cannot wrap the object and raises an error, as it does for the particles.
    class_<IParticleEmitter> bound("IParticleEmitter");
    DefEmitterMotionEntries(bound);
    // GetParentSystem in this helper leads back from an emitter to its system, so emitter and
    // system entries refer to each other. That works without any forward declaration in Lua,
    // because luabind finds the class of a result at call time.
    DefEmitterTimingEntries(bound);
    // GetName is already listed by DefEmitterTimingEntries, while the property accessors come from
    // here, so dropping this call would leave emitters named but without them.
    DefPropertyValueEntries(bound);
    return bound;
}

// The smallest class of the group, short enough that its entries need no helper functions of their
// own.
class_<IParticleAffector> ParticleAffectorClass()
{
    // Scripts obtain affectors from a system, for example with GetAffector; no constructor is
    // listed here.
    class_<IParticleAffector> bound("IParticleAffector");
    // SetParameter and GetParameter are the only affector-specific settings this list gives
    // scripts. An operation found only on one kind of affector is not reachable through this
    // class, because the entries are bound on the shared IParticleAffector interface.
    bound.def("SetParameter", &IParticleAffector::SetParameter)
        .def("GetParameter", &IParticleAffector::GetParameter)
        .def("GetName", &IParticleAffector::GetName);
    // As with the other classes, this adds entries to the object in place, so it has to run before
    // the class is returned and registered.
    DefPropertyValueEntries(bound);
    return bound;
}

}

// Needs a state already opened with luabind::open. Every class goes into the global table, so the
// three names must not collide with other globals that scripts rely on.
void BindSceneParticleClasses(lua_State* state)
{
    // Comes first so that the handler is present before the first particle entry becomes callable.
    InstallBindingExceptionHandler();
    // The system's entries can hand out emitters and affectors, but their classes may follow on
    // the next lines, since no script runs between these registrations.
    luabind::module(state)[ParticleSystemClass()];
    // A separate module call for each class registers it at once, so an error while registering
    // one leaves the classes before it in place.
    luabind::module(state)[ParticleEmitterClass()];
    // Adding another particle class takes a builder like the ones above and one more line here. A
    // builder that is never passed to luabind::module has no effect on Lua, and scripts would find
    // no class of that name.
    luabind::module(state)[ParticleAffectorClass()];
}

}
