/*
 * Reads a doctrine's settings into a list of effects and applies them to its owner while its
 * conditions hold. LoadFromSettings comes first, because without a record ApplyEffects and
 * ApplyTrigger do nothing. ApplyEffects hands each effect to an attribute or skill, the teammates,
 * the ammunition limits or the named bonuses. ApplyTrigger answers an event by a random roll: it
 * either adds to that event at once or has StartTimed open a period during which ApplyEffects lets
 * the effects through. Update runs that period down and ends it. The flag active ties these last
 * steps together.
 */
#include "game/rules/rpg/Doctrine.h"

#include "game/rules/rpg/DoctrineEntry.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/RpgUnit.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/WeaponRecord.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/rules/rpg/data/RecordFile.h"
#include "game/rules/rpg/data/RpgNames.h"

#include <Core/PropertyText.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

namespace Ashgrave
{

namespace
{

/// An effect kind and the name the "Effects" entries give it.
struct SDoctrineEffectName
{
    int kind;
    const char* name;
};

// These texts are keys twice over: settings entries are matched against them, and ApplyEffect uses
// them to find the bonus slot. Changing a word here alone breaks both lookups. Kind 0 is absent
// because it stands for an unknown name.
const SDoctrineEffectName kDoctrineEffectNames[] = {
    {1, "Increase primary attribute"},
    {2, "Increase secondary attribute"},
    {3, "Increase skill"},
    {4, "Increase damage(%)"},
    {5, "Increase walk/run speed(%)"},
    {6, "Increase attack speed(%)"},
    {7, "Increase teammates primary attribute"},
    {8, "Increase teammates secondary attribute"},
    {9, "Increase teammates skill"},
    {10, "Increase teammates damage(%)"},
    {11, "Increase teammates walk/run speed(%)"},
    {12, "Increase teammates attack speed(%)"},
    {13, "Increase weapon range(%)"},
    {14, "Increase teammates weapon range(%)"},
    {15, "Increase primary attribute(%)"},
    {16, "Increase secondary attribute(%)"},
    {17, "Increase skill(%)"},
    {18, "Increase teammates primary attribute(%)"},
    {19, "Increase teammates secondary attribute(%)"},
    {20, "Increase teammates skill(%)"},
    {21, "Increase pistol ammo inventory limit(%)"},
    {22, "Increase rifle ammo inventory limit(%)"},
    {23, "Increase submachine gun ammo inventory limit(%)"},
    {24, "Increase shells inventory limit(%)"},
    {25, "Increase fuel inventory limit(%)"},
    {26, "Increase bazooka ammo inventory limit(%)"},
    {27, "Increase grenades inventory limit(%)"},
    {28, "Increase mines inventory limit(%)"},
    {29, "Increase flares inventory limit(%)"},
    {30, "Decrease stamina consumption(%)"},
    {31, "Instant kill(%)"},
    {32, "Heal bonus(%)"},
    {33, "Heal without using health pack(%)"},
    {34, "Full heal(%)"},
    {35, "Durability consumption(%)"},
    {36, "Better repair(%)"},
    {37, "Better max durability(%)"},
    {38, "Increase explosives damage(%)"},
    {39, "Flares duration(%)"},
    {40, "Explosion fire over time chance(%)"},
    {41, "Flamethrower fire duration(%)"},
    {42, "Reload time(%)"},
    {43, "Additional melee targets"},
    {44, "Increase attack rating(%)"},
    {45, "Increase critical hit for explosives(%)"},
    {46, "Instant heal(%)"},
    {47, "Add bonus at repair(%)"},
    {48, "Full repair(%)"},
    {49, "Decrease stamina consumption when run(%)"},
    {50, "Decrease scavenge time(%)"},
    {51, "Increase scavenge loot chance(%)"},
    {52, "Increase blood serum amount(%)"},
    {53, "Increase enhance ammo chance(%)"},
    {54, "Stamina regeneration(%)"},
    {55, "Additional shotgun projectiles"},
    {56, "Rifle pierce chance"},
    {57, "Snipe rifle pierce"},
    {58, "Instant reload"},
    {59, "Lantern light distance"},
    {60, "Lantern light spread"},
    {61, "Battery consumption"},
    {62, "Critical damage(%)"},
    {63, "Health regeneration(%)"},
    {64, "Trade discount"},
    {65, "Doctrines trigger chance(%)"},
    {66, "Minigun spread"},
    {67, "Mines trigger time(%)"},
    {68, "Explosives range(%)"},
    {69, "Scraps cost"},
    {70, "Increase scavenge loot"},
    {71, "Increase monster loot chance(%)"},
    {72, "Ignore monsters resistances(%)"},
    {101, "Trigger increase damage(%)"},
    {102, "Trigger increase CTH(%)"},
    {103, "Trigger increase defense(%)"}};

/// The kind that raises every trigger chance by its bonus.
const int kTriggerChanceKind = 65;
/// The type number of the game event that announces a change of doctrines.
const int kDoctrineEventType = 6;

/// What an effect's target names.
enum EDoctrineTarget
{
    DOCTRINE_TARGET_NONE,
    DOCTRINE_TARGET_PRIMARY,
    DOCTRINE_TARGET_SECONDARY,
    DOCTRINE_TARGET_SKILL
};

/// What the target of an effect kind names.
EDoctrineTarget DoctrineTargetOf(int kind)
{
    switch (kind)
    {
    case 1: case 7: case 15: case 18:
        return DOCTRINE_TARGET_PRIMARY;
    case 2: case 8: case 16: case 19:
        return DOCTRINE_TARGET_SECONDARY;
    case 3: case 9: case 17: case 20:
        return DOCTRINE_TARGET_SKILL;
    default:
        return DOCTRINE_TARGET_NONE;
    }
}

/// Whether the target number names a record of what the kind targets.
bool DoctrineTargetExists(EDoctrineTarget what, int target)
{
    switch (what)
    {
    case DOCTRINE_TARGET_PRIMARY:
        return target >= RPG_STRENGTH && target <= RPG_INTELLIGENCE;
    case DOCTRINE_TARGET_SECONDARY:
        return target >= RPG_HEALTH && target <= RPG_ENCUMBRANCE;
    case DOCTRINE_TARGET_SKILL:
        return target >= RPG_MELEE && target <= RPG_SURVIVAL;
    default:
        return true;
    }
}

/// The effect name of a kind; "" for a kind without one.
const char* DoctrineEffectName(int kind)
{
    for (const SDoctrineEffectName& entry : kDoctrineEffectNames)
        if (entry.kind == kind)
            return entry.name;
    return "";
}

/// A value truncated toward zero as the whole numbers of the rules take it,
/// held inside their range (a huge or "nan" value in a setting must not
/// reach an undefined conversion).
std::int32_t DoctrineTruncated(float value)
{
    if (std::isnan(value))
        return 0;
    // The limit is held in double because 2147483647 has no exact float, and a float limit would
    // round up past the range. 2.9 becomes 2, -2.9 becomes -2, and 1e12 becomes 2147483647.
    const double limit = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(std::fmax(-limit, std::fmin(limit, static_cast<double>(value))));
}

/// The current weapon's attack type or weapon type; 0 without a weapon.
int HeldWeaponNumber(const CUnitRpgManager& record, bool attackType)
{
    // A weapon's tooltip asks what the unit would be with that weapon in hand.
    if (record.previewWeapon)
        return attackType ? record.previewAttackType : record.previewSubtype;
    const IRpgUnit* unit = record.GetOwner();
    const CWeaponRecord* weapon = unit != nullptr ? unit->GetCurrentWeapon() : nullptr;
    if (weapon == nullptr)
        return 0;
    return attackType ? weapon->attackType : weapon->weaponType;
}

/// Whether a current value reaches `percent` of the maximum, in whole numbers.
bool DoctrineShareReached(const CRPGAttribute* attribute, int percent)
{
    if (attribute == nullptr)
        return false;
    // Both values lose their fractions before the comparison, and 64 bits keep the product from
    // overflowing. With a maximum of 155 and 50 percent, 7750 / 100 gives 77, so a current value
    // of 77.4 reaches the share and 76.9 doesn't.
    const long long current = static_cast<long long>(DoctrineTruncated(attribute->current));
    const long long maximum = static_cast<long long>(DoctrineTruncated(attribute->maximum));
    return current >= maximum * percent / 100;
}

}

int DoctrineEffectKindFromName(const std::string& name)
{
    static const std::map<std::string, int> kinds = [] {
        std::map<std::string, int> table;
        for (const SDoctrineEffectName& entry : kDoctrineEffectNames)
            table.emplace(entry.name, entry.kind);
        return table;
    }();
    const auto found = kinds.find(name);
    return found != kinds.end() ? found->second : 0;
}

std::string DoctrineEffectNameOfKind(int kind)
{
    for (const SDoctrineEffectName& entry : kDoctrineEffectNames)
        if (entry.kind == kind)
            return entry.name;
    return std::string();
}

// Handles the owner's kinds and the teammates' alike, since both name their target the same way.
// The caller's key goes with the modifier; a kind without a target, or a target without a record,
// leaves the unit unchanged.
void AddDoctrineEffectModifier(CUnitRpgManager& record, const CDoctrineEffect& effect, std::uint32_t key)
{
    CRPGModifierLists* lists = nullptr;
    switch (DoctrineTargetOf(effect.kind))
    {
    case DOCTRINE_TARGET_PRIMARY:
        lists = record.GetPrimaryAttribute(effect.target);
        break;
    case DOCTRINE_TARGET_SECONDARY:
        lists = record.GetSecondaryAttribute(effect.target);
        break;
    case DOCTRINE_TARGET_SKILL:
        lists = record.GetSkill(effect.target);
        break;
    default:
        break;
    }
    if (lists == nullptr)
        return;   // the target names no record; warned about when the setting was read
    // Modifiers are whole numbers, so the fraction is cut: 7.9 adds 7. Kinds 15 to 20 go in as
    // percentages, the remaining targeted kinds, 1 to 3 and 7 to 9, as flat amounts.
    const std::int32_t amount = DoctrineTruncated(effect.value);
    if (effect.kind >= 15 && effect.kind <= 20)
        lists->AddPercentModifier(key, amount);
    else
        lists->AddFlatModifier(key, amount);
}

void DispatchDoctrineEvent(const std::string& name)
{
    CGameEvent event(kDoctrineEventType);
    event.SetName(name);
    RpgGame().DispatchGameEvent(&event);
}

CDoctrine::CDoctrine()
{
    // The ramp starts done: nothing runs until a timed trigger starts it.
    durationRamp.done = true;
}

CDoctrine::~CDoctrine() = default;

// An unknown name leaves the doctrine as it was, previous settings and effects included. The name
// is set before the effects are read, since ParseEffect puts it in its warnings.
void CDoctrine::LoadFromSettings(const std::string& settingName)
{
    TorvaneApi::IRpgSettingsDoctrine* setting =
        RpgGame().GetTemplates().GetGameSettings().FindDoctrine(settingName);
    if (setting == nullptr)
        return;
    settings = setting;
    name = settingName;
    description = setting->GetPropertyValue("Description");
    alias = setting->GetPropertyValue("Alias");
    if (alias.empty())
        alias = name;
    level = setting->GetPropertyValueAsInt("Doctrine_level");
    triggerCondition = setting->GetPropertyValueAsInt("Trigger_condition");
    triggerChance = setting->GetPropertyValueAsInt("Trigger_chance");
    type = setting->GetPropertyValueAsInt("Doctrine_type");
    triggerType = setting->GetPropertyValueAsInt("Trigger_type");
    triggerDuration = setting->GetPropertyValueAsInt("Trigger_duration");
    // Cleared first so that loading again doesn't stack a second set of effects. This also
    // invalidates the pointers AddEffect returned before.
    effects.clear();
    for (int index = 0; index < setting->GetEffectCount(); ++index)
        ParseEffect(setting->GetEffect(static_cast<unsigned int>(index)));
}

// An entry without a comma is dropped without a warning. Others end up in the list even after a
// warning, so the length of the list doesn't show how many effects will work.
void CDoctrine::ParseEffect(const std::string& entry)
{
    const CDoctrineEntry fields = SplitDoctrineEntry(entry);
    if (fields.commas == 0)
        return;
    const int kind = DoctrineEffectKindFromName(fields.kind);
    if (kind == 0 && fields.kind.find_first_not_of(' ') != std::string::npos)
        RecordFiles::LogWarning("The doctrine \"" + name + "\" has an effect of no known kind, \"" + fields.kind +
                                "\": it has no effect.");
    const EDoctrineTarget what = DoctrineTargetOf(kind);
    // Primary and secondary attributes share one name lookup, so the range test below is what
    // catches a secondary attribute named in a primary effect.
    int target = 0;
    if (what == DOCTRINE_TARGET_SKILL)
        target = SkillKindFromName(fields.target);
    else if (what != DOCTRINE_TARGET_NONE)
        target = AttributeKindFromName(fields.target);
    if (!DoctrineTargetExists(what, target))
        RecordFiles::LogWarning("The doctrine \"" + name + "\" names \"" + fields.target + "\" in its effect \"" +
                                fields.kind + "\", which is no record of that kind: the effect is skipped.");
    AddEffect(kind, target, Core::PropertyText::ToFloating<float>(fields.value));
}

CDoctrineEffect* CDoctrine::AddEffect(int kind, int target, float value)
{
    std::unique_ptr<CDoctrineEffect> effect(new CDoctrineEffect{kind, target, value});
    effects.push_back(std::move(effect));
    // The list owns the effect; since it is held by pointer, the address returned stays good while
    // the vector grows.
    return effects.back().get();
}

bool CDoctrine::CheckCondition(const std::string& entry)
{
    const CDoctrineEntry fields = SplitDoctrineEntry(entry);
    if (fields.commas == 0)
        return true;
    if (owner == nullptr)
        return false;
    const int value = Core::PropertyText::ToInteger<int>(fields.value);
    IRpgWorld& world = RpgGame().GetRpgWorld();
    switch (ActivationConditionKindFromName(fields.kind))
    {
    case 1:
        return DoctrineShareReached(owner->GetSecondaryAttribute(RPG_HEALTH), value);
    case 2:
        return !DoctrineShareReached(owner->GetSecondaryAttribute(RPG_HEALTH), value);
    case 3:
        return HeldWeaponNumber(*owner, true) == WeaponAttackTypeFromName(fields.target);
    case 5:
        return HeldWeaponNumber(*owner, false) == WeaponTypeFromName(fields.target);
    case 6:
        return DoctrineShareReached(owner->GetSecondaryAttribute(RPG_STAMINA), value);
    case 7:
        return !DoctrineShareReached(owner->GetSecondaryAttribute(RPG_STAMINA), value);
    case 8:
        return world.GetTeammatesCommand() == 1;
    case 9:
        return world.GetTeammatesCommand() == 2;
    case 10:
        return world.GetTeammatesCommand() == 3;
    case 11:
        return world.CountConsciousPartyMembers() <= 1;
    default:
        return true;
    }
}

// Needs settings, which both callers check first. With "Conditions_all" set, the first failure
// decides; otherwise the first condition that holds does. For two conditions that come out false
// and true, the first mode gives false and the second true. An empty list holds in either mode.
bool CDoctrine::ConditionsHold()
{
    const bool all = settings->GetPropertyValueAsInt("Conditions_all") != 0;
    bool result = true;
    for (int index = 0; index < settings->GetConditionCount(); ++index)
    {
        const bool holds = CheckCondition(settings->GetCondition(static_cast<unsigned int>(index)));
        if (!all && holds)
            return true;
        if (!holds)
        {
            result = false;
            if (all)
                break;
        }
    }
    // This function only clears the flag; setting it is left to the callers, ApplyEffects after
    // this call and ApplyTrigger before it.
    if (!result)
        conditionsMet = false;
    return result;
}

bool CDoctrine::ApplyEffects()
{
    if (owner == nullptr || superseded || settings == nullptr)
        return false;
    if (!ConditionsHold())
        return false;
    // Recorded before the type is looked at, so types that apply nothing here still show whether
    // their conditions hold.
    conditionsMet = true;
    if (type == 3)
        return false;
    // Type 2 works only while a timed trigger runs, the period between StartTimed and the end
    // found by Update.
    if (type == 2 && !(triggerType == 2 && active))
        return false;
    const std::uint32_t key = static_cast<std::uint32_t>(id);
    for (const std::unique_ptr<CDoctrineEffect>& effect : effects)
        ApplyEffect(*effect, key);
    return true;
}

void CDoctrine::ApplyEffect(const CDoctrineEffect& effect, std::uint32_t key)
{
    const int kind = effect.kind;
    // The kinds are split by who receives them: 1 to 3 and 15 to 17 go to the owner, 7 to 12, 14
    // and 18 to 20 to the teammates, 21 to 29 to the ammunition limits, where kind 23 becomes
    // index 2. The rest go by name to the owner's bonuses, and a name without a slot is dropped.
    if ((kind >= 1 && kind <= 3) || (kind >= 15 && kind <= 17))
        AddDoctrineEffectModifier(*owner, effect, key);
    else if ((kind >= 7 && kind <= 12) || kind == 14 || (kind >= 18 && kind <= 20))
        owner->ApplyTeammateDoctrineEffect(effect, id);
    else if (kind >= 21 && kind <= 29)
    {
        if (IRpgUnit* unit = owner->GetOwner())
            unit->AddAmmoLimitBonus(kind - 21, effect.value);
    }
    else
    {
        const int bonus = CDoctrineBonuses::IndexOf(DoctrineEffectName(kind));
        if (bonus >= 0)
            owner->doctrineBonuses.Add(bonus, effect.value);
    }
}

bool CDoctrine::ApplyTrigger(CDoctrineTriggerEvent& event)
{
    // Of the steps below only ConditionsHold can clear this, so an event of another kind or a
    // failed roll leaves it true.
    conditionsMet = true;
    if (owner == nullptr || superseded || settings == nullptr || type != 2 || active)
        return false;
    if (event.kind != triggerCondition)
        return false;   // cannot trigger on this event
    const int bonus = DoctrineTruncated(owner->doctrineBonuses.Get(DoctrineEffectName(kTriggerChanceKind)));
    // The bonus raises the chance in proportion, not by points: a chance of 20 with a bonus of 50
    // becomes 20 + 1000 / 100 = 30. Whole-number division drops fractions, and 64 bits hold the
    // product.
    const long long chance = static_cast<long long>(triggerChance) +
                             static_cast<long long>(triggerChance) * bonus / 100;
    const int roll = RpgGame().GetRandom().Below(100);
    if (chance < roll)
        return false;   // doesn't trigger this time
    // Tested after the roll, so a matching event uses up a random number even when the conditions
    // fail; swapping the two would change the later rolls.
    if (!ConditionsHold())
        return false;
    // Trigger type 1 acts at once and starts no period: kinds 101 to 103 are added to the caller's
    // event, other kinds are passed over.
    if (triggerType == 1)
    {
        for (const std::unique_ptr<CDoctrineEffect>& effect : effects)
        {
            if (effect->kind == 101)
                event.damageBonus += effect->value;
            else if (effect->kind == 102)
                event.hitChanceBonus += effect->value;
            else if (effect->kind == 103)
                event.defenseBonus += effect->value;
        }
        return true;
    }
    StartTimed();
    return true;
}

void CDoctrine::StartTimed()
{
    // Seconds to milliseconds, the unit Update counts in: 5 gives 5000 and a rate of 1 / 5000. A
    // duration of 0 gets the rate 0 instead of a division by zero.
    const float duration = static_cast<float>(triggerDuration) * 1000.0f;
    durationRamp.Start(0.0f, duration, duration > 0.0f ? 1.0f / duration : 0.0f, 0.0f, 0.0f, true);
    // Set before the event goes out, so that a receiver calling ApplyEffects already finds the
    // doctrine running.
    active = true;
    DispatchDoctrineEvent(name);
    hudRefreshTime = 0.0f;
    RpgGame().GetRpgWorld().SetDoctrineIcon(id, BuildTooltipText(), settings->GetPropertyValue("Icon"),
                                                       true);
}

void CDoctrine::Update(int elapsedMilliseconds)
{
    if (type != 2 || triggerType != 2 || !active)
        return;
    IRpgWorld& world = RpgGame().GetRpgWorld();
    // The end is noticed one call after the ramp finishes, since the ramp is advanced further
    // down. The flag drops before the event so that ApplyEffects, if called in response, leaves
    // the effects out.
    if (durationRamp.done)
    {
        active = false;
        DispatchDoctrineEvent(name);
        world.SetDoctrineIcon(id, "", "", false);
        return;
    }
    const float elapsed = static_cast<float>(elapsedMilliseconds);
    const float passed = durationRamp.Update(elapsed);
    hudRefreshTime += elapsed;
    if (hudRefreshTime < 1000.0f)
        return;
    hudRefreshTime = 0.0f;
    const float duration = durationRamp.end;
    // The share still to run: with 2000 of 5000 milliseconds passed the icon is given 0.6.
    world.SetDoctrineIconProgress(id, duration > 0.0f ? 1.0f - passed / duration : 0.0f);
}

}
