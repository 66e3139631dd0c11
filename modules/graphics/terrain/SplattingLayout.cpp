#include "graphics/terrain/SplattingLayout.h"

#include "graphics/bridge/ValueLimits.h"

#include <Core/ValueGuard.h>
#include <OGRE/OgreException.h>

namespace ET
{

namespace
{

/// The format whose second component is alpha (luminance, alpha); this
/// Ogre has no 4-bit luminance-alpha format any more.
bool isLuminanceAlpha(Ogre::PixelFormat format) { return format == Ogre::PF_BYTE_LA; }

/// The colour component (0 red .. 3 alpha) that holds local channel `local`.
unsigned int componentOf(Ogre::PixelFormat format, unsigned int local)
{
    return local == 1 && isLuminanceAlpha(format) ? 3 : local;
}

}

SplattingLayout::SplattingLayout(const std::string& theBaseName, const std::string& theGroup, unsigned int width,
                                 unsigned int height, Ogre::PixelFormat theFormat, const Ogre::Vector2& theScale,
                                 unsigned int channels)
    : Editable(theScale, width, height), baseName(theBaseName), group(theGroup), format(theFormat)
{
    setNumChannels(channels);
}

SplattingLayout::~SplattingLayout() = default;

unsigned int SplattingLayout::getChannelsPerMap(Ogre::PixelFormat format)
{
    switch (format)
    {
    case Ogre::PF_L8: case Ogre::PF_L16: case Ogre::PF_DEPTH: case Ogre::PF_FLOAT16_R: case Ogre::PF_FLOAT32_R:
        return 1;
    case Ogre::PF_BYTE_LA: case Ogre::PF_SHORT_GR: case Ogre::PF_FLOAT16_GR:
    case Ogre::PF_FLOAT32_GR:
        return 2;
    case Ogre::PF_R5G6B5: case Ogre::PF_B5G6R5: case Ogre::PF_R8G8B8: case Ogre::PF_B8G8R8:
    case Ogre::PF_FLOAT16_RGB: case Ogre::PF_FLOAT32_RGB: case Ogre::PF_SHORT_RGB:
        return 3;
    case Ogre::PF_A4R4G4B4: case Ogre::PF_A8R8G8B8: case Ogre::PF_A8B8G8R8: case Ogre::PF_FLOAT16_RGBA:
    case Ogre::PF_FLOAT32_RGBA: case Ogre::PF_X8R8G8B8: case Ogre::PF_X8B8G8R8: case Ogre::PF_SHORT_RGBA:
        return 4;
    default:
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Unsupported pixel format", "ET::SplattingLayout");
    }
}

unsigned int SplattingLayout::getNumMapsFor(Ogre::PixelFormat format, unsigned int channels)
{
    const unsigned int perMap = getChannelsPerMap(format);
    return (channels + perMap - 1) / perMap;
}

Ogre::ColourValue SplattingLayout::getChannelMask(Ogre::PixelFormat format, unsigned int map, unsigned int channel)
{
    const unsigned int perMap = getChannelsPerMap(format);
    Ogre::ColourValue mask(0, 0, 0, 0);
    if (channel / perMap != map)
        return mask;
    const unsigned int local = channel % perMap;
    mask.ptr()[componentOf(format, local)] = 1;
    if (local == 1 && isLuminanceAlpha(format))
        mask.g = 1;
    return mask;
}

void SplattingLayout::setNumChannels(unsigned int channels)
{
    Core::ValueGuard::CheckCount(channels, Prismane::Limits::kMaxSplattingChannels, "ET::SplattingLayout::setNumChannels");
    const std::size_t wanted = getNumMapsFor(format, channels);
    while (maps.size() > wanted)
    {
        maps.pop_back();
        mapNames.pop_back();
    }
    while (maps.size() < wanted)
    {
        const unsigned int index = static_cast<unsigned int>(maps.size());
        const std::string name = baseName + std::to_string(index);
        const Ogre::ColourValue fill = index == 0 ? getChannelMask(format, 0, 0) : Ogre::ColourValue(0, 0, 0, 0);
        maps.push_back(std::make_unique<DynamicTexture>(name, group, getEditWidth(), getEditHeight(), format,
                                                        getEditScale(), fill));
        mapNames.push_back(name);
    }
}

Ogre::Real SplattingLayout::getChannelValue(unsigned int x, unsigned int z, unsigned int channel) const
{
    const unsigned int perMap = getChannelsPerMap(format);
    const Ogre::ColourValue& colour = maps.at(channel / perMap)->getColourArray().at(x, z);
    return colour.ptr()[componentOf(format, channel % perMap)];
}

void SplattingLayout::paint(Ogre::Real x, Ogre::Real z, const Brush& brush, unsigned int channel,
                            Ogre::Real intensity)
{
    getEditRect(x, z, brush);
    for (std::size_t map = 0; map < maps.size(); ++map)
        maps[map]->paint(x, z, brush, getChannelMask(format, static_cast<unsigned int>(map), channel), intensity);
}

void SplattingLayout::update()
{
    for (const std::unique_ptr<DynamicTexture>& map : maps)
        map->update();
}

}
