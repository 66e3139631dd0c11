#include "objects/ParticleSystem.h"

namespace TorvaneApi
{

CParticleSystem::CParticleSystem(Ogre::ParticleSystem* system, const FacadeRef& facade)
    : CWrapper(system, facade, Core::BOT_PARTICLESYSTEM)
{
}

}
