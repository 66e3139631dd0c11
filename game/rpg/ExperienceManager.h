#ifndef ASHGRAVE_RPG_EXPERIENCEMANAGER_H
#define ASHGRAVE_RPG_EXPERIENCEMANAGER_H

// The experience a character's deeds earn: game actions, attacks and
// their weapons, serum conversions and item services; every gain first pays
// the character's experience debt.

namespace Ashgrave
{

class CUnitRpgManager;

/// The experience rules of one character.
class CExperienceManager
{
public:
    CExperienceManager() = default;

    /// The experience of one game action (its id in the game actions).
    float GetExperienceFromAction(int actionId);
    /// The experience of one attack of the owner's unit.
    float GetExperienceFromCombat(bool hit, int weaponType, int targetLevel, int targetHealthLeft, int eliteKind);
    /// The weapon part of a combat gain.
    float GetExperienceFromWeapon(bool hit, int weaponType, int targetLevel, int targetHealthLeft, bool rush,
                                  int multiplier);
    /// The experience after blood was turned into serum.
    void GrantSerumConversionExperience(bool success);
    /// The experience after a serum item service (enchanting, repairing).
    void GrantItemServiceExperience(bool success);
    /// Pays the debt out of `gain` (changed in place).
    void PayDebt(float& gain);

    CUnitRpgManager* owner = nullptr; ///< the record whose character earns
    float debt = 0.0f;                ///< experience still owed
};

}

#endif
