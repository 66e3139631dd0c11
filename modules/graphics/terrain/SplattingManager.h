#ifndef ET_SPLATTINGMANAGER_H
#define ET_SPLATTINGMANAGER_H

// The ground textures of a terrain by name: each gets a coverage channel
// when first painted, and channels whose coverage has been painted away
// are freed (and the last one dropped) before a new texture is added.
// A rectangle per channel bounds where it can still have coverage, so that
// the check scans only that area. Progress goes to standard output.

#include "graphics/terrain/EditRect.h"
#include "graphics/terrain/Editable.h"
#include "graphics/terrain/Movable.h"
#include "graphics/terrain/SplattingLayout.h"
#include "graphics/terrain/SplattingListener.h"
#include "graphics/terrain/Updatable.h"

#include <TorvaneApi/TorvaneAPIInterface.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ET
{

class Brush;

class SplattingManager : public Editable, public Movable, public Updatable, public CTorvaneAPIInterface
{
public:
    /// Maps as the layout makes them, with one channel named firstTexture
    /// covering the whole terrain.
    SplattingManager(const std::string& baseName, const std::string& group, unsigned int width,
                     unsigned int height, Ogre::PixelFormat format, const Ogre::Vector2& scale,
                     const std::string& firstTexture);
    /// Destroys the layout and its maps.
    ~SplattingManager() override;

    /// The layout: its maps, and their upload.
    SplattingLayout* getImpl() const { return layout.get(); }

    /// Registers a listener (not owned) and tells it the current lists.
    void addListener(SplattingListener* listener);
    /// Forgets the listener's first registration, if any: a listener that
    /// goes before the manager is removed first.
    void removeListener(SplattingListener* listener);
    /// Gives `name` a channel (a freed one when there is one) and tells the listeners.
    void addTexture(const std::string& name);
    /// Frees the channel of `name`; its painted coverage stays in the maps.
    void removeTexture(const std::string& name);
    /// The channel of `oldName` goes on under `newName`.
    void renameTexture(const std::string& oldName, const std::string& newName);
    /// The channels become the names, one each in order (one free channel
    /// for none), and the maps as many as they need; painted coverage stays.
    /// A count beyond the layout's bound is refused before anything changes.
    void setTextures(const NameList& names);

    /// Paints texture `name` under the brush centred at the local point (x, z).
    void paint(Ogre::Real x, Ogre::Real z, const Brush& brush, const std::string& name, Ogre::Real intensity);
    /// Paints texture `name` under the brush centred at a world point.
    void paint(const Ogre::Vector3& point, const Brush& brush, const std::string& name, Ogre::Real intensity);
    /// Uploads the painted rectangles of the maps.
    void update() override;

    /// The texture name of every channel (empty for a free one).
    const NameList& getChannelNames() const { return channelNames; }
    /// The channel of every named texture.
    const std::map<std::string, unsigned int>& getChannelOfTexture() const { return channelOfTexture; }
    /// The area of every channel outside which it has no coverage.
    const std::vector<EditRect>& getUsedRects() const { return usedRects; }
    /// Number of channels, free ones included.
    unsigned int getNumChannels() const { return numChannels; }

private:
    /// Whether the listener is still registered.
    bool isListening(const SplattingListener* listener) const;
    /// The rectangle a channel without coverage has.
    EditRect emptyRect() const;
    /// The rectangle of a channel that may have coverage anywhere.
    EditRect wholeRect() const;
    /// Tells the registered listeners the textures and, when they changed, the maps.
    void tellListeners(bool mapsChanged);
    /// Frees every named channel whose coverage has gone.
    void releaseUnusedChannels();
    /// Shrinks the channel's rectangle to the ring where it still has
    /// coverage; false when it has none left.
    bool channelInUse(unsigned int channel);
    /// Forgets the channel's texture; the last channel is dropped.
    void freeChannel(unsigned int channel, bool verbose);

    std::unique_ptr<SplattingLayout> layout;
    std::map<std::string, unsigned int> channelOfTexture;
    NameList channelNames;
    unsigned int numChannels;
    std::vector<SplattingListener*> listeners;
    std::vector<EditRect> usedRects;
};

}

#endif
