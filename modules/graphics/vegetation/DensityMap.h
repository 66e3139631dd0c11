#ifndef FORESTS_DENSITYMAP_H
#define FORESTS_DENSITYMAP_H

// How much grass grows where: one byte per texel (0 none, 255 full), read
// once from a texture channel or its luminance, sampled at ground
// positions over the bounds the caller gives.

#include "graphics/vegetation/SharedMap.h"

namespace Forests
{

class DensityMap : public SharedMap<DensityMap>
{
public:
    /// The density at the texel nearest (x, z), 0 to 1; 0 off the map.
    float getDensityAtUnfiltered(float x, float z, const TBounds& mapBounds) const;
    /// The density weighed between the four texels around (x, z); 0 off the
    /// map and within half a texel of its right or bottom edge.
    float getDensityAtBilinear(float x, float z, const TBounds& mapBounds) const;
    /// The sampler the map's filter picks.
    float getDensityAt(float x, float z, const TBounds& mapBounds) const;

private:
    friend class SharedMap<DensityMap>;
    /// Reads the texture's top level through `channel`; throws on a channel
    /// other than 0 to 4.
    DensityMap(const Ogre::TexturePtr& texture, int channel);

    /// The density of the texel at `index`.
    float at(std::size_t index) const { return texels()[index] / 255.0f; }
};

}

#endif
