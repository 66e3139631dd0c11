// The record's part of the base levels, skills and secondary attributes:
// the feeds from the game settings, the weapon's defence bonus, and the
// few owner-dependent steps the level rules share.

#include "game/rules/rpg/UnitRpgManager.h"

#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgUnit.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/WeaponRecord.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/rules/rpg/data/RecordFile.h"

#include <algorithm>
#include <string>

namespace Ashgrave
{

namespace
{

/// The longest level text the HUD takes.
const std::size_t kLevelsTextLength = 255;

/// The settings of the rules' game.
CRpgGameSettings& LevelsSettings() { return RpgGame().GetTemplates().GetGameSettings(); }

/// The step of a setting's "Base_experience"; a step below 1 would level up
/// forever, so it leaves `current` with a Warning.
float LevelsStepOf(Core::CBase& setting, const char* what, int kind, float current)
{
    const int step = setting.GetPropertyValueAsInt("Base_experience");
    if (step >= 1)
        return static_cast<float>(step);
    RecordFiles::LogWarning(std::string("The ") + what + " " + std::to_string(kind) + " has a \"Base_experience\" of " +
                            std::to_string(step) + "; its step stays " + std::to_string(static_cast<int>(current)));
    return current;
}

/// Gives each base level named by the setting's modifiers a feed of `kind`;
/// `add` installs one feed on a base level.
template <class Setting, class Add>
void LevelsInstallFeeds(CUnitRpgManager& record, Setting* setting, int kind, Add add)
{
    if (setting == nullptr)
        return;
    for (int index = 0; index < setting->GetModifierCount(); ++index)
    {
        int statId = 0;
        std::string statName;
        float percent = 0.0f;
        setting->GetModifier(static_cast<unsigned int>(index), statId, statName, percent);
        if (CRPGBaseLevel* level = record.GetPrimaryAttribute(statId))
            add(*level, static_cast<std::uint32_t>(kind), static_cast<std::int32_t>(percent));
        else
            RecordFiles::LogWarning("The feed of " + std::to_string(kind) + " names no base level: " +
                                    std::to_string(statId) + " (" + statName + "); skipped");
    }
}

}

void CUnitRpgManager::ApplyStatModifiers(int attributeKind)
{
    LevelsInstallFeeds(*this, LevelsSettings().FindStat(attributeKind), attributeKind,
                       [](CRPGBaseLevel& level, std::uint32_t kind, std::int32_t percent) {
                           level.AddSecondaryGain(kind, percent);
                       });
}

void CUnitRpgManager::ApplySkillModifiers(int skillKind)
{
    LevelsInstallFeeds(*this, LevelsSettings().FindSkill(skillKind), skillKind,
                       [](CRPGBaseLevel& level, std::uint32_t kind, std::int32_t percent) {
                           level.AddSkillGain(kind, percent);
                       });
}

void CUnitRpgManager::ApplyWeaponDefenseBonus()
{
    const CWeaponRecord* weapon = owner != nullptr ? owner->GetCurrentWeapon() : nullptr;
    if (weapon == nullptr || !(weapon->defenseBonus > 0.0f))
        return;
    if (CRPGAttribute* defense = GetSecondaryAttribute(RPG_DEFENSE))
        defense->maximum += defense->maximum * weapon->defenseBonus / 100.0f;
}

void CUnitRpgManager::InstallLevelSettings()
{
    CRpgGameSettings& settings = LevelsSettings();
    for (CRPGBaseLevel& level : baseLevels)
        if (TorvaneApi::IRpgSettingsStats* stat = settings.FindStat(level.kind))
        {
            level.step = LevelsStepOf(*stat, "stat", level.kind, level.step);
            level.bonusPoints = stat->GetPropertyValueAsInt("Bonus_points");
        }
    for (CRPGSkill& skill : skills)
        if (TorvaneApi::IRpgSettingsSkills* setting = settings.FindSkill(skill.kind))
            skill.step = LevelsStepOf(*setting, "skill", skill.kind, skill.step);
    for (int kind = RPG_HEALTH; kind <= RPG_ENCUMBRANCE; ++kind)
        ApplyStatModifiers(kind);
    for (int kind = RPG_MELEE; kind <= RPG_SURVIVAL; ++kind)
        ApplySkillModifiers(kind);
    for (CRPGBaseLevel& level : baseLevels)
    {
        level.ApplySecondaryGains();
        level.ApplySkillGains();
    }
}

bool CUnitRpgManager::OwnerIs(const char* typeName) const
{
    return owner != nullptr && owner->GetTypeName() == typeName;
}

void CUnitRpgManager::PostLevelMessage(int kind, const std::string& text) const
{
    std::size_t length = std::min(text.size(), kLevelsTextLength);
    // A cut inside a UTF-8 sequence would hand the HUD a broken character.
    while (length < text.size() && length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    RpgGame().GetRpgWorld().ShowLevelMessage(kind, text.substr(0, length));
}

void CUnitRpgManager::GrantResearchPoints(int points)
{
    researchPoints += points;
    researchPointsEarned += points;
}

void CUnitRpgManager::GrantPlayerPartyExperience(int actionId) const
{
    if (quiet || !OwnerIs("TeammateUnit"))
        return;
    IRpgWorld& world = RpgGame().GetRpgWorld();
    if (!world.IsPlayerControlled(*owner))
        return;
    if (IRpgUnit* player = world.GetPlayerUnit())
        player->GetRpgRecord().experienceManager.GetExperienceFromAction(actionId);
}

}
