/*
 * Sets each weapon class's numbers, resolves strikes and shots, and arms units from item
 * templates. A template's Subtype is the weapon type number that the maker at the end turns into a
 * weapon object, and Reload then fills a magazine from the owner's ammunition stores. Both
 * families attack through Fire, which refuses without an owner or while the cooldown is above
 * zero. A strike goes straight to the attack rules, while a shot spends a round, shows its
 * effects, rolls the hit and launches a projectile that carries the verdict.
 */
#include "game/world/units/WeaponKinds.h"

#include "game/base/CurrentScene.h"
#include "game/base/GameLog.h"
#include "game/base/SceneFace.h"
#include "game/world/effects/BulletTrailEffect.h"
#include "game/world/effects/EffectScene.h"
#include "game/world/effects/MuzzleFlashEffect.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/CameraScene.h"
#include "game/world/units/Projectile.h"
#include "game/world/units/ProjectileScene.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/WeaponRules.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/Log.h>

#include <algorithm>
#include <cstdlib>

namespace Ashgrave
{

namespace
{

/// Effect type numbers of the scene's effect pool.
const int kMuzzleFlashEffect = 9;   // "EffectMuzzleFlash"
const int kBulletTrailEffect = 8;   // "EffectBulletTrail"

/// Muzzle and aim heights above a unit's feet (metres).
const float kMuzzleHeight = 1.2f;
// Between units on level ground a shot drops 0.2 over its flight, from 1.2 at the muzzle to 1.0 at
// the aim point.
const float kAimHeight = 1.0f;

/// How far a weapon reaches without a template that says (metres).
const float kMeleeReach = 2.0f;
const float kShotReach = 30.0f;

}

// --- melee -----------------------------------------------------------------------

CMeleeWeapon::CMeleeWeapon(int type, int kindNumber)
{
    weaponType = type;
    kind = kindNumber;
    attackType = 1;
    range = kMeleeReach;
}

// An actor that is no unit fails the cast, as a null one does, so both are refused before the
// cooldown starts. A refused strike changes nothing.
bool CMeleeWeapon::Fire(TorvaneApi::IActor* aimed)
{
    auto* target = dynamic_cast<CBaseUnit*>(aimed);
    if (owner == nullptr || target == nullptr || cooldown > 0)
        return false;
    cooldown = fireInterval;
    // The verdict is passed as true without asking RollHit: a strike that gets this far counts as
    // a hit, and the rules only work out its effect.
    WeaponRules().ApplyAttack(owner, target, true, this);
    return true;
}

// --- magazines -------------------------------------------------------------------

CMagazineWeapon::CMagazineWeapon(int type, int kindNumber, int store, std::int16_t capacity, int projectile)
    : ammoStore(store), projectileKind(projectile)
{
    weaponType = type;
    kind = kindNumber;
    // Grenades and mines overwrite this with 3 in their own constructors, which run after this
    // one. Strikes use 1.
    attackType = 2;
    magazineCapacity = capacity;
    range = kShotReach;
}

// Moves rounds from the owner's store into the magazine, as many as fit and as the store still
// holds. With a capacity of 8, 3 rounds loaded and 4 in the store, there is room for 5 but only 4
// are taken: the magazine ends at 7 and the store at 0.
void CMagazineWeapon::Reload()
{
    if (owner == nullptr || ammoCount >= magazineCapacity)
        return;
    // A negative round count is treated as 0 here and in the final sum, so the room never exceeds
    // the capacity.
    const std::int16_t room = static_cast<std::int16_t>(magazineCapacity - std::max<std::int16_t>(ammoCount, 0));
    // Endless weapons fill up at once and must branch off before the store lookup, since kEndless
    // stands in place of a store number.
    if (ammoStore == kEndless)
    {
        ammoCount = magazineCapacity;
        return;
    }
    CUnitAmmunition::SStore* store = owner->Ammunition.GetStore(ammoStore);
    if (store == nullptr || store->count <= 0)
        return;
    const std::int32_t taken = std::min<std::int32_t>(room, store->count);
    // The store loses exactly what the magazine gains, so the unit's total number of rounds stays
    // the same.
    store->count -= taken;
    ammoCount = static_cast<std::int16_t>(std::max<std::int16_t>(ammoCount, 0) + taken);
}

// Spends one round and starts the cooldown before anything else, so a shot costs the same whether
// it hits, misses or finds no projectile to launch. The target need not be a unit; any actor with
// a position can be shot at.
bool CMagazineWeapon::Fire(TorvaneApi::IActor* target)
{
    if (owner == nullptr || target == nullptr || cooldown > 0 || ammoCount <= 0)
        return false;
    --ammoCount;
    cooldown = fireInterval;
    const TorvaneMath::CVector3 muzzle = owner->GetPosition() + TorvaneMath::CVector3(0.0f, kMuzzleHeight, 0.0f);
    const TorvaneMath::CVector3 aim = target->GetPosition() + TorvaneMath::CVector3(0.0f, kAimHeight, 0.0f);
    // The effects are for show only: in a scene without an effect face the shot still goes on to
    // its roll and its projectile.
    if (auto* sceneEffects = SceneFace<IEffectScene>())
    {
        CEffect* flash = sceneEffects->SpawnEffect(kMuzzleFlashEffect, muzzle, nullptr, false, 0);
        TorvaneMath::CVector3 shot = aim - muzzle;
        // Normalise runs only when the spawned effect really is a muzzle flash. A zero result
        // means muzzle and aim coincide, leaving no direction to point the flash along.
        if (auto* muzzleFlash = dynamic_cast<CMuzzleFlashEffect*>(flash); muzzleFlash != nullptr && shot.Normalise() > 0.0f)
            muzzleFlash->PointAlong(shot);
        if (projectileKind == CProjectile::kBullet)
            if (auto* trail = dynamic_cast<CBulletTrailEffect*>(
                    sceneEffects->SpawnEffect(kBulletTrailEffect, muzzle, nullptr, false, 0)))
                trail->Stretch(muzzle, aim);
    }
    IUnitScene* units = CurrentScene().GetUnitScene();
    // Only the player's own shots shake the camera; other units fire without it.
    if (units != nullptr && owner == units->GetPlayerUnit())
        if (auto* camera = SceneFace<ICameraScene>())
            camera->StartCameraShake(0);
    auto* targetUnit = dynamic_cast<CBaseUnit*>(target);
    // A target that is no unit is never rolled for and counts as a miss, yet the projectile below
    // still flies to it.
    const bool hit = targetUnit != nullptr && WeaponRules().RollHit(owner, targetUnit, this);
    // An idle projectile of the same kind is reused first. A new one is created only when there is
    // none, and is kept so that later shots can find it.
    CProjectile* projectile = FindIdleProjectile(projectileKind);
    IProjectileScene* sceneProjectiles = SceneFace<IProjectileScene>();
    if (projectile == nullptr && sceneProjectiles != nullptr)
    {
        projectile = sceneProjectiles->CreateProjectile(projectileKind);
        KeepProjectile(projectile);
    }
    if (projectile != nullptr)
        projectile->Launch(this, target, muzzle, aim, hit);
    return true;
}

// The numbers after the type are kind 10, ammunition store 6 and a magazine of 1, so each throw
// empties it and needs a reload.
CWeaponGrenadeThrower::CWeaponGrenadeThrower(int type) : CMagazineWeapon(type, 10, 6, 1, CProjectile::kGrenade)
{
    attackType = 3;
}

// Keeps the magazine base's attack type 2, unlike the grenade and the mine.
CWeaponFlareThrower::CWeaponFlareThrower(int type) : CMagazineWeapon(type, 11, 8, 1, CProjectile::kFlare) {}

CWeaponMinePlanter::CWeaponMinePlanter(int type) : CMagazineWeapon(type, 14, 7, 1, CProjectile::kMine)
{
    attackType = 3;
}

// --- the kinds -------------------------------------------------------------------
CWeaponHand::CWeaponHand(int type) : CMeleeWeapon(type, 1) {}
CWeaponBaseballbat::CWeaponBaseballbat(int type) : CMeleeWeapon(type, 2) {}
CWeaponKnife::CWeaponKnife(int type) : CMeleeWeapon(type, 3) {}
CWeaponAxe::CWeaponAxe(int type) : CMeleeWeapon(type, 18) {}
CWeaponPipe::CWeaponPipe(int type) : CMeleeWeapon(type, 19) {}
CWeaponPlank::CWeaponPlank(int type) : CMeleeWeapon(type, 20) {}
CWeaponMarauder::CWeaponMarauder(int type) : CMeleeWeapon(type, 21) {}

// Arguments run type, kind, store, capacity, projectile: the pistol is kind 5, draws on store 0
// and loads 8 rounds. Weapons naming the same store share its rounds, as the rifle and the sniper
// rifle do with store 1 and the two machine guns with store 2.
CWeaponPistol::CWeaponPistol(int type) : CMagazineWeapon(type, 5, 0, 8, CProjectile::kBullet) {}
CWeaponRifle::CWeaponRifle(int type) : CMagazineWeapon(type, 4, 1, 5, CProjectile::kBullet) {}
CWeaponMinigun::CWeaponMinigun(int type) : CMagazineWeapon(type, 8, 2, 30, CProjectile::kBullet) {}
CWeaponHeavyMachineGun::CWeaponHeavyMachineGun(int type) : CMagazineWeapon(type, 9, 2, 100, CProjectile::kBullet) {}
CWeaponShotgun::CWeaponShotgun(int type) : CMagazineWeapon(type, 7, 3, 6, CProjectile::kBullet) {}
CWeaponSnipeRifle::CWeaponSnipeRifle(int type) : CMagazineWeapon(type, 6, 1, 5, CProjectile::kBullet) {}
CWeaponFlameThrower::CWeaponFlameThrower(int type) : CMagazineWeapon(type, 13, 4, 50, CProjectile::kFlameThrower) {}
CWeaponBazooka::CWeaponBazooka(int type) : CMagazineWeapon(type, 12, 5, 1, CProjectile::kRocket) {}
// With kEndless no store is touched: each reload simply refills the magazine to its capacity.
CWeaponSpitter::CWeaponSpitter(int type) : CMagazineWeapon(type, 15, kEndless, 1, CProjectile::kFireball) {}
CWeaponTankCannon::CWeaponTankCannon(int type) : CMagazineWeapon(type, 16, kEndless, 1, CProjectile::kTankRocket) {}
CWeaponTankMachineGun::CWeaponTankMachineGun(int type) : CMagazineWeapon(type, 17, kEndless, 100, CProjectile::kBullet) {}

// --- arming from the scene ---------------------------------------------------------

void ArmFromWeaponTemplate(CBaseUnit& unit)
{
    Core::CCoreProperty* row = unit.GetProperty("Weapon_template");
    // A weapon already in the unit's hands wins over the scene row.
    if (row == nullptr || row->GetValue().empty() || unit.GetCurrentWeapon() != nullptr)
        return;
    if (!ArmWithWeaponTemplate(unit, row->GetValue()))
        if (Core::ILog* log = GameLog())
            log->Write("The unit \"" + unit.GetName() + "\" holds no weapon: \"" + row->GetValue() +
                           "\" is not the item template of a weapon\n",
                       Core::LMT_WARNING);
}

bool ArmWithWeaponTemplate(CBaseUnit& unit, const std::string& name)
{
    CRPGItemsTemplate* itemTemplate = RpgGame().GetTemplates().FindItemsTemplate(name);
    int subtype = 0;
    if (itemTemplate != nullptr)
    {
        try
        {
            // Text that doesn't start with a number gives 0 from atoi, the same value as a missing
            // template or an unreadable property, so one check below handles them all.
            subtype = std::atoi(itemTemplate->GetPropertyValue("Subtype").c_str());
        }
        catch (const Core::CCoreException&)
        {
            subtype = 0;
        }
    }
    if (!IsWeaponKind(subtype))
        return false;
    // The kind is checked before this call, so a refused name leaves the unit's current weapon
    // alone. The weapon must exist before Reload can load it.
    unit.CreateWeapon(nullptr, subtype, name, false, std::string());
    if (CWeapon* weapon = unit.GetCurrentWeapon())
        weapon->Reload();
    return true;
}

// --- the maker -------------------------------------------------------------------

namespace
{

/// The game's maker: every class by its weapon type number.
class CGameWeaponKinds : public IWeaponKinds
{
public:
    // Type numbers are not kind numbers: type 1 makes the pistol, whose kind is 5. The caller owns
    // the new weapon, and a number without a case gives null.
    std::unique_ptr<CWeapon> MakeWeapon(int weaponType) override
    {
        switch (weaponType)
        {
        case 1:
            return std::make_unique<CWeaponPistol>(weaponType);
        case 2:
            return std::make_unique<CWeaponRifle>(weaponType);
        case 3:
            return std::make_unique<CWeaponMinigun>(weaponType);
        case 4:
            return std::make_unique<CWeaponHeavyMachineGun>(weaponType);
        case 5:
            return std::make_unique<CWeaponGrenadeThrower>(weaponType);
        case 6:
            return std::make_unique<CWeaponKnife>(weaponType);
        case 7:
            return std::make_unique<CWeaponBaseballbat>(weaponType);
        case 8:
            return std::make_unique<CWeaponShotgun>(weaponType);
        case 9:
            return std::make_unique<CWeaponFlareThrower>(weaponType);
        case 10:
            return std::make_unique<CWeaponFlameThrower>(weaponType);
        case 11:
            return std::make_unique<CWeaponMinePlanter>(weaponType);
        case 12:
            return std::make_unique<CWeaponBazooka>(weaponType);
        case 13:
            return std::make_unique<CWeaponSnipeRifle>(weaponType);
        case 20:
            return std::make_unique<CWeaponSpitter>(weaponType);
        case 21:
            return std::make_unique<CWeaponHand>(weaponType);
        case 22:
            return std::make_unique<CWeaponTankCannon>(weaponType);
        case 24:
            return std::make_unique<CWeaponAxe>(weaponType);
        case 25:
            return std::make_unique<CWeaponPlank>(weaponType);
        case 26:
            return std::make_unique<CWeaponPipe>(weaponType);
        case 27:
            return std::make_unique<CWeaponMarauder>(weaponType);
        default:
            return nullptr;
        }
    }
};

}

// The static maker is built on the first call and lives until the program ends, so the reference
// stays valid. It holds no state of its own.
template <>
IWeaponKinds& CFaceLookup<IWeaponKinds>::Own()
{
    static CGameWeaponKinds kinds;
    return kinds;
}

}
