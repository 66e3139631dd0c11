/*
 * Wraps an Ogre texture for API callers, with a property table for editors, checked setters, and
 * pixel transfer to and from memory, images and other textures. Pointers from callers are tested
 * before use, and API images and textures must be this module's own classes, because the Ogre
 * object behind them is needed. Pixel reads, writes and blits find their target through Surface,
 * which refuses a missing face or mipmap. Raw byte copies then check the length against the
 * surface and hold a scoped lock while copying.
 */
#include "graphics/objects/Texture.h"

#include "graphics/bridge/Converters.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/bridge/TextureBounds.h"
#include "graphics/objects/Image.h"

#include <Core/ApiError.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreHardwarePixelBuffer.h>
#include <OGRE/OgreTextureManager.h>

#include <algorithm>
#include <cstring>

namespace TorvaneApi
{

namespace
{

typedef Core::CPropertyTable T;

// Shared by the pointer check, the error translation and the lookup failure, so all three report
// the same operation.
const char* const kCopyToTexture = "TorvaneApi::CTexture::CopyToTexture";

/// Whole numbers travel as decimal text.
template <class N>
std::string TextureNumber(N value)
{
    // The cast settles on one type whatever the Ogre getter returns, be it a side, a count or a
    // word of usage flags.
    return Core::PropertyText::FromNumber(static_cast<int>(value));
}

/// Refuses a missing pointer a caller hands over, naming `function`.
void RequirePointer(const void* pointer, const char* what, const char* function)
{
    // Callers also pass the result of a dynamic_cast, so a null here can mean an object of a
    // foreign class as well as no object.
    if (pointer == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, std::string("No ") + what + " given", function,
                            Core::kGraphicsApiSource, __LINE__);
}

/// The image behind an API image of this module; E_INVALID_POINTER naming `function` otherwise.
Ogre::Image& OgreImageOf(IImage* image, const char* function)
{
    // The cast gives null both for a null argument and for an IImage that is not a CImage, so the
    // single check below covers both.
    auto* own = dynamic_cast<CImage*>(image);
    RequirePointer(own, "image of the graphics module", function);
    // The reference points into the caller's image, which has to stay alive while it is used.
    return *own->GetOgreObject();
}

/// The bytes a surface holds.
std::size_t SurfaceBytes(const Ogre::HardwarePixelBuffer& surface)
{
    // The format decides the size, not just the sides: 256 by 256 by 1 in a 4-byte format is
    // 262144 bytes, while a 6 by 6 DXT1 surface is stored as 2 by 2 blocks of 8 bytes, 32 in all.
    return Ogre::PixelUtil::getMemorySize(surface.getWidth(), surface.getHeight(), surface.getDepth(),
                                          surface.getFormat());
}

/// Refuses copying more bytes than the surface holds: the copy would run past the locked memory.
void CheckSurfaceLength(const Ogre::HardwarePixelBuffer& surface, std::size_t length, const char* function)
{
    // A shorter length is allowed and so is an exact one: with 262144 bytes, 262144 passes and
    // 262145 is refused.
    if (length > SurfaceBytes(surface))
        Core::ThrowApiError(Core::E_INVALID_OPERATION,
                            "Length " + std::to_string(length) + " is past the " +
                                std::to_string(SurfaceBytes(surface)) + " bytes of the pixel box",
                            function, Core::kGraphicsApiSource, __LINE__);
}

/// Locks the whole surface for the scope; unlocks however the scope ends.
class CLockedSurface
{
public:
    // The box spans the surface from its origin to its full width, height and depth. If the lock
    // throws, the object was never constructed and the destructor does not run, so a surface that
    // was not locked is not unlocked.
    CLockedSurface(Ogre::HardwarePixelBuffer& theSurface, Ogre::HardwareBuffer::LockOptions options)
        : surface(theSurface),
          box(surface.lock(Ogre::Box(0, 0, 0, surface.getWidth(), surface.getHeight(), surface.getDepth()), options))
    {
    }
    ~CLockedSurface() { surface.unlock(); }
    // A copy would unlock the same surface a second time, so copying is ruled out.
    CLockedSurface(const CLockedSurface&) = delete;
    CLockedSurface& operator=(const CLockedSurface&) = delete;

