#ifndef PRISMANE_PARTICLESYSTEMEX_H
#define PRISMANE_PARTICLESYSTEMEX_H

// The API object of an extended particle system; it lives as long as the
// system (its link).

#include "bridge/Wrapper.h"

#include "scene/ParticleUniverseSystem.h"

#include <TorvaneApi/Graphics.h>

namespace TorvaneApi
{

class CParticleSystemEx : public CWrapper<IParticleSystemEx, ParticleUniverse::ParticleSystem>
{
public:
    /// The API object of the system, handed out by the facade.
    CParticleSystemEx(ParticleUniverse::ParticleSystem* system, const FacadeRef& theFacade);
};

}

#endif
