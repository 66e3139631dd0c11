/*
 * Converts between float colour components and one packed int. Both directions rely on the same
 * shifts, 0 for red, 8 for green and 16 for blue, so they must change together.
 */
#include "game/base/console/Colour.h"

namespace Ashgrave
{

namespace
{

/// One component as a byte: truncated toward zero, held to 0..255.
int PackedColourByte(float component)
{
    const float scaled = component * 255.0f;
    // The negated comparison also catches NaN, which would otherwise reach the int cast.
    if (!(scaled > 0.0f))
        return 0;
    if (scaled >= 255.0f)
        return 255;
    return static_cast<int>(scaled);
}

float UnpackedColourComponent(int value, int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.0f; }

}

int PackColour(float red, float green, float blue)
{
    // Red 1.0 and green 0.5 without blue give 255 and 127, packed as 0x007FFF.
    return PackedColourByte(blue) << 16 | PackedColourByte(green) << 8 | PackedColourByte(red);
}

TorvaneApi::CColourValue& UnpackColour(TorvaneApi::CColourValue& colour, int value)
{
    colour = TorvaneApi::CColourValue(UnpackedColourComponent(value, 0), UnpackedColourComponent(value, 8),
                                      UnpackedColourComponent(value, 16), 1.0f);
    return colour;
}

}
