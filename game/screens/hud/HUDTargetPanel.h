#ifndef ASHGRAVE_HUD_HUDTARGETPANEL_H
#define ASHGRAVE_HUD_HUDTARGETPANEL_H

// The HUD's target panel at the top of the screen: the portrait, health
// bar, level and name of what the player fights, the name in its rank's
// colour with the rank and mutation badges beside it.
//
// The player's HUD record makes one CHUDTargetPanel over its GUI when it
// builds the screen; the in-game GUI builder hands over the windows the
// record holds, the background is fetched by name from the GUI. The name is
// built as a string, whatever its length.

#include "game/world/views/HUDTargetPanel.h"

namespace TorvaneApi
{
class IGUIInterface;
class IGUIProgressBar;
class IGUIWindow;
}

namespace Ashgrave
{

/// The windows of the target panel, set by the builder.
struct SHUDTargetWindows
{
    TorvaneApi::IGUIWindow* portrait = nullptr;          ///< "Monster_StaticImage"
    TorvaneApi::IGUIProgressBar* health = nullptr;       ///< "HealthMonster_ProgressBar"
    TorvaneApi::IGUIWindow* textBackground = nullptr;    ///< "MonsterTextBackground_StaticImage"
    TorvaneApi::IGUIWindow* level = nullptr;             ///< "MonsterLevel_StaticImage"
    TorvaneApi::IGUIWindow* name = nullptr;              ///< "MonsterName_StaticImage"
    TorvaneApi::IGUIWindow* leader = nullptr;            ///< "Monster_Leader_StaticImage"
    TorvaneApi::IGUIWindow* miniBoss = nullptr;          ///< "Monster_MiniBoss_StaticImage"
    TorvaneApi::IGUIWindow* boss = nullptr;              ///< "Monster_Boss_StaticImage"
    TorvaneApi::IGUIWindow* healthMutation = nullptr;    ///< "Monster_Health_StaticImage"
    TorvaneApi::IGUIWindow* defenseMutation = nullptr;   ///< "Monster_Defense_StaticImage"
    TorvaneApi::IGUIWindow* runMutation = nullptr;       ///< "Monster_Run_StaticImage"
    TorvaneApi::IGUIWindow* damageMutation = nullptr;    ///< "Monster_Damage_StaticImage"
};

/// The target panel.
class CHUDTargetPanel : public IHUDTargetPanel
{
public:
    /// The game's GUI unless `gui` (not owned, outliving this) is given.
    explicit CHUDTargetPanel(TorvaneApi::IGUIInterface* gui = nullptr);

    /// The target panel's windows.
    void SetWindows(const SHUDTargetWindows& windows);
    /// The GUI goes: every window forgotten without a call to a window.
    void ForgetWindows();

    /// Shows the target (name in capitals, centred above the portrait, rank
    /// colour and badges) or hides the panel; an exploding barrel is never
    /// shown. Nothing unless the five main windows are set.
    void ShowTargetInfo(HUDTargetInfo info) override;

private:
    /// The GUI, or null.
    TorvaneApi::IGUIInterface* GUI() const;

    TorvaneApi::IGUIInterface* gui; ///< given one, or null for the game's
    SHUDTargetWindows windows;      ///< as the builder gave them
};

}

#endif
