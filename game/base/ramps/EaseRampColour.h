#ifndef ASHGRAVE_EASERAMPCOLOUR_H
#define ASHGRAVE_EASERAMPCOLOUR_H

// A ramp of a four-component colour, by the rule of CEaseRamp; done at
// Start when all four components of start and end are equal. The pulse of
// the interactable glow runs on it.

#include "game/base/ramps/EaseRamp.h"

#include <TorvaneApi/ColourValue.h>

namespace Ashgrave
{

/// A ramp of a colour (red, green, blue, alpha).
using CEaseRampColour = TEaseRamp<TorvaneApi::CColourValue>;

}

#endif
