#ifndef ASHGRAVE_TESTS_RPGUNITFIXTURE_H
#define ASHGRAVE_TESTS_RPGUNITFIXTURE_H

// The units whose records the role-playing rules' tests work on: real units
// of the unit base, each binding its record after construction as the unit
// classes do. Names, type name, the dead test, the weapon in hand and the
// ammunition limits are the unit base's own answers; a test changes them
// the way the game does: the name the unit shows, a hit that takes the
// health, a weapon put in the unit's hands. The units need no scene actor:
// none of what the rules ask of them reaches the scene.

#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/Weapon.h"

#include <TorvaneMath/Vector3.h>

#include <memory>
#include <string>

namespace GameTests
{

/// A unit of a type name with its record bound to it, showing its actor name.
class CBoundUnit : public Ashgrave::CBaseUnit
{
public:
    explicit CBoundUnit(const std::string& theTypeName = "MainCharacterUnit", const std::string& name = "Unit")
        : CBaseUnit(name, nullptr, theTypeName, nullptr)
    {
        // The unit classes set the shown name from their templates.
        DisplayName = name;
        BindRpgRecord();
    }

    /// A hit that takes all the health left, so that the unit counts as dead.
    void TakeFatalHit()
    {
        const float health = RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_HEALTH)->current;
        TakeHit(health, nullptr, nullptr, 0, TorvaneMath::CVector3());
    }
    /// A new plain weapon in the unit's hands, replacing the one it held.
    Ashgrave::CWeapon& TakeWeapon()
    {
        CurrentWeapon = std::make_unique<Ashgrave::CWeapon>();
        return *CurrentWeapon;
    }
    /// What the bonus adds to the maximum of an ammunition store (0 .. 8).
    int AmmoBonus(int kind) { return Ammunition.GetStore(kind)->bonus; }
};

}

#endif
