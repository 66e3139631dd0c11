#ifndef PRISMANE_PARTICLESYSTEM_H
#define PRISMANE_PARTICLESYSTEM_H

// The API object of an Ogre particle system, of the scene or a template of
// the particle-system manager; it lives as long as the system (its link).

#include "bridge/Wrapper.h"

#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreParticleSystem.h>

namespace TorvaneApi
{

class CParticleSystem : public CWrapper<IParticleSystem, Ogre::ParticleSystem>
{
public:
    /// The API object of the system, handed out by the facade.
    CParticleSystem(Ogre::ParticleSystem* system, const FacadeRef& theFacade);

    /// Shows or hides the system.
    void SetVisible(bool visible) override { GetOgreObject()->setVisible(visible); }
    /// The number of the system's emitters.
    unsigned short GetNumEmiters() override { return GetOgreObject()->getNumEmitters(); }
    /// The number of the system's affectors.
    unsigned short GetNumAffectors() override { return GetOgreObject()->getNumAffectors(); }

    // Not built yet: the emitters and affectors themselves (they wait for API
    // objects of emitters and affectors). Each answers E_FEATURE_NOT_SUPPORTED.
    IParticleEmitter* GetEmitter(unsigned short index) override;
    IParticleAffector* GetAffector(unsigned short index) override;
};

}

#endif
