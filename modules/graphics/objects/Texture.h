#ifndef PRISMANE_TEXTURE_H
#define PRISMANE_TEXTURE_H

// The API object of a texture resource. Resources carry no user bindings:
// the link lives in the facade's side table (ApiSideLinks.h), which releases
// the API object once its texture is gone.

#include "graphics/objects/ResourceWrapper.h"

#include <Core/PropertyTable.h>

#include <OGRE/OgreTexture.h>

#include <string>

namespace TorvaneApi
{

/// Borrows the texture: the texture manager creates and destroys it.
/// Ogre's failures pass unchanged except where an operation says otherwise.
class CTexture : public CResourceWrapper<ITexture, Ogre::Texture>
{
public:
    /// The API object of `texture`, handed out by the facade behind `facade`.
    CTexture(Ogre::Texture* texture, const FacadeRef& theFacade);

    /// The texture's property table (every texture shares it).
    static const Core::CPropertyTable& ClassProperties();

    /// Sets 1D, 2D, 3D or cube map; any other value does nothing.
    void SetTextureType(TEXTURE_TYPE type) override;
    /// 1D, 3D or cube map; every other kind answers 2D.
    TEXTURE_TYPE GetTextureType() override;
    /// True for Ogre's plain 2-D textures only.
    bool IsPlainTwoDimensional() override { return GetOgreObject()->getTextureType() == Ogre::TEX_TYPE_2D; }
    /// The number of mipmaps.
    unsigned int GetNumMipmaps() override { return static_cast<unsigned int>(GetOgreObject()->getNumMipmaps()); }
    /// Sets the number of mipmaps: at most one per halving of the largest side, or Ogre's markers.
    void SetNumMipmaps(unsigned int count) override;
    /// Whether the hardware generates the mipmaps.
    bool GetMipmapsHardwareGenerated() override { return GetOgreObject()->getMipmapsHardwareGenerated(); }
    /// The gamma factor.
    float GetGamma() override { return GetOgreObject()->getGamma(); }
    /// Sets the gamma factor: finite, above 0.
    void SetGamma(float gamma) override;
    /// The current height in pixels.
    unsigned int GetHeight() override { return GetOgreObject()->getHeight(); }
    /// The current width in pixels.
    unsigned int GetWidth() override { return GetOgreObject()->getWidth(); }
    /// The current depth in pixels.
    unsigned int GetDepth() override { return GetOgreObject()->getDepth(); }
    /// The source image's height.
    unsigned int GetSrcHeight() override { return GetOgreObject()->getSrcHeight(); }
    /// The source image's width.
    unsigned int GetSrcWidth() override { return GetOgreObject()->getSrcWidth(); }
    /// The source image's depth.
    unsigned int GetSrcDepth() override { return GetOgreObject()->getSrcDepth(); }
    /// Sets the height: 1 to Limits::kMaxTextureSize.
    void SetHeight(unsigned int height) override;
    /// Sets the width: 1 to Limits::kMaxTextureSize.
    void SetWidth(unsigned int width) override;
    /// Sets the depth: 1 to Limits::kMaxTextureSize.
    void SetDepth(unsigned int depth) override;
    /// The usage flags.
    int GetUsage() override { return GetOgreObject()->getUsage(); }
    /// Sets the usage flags.
    void SetUsage(int usage) override { GetOgreObject()->setUsage(usage); }
    /// Creates the hardware resources.
    void CreateInternalResources() override { GetOgreObject()->createInternalResources(); }
    /// Frees the hardware resources.
    void FreeInternalResources() override { GetOgreObject()->freeInternalResources(); }
    /// Loads the texture from the image's pixels; E_INVALID_POINTER for no image of this module.
    void LoadImage(IImage* image) override;
    /// Copies the pixels into the target, which stays its manager's;
    /// E_INVALID_POINTER for no texture of this module, Ogre's failures E_ALREADY_EXISTS.
    void CopyToTexture(ITexture* target) override;
    /// The pixel format.
    PIXEL_FORMAT GetFormat() override;
    /// Sets the pixel format.
    void SetFormat(PIXEL_FORMAT format) override;
    /// Whether the pixel format has alpha.
    bool HasAlpha() override { return GetOgreObject()->hasAlpha(); }
    /// The number of faces.
    unsigned int GetNumFaces() override { return static_cast<unsigned int>(GetOgreObject()->getNumFaces()); }
    /// Whether the texture is loaded by hand.
    bool IsManuallyLoaded() override { return ManuallyLoaded(); }
    /// Writes `length` bytes into face 0, mipmap 0; E_INVALID_POINTER for no source,
    /// E_INVALID_OPERATION for more bytes than the surface holds.
    void WritePixelData(const void* source, std::size_t length) override;
    /// Blits the image's face and mipmap into this texture's; E_INVALID_POINTER for no
    /// image, E_ITEM_NOT_FOUND for a face or mipmap either side lacks.
    void BlitFromImage(IImage* image, unsigned short face, unsigned short mipmap, unsigned short imageFace,
                       unsigned short imageMipmap) override;
    /// Reads `length` bytes of that face and mipmap; E_INVALID_POINTER for no destination,
    /// E_ITEM_NOT_FOUND for a face or mipmap the texture lacks, E_INVALID_OPERATION for
    /// a write-only texture or more bytes than the surface holds.
    void ReadPixelData(void* destination, std::size_t length, unsigned short face, unsigned short mipmap) override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// The surface of that face and mipmap; E_ITEM_NOT_FOUND naming `function` when the texture has none.
    Ogre::HardwarePixelBuffer& Surface(unsigned short face, unsigned short mipmap, const char* function) const;
};

}

#endif
