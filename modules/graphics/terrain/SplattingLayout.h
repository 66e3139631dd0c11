#ifndef ET_SPLATTINGLAYOUT_H
#define ET_SPLATTINGLAYOUT_H

// Coverage channels, one per ground texture, spread over as many colour maps
// as the pixel format needs: channel c is component c mod n of map c / n for
// a format of n components. Painting a channel blends every map towards
// that channel's mask, so the channels' coverage keeps adding up to one.

#include "graphics/terrain/DynamicTexture.h"
#include "graphics/terrain/Editable.h"
#include "graphics/terrain/Movable.h"
#include "graphics/terrain/Updatable.h"

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgrePixelFormat.h>

#include <memory>
#include <string>
#include <vector>

namespace ET
{

class Brush;

class SplattingLayout : public Editable, public Movable, public Updatable
{
public:
    /// Maps named baseName + index in `group`, width x height texels of
    /// `format`, `scale` world units each, enough for `channels` channels.
    SplattingLayout(const std::string& baseName, const std::string& group, unsigned int width, unsigned int height,
                    Ogre::PixelFormat format, const Ogre::Vector2& scale, unsigned int channels);
    /// Destroys every map.
    ~SplattingLayout() override;

    /// Channels one map of `format` holds; refuses a format it cannot split.
    static unsigned int getChannelsPerMap(Ogre::PixelFormat format);
    /// Maps needed for `channels` channels of `format`.
    static unsigned int getNumMapsFor(Ogre::PixelFormat format, unsigned int channels);
    /// The colour that map `map` holds where `channel` covers everything.
    static Ogre::ColourValue getChannelMask(Ogre::PixelFormat format, unsigned int map, unsigned int channel);

    /// Adds or destroys maps at the end to hold `channels` channels; a new
    /// first map is all channel 0, any other new map all zero.
    void setNumChannels(unsigned int channels);
    /// The coverage of `channel` at texel (x, z).
    Ogre::Real getChannelValue(unsigned int x, unsigned int z, unsigned int channel) const;

    /// Paints `channel` under the brush centred at the local point (x, z).
    void paint(Ogre::Real x, Ogre::Real z, const Brush& brush, unsigned int channel, Ogre::Real intensity);
    /// Uploads every map's painted rectangle.
    void update() override;

    /// The maps, first channel first.
    const std::vector<std::unique_ptr<DynamicTexture>>& getMaps() const { return maps; }
    /// The maps' texture names, in map order.
    const std::vector<std::string>& getMapNames() const { return mapNames; }
    /// The maps' pixel format.
    Ogre::PixelFormat getFormat() const { return format; }

private:
    std::string baseName;
    std::string group;
    Ogre::PixelFormat format;
    std::vector<std::unique_ptr<DynamicTexture>> maps;
    std::vector<std::string> mapNames;
};

}

#endif
