#ifndef ASHGRAVE_DAYNIGHTKEY_H
#define ASHGRAVE_DAYNIGHTKEY_H

// One key of the day's light: the colour and light power the sun (or the
// ambient light) has at a fixed time of day. The day and night blends
// between neighbouring keys; there is one key every three hours.

#include <TorvaneApi/ColourValue.h>

#include <cstdint>

namespace Ashgrave
{

/// A colour and a light power at a time of day (hhmm).
struct CDayNightKey
{
    TorvaneApi::CColourValue colour;   ///< each channel 0..1
    std::int16_t time = 0;             ///< hhmm
    float power = 1.0f;                ///< only the diffuse keys use it
};

}

#endif
