#ifndef ASHGRAVE_RPG_WEAPONRECORD_H
#define ASHGRAVE_RPG_WEAPONRECORD_H

// What the role-playing rules read of the weapon in a unit's hands: its
// attack and weapon type (the doctrines' conditions), the experience and
// defence bonuses it gives, its item template and its own copy of the
// item's stats (which the ammunition enchantment changes). The world's
// weapon (game/world/units/Weapon.h) builds on it with what it does in the
// scene.

#include "game/rules/rpg/ItemStats.h"

namespace Ashgrave
{

class CRPGItemsTemplate;

/// A weapon's role-playing record.
class CWeaponRecord
{
public:
    int attackType = 0;                      ///< WeaponAttackTypeFromName's number
    int weaponType = 0;                      ///< WeaponTypeFromName's number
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
