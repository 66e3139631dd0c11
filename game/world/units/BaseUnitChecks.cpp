// The role-playing checks a unit answers for the doctrine system and the
// character windows (requirements and activation conditions) and the two
// figures the character sheet and inventory show for a weapon in the unit's
// hands (damage per second with its damage range, and the attack rating).
// The names in the designers' texts go through the game's name tables.

#include "game/world/units/BaseUnit.h"

#include "game/rules/rpg/ItemStats.h"
#include "game/rules/rpg/data/RpgNames.h"
#include "game/world/units/UnitScene.h"

#include <Core/CoreException.h>
#include <Core/PropertiesCollection.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Ashgrave
{

namespace
{

/// Values are written with at most seven characters; a longer text is no
/// number the designers meant, and the check it belongs to is not met.
const std::size_t kLongestCheckValue = 7;

/// Where an effect word's malus lies, past its bonus.
const int kMalusOffset = 30;

/// Word `word` of an item's stats, in their stored order: the rarity, the
/// enhancements (1 .. 23), the enchantment's ammunition damage (24), its
/// index and serum, the durabilities, two spare words, the random bonuses
/// (31 .. 39). The figures read only the enhancements, the enchantment's
/// damage and the bonuses, which are the enhancements' maluses.
float EffectWord(const CItemStats& effects, int word)
{
    if (word >= 1 && word <= CItemStats::kEnhancements)
        return effects.enhancements[static_cast<std::size_t>(word - 1)];
    if (word == 24)
        return effects.enchantDamage;
    const int firstBonus = 31;
    if (word >= firstBonus && word < firstBonus + CItemStats::kBonuses)
        return effects.bonuses[static_cast<std::size_t>(word - firstBonus)];
    return 0.0f;
}

/// The bonus at `word` minus its malus.
float NetEffect(const CItemStats& effects, int word)
{
    return EffectWord(effects, word) - EffectWord(effects, word + kMalusOffset);
}

/// A template row as an integer; 0 when the template has no such row.
int TemplateInt(Core::CPropertiesCollection& itemTemplate, const char* name)
{
    try
    {
        return itemTemplate.GetPropertyValueAsInt(name);
    }
    catch (const Core::CCoreException&)
    {
        return 0;
    }
}

/// A template row as a float; 0 when the template has no such row.
float TemplateFloat(Core::CPropertiesCollection& itemTemplate, const char* name)
{
    try
    {
        return itemTemplate.GetPropertyValueAsFloat(name);
    }
    catch (const Core::CCoreException&)
    {
        return 0.0f;
    }
}

/// The fifty-second firing of a weapon: the mean of the damage range per second.
float SimulateDamagePerSecond(float minimum, float maximum, float interval, int capacity, float reload)
{
    // A reload that takes no time leaves the shots paced by the interval
    // alone, as a weapon without a magazine; a one-round magazine would
    // otherwise reload for ever without the clock moving.
    if (reload <= 0.0f)
        capacity = 0;
    float time = 0.0f;
    int shots = 0;
    float sumMinimum = 0.0f;
    float sumMaximum = 0.0f;
    while (time < 50.0f)
    {
        if (capacity < 1 || shots < capacity)
        {
            sumMinimum += minimum;
            sumMaximum += maximum;
            ++shots;
            time += interval;
        }
        else
        {
            shots = 1;
            time += reload;
        }
    }
    if (time <= 0.0f)
        time = 50.0f;
    return (sumMaximum / time + sumMinimum / time) * 0.5f;
}

/// x with the critical hits: the chance in percent and the damage in percent.
float WithCriticalHits(float x, float chance, float damage)
{
    return x + x * damage / 100.0f * chance / 100.0f - chance * x / 100.0f;
}

}

bool CBaseUnit::CheckRequirement(const std::string& kindName, const std::string& subject, const std::string& value)
{
    if (value.size() > kLongestCheckValue)
        return false;
    const int needed = std::atoi(value.c_str());
    switch (RequirementKindFromName(kindName))
    {
    case 1:
    case 2:
    {
        // A primary attribute's base value is its own level, before modifiers.
        const CRPGBaseLevel* attribute = RpgRecord.GetPrimaryAttribute(AttributeKindFromName(subject));
        if (attribute == nullptr)
            return false;
        return RequirementKindFromName(kindName) == 1 ? attribute->level >= needed : attribute->level < needed;
    }
    case 3:
    case 4:
    {
        const CRPGAttribute* attribute = RpgRecord.GetSecondaryAttribute(AttributeKindFromName(subject));
        if (attribute == nullptr)
            return false;
        const float maximum = attribute->maximum;
        return RequirementKindFromName(kindName) == 3 ? maximum >= static_cast<float>(needed)
                                                      : maximum < static_cast<float>(needed);
    }
    case 5:
    case 6:
    {
        const CRPGSkill* skill = RpgRecord.GetSkill(SkillKindFromName(subject));
        if (skill == nullptr)
            return false;
        return RequirementKindFromName(kindName) == 5 ? skill->level >= needed : skill->level < needed;
    }
    case 7:
        return RpgRecord.characterLevel >= needed;
    case 8:
        return RpgRecord.characterLevel < needed;
    case 9:
        return RpgRecord.researchPoints >= needed;
    case 10:
        return RpgRecord.FindDoctrineByName(subject) != nullptr;
    case 11:
    {
        const CRPGSkill* skill = RpgRecord.GetSkill(SkillKindFromName(subject));
        return skill != nullptr && skill->rank >= needed;
    }
    default:
        return false;
    }
}

bool CBaseUnit::CheckActivationCondition(const std::string& kindName, const std::string& subject,
                                         const std::string& value)
{
    if (value.size() > kLongestCheckValue)
        return false;
    const float percent = static_cast<float>(std::atoi(value.c_str()));
    const int kind = ActivationConditionKindFromName(kindName);
    switch (kind)
    {
    case 1:
    case 2:
    case 6:
    case 7:
    {
        const CRPGAttribute* attribute = Attribute(kind <= 2 ? RPG_HEALTH : RPG_STAMINA);
        if (attribute == nullptr)
            return false;
        const bool atLeast = attribute->current >= attribute->maximum * percent / 100.0f;
        return (kind == 1 || kind == 6) ? atLeast : !atLeast;
    }
    case 3:
    case 5:
    {
        // The record's unit holds the weapon, which is this unit once bound.
        const CBaseUnit* owner = dynamic_cast<const CBaseUnit*>(RpgRecord.GetOwner());
        if (RpgRecord.GetOwner() == nullptr)
            return false;
        SHeldWeapon weapon = owner != nullptr ? owner->GetHeldWeapon() : SHeldWeapon();
        if (RpgRecord.previewWeapon)
        {
            // A weapon's tooltip asks what the unit would be with it in hand.
            weapon.held = true;
            weapon.attackType = RpgRecord.previewAttackType;
            weapon.weaponType = RpgRecord.previewSubtype;
        }
        if (kind == 3)
            return (weapon.held ? weapon.attackType : 0) == WeaponAttackTypeFromName(subject);
        return (weapon.held ? weapon.weaponType : 0) == WeaponTypeFromName(subject);
    }
    case 8:
    case 9:
    case 10:
        return Scene().GetTeammateOrder() == kind - 7;
    case 11:
        return Scene().CountConsciousPartyMembers() < 2;
    default:
        return false;
    }
}

float CBaseUnit::ComputeWeaponStatistics(Core::CPropertiesCollection& weaponTemplate, const CItemStats& effects,
                                         float& minimumDamage, float& maximumDamage, float& baseMinimumDamage,
                                         float& baseMaximumDamage)
{
    minimumDamage = 1.0f;
    maximumDamage = 10.0f;
    const int subtype = TemplateInt(weaponTemplate, "Subtype");
    const int minimum = TemplateInt(weaponTemplate, "Min_damage");
    const int maximum = TemplateInt(weaponTemplate, "Max_damage");
    const int attackType = TemplateInt(weaponTemplate, "Attack_type");
    const int skillKind = TemplateInt(weaponTemplate, "Related_skill");
    const int capacity = TemplateInt(weaponTemplate, "Ammunition_capacity");
    const float speed = TemplateFloat(weaponTemplate, "Attack_speed");
    const float reload = TemplateFloat(weaponTemplate, "Reload_time");

    const CRPGAttribute* critical = Attribute(RPG_CRITICAL_HIT);
    const float criticalChance = critical != nullptr ? critical->maximum : 0.0f;
    const float criticalDamage = RpgRecord.doctrineBonuses.Get("Critical damage(%)") + 200.0f;

    const CRPGSkill* skill = RpgRecord.GetSkill(skillKind);
    float bonus = (skill != nullptr ? static_cast<float>(skill->value) : 0.0f) / 3.0f;
    if (skillKind == RPG_UNARMED || skillKind == RPG_MELEE)
        bonus += static_cast<float>(RpgRecord.GetPrimaryAttribute(RPG_STRENGTH)->value) / 3.0f;
    if (attackType == 2)
        bonus += static_cast<float>(RpgRecord.GetPrimaryAttribute(RPG_ACCURACY)->value) / 6.0f;
    bonus += static_cast<float>(RpgRecord.characterLevel) / 3.0f;
    bonus += NetEffect(effects, 1);
    if (attackType == 2)
    {
        float ammunition = EffectWord(effects, 24);
        if (ammunition > 0.0f)
            ammunition += NetEffect(effects, 6);
        bonus += ammunition + ammunition * NetEffect(effects, 7) / 100.0f;
    }

    // A template without a maximum damage has no range to scale by.
    const float share = maximum != 0 ? static_cast<float>(minimum * 100 / maximum) : 0.0f;
    const float multiplier = (RpgRecord.doctrineBonuses.Get("Increase damage(%)") + NetEffect(effects, 2)) / 100.0f + 1.0f;
    minimumDamage = multiplier * (bonus * share / 100.0f + static_cast<float>(minimum));
    maximumDamage = multiplier * (bonus + static_cast<float>(maximum));
    baseMinimumDamage = static_cast<float>(minimum) + NetEffect(effects, 1) * share / 100.0f +
                        static_cast<float>(minimum) * NetEffect(effects, 2) / 100.0f;
    baseMaximumDamage = static_cast<float>(maximum) + NetEffect(effects, 1) +
                        static_cast<float>(maximum) * NetEffect(effects, 2) / 100.0f;
    minimumDamage = std::max(minimumDamage, 0.0f);
    baseMinimumDamage = std::max(baseMinimumDamage, 0.0f);
    maximumDamage = std::max(maximumDamage, 1.0f);
    baseMaximumDamage = std::max(baseMaximumDamage, 1.0f);

    float interval =
        speed - speed * (NetEffect(effects, 3) + RpgRecord.doctrineBonuses.Get("Increase attack speed(%)")) / 100.0f;
    if (interval <= 0.0f)
        interval = 0.05f;
    float perSecond = SimulateDamagePerSecond(minimumDamage, maximumDamage, interval, capacity, reload);

    if (subtype == 8)
    {
        const int pellets =
            static_cast<int>(std::trunc(RpgRecord.doctrineBonuses.Get("Additional shotgun projectiles")) +
                             EffectWord(effects, 14));
        const float count = static_cast<float>(pellets + 3);
        for (float* figure : {&perSecond, &minimumDamage, &maximumDamage, &baseMinimumDamage, &baseMaximumDamage})
            *figure *= count;
    }
    for (float* figure : {&minimumDamage, &maximumDamage, &perSecond})
        *figure = WithCriticalHits(*figure, criticalChance, criticalDamage);
    perSecond = std::max(perSecond, 0.0f);

    const int infection = GetInfectionLevel();
    if ((typeName == "MainCharacterUnit" || typeName == "TeammateUnit") && infection > 50)
        for (float* figure : {&perSecond, &minimumDamage, &maximumDamage, &baseMinimumDamage, &baseMaximumDamage})
            *figure -= *figure * static_cast<float>(infection) / 100.0f;
    return perSecond;
}

float CBaseUnit::ComputeAttackRating()
{
    const SHeldWeapon weapon = GetHeldWeapon();
    int subtype = 0;
    int skillKind = RPG_UNARMED;
    if (weapon.held && weapon.itemTemplate != nullptr)
    {
        subtype = TemplateInt(*weapon.itemTemplate, "Subtype");
        skillKind = TemplateInt(*weapon.itemTemplate, "Related_skill");
    }
    const CRPGSkill* skill = RpgRecord.GetSkill(skillKind);
    const int c = skill != nullptr ? skill->value : 0;
    const int d = RpgRecord.GetPrimaryAttribute(skillKind == RPG_UNARMED || skillKind == RPG_MELEE ? RPG_AGILITY
                                                                                                   : RPG_ACCURACY)
                      ->value;
    const int e = RpgRecord.characterLevel;
    float f = 0.0f;
    float g = 0.0f;
    if (weapon.held && weapon.effects != nullptr)
    {
        f = std::min(NetEffect(*weapon.effects, 5), 95.0f);
        g = NetEffect(*weapon.effects, 4);
    }
    const int sniperRifle = 13;
    const float h = std::trunc(g + (subtype == sniperRifle ? static_cast<float>(c + d / 5 + e + 15) : 0.0f));
    return h + f * h * 0.01f;
}

}
