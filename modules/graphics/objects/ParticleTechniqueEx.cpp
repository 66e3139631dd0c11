/*
 * Carries the API's calls on one particle technique over to ParticleUniverse. Quotas and sizes are
 * checked before they reach the technique, and counts come back narrowed to unsigned int. Emitters
 * and affectors follow one pattern: creating or getting one asks the technique first and then
 * finds or makes its API object with this technique as owner, while adding, removing and
 * destroying one turn the API object back into the ParticleUniverse object before the call. The
 * owner system is reached through a link that watches its child token.
 */
#include "graphics/objects/ParticleTechniqueEx.h"

#include "graphics/bridge/OgreValues.h"
#include "graphics/bridge/ValueLimits.h"
#include "graphics/objects/ParticleAffectorEx.h"
#include "graphics/objects/ParticleEmitterEx.h"
#include "graphics/objects/ParticleExCalls.h"
#include "graphics/objects/ParticleSystemEx.h"

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreMaterial.h>

namespace TorvaneApi
{

namespace
{

// Gives the full operation name a refusal carries; the two helpers below build it on each call,
// before the check runs.
std::string TechniqueExFunction(const char* operation) { return "TorvaneApi::CParticleTechniqueEx::" + std::string(operation); }

/// A caller's quota: it sizes what the technique allocates, so it is bounded.
size_t TechniqueExQuota(unsigned int quota, const char* operation)
{
    // The five quota setters share this one limit, even though they count different things:
    // particles, emitters, techniques, affectors and systems.
    return static_cast<size_t>(
        Core::ValueGuard::CheckCount(quota, Prismane::Limits::kMaxParticleQuota, TechniqueExFunction(operation)));
}

/// A caller's particle size: finite and not negative.
float TechniqueExSize(float size, const char* operation)
{
    // Zero passes, so a width of 0 is accepted, while a negative, infinite or not-a-number one is
    // refused before the technique sees it.
    return Core::ValueGuard::CheckFinite(size, TechniqueExFunction(operation), Core::ValueGuard::NotNegative());
}

}

// The owner must not be null: its facade reference and its token are read while the members are
// built. The link stores the pointer together with the token that tells whether it still holds.
CParticleTechniqueEx::CParticleTechniqueEx(ParticleUniverse::ParticleTechnique* technique, CParticleSystemEx* theOwner)
    : CWrapper(technique, theOwner->GetFacadeRef()), owner(theOwner, theOwner->GetChildToken())
{
}

const char* CParticleTechniqueEx::PropertySourceFile() const { return Core::kGraphicsApiSource; }

std::string& CParticleTechniqueEx::GetName()
{
    // Copied into a member because the interface returns a non-const reference. A caller changing
    // the string changes just this copy, and the next call overwrites it, also under references
    // handed out earlier.
    nameSeen = Technique().getName();
    return nameSeen;
}

IParticleSystemEx* CParticleTechniqueEx::GetParentSystem() { return owner.Get(); }

unsigned int CParticleTechniqueEx::GetVisualParticleQuota()
{
    return static_cast<unsigned int>(Technique().getVisualParticleQuota());
}

void CParticleTechniqueEx::SetVisualParticleQuota(unsigned int quota)
{
    Technique().setVisualParticleQuota(TechniqueExQuota(quota, "SetVisualParticleQuota"));
}

unsigned int CParticleTechniqueEx::GetEmittedEmitterQuota()
{
    return static_cast<unsigned int>(Technique().getEmittedEmitterQuota());
}

void CParticleTechniqueEx::SetEmittedEmitterQuota(unsigned int quota)
{
    Technique().setEmittedEmitterQuota(TechniqueExQuota(quota, "SetEmittedEmitterQuota"));
}

unsigned int CParticleTechniqueEx::GetEmittedTechniqueQuota()
{
    return static_cast<unsigned int>(Technique().getEmittedTechniqueQuota());
}

void CParticleTechniqueEx::SetEmittedTechniqueQuota(unsigned int quota)
{
    Technique().setEmittedTechniqueQuota(TechniqueExQuota(quota, "SetEmittedTechniqueQuota"));
}

unsigned int CParticleTechniqueEx::GetEmittedAffectorQuota()
{
    return static_cast<unsigned int>(Technique().getEmittedAffectorQuota());
}

void CParticleTechniqueEx::SetEmittedAffectorQuota(unsigned int quota)
{
    Technique().setEmittedAffectorQuota(TechniqueExQuota(quota, "SetEmittedAffectorQuota"));
}

unsigned int CParticleTechniqueEx::GetEmittedSystemQuota()
{
    return static_cast<unsigned int>(Technique().getEmittedSystemQuota());
}

void CParticleTechniqueEx::SetEmittedSystemQuota(unsigned int quota)
{
    Technique().setEmittedSystemQuota(TechniqueExQuota(quota, "SetEmittedSystemQuota"));
}

void CParticleTechniqueEx::SetDefaultWidth(float width) { Technique().setDefaultWidth(TechniqueExSize(width, "SetDefaultWidth")); }

void CParticleTechniqueEx::SetDefaultHeight(float height)
{
    Technique().setDefaultHeight(TechniqueExSize(height, "SetDefaultHeight"));
}

void CParticleTechniqueEx::SetDefaultDepth(float depth) { Technique().setDefaultDepth(TechniqueExSize(depth, "SetDefaultDepth")); }

TorvaneMath::CVector3 CParticleTechniqueEx::GetDerivedPosition() { return Prismane::FromOgre(Technique().getDerivedPosition()); }

IMaterial* CParticleTechniqueEx::GetMaterial()
{
    Ogre::MaterialPtr material = Technique().getMaterial();
    IGraphicsInterface* graphics = GetFacade();
    if (!material || graphics == nullptr)
        return nullptr;
    // The name is copied, not referenced, since the next line may drop the last pointer to the
    // material.
    const std::string name = material->getName();
    // Let go before the lookup, so this call's own share in the material is not counted while the
    // facade works.
    material.reset();
    // The API object comes from the facade, looked up by name; this class makes no material object
    // itself.
    return graphics->MaterialGet(name);
}

// Creation and wrapping both run inside ExtendedChildCall, which gets the operation's name, so a
// failure in either is met in one place.
IParticleEmitterEx* CParticleTechniqueEx::CreateEmitter(const std::string& type)
{
    return Prismane::ExtendedChildCall("TorvaneApi::CParticleTechniqueEx::CreateEmitter", [&] {
        return Prismane::FindOrMake<CParticleEmitterEx>(Technique().createEmitter(type), this);
    });
}

void CParticleTechniqueEx::AddEmitter(IParticleEmitterEx* emitter)
{
    Technique().addEmitter(
        Prismane::ExtendedObjectOf<CParticleEmitterEx>(emitter, "TorvaneApi::CParticleTechniqueEx::AddEmitter"));
}

// Takes the emitter out of the technique without deleting it; DestroyEmitter is the call that ends
// it.
void CParticleTechniqueEx::RemoveEmitter(IParticleEmitterEx* emitter)
{
    Technique().removeEmitter(
        Prismane::ExtendedObjectOf<CParticleEmitterEx>(emitter, "TorvaneApi::CParticleTechniqueEx::RemoveEmitter"));
}

IParticleEmitterEx* CParticleTechniqueEx::GetEmitter(const std::string& name)
{
    return Prismane::ExtendedChildCall("TorvaneApi::CParticleTechniqueEx::GetEmitter", [&] {
        return Prismane::FindOrMake<CParticleEmitterEx>(Technique().getEmitter(name), this);
    });
}

// Shares its operation name with the lookup by name, so that name does not tell which of the two
// was called.
IParticleEmitterEx* CParticleTechniqueEx::GetEmitter(unsigned int index)
{
    return Prismane::ExtendedChildCall("TorvaneApi::CParticleTechniqueEx::GetEmitter", [&] {
        return Prismane::FindOrMake<CParticleEmitterEx>(Technique().getEmitter(static_cast<size_t>(index)), this);
    });
}

unsigned int CParticleTechniqueEx::GetNumEmitters() { return static_cast<unsigned int>(Technique().getNumEmitters()); }

void CParticleTechniqueEx::DestroyEmitter(IParticleEmitterEx* emitter)
{
    Technique().destroyEmitter(
        Prismane::ExtendedObjectOf<CParticleEmitterEx>(emitter, "TorvaneApi::CParticleTechniqueEx::DestroyEmitter"));
}

unsigned int CParticleTechniqueEx::GetNumEmittedEmitters()
{
    return static_cast<unsigned int>(Technique().getNumEmittedEmitters());
}

IParticleAffectorEx* CParticleTechniqueEx::CreateAffector(const std::string& type)
{
    return Prismane::ExtendedChildCall("TorvaneApi::CParticleTechniqueEx::CreateAffector", [&] {
        return Prismane::FindOrMake<CParticleAffectorEx>(Technique().createAffector(type), this);
    });
}

void CParticleTechniqueEx::AddAffector(IParticleAffectorEx* affector)
{
    Technique().addAffector(
        Prismane::ExtendedObjectOf<CParticleAffectorEx>(affector, "TorvaneApi::CParticleTechniqueEx::AddAffector"));
}

void CParticleTechniqueEx::RemoveAffector(IParticleAffectorEx* affector)
{
    Technique().removeAffector(
        Prismane::ExtendedObjectOf<CParticleAffectorEx>(affector, "TorvaneApi::CParticleTechniqueEx::RemoveAffector"));
}

IParticleAffectorEx* CParticleTechniqueEx::GetAffector(const std::string& name)
{
    return Prismane::ExtendedChildCall("TorvaneApi::CParticleTechniqueEx::GetAffector", [&] {
        return Prismane::FindOrMake<CParticleAffectorEx>(Technique().getAffector(name), this);
    });
}

IParticleAffectorEx* CParticleTechniqueEx::GetAffector(unsigned int index)
{
    return Prismane::ExtendedChildCall("TorvaneApi::CParticleTechniqueEx::GetAffector", [&] {
        return Prismane::FindOrMake<CParticleAffectorEx>(Technique().getAffector(static_cast<size_t>(index)), this);
    });
}

unsigned int CParticleTechniqueEx::GetNumAffectors() { return static_cast<unsigned int>(Technique().getNumAffectors()); }

// The argument is turned back into its ParticleUniverse object first, so the check on it comes
// before the deletion.
void CParticleTechniqueEx::DestroyAffector(IParticleAffectorEx* affector)
{
    Technique().destroyAffector(
        Prismane::ExtendedObjectOf<CParticleAffectorEx>(affector, "TorvaneApi::CParticleTechniqueEx::DestroyAffector"));
}

unsigned int CParticleTechniqueEx::GetNumEmittedAffectors()
{
    return static_cast<unsigned int>(Technique().getNumEmittedAffectors());
}

}
