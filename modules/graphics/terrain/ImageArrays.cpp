/*
 * Copies arrays of reals or colours into the pixel memory of Ogre images and back, moving one
 * pointer through tightly packed rows. The real conversions treat a pixel as one integer and
 * ignore which channels its format names, while the colour conversions leave the packing to Ogre's
 * PixelUtil. Both savers fill a buffer from Ogre's allocator and finish in imageOver, which hands
 * its ownership to an image.
 */
#include "graphics/terrain/ImageArrays.h"

#include <OGRE/OgreException.h>
#include <OGRE/OgrePixelFormat.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace ET
{

namespace
{

const char* const kPixelWidthMessage = "Image must have 1, 2, 3 or 4 bytes per pixel";

/// The bytes per pixel of a format the float conversions take, or a refusal
/// naming `source`.
std::size_t realPixelBytes(Ogre::PixelFormat format, const char* source)
{
    // Ogre reports 0 bytes for block-compressed formats, so these are refused along with formats
    // wider than 4 bytes.
    const std::size_t bytes = Ogre::PixelUtil::getNumElemBytes(format);
    if (bytes < 1 || bytes > 4)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, kPixelWidthMessage, source);
    return bytes;
}

/// The largest unsigned integer of `bytes` bytes.
double largestOfWidth(std::size_t bytes) { return std::ldexp(1.0, static_cast<int>(8 * bytes)) - 1.0; }

/// value x largest, truncated toward zero; beyond what 64 bits hold (or not
/// a number) it saturates, as a cast there would be undefined.
std::int64_t truncatedPixel(float value, double largest)
{
    // Computed in double, as a float's 24 significant bits cannot hold the largest 32-bit integer
    // exactly.
    const double scaled = static_cast<double>(value) * largest;
    if (!(scaled == scaled))
        return 0;
    // Just below 2^63, about 9.223e18, so whatever passes both tests fits a signed 64-bit integer.
    const double limit = 9.2e18;
    if (scaled >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (scaled <= -limit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(scaled);
}

/// A dynamic image over a buffer from Ogre's allocator, which it then owns.
Ogre::Image imageOver(Ogre::uchar* buffer, unsigned int width, unsigned int height, Ogre::PixelFormat format)
{
    Ogre::Image image;
    // The true is Ogre's autoDelete: the image frees the buffer itself, which is why it must come
    // from OGRE_ALLOC_T and must not be freed by the caller. The rest means depth 1, one face and
    // no extra mipmaps.
    image.loadDynamicImage(buffer, width, height, 1, format, true, 1, 0);
    return Ogre::Image(image);
}

}

Array2D<float> loadRealArrayFromImage(const Ogre::Image& image)
{
    const std::size_t bytes = realPixelBytes(image.getFormat(), "ET::loadRealArrayFromImage");
    const double largest = largestOfWidth(bytes);
    Array2D<float> array(image.getWidth(), image.getHeight(), 0.0f);
    if (array.getCount() == 0)
        return array;
    const Ogre::uchar* pixel = image.getData();
    for (unsigned int z = 0; z < array.getHeight(); ++z)
        for (unsigned int x = 0; x < array.getWidth(); ++x, pixel += bytes)
        {
            // Shifting byte by byte makes the result independent of the host's byte order. The
            // bytes 0x34, 0x12 give 0x1234 = 4660, and 4660 / 65535 is about 0.071.
            std::uint32_t value = 0;
            for (std::size_t b = 0; b < bytes; ++b)
                value |= static_cast<std::uint32_t>(pixel[b]) << (8 * b);
            array.at(x, z) = static_cast<float>(value / largest);
        }
    return array;
}

Ogre::Image saveRealArrayToImage(const Array2D<float>& array, Ogre::PixelFormat format)
{
    const std::size_t bytes = realPixelBytes(format, "ET::saveRealArrayToImage");
    const double largest = largestOfWidth(bytes);
    Ogre::uchar* buffer = OGRE_ALLOC_T(Ogre::uchar, bytes * array.getCount(), Ogre::MEMCATEGORY_GENERAL);
    Ogre::uchar* pixel = buffer;
    for (unsigned int z = 0; z < array.getHeight(); ++z)
        for (unsigned int x = 0; x < array.getWidth(); ++x, pixel += bytes)
        {
            // Only the low bytes are kept, so values outside 0 to 1 wrap. In one byte 1.5 becomes
            // 382 and is stored as 126, and -1 becomes -255 and is stored as 1. In range, 0.5
            // becomes 127 and loads again as about 0.498.
            const std::uint64_t value = static_cast<std::uint64_t>(truncatedPixel(array.at(x, z), largest));
            for (std::size_t b = 0; b < bytes; ++b)
                pixel[b] = static_cast<Ogre::uchar>(value >> (8 * b));
        }
    return imageOver(buffer, array.getWidth(), array.getHeight(), format);
}

Array2D<Ogre::ColourValue> loadColourArrayFromImage(const Ogre::Image& image)
{
    Array2D<Ogre::ColourValue> array(image.getWidth(), image.getHeight(), Ogre::ColourValue(1, 1, 1, 1));
    if (array.getCount() == 0)
        return array;
    const std::size_t bytes = Ogre::PixelUtil::getNumElemBytes(image.getFormat());
    const Ogre::uchar* pixel = image.getData();
    for (unsigned int z = 0; z < array.getHeight(); ++z)
        for (unsigned int x = 0; x < array.getWidth(); ++x, pixel += bytes)
            Ogre::PixelUtil::unpackColour(&array.at(x, z), image.getFormat(), pixel);
    return array;
}

Ogre::Image saveColourArrayToImage(const Array2D<Ogre::ColourValue>& array, Ogre::PixelFormat format)
{
    const std::size_t bytes = Ogre::PixelUtil::getNumElemBytes(format);
    Ogre::uchar* buffer = OGRE_ALLOC_T(Ogre::uchar, bytes * array.getCount(), Ogre::MEMCATEGORY_GENERAL);
    Ogre::uchar* pixel = buffer;
    // For integer formats packColour clamps each channel to 0 to 1, so colours beyond that range
    // do not wrap as reals do above.
    for (unsigned int z = 0; z < array.getHeight(); ++z)
        for (unsigned int x = 0; x < array.getWidth(); ++x, pixel += bytes)
            Ogre::PixelUtil::packColour(array.at(x, z), format, pixel);
    return imageOver(buffer, array.getWidth(), array.getHeight(), format);
}

}
