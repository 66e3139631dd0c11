#ifndef ASHGRAVE_HUD_HUDSCAVENGEINDICATORS_H
#define ASHGRAVE_HUD_HUDSCAVENGEINDICATORS_H

// The HUD's two scavenge indicators: one for a container being searched,
// one for a downed body being revived or searched. Each shows, by the
// scavenging logic's state, its image with a pulsing border and the key
// hint while the player is in range, then its caption and a bar that
// empties while the search runs.
//
// The player's HUD record makes one CHUDScavengeIndicators when it builds
// the screen; the in-game GUI builder hands over the windows of both.

#include "game/screens/gui/fader/GUIFader.h"
#include "game/world/views/HUDScavengeIndicators.h"

#include <cstdint>

namespace TorvaneApi
{
class IGUIProgressBar;
class IGUIWindow;
}

namespace Ashgrave
{

/// The windows of one scavenge indicator.
struct SHUDScavengeWindows
{
    TorvaneApi::IGUIWindow* image = nullptr;          ///< "Scavange_StaticImage" / "Revive_StaticImage"
    TorvaneApi::IGUIWindow* border = nullptr;         ///< its pulsing border ("..._Border")
    TorvaneApi::IGUIWindow* text = nullptr;           ///< "Scavange_StaticText" / "Revive_StaticText"
    TorvaneApi::IGUIProgressBar* progress = nullptr;  ///< "Scavange_ProgressBar" / "Revive_ProgressBar"
    TorvaneApi::IGUIWindow* hint = nullptr;           ///< "Space_InteractScavenge" / "Space_InteractRevive"
};

/// The container's and the body's scavenge indicators.
class CHUDScavengeIndicators : public IHUDScavengeIndicators
{
public:
    /// Scavenge states of the scavenging logic.
    enum EScavengeState : std::uint32_t
    {
        SCAVENGE_IDLE = 0,
        SCAVENGE_IN_RANGE = 1,
        SCAVENGE_RUNNING = 2,
        SCAVENGE_FINISHED = 3
    };

    /// Both last scavenge states idle, both pulses idle, no windows.
    CHUDScavengeIndicators() = default;

    /// The container indicator's windows.
    void SetContainerScavengeWindows(const SHUDScavengeWindows& windows);
    /// The body indicator's windows.
    void SetBodyScavengeWindows(const SHUDScavengeWindows& windows);
    /// The GUI goes: every window and pulse forgotten without a call to a window.
    void ForgetWindows();

    /// The container indicator in a scavenge state; progress (0..1) empties the bar.
    void ShowContainerScavengeState(std::uint32_t state, float progress) override;
    /// The body indicator, as the container's except that the hint stays hidden once idle.
    void ShowBodyScavengeState(std::uint32_t state, float progress) override;
    /// Advances the two border pulses by a frame's milliseconds.
    void UpdatePulses(int elapsedMilliseconds);

    /// Whether the container border pulses.
    bool IsContainerPulsing() const { return container.pulse.IsActive(); }
    /// Whether the body border pulses.
    bool IsBodyPulsing() const { return body.pulse.IsActive(); }

private:
    /// One scavenge indicator.
    struct SScavengeIndicator
    {
        SHUDScavengeWindows windows;
        CGUIFader pulse;
        std::uint32_t lastState = SCAVENGE_IDLE;
    };
    /// A scavenge state on an indicator; `hintBackWhenIdle` shows the hint again on going idle.
    void ShowScavengeState(SScavengeIndicator& indicator, std::uint32_t state, float progress,
                           bool hintBackWhenIdle);

    SScavengeIndicator container; ///< the container's
    SScavengeIndicator body;      ///< the body's
};

}

#endif
