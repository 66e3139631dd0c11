#ifndef ET_LIGHTMAP_H
#define ET_LIGHTMAP_H

// A terrain's light map, computed on the processor over its heights:
// directional shading from smoothed normals, then the shadows the terrain
// casts on itself. Texel (x, z) of a W x H map stands for the local point
// at x / W (or (W - 1)) of the terrain's extents along x, likewise along z.

#include "graphics/terrain/Array2D.h"

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreVector.h>

namespace ET
{

class FlatTerrain;

/// Overwrites every texel with ambient + light colour x max(n . -direction, 0),
/// n the smoothed normal there.
void computeLightmapShading(Array2D<Ogre::ColourValue>& lightmap, const FlatTerrain& terrain,
                            Ogre::Vector3 direction, const Ogre::ColourValue& lightColour,
                            const Ogre::ColourValue& ambient);

/// Overwrites the texels that the terrain shades from a light shining along
/// (directionX, directionY, directionZ) with the shadow colour; the others
/// stay. A light without a horizontal part (or not a number) casts nothing.
void computeLightmapShadows(Array2D<Ogre::ColourValue>& lightmap, const FlatTerrain& terrain, Ogre::Real directionX,
                            Ogre::Real directionY, Ogre::Real directionZ, const Ogre::ColourValue& shadowColour);

}

#endif
