/*
 * Turns an engine image into 8-bit pixels and those pixels into the bytes of an uncompressed TGA
 * file, all in memory. TgaPixelsOf samples the image row by row into an STgaPixels, the form
 * EncodeTga takes. EncodeTga checks sides, channels and byte count before it builds anything, so a
 * refused image ends in an exception with no partial output.
 */
#include "database/scene/TgaWriter.h"

#include <Core/ApiError.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsResources.h>

#include <algorithm>
#include <cmath>

namespace Vaultane
{

namespace
{

const char* const kTgaFunction = "Vaultane::EncodeTga";
/// The header's length: no image ID follows it.
const std::size_t kTgaHeaderSize = 18;
/// Image types: uncompressed true colour and uncompressed grey.
const char kTgaTrueColour = 2;
const char kTgaGrey = 3;
/// Image descriptor: the first stored row is the top one.
const char kTgaTopOrigin = 0x20;
/// The largest side the header's 16-bit fields hold.
const unsigned int kTgaMaxSide = 65535;

[[noreturn]] void TgaRefuse(const std::string& why)
{
    Core::ThrowApiError(Core::E_INVALID_OPERATION, why, kTgaFunction, __FILE__, __LINE__);
}

// Low byte first, whatever the host's byte order: 300 (0x012C) is stored as 0x2C, then 0x01. Bits
// above the sixteenth are dropped, so the caller checks the range first.
void TgaPut16(std::string& out, std::size_t at, unsigned int value)
{
    out[at] = static_cast<char>(value & 0xFF);
    out[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

/// A colour component (0 to 1) as a byte; out-of-range values are clamped.
char TgaByte(float value)
{
    // NaN and both infinities become 0 here, as lround has no defined result for them.
    const float clamped = std::isfinite(value) ? std::min(1.0f, std::max(0.0f, value)) : 0.0f;
    return static_cast<char>(static_cast<unsigned char>(std::lround(clamped * 255.0f)));
}

bool TgaIsGrey(TorvaneApi::PIXEL_FORMAT format)
{
    return format == TorvaneApi::GPF_L8 || format == TorvaneApi::GPF_L16;
}

}

std::string EncodeTga(const STgaPixels& pixels)
{
    if (pixels.width == 0 || pixels.height == 0 || pixels.width > kTgaMaxSide || pixels.height > kTgaMaxSide)
        TgaRefuse("A TGA image holds 1 to 65535 pixels a side");
    if (pixels.channels != 1 && pixels.channels != 3)
        TgaRefuse("A TGA map is 8-bit grey or 24-bit colour");
    // Widened before multiplying: 65535 x 65535 x 3 does not fit in 32 bits.
    const std::size_t size = static_cast<std::size_t>(pixels.width) * pixels.height * pixels.channels;
    // This equality keeps the three-byte reads of the colour loop inside the string.
    if (pixels.bytes.size() != size)
        TgaRefuse("The pixels do not fill the image");
    // Header fields not set below stay zero.
    std::string out(kTgaHeaderSize, '\0');
    out[2] = pixels.channels == 1 ? kTgaGrey : kTgaTrueColour;
    TgaPut16(out, 12, pixels.width);
    TgaPut16(out, 14, pixels.height);
    out[16] = static_cast<char>(pixels.channels * 8);
    out[17] = kTgaTopOrigin;
    out.reserve(kTgaHeaderSize + size);
    if (pixels.channels == 1)
        return out + pixels.bytes;
    // True colour is stored blue first.
    for (std::size_t at = 0; at < size; at += 3)
    {
        // A pixel held as 10, 20, 30 goes out as 30, 20, 10.
        out += pixels.bytes[at + 2];
        out += pixels.bytes[at + 1];
        out += pixels.bytes[at];
    }
    return out;
}

STgaPixels TgaPixelsOf(TorvaneApi::IImage& image)
{
    STgaPixels pixels;
    pixels.width = image.GetWidth();
    pixels.height = image.GetHeight();
    pixels.channels = TgaIsGrey(image.GetFormat()) ? 1 : 3;
    pixels.bytes.reserve(static_cast<std::size_t>(pixels.width) * pixels.height * pixels.channels);
    for (unsigned int y = 0; y < pixels.height; ++y)
        for (unsigned int x = 0; x < pixels.width; ++x)
        {
            const TorvaneApi::CColourValue colour = image.GetColourAt(static_cast<int>(x), static_cast<int>(y), 0);
            // For a grey format the red component alone supplies the value, and 16-bit luminance
            // is reduced to 8 bits.
            pixels.bytes += TgaByte(colour.r);
            if (pixels.channels == 3)
            {
                pixels.bytes += TgaByte(colour.g);
                pixels.bytes += TgaByte(colour.b);
            }
        }
    return pixels;
}

}
