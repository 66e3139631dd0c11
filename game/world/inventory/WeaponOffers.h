#ifndef ASHGRAVE_WEAPONOFFERS_H
#define ASHGRAVE_WEAPONOFFERS_H

// The offers the weapon popups show on their buttons: the ammunition
// enhancement, the paid weapon bonus and the repair with the party's own
// weapon parts, each as a tooltip and whether it can be taken. The prices
// and the rules are the role-playing record's. A test hands its own face
// with CHandedFace.

#include "game/base/FaceLookup.h"

#include <string>

namespace TorvaneApi
{
class IGUIWindow;
}

namespace Ashgrave
{

class CInventoryItem;
class CTeammateUnit;

/// The weapon offers of the item popups.
class IWeaponOffers
{
public:
    virtual ~IWeaponOffers() = default;
    /// The ammunition enhancement offer for the weapon into `tooltip`; the
    /// button is disabled when the player cannot pay.
    virtual void EnchantAmmoText(CTeammateUnit& unit, CInventoryItem& item, std::string& tooltip,
                                 TorvaneApi::IGUIWindow& button) = 0;
    /// The weapon bonus offer into `tooltip`; true when it can be taken.
    virtual bool WeaponBonusText(CTeammateUnit& unit, CInventoryItem& item, std::string& tooltip) = 0;
    /// The repair with the party's own weapon parts into `tooltip`; true when it can be done.
    virtual bool RepairText(CTeammateUnit& unit, CInventoryItem& item, std::string& tooltip) = 0;
};

template <>
IWeaponOffers& CFaceLookup<IWeaponOffers>::Own();

/// The weapon offers the popups show now.
inline IWeaponOffers& WeaponOffers() { return CFaceLookup<IWeaponOffers>::Get(); }

}

#endif
