#ifndef ASHGRAVE_UNITS_CLOCKSCENE_H
#define ASHGRAVE_UNITS_CLOCKSCENE_H

// What the units and the spawners read of the running scene's day and
// night: the time of day (lanterns, NPC schedules, the infection's hours),
// the days gone by and how fast the clock runs (lantern batteries, spawns
// by day or night), and the weather. The scene actor answers it; a part
// finds it with SceneFace<IClockScene>() and falls back on its own default
// without one.

#include <string>

namespace Ashgrave
{

/// The running scene's day and night as the units read them.
class IClockScene
{
public:
    virtual ~IClockScene() = default;

    /// The time of day, hhmm.
    virtual int GetTimeOfDay() = 0;
    /// The number of days passed.
    virtual int GetDayCount() = 0;
    /// The game seconds per real second.
    virtual float GetTimeFactor() = 0;
    /// The current weather's name ("" before any).
    virtual std::string GetWeatherPreset() = 0;
};

}

#endif
