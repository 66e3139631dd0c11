/*
 * Fades a window's alpha between its saved value and a minimum with two linear ramps used in turn.
 * Start saves the alpha and arms both ramps, Update advances only the current half's ramp, and
 * Stop writes the saved alpha back and drops the pointer. The ramp and cycle helpers outside the
 * class also serve the size pulse.
 */
#include "game/screens/gui/fader/GUIFader.h"

#include <TorvaneApi/GUIWindow.h>

namespace Ashgrave
{

namespace
{

/// A ramp that has arrived and rests at progress 0.
CEaseRamp FinishedRamp()
{
    CEaseRamp ramp;
    ramp.done = true;
    return ramp;
}

}

void StartLinearRamp(CEaseRamp& ramp, float seconds)
{
    // The reciprocal of the time goes in, 2.0 for half a second, so a zero time must be turned
    // away by the caller.
    ramp.Start(0.0f, 1.0f, 1.0f / seconds, 0.0f, 0.0f, true);
}

bool CountPulseCycle(std::int16_t& repeatCount)
{
    // A negative count never ends; 0 becomes -1 at its first turn and so endless too.
    if (repeatCount < 0)
        return false;
    // A count of 3 goes to 2, 1 and 0, ending the pulse with its third cycle.
    --repeatCount;
    return repeatCount == 0;
}

CGUIFader::CGUIFader() : fadeOutRamp(FinishedRamp()), fadeInRamp(FinishedRamp()) {}

CGUIFader::~CGUIFader() { Stop(); }

bool CGUIFader::Start(TorvaneApi::IGUIWindow* target, float outTime, float inTime, std::int16_t count,
                      float minimum)
{
    if (outTime == 0.0f || inTime == 0.0f || target == nullptr)
        return false;
    repeatCount = count;
    window = target;
    savedAlpha = window->GetAlpha();
    fadeOutTime = outTime;
    fadeInTime = inTime;
    StartLinearRamp(fadeOutRamp, fadeOutTime);
    StartLinearRamp(fadeInRamp, fadeInTime);
    minimumAlpha = minimum;
    active = true;
    fadingOut = true;
    return true;
}

void CGUIFader::Update(int elapsedMilliseconds)
{
    if (!active)
        return;
    const float elapsed = static_cast<float>(elapsedMilliseconds) * 0.001f;
    float alpha = 0.0f;
    if (fadingOut)
    {
        // The turn frame: the next half starts on the following frame.
        if (fadeOutRamp.done)
        {
            // Rearmed for the next cycle: left done, the next fade out would end on its first
            // frame.
            StartLinearRamp(fadeOutRamp, fadeOutTime);
            fadingOut = false;
            return;
        }
        const float c = fadeOutRamp.Update(elapsed);
        alpha = savedAlpha + (minimumAlpha - savedAlpha) * c;
    }
    else
    {
        if (fadeInRamp.done)
        {
            if (CountPulseCycle(repeatCount))
            {
                // Stop clears the window pointer, so Update must return before the SetAlpha at its
                // end.
                Stop();
                return;
            }
            StartLinearRamp(fadeInRamp, fadeInTime);
            fadingOut = true;
            return;
        }
        const float c = fadeInRamp.Update(elapsed);
        alpha = minimumAlpha + (savedAlpha - minimumAlpha) * c;
    }
    window->SetAlpha(alpha);
}

void CGUIFader::Stop()
{
    if (window == nullptr || !active)
        return;
    window->SetAlpha(savedAlpha);
    repeatCount = -1;
    active = false;
    window = nullptr;
}

}
