#ifndef ASHGRAVE_RPG_RPGUNIT_H
#define ASHGRAVE_RPG_RPGUNIT_H

// The unit a role-playing record belongs to, as the rules reach it: its
// names, whether it is down, its current weapon, its inventory and its
// ammunition limits. The unit base implements it; without an owner the
// rules that need one do nothing.

#include <string>

namespace Ashgrave
{

class CUnitRpgManager;
class CWeaponRecord;

/// What the role-playing rules ask of the record's unit.
class IRpgUnit
{
public:
    virtual ~IRpgUnit() {}

    // --- the unit ----------------------------------------------------------

    /// The name the unit shows, as the HUD messages name it.
    virtual std::string GetUnitName() const = 0;
    /// The unit's type name ("MainCharacterUnit", "TeammateUnit", "GoonUnit", ...).
    virtual std::string GetTypeName() const = 0;
    /// Whether the unit counts as dead.
    virtual bool IsDead() const = 0;
    /// Whether the unit lies fainted or its death was handled: its empty
    /// Health stays empty until a revival.
    virtual bool IsDown() const = 0;
    /// The record of the weapon in the unit's hands, or null.
    virtual CWeaponRecord* GetCurrentWeapon() const = 0;
    /// The unit's role-playing record (held by value by the unit).
    virtual CUnitRpgManager& GetRpgRecord() = 0;

    // --- inventory and ammunition -------------------------------------------

    /// Adds `count` items of the item template; false when none could be added.
    virtual bool AddItemsByTemplate(const std::string& templateName, int count) = 0;
    /// Removes up to `count` items of the item template; how many were removed.
    virtual int RemoveItemsByTemplate(const std::string& templateName, int count) = 0;
    /// Sets the nine ammunition-limit bonuses back to 0.
    virtual void ResetAmmoLimitBonuses() = 0;
    /// Adds percent to the ammunition-limit bonus of that kind (0 .. 8).
    virtual void AddAmmoLimitBonus(int kind, float percent) = 0;
};

}

#endif
