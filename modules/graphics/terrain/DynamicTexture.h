#ifndef ET_DYNAMICTEXTURE_H
#define ET_DYNAMICTEXTURE_H

// A colour map kept in main memory and mirrored into a manual Ogre texture:
// brushes paint the colours, and update uploads only the rectangle painted
// since the last upload. Ogre asks it to refill the texture when the texture
// is reloaded (a lost device), so the colours here are the master copy.

#include "graphics/terrain/Array2D.h"
#include "graphics/terrain/Editable.h"
#include "graphics/terrain/Movable.h"
#include "graphics/terrain/Updatable.h"

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgrePixelFormat.h>
#include <OGRE/OgreResource.h>
#include <OGRE/OgreTexture.h>

#include <string>

namespace ET
{

class Brush;

class DynamicTexture : public Ogre::ManualResourceLoader, public Editable, public Movable, public Updatable
{
public:
    /// width x height texels of `format`, all `fill`, `scale` world units
    /// each; the Ogre texture is made and filled at once.
    DynamicTexture(const std::string& name, const std::string& group, unsigned int width, unsigned int height,
                   Ogre::PixelFormat format, const Ogre::Vector2& scale, const Ogre::ColourValue& fill);
    /// Removes the texture from Ogre's texture manager.
    ~DynamicTexture() override;

    /// Ogre reloads the texture: remakes its storage and uploads every texel.
    void loadResource(Ogre::Resource* resource) override;

    /// The colours, texel (x, z) at x + z * width.
    const Array2D<Ogre::ColourValue>& getColourArray() const { return colours; }
    /// Copies an array of the same size over the colours and marks them all
    /// for upload; refuses another size and leaves the colours as they were.
    void setColourArray(const Array2D<Ogre::ColourValue>& array);

    /// Blends the texels under the brush centred at the local point (x, z)
    /// towards `colour`, by brush value times intensity.
    void paint(Ogre::Real x, Ogre::Real z, const Brush& brush, const Ogre::ColourValue& colour,
               Ogre::Real intensity);
    /// Uploads the rectangle painted since the last upload, if any.
    void update() override;

    /// The Ogre texture the colours are mirrored into.
    const Ogre::TexturePtr& getTexture() const { return texture; }
    /// The pixel format of the texture.
    Ogre::PixelFormat getFormat() const { return format; }
    /// The texels waiting for upload (empty when none).
    const EditRect& getDirtyRect() const { return dirty; }

private:
    /// Marks every texel for upload.
    void markAllDirty();
    /// Grows the waiting rectangle to hold `rect` too.
    void growDirty(const EditRect& rect);

    Array2D<Ogre::ColourValue> colours;
    Ogre::PixelFormat format;
    Ogre::TexturePtr texture;
    EditRect dirty;
};

}

#endif
