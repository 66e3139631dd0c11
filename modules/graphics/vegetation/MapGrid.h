#ifndef FORESTS_MAPGRID_H
#define FORESTS_MAPGRID_H

// What density and colour maps share: their channel and filter numbers, the
// reading of one channel of a texture into memory, and the texel addressing
// of a map laid over a rectangle of the ground plane (x across the image,
// z down it).

#include <OGRE/OgreCommon.h>
#include <OGRE/OgreHardwarePixelBuffer.h>
#include <OGRE/OgrePixelFormat.h>

#include <cstddef>
#include <string>
#include <vector>

namespace Forests
{

/// The part of a texture a map reads.
enum MapChannel
{
    CHANNEL_RED = 0,    ///< the red channel
    CHANNEL_GREEN = 1,  ///< the green channel
    CHANNEL_BLUE = 2,   ///< the blue channel
    CHANNEL_ALPHA = 3,  ///< the alpha channel
    CHANNEL_COLOR = 4   ///< the whole image
};

/// How a map is sampled between texels.
enum MapFilter
{
    MAPFILTER_NONE = 0,     ///< the nearest texel
    MAPFILTER_BILINEAR = 1  ///< the four nearest texels, weighed
};

/// The ground rectangle a map spans: left, top, right, bottom.
typedef Ogre::TRect<Ogre::Real> TBounds;

/// The four texels around a bilinear sample and the weights between them.
struct SBilinearCell
{
    std::size_t topLeft;      ///< index of texel A (column, row)
    std::size_t topRight;     ///< index of texel B (column + 1, row)
    std::size_t bottomLeft;   ///< index of texel C (column, row + 1)
    std::size_t bottomRight;  ///< index of texel D (column + 1, row + 1)
    Ogre::Real xr;            ///< weight of the right column
    Ogre::Real zr;            ///< weight of the lower row
};

class MapGrid
{
public:
    /// The addressing of the texels of `pixels`.
    explicit MapGrid(const Ogre::PixelBox& pixels);

    /// True when the bounds have no width or no height: every position then
    /// divides by zero, so the samplers answer their neutral value instead.
    static bool isDegenerate(const TBounds& bounds);
    /// The index of the texel nearest (x, z) over the bounds; false when the
    /// position lies off the map.
    bool nearest(Ogre::Real x, Ogre::Real z, const TBounds& bounds, std::size_t& index) const;
    /// The four texels around (x, z) over the bounds; false when the position
    /// lies off the map or within half a texel of its right or bottom edge.
    bool bilinear(Ogre::Real x, Ogre::Real z, const TBounds& bounds, SBilinearCell& cell) const;

    /// The byte offset within a PF_R8G8B8A8 texel of a single channel; -1 for
    /// the whole image and for channels there are none of.
    static int channelOffset(int channel);
    /// One byte per texel, in texel order: the byte at `offset` of each texel
    /// of the buffer read as PF_R8G8B8A8.
    static std::vector<Ogre::uint8> readChannel(const Ogre::HardwarePixelBufferSharedPtr& buffer, int offset);

private:
    /// The texel index a scaled coordinate truncates to, when it lies in
    /// [0, size) after truncation toward zero; false otherwise (NaN too).
    static bool truncated(Ogre::Real scaled, std::size_t size, std::size_t& index);

    std::size_t width;
    std::size_t height;
    std::size_t rowPitch;
};

}

#endif
