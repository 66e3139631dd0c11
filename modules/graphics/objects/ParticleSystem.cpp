#include "objects/ParticleSystem.h"

#include <Core/ApiError.h>

namespace TorvaneApi
{

CParticleSystem::CParticleSystem(Ogre::ParticleSystem* system, const FacadeRef& theFacade)
    : CWrapper(system, theFacade, Core::BOT_PARTICLESYSTEM)
{
}

IParticleEmitter* CParticleSystem::GetEmitter(unsigned short)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::IParticleSystem::GetEmitter",
                        Core::kGraphicsApiSource, __LINE__);
}

IParticleAffector* CParticleSystem::GetAffector(unsigned short)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IParticleSystem::GetAffector", Core::kGraphicsApiSource, __LINE__);
}

}
