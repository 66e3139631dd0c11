#ifndef ASHGRAVE_UNITS_WEAPON_H
#define ASHGRAVE_UNITS_WEAPON_H

// The weapon a unit holds: on the role-playing record the rules read (its
// types, bonuses, item template and stats: game/rules/rpg/WeaponRecord.h)
// it keeps the ammunition in it, its aim, pace and reach. The weapon kinds
// (WeaponKinds.h) derive from it and add their own firing and reloading.
// The base keeps what its holder sets on it (owner, template, where it
// hangs, whether it shows), the effects it plays and the projectiles it
// reuses; the scene owns those projectiles, so a weapon that goes tells
// each of them to forget it, and a projectile the scene deletes is first
// taken out of its weapon's list.

#include "game/base/FaceLookup.h"
#include "game/rules/rpg/WeaponRecord.h"

#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TorvaneApi
{
class IActor;
class IMeshInstance;
}

namespace Ashgrave
{

class CBaseUnit;
class CEffect;
class CProjectile;

/// The base of every weapon.
class CWeapon : public CWeaponRecord
{
public:
    CWeapon() = default;
    virtual ~CWeapon();
    CWeapon(const CWeapon&) = delete;
    CWeapon& operator=(const CWeapon&) = delete;

    /// Whether the weapon has ammunition left (rounds loaded); the melee
    /// kinds never run dry.
    virtual bool HasAmmo() const { return ammoCount > 0; }
    /// Reloads; the base holds no magazine, so the weapon kinds that have one do it.
    virtual void Reload();
    /// Fires or strikes at the target once; whether it did (the base: never).
    virtual bool Fire(TorvaneApi::IActor* target);
    /// Names the weapon's template; when the item templates know the name,
    /// the weapon also takes the template and its accuracy, attack type,
    /// magazine capacity, interval between shots, reload time and range from it.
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
    /// Another unit died: the weapon's effects and projectiles let go of it.
    virtual void OnUnitDied(TorvaneApi::IActor* actor);
    /// Another unit fainted: the weapon's effects and projectiles let go of it.
    virtual void OnUnitFainted(TorvaneApi::IActor* actor);
    /// Keeps a projectile the weapon fired, for reuse (not owned: the scene's).
    void KeepProjectile(CProjectile* projectile);
    /// Takes a projectile out of the weapon's list (the scene deletes it).
    void ForgetProjectile(CProjectile* projectile);
    /// A kept projectile that no longer flies, or null.
    CProjectile* FindIdleProjectile(int projectileKind) const;
    /// Loads `count` rounds (no more than the magazine holds when `cap` is
    /// set), and sets every store of the owner to `count`, at most its maximum.
    void SetAmmunition(std::int16_t count, bool cap);

    int kind = 0;                            ///< the kind number: 1 hand .. 21 marauder (0: none)
    float accuracy = 0.5f;                   ///< the accuracy fraction (0 .. 1)
    int rank = 0;                            ///< the weapon's rank, shown by the HUD
    int fireInterval = 1000;                 ///< milliseconds between two shots or strikes
    int reloadTime = 0;                      ///< milliseconds a reload in a fight takes
    float range = 2.0f;                      ///< metres it reaches (a melee kind's arm, a gun's shot)
    int cooldown = 0;                        ///< milliseconds until it may fire again
    std::int16_t ammoCount = 0;              ///< rounds left
    std::int16_t magazineCapacity = 0;       ///< rounds the magazine holds
    CBaseUnit* owner = nullptr;              ///< the holder, not owned
    std::string templateName;                ///< the weapon's template
    std::string boneName;                    ///< the bone it hangs on, "" while loose
    bool visible = true;                     ///< shown
    TorvaneApi::IMeshInstance* mesh = nullptr;     ///< the weapon's own mesh instance, or null
    TorvaneApi::IMeshInstance* boneMesh = nullptr; ///< the mesh whose bone it hangs on, not owned
    TorvaneMath::CVector3 boneOffset;        ///< where on the bone
    TorvaneMath::CQuaternion boneOrientation; ///< how it is turned on the bone
    std::vector<CEffect*> effects;           ///< effects the weapon plays, pooled by the scene
    std::vector<CProjectile*> projectiles;   ///< its projectiles, owned by the scene
};

/// A weapon that fires what it loads: a magazine filled from one of the
/// owner's ammunition stores, or endlessly (the vehicle guns, the creatures'
/// spit), each shot a projectile of one kind that the scene owns and the
/// weapon reuses once it has landed. The ranged kinds and the throwers are
/// its classes (WeaponKinds.h).
class CMagazineWeapon : public CWeapon
{
public:
    /// The store number of a weapon that never needs the owner's rounds.
    static constexpr int kEndless = -1;

    /// A weapon of that type and kind number, loading from `store` (0 .. 8,
    /// or kEndless) a magazine of `capacity` rounds, firing projectiles of
    /// `projectile`'s kind (CProjectile::kBullet ..); empty at first.
    CMagazineWeapon(int type, int kindNumber, int store, std::int16_t capacity, int projectile);

    /// Fills the magazine: from the owner's store (what it holds, up to the
    /// room left), or to the brim when endless; nothing without an owner.
    void Reload() override;
    /// One round at the target: the muzzle flash and, for the player's own
    /// unit, the camera shake; the hit is rolled now and carried by the
    /// projectile to its arrival. False (nothing spent) without owner,
    /// target or round, or while the last shot's interval runs.
    bool Fire(TorvaneApi::IActor* target) override;

    int ammoStore;        ///< the owner's store it loads from (kEndless: none)
    int projectileKind;   ///< the kind of projectile each shot makes
};

/// The grenade thrower (weapon type 5): a unit's second hand for grenades.
class CWeaponGrenadeThrower : public CMagazineWeapon
{
public:
    /// A grenade thrower of that weapon type number.
    explicit CWeaponGrenadeThrower(int type = 5);
};

/// The flare thrower (weapon type 9).
class CWeaponFlareThrower : public CMagazineWeapon
{
public:
    /// A flare thrower of that weapon type number.
    explicit CWeaponFlareThrower(int type = 9);
};

/// The mine planter (weapon type 11).
class CWeaponMinePlanter : public CMagazineWeapon
{
public:
    /// A mine planter of that weapon type number.
    explicit CWeaponMinePlanter(int type = 11);
};

/// Makes the weapon kinds by type number. The game's own maker
/// (WeaponKinds.cpp) makes every class; a test may hand its own.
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
