#include "objects/ParticleSystemEx.h"

namespace TorvaneApi
{

CParticleSystemEx::CParticleSystemEx(ParticleUniverse::ParticleSystem* system, const FacadeRef& theFacade)
    : CWrapper(system, theFacade)
{
}

}
