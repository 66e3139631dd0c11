#ifndef ASHGRAVE_VIEWS_HUDPARTNERPICTURE_H
#define ASHGRAVE_VIEWS_HUDPARTNERPICTURE_H

// Where the scene shows the dialog partner while the player talks to it:
// the HUD's picture of the partner, with its portrait and name. The scene
// finds it through HUDPartnerPicture(); the HUD answers it while its screen
// is built, and nothing shows otherwise.

#include "game/base/FaceLookup.h"

#include <string>

namespace Ashgrave
{

class CBaseUnit;

/// The dialog partner shown in the partner picture.
struct HUDPartnerInfo
{
    CBaseUnit* partner = nullptr; ///< the partner's unit, not owned; may be null
    std::string name;             ///< its name
    std::string portrait;         ///< CEGUI image reference
    bool show = false;            ///< show it, or hide the picture
};

/// Where the scene shows its dialog partner.
class IHUDPartnerPicture
{
public:
    virtual ~IHUDPartnerPicture() = default;
    /// Shows or hides the dialog partner's picture.
    virtual void ShowPartnerPicture(HUDPartnerInfo info) = 0;
};

template <>
IHUDPartnerPicture& CFaceLookup<IHUDPartnerPicture>::Own();

/// The partner picture to use now: the one handed over, else the game's
/// (the player's HUD record's while its screen is built; nothing otherwise).
inline IHUDPartnerPicture& HUDPartnerPicture() { return CFaceLookup<IHUDPartnerPicture>::Get(); }

}

#endif
