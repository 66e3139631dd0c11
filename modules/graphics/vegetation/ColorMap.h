#ifndef FORESTS_COLORMAP_H
#define FORESTS_COLORMAP_H

// What colour grass and trees take where: four bytes per texel in the render
// system's vertex colour format, read once from a texture (or one channel of
// it, as an opaque grey), sampled at ground positions over the bounds the
// caller gives. A packed colour from here goes straight into a vertex.

#include "graphics/vegetation/SharedMap.h"

#include <OGRE/OgreColourValue.h>

namespace Forests
{

class ColorMap : public SharedMap<ColorMap>
{
public:
    /// The packed colour of the texel nearest (x, z); opaque white off the
    /// map.
    Ogre::uint32 getColorAtUnfiltered(float x, float z, const TBounds& mapBounds) const;
    /// The packed colour blended channel by channel between the four texels
    /// around (x, z); 0 (transparent black) off the map and within half a
    /// texel of its right or bottom edge, opaque white over empty bounds.
    Ogre::uint32 getColorAtBilinear(float x, float z, const TBounds& mapBounds) const;
    /// The packed colour of the sampler the map's filter picks.
    Ogre::uint32 getColorAt(float x, float z, const TBounds& mapBounds) const;
    /// The colour of the sampler the map's filter picks, unpacked.
    Ogre::ColourValue getColorAtUnpacked(float x, float z, const TBounds& mapBounds) const;

private:
    friend class SharedMap<ColorMap>;
    /// Reads the texture's top level through `channel`; throws on a channel
    /// other than 0 to 4 and on a render system that packs colours neither
    /// as ARGB nor as ABGR.
    ColorMap(const Ogre::TexturePtr& texture, int channel);

    /// The packed colour of the texel at `index`.
    Ogre::uint32 at(std::size_t index) const;
    /// Channel by channel a + (b - a) x r, truncated to 8 bits each.
    static Ogre::uint32 interpolate(Ogre::uint32 a, Ogre::uint32 b, float r);
};

}

#endif
