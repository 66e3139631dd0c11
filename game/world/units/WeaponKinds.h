#ifndef ASHGRAVE_UNITS_WEAPONKINDS_H
#define ASHGRAVE_UNITS_WEAPONKINDS_H

// The weapon classes a unit holds in its hands, each made with its weapon
// type number and setting its kind number. The melee kinds strike what is
// in front of them and never run dry; the ranged kinds load a magazine from
// the owner's stores (the vehicle guns and the spitter endlessly) and fire
// projectiles (Weapon.h has their base and the throwers). The game's weapon
// maker (IWeaponKinds) makes them by type number.

#include "game/world/units/Weapon.h"

namespace Ashgrave
{

/// A weapon that strikes: no rounds, the hit is the rules' to resolve.
class CMeleeWeapon : public CWeapon
{
public:
    /// A melee weapon of that type and kind number.
    CMeleeWeapon(int type, int kindNumber);

    /// Always: a melee weapon never runs dry.
    bool HasAmmo() const override { return true; }
    /// Strikes the target (a unit) once; false without owner or target, or
    /// while the last strike's interval runs.
    bool Fire(TorvaneApi::IActor* target) override;
};

/// The bare hands (kind 1).
class CWeaponHand : public CMeleeWeapon
{
public:
    /// The bare hands of that weapon type number.
    explicit CWeaponHand(int type = 21);
};

/// The baseball bat (kind 2).
class CWeaponBaseballbat : public CMeleeWeapon
{
public:
    /// The baseball bat of that weapon type number.
    explicit CWeaponBaseballbat(int type = 7);
};

/// The knife (kind 3).
class CWeaponKnife : public CMeleeWeapon
{
public:
    /// The knife of that weapon type number.
    explicit CWeaponKnife(int type = 6);
};

/// The axe (kind 18).
class CWeaponAxe : public CMeleeWeapon
{
public:
    /// The axe of that weapon type number.
    explicit CWeaponAxe(int type = 24);
};

/// The pipe (kind 19).
class CWeaponPipe : public CMeleeWeapon
{
public:
    /// The pipe of that weapon type number.
    explicit CWeaponPipe(int type = 26);
};

/// The plank (kind 20).
class CWeaponPlank : public CMeleeWeapon
{
public:
    /// The plank of that weapon type number.
    explicit CWeaponPlank(int type = 25);
};

/// The marauder dedaro's claws (kind 21).
class CWeaponMarauder : public CMeleeWeapon
{
public:
    /// The marauder dedaro's claws of that weapon type number.
    explicit CWeaponMarauder(int type = 27);
};

/// The pistol (kind 5).
class CWeaponPistol : public CMagazineWeapon
{
public:
    /// The pistol of that weapon type number.
    explicit CWeaponPistol(int type = 1);
};

/// The rifle (kind 4).
class CWeaponRifle : public CMagazineWeapon
{
public:
    /// The rifle of that weapon type number.
    explicit CWeaponRifle(int type = 2);
};

/// The submachine gun (kind 8).
class CWeaponMinigun : public CMagazineWeapon
{
public:
    /// The submachine gun of that weapon type number.
    explicit CWeaponMinigun(int type = 3);
};

/// The heavy machine gun (kind 9).
class CWeaponHeavyMachineGun : public CMagazineWeapon
{
public:
    /// The heavy machine gun of that weapon type number.
    explicit CWeaponHeavyMachineGun(int type = 4);
};

/// The shotgun (kind 7).
class CWeaponShotgun : public CMagazineWeapon
{
public:
    /// The shotgun of that weapon type number.
    explicit CWeaponShotgun(int type = 8);
};

/// The sniper rifle (kind 6).
class CWeaponSnipeRifle : public CMagazineWeapon
{
public:
    /// The sniper rifle of that weapon type number.
    explicit CWeaponSnipeRifle(int type = 13);
};

/// The flame thrower (kind 13).
class CWeaponFlameThrower : public CMagazineWeapon
{
public:
    /// The flame thrower of that weapon type number.
    explicit CWeaponFlameThrower(int type = 10);
};

/// The bazooka (kind 12).
class CWeaponBazooka : public CMagazineWeapon
{
public:
    /// The bazooka of that weapon type number.
    explicit CWeaponBazooka(int type = 12);
};

/// The spitting dedaro's spit (kind 15).
class CWeaponSpitter : public CMagazineWeapon
{
public:
    /// The spitting dedaro's spit of that weapon type number.
    explicit CWeaponSpitter(int type = 20);
};

/// The tank's cannon (kind 16).
class CWeaponTankCannon : public CMagazineWeapon
{
public:
    /// The tank's cannon of that weapon type number.
    explicit CWeaponTankCannon(int type = 22);
};

/// The tank's machine gun (kind 17).
class CWeaponTankMachineGun : public CMagazineWeapon
{
public:
    /// The tank's machine gun of that weapon type number.
    explicit CWeaponTankMachineGun(int type = 23);
};

class CBaseUnit;

/// Arms a unit entering the world with the weapon its scene row
/// "Weapon_template" names (an item template whose "Subtype" is a weapon
/// type), loaded from the unit's stores. Nothing without the row or while
/// the unit holds a weapon; a name that is no weapon template gives one
/// Warning and leaves the unit unarmed.
void ArmFromWeaponTemplate(CBaseUnit& unit);
/// Puts the weapon of the item template of that name in the unit's hands,
/// loaded from its stores; false, the unit as it was, when the name is no
/// item template of a weapon.
bool ArmWithWeaponTemplate(CBaseUnit& unit, const std::string& name);

}

#endif
