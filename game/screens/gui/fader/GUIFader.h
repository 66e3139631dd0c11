#ifndef ASHGRAVE_GUIFADER_H
#define ASHGRAVE_GUIFADER_H

// Makes a GUI window pulse its alpha to draw the player's eye: down from
// the window's own alpha to a minimum, back up, and round again for a
// number of cycles or until stopped. The owner keeps the fader by value,
// feeds it the frame time and stops it before the window goes: the fader
// keeps only a plain pointer to the window.

#include "game/base/ramps/EaseRamp.h"

#include <cstdint>

namespace TorvaneApi
{
class IGUIWindow;
}

namespace Ashgrave
{

/// An alpha pulse on one GUI window.
class CGUIFader
{
public:
    /// An idle fader.
    CGUIFader();
    /// Stops a running pulse, putting the window's alpha back.
    ~CGUIFader();
    CGUIFader(const CGUIFader&) = default;
    CGUIFader& operator=(const CGUIFader&) = default;

    /// Starts pulsing `window`; false (nothing changed) for a zero time or no window.
    bool Start(TorvaneApi::IGUIWindow* window, float fadeOutTime, float fadeInTime, std::int16_t repeatCount,
               float minimumAlpha);
    /// One frame of the pulse.
    void Update(int elapsedMilliseconds);
    /// Ends a running pulse with the window's saved alpha; nothing when idle.
    void Stop();
    /// True while a pulse runs.
    bool IsActive() const { return active; }

private:
    CEaseRamp fadeOutRamp;
    CEaseRamp fadeInRamp;
    std::int16_t repeatCount = -1;
    TorvaneApi::IGUIWindow* window = nullptr;
    float savedAlpha = 1.0f;
    bool active = false;
    bool fadingOut = true;
    float fadeOutTime = 1.0f;
    float fadeInTime = 1.0f;
    float minimumAlpha = 0.0f;
};

/// Starts `ramp` as a linear 0 to 1 ramp over `seconds`.
void StartLinearRamp(CEaseRamp& ramp, float seconds);
/// The pulse's turn at the end of a cycle: counts a cycle down; true when it
/// was the last one and the pulse must stop.
bool CountPulseCycle(std::int16_t& repeatCount);

}

#endif
