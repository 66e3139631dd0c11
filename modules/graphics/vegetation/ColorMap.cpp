/*
 * Turns a texture into packed vertex colours and samples them at ground positions. The constructor
 * settles the packing from vertexColourType(), then fills four bytes per texel, either by Ogre's
 * own conversion or by spreading one channel into grey. Sampling asks the inherited grid for texel
 * indices, reads them through at() and, when bilinear, mixes them with interpolate(). Packed
 * values stay in the render system's order until getColorAtUnpacked() takes them apart.
 */
#include "graphics/vegetation/ColorMap.h"

#include "graphics/vegetation/VertexColour.h"

#include <OGRE/OgreException.h>

#include <algorithm>
#include <cstring>

namespace Forests
{

namespace
{

/// Opaque white: the colour of every position off an unfiltered map.
const Ogre::uint32 kColorMapWhite = 0xFFFFFFFF;

/// The pixel format of a colour packed as `type`; throws for other types.
Ogre::PixelFormat colorMapFormat(Ogre::VertexElementType type)
{
    if (type == Ogre::VET_COLOUR_ARGB)
        return Ogre::PF_A8R8G8B8;
    if (type != Ogre::VET_COLOUR_ABGR)
        OGRE_EXCEPT(Ogre::Exception::ERR_CANNOT_WRITE_TO_FILE, "Unknown RenderSystem color format",
                    "GrassLayer::setColorMap()");
    return Ogre::PF_A8B8G8R8;
}

}

ColorMap::ColorMap(const Ogre::TexturePtr& texture, int channel)
{
    Ogre::HardwarePixelBufferSharedPtr buffer = texture->getBuffer(0, 0);
    const Ogre::PixelFormat format = colorMapFormat(vertexColourType());
    // A greyscale image holds its grey in red: read as a colour, ABGR would
    // otherwise take its colour conversion rather than the grey itself.
    if (format == Ogre::PF_A8B8G8R8 && buffer->getFormat() == Ogre::PF_L8)
        channel = CHANNEL_RED;
    const int offset = MapGrid::channelOffset(channel);
    if (offset < 0 && channel != CHANNEL_COLOR)
        OGRE_EXCEPT(Ogre::Exception::ERR_CANNOT_WRITE_TO_FILE, "Invalid channel", "ColorMap::ColorMap()");
    allocate(buffer->getWidth(), buffer->getHeight(), format);
    if (channel == CHANNEL_COLOR)
    {
        buffer->blitToMemory(getPixelBox());
        return;
    }
    const std::vector<Ogre::uint8> bytes = MapGrid::readChannel(buffer, offset);
    Ogre::uint8* out = texels();
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        // The same byte goes into red, green and blue, so the grey comes out alike under ARGB and
        // ABGR. A byte of 0x80 gives 80 80 80 FF.
        std::fill(out + i * 4, out + i * 4 + 3, bytes[i]);
        out[i * 4 + 3] = 255;
    }
}

Ogre::uint32 ColorMap::at(std::size_t index) const
{
    Ogre::uint32 colour = 0;
    std::memcpy(&colour, texels() + index * 4, sizeof colour);
    return colour;
}

// Each byte is blended by itself, so the packing order does not matter. With r = 0.5, 10 and 13
// give 11.5, stored as 11. The clamp keeps an r outside 0 to 1 from spilling into the neighbouring
// channel.
Ogre::uint32 ColorMap::interpolate(Ogre::uint32 a, Ogre::uint32 b, float r)
{
    Ogre::uint32 result = 0;
    for (int shift = 0; shift < 32; shift += 8)
    {
        const float from = (a >> shift) & 0xFF;
        const float to = (b >> shift) & 0xFF;
        const float channel = std::min(255.0f, std::max(0.0f, r * to + (1 - r) * from));
        result |= static_cast<Ogre::uint32>(channel) << shift;
    }
    return result;
}

Ogre::uint32 ColorMap::getColorAtUnfiltered(float x, float z, const TBounds& mapBounds) const
{
    std::size_t index = 0;
    if (MapGrid::isDegenerate(mapBounds) || !grid().nearest(x, z, mapBounds, index))
        return kColorMapWhite;
    return at(index);
}

Ogre::uint32 ColorMap::getColorAtBilinear(float x, float z, const TBounds& mapBounds) const
{
    // Empty bounds put every position nowhere: untinted, as with no map.
    if (MapGrid::isDegenerate(mapBounds))
        return kColorMapWhite;
    SBilinearCell cell;
    if (!grid().bilinear(x, z, mapBounds, cell))
        return 0;
    // Two blends along x, then one along z, each cutting its fraction: with xr and zr at 0.5, a
    // top pair 10 and 13 gives 11, a bottom pair 20 and 23 gives 21, and the result is 16.
    const Ogre::uint32 top = interpolate(at(cell.topLeft), at(cell.topRight), cell.xr);
    const Ogre::uint32 bottom = interpolate(at(cell.bottomLeft), at(cell.bottomRight), cell.xr);
    return interpolate(top, bottom, cell.zr);
}

Ogre::uint32 ColorMap::getColorAt(float x, float z, const TBounds& mapBounds) const
{
    return getFilter() == MAPFILTER_BILINEAR ? getColorAtBilinear(x, z, mapBounds)
                                             : getColorAtUnfiltered(x, z, mapBounds);
}

Ogre::ColourValue ColorMap::getColorAtUnpacked(float x, float z, const TBounds& mapBounds) const
{
    // The packing order never changes while the process runs.
    static const bool argb = vertexColourType() == Ogre::VET_COLOUR_ARGB;
    const Ogre::uint32 c = getColorAt(x, z, mapBounds);
    // Green and alpha sit at the same bits in both packings; red and blue trade places. 0xFF804020
    // has red 0x80 under ARGB but red 0x20 under ABGR.
    const int redShift = argb ? 16 : 0;
    const int blueShift = argb ? 0 : 16;
    return Ogre::ColourValue(((c >> redShift) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f,
                             ((c >> blueShift) & 0xFF) / 255.0f, ((c >> 24) & 0xFF) / 255.0f);
}

}
