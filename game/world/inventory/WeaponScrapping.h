#ifndef ASHGRAVE_WEAPONSCRAPPING_H
#define ASHGRAVE_WEAPONSCRAPPING_H

// Scrapping weapons as the confirmations reach it: a destroyed weapon gives
// its parts, and the scrap-for-parts repair (another weapon of the same
// kind scrapped to repair a target) is confirmed or its choice ended. A
// test hands its own face with CHandedFace.

#include "game/base/FaceLookup.h"

namespace Ashgrave
{

class CInventoryItem;
class CTeammateUnit;

/// The scrapping of a party member's weapons.
class IWeaponScrapping
{
public:
    virtual ~IWeaponScrapping() = default;
    /// The owner gets the weapon parts the weapon yields (and the experience of scrapping).
    virtual void ScrapForParts(CTeammateUnit& unit, CInventoryItem& item) = 0;
    /// The scrap-for-parts repair's confirmation.
    virtual void ConfirmScrap(CTeammateUnit& unit) = 0;
    /// The scrap-for-parts repair's choice ended.
    virtual void EndScrapMode(CTeammateUnit& unit) = 0;
};

template <>
IWeaponScrapping& CFaceLookup<IWeaponScrapping>::Own();

/// The scrapping the confirmations reach now.
inline IWeaponScrapping& WeaponScrapping() { return CFaceLookup<IWeaponScrapping>::Get(); }

}

#endif
