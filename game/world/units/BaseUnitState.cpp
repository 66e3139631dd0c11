#include "game/world/units/BaseUnitState.h"

#include "game/base/SceneFace.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/LootScene.h"
#include "game/world/units/Weapon.h"

#include <TorvaneApi/Actor.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Ashgrave
{

CBaseUnitState::CBaseUnitState(CBaseUnit* theOwner, const std::string& theName)
    : Core::CLogicState(theName), Owner(theOwner)
{
}

CBaseUnitState::~CBaseUnitState() = default;

void CBaseUnitState::SetActive(bool active) { Active = active; }

void CBaseUnitState::Update(int elapsedMilliseconds) { Core::CLogicState::Update(elapsedMilliseconds); }

void CBaseUnitState::OnCarrierMoving() {}

void CBaseUnitState::OnCarrierStopped() {}

bool CBaseUnitPickupItemState::InReach(TorvaneApi::IActor& pickup) const
{
    const TorvaneMath::CVector3 at = Owner->GetPosition();
    const TorvaneMath::CVector3 item = pickup.GetPosition();
    return std::hypot(item.x - at.x, item.z - at.z) <= kReach;
}

void CBaseUnitPickupItemState::Update(int elapsedMilliseconds)
{
    CBaseUnitState::Update(elapsedMilliseconds);
    if (PickupTarget == nullptr || Owner == nullptr || !InReach(*PickupTarget))
        return;
    ILootScene* loot = SceneFace<ILootScene>();
    if (loot == nullptr)
        return;
    // Collecting may take the pickup out of the world: it is forgotten first.
    TorvaneApi::IActor* pickup = PickupTarget;
    PickupTarget = nullptr;
    loot->CollectPickup(Owner, pickup, 1);
    const std::vector<TorvaneApi::IActor*> lying = loot->FindPickupsNear(Owner, kReach);
    if (std::find(lying.begin(), lying.end(), pickup) != lying.end())
        LastRefused = pickup;
}

void CBaseUnitWalkState::Update(int elapsedMilliseconds)
{
    CBaseUnitState::Update(elapsedMilliseconds);
    if (Active && Owner != nullptr)
        Owner->StepForward(Direction ? Owner->ForwardMovementSpeed : -Owner->BackwardMovementSpeed,
                           elapsedMilliseconds);
}

void CBaseUnitRunState::Update(int elapsedMilliseconds)
{
    CBaseUnitState::Update(elapsedMilliseconds);
    if (Active && Owner != nullptr)
        Owner->StepForward(Owner->RunningSpeed, elapsedMilliseconds);
}

void CBaseUnitSprintState::Update(int elapsedMilliseconds)
{
    CBaseUnitState::Update(elapsedMilliseconds);
    if (Active && Owner != nullptr)
        Owner->StepForward(Owner->SprintingSpeed, elapsedMilliseconds);
}

void CBaseUnitStrafeState::Update(int elapsedMilliseconds)
{
    CBaseUnitState::Update(elapsedMilliseconds);
    if (Active && Owner != nullptr)
        // The side flag is set for the left ("StrafeLeft" strafes with true).
        Owner->StepSideways(Direction ? -Owner->SidewaysMovementSpeed : Owner->SidewaysMovementSpeed,
                            elapsedMilliseconds);
}

void CBaseUnitRotateState::Update(int elapsedMilliseconds)
{
    CBaseUnitState::Update(elapsedMilliseconds);
    // The flag gives the way and the amount how far: the mouse hands in its
    // motion with its sign (the flag x < 0 beside the amount -x), which must
    // not turn the unit back the way the flag points.
    if (Active && Owner != nullptr)
        Owner->Turn((Direction ? 1.0f : -1.0f) * Owner->RotationSpeed * std::fabs(Amount), elapsedMilliseconds);
}

void CBaseUnitAttackState::Update(int elapsedMilliseconds)
{
    CBaseUnitState::Update(elapsedMilliseconds);
    CWeapon* weapon = Active && Owner != nullptr ? Owner->GetCurrentWeapon() : nullptr;
    if (weapon == nullptr || weapon->cooldown > 0)
        return;
    if (!weapon->HasAmmo())
    {
        weapon->Reload();
        if (weapon->HasAmmo())
            weapon->cooldown = std::max(weapon->cooldown, weapon->reloadTime);
        return;
    }
    TorvaneApi::IActor* target = TargetActor;
    if (const auto* unit = dynamic_cast<const CBaseUnit*>(target); unit != nullptr && unit->IsDown())
        target = nullptr;
    if (target == nullptr)
        target = Owner->FindTargetAhead(weapon->range);
    if (target != nullptr)
        weapon->Fire(target);
}

void CBaseUnitMovementState::Update(int elapsedMilliseconds)
{
    CBaseUnitState::Update(elapsedMilliseconds);
    if (Owner == nullptr)
        return;
    // Units of the full movement set run, sprint and attack under this
    // state; a unit kind that links them here has them updated above already.
    for (CBaseUnitState* state : {Owner->RunState, Owner->SprintState, Owner->AttackState})
        if (state != nullptr && state->IsActive() &&
            std::find(linkedStates.begin(), linkedStates.end(), state) == linkedStates.end())
            state->Update(elapsedMilliseconds);
}

}