    /// The first byte of the locked pixels.
    unsigned char* Data() const { return box.data; }

private:
    // Must stay declared before the box: members are initialised in declaration order, and the box
    // comes from calling lock through this reference.
    Ogre::HardwarePixelBuffer& surface;
    // Refers to what lock returned instead of copying it, so the data pointer is good only while
    // the lock is held.
    const Ogre::PixelBox& box;
};

}

CTexture::CTexture(Ogre::Texture* texture, const FacadeRef& theFacade) : CResourceWrapper(texture, theFacade) {}

const Core::CPropertyTable& CTexture::ClassProperties()
{
    typedef CTexture X;
    // The rows capture this helper by value because the table outlives the call that builds it; a
    // captured reference would dangle afterwards.
    const auto texture = [](X& x) -> Ogre::Texture& { return *x.GetOgreObject(); };
    const char* const sizeNote = "Make sure the texture is loaded before reading this value";
    const std::string sourceNote = "This is the actual size on disk of the texture which can be different than the "
                                   "current size if is not power of 2 or is scalled";
    // Built once and shared by all textures; each getter reads the texture it is handed, so values
    // are current at the time of reading. Row order matters while building: Options belongs to the
    // row just before it, and the rows between Collection and EndCollection form the Size group.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<X>("TorvaneApi::CTexture", Core::kGraphicsApiSource)
            .Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the texture",
                    [texture](X& x) { return texture(x).getName(); }, nullptr)
            .Linked("Group", Core::CPT_STRING, T::READ_ONLY, "The resource group the texture is part of",
                    [texture](X& x) { return texture(x).getGroup(); }, nullptr)
            .Linked("Type", Core::CPT_BOOL, T::READ_ONLY, "The type of the texture",
                    [](X& x) { return GetStringFromTextureType(x.GetTextureType()); }, nullptr)
            .Options({"1D", "2D", "3D", "Cube map"})
            .Linked("Mipmaps_number", Core::CPT_INT, T::WRITABLE,
                    "The generated mipmaps number for this texture. This is done once at texture load",
                    [texture](X& x) { return TextureNumber(texture(x).getNumMipmaps()); },
                    [](X& x, const std::string& text) {
                        // Parsing as a signed number lets Ogre's negative marker through: "-1"
                        // becomes 4294967295 as a 32-bit unsigned count, and SetNumMipmaps turns
                        // it back into -1 for its check.
                        x.SetNumMipmaps(static_cast<unsigned int>(Core::PropertyText::ToInteger<int>(text)));
                    })
            .Linked("Mipmaps_hardware_generated", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not the mipmaps are hardware generated or not",
                    [texture](X& x) { return Core::PropertyText::FromBool(texture(x).getMipmapsHardwareGenerated()); },
                    nullptr)
            .Linked("Gamma", Core::CPT_FLOAT, T::READ_ONLY, "The gamma factor of this texture",
                    [texture](X& x) { return Prismane::FixedText(texture(x).getGamma()); }, nullptr)
            .Collection("Size")
            .Linked("Width", Core::CPT_INT, T::READ_ONLY, std::string("The width of the texture. ") + sizeNote,
                    [texture](X& x) { return TextureNumber(texture(x).getWidth()); }, nullptr)
            .Linked("Height", Core::CPT_INT, T::READ_ONLY, std::string("The height of the texture. ") + sizeNote,
                    [texture](X& x) { return TextureNumber(texture(x).getHeight()); }, nullptr)
            .Linked("Depth", Core::CPT_INT, T::READ_ONLY, std::string("The depth of the texture. ") + sizeNote,
                    [texture](X& x) { return TextureNumber(texture(x).getDepth()); }, nullptr)
            .Linked("Source_width", Core::CPT_INT, T::READ_ONLY, "The source width of the texture. " + sourceNote,
                    [texture](X& x) { return TextureNumber(texture(x).getSrcWidth()); }, nullptr)
            .Linked("Source_height", Core::CPT_INT, T::READ_ONLY, "The source height of the texture. " + sourceNote,
                    [texture](X& x) { return TextureNumber(texture(x).getSrcHeight()); }, nullptr)
            .Linked("Source_depth", Core::CPT_INT, T::READ_ONLY, "The source depth of the texture. " + sourceNote,
                    [texture](X& x) { return TextureNumber(texture(x).getSrcDepth()); }, nullptr)
            .EndCollection()
            .Linked("Usage", Core::CPT_INT, T::READ_ONLY, "",
                    [texture](X& x) { return TextureNumber(texture(x).getUsage()); }, nullptr)
            .Linked("Format", Core::CPT_STRING, T::READ_ONLY, "The pixel format this texture uses",
                    [](X& x) { return GetStringFromPixelFormat(x.GetFormat()); }, nullptr)
            // The editors' list, duplicates kept: entries are picked by position.
            .Options({"GPF_A1R5G5B5",     "GPF_A2B10G10R10",  "GPF_A2R10G10B10", "GPF_A4L4",         "GPF_A4R4G4B4",
                      "GPF_A8",           "GPF_A8B8G8R8",     "GPF_A8R8G8B8",    "GPF_B5G6R5",       "GPF_B8G8R8",
                      "GPF_B8G8R8A8",     "GPF_A8",           "GPF_R8G8B8",      "GPF_A8R8G8B8",     "GPF_L8",
                      "GPF_BYTE_LA",      "GPF_B8G8R8",       "GPF_A8B8G8R8",    "GPF_DEPTH",        "GPF_DXT1",
                      "GPF_DXT2",         "GPF_DXT3",         "GPF_DXT4",        "GPF_DXT5",         "GPF_FLOAT16_GR",
                      "GPF_FLOAT16_R",    "GPF_FLOAT16_RGB",  "GPF_FLOAT16_RGBA", "GPF_FLOAT32_GR",  "GPF_FLOAT32_R",
                      "GPF_FLOAT32_RGB",  "GPF_FLOAT32_RGBA", "GPF_L16",         "GPF_L8",           "GPF_R3G3B2",
                      "GPF_R5G6B5",       "GPF_R8G8B8",       "GPF_R8G8B8A8",    "GPF_SHORT_GR",     "GPF_L16",
                      "GPF_SHORT_RGB",    "GPF_SHORT_RGBA",   "GPF_UNKNOWN",     "GPF_X8B8G8R8",     "GPF_X8R8G8B8"})
            .Linked("Alpha", Core::CPT_BOOL, T::READ_ONLY, "Tells whether or not this texture has alpha",
                    [texture](X& x) { return Core::PropertyText::FromBool(texture(x).hasAlpha()); }, nullptr)
            .Linked("Faces_number", Core::CPT_INT, T::READ_ONLY, "The faces number of this texture",
                    [texture](X& x) { return TextureNumber(texture(x).getNumFaces()); }, nullptr)
            .Linked("Reloadable", Core::CPT_BOOL, T::READ_ONLY, "Tells whether or not this texture is reloadable",
                    [texture](X& x) { return Core::PropertyText::FromBool(texture(x).isReloadable()); }, nullptr)
            .Linked("Manually_loaded", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not this texture is manually loaded",
                    [texture](X& x) { return Core::PropertyText::FromBool(texture(x).isManuallyLoaded()); }, nullptr)
            .Linked("Loaded", Core::CPT_BOOL, T::READ_ONLY, "Tells whether or not this texture is loaded",
                    [texture](X& x) { return Core::PropertyText::FromBool(texture(x).isLoaded()); }, nullptr)
            .Stored("Category", Core::CPT_STRING, T::READ_ONLY,
                    "Tells the texture category this is a part of. Only used into the Loomwright application")
            .Build();
    return table;
}

