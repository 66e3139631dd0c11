#ifndef ASHGRAVE_VIEWS_HUDPLAYERPANEL_H
#define ASHGRAVE_VIEWS_HUDPLAYERPANEL_H

// The HUD's player panel as the world reaches it: a change of the weapon in
// hand (a pickup, an equipped slot, a new character) or of the kits and
// water carried shows at once rather than at the panel's next refresh; the game mode shows or hides the score
// label, and a treated infection shows its new value in the infection texts.

namespace Ashgrave
{

/// The weapon and supplies panel.
class IHUDPlayerPanel
{
public:
    virtual ~IHUDPlayerPanel() = default;
    /// The weapon picture, badges, encumbrance and ammunition now, and a full
    /// refresh at the next update; nothing without a player unit.
    virtual void RefreshWeaponPanel() = 0;
    /// Shows or hides the score label and its background.
    virtual void ShowScoreLabel(bool visible) = 0;
    /// The infection and tiredness texts and the penalty icons now, from the player's unit.
    virtual void UpdateStatusIcons() = 0;
    /// The medical kits' and the water's counts now, from the player's
    /// unit: a purchase, a drop or a use in the paused inventory shows at
    /// once; nothing without a player unit.
    virtual void RefreshSupplies() = 0;
};

}

#endif
