#ifndef ASHGRAVE_GUISIZEPULSE_H
#define ASHGRAVE_GUISIZEPULSE_H

// Makes a GUI window swell and shrink about its centre to draw the player's
// eye; the size swings between twice the base size and twice the window's
// own size, never below its own. Kept by value by its owner like CGUIFader
// (gui/fader/GUIFader.h), with the same cycle rule and the same plain
// pointer to a window it does not own.

#include "game/base/ramps/EaseRamp.h"

#include <cstdint>

namespace TorvaneApi
{
class IGUIWindow;
}

namespace Ashgrave
{

/// A size pulse on one GUI window.
class CGUISizePulse
{
public:
    /// An idle pulse.
    CGUISizePulse();
    /// Stops a running pulse, putting the window's size and position back.
    ~CGUISizePulse();
    CGUISizePulse(const CGUISizePulse&) = default;
    CGUISizePulse& operator=(const CGUISizePulse&) = default;

    /// Starts pulsing `window`; false (nothing changed) for a zero time or no window.
    bool Start(TorvaneApi::IGUIWindow* window, float growTime, float shrinkTime, std::int16_t repeatCount,
               float baseSize);
    /// One frame of the pulse.
    void Update(int elapsedMilliseconds);
    /// Ends a running pulse with the window's saved size and position; nothing when idle.
    void Stop();
    /// True while a pulse runs.
    bool IsActive() const { return active; }

private:
    /// Sets the size, clipped below at the saved size, keeping the centre.
    void Apply(float width, float height);

    CEaseRamp growRamp;
    CEaseRamp shrinkRamp;
    std::int16_t repeatCount = -1;
    TorvaneApi::IGUIWindow* window = nullptr;
    float savedWidth = 1.0f;
    float savedHeight = 1.0f;
    bool active = false;
    bool growing = true;
    float growTime = 1.0f;
    float shrinkTime = 1.0f;
    float baseSize = 0.0f;
    float savedX = 0.0f;
    float savedY = 0.0f;
};

}

#endif
