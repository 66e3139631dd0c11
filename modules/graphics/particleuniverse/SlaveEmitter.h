#ifndef PRISMANE_PU_SLAVEEMITTER_H
#define PRISMANE_PU_SLAVEEMITTER_H

// Emits wherever the particles of a master emitter of another technique go.

#include "graphics/particleuniverse/ParticleEmitter.h"

namespace ParticleUniverse
{

class SlaveEmitter : public ParticleEmitter
{
public:
    /// No master yet.
    SlaveEmitter() : ParticleEmitter("Slave") {}

    /// The technique of the master emitter.
    const Ogre::String& getMasterTechniqueName() const { return masterTechniqueName; }
    void setMasterTechniqueName(const Ogre::String& value) { masterTechniqueName = value; }
    /// The master emitter.
    const Ogre::String& getMasterEmitterName() const { return masterEmitterName; }
    void setMasterEmitterName(const Ogre::String& value) { masterEmitterName = value; }

private:
    Ogre::String masterTechniqueName;
    Ogre::String masterEmitterName;
};

}

#endif
