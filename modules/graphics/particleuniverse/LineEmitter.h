#ifndef PRISMANE_PU_LINEEMITTER_H
#define PRISMANE_PU_LINEEMITTER_H

// Emits from points along a line from the emitter to its end.

#include "graphics/particleuniverse/ParticleEmitter.h"

namespace ParticleUniverse
{

class LineEmitter : public ParticleEmitter
{
public:
    /// A line to (0, 0, 0) without deviation.
    LineEmitter() : ParticleEmitter("Line") {}

    /// The line's end, relative to the emitter.
    const Ogre::Vector3& getEnd() const { return end; }
    void setEnd(const Ogre::Vector3& value) { end = value; }
    /// How far a point may lie off the line.
    Ogre::Real getMaxDeviation() const { return maxDeviation; }
    void setMaxDeviation(Ogre::Real value) { maxDeviation = value; }
    /// The longest step between two points.
    Ogre::Real getMaxIncrement() const { return maxIncrement; }
    void setMaxIncrement(Ogre::Real value) { maxIncrement = value; }
    /// The shortest step between two points.
    Ogre::Real getMinIncrement() const { return minIncrement; }
    void setMinIncrement(Ogre::Real value) { minIncrement = value; }

private:
    Ogre::Vector3 end = Ogre::Vector3::ZERO;
    Ogre::Real maxDeviation = 0;
    Ogre::Real maxIncrement = 0;
    Ogre::Real minIncrement = 0;
};

}

#endif
