#ifndef ASHGRAVE_RPG_EXPERIENCEMANAGER_H
#define ASHGRAVE_RPG_EXPERIENCEMANAGER_H

// The experience a character's deeds earn: game actions, attacks and
// their weapons, serum conversions and item services; every gain first pays
// the character's experience debt. Each operation answers the experience it
// handed to the records, after the debt took its share.

#include <functional>

namespace TorvaneApi
{
class IRpgSettingsGameActions;
}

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
    float GrantSerumConversionExperience(bool success);
    /// The experience after a serum item service (enchanting, repairing).
    float GrantItemServiceExperience(bool success);
    /// Pays the debt out of `gain` (changed in place).
    void PayDebt(float& gain);

    CUnitRpgManager* owner = nullptr; ///< the record whose character earns
    float debt = 0.0f;                ///< experience still owed

private:
    /// Pays the debt and hands the gain to the attribute or skill `statId`; what it received.
    float Grant(int statId, float gain);
    /// Grants each of the action's modifiers the gain `gainOf` makes of its
    /// amount; the sum received.
    float GrantModifiers(TorvaneApi::IRpgSettingsGameActions& action, const std::function<float(float)>& gainOf);
    /// Draws at or below this number rush: Intelligence / 10 + 1.
    int RushThreshold() const;
    /// A killing hit: the rush draw, the elite multiplier, their HUD messages.
    void AnnounceKill(int eliteKind, bool& rush, int& multiplier);
    /// The shared rule of the serum conversion and the item services.
    float GrantServiceExperience(bool success, int successId, int failureId, double levelDivisor);
};

}

#endif
