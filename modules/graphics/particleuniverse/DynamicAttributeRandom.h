#ifndef PRISMANE_PU_DYNAMICATTRIBUTERANDOM_H
#define PRISMANE_PU_DYNAMICATTRIBUTERANDOM_H

// An emitter value drawn anew at each reading between two ends.

#include "graphics/particleuniverse/DynamicAttribute.h"

#include <OGRE/OgreMath.h>

namespace ParticleUniverse
{

class DynamicAttributeRandom : public DynamicAttribute
{
public:
    /// Draws from [theMin, theMax].
    DynamicAttributeRandom(Ogre::Real theMin, Ogre::Real theMax) : min(theMin), max(theMax) {}

    /// DAT_RANDOM.
    DynamicAttributeType getType() const override { return DAT_RANDOM; }
    /// A value between the ends, whatever `x`.
    Ogre::Real getValue(Ogre::Real = 0) const override { return Ogre::Math::RangeRandom(min, max); }
    /// The lower end.
    Ogre::Real getMin() const { return min; }
    /// The upper end.
    Ogre::Real getMax() const { return max; }

private:
    Ogre::Real min;
    Ogre::Real max;
};

}

#endif
