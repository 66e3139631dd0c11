/*
 * Builds the state machine of a party unit and sends that unit running to a point.
 * MakeTeammateStates creates the states, puts each in its slot on the unit, links them and starts
 * the machine in Idle. TeammateGoTo relies on those slots, quieting the attack state before it
 * orders the run. Attack and Movement share one rotate state, so what either writes to it is seen
 * by the other.
 */
#include "game/world/ai/party/TeammateStates.h"

#include "game/world/units/AIUnit.h"

namespace Ashgrave
{

CTeammateRunState::CTeammateRunState(IPartyUnit& party) : CPartyGoingState(party, SPartyLook{"run", true}, "Run")
{
    Running = true;
}

void CTeammateAttackState::Disarm(float fadeSeconds)
{
    // StopLook takes its fade time from the field, so the argument is lent to it for this one
    // call: Disarm(0.5) on a state set to 0.1 leaves 0.1 behind.
    const float plain = FadeTime;
    FadeTime = fadeSeconds;
    SetActive(false);
    FadeTime = plain;
}

void CTeammateAttackState::Update(int elapsedMilliseconds)
{
    if (Active)
        if (auto* rotate = dynamic_cast<CPartyAimRotateState*>(Owner->RotateState))
        {
            // Handed over before the base update, so the turn works with the present target; a
            // null target disarms the turning.
            rotate->TargetActor = TargetActor;
            rotate->Amount = 0.0f;
            rotate->SetActive(TargetActor != nullptr);
        }
    // The linked rotate state turns the unit to the target; the weapon fires.
    TPartyState::Update(elapsedMilliseconds);
}

void MakeTeammateStates(IPartyUnit& party)
{
    CAIUnit& unit = party.GetPartyUnit();
    ClearPartyStates(unit);
    auto* idle = new CTeammateIdleState(party);
    auto* faint = new CTeammateFaintState(party);
    auto* attack = new CTeammateAttackState(party);
    auto* walk = new CTeammateWalkState(party);
    auto* rotate = new CTeammateRotateState(party);
    auto* run = new CTeammateRunState(party);
    auto* pickup = new CTeammatePickupItemState(party);
    auto* grenade = new CTeammateThrowGrenadeState(party);
    auto* mine = new CTeammatePlantMineState(party);
    auto* enter = new CTeammateEnterVehicleState(party);
    auto* leave = new CTeammateLeaveVehicleState(party);
    auto* movement = new CTeammateMovementState(party);
    unit.IdleState = idle;
    unit.FaintState = faint;
    unit.AttackState = attack;
    unit.WalkState = walk;
    unit.RotateState = rotate;
    unit.RunState = run;
    unit.PickupItemState = pickup;
    unit.ThrowGrenadeState = grenade;
    unit.PlantMineState = mine;
    unit.EnterVehicleState = enter;
    unit.LeaveVehicleState = leave;
    unit.MovementState = movement;
    // The casts give the braced list a single element type, which the loop needs.
    for (CBaseUnitState* ending : {static_cast<CBaseUnitState*>(pickup), static_cast<CBaseUnitState*>(enter),
                                   static_cast<CBaseUnitState*>(leave), static_cast<CBaseUnitState*>(faint),
                                   static_cast<CBaseUnitState*>(movement)})
        ending->SetNextState(idle);
    movement->AddLinkedState(rotate);
    attack->AddLinkedState(rotate);
    movement->AddLinkedState(run);
    movement->AddLinkedState(grenade);
    movement->AddLinkedState(mine);
    // Run only runs under Movement, and Walk nowhere: Movement owns them.
    movement->Keep(run);
    movement->Keep(walk);
    // Run and Walk are left out because Movement already keeps them.
    for (CBaseUnitState* state :
         {static_cast<CBaseUnitState*>(idle), static_cast<CBaseUnitState*>(faint), static_cast<CBaseUnitState*>(attack),
          static_cast<CBaseUnitState*>(movement), static_cast<CBaseUnitState*>(rotate),
          static_cast<CBaseUnitState*>(pickup), static_cast<CBaseUnitState*>(grenade),
          static_cast<CBaseUnitState*>(mine), static_cast<CBaseUnitState*>(enter),
          static_cast<CBaseUnitState*>(leave)})
        unit.AddState(state);
    // Comes last, once Idle is registered; the qualified name calls CActor's own version,
    // bypassing any override.
    unit.Axilane::CActor::InitilizeStates(idle);
}

void TeammateGoTo(IPartyUnit& party, const TorvaneMath::CVector3& position)
{
    CAIUnit& unit = party.GetPartyUnit();
    // Once disarmed, the attack state stops writing its target into the shared rotate state,
    // leaving the turning to Movement.
    if (auto* attack = dynamic_cast<CTeammateAttackState*>(unit.AttackState))
        attack->Disarm(0.1f);
    SendPartyUnitTo(unit, &CBaseUnit::RunState, position);
}

}
