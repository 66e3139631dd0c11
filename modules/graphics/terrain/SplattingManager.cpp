/*
 * Matches the ground textures of a terrain to coverage channels. A channel's number indexes both
 * channelNames and usedRects, channelOfTexture leads back from a name to that number, and the
 * layout is resized together with numChannels. Painting an unknown texture goes through
 * addTexture, which first frees channels whose coverage has faded, then reuses a free one or
 * appends a new one, and last tells the listeners. A stroke widens the rectangle of the painted
 * channel, and channelInUse shrinks it again when channels are checked.
 */
#include "graphics/terrain/SplattingManager.h"

#include <algorithm>
#include <limits>
#include <iostream>

namespace ET
{

namespace
{

/// Coverage at or below this counts as none: painting away a texture
/// blends towards zero and seldom reaches it exactly.
const Ogre::Real kUsedCoverage = 0.05f;

}

SplattingManager::SplattingManager(const std::string& baseName, const std::string& group, unsigned int width,
                                   unsigned int height, Ogre::PixelFormat format, const Ogre::Vector2& theScale,
                                   const std::string& firstTexture)
    : Editable(theScale, width, height),
      layout(std::make_unique<SplattingLayout>(baseName, group, width, height, format, theScale, 1)),
      numChannels(1)
{
    channelNames.push_back(firstTexture);
    channelOfTexture[firstTexture] = 0;
    // Channel 0 starts out covering every texel, so its rectangle must be the whole terrain; with
    // an empty one the first addTexture would free the channel as unused.
    usedRects.push_back(wholeRect());
}

SplattingManager::~SplattingManager() = default;

// The textures go out before the maps, as in tellListeners. A listener added twice is told twice
// and needs two removals.
void SplattingManager::addListener(SplattingListener* listener)
{
    listeners.push_back(listener);
    listener->texturesChanged(channelNames);
    listener->mapsChanged(layout->getMapNames());
}

void SplattingManager::removeListener(SplattingListener* listener)
{
    const std::vector<SplattingListener*>::iterator found = std::find(listeners.begin(), listeners.end(), listener);
    if (found != listeners.end())
        listeners.erase(found);
}

void SplattingManager::addTexture(const std::string& name)
{
    // Counted before the release, so a map dropped there and made again by setNumChannels cancels
    // out: map names are base name plus index, so an equal count means equal names.
    const std::size_t mapsBefore = layout->getMaps().size();
    releaseUnusedChannels();
    // Searched after the release, so that channels freed just now are found; the lowest free one
    // is taken.
    const NameList::iterator freeName = std::find(channelNames.begin(), channelNames.end(), std::string());
    if (freeName != channelNames.end())
    {
        const unsigned int channel = static_cast<unsigned int>(freeName - channelNames.begin());
        *freeName = name;
        channelOfTexture[name] = channel;
        std::cout << "Reusing channel " << channel << "\n";
    }
    else
    {
        // The layout refuses a channel beyond its bound before anything here changes.
        layout->setNumChannels(numChannels + 1);
        channelNames.push_back(name);
        usedRects.push_back(emptyRect());
        channelOfTexture[name] = numChannels;
        ++numChannels;
        std::cout << "Added texture in channel " << numChannels - 1 << "\n";
    }
    tellListeners(layout->getMaps().size() != mapsBefore);
}

void SplattingManager::setTextures(const NameList& names)
{
    const std::size_t mapsBefore = layout->getMaps().size();
    // An empty list still gives one channel. The upper clamp keeps the cast from wrapping: with a
    // 32-bit unsigned int, 4294967296 names would otherwise turn into 0 channels.
    const unsigned int channels = static_cast<unsigned int>(
        std::min<std::size_t>(std::max<std::size_t>(names.size(), 1), std::numeric_limits<unsigned int>::max()));
    // The layout refuses a count beyond its bound before anything here changes.
    layout->setNumChannels(channels);
    channelNames = names.empty() ? NameList(1) : names;
    numChannels = channels;
    channelOfTexture.clear();
    for (unsigned int channel = 0; channel < numChannels; ++channel)
        if (!channelNames[channel].empty())
            channelOfTexture[channelNames[channel]] = channel;
    // Coverage loaded after this may lie anywhere: every channel is checked
    // over the whole terrain before it is taken as unused.
    usedRects.assign(numChannels, wholeRect());
    tellListeners(layout->getMaps().size() != mapsBefore);
}

void SplattingManager::tellListeners(bool mapsChanged)
{
    // A listener may take itself or another off while it is told: walk a
    // copy, and tell only those still registered.
    const std::vector<SplattingListener*> told = listeners;
    // A listener registered during this walk is not in the copy; addListener has already given it
    // the current lists.
    for (SplattingListener* listener : told)
    {
        if (isListening(listener))
            listener->texturesChanged(channelNames);
        if (mapsChanged && isListening(listener))
            listener->mapsChanged(layout->getMapNames());
    }
}

void SplattingManager::removeTexture(const std::string& name)
{
    if (channelOfTexture.erase(name) == 0)
        return;
    const NameList::iterator found = std::find(channelNames.begin(), channelNames.end(), name);
    if (found != channelNames.end())
        freeChannel(static_cast<unsigned int>(found - channelNames.begin()), false);
}

// Only the name moves: the channel's number, coverage and rectangle stay as they are. The
// listeners are not told; a material makes the same swap through its own renameTexture.
void SplattingManager::renameTexture(const std::string& oldName, const std::string& newName)
{
    const std::map<std::string, unsigned int>::iterator known = channelOfTexture.find(oldName);
    if (known == channelOfTexture.end())
        return;
    const unsigned int channel = known->second;
    channelOfTexture.erase(known);
    channelOfTexture[newName] = channel;
    const NameList::iterator found = std::find(channelNames.begin(), channelNames.end(), oldName);
    if (found != channelNames.end())
        *found = newName;
}

void SplattingManager::paint(Ogre::Real x, Ogre::Real z, const Brush& brush, const std::string& name,
                             Ogre::Real intensity)
{
    if (channelOfTexture.find(name) == channelOfTexture.end())
        addTexture(name);
    // Looked up only now, because addTexture may have reused a low channel instead of appending
    // one.
    const unsigned int channel = channelOfTexture.at(name);
    layout->paint(x, z, brush, channel, intensity);
    const EditRect& stroke = layout->getLastEditRect();
    if (stroke.isEmpty())
        return;
    // Only this channel's rectangle grows, since the layout blends towards this channel's mask. A
    // rectangle with x from 10 to 20 and a stroke from 15 to 30 join to 10 to 30.
    EditRect& used = usedRects[channel];
    used.x0 = std::min(used.x0, stroke.x0);
    used.z0 = std::min(used.z0, stroke.z0);
    used.x1 = std::max(used.x1, stroke.x1);
    used.z1 = std::max(used.z1, stroke.z1);
}

void SplattingManager::paint(const Ogre::Vector3& point, const Brush& brush, const std::string& name,
                             Ogre::Real intensity)
{
    const Ogre::Vector3 local = worldToLocal(point);
    paint(local.x, local.z, brush, name, intensity);
}

void SplattingManager::update() { layout->update(); }

// Compares pointers and never reads the listener itself, so tellListeners can ask about one that
// was removed and destroyed during the walk.
bool SplattingManager::isListening(const SplattingListener* listener) const
{
    return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
}

// The bounds are inclusive: a terrain 513 texels wide gives x from 0 to 512.
EditRect SplattingManager::wholeRect() const
{
    EditRect whole;
    whole.x0 = 0;
    whole.z0 = 0;
    whole.x1 = getEditWidth() - 1;
    whole.z1 = getEditHeight() - 1;
    return whole;
}

// The bounds are inverted so that paint can join a first stroke by plain min and max: at width
// 513, x from 513 to 0 joined with 10 to 20 becomes exactly 10 to 20.
EditRect SplattingManager::emptyRect() const
{
    EditRect rect;
    rect.x0 = getEditWidth();
    rect.z0 = getEditHeight();
    rect.x1 = 0;
    rect.z1 = 0;
    return rect;
}

// Dropping the last channel lowers numChannels and so ends the loop. With channels 1 and 2 of
// three both faded, 1 is only marked free, then 2 is dropped; 1 stays as a free channel for
// addTexture to reuse.
void SplattingManager::releaseUnusedChannels()
{
    for (unsigned int channel = 0; channel < numChannels; ++channel)
    {
        if (channelNames[channel].empty())
            continue;
        const EditRect& used = usedRects[channel];
        std::cout << "Checking channel " << channel << " with dirty rect: " << used.x0 << "," << used.z0 << ","
                  << used.x1 << "," << used.z1 << std::endl;
        if (channelInUse(channel))
            continue;
        std::cout << "Channel is not in use." << std::endl;
        // The map entry has to go first, because freeChannel clears the name that finds it.
        channelOfTexture.erase(channelNames[channel]);
        freeChannel(channel, true);
    }
}

// Reads just the outline of the rectangle and steps one texel inwards as long as the outline shows
// no coverage. The stored rectangle itself shrinks, so bare rings are not read again until a
// stroke widens it. A square from 0 to 4 goes to 1 to 3, then 2 to 2, then 3 to 1, which is empty.
bool SplattingManager::channelInUse(unsigned int channel)
{
    EditRect& rect = usedRects[channel];
    while (!rect.isEmpty())
    {
        for (unsigned int x = rect.x0; x <= rect.x1; ++x)
        {
            const Ogre::Real top = layout->getChannelValue(x, rect.z0, channel);
            const Ogre::Real bottom = layout->getChannelValue(x, rect.z1, channel);
            if (top > kUsedCoverage || bottom > kUsedCoverage)
            {
                std::cout << "Channel used at x = " << x << ", y = (" << rect.z0 << "," << rect.z1 << "): " << top
                          << ", " << bottom << "\n";
                return true;
            }
        }
        // The corners were read with the two rows, so the columns leave out z0 and z1; a rectangle
        // of one or two rows has nothing left to read here.
        for (unsigned int z = rect.z0 + 1; z < rect.z1; ++z)
        {
            const Ogre::Real left = layout->getChannelValue(rect.x0, z, channel);
            const Ogre::Real right = layout->getChannelValue(rect.x1, z, channel);
            if (left > kUsedCoverage || right > kUsedCoverage)
            {
                std::cout << "Channel used at x = (" << rect.x0 << "," << rect.x1 << ", y = " << z << "): " << left
                          << ", " << right << "\n";
                return true;
            }
        }
        // Shrinking a side at 0 leaves it at 0: x0 (or z0) has passed it by then.
        ++rect.x0;
        ++rect.z0;
        rect.x1 = rect.x1 > 0 ? rect.x1 - 1 : 0;
        rect.z1 = rect.z1 > 0 ? rect.z1 - 1 : 0;
    }
    return false;
}

// The caller removes the channelOfTexture entry. A channel before the last keeps its place under
// an empty name, because its number selects a map component: erasing it would shift the later
// textures onto their neighbours' coverage.
void SplattingManager::freeChannel(unsigned int channel, bool verbose)
{
    channelNames[channel].clear();
    usedRects[channel] = emptyRect();
    if (channel + 1 != numChannels)
        return;
    if (verbose)
        std::cout << "Channel is last in list, delete it." << std::endl;
    channelNames.pop_back();
    usedRects.pop_back();
    --numChannels;
    layout->setNumChannels(numChannels);
}

}
