#include "game/rules/rpg/RPGSkill.h"

#include "game/rules/rpg/RpgUnit.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/WeaponRecord.h"

#include <algorithm>
#include <string>

namespace Ashgrave
{

namespace
{

/// The HUD message kind of a skill level-up.
const int kSkillLevelMessage = 18;

/// The thresholds of level n with step s: the experience of levels 1 .. n-1
/// and 1 .. n; a level of 0 or below has the next threshold s × n.
void SkillSetThresholds(CRPGSkill& skill)
{
    const float n = static_cast<float>(skill.level);
    skill.previousThreshold = skill.step * (n - 1.0f) * n / 2.0f;
    skill.nextThreshold = skill.level <= 0 ? skill.step * n : skill.step * n * (n + 1.0f) / 2.0f;
    if (skill.level >= 2)
        skill.experience = skill.previousThreshold;
}

/// The percent the weapon in the owner's hands adds to experience of that
/// skill: only the main character and teammates profit, and only the four
/// weapon skills have a bonus.
float SkillWeaponBonus(const CUnitRpgManager* record, int kind)
{
    if (record == nullptr || record->GetOwner() == nullptr)
        return 0.0f;
    if (!record->OwnerIs("MainCharacterUnit") && !record->OwnerIs("TeammateUnit"))
        return 0.0f;
    const CWeaponRecord* weapon = record->GetOwner()->GetCurrentWeapon();
    if (weapon == nullptr)
        return 0.0f;
    switch (kind)
    {
    case RPG_MELEE:
        return weapon->meleeExperienceBonus;
    case RPG_SMALL_ARMS:
        return weapon->smallArmsExperienceBonus;
    case RPG_RIFLES:
        return weapon->riflesExperienceBonus;
    case RPG_HEAVY_WEAPONS:
        return weapon->heavyWeaponsExperienceBonus;
    default:
        return 0.0f;
    }
}

}

void CRPGSkill::SetLevel(int newLevel)
{
    level = newLevel;
    SkillSetThresholds(*this);
    Recompute();
}

void CRPGSkill::Recompute()
{
    const int sum = level + baseLevelGains.Sum() + flat.Sum() + extra.Sum();
    value = sum + (percent.Sum() * sum) / 100;
}

void CRPGSkill::AddExperience(float amount)
{
    if (nextThreshold == 0.0f)
        SkillSetThresholds(*this);
    const float bonus = SkillWeaponBonus(owner, kind);
    if (bonus > 0.0f)
        amount += amount * bonus / 100.0f;
    experience += amount;
    // A step of 0 or less never moves the threshold: the level stays rather
    // than loop forever.
    while (step > 0.0f && experience >= nextThreshold)
    {
        ++level;
        if (owner != nullptr && owner->OwnerIs("MainCharacterUnit"))
            owner->PostLevelMessage(kSkillLevelMessage, name + " base level is now " + std::to_string(level));
        Recompute();
        previousThreshold = nextThreshold;
        nextThreshold += static_cast<float>(level) * step;
    }
}

CRPGModifier* CRPGSkill::SetBaseLevelGain(std::uint32_t baseLevelKind, std::int32_t points, int sourceLevel)
{
    CRPGModifier* gain = baseLevelGains.SetOrAdd(baseLevelKind, points);
    highestGainLevel = std::max(highestGainLevel, sourceLevel);
    Recompute();
    return gain;
}

}
