/*
 * Copies, reads and resizes a wrapped Ogre image, checking arguments before Ogre touches the
 * pixels.
 */
#include "graphics/objects/Image.h"

#include "graphics/bridge/Converters.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/ValueLimits.h"

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreColourValue.h>

namespace TorvaneApi
{

CImage::CImage(Ogre::Image* theImage, const std::string& name) : image(theImage) { SetName(name); }

const char* CImage::PropertySourceFile() const { return Core::kGraphicsApiSource; }

void CImage::Copy(IImage* source)
{
    const char* const function = "TorvaneApi::CImage::Copy";
    // The cast gives null both for a null source and for another implementation of IImage, so one
    // test refuses both.
    auto* own = dynamic_cast<CImage*>(source);
    if (own == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "No image of the graphics module given", function,
                            Core::kGraphicsApiSource, __LINE__);
    if (own == this)
        return;
    // Assigns into the existing Ogre image instead of replacing the pointer, so this object goes
    // on wrapping the same one.
    Prismane::TranslateOgreErrors(Core::E_INVALID_OPERATION, function, [&] { *image = *own->GetOgreObject(); });
}

PIXEL_FORMAT CImage::GetFormat() { return static_cast<PIXEL_FORMAT>(ApiPixelFormatOf(image->getFormat())); }

// Coordinates count from zero: in an image 4 wide, x = 3 is read and x = 4 is refused. A depth of
// 1 leaves only z = 0, and a zero dimension refuses every pixel.
CColourValue CImage::GetColourAt(int x, int y, int z)
{
    // Ogre reads whatever memory the coordinates point at.
    if (x < 0 || y < 0 || z < 0 || static_cast<unsigned int>(x) >= image->getWidth() ||
        static_cast<unsigned int>(y) >= image->getHeight() || static_cast<unsigned int>(z) >= image->getDepth())
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "The pixel is outside the image",
                            "TorvaneApi::CImage::GetColourAt", Core::kGraphicsApiSource, __LINE__);
    const Ogre::ColourValue colour = image->getColourAt(static_cast<size_t>(x), static_cast<size_t>(y),
                                                        static_cast<size_t>(z));
    return CColourValue(colour.r, colour.g, colour.b, colour.a);
}

void CImage::Resize(unsigned short width, unsigned short height, IMAGE_FILTER filter)
{
    // An unknown filter returns before the sizes are looked at, so it changes nothing and reports
    // nothing, even with a bad size.
    if (filter < GIF_FILTER_NEAREST || filter > GIF_FILTER_BICUBIC)
        return;
    const char* const function = "TorvaneApi::CImage::Resize";
    // Both sizes are checked before the resize, so a refused height leaves the width unchanged
    // too.
    Core::ValueGuard::CheckCount(width, Prismane::Limits::kMaxTextureSize, function, 1);
    Core::ValueGuard::CheckCount(height, Prismane::Limits::kMaxTextureSize, function, 1);
    // The cast keeps the number, so the API's filter values have to match Ogre's.
    image->resize(width, height, static_cast<Ogre::Image::Filter>(filter));
}

}
