/*
 * Moves projectiles from launch to landing and passes the outcome to the attack rules. Launch
 * stores weapon, owner, target and the rolled hit; Update advances the position and calls Arrive
 * once at the end, where the kind chooses HitTarget, Burst or nothing. Mines replace the flight
 * with a proximity test. Owner, weapon and target are borrowed pointers that the Forget methods
 * clear, so the landing code tests the owner before crediting an attack. The rules are looked up
 * in the current scene, with a do-nothing substitute when it has none.
 */
#include "game/world/units/Projectile.h"

#include "game/base/CurrentScene.h"
#include "game/base/SceneFace.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/world/effects/EffectScene.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/Weapon.h"
#include "game/world/units/WeaponRules.h"

#include <Core/CoreException.h>
#include <Core/PropertiesCollection.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace Ashgrave
{

namespace
{

/// Effect type number of the scene's effect pool.
const int kExplosionEffect = 145;   // "ExplosionMultiParticle"
const int kSparksEffect = 13;       // "EffectScatteredSparks"

/// A blast's radius without a weapon template, and the widest a template may ask.
const float kDefaultSplash = 4.0f;
const float kWidestSplash = 50.0f;

/// The weapon's splash radius: its template's "Splash_area" when finite and
/// within reason, else the default.
float SplashRadius(CWeapon* weapon)
{
    // An out-of-range value falls back to the default and is not clamped: "6.5" gives 6.5, while
    // "80" gives 4. Text that is no number reads as 0 and also gives 4.
    if (weapon == nullptr || weapon->rpgTemplate == nullptr)
        return kDefaultSplash;
    std::string text;
    try
    {
        text = weapon->rpgTemplate->GetPropertyValue("Splash_area");
    }
    catch (const Core::CCoreException&)
    {
        return kDefaultSplash;
    }
    const double radius = std::atof(text.c_str());
    return std::isfinite(radius) && radius > 0.0 && radius <= kWidestSplash ? static_cast<float>(radius)
                                                                           : kDefaultSplash;
}

}

CProjectile::CProjectile(int kindNumber, float metresPerSecond) : kind(kindNumber), speed(metresPerSecond) {}

CProjectile::~CProjectile()
{
    if (weapon != nullptr)
        weapon->ForgetProjectile(this);
}

void CProjectile::Launch(CWeapon* theWeapon, TorvaneApi::IActor* theTarget, const TorvaneMath::CVector3& from,
                         const TorvaneMath::CVector3& to, bool rolledHit)
{
    // A reused projectile must leave its former weapon's list before the pointer is overwritten;
    // relaunching from the same weapon keeps the entry.
    if (weapon != nullptr && weapon != theWeapon)
        weapon->ForgetProjectile(this);
    weapon = theWeapon;
    owner = theWeapon != nullptr ? theWeapon->owner : nullptr;
    target = theTarget;
    position = from;
    destination = to;
    hit = rolledHit;
    flying = true;
}

void CProjectile::Stop() { flying = false; }

void CProjectile::ForgetActor(TorvaneApi::IActor* actor)
{
    ForgetTarget(actor);
    // The weapon is told before the pointer is dropped, otherwise its list would keep a projectile
    // that no longer knows it.
    if (actor != nullptr && owner == actor)
    {
        owner = nullptr;
        if (weapon != nullptr)
            weapon->ForgetProjectile(this);
        weapon = nullptr;
    }
}

void CProjectile::ForgetTarget(TorvaneApi::IActor* actor)
{
    if (actor != nullptr && target == actor)
        target = nullptr;
}

// Target and flight are left alone: the projectile still travels to its end, but with no owner its
// arrival credits no attack.
void CProjectile::ForgetWeapon()
{
    if (weapon != nullptr)
        weapon->ForgetProjectile(this);
    weapon = nullptr;
    owner = nullptr;
}

void CProjectile::Update(int elapsedMilliseconds)
{
    if (!flying || elapsedMilliseconds <= 0)
        return;
    const TorvaneMath::CVector3 way = destination - position;
    const float left = way.Length();
    const float step = speed * static_cast<float>(elapsedMilliseconds) * 0.001f;
    // A bullet at 80 metres per second covers 1.28 metres in 16 milliseconds; with 10 metres left
    // it moves 12.8 percent of the way. Because the step is not negative, passing this test also
    // means the distance left is above zero, so the division is sound.
    if (step < left)
    {
        position += way * (step / left);
        return;
    }
    position = destination;
    // Cleared before Arrive, so code reached from the landing sees a projectile at rest, and a
    // relaunch from there would not be undone.
    flying = false;
    Arrive();
}

void CProjectile::HitTarget()
{
    auto* unit = dynamic_cast<CBaseUnit*>(target);
    // Without the one who fired, there is nobody for the rules to credit.
    if (owner == nullptr || unit == nullptr)
        return;
    // A miss is handed over too; the rules receive the rolled result instead of the call being
    // skipped.
    WeaponRules().ApplyAttack(owner, unit, hit, weapon);
}

void CProjectile::Burst()
{
    auto* effects = SceneFace<IEffectScene>();
    if (effects == nullptr)
        return;
    effects->SpawnEffect(kExplosionEffect, position, nullptr, false, 0);
    IUnitScene* units = CurrentScene().GetUnitScene();
    if (owner == nullptr || units == nullptr)
        return;
    std::vector<CBaseUnit*> reached;
    units->FindUnitsNear(position, SplashRadius(weapon), reached);
    // Each blast may take a unit (and the owner) out of the scene.
    for (CBaseUnit* unit : reached)
        if (owner != nullptr)
            WeaponRules().ApplyAreaAttack(owner, unit, position, weapon);
}

CProjectileBullet::CProjectileBullet() : CProjectile(kBullet, 80.0f) {}

void CProjectileBullet::Arrive()
{
    // Sparks are optional: without an effect scene the hit is still delivered.
    if (auto* effects = SceneFace<IEffectScene>())
        effects->SpawnEffect(kSparksEffect, position, nullptr, false, 0);
    HitTarget();
}

CProjectileGrenade::CProjectileGrenade() : CProjectile(kGrenade, 12.0f) {}

CProjectileFlare::CProjectileFlare() : CProjectile(kFlare, 12.0f) {}

// Speed 0 is never used for movement, as the mine's own Update replaces the flight.
CProjectileMine::CProjectileMine() : CProjectile(kMine, 0.0f) {}

void CProjectileMine::Launch(CWeapon* theWeapon, TorvaneApi::IActor* theTarget, const TorvaneMath::CVector3& from,
                             const TorvaneMath::CVector3& to, bool rolledHit)
{
    // The base launch comes first because it sets the owner whose position is read next, and it
    // raises the flying flag that serves as the armed state.
    CProjectile::Launch(theWeapon, theTarget, from, to, rolledHit);
    // Planted where its planter stands, on the ground.
    position = owner != nullptr ? owner->GetPosition() : to;
    destination = position;
}

void CProjectileMine::Update(int)
{
    if (!flying)
        return;
    IUnitScene* units = CurrentScene().GetUnitScene();
    if (units == nullptr)
        return;
    std::vector<CBaseUnit*> near;
    units->FindUnitsNear(position, kTriggerReach, near);
    // Once the planter is forgotten the owner is null, so any unit in reach sets the mine off,
    // though Burst then applies no damage. The flag is cleared before the blast so that it goes
    // off once.
    for (CBaseUnit* unit : near)
        if (unit != owner)
        {
            flying = false;
            Burst();
            return;
        }
}

CProjectileRocket::CProjectileRocket() : CProjectile(kRocket, 25.0f) {}

CProjectileTankRocket::CProjectileTankRocket() : CProjectile(kTankRocket, 40.0f) {}

CProjectileFlameThrower::CProjectileFlameThrower() : CProjectile(kFlameThrower, 12.0f) {}

CProjectileFireball::CProjectileFireball() : CProjectile(kFireball, 15.0f) {}

// --- the attack rules' stand-in ------------------------------------------------------

namespace
{

/// Without rules in the scene: no shot hits, no attack lands; said once.
class CAbsentWeaponRules : public IWeaponRules
{
public:
    bool RollHit(CBaseUnit*, CBaseUnit*, CWeapon*) override
    {
        CBaseUnit::NoteAbsent("the attack rules");
        return false;
    }
    void ApplyAttack(CBaseUnit*, CBaseUnit*, bool, CWeapon*) override { CBaseUnit::NoteAbsent("the attack rules"); }
    void ApplyAreaAttack(CBaseUnit*, CBaseUnit*, const TorvaneMath::CVector3&, CWeapon*) override
    {
        CBaseUnit::NoteAbsent("the attack rules");
    }
};

/// The current scene's rules when its actor offers them, else the stand-in.
class CSceneWeaponRules : public IWeaponRules
{
public:
    bool RollHit(CBaseUnit* attacker, CBaseUnit* target, CWeapon* weapon) override
    {
        return Rules().RollHit(attacker, target, weapon);
    }
    void ApplyAttack(CBaseUnit* attacker, CBaseUnit* target, bool hit, CWeapon* weapon) override
    {
        Rules().ApplyAttack(attacker, target, hit, weapon);
    }
    void ApplyAreaAttack(CBaseUnit* attacker, CBaseUnit* target, const TorvaneMath::CVector3& centre,
                         CWeapon* weapon) override
    {
        Rules().ApplyAreaAttack(attacker, target, centre, weapon);
    }

private:
    // Resolved anew on each call, so a scene change takes effect at once and no reference to an
    // old scene's rules is kept.
    IWeaponRules& Rules()
    {
        if (auto* rules = dynamic_cast<IWeaponRules*>(CurrentScene().GetCurrentScene()))
            return *rules;
        return absent;
    }

    CAbsentWeaponRules absent;
};

}

template <>
IWeaponRules& CFaceLookup<IWeaponRules>::Own()
{
    // One instance, built on first use, can serve successive scenes because it holds no scene of
    // its own.
    static CSceneWeaponRules rules;
    return rules;
}

}
