#ifndef ET_ARRAYSAMPLING_H
#define ET_ARRAYSAMPLING_H

// Bilinear sampling of float grids between their elements.

#include "graphics/terrain/Array2D.h"

#include <OGRE/OgrePrerequisites.h>

namespace ET
{

/// The bilinear sample of the array at the fractional position (x, z).
/// Positions beyond the array (or not numbers) read its nearest edge, so
/// that no caller's rounding reads past the buffer.
Ogre::Real getInterpolatedValue(const Array2D<float>& array, Ogre::Real x, Ogre::Real z);

}

#endif
