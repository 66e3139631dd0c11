/*
 * Keeps a colour array and an Ogre texture in step through one rectangle of waiting texels. paint
 * and setColourArray change only the array and enlarge that rectangle; nothing reaches the texture
 * until update packs the rectangle into the texture's format, copies it over and empties it.
 * Construction and an Ogre reload mark everything and upload at once.
 */
#include "graphics/terrain/DynamicTexture.h"

#include "graphics/terrain/Brush.h"

#include "graphics/bridge/ValueLimits.h"

#include <Core/ValueGuard.h>

#include <OGRE/OgreException.h>
#include <OGRE/OgreHardwarePixelBuffer.h>
#include <OGRE/OgreTextureManager.h>

#include <algorithm>
#include <vector>

namespace ET
{

namespace
{

/// A side of a map: at least one texel (Ogre makes no empty texture), and
/// bounded like every kit array before anything is allocated.
unsigned int checkedSide(unsigned int side)
{
    return Core::ValueGuard::CheckCount(side, Prismane::Limits::kMaxTerrainArraySide, "ET::DynamicTexture", 1);
}

}

// The Editable base is initialised before the colours, so checkedSide sees both sides before the
// array is allocated. The object passes itself to Ogre as the loader, which is how loadResource
// comes to be called.
DynamicTexture::DynamicTexture(const std::string& name, const std::string& group, unsigned int width,
                               unsigned int height, Ogre::PixelFormat theFormat, const Ogre::Vector2& theScale,
                               const Ogre::ColourValue& fill)
    : Editable(theScale, checkedSide(width), checkedSide(height)), colours(width, height, fill), format(theFormat)
{
    // The colour array above has bounded the size before Ogre allocates anything.
    texture = Ogre::TextureManager::getSingleton().createManual(
        name, group, Ogre::TEX_TYPE_2D, width, height, 1, 0, format, Ogre::TU_DEFAULT, this, false, 0);
    markAllDirty();
    update();
}

DynamicTexture::~DynamicTexture()
{
    // The manager holds its own reference, so dropping the member pointer alone would leave the
    // texture registered under its name.
    if (texture)
        Ogre::TextureManager::getSingleton().remove(texture);
}

void DynamicTexture::loadResource(Ogre::Resource* resource)
{
    // The storage must exist before update can write to it, and its new contents are undefined, so
    // the whole map is marked.
    static_cast<Ogre::Texture*>(resource)->createInternalResources();
    markAllDirty();
    update();
}

void DynamicTexture::setColourArray(const Array2D<Ogre::ColourValue>& array)
{
    if (array.getWidth() != colours.getWidth() || array.getHeight() != colours.getHeight())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "New colour array must have the same dimensions as the old one",
                    "ET::DynamicTexture::setColourArray");
    // Copies into the existing buffer; the texture shows the new colours only after the next
    // update.
    std::copy(array.data(), array.data() + array.getCount(), colours.data());
    markAllDirty();
}

void DynamicTexture::paint(Ogre::Real x, Ogre::Real z, const Brush& brush, const Ogre::ColourValue& colour,
                           Ogre::Real intensity)
{
    const EditRect rect = getEditRect(x, z, brush);
    if (rect.isEmpty())
        return;
    const Ogre::Vector2 centre(x, z);
    const Ogre::Vector2& texelSize = getEditScale();
    for (unsigned int pz = rect.z0; pz <= rect.z1; ++pz)
        for (unsigned int px = rect.x0; px <= rect.x1; ++px)
        {
            // Texel (px, pz) is tested at the single point px, pz times the texel size, relative
            // to the map's origin.
            const std::pair<bool, Ogre::Vector2> under =
                brush.getBrushCoords(centre, Ogre::Vector2(px * texelSize.x, pz * texelSize.y));
            // The rectangle bounds the turned brush, so its corners can hold texels the brush does
            // not cover.
            if (!under.first)
                continue;
            // For example, brush value 0.5 and intensity 0.5 give weight 0.25, and a channel at
            // 0.2 painted towards 1 becomes 0.2 * 0.75 + 0.25 = 0.4. Weights outside 0 to 1 can
            // overshoot, hence the saturate.
            const Ogre::Real weight = brush.getValue(under.second) * intensity;
            Ogre::ColourValue& texel = colours.at(px, pz);
            texel = texel * (1 - weight) + colour * weight;
            texel.saturate();
        }
    growDirty(rect);
}

void DynamicTexture::update()
{
    if (dirty.isEmpty())
        return;
    const std::size_t columns = dirty.x1 - dirty.x0 + 1;
    const std::size_t rows = dirty.z1 - dirty.z0 + 1;
    const std::size_t texelSize = Ogre::PixelUtil::getNumElemBytes(format);
    // Holds just the waiting rectangle, tightly packed row after row, which is the layout the
    // PixelBox below describes.
    std::vector<unsigned char> packed(columns * rows * texelSize);
    unsigned char* out = packed.data();
    for (unsigned int z = dirty.z0; z <= dirty.z1; ++z)
        for (unsigned int x = dirty.x0; x <= dirty.x1; ++x, out += texelSize)
            Ogre::PixelUtil::packColour(colours.at(x, z), format, out);
    const Ogre::PixelBox source(static_cast<Ogre::uint32>(columns), static_cast<Ogre::uint32>(rows), 1, format,
                                packed.data());
    // Ogre's box excludes its right and bottom edges while the rectangle includes its last texel:
    // columns 2 to 5 become 2 to 6, four texels wide.
    const Ogre::Box target(dirty.x0, dirty.z0, dirty.x1 + 1, dirty.z1 + 1);
    texture->getBuffer(0, 0)->blitFromMemory(source, target);
    // A first corner beyond the last one is what isEmpty recognises, so a second update without
    // edits returns at once.
    dirty.x0 = dirty.z0 = getEditWidth() + 1;
    dirty.x1 = dirty.z1 = 0;
}

// Both sides are at least 1, so the subtractions cannot wrap.
void DynamicTexture::markAllDirty()
{
    dirty.x0 = 0;
    dirty.z0 = 0;
    dirty.x1 = getEditWidth() - 1;
    dirty.z1 = getEditHeight() - 1;
}

void DynamicTexture::growDirty(const EditRect& rect)
{
    // An empty rectangle's corners are only placeholders, so it is replaced instead of merged.
    if (dirty.isEmpty())
    {
        dirty = rect;
        return;
    }
    // The result is one bounding rectangle: columns 2 to 4 joined with 8 to 9 give 2 to 9, and the
    // gap is uploaded too.
    dirty.x0 = std::min(dirty.x0, rect.x0);
    dirty.z0 = std::min(dirty.z0, rect.z0);
    dirty.x1 = std::max(dirty.x1, rect.x1);
    dirty.z1 = std::max(dirty.z1, rect.z1);
}

}
