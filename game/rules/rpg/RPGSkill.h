#ifndef ASHGRAVE_RPG_RPGSKILL_H
#define ASHGRAVE_RPG_RPGSKILL_H

// One skill of a character ("Melee" .. "Survival"): a level that rises with
// experience, a value built from the level, the base levels' gains and the
// modifiers, and a rank trained apart.

#include "game/rules/rpg/RPGModifierLists.h"

#include <string>

namespace Ashgrave
{

class CUnitRpgManager;

/// A skill's level, experience, value and modifiers.
class CRPGSkill : public CRPGModifierLists
{
public:
    CRPGSkill() = default;

    /// Sets the level and the thresholds of that level; recomputes.
    void SetLevel(int level);
    /// value = level + gains + flat modifiers, then the percent modifiers.
    void Recompute();
    /// Adds experience; levels up across every threshold passed.
    void AddExperience(float amount);
    /// The gain of that base level kind, set or added (the highest gain level
    /// rises to `sourceLevel`); recomputes.
    CRPGModifier* SetBaseLevelGain(std::uint32_t baseLevelKind, std::int32_t points, int sourceLevel);
    /// The gain of that base level kind, or null.
    CRPGModifier* FindBaseLevelGain(std::uint32_t baseLevelKind) const { return baseLevelGains.Find(baseLevelKind); }
    /// Deletes every base-level gain.
    void ClearBaseLevelGains() { baseLevelGains.Clear(); }
    /// The base-level gains, for walks.
    const CRPGModifierList& BaseLevelGains() const { return baseLevelGains; }

    std::string name;                 ///< the kind's display name
    int kind = 0;                     ///< 101 .. 110
    int value = 1;                    ///< level plus gains and modifiers
    int level = 1;                    ///< the skill's own level
    float experience = 0.0f;          ///< experience gathered so far
    float previousThreshold = 0.0f;   ///< experience of the current level
    float nextThreshold = 0.0f;       ///< experience of the next level
    float step = 100.0f;              ///< experience per level ("Base_experience")
    bool flag = false;                ///< set for six skills; no rule reads it
    int rank = 1;                     ///< 1 Basic, 2 Intermediate, 3 Advanced, 4 Legacy
    int highestGainLevel = 0;         ///< the highest base level that wrote a gain here
    CUnitRpgManager* owner = nullptr; ///< the record this skill belongs to

private:
    CRPGModifierList baseLevelGains;  ///< key: base level kind, amount: points
};

}

#endif
