#ifndef PRISMANE_PU_DYNAMICATTRIBUTEFIXED_H
#define PRISMANE_PU_DYNAMICATTRIBUTEFIXED_H

// An emitter value that stays the same at every moment.

#include "graphics/particleuniverse/DynamicAttribute.h"

namespace ParticleUniverse
{

class DynamicAttributeFixed : public DynamicAttribute
{
public:
    /// Holds `theValue`.
    explicit DynamicAttributeFixed(Ogre::Real theValue = 0) : value(theValue) {}

    /// DAT_FIXED.
    DynamicAttributeType getType() const override { return DAT_FIXED; }
    /// The value, whatever `x`.
    Ogre::Real getValue(Ogre::Real = 0) const override { return value; }
    /// Replaces the value.
    void setValue(Ogre::Real newValue) { value = newValue; }

private:
    Ogre::Real value;
};

}

#endif
