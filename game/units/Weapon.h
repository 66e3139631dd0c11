#ifndef ASHGRAVE_UNITS_WEAPON_H
#define ASHGRAVE_UNITS_WEAPON_H

// The weapon a unit holds, as far as the role-playing rules read it: its
// attack and weapon type, the ammunition in it, the experience and defence
// bonuses it gives, its item template and its own copy of the item's stats.
// The weapon kinds derive from it and add their own aiming, firing and
// reloading.

#include "game/rpg/ItemStats.h"

#include <cstdint>

namespace Ashgrave
{

class CRPGItemsTemplate;

/// The base of every weapon.
class CWeapon
{
public:
    CWeapon() = default;
    virtual ~CWeapon();
    CWeapon(const CWeapon&) = delete;
    CWeapon& operator=(const CWeapon&) = delete;

    /// Whether the weapon has ammunition left.
    bool HasAmmo() const { return ammoCount > 0; }
    /// Reloads; the base holds no magazine, so the weapon kinds that have one do it.
    virtual void Reload();

    int attackType = 0;                      ///< WeaponAttackTypeFromName's number
    int weaponType = 0;                      ///< WeaponTypeFromName's number
    std::int16_t ammoCount = 0;              ///< rounds left
    float meleeExperienceBonus = 0.0f;       ///< percent more Melee experience
    float smallArmsExperienceBonus = 0.0f;   ///< percent more Small arms experience
    float riflesExperienceBonus = 0.0f;      ///< percent more Rifles experience
    float heavyWeaponsExperienceBonus = 0.0f; ///< percent more Heavy weapons experience
    float defenseBonus = 0.0f;               ///< percent on the holder's Defense
    CRPGItemsTemplate* rpgTemplate = nullptr; ///< the item template, not owned; null without one
    CItemStats itemStats;                    ///< the equipped item's stats, carried with the weapon
};

}

#endif
