#ifndef ASHGRAVE_VIEWS_HUDSTATUSINDICATORS_H
#define ASHGRAVE_VIEWS_HUDSTATUSINDICATORS_H

// The HUD's small status indicators as the world reaches them: the player's
// name and serum shown afresh, the heal and drink icons pulsing while a kit
// or water is used, the defend-area progress panel, the running doctrines'
// icons made afresh and the info lines emptied around a load (and on the
// main menu), the resting icon while the player rests indoors and the
// press-and-hold banner of the Action key.

#include <string>

namespace Ashgrave
{

/// The defend-area progress panel's content.
struct HUDProgress
{
    bool visible = false;  ///< show the panel, or hide it
    float value = 0.0f;    ///< the progress
    float maximum = 1.0f;  ///< the value of a full bar
    std::string label;     ///< the text beside the bar
};

/// The status texts, icons and panels the world changes.
class IHUDStatusIndicators
{
public:
    virtual ~IHUDStatusIndicators() = default;
    /// The player name window shows the player unit's name; nothing without a unit.
    virtual void SetPlayerName() = 0;
    /// The serum window shows the player's serum.
    virtual void UpdateSerum() = 0;
    /// Shows and pulses the heal icon (whether the pulse started), or hides it; false when off.
    virtual bool PulseHealIcon(bool on) = 0;
    /// Shows and pulses the drink icon (whether the pulse started), or hides it; false when off.
    virtual bool PulseDrinkIcon(bool on) = 0;
    /// Shows and pulses the resting icon, or hides it, when it is not so already.
    virtual void ShowResting(bool on) = 0;
    /// Shows the press-and-hold banner for two seconds.
    virtual void ShowPressAndHold() = 0;
    /// Shows the defend-area panel with its progress and label, or hides it.
    virtual void ShowProgress(HUDProgress progress) = 0;
    /// Hides the doctrine icons and makes free slots over them.
    virtual void ResetDoctrineIcons() = 0;
    /// Empties the info lines and hides their backgrounds.
    virtual void ClearTexts() = 0;
};

}

#endif
