#ifndef FORESTS_SHAREDMAP_H
#define FORESTS_SHAREDMAP_H

// What density and colour maps have in common: one map object per texture
// name and channel, shared by reference count between the grass layers and
// tree loaders that use it, the texels read once into a pixel box of its
// own, and the filter all users share. `Map` (the derived class) makes the
// texels from the texture in its constructor.

#include "graphics/vegetation/MapGrid.h"

#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreTexture.h>
#include <OGRE/OgreTextureManager.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Forests
{

template <class Map>
class SharedMap
{
public:
    SharedMap(const SharedMap&) = delete;
    SharedMap& operator=(const SharedMap&) = delete;

    /// The map of the texture file (loaded through Ogre's texture manager)
    /// read through `channel`, with one more reference.
    static Map* load(const Ogre::String& fileName, int channel)
    {
        Ogre::TexturePtr texture =
            Ogre::TextureManager::getSingleton().load(fileName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME,
                                                      Ogre::TEX_TYPE_2D, Ogre::MIP_DEFAULT, 1.0f);
        return load(texture, channel);
    }

    /// The map of the texture read through `channel`, made on first use, with
    /// one more reference. The map keeps no hold on the texture.
    static Map* load(const Ogre::TexturePtr& texture, int channel)
    {
        const Ogre::String key = texture->getName() + std::to_string(channel);
        typename TRegistry::iterator found = registry().find(key);
        Map* map = nullptr;
        if (found != registry().end())
            map = found->second;
        else
        {
            // Entered only once its texels were read: a failed read leaves
            // neither an entry nor a reference behind.
            map = new Map(texture, channel);
            map->selfKey = key;
            registry()[key] = map;
        }
        ++map->refCount;
        return map;
    }

    /// Lets go of `held` and takes the map of the file instead (none for an
    /// empty name), sampled with the owner's filter.
    static void replace(Map*& held, const Ogre::String& fileName, int channel, int filter)
    {
        if (held != nullptr)
        {
            held->unload();
            held = nullptr;
        }
        if (fileName.empty())
            return;
        held = load(fileName, channel);
        held->setFilter(filter);
    }

    /// Drops one reference; the last one destroys the map.
    void unload()
    {
        if (--refCount == 0)
            delete static_cast<Map*>(this);
    }

    /// The sampling all users share: MAPFILTER_NONE or MAPFILTER_BILINEAR.
    int getFilter() const { return filter; }
    /// Sets the sampling for every user of the map.
    void setFilter(int value) { filter = value; }
    /// The number of users holding the map.
    int getReferenceCount() const { return refCount; }
    /// The texture name followed by the channel number.
    const Ogre::String& getSelfKey() const { return selfKey; }
    /// The texels, in the map's own format, rows of `rowPitch` texels.
    const Ogre::PixelBox& getPixelBox() const { return pixels; }

protected:
    /// An empty map, bilinear; the derived constructor reads the texels.
    SharedMap() : refCount(0), filter(MAPFILTER_BILINEAR) {}
    /// Leaves the registry.
    ~SharedMap()
    {
        typename TRegistry::iterator found = registry().find(selfKey);
        if (found != registry().end() && found->second == static_cast<Map*>(this))
            registry().erase(found);
    }

    /// Owns `width` x `height` texels of `format`, all zero.
    void allocate(std::size_t width, std::size_t height, Ogre::PixelFormat format)
    {
        data.assign(Ogre::PixelUtil::getMemorySize(width, height, 1, format), 0);
        pixels = Ogre::PixelBox(width, height, 1, format, data.data());
    }
    /// The owned texels.
    Ogre::uint8* texels() { return data.data(); }
    /// The owned texels.
    const Ogre::uint8* texels() const { return data.data(); }
    /// The addressing of the owned texels.
    MapGrid grid() const { return MapGrid(pixels); }

private:
    typedef std::map<Ogre::String, Map*> TRegistry;
    /// Every map of this kind, by self key.
    static TRegistry& registry()
    {
        static TRegistry maps;
        return maps;
    }

    Ogre::String selfKey;
    int refCount;
    int filter;
    Ogre::PixelBox pixels;
    std::vector<Ogre::uint8> data;
};

}

#endif
