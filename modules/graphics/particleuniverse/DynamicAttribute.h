#ifndef PRISMANE_PU_DYNAMICATTRIBUTE_H
#define PRISMANE_PU_DYNAMICATTRIBUTE_H

// A value of an emitter that may change over the emitter's life: the base
// of the fixed and the random kinds.

#include <OGRE/OgrePrerequisites.h>

namespace ParticleUniverse
{

class DynamicAttribute
{
public:
    /// The kinds of value an attribute can be.
    enum DynamicAttributeType
    {
        DAT_FIXED,
        DAT_RANDOM
    };

    virtual ~DynamicAttribute() = default;
    /// The attribute's kind.
    virtual DynamicAttributeType getType() const = 0;
    /// The value at `x` (the emitter's time, from 0).
    virtual Ogre::Real getValue(Ogre::Real x = 0) const = 0;
};

}

#endif
