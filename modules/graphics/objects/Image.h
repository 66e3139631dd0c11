#ifndef PRISMANE_API_IMAGE_H
#define PRISMANE_API_IMAGE_H

// The API object of an image of the facade's image registry. Ogre's images
// have no name: the object carries the name the registry keeps the image
// under. It declares no properties: every property access is "Property not
// found".

#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreImage.h>

#include <string>

namespace TorvaneApi
{

/// Borrows the image: the facade's registry owns and deletes it, and then
/// releases this object through the side table. Ogre's failures pass
/// unchanged except where an operation says otherwise.
class CImage : public IImage
{
public:
    /// The API object of `image`, registered under `name`.
    CImage(Ogre::Image* theImage, const std::string& name);

    /// The wrapped image.
    Ogre::Image* GetOgreObject() const { return image; }

    /// The side table calls this when the image leaves the registry.
    void ReleaseApiObject() override { delete this; }

    /// Mirrors the image around its vertical axis.
    void FlipAroundY() override { image->flipAroundY(); }
    /// Mirrors the image around its horizontal axis.
    void FlipAroundX() override { image->flipAroundX(); }
    /// Loads that file of that resource group.
    void Load(const std::string& fileName, const std::string& group) override { image->load(fileName, group); }
    /// Takes the source's size, format and pixels; E_INVALID_POINTER for no image of this
    /// module, Ogre's failures E_INVALID_OPERATION.
    void Copy(IImage* source) override;
    /// Saves to that file (format by extension).
    void Save(const std::string& fileName) override { image->save(fileName); }
    /// The size in bytes.
    unsigned int GetSize() override { return static_cast<unsigned int>(image->getSize()); }
    /// The number of mipmaps.
    unsigned int GetNumMipmaps() override { return image->getNumMipmaps(); }
    /// The width in pixels.
    unsigned int GetWidth() override { return image->getWidth(); }
    /// The height in pixels.
    unsigned int GetHeight() override { return image->getHeight(); }
    /// The depth in pixels.
    unsigned int GetDepth() override { return image->getDepth(); }
    /// The number of faces.
    unsigned int GetNumFaces() override { return static_cast<unsigned int>(image->getNumFaces()); }
    /// The length of a row in bytes.
    unsigned int GetRowSpan() override { return static_cast<unsigned int>(image->getRowSpan()); }
    /// The pixel format.
    PIXEL_FORMAT GetFormat() override;
    /// Bits per pixel.
    unsigned char GetBPP() override { return image->getBPP(); }
    /// Whether the pixel format has alpha.
    bool GetHasAlpha() override { return image->getHasAlpha(); }
    /// The colour of that pixel; E_ITEM_NOT_FOUND for one outside the image.
    CColourValue GetColourAt(int x, int y, int z) override;
    /// Resizes with that filter (each side 1 to Limits::kMaxTextureSize); other filters do nothing.
    void Resize(unsigned short width, unsigned short height, IMAGE_FILTER filter) override;

protected:
    const char* PropertyOwnerClass() const override { return "TorvaneApi::CImage"; }
    const char* PropertySourceFile() const override;

private:
    Ogre::Image* image;
};

}

#endif
