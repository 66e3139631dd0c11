/*
 * Turns game actions, combat results and services into experience for a character's attributes and
 * skills. Each path finds a game action by id, may draw for an experience rush, and passes a
 * formula to GrantModifiers, which runs it on every modifier of the action and hands the result to
 * Grant. Grant takes the debt payment off before it credits the record, so the totals returned are
 * net of debt. A kill is handled before the weapon's own action, because the rush and elite
 * multiplier found there apply to both. The granting paths check for an owner first; the helpers
 * below them rely on that.
 */
#include "game/rules/rpg/ExperienceManager.h"

#include "game/base/CurrentScene.h"
#include "game/rules/rpg/Doctrine.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/RpgUnit.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsGameActions.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsScene.h>

#include <algorithm>
#include <string>

namespace Ashgrave
{

namespace
{

const int kExperienceKillAction = 14;
// This action never gets a rush.
const int kExperienceNoRushAction = 36;
const int kExperienceRushFactor = 5;
const int kExperienceRushMessage = 8;
const int kExperienceEliteMessage = 12;
const int kExperienceEliteTrigger = 4;
// Indexed by the elite kind less one, so kind 2 triples the gain.
const int kExperienceEliteMultipliers[3] = {2, 3, 5};

/// The game actions of a weapon type's hits and misses.
struct SExperienceWeaponActions
{
    int weaponType;
    int hit;
    int miss;
};

// Weapon types may share actions, as 12 and 22 do. A type without a row, such as 9, earns nothing
// from the weapon part.
const SExperienceWeaponActions kExperienceWeaponActions[] = {
    {1, 6, 7},    {2, 8, 9},    {3, 12, 13},  {4, 51, 52},  {5, 16, 17},  {6, 4, 5},    {7, 2, 3},
    {8, 10, 11},  {10, 20, 21}, {11, 18, 19}, {12, 22, 23}, {13, 24, 25}, {21, 32, 33}, {22, 22, 23},
    {23, 51, 52}, {24, 38, 39}, {25, 40, 41}, {26, 42, 43}, {28, 48, 49}, {32, 54, 55}};

/// The current scene's experience factor ("Exp_modif" percent); 1 without a scene record.
double SceneExperienceFactor()
{
    TorvaneApi::IRpgSettingsScene* scene =
        RpgGame().GetTemplates().GetGameSettings().FindSceneSettings(CurrentScene().GetCurrentSceneName());
    // Dividing by 100.0 keeps the fraction: 150 gives 1.5, where integer division would give 1.
    return scene != nullptr ? scene->GetPropertyValueAsInt("Exp_modif") / 100.0 : 1.0;
}

TorvaneApi::IRpgSettingsGameActions* ExperienceAction(int id)
{
    // May be null, so every caller tests the result before granting.
    return RpgGame().GetTemplates().GetGameSettings().FindGameAction(id);
}

/// A draw of the shared random source in [low, low + 99].
int ExperienceDraw(int low) { return RpgGame().GetRandom().Below(100) + low; }

/// Rounds a double-precision step to float, as every step of a gain is.
float ExperienceGain(double value) { return static_cast<float>(value); }

}

// Three quarters of a gain go to the debt, and at least 1. With a gain of 40 and a debt of 10 the
// payment is 30: the debt ends at 0 and the gain at 10.
void CExperienceManager::PayDebt(float& gain)
{
    if (!(gain > 0.0f) || !(debt > 0.0f))
        return;
    // The whole payment leaves the gain even when the debt was smaller.
    const float payment = std::max(1.0f, gain * 75.0f / 100.0f);
    debt = std::max(0.0f, debt - payment);
    gain -= payment;
}

float CExperienceManager::Grant(int statId, float gain)
{
    PayDebt(gain);
    // Ids above 100 are skills; the rest are looked up as primary attributes.
    if (statId > 100)
    {
        if (CRPGSkill* skill = owner->GetSkill(statId))
        {
            skill->AddExperience(gain);
            return gain;
        }
    }
    else if (CRPGBaseLevel* level = owner->GetPrimaryAttribute(statId))
    {
        level->AddExperience(gain, true);
        return gain;
    }
    return 0.0f;   // a stat id of no record earns nothing
}

float CExperienceManager::GrantModifiers(TorvaneApi::IRpgSettingsGameActions& action,
                                         const std::function<float(float)>& gainOf)
{
    float total = 0.0f;
    for (int index = 0; index < action.GetModifierCount(); ++index)
    {
        int statId = 0;
        std::string statName;
        float gain = 0.0f;
        // Fills the three variables from the setting. The name is not used, and the gain is the
        // raw amount before the formula.
        action.GetModifier(static_cast<unsigned int>(index), statId, statName, gain);
        // Each modifier pays towards the debt separately, so an action with two modifiers can make
        // two payments.
        total += Grant(statId, gainOf(gain));
    }
    return total;
}

int CExperienceManager::RushThreshold() const
{
    // An intelligence of 50 gives 6. Against a draw from 0 to 99 that succeeds 7 times in 100, and
    // against one from 1 to 100, as for kills, 6 times.
    return owner->GetPrimaryAttribute(RPG_INTELLIGENCE)->value / 10 + 1;
}

float CExperienceManager::GetExperienceFromAction(int actionId)
{
    if (owner == nullptr)
        return 0.0f;
    // The draw comes before the action lookup, so an unknown id still uses up a number of the
    // shared random source; the action without a rush does not.
    const bool rush = actionId != kExperienceNoRushAction && RushThreshold() >= ExperienceDraw(0);
    TorvaneApi::IRpgSettingsGameActions* action = ExperienceAction(actionId);
    if (action == nullptr)
        return 0.0f;
    const double factor = SceneExperienceFactor();
    const double level = owner->characterLevel / 5.0;
    return GrantModifiers(*action, [&](float gain) {
        if (rush)
            gain = ExperienceGain(gain * static_cast<double>(kExperienceRushFactor));
        // The level share is added after the rush and is not multiplied by it: a gain of 10 at
        // character level 10 with a rush gives 50 + 2 = 52 before the scene factor.
        return ExperienceGain((gain + level) * factor);
    });
}

float CExperienceManager::GetExperienceFromCombat(bool hit, int weaponType, int targetLevel, int targetHealthLeft,
                                                  int eliteKind)
{
    if (owner == nullptr)
        return 0.0f;
    bool rush = false;
    // 0 stands for no multiplier and leaves the gains alone.
    int multiplier = 0;
    float total = 0.0f;
    if (targetHealthLeft <= 0)
    {
        if (hit)
            AnnounceKill(eliteKind, rush, multiplier);
        TorvaneApi::IRpgSettingsGameActions* kill = ExperienceAction(kExperienceKillAction);
        if (kill == nullptr)
            return 0.0f;   // without the kill action the weapon earns nothing either
        const double factor = SceneExperienceFactor();
        const double level = targetLevel / 5.0;
        total += GrantModifiers(*kill, [&](float gain) {
            if (rush)
                gain = ExperienceGain(gain * static_cast<double>(kExperienceRushFactor));
            if (multiplier != 0)
                gain = ExperienceGain(gain * static_cast<double>(multiplier));
            // A gain of 10 with a rush and elite kind 2 becomes 10 * 5 * 3 = 150; a target of
            // level 20 then adds 4.
            return ExperienceGain((gain + level) * factor);
        });
    }
    // Passing the rush and multiplier on keeps one draw for the whole kill instead of a second one
    // for the weapon.
    return total + GetExperienceFromWeapon(hit, weaponType, targetLevel, targetHealthLeft, rush, multiplier);
}

void CExperienceManager::AnnounceKill(int eliteKind, bool& rush, int& multiplier)
{
    IRpgUnit* unit = owner->GetOwner();
    const std::string name = unit != nullptr ? unit->GetUnitName() : "You";
    IRpgWorld& world = RpgGame().GetRpgWorld();
    if (RushThreshold() >= ExperienceDraw(1))
    {
        rush = true;
        world.ShowEventMessage(kExperienceRushMessage, name + " had an experience rush.");
    }
    // Other kinds are ordinary targets: the multiplier stays as it was and no elite message
    // appears.
    if (eliteKind < 1 || eliteKind > 3)
        return;
    multiplier = kExperienceEliteMultipliers[eliteKind - 1];
    if (unit != nullptr && unit->GetTypeName() == "MainCharacterUnit")
    {
        // Sent so that doctrines waiting for this event can fire; the bonuses they add to it are
        // not read here.
        CDoctrineTriggerEvent trigger;
        trigger.kind = kExperienceEliteTrigger;
        owner->ApplyDoctrineTriggers(trigger);
    }
    world.ShowEventMessage(kExperienceEliteMessage, name + " killed an elite monster.");
}

float CExperienceManager::GetExperienceFromWeapon(bool hit, int weaponType, int targetLevel, int targetHealthLeft,
                                                  bool rush, int multiplier)
{
    if (owner == nullptr)
        return 0.0f;
    int actionId = 0;
    for (const SExperienceWeaponActions& entry : kExperienceWeaponActions)
        if (entry.weaponType == weaponType)
            actionId = hit ? entry.hit : entry.miss;
    TorvaneApi::IRpgSettingsGameActions* action = actionId != 0 ? ExperienceAction(actionId) : nullptr;
    if (action == nullptr)
        return 0.0f;
    // A killing blow earns the most, a miss the least.
    const double divisor = !hit ? 14.0 : targetHealthLeft > 0 ? 7.0 : 3.5;
    const double factor = SceneExperienceFactor();
    return GrantModifiers(*action, [&](float gain) {
        // The level share goes in first here, so the multiplier and rush scale it too, unlike in
        // the kill formula.
        gain = ExperienceGain(gain + targetLevel / divisor);
        if (multiplier != 0)
            gain = ExperienceGain(gain * static_cast<double>(multiplier));
        if (rush)
            gain = ExperienceGain(gain * static_cast<double>(kExperienceRushFactor));
        return ExperienceGain(gain * factor);
    });
}

float CExperienceManager::GrantSerumConversionExperience(bool success)
{
    // The divisor of 10 makes the character's level count for less than in item services: level 35
    // adds 3.5 here and 10 there.
    return GrantServiceExperience(success, 26, 27, 10.0);
}

float CExperienceManager::GrantItemServiceExperience(bool success)
{
    return GrantServiceExperience(success, 28, 29, 3.5);
}

float CExperienceManager::GrantServiceExperience(bool success, int successId, int failureId, double levelDivisor)
{
    if (owner == nullptr)
        return 0.0f;
    // A failure makes no draw, as the rush test is skipped.
    const bool rush = success && RushThreshold() >= ExperienceDraw(0);
    TorvaneApi::IRpgSettingsGameActions* action = ExperienceAction(success ? successId : failureId);
    if (action == nullptr)
        return 0.0f;
    const double factor = SceneExperienceFactor();
    const double level = owner->characterLevel / levelDivisor;
    return GrantModifiers(*action, [&](float gain) {
        // A failed service earns its action's plain gain times the scene factor, with no level
        // share.
        if (!success)
            return ExperienceGain(gain * factor);
        if (rush)
            gain = ExperienceGain(gain * static_cast<double>(kExperienceRushFactor));
        return ExperienceGain((gain + level) * factor);
    });
}

}
