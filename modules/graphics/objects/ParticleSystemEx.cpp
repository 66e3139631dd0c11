/*
 * Puts a ParticleUniverse particle system behind the API's own types, with the native object that
 * System() returns holding the state. Caller numbers pass a value guard tagged with the qualified
 * function name before they reach a native setter, and vectors, quaternions and nodes are
 * converted on the way out. Technique calls take another path: they run as lambdas inside
 * ExtendedChildCall, which also receives the function name, and native techniques are turned into
 * API objects through FindOrMake with this system as their owner. An API technique handed in is
 * first resolved to its native one.
 */
#include "graphics/objects/ParticleSystemEx.h"

#include "graphics/bridge/OgreValues.h"
#include "graphics/bridge/ValueLimits.h"
#include "graphics/objects/ParticleExCalls.h"
#include "graphics/objects/ParticleTechniqueEx.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/objects/SceneValueGuard.h"

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreTagPoint.h>

namespace TorvaneApi
{

namespace
{

// Ends in "::" so that a bare method name completes it: "Stop" becomes
// "TorvaneApi::CParticleSystemEx::Stop".
const char* const kSystemExClass = "TorvaneApi::CParticleSystemEx::";

std::string SystemExFunction(const char* operation) { return kSystemExClass + std::string(operation); }

/// A caller's time or distance: finite and not negative.
float SystemExNotNegative(float value, const char* operation)
{
    // Returning the checked value lets a setter nest this call in its argument, so the check is
    // evaluated before the native call is entered. Zero is accepted.
    return Core::ValueGuard::CheckFinite(value, SystemExFunction(operation), Core::ValueGuard::NotNegative());
}

}

CParticleSystemEx::CParticleSystemEx(ParticleUniverse::ParticleSystem* system, const FacadeRef& theFacade)
    : CWrapper(system, theFacade)
{
}

const char* CParticleSystemEx::PropertySourceFile() const { return Core::kGraphicsApiSource; }

// Cloning yields null whatever the arguments, so code that clones through the base interface has
// to handle a null result.
Core::CBase* CParticleSystemEx::Clone(const std::string&, Core::CBase*) { return nullptr; }

void CParticleSystemEx::SetRenderingDistance(float distance)
{
    System().setRenderingDistance(SystemExNotNegative(distance, "SetRenderingDistance"));
}

INode* CParticleSystemEx::GetParentNode()
{
    // For a system attached to a bone, Ogre answers with the scene node of the entity that owns
    // the bone. A detached system has no node and gives null.
    Ogre::SceneNode* node = System().getParentSceneNode();
    return node ? Prismane::LinkedNode(node, GetFacadeRef()) : nullptr;
}

ITagPoint* CParticleSystemEx::GetParentTagPoint()
{
    // This test is what makes the static_cast below valid: getParentNode() returns a plain
    // Ogre::Node, which is a TagPoint only when the system hangs on a bone.
    if (!System().isParentTagPoint())
        return nullptr;
    return Prismane::LinkedObject<CTagPoint>(static_cast<Ogre::TagPoint*>(System().getParentNode()), GetFacadeRef());
}

void CParticleSystemEx::SetRenderQueueGroup(unsigned char group)
{
    // An unsigned char reaches 255, beyond Ogre's last queue, so the type alone doesn't bound the
    // group.
    Core::ValueGuard::CheckCount(group, Ogre::RENDER_QUEUE_MAX, SystemExFunction("SetRenderQueueGroup"));
    System().setRenderQueueGroup(group);
}

TorvaneMath::CVector3 CParticleSystemEx::GetDerivedPosition() { return Prismane::FromOgre(System().getDerivedPosition()); }

TorvaneMath::CQuaternion CParticleSystemEx::GetDerivedOrientation()
{
    return Prismane::FromOgre(System().getDerivedOrientation());
}

unsigned int CParticleSystemEx::GetNumTechniques() { return static_cast<unsigned int>(System().getNumTechniques()); }

void CParticleSystemEx::SetNonVisibleUpdateTimeout(float timeout)
{
    System().setNonVisibleUpdateTimeout(SystemExNotNegative(timeout, "SetNonVisibleUpdateTimeout"));
}

void CParticleSystemEx::Stop(float stopTime) { System().stop(SystemExNotNegative(stopTime, "Stop")); }

void CParticleSystemEx::Pause(float pauseTime) { System().pause(SystemExNotNegative(pauseTime, "Pause")); }

void CParticleSystemEx::SetFastForward(float time, float interval)
{
    // A fast-forward runs time / interval updates at once: bounded, so a
    // script cannot stall the frame for good.
    SystemExNotNegative(time, "SetFastForward");
    // Both inputs are checked before the division, so that a negative or NaN interval isn't
    // quietly replaced by the 0.1 fallback in the next line.
    SystemExNotNegative(interval, "SetFastForward");
    // A zero interval would divide by zero, so the estimate assumes 0.1: time 10 counts as 100
    // steps with interval 0, and as 40 with interval 0.25. The fallback serves the count only; the
    // native call still receives the caller's zero.
    const double step = interval > 0 ? interval : 0.1;
    Core::ValueGuard::CheckCount(static_cast<long long>(time / step), Prismane::Limits::kMaxFastForwardSteps,
                                 SystemExFunction("SetFastForward"));
    System().setFastForward(time, interval);
}

unsigned int CParticleSystemEx::GetNumEmittedTechniques()
{
    return static_cast<unsigned int>(System().getNumEmittedTechniques());
}

void CParticleSystemEx::SetIterationInterval(float interval)
{
    System().setIterationInterval(SystemExNotNegative(interval, "SetIterationInterval"));
}

void CParticleSystemEx::SetFixedTimeout(float timeout)
{
    System().setFixedTimeout(SystemExNotNegative(timeout, "SetFixedTimeout"));
}

void CParticleSystemEx::SetBoundsAutoUpdated(bool autoUpdate, float stopIn)
{
    // stopIn is checked even when autoUpdate is false, so a bad value is refused either way.
    System().setBoundsAutoUpdated(autoUpdate, SystemExNotNegative(stopIn, "SetBoundsAutoUpdated"));
}

TorvaneMath::CVector3 CParticleSystemEx::GetScale() { return Prismane::FromOgre(System().getScale()); }

void CParticleSystemEx::SetScale(const TorvaneMath::CVector3& scale)
{
    System().setScale(Prismane::FiniteVector(scale, SystemExFunction("SetScale")));
}

void CParticleSystemEx::SetScaleVelocity(const float& scale)
{
    // Only finiteness is required here, so a negative velocity scale passes, unlike the time scale
    // below.
    System().setScaleVelocity(Core::ValueGuard::CheckFinite(scale, SystemExFunction("SetScaleVelocity")));
}

void CParticleSystemEx::SetScaleTime(const float& scale)
{
    System().setScaleTime(SystemExNotNegative(scale, "SetScaleTime"));
}

IParticleTechniqueEx* CParticleSystemEx::CreateTechnique()
{
    return Prismane::ExtendedChildCall("TorvaneApi::CParticleSystemEx::CreateTechnique", [&] {
        return Prismane::FindOrMake<CParticleTechniqueEx>(System().createTechnique(), this);
    });
}

void CParticleSystemEx::AddTechnique(IParticleTechniqueEx* technique)
{
    const char* function = "TorvaneApi::CParticleSystemEx::AddTechnique";
    // Resolved outside the lambda, so the native call starts only once there is a native technique
    // to hand over.
    ParticleUniverse::ParticleTechnique* held = Prismane::ExtendedObjectOf<CParticleTechniqueEx>(technique, function);
    Prismane::ExtendedChildCall(function, [&] { System().addTechnique(held); });
}

IParticleTechniqueEx* CParticleSystemEx::GetTechnique(const std::string& name)
{
    return Prismane::ExtendedChildCall("TorvaneApi::CParticleSystemEx::GetTechnique", [&] {
        return Prismane::FindOrMake<CParticleTechniqueEx>(System().getTechnique(name), this);
    });
}

IParticleTechniqueEx* CParticleSystemEx::GetTechnique(unsigned int index)
{
    return Prismane::ExtendedChildCall("TorvaneApi::CParticleSystemEx::GetTechnique", [&] {
        return Prismane::FindOrMake<CParticleTechniqueEx>(System().getTechnique(static_cast<size_t>(index)), this);
    });
}

void CParticleSystemEx::DestroyTechnique(unsigned int index)
{
    Prismane::ExtendedChildCall("TorvaneApi::CParticleSystemEx::DestroyTechnique",
                                [&] { System().destroyTechnique(static_cast<size_t>(index)); });
}

void CParticleSystemEx::DestroyTechnique(IParticleTechniqueEx* technique)
{
    const char* function = "TorvaneApi::CParticleSystemEx::DestroyTechnique";
    ParticleUniverse::ParticleTechnique* held = Prismane::ExtendedObjectOf<CParticleTechniqueEx>(technique, function);
    Prismane::ExtendedChildCall(function, [&] { System().destroyTechnique(held); });
}

void CParticleSystemEx::DestroyAllTechniques()
{
    Prismane::ExtendedChildCall("TorvaneApi::CParticleSystemEx::DestroyAllTechniques",
                                [&] { System().destroyAllTechniques(); });
}

}
