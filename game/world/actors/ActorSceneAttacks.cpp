// The scene's attack rules: the chance to hit, the damage with critical
// hits, instant kills, range, armour and the dedaros' resistances, the
// explosions' splash, the experience of the party and the goons, and the
// HUD's target panel with the character window's record of the player's
// last target.
//
// The rules read the units' role-playing records, their doctrine bonuses
// (the character window's damage, attack rating, critical damage, weapon
// range, instant kill and explosives bonuses), their side for the attack
// rules (ISceneCombatant) and the weapon's template and stats. Every roll
// is one draw of the role-playing random source, in a fixed order, so a
// seeded source repeats a fight. Whole numbers divide as whole numbers; a
// division by a zero sum (attack plus defence rating, level plus level, a
// "Max_damage" of 0) gives 0 for that quotient: no hit bonus, no damage
// from the damage ratio.

#include "game/world/actors/ActorScene.h"

#include "game/world/actors/SceneCombatant.h"
#include "game/rules/rpg/Achievements.h"
#include "game/rules/rpg/Doctrine.h"
#include "game/rules/rpg/ItemStats.h"
#include "game/rules/rpg/RandomRange.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/Weapon.h"

#include <Core/CoreProperty.h>
#include <Core/PropertiesCollection.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace Ashgrave
{

namespace
{

/// The HUD message kinds of the attack rules.
constexpr int kAttackCriticalMessage = 6;
constexpr int kAttackInstantKillMessage = 7;
constexpr int kAttackInfectionMessage = 20;

/// The doctrine trigger event kinds.
constexpr int kAttackTriggerAttacks = 1;
constexpr int kAttackTriggerDealsDamage = 2;
constexpr int kAttackTriggerAttacked = 3;

/// The weapon subtypes with rules of their own.
constexpr int kAttackSubtypeRifle = 2;
constexpr int kAttackSubtypeSniperRifle = 13;
constexpr int kAttackSubtypeSpitter = 20;
constexpr int kAttackSubtypeFastRifle = 28;   ///< a fast rifle as experience counts it

/// The damage an instant kill deals.
constexpr float kAttackInstantKillDamage = 100000000.0f;

/// How a weapon subtype fares in and out of its effective range, and its
/// critical-hit divisor.
struct SAttackSubtypeRow
{
    int subtype;
    float inRangeBonus;     ///< added to the hit chance in range
    float outOfRangeHit;    ///< the hit chance's factor out of range
    float outOfRangeDamage; ///< the damage's factor out of range
    int criticalDivisor;    ///< a critical hit when the critical value reaches a draw below it
};

const SAttackSubtypeRow kAttackSubtypeRows[] = {
    {1, 20.0f, 0.6f, 0.6f, 100},  {3, 15.0f, 0.4f, 0.4f, 250},  {4, 15.0f, 0.9f, 0.75f, 200},
    {8, 25.0f, 0.25f, 0.25f, 100}, {10, 15.0f, 0.6f, 0.6f, 100}, {20, 0.0f, 1.0f, 1.0f, 100}};

/// Every other subtype (the rifle's divisor depends on its speed).
const SAttackSubtypeRow kAttackSubtypeDefault = {0, 15.0f, 0.9f, 0.75f, 100};

const SAttackSubtypeRow& AttackSubtypeRow(int subtype)
{
    for (const SAttackSubtypeRow& row : kAttackSubtypeRows)
        if (row.subtype == subtype)
            return row;
    return kAttackSubtypeDefault;
}

/// A template row as a whole number; `fallback` without the row.
int AttackTemplateInt(Core::CPropertiesCollection* from, const char* name, int fallback)
{
    if (from == nullptr || from->GetProperty(name) == nullptr)
        return fallback;
    return from->GetPropertyValueAsInt(name);
}

/// A template row as a decimal; `fallback` without the row.
float AttackTemplateFloat(Core::CPropertiesCollection* from, const char* name, float fallback)
{
    if (from == nullptr || from->GetProperty(name) == nullptr)
        return fallback;
    return from->GetPropertyValueAsFloat(name);
}

/// What the rules read of the weapon an attack is made with.
struct SAttackWeapon
{
    CWeapon* weapon = nullptr;
    Core::CPropertiesCollection* itemTemplate = nullptr;
    int subtype = 0;
    int relatedSkill = RPG_UNARMED;
    int attackType = 0;
    float range = 2.0f;
    int minDamage = 1;
    int maxDamage = 10;
    float accuracyPercent = 50.0f;
    float attackSpeed = 1.0f;
};

/// The weapon's accuracy in percent: its template's "Accuracy_percent",
/// 50 without one.
float AttackAccuracyPercent(Core::CPropertiesCollection* itemTemplate)
{
    return AttackTemplateFloat(itemTemplate, "Accuracy_percent", 50.0f);
}

/// The hit-chance and damage figures of a weapon (null: unarmed, the defaults).
SAttackWeapon ReadAttackWeapon(CWeapon* weapon)
{
    SAttackWeapon read;
    read.weapon = weapon;
    if (weapon == nullptr)
        return read;
    read.itemTemplate = weapon->rpgTemplate;
    read.subtype = AttackTemplateInt(read.itemTemplate, "Subtype", read.subtype);
    read.relatedSkill = AttackTemplateInt(read.itemTemplate, "Related_skill", read.relatedSkill);
    read.attackType = AttackTemplateInt(read.itemTemplate, "Attack_type", read.attackType);
    read.range = AttackTemplateFloat(read.itemTemplate, "Range", read.range);
    read.minDamage = AttackTemplateInt(read.itemTemplate, "Min_damage", read.minDamage);
    read.maxDamage = AttackTemplateInt(read.itemTemplate, "Max_damage", read.maxDamage);
    read.attackSpeed = AttackTemplateFloat(read.itemTemplate, "Attack_speed", read.attackSpeed);
    read.accuracyPercent = AttackAccuracyPercent(read.itemTemplate);
    return read;
}

/// A fast rifle: subtype 2 with an "Attack_speed" of at most 0.3.
bool IsFastRifle(const SAttackWeapon& weapon)
{
    return weapon.subtype == kAttackSubtypeRifle && weapon.attackSpeed <= 0.3f;
}

/// The subtype experience counts.
int ReportedSubtype(const SAttackWeapon& weapon)
{
    return IsFastRifle(weapon) ? kAttackSubtypeFastRifle : weapon.subtype;
}

bool IsMelee(int relatedSkill) { return relatedSkill == RPG_MELEE || relatedSkill == RPG_UNARMED; }

bool IsMainCharacter(const CBaseUnit& unit) { return unit.GetTypeName() == "MainCharacterUnit"; }

/// The main character or a teammate.
bool IsParty(const CBaseUnit& unit)
{
    const std::string type = unit.GetTypeName();
    return type == "MainCharacterUnit" || type == "TeammateUnit";
}

bool IsPartyOrGoon(const CBaseUnit& unit) { return IsParty(unit) || unit.GetTypeName() == "GoonUnit"; }

/// The unit's side for the attack rules, or null.
ISceneCombatant* Combatant(CBaseUnit& unit) { return dynamic_cast<ISceneCombatant*>(&unit); }

/// The unit's template, or null.
Core::CPropertiesCollection* UnitTemplate(CBaseUnit& unit)
{
    ISceneCombatant* side = Combatant(unit);
    return side != nullptr ? side->GetUnitTemplate() : nullptr;
}

/// An enemy's template, or null for any other unit or an enemy without one.
Core::CPropertiesCollection* EnemyTemplate(CBaseUnit& unit)
{
    return CBaseUnit::IsEnemyTypeName(unit.GetTypeName()) ? UnitTemplate(unit) : nullptr;
}

bool IsExplosive(CBaseUnit& unit)
{
    ISceneCombatant* side = Combatant(unit);
    return side != nullptr && side->IsExplosiveObject();
}

int EliteKind(CBaseUnit& unit)
{
    ISceneCombatant* side = Combatant(unit);
    return side != nullptr ? side->GetEliteKind() : 0;
}

/// The infection level of an infected unit; 0 otherwise.
float Infection(CBaseUnit& unit)
{
    ISceneCombatant* side = Combatant(unit);
    return side != nullptr && side->IsInfected() ? side->GetInfection() : 0.0f;
}

/// The tiredness level of a tired unit; 0 otherwise.
float Tiredness(CBaseUnit& unit)
{
    ISceneCombatant* side = Combatant(unit);
    return side != nullptr && side->IsTired() ? side->GetTiredness() : 0.0f;
}

int Level(CBaseUnit& unit) { return unit.RpgRecord.characterLevel; }

int Primary(CBaseUnit& unit, int kind)
{
    const CRPGBaseLevel* level = unit.RpgRecord.GetPrimaryAttribute(kind);
    return level != nullptr ? level->value : 0;
}

float Secondary(CBaseUnit& unit, int kind)
{
    const CRPGAttribute* attribute = unit.RpgRecord.GetSecondaryAttribute(kind);
    return attribute != nullptr ? attribute->maximum : 0.0f;
}

float CurrentOf(CBaseUnit& unit, int kind)
{
    const CRPGAttribute* attribute = unit.RpgRecord.GetSecondaryAttribute(kind);
    return attribute != nullptr ? attribute->current : 0.0f;
}

/// A skill's level; 0 for a kind of no skill (a template may name one).
int SkillLevel(CBaseUnit& unit, int kind)
{
    const CRPGSkill* skill = unit.RpgRecord.GetSkill(kind);
    return skill != nullptr ? skill->level : 0;
}

/// One of the unit's bonuses as the character window shows it.
float UnitBonus(CBaseUnit& unit, const char* name) { return unit.RpgRecord.doctrineBonuses.Get(name); }

/// The main character low on stamina.
bool IsWinded(CBaseUnit& unit) { return IsMainCharacter(unit) && CurrentOf(unit, RPG_STAMINA) < 3.0f; }

/// Walking or running: the sniper rifle's aim suffers.
bool IsMoving(const CBaseUnit& unit) { return unit.IsWalking() || unit.IsInRunState(); }

/// `numerator / denominator` in whole numbers; 0 for a zero denominator.
int AttackQuotient(int numerator, int denominator) { return denominator != 0 ? numerator / denominator : 0; }

float Distance(CBaseUnit& from, CBaseUnit& to) { return (to.GetPosition() - from.GetPosition()).Length(); }

/// The attack rating of the attacker with its weapon's skill.
int AttackRating(CBaseUnit& attacker, const SAttackWeapon& weapon)
{
    const int rating = SkillLevel(attacker, weapon.relatedSkill) +
                       Primary(attacker, IsMelee(weapon.relatedSkill) ? RPG_AGILITY : RPG_ACCURACY) / 5;
    return weapon.subtype == kAttackSubtypeSniperRifle ? rating + 15 : rating;
}

/// The effective range of a ranged weapon.
float EffectiveRange(CBaseUnit& attacker, const SAttackWeapon& weapon, int rating, float rangeBonus)
{
    const float accuracy =
        std::min(100.0f, static_cast<float>(Primary(attacker, RPG_ACCURACY)) / 10.0f + weapon.accuracyPercent +
                             static_cast<float>(rating) / 5.0f +
                             UnitBonus(attacker, "Increase weapon range(%)") + rangeBonus);
    return weapon.range / 2.0f + (weapon.range / 2.0f) * accuracy / 100.0f;
}

/// The chance of a unit of level `attackerLevel` and rating `rating` to
/// hit one of level `targetLevel` and defence `defence`, before bonuses.
int RatedChance(int rating, int defence, int attackerLevel, int targetLevel)
{
    return AttackQuotient(AttackQuotient(rating * 100, rating + defence) * attackerLevel * 2,
                          attackerLevel + targetLevel);
}

float ClampChance(float chance) { return chance > 95.0f ? 95.0f : chance < 5.0f ? 5.0f : chance; }

/// A text cut to fit a record's field, terminated.
void CopyField(char (&field)[128], const std::string& text)
{
    const std::size_t length = std::min(text.size(), sizeof(field) - 1);
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

/// The icon the panels show: the template's "Icon"; empty for explosive objects or without one.
std::string TargetIcon(CBaseUnit& target)
{
    Core::CPropertiesCollection* unitTemplate = UnitTemplate(target);
    if (IsExplosive(target) || unitTemplate == nullptr || unitTemplate->GetProperty("Icon") == nullptr)
        return std::string();
    return unitTemplate->GetPropertyValue("Icon");
}

/// Whether the unit's property of that name is set to a number other than 0.
bool HasMutation(CBaseUnit& unit, const char* name)
{
    return unit.GetProperty(name) != nullptr && unit.GetPropertyValueAsFloat(name) != 0.0f;
}

/// The resistance of an enemy template to a weapon skill; 0 for skills of no resistance.
int Resistance(Core::CPropertiesCollection& enemyTemplate, int relatedSkill)
{
    switch (relatedSkill)
    {
    case RPG_MELEE:
    case RPG_UNARMED:
        return AttackTemplateInt(&enemyTemplate, "Resist_Melee", 0);
    case RPG_SMALL_ARMS:
        return AttackTemplateInt(&enemyTemplate, "Resist_SA", 0);
    case RPG_RIFLES:
        return AttackTemplateInt(&enemyTemplate, "Resist_Rifles", 0);
    case RPG_HEAVY_WEAPONS:
        return AttackTemplateInt(&enemyTemplate, "Resist_HW", 0);
    default:
        return 0;
    }
}

/// Offers a combat event of `kind` to the unit's doctrines; the event with what they added.
CDoctrineTriggerEvent TriggerDoctrines(CBaseUnit& unit, int kind)
{
    CDoctrineTriggerEvent event;
    event.kind = kind;
    unit.RpgRecord.ApplyDoctrineTriggers(event);
    return event;
}

/// The experience of one attack for a party member or goon.
void GrantCombatExperience(CBaseUnit& attacker, bool hit, int subtype, int targetLevel, float healthLeft, int elite)
{
    if (IsPartyOrGoon(attacker))
        attacker.RpgRecord.experienceManager.GetExperienceFromCombat(hit, subtype, targetLevel,
                                                                     static_cast<int>(healthLeft), elite);
}

}

float CActorScene::ComputeHitChance(CBaseUnit* attacker, CBaseUnit* target, CWeapon* weapon)
{
    if (attacker == nullptr || target == nullptr)
        return 0.0f;
    CBaseUnit& a = *attacker;
    CBaseUnit& t = *target;
    const SAttackWeapon w = ReadAttackWeapon(weapon != nullptr ? weapon : a.GetCurrentWeapon());
    const SAttackSubtypeRow& row = AttackSubtypeRow(w.subtype);

    const int rating = AttackRating(a, w);
    int defence = static_cast<int>(std::trunc(Secondary(t, RPG_DEFENSE))) + Primary(t, RPG_AGILITY) / 5;
    float flat = 0.0f;
    float percent = 0.0f;
    float rangeBonus = 0.0f;
    if (w.weapon != nullptr)
    {
        const CItemStats& stats = w.weapon->itemStats;
        flat = stats.GetNetValue("cth");
        percent = std::min(95.0f, stats.GetNetValue("cthp"));
        rangeBonus = stats.GetNetValue("rangep");
    }
    percent = std::min(95.0f, percent + UnitBonus(a, "Increase attack rating(%)"));
    const float distance = Distance(a, t);

    // An infected party member defends worse.
    const float infection = Infection(t);
    if (IsParty(t) && infection > 50.0f)
    {
        const float weakened = static_cast<float>(defence) - static_cast<float>(defence) * infection / 100.0f;
        defence = static_cast<int>(std::trunc(weakened));
    }

    float chance = static_cast<float>(RatedChance(rating, defence, Level(a), Level(t))) + flat;
    if (w.attackType == 2)
    {
        if (EffectiveRange(a, w, rating, rangeBonus) - distance >= 0.0f)
            chance += row.inRangeBonus;
        else
            chance *= row.outOfRangeHit;
        if (IsWinded(a))
            chance *= 0.9f;
    }
    else if (w.attackType == 1 && IsWinded(a))
        chance *= 0.75f;

    const float tiredness = Tiredness(a);
    if (IsParty(a) && tiredness > 50.0f)
        chance = chance * (100.0f - (tiredness - 50.0f)) / 100.0f;

    int kindBonus = 0;
    if (IsParty(a))
        if (Core::CPropertiesCollection* enemy = EnemyTemplate(t))
            kindBonus = RpgGame().GetAchievements().GetHitBonus(
                static_cast<unsigned int>(AttackTemplateInt(enemy, "Type", 0)));
    chance = static_cast<float>(kindBonus) + chance;
    chance = chance + chance * percent / 100.0f;
    if (IsParty(a) && IsMelee(w.relatedSkill))
        chance += 30.0f;
    if (w.subtype == kAttackSubtypeSniperRifle && IsMoving(a))
        chance -= chance * 0.25f;
    chance = ClampChance(chance);

    RecordTargetInfo(attacker, target, chance);
    return chance;
}

bool CActorScene::RollHit(CBaseUnit* attacker, CBaseUnit* target, CWeapon* weapon)
{
    if (attacker == nullptr || target == nullptr)
        return false;
    if (weapon == nullptr)
        weapon = attacker->GetCurrentWeapon();
    if (IsMainCharacter(*attacker))
        TriggerDoctrines(*attacker, kAttackTriggerAttacks);
    if (IsMainCharacter(*target))
        TriggerDoctrines(*target, kAttackTriggerAttacked);
    const float chance = ComputeHitChance(attacker, target, weapon);
    return static_cast<float>(RpgGame().GetRandom().Below(100)) < chance;
}

float CActorScene::ComputeDamage(CBaseUnit* attacker, CBaseUnit* target, bool& critical, CWeapon* weapon)
{
    critical = false;
    if (attacker == nullptr || target == nullptr)
        return 0.0f;
    CBaseUnit& a = *attacker;
    CBaseUnit& t = *target;
    const SAttackWeapon w = ReadAttackWeapon(weapon != nullptr ? weapon : a.GetCurrentWeapon());
    const SAttackSubtypeRow& row = AttackSubtypeRow(w.subtype);
    CRpgRandom& random = RpgGame().GetRandom();
    IRpgWorld& world = RpgGame().GetRpgWorld();

    const int rating = AttackRating(a, w);
    int armour = static_cast<int>(std::trunc(Secondary(t, RPG_ARMOR)));
    int criticalValue = static_cast<int>(std::trunc(Secondary(a, RPG_CRITICAL_HIT)));
    const float distance = Distance(a, t);

    float flatDamage = 0.0f;
    float percentDamage = 0.0f;
    float ammoFlat = 0.0f;
    float ammoPercent = 0.0f;
    float rangeBonus = 0.0f;
    float ammo = 0.0f;
    float ignore = 0.0f;
    if (w.weapon != nullptr)
    {
        const CItemStats& stats = w.weapon->itemStats;
        flatDamage = stats.GetNetValue("damage");
        percentDamage = stats.GetNetValue("damagep");
        ammoFlat = stats.GetNetValue("ad");
        ammoPercent = stats.GetNetValue("adp");
        rangeBonus = stats.GetNetValue("rangep");
        ammo = stats.enchantDamage;
        ignore = stats.GetValue("ir");
    }
    const bool inRange = w.attackType != 2 || EffectiveRange(a, w, rating, rangeBonus) - distance >= 0.0f;

    float kindBonus = 0.0f;
    Core::CPropertiesCollection* enemy = EnemyTemplate(t);
    if (IsParty(a) && enemy != nullptr)
        kindBonus = RpgGame().GetAchievements().GetDamageBonus(
            static_cast<unsigned int>(AttackTemplateInt(enemy, "Type", 0)));
    const float doctrinePercent =
        IsMainCharacter(a) ? TriggerDoctrines(a, kAttackTriggerDealsDamage).damageBonus : 0.0f;

    float bonus = static_cast<float>(SkillLevel(a, w.relatedSkill)) / 3.0f;
    if (IsMelee(w.relatedSkill))
        bonus += static_cast<float>(Primary(a, RPG_STRENGTH)) / 3.0f;
    if (w.attackType == 2)
    {
        bonus += static_cast<float>(Primary(a, RPG_ACCURACY)) / 6.0f;
        if (ammo > 0.0f)
            ammo += ammoFlat;
        ammo += ammo * ammoPercent / 100.0f;
        bonus += ammo;
        if (ammo != 0.0f && IsParty(a))
            criticalValue += RpgGame().GetAchievements().GetAmmoCriticalBonus();
    }
    bonus = static_cast<float>(Level(a) / 3) + bonus + flatDamage;

    const float multiplier =
        1.0f + (UnitBonus(a, "Increase damage(%)") + doctrinePercent + kindBonus + percentDamage) / 100.0f;
    const int ratio = AttackQuotient(w.minDamage * 100, w.maxDamage);
    const float low = multiplier * (static_cast<float>(ratio) * bonus / 100.0f + static_cast<float>(w.minDamage));
    const float high = multiplier * (bonus + static_cast<float>(w.maxDamage));
    float damage = RandomRange(low, high);
    if (w.attackType == 1 && IsWinded(a))
        damage *= 0.75f;

    const int divisor = w.subtype == kAttackSubtypeRifle ? (IsFastRifle(w) ? 200 : 100) : row.criticalDivisor;
    if (criticalValue >= random.Below(divisor))
    {
        critical = true;
        damage = high * (200.0f + UnitBonus(a, "Critical damage(%)")) / 100.0f;
        if (IsMainCharacter(a))
            world.ShowEventMessage(kAttackCriticalMessage, "Critical hit");
    }

    bool instantKill = false;
    if (IsParty(a))
    {
        const float chance =
            UnitBonus(a, "Instant kill(%)") + (w.weapon != nullptr ? w.weapon->itemStats.GetValue("ikill") : 0.0f);
        if (static_cast<float>(random.Below(100) + 1) <= chance)
        {
            instantKill = true;
            if (IsMainCharacter(a))
                world.ShowEventMessage(kAttackInstantKillMessage, "Instant kill");
        }
    }

    if (!inRange)
        damage *= row.outOfRangeDamage;
    if (w.subtype == kAttackSubtypeSniperRifle && IsMoving(a))
        damage *= 0.5f;
    const float infection = Infection(a);
    if (IsParty(a) && infection > 50.0f)
        damage -= infection * damage / 100.0f;

    if (t.Vehicle != nullptr)
        armour += 50;
    damage -= std::trunc(static_cast<float>(armour) * damage / 100.0f);

    // The console's "mr off" lets the main character's hits past the resistances.
    if (IsParty(a) && enemy != nullptr && (PlayerHitsResisted || !IsMainCharacter(a)))
    {
        const float resist = std::max(0.0f, std::trunc(static_cast<float>(Resistance(*enemy, w.relatedSkill)) -
                                                       (UnitBonus(a, "Ignore monsters resistances(%)") + ignore)));
        damage -= damage * resist / 100.0f;
    }

    if (instantKill)
        damage = kAttackInstantKillDamage;
    if (t.Invulnerable)
        damage = 0.0f;
    return damage;
}

void CActorScene::ApplyAttack(CBaseUnit* attacker, CBaseUnit* target, bool hit, CWeapon* weapon)
{
    if (attacker == nullptr || target == nullptr)
        return;
    CBaseUnit& a = *attacker;
    CBaseUnit& t = *target;
    if (weapon == nullptr)
        weapon = a.GetCurrentWeapon();
    const SAttackWeapon w = ReadAttackWeapon(weapon);
    const int targetLevel = Level(t);
    CRpgRandom& random = RpgGame().GetRandom();
    IRpgWorld& world = RpgGame().GetRpgWorld();

    const float chance = ComputeHitChance(attacker, target, weapon);
    if (IsMelee(w.relatedSkill) || w.subtype == kAttackSubtypeSpitter)
        hit = static_cast<float>(random.Below(100)) < chance;

    const int subtype = ReportedSubtype(w);
    const int elite = IsPartyOrGoon(a) && !IsExplosive(t) ? EliteKind(t) : 0;
    if (!hit)
        GrantCombatExperience(a, false, subtype, targetLevel, CurrentOf(t, RPG_HEALTH), elite);
    else
    {
        ISceneCombatant* side = Combatant(t);
        if (w.subtype == kAttackSubtypeSpitter && IsMainCharacter(t) && side != nullptr && side->IsInfected() &&
            random.Below(100) + 1 <= 5)
        {
            side->RaiseInfection(1.0f);
            world.ShowEventMessage(kAttackInfectionMessage, "Infection increased by 1");
        }
        bool critical = false;
        const float damage = ComputeDamage(attacker, target, critical, weapon);
        t.LastPlayerHitWeaponType = IsMainCharacter(a) ? w.subtype : 0;
        // A unit already down takes no more hits and earns nobody experience.
        if (CurrentOf(t, RPG_HEALTH) > 0.0f)
        {
            t.TakeHit(damage, weapon, attacker, critical ? 1 : 0, TorvaneMath::CVector3(0.0f, 0.0f, 0.0f));
            GrantCombatExperience(a, true, subtype, targetLevel, CurrentOf(t, RPG_HEALTH), elite);
        }
    }

    const std::string type = a.GetTypeName();
    const bool mateOnPlayerTarget = (type == "TeammateUnit" || type == "GoonUnit") && target == LastPlayerTarget;
    if (!IsMainCharacter(a) && !mateOnPlayerTarget)
        return;
    const int maximum = static_cast<int>(std::trunc(Secondary(t, RPG_HEALTH)));
    float current = CurrentOf(t, RPG_HEALTH);
    if (current > 0.0f && current < 1.0f)
        current = 1.0f;
    const std::string icon = TargetIcon(t);
    const int panelElite = IsExplosive(t) ? 0 : EliteKind(t);
    if (current > 0.0f)
    {
        int flags = panelElite == 1 ? 1 : 0;
        flags += HasMutation(t, "Mutation_speed") ? 2 : 0;
        flags += HasMutation(t, "Mutation_defence") ? 4 : 0;
        flags += HasMutation(t, "Mutation_health") ? 8 : 0;
        flags += HasMutation(t, "Mutation_hand") ? 16 : 0;
        flags += panelElite == 2 ? 32 : panelElite == 3 ? 64 : 0;
        world.ShowTargetInfo(t.GetDisplayName(), icon, targetLevel, current, static_cast<float>(maximum), flags,
                             true);
    }
    else
        world.ShowTargetInfo(t.GetDisplayName(), icon, targetLevel, current, static_cast<float>(maximum), 0, false);
    if (IsMainCharacter(a))
        LastPlayerTarget = target;
}

void CActorScene::ApplyAreaAttack(CBaseUnit* attacker, CBaseUnit* target, const TorvaneMath::CVector3& centre,
                                  CWeapon* weapon)
{
    if (attacker == nullptr || target == nullptr)
        return;
    CBaseUnit& a = *attacker;
    CBaseUnit& t = *target;
    Core::CPropertiesCollection* itemTemplate = weapon != nullptr ? weapon->rpgTemplate : nullptr;
    const int subtype = AttackTemplateInt(itemTemplate, "Subtype", 32);
    const int minDamage = AttackTemplateInt(itemTemplate, "Min_damage", 7);
    const int maxDamage = AttackTemplateInt(itemTemplate, "Max_damage", 18);
    const float radius = AttackTemplateFloat(itemTemplate, "Splash_area", 4.0f);

    TorvaneMath::CVector3 away = t.GetPosition() - centre;
    const float distance = away.Length();
    if (distance > radius)
        return;
    const bool far = distance > radius / 2.0f;
    const int targetLevel = Level(t);
    CRpgRandom& random = RpgGame().GetRandom();

    const int armour = static_cast<int>(std::trunc(Secondary(t, RPG_ARMOR)));
    const int criticalValue = static_cast<int>(std::trunc(std::trunc(Secondary(a, RPG_CRITICAL_HIT)) +
                                                          UnitBonus(a, "Increase critical hit for explosives(%)")));
    const int escape = Primary(t, RPG_AGILITY) / 5 + 2 + (far ? 10 : 0);
    if (random.Below(100) < escape)
    {
        // The health the target kept, not 0: a dodged blast earns no kill.
        GrantCombatExperience(a, false, subtype, targetLevel, CurrentOf(t, RPG_HEALTH), 0);
        return;
    }

    const int bonus = Level(a) + SkillLevel(a, RPG_EXPLOSIVES);
    const float factor = 1.0f + UnitBonus(a, "Increase explosives damage(%)") / 100.0f;
    const int ratio = AttackQuotient(minDamage * 100, maxDamage);
    const float low = factor * static_cast<float>(ratio * bonus / 100 + minDamage);
    const float high = factor * static_cast<float>(bonus + maxDamage);
    float damage = RandomRange(low, high);
    bool critical = false;
    if (criticalValue >= random.Below(100))
    {
        critical = true;
        damage = (200.0f + UnitBonus(a, "Critical damage(%)")) * high / 100.0f;
    }
    if (far)
        damage *= 0.75f;
    damage -= std::trunc(static_cast<float>(armour) * damage / 100.0f);
    if (t.Invulnerable)
        damage = 0.0f;

    away.Normalise();
    t.TakeHit(damage, weapon, attacker, critical ? 1 : 0, away);
    const int elite = IsPartyOrGoon(a) && !IsExplosive(t) ? EliteKind(t) : 0;
    GrantCombatExperience(a, true, subtype, targetLevel, CurrentOf(t, RPG_HEALTH), elite);
}

void CActorScene::RecordTargetInfo(CBaseUnit* attacker, CBaseUnit* target, float chance)
{
    if (attacker == nullptr || target == nullptr || !IsMainCharacter(*attacker))
        return;
    CBaseUnit& a = *attacker;
    CBaseUnit& t = *target;
    const int defence = static_cast<int>(std::trunc(Secondary(a, RPG_DEFENSE)));
    const int attackerLevel = Level(a);
    const int targetLevel = Level(t);
    const auto chanceWith = [&](int skill) {
        const int rating = SkillLevel(t, skill);
        return static_cast<std::int32_t>(
            ClampChance(static_cast<float>(RatedChance(rating, defence, targetLevel, attackerLevel))));
    };
    CopyField(LastTargetInfo.name, t.GetDisplayName());
    CopyField(LastTargetInfo.icon, TargetIcon(t));
    LastTargetInfo.level = targetLevel;
    LastTargetInfo.hitChance = static_cast<std::int32_t>(chance);
    LastTargetInfo.unarmedChance = chanceWith(RPG_UNARMED);
    LastTargetInfo.meleeChance = chanceWith(RPG_MELEE);
}

}