void CTexture::SetTextureType(TEXTURE_TYPE type)
{
    // A number outside the range is ignored without an error and the texture keeps its type. The
    // cast passes the number unchanged, so both enums have to number their types alike.
    if (type >= GTT_1D && type <= GTT_CUBE_MAP)
        GetOgreObject()->setTextureType(static_cast<Ogre::TextureType>(type));
}

TEXTURE_TYPE CTexture::GetTextureType()
{
    const int type = GetOgreObject()->getTextureType();
    // A type other than 1D, 3D or cube map is reported as 2D, so callers get one of four known
    // values whatever Ogre holds.
    return type == GTT_1D || type == GTT_3D || type == GTT_CUBE_MAP ? static_cast<TEXTURE_TYPE>(type) : GTT_2D;
}

void CTexture::SetNumMipmaps(unsigned int count)
{
    const Ogre::Texture& texture = *GetOgreObject();
    // The longest side decides how many times a texture can be halved: 512 by 256 by 1 gives 512,
    // which halves 9 times down to 1. The sides are those the texture has now, so set the size
    // before the mipmap count.
    const long long side = std::max({texture.getWidth(), texture.getHeight(), texture.getDepth()});
    // Ogre's markers arrive as unsigned numbers; their signed values are what Ogre compares.
    Prismane::CheckMipmapCount(static_cast<int>(count), side, "TorvaneApi::CTexture::SetNumMipmaps");
    // Ogre gets the original unsigned count, markers included; the signed form served only the
    // check.
    GetOgreObject()->setNumMipmaps(count);
}

