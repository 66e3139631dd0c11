#ifndef ASHGRAVE_UNITS_WEAPON_H
#define ASHGRAVE_UNITS_WEAPON_H

// The weapon a unit holds, as far as the role-playing rules read it: its
// attack and weapon type, the ammunition in it, the experience and defence
// bonuses it gives, its item template and its own copy of the item's stats.
// The weapon kinds derive from it and add their own aiming, firing and
// reloading. The base keeps what its holder sets on it (owner, template,
// where it hangs, whether it shows) and loads its rounds from the owner's
// stores.

#include "game/FaceLookup.h"
#include "game/rpg/ItemStats.h"

#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <memory>
#include <string>

namespace TorvaneApi
{
class IActor;
class IMeshInstance;
}

namespace Ashgrave
{

class CBaseUnit;
class CRPGItemsTemplate;

/// The base of every weapon.
class CWeapon
{
public:
    CWeapon() = default;
    virtual ~CWeapon();
    CWeapon(const CWeapon&) = delete;
    CWeapon& operator=(const CWeapon&) = delete;

    /// Whether the weapon has ammunition left.
    bool HasAmmo() const { return ammoCount > 0; }
    /// Reloads; the base holds no magazine, so the weapon kinds that have one do it.
    virtual void Reload();
    /// Names the weapon's template.
    virtual void SetTemplate(const std::string& name);
    /// The unit holding the weapon (null: none), not owned.
    virtual void SetOwner(CBaseUnit* unit);
    /// Lets go of what the weapon made before it is deleted.
    virtual void Release();
    /// Shows or hides the weapon.
    virtual void SetVisible(bool visible);
    /// Hangs the weapon on a bone of a mesh at an offset.
    virtual void AttachToBone(TorvaneApi::IMeshInstance* mesh, const std::string& bone,
                              const TorvaneMath::CVector3& position, const TorvaneMath::CQuaternion& orientation);
    /// One frame of the weapon.
    virtual void Update(int elapsedMilliseconds);
    /// Another unit died: the weapon lets go of it.
    virtual void OnUnitDied(TorvaneApi::IActor* actor);
    /// Another unit fainted: the weapon lets go of it.
    virtual void OnUnitFainted(TorvaneApi::IActor* actor);
    /// Loads `count` rounds (no more than the magazine holds when `cap` is
    /// set), and sets every store of the owner to `count`, at most its maximum.
    void SetAmmunition(std::int16_t count, bool cap);

    int attackType = 0;                      ///< WeaponAttackTypeFromName's number
    int weaponType = 0;                      ///< WeaponTypeFromName's number
    std::int16_t ammoCount = 0;              ///< rounds left
    std::int16_t magazineCapacity = 0;       ///< rounds the magazine holds
    CBaseUnit* owner = nullptr;              ///< the holder, not owned
    std::string templateName;                ///< the weapon's template
    std::string boneName;                    ///< the bone it hangs on, "" while loose
    bool visible = true;                     ///< shown
    float meleeExperienceBonus = 0.0f;       ///< percent more Melee experience
    float smallArmsExperienceBonus = 0.0f;   ///< percent more Small arms experience
    float riflesExperienceBonus = 0.0f;      ///< percent more Rifles experience
    float heavyWeaponsExperienceBonus = 0.0f; ///< percent more Heavy weapons experience
    float defenseBonus = 0.0f;               ///< percent on the holder's Defense
    CRPGItemsTemplate* rpgTemplate = nullptr; ///< the item template, not owned; null without one
    CItemStats itemStats;                    ///< the equipped item's stats, carried with the weapon
};

/// The grenade thrower (weapon type 5): a unit's second hand for grenades.
class CWeaponGrenadeThrower : public CWeapon
{
};

/// The flare thrower (weapon type 9).
class CWeaponFlareThrower : public CWeapon
{
};

/// The mine planter (weapon type 11).
class CWeaponMinePlanter : public CWeapon
{
};

/// Makes the weapon kinds by type number. The game's own maker has no
/// kinds yet: it answers none and says so once; a test hands its own.
class IWeaponKinds
{
public:
    virtual ~IWeaponKinds() = default;
    /// A new weapon of that type number (the throwers and the planter of
    /// types 5, 9, 11 as their classes), or null.
    virtual std::unique_ptr<CWeapon> MakeWeapon(int weaponType) = 0;
};

template <>
IWeaponKinds& CFaceLookup<IWeaponKinds>::Own();

/// Whether a weapon type number has a weapon class: 1..4, 6..8, 10, 12, 13,
/// 20..22, 24..27 in the hands, 5, 9, 11 as thrower or planter.
bool IsWeaponKind(int weaponType);

}

#endif
