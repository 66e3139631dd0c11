#ifndef ASHGRAVE_RPG_RPGATTRIBUTE_H
#define ASHGRAVE_RPG_RPGATTRIBUTE_H

// One secondary attribute of a character (Health, Stamina, Critical hit,
// Defense, Armor, Encumbrance): a base, a maximum built from the base, the
// base levels' gains and the modifiers, and a current value below it.

#include "game/rules/rpg/RPGModifierLists.h"

#include <cstdint>
#include <string>

namespace Ashgrave
{

class CUnitRpgManager;

/// A secondary attribute's base, maximum, current value and modifiers.
class CRPGAttribute : public CRPGModifierLists
{
public:
    CRPGAttribute() = default;

    /// Rebuilds the maximum; an empty current value is refilled.
    void RecomputeMaximum();
    /// Lowers the current value by `amount`.
    void Decrease(float amount);
    /// Raises the current value by `amount`.
    void Increase(float amount);
    /// Sets the current value.
    void SetCurrent(float value);
    /// Sets the base.
    void SetBase(float value);
    /// The gain of that base level kind, set or added; recomputes the maximum.
    CRPGModifier* SetBaseLevelGain(std::uint32_t baseLevelKind, std::int32_t points);
    /// The gain of that base level kind, or null.
    CRPGModifier* FindBaseLevelGain(std::uint32_t baseLevelKind) const { return baseLevelGains.Find(baseLevelKind); }
    /// Deletes every base-level gain.
    void ClearBaseLevelGains() { baseLevelGains.Clear(); }
    /// The base-level gains, for walks.
    const CRPGModifierList& BaseLevelGains() const { return baseLevelGains; }
    /// Shows the attribute on the HUD when its owner is the player's unit.
    void RefreshHud();
    /// How many times any Health attribute's current value or maximum was
    /// set: the scene's reaper rests while this stays the same.
    static std::uint64_t GetHealthChanges() { return healthChanges; }

    std::string name;                 ///< the kind's display name
    int kind = 0;                     ///< 10 .. 15
    float base = 0.0f;                ///< the value before gains and modifiers
    float maximum = 0.0f;             ///< what the current value may reach
    float current = 0.0f;             ///< the value now
    CUnitRpgManager* owner = nullptr; ///< the record this attribute belongs to

private:
    /// Counts a change of a Health attribute (whatever lowers or refills it).
    void NoteChange();

    static std::uint64_t healthChanges;
    CRPGModifierList baseLevelGains;  ///< key: base level kind, amount: points
};

}

#endif