void CTexture::SetGamma(float gamma)
{
    // Zero is refused along with negative, infinite and NaN values.
    GetOgreObject()->setGamma(
        Core::ValueGuard::CheckFinite(gamma, "TorvaneApi::CTexture::SetGamma", Core::ValueGuard::Positive()));
}

void CTexture::SetHeight(unsigned int height)
{
    Core::ValueGuard::CheckCount(height, Prismane::Limits::kMaxTextureSize, "TorvaneApi::CTexture::SetHeight", 1);
    // Ogre only records the side here; pixel storage takes it when the texture's internal
    // resources are next created. The same goes for width and depth.
    GetOgreObject()->setHeight(height);
}

void CTexture::SetWidth(unsigned int width)
{
    Core::ValueGuard::CheckCount(width, Prismane::Limits::kMaxTextureSize, "TorvaneApi::CTexture::SetWidth", 1);
    GetOgreObject()->setWidth(width);
}

void CTexture::SetDepth(unsigned int depth)
{
    Core::ValueGuard::CheckCount(depth, Prismane::Limits::kMaxTextureSize, "TorvaneApi::CTexture::SetDepth", 1);
    GetOgreObject()->setDepth(depth);
}

void CTexture::LoadImage(IImage* image)
{
    // The image is resolved before the texture is touched, so a null or foreign image raises
    // E_INVALID_POINTER and loads nothing.
    GetOgreObject()->loadImage(OgreImageOf(image, "TorvaneApi::CTexture::LoadImage"));
}

void CTexture::CopyToTexture(ITexture* target)
{
    // As with images, null and foreign textures both end up as a null pointer here. The check
    // stands outside the translation below, so it keeps its own error code.
    auto* own = dynamic_cast<CTexture*>(target);
    RequirePointer(own, "texture of the graphics module", kCopyToTexture);
    // Ogre exceptions thrown inside the lambda, by the lookup or by the copy, reach the caller as
    // an API error with this code and operation name.
    Prismane::TranslateOgreErrors(Core::E_ALREADY_EXISTS, kCopyToTexture, [&] {
        // The manager's own pointer: the copy shares its ownership and leaves the target registered.
        const Ogre::Texture& wrapped = *own->GetOgreObject();
        // The group is part of the lookup because the same name may exist in more than one group.
        Ogre::TexturePtr shared = Ogre::TextureManager::getSingleton().getByName(wrapped.getName(), wrapped.getGroup());
        // A wrapper can still point at a texture the manager has dropped; the lookup then comes
        // back empty and there is no shared pointer to copy into.
        if (!shared)
            Core::ThrowApiError(Core::E_ALREADY_EXISTS, "The target texture is no longer managed", kCopyToTexture,
                                Core::kGraphicsApiSource, __LINE__);
        GetOgreObject()->copyToTexture(shared);
    });
}

PIXEL_FORMAT CTexture::GetFormat()
{
    // Formats go through a mapping in both directions, here and in SetFormat, unlike the texture
    // type, whose number is cast directly.
    return static_cast<PIXEL_FORMAT>(ApiPixelFormatOf(GetOgreObject()->getFormat()));
}

void CTexture::SetFormat(PIXEL_FORMAT format) { GetOgreObject()->setFormat(Prismane::OgreFormat(format)); }

