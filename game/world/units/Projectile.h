#ifndef ASHGRAVE_UNITS_PROJECTILE_H
#define ASHGRAVE_UNITS_PROJECTILE_H

// What a weapon's shot or throw becomes: a projectile that flies from the
// muzzle (or the hand) to where it was aimed, at its kind's speed, and acts
// on arrival: a bullet, a flame or a fireball hands its hit to the attack
// rules, a grenade, a rocket or a tank shell bursts over every unit within
// its weapon's splash radius, a flare only lands, and a mine lies armed
// where it was planted until a unit other than its planter steps within
// reach. The scene owns every projectile (IProjectileScene::CreateProjectile)
// and deletes it once it has landed and lost its owner; the weapon that
// fired it keeps a pointer for reuse. Either side may go first: the weapon's
// destructor orphans its projectiles, a projectile's destructor takes itself
// out of its weapon's list.

#include <TorvaneMath/Vector3.h>

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CBaseUnit;
class CWeapon;

/// A projectile in the scene.
class CProjectile
{
public:
    /// The kind numbers, as IProjectileScene::CreateProjectile takes them.
    enum EKind
    {
        kBullet = 0,
        kGrenade = 1,
        kFlare = 2,
        kMine = 3,
        kRocket = 4,
        kTankRocket = 5,
        kFlameThrower = 6,
        kFireball = 7,
        kKinds = 8
    };

    /// A projectile of that kind at rest, without owner or target.
    CProjectile(int kindNumber, float metresPerSecond);
    /// Takes itself out of its weapon's list.
    virtual ~CProjectile();
    CProjectile(const CProjectile&) = delete;
    CProjectile& operator=(const CProjectile&) = delete;

    /// Sends the projectile from `from` to `to` for `weapon` (its holder
    /// becomes the owner) at the target, carrying the rolled hit.
    virtual void Launch(CWeapon* weapon, TorvaneApi::IActor* target, const TorvaneMath::CVector3& from,
                        const TorvaneMath::CVector3& to, bool hit);
    /// Stops flying where it is; it does not act.
    virtual void Stop();
    /// Forgets the actor as target and as owner (the owner's weapon with it).
    void ForgetActor(TorvaneApi::IActor* actor);
    /// Forgets the actor as target only.
    void ForgetTarget(TorvaneApi::IActor* actor);
    /// The weapon that fired it goes: owner and weapon are forgotten.
    void ForgetWeapon();
    /// Flies for the milliseconds; on reaching its end it stops and acts.
    virtual void Update(int elapsedMilliseconds);

    /// The kind number (0 .. 7).
    int GetKind() const { return kind; }
    /// Whether it flies (a planted mine counts as flying while armed).
    bool IsFlying() const { return flying; }
    /// The holder of the weapon that fired it, or null once gone.
    CBaseUnit* GetOwner() const { return owner; }
    /// The weapon that fired it, or null once gone.
    CWeapon* GetWeapon() const { return weapon; }
    /// What it was aimed at, or null.
    TorvaneApi::IActor* GetTarget() const { return target; }
    /// Where it is now.
    const TorvaneMath::CVector3& GetPosition() const { return position; }
    /// Where it flies to.
    const TorvaneMath::CVector3& GetDestination() const { return destination; }
    /// Whether the rolled hit it carries is a hit.
    bool CarriesHit() const { return hit; }
    /// Metres per second.
    float GetSpeed() const { return speed; }

protected:
    /// What the kind does on arrival (the base: nothing).
    virtual void Arrive() {}
    /// The attack rules' verdict on the target (direct hits).
    void HitTarget();
    /// Every unit within the weapon's splash radius of the position takes
    /// the blast; the explosion shows.
    void Burst();

    int kind;
    float speed;
    bool flying = false;
    bool hit = false;
    CBaseUnit* owner = nullptr;
    CWeapon* weapon = nullptr;
    TorvaneApi::IActor* target = nullptr;
    TorvaneMath::CVector3 position;
    TorvaneMath::CVector3 destination;
};

/// A bullet: a direct hit, fast; it strikes sparks where it lands, hit or
/// miss (a unit kind that bleeds shows its own hit on top).
class CProjectileBullet : public CProjectile
{
public:
    /// A bullet at rest.
    CProjectileBullet();

protected:
    void Arrive() override;
};

/// A thrown grenade: bursts where it lands.
class CProjectileGrenade : public CProjectile
{
public:
    /// A grenade at rest.
    CProjectileGrenade();

protected:
    void Arrive() override { Burst(); }
};

/// A thrown flare: it only lands.
class CProjectileFlare : public CProjectile
{
public:
    /// A flare at rest.
    CProjectileFlare();
};

/// A planted mine: armed where it lies until a unit other than its planter
/// comes within reach, then it bursts.
class CProjectileMine : public CProjectile
{
public:
    /// How near a unit comes before the mine bursts (metres).
    static constexpr float kTriggerReach = 1.0f;

    /// A mine at rest.
    CProjectileMine();
    /// Lies armed at once at its planter's feet (at `to` without one).
    void Launch(CWeapon* weapon, TorvaneApi::IActor* target, const TorvaneMath::CVector3& from,
                const TorvaneMath::CVector3& to, bool hit) override;
    /// While armed, bursts when a unit other than its owner is within reach.
    void Update(int elapsedMilliseconds) override;
};

/// A rocket: bursts where it lands.
class CProjectileRocket : public CProjectile
{
public:
    /// A rocket at rest.
    CProjectileRocket();

protected:
    void Arrive() override { Burst(); }
};

/// A tank shell: bursts where it lands.
class CProjectileTankRocket : public CProjectile
{
public:
    /// A tank shell at rest.
    CProjectileTankRocket();

protected:
    void Arrive() override { Burst(); }
};

/// A burst of flame: a direct hit, slow and short.
class CProjectileFlameThrower : public CProjectile
{
public:
    /// A flame at rest.
    CProjectileFlameThrower();

protected:
    void Arrive() override { HitTarget(); }
};

/// A creature's fireball: a direct hit.
class CProjectileFireball : public CProjectile
{
public:
    /// A fireball at rest.
    CProjectileFireball();

protected:
    void Arrive() override { HitTarget(); }
};

}

#endif
