/*
 * Swings a window's size with two linear ramps used in turn. Start saves the size and position,
 * Update turns the current ramp's progress into a wanted size, and Apply clips that size and moves
 * the window to match. Stop restores the saved geometry and drops the pointer, after which Update
 * does nothing until the next Start.
 */
#include "game/screens/gui/fader/GUISizePulse.h"

#include "game/screens/gui/fader/GUIFader.h"

#include <TorvaneApi/GUIWindow.h>

namespace Ashgrave
{

CGUISizePulse::CGUISizePulse()
{
    growRamp.done = true;
    shrinkRamp.done = true;
}

CGUISizePulse::~CGUISizePulse() { Stop(); }

bool CGUISizePulse::Start(TorvaneApi::IGUIWindow* target, float growSeconds, float shrinkSeconds,
                          std::int16_t count, float base)
{
    if (growSeconds == 0.0f || shrinkSeconds == 0.0f || target == nullptr)
        return false;
    repeatCount = count;
    window = target;
    savedWidth = window->GetWidth();
    savedHeight = window->GetHeight();
    savedX = window->GetXPosition();
    savedY = window->GetYPosition();
    growTime = growSeconds;
    shrinkTime = shrinkSeconds;
    StartLinearRamp(growRamp, growTime);
    StartLinearRamp(shrinkRamp, shrinkTime);
    baseSize = base;
    active = true;
    growing = true;
    return true;
}

void CGUISizePulse::Update(int elapsedMilliseconds)
{
    if (!active)
        return;
    const float elapsed = static_cast<float>(elapsedMilliseconds) * 0.001f;
    if (growing)
    {
        if (growRamp.done)
        {
            StartLinearRamp(growRamp, growTime);
            growing = false;
            return;
        }
        const float c = growRamp.Update(elapsed);
        // With a saved width of 100 and a base of 40 the wanted width runs from 80 to 200, so
        // Apply holds it at 100 until progress passes one sixth.
        Apply(2.0f * (baseSize + (savedWidth - baseSize) * c), 2.0f * (baseSize + (savedHeight - baseSize) * c));
        return;
    }
    // The turn takes a frame of its own, which leaves the size as the last update set it.
    if (shrinkRamp.done)
    {
        if (CountPulseCycle(repeatCount))
        {
            Stop();
            return;
        }
        StartLinearRamp(shrinkRamp, shrinkTime);
        growing = true;
        return;
    }
    const float c = shrinkRamp.Update(elapsed);
    Apply(2.0f * (savedWidth + (baseSize - savedWidth) * c), 2.0f * (savedHeight + (baseSize - savedHeight) * c));
}

void CGUISizePulse::Apply(float width, float height)
{
    if (savedWidth > width)
        width = savedWidth;
    if (savedHeight > height)
        height = savedHeight;
    // One size change, not one per side: each lays the window and its
    // children out again.
    window->SetSize(width, height);
    // Half the growth goes to each side: saved x 50 and width 100 grown to 140 give x 30. Working
    // from the saved position keeps the shifts from adding up over frames.
    window->SetPosition(savedX - (width - savedWidth) * 0.5f, savedY - (height - savedHeight) * 0.5f);
}

void CGUISizePulse::Stop()
{
    if (window == nullptr || !active)
        return;
    // The position goes back too: a pulse stopped part-way would otherwise
    // leave the window shifted by half its growth.
    window->SetSize(savedWidth, savedHeight);
    window->SetPosition(savedX, savedY);
    repeatCount = -1;
    active = false;
    window = nullptr;
}

}
