/*
 * Drives two sets of scavenging windows, one for containers and one for bodies, through a single
 * state switch. Each set keeps its own windows, border pulse and last state, so the two never
 * affect each other. The windows are handed over first, then each reported state shows or hides
 * them, while UpdatePulses moves the border pulses on between reports.
 */
#include "game/screens/hud/HUDScavengeIndicators.h"

#include "game/screens/hud/HUDPanelParts.h"

#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIWindow.h>

namespace Ashgrave
{

namespace
{

/// The container border's pulse.
constexpr float kScavengeFade = 0.7f;
constexpr float kScavengeMinimumAlpha = 0.5f;

}

// Swaps the window pointers only: a pulse already running keeps the border it was started with
// until it is stopped or replaced.
void CHUDScavengeIndicators::SetContainerScavengeWindows(const SHUDScavengeWindows& theWindows)
{
    container.windows = theWindows;
}

void CHUDScavengeIndicators::SetBodyScavengeWindows(const SHUDScavengeWindows& theWindows)
{
    body.windows = theWindows;
}

// The last state is kept, so an idle report after new windows arrive can still count as leaving a
// search.
void CHUDScavengeIndicators::ForgetWindows()
{
    for (SScavengeIndicator* indicator : {&container, &body})
    {
        indicator->windows = SHUDScavengeWindows();
        // A fresh pulse forgets its window without the alpha stopping would put back.
        indicator->pulse = CGUIFader();
    }
}

void CHUDScavengeIndicators::ShowScavengeState(SScavengeIndicator& indicator, std::uint32_t state, float progress,
                                               bool hintBackWhenIdle)
{
    SHUDScavengeWindows& parts = indicator.windows;
    TorvaneApi::IGUIWindow* const all[] = {parts.image, parts.border, parts.text, parts.progress, parts.hint};
    switch (state)
    {
    case SCAVENGE_IDLE:
        for (TorvaneApi::IGUIWindow* window : all)
            HidePanelPart(window);
        // Leaving a search: the container's hint comes back, the body's stays away.
        if (indicator.lastState != SCAVENGE_IDLE && hintBackWhenIdle)
            ShowPanelPart(parts.hint);
        break;
    case SCAVENGE_IN_RANGE:
        // The same state may be reported repeatedly; without this check each report would restart
        // the pulse.
        if (!indicator.pulse.IsActive())
        {
            indicator.pulse.Stop();
            indicator.pulse.Start(parts.border, kScavengeFade, kScavengeFade, -1, kScavengeMinimumAlpha);
        }
        ShowPanelPart(parts.image);
        ShowPanelPart(parts.border);
        ShowPanelPart(parts.hint);
        HidePanelPart(parts.text);
        HidePanelPart(parts.progress);
        break;
    case SCAVENGE_RUNNING:
        ShowPanelPart(parts.image);
        ShowPanelPart(parts.border);
        ShowPanelPart(parts.text);
        ShowPanelPart(parts.progress);
        HidePanelPart(parts.hint);
        // The bar runs down as the search advances: progress 0.25 sets it to 0.75.
        if (parts.progress != nullptr)
            parts.progress->SetProgress(1.0f - progress);
        indicator.pulse.Stop();
        break;
    case SCAVENGE_FINISHED:
        for (TorvaneApi::IGUIWindow* window : all)
            HidePanelPart(window);
        indicator.pulse.Stop();
        break;
    default:
        break;
    }
    // Stored for unhandled values too, so an idle report after one also counts as a change.
    indicator.lastState = state;
}

void CHUDScavengeIndicators::ShowContainerScavengeState(std::uint32_t state, float progress)
{
    ShowScavengeState(container, state, progress, true);
}

void CHUDScavengeIndicators::ShowBodyScavengeState(std::uint32_t state, float progress)
{
    ShowScavengeState(body, state, progress, false);
}

void CHUDScavengeIndicators::UpdatePulses(int elapsedMilliseconds)
{
    container.pulse.Update(elapsedMilliseconds);
    body.pulse.Update(elapsedMilliseconds);
}

}
