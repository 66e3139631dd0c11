#ifndef ASHGRAVE_HUD_HUDPARTNERPICTURE_H
#define ASHGRAVE_HUD_HUDPARTNERPICTURE_H

// The HUD's picture of the dialog partner: its portrait with its name
// centred on the screen above it, shown while the player talks to it.
//
// The player's HUD record makes one CHUDPartnerPicture over its GUI when it
// builds the screen and the in-game GUI builder hands over its two windows;
// the scene reaches it through IHUDPartnerPicture. The name is kept whole,
// whatever its length.

#include "game/world/views/HUDPartnerPicture.h"

namespace TorvaneApi
{
class IGUIInterface;
class IGUIWindow;
}

namespace Ashgrave
{

/// The windows of the partner picture, set by the builder.
struct SHUDPartnerWindows
{
    TorvaneApi::IGUIWindow* portrait = nullptr; ///< "NPC_StaticImage"
    TorvaneApi::IGUIWindow* name = nullptr;     ///< "NPCName_StaticImage"
};

/// The dialog partner's picture.
class CHUDPartnerPicture : public IHUDPartnerPicture
{
public:
    /// The game's GUI unless `gui` (not owned, outliving this) is given.
    explicit CHUDPartnerPicture(TorvaneApi::IGUIInterface* gui = nullptr);

    /// The picture's windows.
    void SetWindows(const SHUDPartnerWindows& windows);
    /// The GUI goes: both windows forgotten without a call to a window.
    void ForgetWindows();

    /// Shows the partner's portrait and centred name, or hides them; nothing
    /// unless both windows are set.
    void ShowPartnerPicture(HUDPartnerInfo info) override;

private:
    /// The GUI, or null.
    TorvaneApi::IGUIInterface* GUI() const;

    TorvaneApi::IGUIInterface* gui; ///< given one, or null for the game's
    SHUDPartnerWindows windows;     ///< as the builder gave them
};

}

#endif
