#ifndef ASHGRAVE_COLOUR_H
#define ASHGRAVE_COLOUR_H

// Colour properties travel as decimal integers 0x00BBGGRR: red in the
// lowest byte, then green, then blue.

#include <TorvaneApi/ColourValue.h>

namespace Ashgrave
{

/// The packed colour; each component times 255, truncated toward zero and
/// held to 0..255 so that no component spills into its neighbour (NaN: 0).
int PackColour(float red, float green, float blue);
/// Unpacks `value` into `colour` (alpha 1, the top byte ignored); answers `colour`.
TorvaneApi::CColourValue& UnpackColour(TorvaneApi::CColourValue& colour, int value);

}

#endif
