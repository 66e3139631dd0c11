#include "graphics/vegetation/MapGrid.h"

#include <cmath>

namespace Forests
{

// The real row pitch of the box addresses the rows, and the box's own width
// bounds the columns. Reading a map as one texel narrower on GL (an old
// work-around for a driver's padded rows) skews every row of a map whose
// width is not padded, a width of 4 among them; the box knows its layout.
MapGrid::MapGrid(const Ogre::PixelBox& pixels)
    : width(pixels.getWidth()), height(pixels.getHeight()), rowPitch(pixels.rowPitch)
{
}

bool MapGrid::isDegenerate(const TBounds& bounds)
{
    return bounds.right - bounds.left == 0 || bounds.bottom - bounds.top == 0;
}

bool MapGrid::truncated(Ogre::Real scaled, std::size_t size, std::size_t& index)
{
    // A position less than one texel before the map truncates to 0 and is
    // sampled; anything farther out, past the end or not a number is off.
    if (!(scaled > -1) || !(scaled < static_cast<Ogre::Real>(size)))
        return false;
    index = static_cast<std::size_t>(std::trunc(scaled) < 0 ? 0 : std::trunc(scaled));
    return index < size;
}

bool MapGrid::nearest(Ogre::Real x, Ogre::Real z, const TBounds& bounds, std::size_t& index) const
{
    const Ogre::Real mapWidth = bounds.right - bounds.left;
    const Ogre::Real mapHeight = bounds.bottom - bounds.top;
    std::size_t xi = 0;
    std::size_t zi = 0;
    if (!truncated(width * (x - bounds.left) / mapWidth, width, xi) ||
        !truncated(height * (z - bounds.top) / mapHeight, height, zi))
        return false;
    index = rowPitch * zi + xi;
    return true;
}

bool MapGrid::bilinear(Ogre::Real x, Ogre::Real z, const TBounds& bounds, SBilinearCell& cell) const
{
    if (width < 2 || height < 2)
        return false;
    const Ogre::Real xf = width * (x - bounds.left) / (bounds.right - bounds.left) - 0.5f;
    const Ogre::Real zf = height * (z - bounds.top) / (bounds.bottom - bounds.top) - 0.5f;
    std::size_t xi = 0;
    std::size_t zi = 0;
    if (!truncated(xf, width - 1, xi) || !truncated(zf, height - 1, zi))
        return false;
    cell.xr = xf - xi;
    cell.zr = zf - zi;
    cell.topLeft = rowPitch * zi + xi;
    cell.topRight = cell.topLeft + 1;
    cell.bottomLeft = cell.topLeft + rowPitch;
    cell.bottomRight = cell.bottomLeft + 1;
    return true;
}

int MapGrid::channelOffset(int channel)
{
    // PF_R8G8B8A8 packs red into the highest byte of a little-endian word.
    switch (channel)
    {
    case CHANNEL_RED: return 3;
    case CHANNEL_GREEN: return 2;
    case CHANNEL_BLUE: return 1;
    case CHANNEL_ALPHA: return 0;
    default: return -1;
    }
}

std::vector<Ogre::uint8> MapGrid::readChannel(const Ogre::HardwarePixelBufferSharedPtr& buffer, int offset)
{
    const std::size_t count = buffer->getWidth() * buffer->getHeight();
    std::vector<Ogre::uint8> texels(count * 4);
    buffer->blitToMemory(Ogre::PixelBox(buffer->getWidth(), buffer->getHeight(), 1, Ogre::PF_R8G8B8A8, texels.data()));
    std::vector<Ogre::uint8> bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = texels[i * 4 + offset];
    return bytes;
}

}
