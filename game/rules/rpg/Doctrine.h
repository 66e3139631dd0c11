#ifndef ASHGRAVE_RPG_DOCTRINE_H
#define ASHGRAVE_RPG_DOCTRINE_H

// A doctrine a character learned, bound to its doctrine setting: its
// effects, when they apply (passive, triggered at once or for a time, or
// never by the doctrine itself), its HUD icon while timed, and its tooltip.
// The character's record owns it.

#include "game/base/ramps/EaseRamp.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TorvaneApi
{
class IRpgSettingsDoctrine;
}

namespace Ashgrave
{

class CUnitRpgManager;

/// One effect of a doctrine.
struct CDoctrineEffect
{
    int kind = 0;       ///< the effect kind (DoctrineEffectKindFromName)
    int target = 0;     ///< attribute or skill kind, 0 without a target
    float value = 0.0f; ///< the effect's amount
};

/// A combat event offered to the triggered doctrines; they add their bonuses.
struct CDoctrineTriggerEvent
{
    int kind = 0;                ///< the trigger event kind (1 .. 4)
    float damageBonus = 0.0f;    ///< percent points of damage
    float hitChanceBonus = 0.0f; ///< percent points of the chance to hit
    float defenseBonus = 0.0f;   ///< percent points of defence
};

/// A learned doctrine.
class CDoctrine
{
public:
    CDoctrine();
    ~CDoctrine();
    CDoctrine(const CDoctrine&) = delete;
    CDoctrine& operator=(const CDoctrine&) = delete;

    /// Binds to the doctrine setting of that name and reads it; nothing without one.
    void LoadFromSettings(const std::string& settingName);
    /// Parses one "Effects" entry and adds its effect.
    void ParseEffect(const std::string& entry);
    /// Appends an effect; it, or null.
    CDoctrineEffect* AddEffect(int kind, int target, float value);
    /// Whether one "Conditions" entry holds for the owner.
    bool CheckCondition(const std::string& entry);
    /// Applies the effects to the owner's record; whether they were applied.
    bool ApplyEffects();
    /// Offers a combat event; whether the doctrine fired.
    bool ApplyTrigger(CDoctrineTriggerEvent& event);
    /// Advances an active timed doctrine.
    void Update(int elapsedMilliseconds);
    /// The doctrine's tooltip (markup); "" without a setting.
    std::string BuildTooltipText() const;
    /// The display name (the alias).
    std::string GetName() const { return alias; }

    std::string name;                                   ///< the setting's name
    std::string description;                            ///< "Description"
    std::string alias;                                  ///< "Alias", or the name
    int id = 200;                                       ///< given when learned
    TorvaneApi::IRpgSettingsDoctrine* settings = nullptr; ///< the bound setting, not owned
    bool superseded = false;                            ///< the next rank was learned
    int level = 1;                                      ///< "Doctrine_level"
    bool conditionsMet = false;                         ///< the last "Conditions" evaluation
    int type = 1;                                       ///< 1 passive, 2 triggered, 3 not applied
    float hudRefreshTime = 0.0f;                        ///< ms since the HUD bar was refreshed
    int triggerCondition = 0;                           ///< "Trigger_condition"
    int triggerChance = 0;                              ///< "Trigger_chance" (percent)
    int triggerType = 0;                                ///< "Trigger_type": 1 instant, 2 timed
    int triggerDuration = 0;                            ///< "Trigger_duration" (seconds)
    bool active = false;                                ///< a timed doctrine is running
    std::vector<std::unique_ptr<CDoctrineEffect>> effects; ///< in "Effects" order
    CUnitRpgManager* owner = nullptr;                   ///< the character's record, not owned
    CEaseRamp durationRamp;                             ///< 0 .. duration in ms while timed

private:
    /// Evaluates the setting's "Conditions" by "Conditions_all"; a failure clears conditionsMet.
    bool ConditionsHold();
    /// Applies one effect, its modifiers keyed by `key`.
    void ApplyEffect(const CDoctrineEffect& effect, std::uint32_t key);
    /// Starts a timed doctrine: its ramp, the rebuild event and its HUD icon.
    void StartTimed();
};

/// The effect kind of an "Effects" name (exact); 0 when unknown.
int DoctrineEffectKindFromName(const std::string& name);
/// The "Effects" name of an effect kind; "" for a kind of no name.
std::string DoctrineEffectNameOfKind(int kind);
/// The tooltip line of one effect (kind name, target and value texts).
std::string BuildDoctrineDescription(const std::string& kindName, const std::string& target,
                                     const std::string& value);
/// The name of the next rank of a doctrine ("(basic)" → "(intermediate)" → "(advanced)"); "" otherwise.
std::string NextRankDoctrineName(const std::string& name);
/// Adds the flat (kinds 1..3, 7..9) or percent (15..20) modifier of an
/// effect, keyed by `key`, to the base level, secondary attribute or skill of
/// `record` it targets; nothing for a target that names no record.
void AddDoctrineEffectModifier(CUnitRpgManager& record, const CDoctrineEffect& effect, std::uint32_t key);
/// Tells the game that a character's doctrines changed: a type-6 game event
/// named `name`, on which every party member's record rebuilds its bonuses.
void DispatchDoctrineEvent(const std::string& name);

}

#endif
