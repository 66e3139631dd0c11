// The character level: its experience and level-ups with their rewards
// and promotions, the quiet raise to a level, and characters built to a
// level by their type.

#include "game/rules/rpg/UnitRpgManager.h"

#include "game/base/CurrentScene.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/RpgUnit.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/rules/rpg/data/RecordFile.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace Ashgrave
{

namespace
{

/// The game action whose modifiers are the level-up rewards.
const int kCharacterRewardsAction = 15;
/// The experience-manager action a player-controlled teammate's level-up earns the player.
const int kCharacterTeammateAction = 36;
/// The effect of a character level-up.
const int kCharacterLevelUpEffect = 117;
/// The HUD message kind of a character level-up.
const int kCharacterLevelMessage = 10;
/// The game event of the main character's level-up (value: the new level).
const std::int32_t kCharacterLevelUpEvent = 75;

/// Sets the record quiet for its scope and clears the flag on every way out.
class CCharacterQuietScope
{
public:
    explicit CCharacterQuietScope(CUnitRpgManager& theRecord) : record(theRecord) { record.quiet = true; }
    ~CCharacterQuietScope() { record.quiet = false; }
    CCharacterQuietScope(const CCharacterQuietScope&) = delete;
    CCharacterQuietScope& operator=(const CCharacterQuietScope&) = delete;

private:
    CUnitRpgManager& record;
};

/// One level-up reward of game action 15.
struct SCharacterReward
{
    int kind = 0;
    float value = 0.0f;
};

/// The rewards of game action 15; false, with a Warning, when it is missing.
bool CharacterRewards(std::vector<SCharacterReward>& rewards)
{
    TorvaneApi::IRpgSettingsGameActions* action =
        RpgGame().GetTemplates().GetGameSettings().FindGameAction(kCharacterRewardsAction);
    if (action == nullptr)
    {
        RecordFiles::LogWarning("Game action template not found; Id: " + std::to_string(kCharacterRewardsAction));
        return false;
    }
    rewards.clear();
    for (int index = 0; index < action->GetModifierCount(); ++index)
    {
        SCharacterReward reward;
        std::string name;
        action->GetModifier(static_cast<unsigned int>(index), reward.kind, name, reward.value);
        rewards.push_back(reward);
    }
    return true;
}

/// Whether a reward's kind is a secondary attribute's range.
bool CharacterSecondaryKind(int kind) { return kind >= 7 && kind <= 99; }

/// The base points a secondary attribute gains from one level-up reward.
/// Health and Stamina roll a whole number from half the value up to the
/// value; a value below 1 leaves nothing to roll, and gives nothing.
bool CharacterSecondaryGain(CUnitRpgManager& record, const SCharacterReward& reward, float& gain)
{
    if (reward.kind != RPG_HEALTH && reward.kind != RPG_STAMINA)
    {
        gain = reward.value;
        return true;
    }
    if (!(reward.value >= 1.0f))
    {
        RecordFiles::LogWarning("The level-up reward of " + std::string(RpgKindName(reward.kind)) +
                                " has a \"Modifier_value\" below 1; nothing gained");
        return false;
    }
    const int low = std::max(1, static_cast<int>(reward.value * 0.5f));
    const int span = static_cast<int>(reward.value + 1.0f - static_cast<float>(low));
    gain = static_cast<float>(low + RpgGame().GetRandom().Below(span));
    if (reward.kind == RPG_HEALTH)
        gain += static_cast<float>(record.GetPrimaryAttribute(RPG_ENDURANCE)->value) * 0.25f;
    return true;
}

/// Raises a secondary attribute's base by its reward; `refill` first sets
/// the current value to the maximum, as a level-up heals.
void CharacterRewardSecondary(CUnitRpgManager& record, const SCharacterReward& reward, bool refill)
{
    CRPGAttribute* attribute = record.GetSecondaryAttribute(reward.kind);
    float gain = 0.0f;
    if (attribute == nullptr || !CharacterSecondaryGain(record, reward, gain))
        return;
    if (refill && (reward.kind == RPG_HEALTH || reward.kind == RPG_STAMINA))
        attribute->SetCurrent(attribute->maximum);
    attribute->SetBase(attribute->base + gain);
}

/// One reward of a character level-up, by its kind.
void CharacterApplyReward(CUnitRpgManager& record, const SCharacterReward& reward)
{
    if (reward.kind >= RPG_MELEE)
    {
        if (CRPGSkill* skill = record.GetSkill(reward.kind))
            skill->AddExperience(reward.value);
    }
    else if (CharacterSecondaryKind(reward.kind))
        CharacterRewardSecondary(record, reward, true);
    else if (CRPGBaseLevel* level = record.GetPrimaryAttribute(reward.kind))
        level->AddExperience(reward.value, true);
}

/// The secondary bases of game action 15 for a character built to `level`:
/// each becomes level × the reward (truncated). False when the action is missing.
bool CharacterSecondaryBases(CUnitRpgManager& record, int level)
{
    std::vector<SCharacterReward> rewards;
    if (!CharacterRewards(rewards))
        return false;
    for (const SCharacterReward& reward : rewards)
        if (CharacterSecondaryKind(reward.kind))
            if (CRPGAttribute* attribute = record.GetSecondaryAttribute(reward.kind))
                attribute->SetBase(static_cast<float>(level * static_cast<int>(reward.value)));
    return true;
}

/// Base level kinds in the order a built character receives its experience.
const std::array<int, 6> kCharacterDistributionOrder = {RPG_STRENGTH,  RPG_AGILITY,      RPG_ACCURACY,
                                                        RPG_ENDURANCE, RPG_INTELLIGENCE, RPG_CHARISMA};

/// A character type's share of the experience per base level, in percent,
/// in the order of kCharacterDistributionOrder.
std::array<int, 6> CharacterDistribution(int type)
{
    switch (type)
    {
    case 1:
        return {35, 25, 5, 10, 20, 5};
    case 2:
        return {5, 25, 35, 10, 20, 5};
    case 4:
        return {55, 10, 5, 20, 5, 5};
    case 5:
        return {5, 15, 55, 10, 10, 5};
    case 6:
    case 7:
        return {10, 10, 10, 10, 45, 15};
    default:   // 3, and 0 or below
        return {20, 20, 20, 10, 20, 10};
    }
}

/// Base level kinds in the order a character is reset to a level.
const std::array<int, 6> kCharacterResetOrder = {RPG_STRENGTH, RPG_ENDURANCE,    RPG_ACCURACY,
                                                 RPG_AGILITY,  RPG_INTELLIGENCE, RPG_CHARISMA};

/// The skill levels of a built character, derived from its base levels.
void CharacterDeriveSkills(CUnitRpgManager& record)
{
    const int s = record.GetPrimaryAttribute(RPG_STRENGTH)->level;
    const int a = record.GetPrimaryAttribute(RPG_ACCURACY)->level;
    const int g = record.GetPrimaryAttribute(RPG_AGILITY)->level;
    const int i = record.GetPrimaryAttribute(RPG_INTELLIGENCE)->level;
    const int c = record.GetPrimaryAttribute(RPG_CHARISMA)->level;
    const std::pair<int, int> levels[] = {{RPG_MELEE, s + s / 5},
                                          {RPG_UNARMED, s + s / 5},
                                          {RPG_SMALL_ARMS, a + a / 5},
                                          {RPG_RIFLES, a + a / 5},
                                          {RPG_HEAVY_WEAPONS, s / 2 + a / 5 + a / 2},
                                          {RPG_MEDICAL, i},
                                          {RPG_EXPLOSIVES, (a + s) / 10 + a / 2 + s / 2},
                                          {RPG_MECHANICAL, i / 2 + g / 2},
                                          {RPG_LEADERSHIP, c},
                                          {RPG_SURVIVAL, g}};
    for (const std::pair<int, int>& entry : levels)
        record.GetSkill(entry.first)->SetLevel(entry.second);
}

/// A preset character: target base levels, skill levels above 5, the
/// doctrines it starts with.
struct SCharacterPreset
{
    std::array<int, 6> baseLevels;            ///< in the order of kCharacterResetOrder
    std::vector<std::pair<int, int>> skills;  ///< skills whose target is not `otherSkills`
    std::vector<const char*> doctrines;       ///< learned in this order
    int otherSkills;                          ///< the target of every other skill
};

/// The presets of the character types 8 to 11; other types have all
/// targets 0 and no doctrines.
SCharacterPreset CharacterPresetOf(int type)
{
    switch (type)
    {
    case 8:
        return {{7, 6, 5, 6, 5, 5}, {{RPG_MELEE, 7}}, {"SkillBonus_MELEE_1 (Basic)"}, 5};
    case 9:
        return {{5, 5, 7, 6, 10, 5},
                {{RPG_SMALL_ARMS, 7}, {RPG_MEDICAL, 11}},
                {"SkillBonus_SA_4 (Basic)", "SkillBonus_MED_1 (Basic)", "SkillBonus_MED_2 (Basic)",
                 "SkillBonus_MED_3 (Basic)"},
                5};
    case 10:
        return {{10, 10, 6, 9, 5, 6},
                {{RPG_UNARMED, 8}, {RPG_MELEE, 11}, {RPG_SMALL_ARMS, 7}, {RPG_SURVIVAL, 15}},
                {"SkillBonus_MELEE_1 (Basic)", "SkillBonus_MELEE_4 (Basic)", "SkillBonus_MELEE_2 (Basic)",
                 "SkillBonus_SURV_2 (Basic)", "SkillBonus_SURV_5 (Basic)"},
                5};
    case 11:
        return {{8, 7, 11, 8, 5, 5},
                {{RPG_UNARMED, 11}, {RPG_RIFLES, 13}},
                {"SkillBonus_RIFLE_1 (Basic)", "SkillBonus_RIFLE_4 (Basic)", "SkillBonus_UNARMED_1 (Basic)",
                 "SkillBonus_UNARMED_2 (Basic)", "SkillBonus_UNARMED_3 (Basic)"},
                5};
    default:
        return {{0, 0, 0, 0, 0, 0}, {}, {}, 0};
    }
}

/// A preset's target level of a skill.
int CharacterSkillTarget(const SCharacterPreset& preset, int kind)
{
    for (const std::pair<int, int>& entry : preset.skills)
        if (entry.first == kind)
            return entry.second;
    return preset.otherSkills;
}

/// Skill kinds in the order a preset trains them.
const std::array<int, 10> kCharacterPresetSkillOrder = {
    RPG_UNARMED, RPG_MELEE,      RPG_SMALL_ARMS, RPG_RIFLES,     RPG_HEAVY_WEAPONS,
    RPG_MEDICAL, RPG_EXPLOSIVES, RPG_MECHANICAL, RPG_LEADERSHIP, RPG_SURVIVAL};

/// Skill kinds in the order a quiet raise shares its experience.
const std::array<int, 10> kCharacterRaiseSkillOrder = {
    RPG_UNARMED,    RPG_MELEE,   RPG_SMALL_ARMS, RPG_RIFLES,     RPG_HEAVY_WEAPONS,
    RPG_EXPLOSIVES, RPG_MEDICAL, RPG_MECHANICAL, RPG_LEADERSHIP, RPG_SURVIVAL};

/// Base level kinds in the order a quiet raise shares its experience.
const std::array<int, 6> kCharacterRaiseBaseOrder = {RPG_STRENGTH,  RPG_ACCURACY,     RPG_AGILITY,
                                                     RPG_ENDURANCE, RPG_INTELLIGENCE, RPG_CHARISMA};

/// The main character's promotion after a level-up, when the scene's
/// "Max_rank" allows one and the level completes a promotion's levels.
void CharacterCheckPromotion(CUnitRpgManager& record)
{
    TorvaneApi::IRpgSettingsScene* scene =
        RpgGame().GetTemplates().GetGameSettings().FindSceneSettings(CurrentScene().GetCurrentSceneName());
    if (scene == nullptr)
        return;
    CRPGRank& rank = record.rank;
    if (rank.levelsPerPromotion == 0)
    {
        RecordFiles::LogWarning("The rank has 0 levels per promotion; no promotion is earned");
        return;
    }
    if (record.characterLevel % rank.levelsPerPromotion != 0 || rank.index >= scene->GetPropertyValueAsInt("Max_rank"))
        return;
    ++rank.promotionsEarned;
    RpgGame().GetRpgWorld().ShowPromotionNotice("You have been promoted.",
                                                "You have been promoted. Press 'P' to open character window.");
    RpgGame().GetRpgWorld().PulseAvatarBorder(true);
}

/// One character level gained: the research point, the display, the
/// announcements unless quiet, the next threshold, the rewards, the
/// player's share of a teammate's progress and the promotion. False when
/// the rewards are missing: the remaining level-ups wait.
bool CharacterGainLevel(CUnitRpgManager& record)
{
    IRpgWorld& world = RpgGame().GetRpgWorld();
    ++record.characterLevel;
    record.GrantResearchPoints(1);
    record.RefreshLevelDisplay();
    if (!record.quiet)
    {
        const std::string& name = record.characterName;
        record.PostLevelMessage(kCharacterLevelMessage, name + " level up! " + name + " is now level " +
                                                            std::to_string(record.characterLevel) +
                                                            "\nGain 1 research point");
        world.SpawnLevelUpEffect(kCharacterLevelUpEffect);
        if (record.OwnerIs("MainCharacterUnit"))
        {
            world.StartLevelUpFlash();
            CGameEvent event(kCharacterLevelUpEvent);
            event.value = record.characterLevel;
            RpgGame().DispatchGameEvent(&event);
        }
    }
    record.previousLevelThreshold = record.nextLevelThreshold;
    record.nextLevelThreshold += static_cast<float>(record.characterLevel) * record.levelStep;
    std::vector<SCharacterReward> rewards;
    if (!CharacterRewards(rewards))
        return false;
    for (const SCharacterReward& reward : rewards)
        CharacterApplyReward(record, reward);
    record.GrantPlayerPartyExperience(kCharacterTeammateAction);
    if (record.OwnerIs("MainCharacterUnit"))
        CharacterCheckPromotion(record);
    return true;
}

/// A quiet raise's experience shared out over the base levels and the
/// skills by how far each has grown beyond 5.
void CharacterShareRaise(CUnitRpgManager& record, float total)
{
    // A record with every level at 5 has no growth to share by: no share.
    int baseGrowth = -30;
    for (const CRPGBaseLevel& level : record.baseLevels)
        baseGrowth += level.level;
    if (baseGrowth == 0)
    {
        if (total > 0.0f)
            RecordFiles::LogWarning("Every base level is at 5; the raise shares no experience to them");
    }
    else
        for (int kind : kCharacterRaiseBaseOrder)
        {
            CRPGBaseLevel* level = record.GetPrimaryAttribute(kind);
            const int share = (level->level - 5) * 100 / baseGrowth;
            level->AddExperience(static_cast<float>(share) * total / 100.0f, true);
        }
    int skillGrowth = -50;
    for (const CRPGSkill& skill : record.skills)
        skillGrowth += skill.level;
    if (skillGrowth == 0)
    {
        if (total > 0.0f)
            RecordFiles::LogWarning("Every skill is at 5; the raise shares no experience to them");
    }
    else
        for (int kind : kCharacterRaiseSkillOrder)
        {
            CRPGSkill* skill = record.GetSkill(kind);
            const int share = (skill->level - 5) * 100 / skillGrowth;
            skill->AddExperience(static_cast<float>(share) * total / 100.0f);
        }
}

}

void CUnitRpgManager::AddCharacterExperience(float amount)
{
    if (owner == nullptr)
        return;
    characterExperience += amount;
    while (characterExperience >= nextLevelThreshold)
        if (!CharacterGainLevel(*this))
            return;
}

void CUnitRpgManager::RefreshLevelDisplay()
{
    if (owner == nullptr)
        return;
    IRpgWorld& world = RpgGame().GetRpgWorld();
    const std::int16_t shown = static_cast<std::int16_t>(characterLevel);
    if (owner == world.GetPlayerUnit())
        world.SetPlayerLevel(shown);
    else if (OwnerIs("TeammateUnit"))
        world.SetPartyMemberLevel(owner, shown);
}

void CUnitRpgManager::RaiseLevelTo(int level)
{
    CCharacterQuietScope quietScope(*this);
    float total = 0.0f;
    float reached = static_cast<float>(characterLevel) * levelStep;
    std::vector<SCharacterReward> rewards;
    for (int current = characterLevel; current < level;)
    {
        total = reached;
        ++current;
        reached += static_cast<float>(current) * levelStep;
        if (!CharacterRewards(rewards))
            return;
        for (const SCharacterReward& reward : rewards)
            if (CharacterSecondaryKind(reward.kind))
                CharacterRewardSecondary(*this, reward, false);
    }
    CharacterShareRaise(*this, total);
    RefreshLevelDisplay();
}

void CUnitRpgManager::SetCharacterLevel(int level, int type)
{
    CCharacterQuietScope quietScope(*this);
    if (type > 7)
    {
        ApplyCharacterPreset(type);
        RefreshLevelDisplay();
        return;
    }
    const float total = level <= 1 ? 0.0f : levelStep * static_cast<float>((double(level) - 1.0) * level / 2.0);
    for (int kind : kCharacterResetOrder)
        GetPrimaryAttribute(kind)->SetLevel(5);
    if (total == 0.0f)
        return;
    const std::array<int, 6> percents = CharacterDistribution(type);
    float rest = total;
    for (std::size_t index = 0; index < kCharacterDistributionOrder.size(); ++index)
    {
        const float amount = total * static_cast<float>(percents[index]) / 100.0f;
        if (amount <= rest)
        {
            GetPrimaryAttribute(kCharacterDistributionOrder[index])->AddExperience(amount, true);
            rest -= amount;
        }
    }
    // What float rounding left over goes to Charisma.
    if (rest > 0.0f)
    {
        CRPGBaseLevel* charisma = GetPrimaryAttribute(RPG_CHARISMA);
        charisma->AddExperience(rest + charisma->experience, true);
    }
    if (!CharacterSecondaryBases(*this, level))
        return;
    CharacterDeriveSkills(*this);
    RefreshLevelDisplay();
}

void CUnitRpgManager::ApplyCharacterPreset(int type)
{
    const SCharacterPreset preset = CharacterPresetOf(type);
    for (int kind : kCharacterResetOrder)
        GetPrimaryAttribute(kind)->SetLevel(0);
    for (CRPGSkill& skill : skills)
        skill.SetLevel(0);
    for (std::size_t index = 0; index < kCharacterResetOrder.size(); ++index)
    {
        CRPGBaseLevel* level = GetPrimaryAttribute(kCharacterResetOrder[index]);
        while (level->step > 0.0f && level->level < preset.baseLevels[index])
        {
            level->AddExperience(100.0f, true);
            AddCharacterExperience(100.0f);
        }
    }
    if (!CharacterSecondaryBases(*this, characterLevel))
        return;
    for (int kind : kCharacterPresetSkillOrder)
    {
        CRPGSkill* skill = GetSkill(kind);
        const int target = CharacterSkillTarget(preset, kind);
        while (skill->step > 0.0f && skill->level < target)
            skill->AddExperience(100.0f);
    }
    for (const char* name : preset.doctrines)
        LearnDoctrine(name, false);
    researchPoints -= static_cast<int>(preset.doctrines.size());
}

}
