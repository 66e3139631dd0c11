/*
 * Reads a float grid at a fractional position by blending the four elements around it. Both
 * coordinates are clamped to the grid first, so the four indices derived from them stay inside it.
 */
#include "graphics/terrain/ArraySampling.h"

#include <cmath>

namespace ET
{

namespace
{

/// The position clamped to 0 .. last; not a number reads 0.
Ogre::Real clampedSamplePosition(Ogre::Real position, unsigned int count)
{
    // Needs a count of at least 1, since 0 - 1 would wrap; callers rule out an empty array.
    const Ogre::Real last = static_cast<Ogre::Real>(count - 1);
    // A comparison with a value that is not a number is false, which sends it to the final 0.
    return position > 0 ? (position < last ? position : last) : 0;
}

}

Ogre::Real getInterpolatedValue(const Array2D<float>& array, Ogre::Real x, Ogre::Real z)
{
    x = clampedSamplePosition(x, array.getWidth());
    z = clampedSamplePosition(z, array.getHeight());
    const unsigned int x0 = static_cast<unsigned int>(std::floor(x));
    // At x = 2.25 the columns are 2 and 3 with fx = 0.25. At a whole position ceil equals floor,
    // so the last column never asks for one beyond it.
    const unsigned int x1 = static_cast<unsigned int>(std::ceil(x));
    const unsigned int z0 = static_cast<unsigned int>(std::floor(z));
    const unsigned int z1 = static_cast<unsigned int>(std::ceil(z));
    const Ogre::Real fx = x - x0;
    const Ogre::Real fz = z - z0;
    const Ogre::Real a = array.at(x0, z0) + (array.at(x1, z0) - array.at(x0, z0)) * fx;
    const Ogre::Real b = array.at(x0, z1) + (array.at(x1, z1) - array.at(x0, z1)) * fx;
    return a + (b - a) * fz;
}

}
