#ifndef ASHGRAVE_UNITS_WEAPONRULES_H
#define ASHGRAVE_UNITS_WEAPONRULES_H

// The attack rules as the weapons and projectiles ask them: whether a shot
// hits, one resolved attack, one unit's share of a blast. The rules live
// with the scene actor, the referee of every fight: the face a weapon uses
// is the current scene's when its actor offers this face, else a stand-in
// that hits nothing and says so once. A test hands its own.

#include "game/base/FaceLookup.h"

#include <TorvaneMath/Vector3.h>

namespace Ashgrave
{

class CBaseUnit;
class CWeapon;

/// The attack rules a weapon consults.
class IWeaponRules
{
public:
    virtual ~IWeaponRules() = default;
    /// Whether the attacker's shot with the weapon hits the target.
    virtual bool RollHit(CBaseUnit* attacker, CBaseUnit* target, CWeapon* weapon) = 0;
    /// Resolves one attack with the caller's verdict `hit`.
    virtual void ApplyAttack(CBaseUnit* attacker, CBaseUnit* target, bool hit, CWeapon* weapon) = 0;
    /// Applies a blast centred at `centre` to one unit in reach.
    virtual void ApplyAreaAttack(CBaseUnit* attacker, CBaseUnit* target, const TorvaneMath::CVector3& centre,
                                 CWeapon* weapon) = 0;
};

template <>
IWeaponRules& CFaceLookup<IWeaponRules>::Own();

/// The attack rules to use now.
inline IWeaponRules& WeaponRules() { return CFaceLookup<IWeaponRules>::Get(); }

}

#endif
