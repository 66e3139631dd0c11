#ifndef PRISMANE_PU_PARTICLESYSTEMFACTORY_H
#define PRISMANE_PU_PARTICLESYSTEMFACTORY_H

// Makes the extended systems for the scene managers.

#include "graphics/particleuniverse/ParticleSystem.h"

#include <OGRE/OgreMovableObject.h>

namespace ParticleUniverse
{

/// The template's name comes as the parameter "templateName": the
/// ParticleFX template of that name becomes the system's first technique.
class ParticleSystemFactory : public Ogre::MovableObjectFactory
{
public:
    /// ParticleSystem::MOVABLE_TYPE.
    const Ogre::String& getType() const override { return ParticleSystem::MOVABLE_TYPE; }
    /// Deletes a system this factory made.
    void destroyInstance(Ogre::MovableObject* object) override { delete object; }

protected:
    Ogre::MovableObject* createInstanceImpl(const Ogre::String& name, const Ogre::NameValuePairList* params) override;
};

}

#endif
