#ifndef VAULTANE_TGAWRITER_H
#define VAULTANE_TGAWRITER_H

// TGA files of the terrain maps. The image codec the graphics module loads
// encodes PNG only, so the terrain stage encodes its maps itself, to bytes
// that go into the save request's commit like any stage file: uncompressed
// 8-bit grey (image type 3) or 24-bit true colour (type 2, stored B, G, R),
// rows stored from the top (descriptor bit 5), no image ID, no colour map.

#include <string>

namespace TorvaneApi
{
class IImage;
}

namespace Vaultane
{

/// An 8-bit image as the writer takes it.
struct STgaPixels
{
    unsigned int width = 0;    ///< pixels a row
    unsigned int height = 0;   ///< rows
    unsigned int channels = 0; ///< 1: grey; 3: red, green, blue
    std::string bytes;         ///< width x height x channels bytes, top row first, each pixel R, G, B (or grey)
};

/// The TGA file of `pixels`; E_INVALID_OPERATION for an empty image, a side
/// beyond 65535, a channel count other than 1 or 3, or bytes of another length.
std::string EncodeTga(const STgaPixels& pixels);

/// The pixels of an image of the graphics interface: grey for a
/// luminance-only format, red, green, blue for any other.
STgaPixels TgaPixelsOf(TorvaneApi::IImage& image);

}

#endif
