#ifndef ASHGRAVE_RPG_RPGBASELEVEL_H
#define ASHGRAVE_RPG_RPGBASELEVEL_H

// One primary attribute of a character ("Strength" .. "Intelligence"): its
// level rises with experience on its own; its value is the level with its
// modifiers; each level feeds a share of the value to skills and to
// secondary attributes (the gain lists).

#include "game/rules/rpg/RPGModifierLists.h"

#include <string>

namespace Ashgrave
{

class CUnitRpgManager;

/// A primary attribute's level, experience, feeds and modifiers.
class CRPGBaseLevel : public CRPGModifierLists
{
public:
    CRPGBaseLevel() = default;

    /// Sets the level and the thresholds of that level; recomputes.
    void SetLevel(int level);
    /// Adds experience; levels up across every threshold passed; `passOn`
    /// lets a level-up reward the party as the rules say.
    void AddExperience(float amount, bool passOn);
    /// value = level with the flat, second flat and percent modifiers.
    void Recompute();
    /// Writes this level's share into each fed skill.
    void ApplySkillGains();
    /// Writes this level's share into each fed secondary attribute.
    void ApplySecondaryGains();

    /// The skill feed of that skill kind, or null.
    CRPGModifier* FindSkillGain(std::uint32_t skillKind) const { return skillGains.Find(skillKind); }
    /// A skill feed (percent of the value; one present keeps its amount).
    CRPGModifier* AddSkillGain(std::uint32_t skillKind, std::int32_t share) { return skillGains.AddIfAbsent(skillKind, share); }
    /// Deletes every skill feed.
    void ClearSkillGains() { skillGains.Clear(); }
    /// The secondary feed of that attribute kind, or null.
    CRPGModifier* FindSecondaryGain(std::uint32_t attributeKind) const { return secondaryGains.Find(attributeKind); }
    /// A secondary feed (percent of the value; one present keeps its amount).
    CRPGModifier* AddSecondaryGain(std::uint32_t attributeKind, std::int32_t share) { return secondaryGains.AddIfAbsent(attributeKind, share); }
    /// Deletes every secondary feed.
    void ClearSecondaryGains() { secondaryGains.Clear(); }
    /// The skill feeds, for walks.
    const CRPGModifierList& SkillGains() const { return skillGains; }
    /// The secondary feeds, for walks.
    const CRPGModifierList& SecondaryGains() const { return secondaryGains; }

    std::string name;                 ///< the kind's display name
    std::string secondName;           ///< kept with the record; no rule reads it
    int kind = 0;                     ///< 1 .. 6
    int level = 1;                    ///< the attribute's own level
    int value = 1;                    ///< level plus modifiers
    float experience = 0.0f;          ///< experience gathered so far
    float nextThreshold = 0.0f;       ///< experience of the next level
    float previousThreshold = 0.0f;   ///< experience of the current level
    float plainThreshold = 0.0f;      ///< running sum of steps without the tenth-level raise
    float step = 100.0f;              ///< experience per level ("Base_experience")
    bool tenthLevel = false;          ///< the tenth-level raise is in the thresholds
    int bonusPoints = 1;              ///< research points per level-up ("Bonus_points")
    CUnitRpgManager* owner = nullptr; ///< the record this level belongs to

private:
    CRPGModifierList skillGains;      ///< key: skill kind, amount: percent of the value
    CRPGModifierList secondaryGains;  ///< key: attribute kind, amount: percent of the value
};

}

#endif