// Finds one surface for the pixel methods; `function` is the public operation named in the error,
// so the caller sees the method it called.
Ogre::HardwarePixelBuffer& CTexture::Surface(unsigned short face, unsigned short mipmap, const char* function) const
{
    // The two limits differ because Ogre's mipmap count leaves out the top level. With 3 mipmaps,
    // levels 0 to 3 exist and 4 is refused; with the 6 faces of a cube map, 0 to 5 exist and 6 is
    // refused.
    const Ogre::Texture& texture = *GetOgreObject();
    // Ogre asserts on some indexes past the last instead of refusing them.
    if (face >= texture.getNumFaces() || mipmap > texture.getNumMipmaps())
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND,
                            "The texture has no face " + std::to_string(face) + " mipmap " + std::to_string(mipmap),
                            function, Core::kGraphicsApiSource, __LINE__);
    // The shared pointer returned by getBuffer is gone after this statement. The reference relies
    // on the texture keeping its own hold on the buffer, so use it at once and do not store it.
    return *GetOgreObject()->getBuffer(face, mipmap);
}

// Writes to the top level of the first face. A 64 by 64 surface in a 4-byte format holds 16384
// bytes: a length of 16384 takes the blit, a smaller one takes the lock, and a larger one is
// refused before either.
void CTexture::WritePixelData(const void* source, std::size_t length)
{
    const char* const function = "TorvaneApi::CTexture::WritePixelData";
    RequirePointer(source, "pixel data", function);
    Ogre::HardwarePixelBuffer& surface = Surface(0, 0, function);
    CheckSurfaceLength(surface, length, function);
    // The blit reads the source as a complete surface, so it is valid only when the length matches
    // exactly; a shorter source would be read past its end. The const_cast is there because
    // PixelBox takes a plain pointer, and the blit only reads through it.
    if (length == SurfaceBytes(surface))
    {
        // The whole surface in its own format goes up in one blit: a lock
        // would first copy it into a staging buffer of the same size.
        surface.blitFromMemory(Ogre::PixelBox(surface.getWidth(), surface.getHeight(), surface.getDepth(),
                                              surface.getFormat(), const_cast<void*>(source)));
        return;
    }
    // The old contents are overwritten: discarding spares reading them back.
    CLockedSurface locked(surface, Ogre::HardwareBuffer::HBL_DISCARD);
    std::memcpy(locked.Data(), source, length);
}

// The first pair of indexes picks the surface written in this texture, the second the one read
// from the image.
void CTexture::BlitFromImage(IImage* image, unsigned short face, unsigned short mipmap, unsigned short imageFace,
                             unsigned short imageMipmap)
{
    const char* const function = "TorvaneApi::CTexture::BlitFromImage";
    // Both ends are checked before any pixel moves: the image's face and mipmap here, by the same
    // limits as in Surface, and the texture's in the Surface call.
    const Ogre::Image& source = OgreImageOf(image, function);
    if (imageFace >= source.getNumFaces() || imageMipmap > source.getNumMipmaps())
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND,
                            "The image has no face " + std::to_string(imageFace) + " mipmap " +
                                std::to_string(imageMipmap),
                            function, Core::kGraphicsApiSource, __LINE__);
    // The pixel box points into the image's own memory. Ogre converts the format and scales when
    // the two sides differ, so image and surface need not match.
    Surface(face, mipmap, function).blitFromMemory(source.getPixelBox(imageFace, imageMipmap));
}

void CTexture::ReadPixelData(void* destination, std::size_t length, unsigned short face, unsigned short mipmap)
{
    // Nothing is locked, and the destination stays untouched, until the pointer, the face and
    // mipmap, the usage and the length have all passed.
    const char* const function = "TorvaneApi::CTexture::ReadPixelData";
    RequirePointer(destination, "destination", function);
    // Usage is a combination of flags, so the write-only bit below is masked out instead of
    // compared; combined values such as HBU_STATIC_WRITE_ONLY are caught too.
    Ogre::HardwarePixelBuffer& surface = Surface(face, mipmap, function);
    // The renderer keeps no copy of a write-only surface: the lock would hand out memory never written.
    if ((surface.getUsage() & Ogre::HardwareBuffer::HBU_WRITE_ONLY) != 0)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "The texture is write-only", function,
                            Core::kGraphicsApiSource, __LINE__);
    CheckSurfaceLength(surface, length, function);
    // Read-only locking leaves the surface's contents as they are. The lock ends with the scope,
    // after the bytes have been copied out.
    CLockedSurface locked(surface, Ogre::HardwareBuffer::HBL_READ_ONLY);
    std::memcpy(destination, locked.Data(), length);
}

}
