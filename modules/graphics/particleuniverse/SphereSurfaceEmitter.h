#ifndef PRISMANE_PU_SPHERESURFACEEMITTER_H
#define PRISMANE_PU_SPHERESURFACEEMITTER_H

// Emits from the surface of a sphere around the emitter.

#include "graphics/particleuniverse/ParticleEmitter.h"

namespace ParticleUniverse
{

class SphereSurfaceEmitter : public ParticleEmitter
{
public:
    /// A sphere of radius 10.
    SphereSurfaceEmitter() : ParticleEmitter("SphereSurface") {}

    /// The sphere's radius.
    Ogre::Real getRadius() const { return radius; }
    void setRadius(Ogre::Real value) { radius = value; }

private:
    Ogre::Real radius = 10;
};

}

#endif
