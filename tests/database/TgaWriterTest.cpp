// The TGA writer of the terrain maps: the header a reader needs (type,
// sizes, depth, top-left origin), the pixels stored top row first and blue
// first, and the images it refuses. Reading the bytes back through the
// image codec the maps load with is tested with GL (gl/TerrainsGlTest.cpp).

#include "database/scene/TgaWriter.h"

#include "tests/support/ThrownException.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using Vaultane::EncodeTga;
using Vaultane::STgaPixels;

STgaPixels Pixels(unsigned int width, unsigned int height, unsigned int channels, const std::string& bytes)
{
    STgaPixels pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.channels = channels;
    pixels.bytes = bytes;
    return pixels;
}

unsigned int Byte(const std::string& file, std::size_t at) { return static_cast<unsigned char>(file.at(at)); }

TEST(TgaWriterTest, GreyAndColourHeadersNameTheTypeSizeDepthAndTopOrigin)
{
    // 300 x 2 puts a second byte into the width.
    const std::string grey = EncodeTga(Pixels(300, 2, 1, std::string(600, '\x7f')));
    const std::string colour = EncodeTga(Pixels(2, 1, 3, std::string("\x01\x02\x03\x04\x05\x06", 6)));
    const struct
    {
        const std::string& file;
        unsigned int type, widthLow, widthHigh, height, depth;
        std::size_t size;
    } cases[] = {{grey, 3, 300 & 0xFF, 1, 2, 8, 18 + 600}, {colour, 2, 2, 0, 1, 24, 18 + 6}};
    for (const auto& c : cases)
    {
        ASSERT_EQ(c.size, c.file.size());
        EXPECT_EQ(0u, Byte(c.file, 0)) << "no image ID";
        EXPECT_EQ(0u, Byte(c.file, 1)) << "no colour map";
        EXPECT_EQ(c.type, Byte(c.file, 2));
        for (std::size_t at = 3; at < 12; ++at)
            EXPECT_EQ(0u, Byte(c.file, at)) << "colour map fields and origin at " << at;
        EXPECT_EQ(c.widthLow, Byte(c.file, 12));
        EXPECT_EQ(c.widthHigh, Byte(c.file, 13));
        EXPECT_EQ(c.height, Byte(c.file, 14));
        EXPECT_EQ(0u, Byte(c.file, 15));
        EXPECT_EQ(c.depth, Byte(c.file, 16));
        EXPECT_EQ(0x20u, Byte(c.file, 17)) << "rows from the top, no alpha bits";
    }
}

TEST(TgaWriterTest, RowsAreStoredFromTheTopAndColoursBlueFirst)
{
    // Two rows of two pixels: top red, green; bottom blue, white.
    const std::string rgb("\xff\x00\x00" "\x00\xff\x00" "\x00\x00\xff" "\xff\xff\xff", 12);
    const std::string file = EncodeTga(Pixels(2, 2, 3, rgb));
    EXPECT_EQ(std::string("\x00\x00\xff" "\x00\xff\x00" "\xff\x00\x00" "\xff\xff\xff", 12), file.substr(18));
    const std::string grey = EncodeTga(Pixels(2, 2, 1, std::string("\x01\x02\x03\x04", 4)));
    EXPECT_EQ(std::string("\x01\x02\x03\x04", 4), grey.substr(18));
}

TEST(TgaWriterTest, ImagesATgaMapCannotHoldAreRefused)
{
    const struct
    {
        const char* what;
        STgaPixels pixels;
        const char* description;
    } cases[] = {
        {"empty", Pixels(0, 3, 1, ""), "A TGA image holds 1 to 65535 pixels a side"},
        {"too wide", Pixels(65536, 1, 1, std::string(65536, '\0')), "A TGA image holds 1 to 65535 pixels a side"},
        {"two channels", Pixels(1, 1, 2, "ab"), "A TGA map is 8-bit grey or 24-bit colour"},
        {"four channels", Pixels(1, 1, 4, "abcd"), "A TGA map is 8-bit grey or 24-bit colour"},
        {"short bytes", Pixels(2, 2, 3, std::string(11, '\0')), "The pixels do not fill the image"},
    };
    for (const auto& c : cases)
    {
        const Core::CCoreException thrown = TestSupport::Thrown([&] { EncodeTga(c.pixels); });
        EXPECT_EQ(Core::E_INVALID_OPERATION, thrown.GetErrorCode()) << c.what;
        EXPECT_EQ(c.description, thrown.GetDescription()) << c.what;
    }
}

}
