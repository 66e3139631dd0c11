/*
 * Loads a texture into one density byte per texel and turns ground positions into densities from 0
 * to 1. The constructor fills the bytes by Ogre's luminance conversion or from a single channel;
 * the samplers get texel indices from the inherited grid and scale the bytes through at().
 */
#include "graphics/vegetation/DensityMap.h"

#include <OGRE/OgreException.h>

#include <algorithm>

namespace Forests
{

DensityMap::DensityMap(const Ogre::TexturePtr& texture, int channel)
{
    const int offset = MapGrid::channelOffset(channel);
    // A negative offset passes just for CHANNEL_COLOR, which returns from the blit path without
    // using it.
    if (offset < 0 && channel != CHANNEL_COLOR)
        OGRE_EXCEPT(Ogre::Exception::ERR_CANNOT_WRITE_TO_FILE, "Invalid channel", "GrassLayer::setDensityMap()");
    Ogre::HardwarePixelBufferSharedPtr buffer = texture->getBuffer(0, 0);
    allocate(buffer->getWidth(), buffer->getHeight(), Ogre::PF_L8);
    if (channel == CHANNEL_COLOR)
    {
        // Ogre converts the image to luminance.
        buffer->blitToMemory(getPixelBox());
        return;
    }
    const std::vector<Ogre::uint8> bytes = MapGrid::readChannel(buffer, offset);
    std::copy(bytes.begin(), bytes.end(), texels());
}

float DensityMap::getDensityAtUnfiltered(float x, float z, const TBounds& mapBounds) const
{
    std::size_t index = 0;
    if (MapGrid::isDegenerate(mapBounds) || !grid().nearest(x, z, mapBounds, index))
        return 0.0f;
    return at(index);
}

float DensityMap::getDensityAtBilinear(float x, float z, const TBounds& mapBounds) const
{
    SBilinearCell cell;
    if (MapGrid::isDegenerate(mapBounds) || !grid().bilinear(x, z, mapBounds, cell))
        return 0.0f;
    // Blends along x, then along z. Top bytes 0 and 255 at xr 0.25 give 0.25, bottom bytes 255 and
    // 255 give 1, and zr 0.5 makes 0.625.
    const float top = (1 - cell.xr) * at(cell.topLeft) + cell.xr * at(cell.topRight);
    const float bottom = (1 - cell.xr) * at(cell.bottomLeft) + cell.xr * at(cell.bottomRight);
    return (1 - cell.zr) * top + cell.zr * bottom;
}

float DensityMap::getDensityAt(float x, float z, const TBounds& mapBounds) const
{
    return getFilter() == MAPFILTER_BILINEAR ? getDensityAtBilinear(x, z, mapBounds)
                                             : getDensityAtUnfiltered(x, z, mapBounds);
}

}
