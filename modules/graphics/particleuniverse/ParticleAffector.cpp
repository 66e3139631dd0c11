/*
 * Keeps an affector's list of excluded emitter names free of duplicates and works out its world
 * position.
 */
#include "graphics/particleuniverse/ParticleAffector.h"

#include "graphics/particleuniverse/ParticleTechnique.h"

#include <algorithm>

namespace ParticleUniverse
{

void ParticleAffector::addEmitterToExclude(const Ogre::String& emitterName)
{
    if (!isEmitterExcluded(emitterName))
        excluded.push_back(emitterName);
}

bool ParticleAffector::isEmitterExcluded(const Ogre::String& emitterName) const
{
    // Linear search by exact, case-sensitive name.
    return std::find(excluded.begin(), excluded.end(), emitterName) != excluded.end();
}

Ogre::Vector3 ParticleAffector::getDerivedPosition() const
{
    const ParticleTechnique* technique = getParentTechnique();
    // Without a technique, the affector's own position is returned unchanged.
    return technique ? technique->getDerivedPosition() + position : position;
}

}
