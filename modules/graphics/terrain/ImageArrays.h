#ifndef ET_IMAGEARRAYS_H
#define ET_IMAGEARRAYS_H

// Heightmaps, brushes and colour maps to and from Ogre images, one element
// per pixel, row after row.

#include "graphics/terrain/Array2D.h"

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreImage.h>

namespace ET
{

/// One value per pixel of an image of 1, 2, 3 or 4 bytes a pixel: the
/// pixel's bytes as a little-endian integer over the largest such integer.
Array2D<float> loadRealArrayFromImage(const Ogre::Image& image);

/// An image of the array in a format of 1, 2, 3 or 4 bytes a pixel: each
/// value times the largest integer of that width, truncated (not clamped).
Ogre::Image saveRealArrayToImage(const Array2D<float>& array, Ogre::PixelFormat format);

/// The image's colours.
Array2D<Ogre::ColourValue> loadColourArrayFromImage(const Ogre::Image& image);

/// An image of the colours in the given format.
Ogre::Image saveColourArrayToImage(const Array2D<Ogre::ColourValue>& array, Ogre::PixelFormat format);

}

#endif
