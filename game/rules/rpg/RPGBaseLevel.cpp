#include "game/rules/rpg/RPGBaseLevel.h"

#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/RPGSkill.h"
#include "game/rules/rpg/UnitRpgManager.h"

#include <string>

namespace Ashgrave
{

namespace
{

/// The experience-manager action a player-controlled teammate's base level-up earns the player.
const int kTeammateBaseLevelAction = 37;
/// The HUD message kind of a base level-up.
const int kBaseLevelMessage = 9;

/// Whether the level after `level` is a tenth level (10, 20, ...).
bool BaseLevelNextIsTenth(int level) { return (level + 1) % 10 == 0; }

/// value + P % of it, in integer arithmetic truncating toward zero.
int BaseLevelWithPercent(int value, int percent) { return value + (percent * value) / 100; }

/// The thresholds of the current level from scratch; `grant` hands out the
/// tenth-level research points on the way, as setting a level does.
void BaseLevelBuildThresholds(CRPGBaseLevel& record, bool grant)
{
    const int target = record.level;
    record.nextThreshold = 0.0f;
    record.previousThreshold = 0.0f;
    record.tenthLevel = false;
    for (int i = 1; i <= target; ++i)
    {
        // The bonus of a tenth level is the target level's tens, granted at
        // every tenth step on the way.
        if (record.tenthLevel && grant)
            record.owner->GrantResearchPoints((target / 10) * record.bonusPoints);
        record.previousThreshold = record.nextThreshold;
        record.nextThreshold += static_cast<float>(i) * record.step;
        if (i < target)
            record.experience = record.nextThreshold;
        record.tenthLevel = BaseLevelNextIsTenth(i);
    }
    if (record.nextThreshold == 0.0f)
        record.nextThreshold = record.step * static_cast<float>(target);
    record.plainThreshold = record.nextThreshold;
}

/// One level gained: the message, the tenth-level points, the feeds, the
/// next thresholds and the player's share of a teammate's progress.
void BaseLevelUp(CRPGBaseLevel& record)
{
    CUnitRpgManager* owner = record.owner;
    ++record.level;
    const int tenthBonus = (record.level / 10) * record.bonusPoints;
    if (owner != nullptr && owner->OwnerIs("MainCharacterUnit"))
    {
        const std::string extra =
            record.tenthLevel ? "\nYou gain " + std::to_string(tenthBonus) + " research points" : std::string();
        owner->PostLevelMessage(kBaseLevelMessage,
                                record.name + " base level is now " + std::to_string(record.level) + extra);
    }
    if (record.tenthLevel)
    {
        if (owner != nullptr)
            owner->GrantResearchPoints(tenthBonus);
        // The raise of the tenth level's threshold is taken back once reached.
        record.experience -= record.plainThreshold - record.previousThreshold;
    }
    record.Recompute();
    record.ApplySkillGains();
    record.ApplySecondaryGains();
    record.previousThreshold = record.plainThreshold;
    record.plainThreshold += static_cast<float>(record.level) * record.step;
    record.nextThreshold = record.plainThreshold;
    record.tenthLevel = BaseLevelNextIsTenth(record.level);
    if (record.tenthLevel)
        record.nextThreshold = record.plainThreshold + (record.plainThreshold - record.previousThreshold);
    if (owner != nullptr)
        owner->GrantPlayerPartyExperience(kTeammateBaseLevelAction);
}

}

void CRPGBaseLevel::SetLevel(int newLevel)
{
    if (owner == nullptr)
        return;
    level = newLevel;
    BaseLevelBuildThresholds(*this, true);
    Recompute();
    ApplySkillGains();
    ApplySecondaryGains();
    if (tenthLevel)
        nextThreshold *= 2.0f;
}

void CRPGBaseLevel::AddExperience(float amount, bool passOn)
{
    if (nextThreshold == 0.0f)
        BaseLevelBuildThresholds(*this, false);
    experience += amount;
    // A step of 0 or less never moves the threshold: the level stays rather
    // than loop forever (InstallLevelSettings warns about such a setting).
    while (step > 0.0f && experience >= nextThreshold)
        BaseLevelUp(*this);
    if (owner != nullptr && passOn)
        owner->AddCharacterExperience(amount);
}

void CRPGBaseLevel::Recompute()
{
    value = BaseLevelWithPercent(level + flat.Sum() + extra.Sum(), percent.Sum());
}

void CRPGBaseLevel::ApplySkillGains()
{
    if (owner == nullptr)
        return;
    for (int index = 0; index < skillGains.Count(); ++index)
    {
        const CRPGModifier& gain = *skillGains.At(index);
        if (CRPGSkill* skill = owner->GetSkill(static_cast<int>(gain.key)))
            skill->SetBaseLevelGain(static_cast<std::uint32_t>(kind), value * gain.amount / 100, level);
    }
}

void CRPGBaseLevel::ApplySecondaryGains()
{
    if (owner == nullptr)
        return;
    for (int index = 0; index < secondaryGains.Count(); ++index)
    {
        const CRPGModifier& gain = *secondaryGains.At(index);
        if (CRPGAttribute* attribute = owner->GetSecondaryAttribute(static_cast<int>(gain.key)))
            attribute->SetBaseLevelGain(static_cast<std::uint32_t>(kind), value * gain.amount / 100);
    }
}

}
