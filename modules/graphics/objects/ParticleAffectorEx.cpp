/*
 * Connects an extended affector's API object to its technique and forwards its name, excluded
 * emitters and position to the wrapped affector.
 */
#include "graphics/objects/ParticleAffectorEx.h"

#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/ParticleTechniqueEx.h"

#include <Core/ApiError.h>

namespace TorvaneApi
{

// The owner must not be null: its facade and child token are read while the members are built.
CParticleAffectorEx::CParticleAffectorEx(ParticleUniverse::ParticleAffector* affector, CParticleTechniqueEx* theOwner)
    : CWrapper(affector, theOwner->GetFacadeRef()), owner(theOwner, theOwner->GetChildToken())
{
}

const char* CParticleAffectorEx::PropertySourceFile() const { return Core::kGraphicsApiSource; }

std::string& CParticleAffectorEx::GetName()
{
    // The reference stays valid while this object lives, but its text changes at the next call.
    // Writing through it does not rename the affector.
    nameSeen = Affector().getName();
    return nameSeen;
}

IParticleTechniqueEx* CParticleAffectorEx::GetParentTechnique() { return owner.Get(); }

void CParticleAffectorEx::AddEmitterToExclude(const std::string& emitterName)
{
    Affector().addEmitterToExclude(emitterName);
}

void CParticleAffectorEx::RemoveEmitterToExclude(const std::string& emitterName)
{
    Affector().removeEmitterToExclude(emitterName);
}

TorvaneMath::CVector3 CParticleAffectorEx::GetDerivedPosition() { return Prismane::FromOgre(Affector().getDerivedPosition()); }

}
