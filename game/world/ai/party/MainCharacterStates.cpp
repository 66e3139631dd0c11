/*
 * Builds the main character's states, wires them together and starts the machine in Idle, and
 * gives Attack its animation choice and idle clock. MakeMainCharacterStates works in a fixed
 * order: clear the old set, create, publish the pointers on the unit, link, register, start. The
 * states refer to each other by raw pointer, so one set has to be built as a whole.
 */
#include "game/world/ai/party/MainCharacterStates.h"

#include "game/world/units/AIUnit.h"
#include "game/world/units/Weapon.h"

namespace Ashgrave
{

void CMainCharacterAttackState::SetActive(bool active)
{
    // Ticks add only while the state is off, so a zero set on arming still stands when the attack
    // ends, and the count then runs from that moment.
    if (active)
        IdleTime = 0;
    TPartyState::SetActive(active);
}

void CMainCharacterAttackState::IdleTick(int elapsedMilliseconds)
{
    // Two ticks of 16 after an attack give 32; a tick while armed, or one of zero or less, changes
    // nothing.
    if (!Active && elapsedMilliseconds > 0)
        IdleTime += elapsedMilliseconds;
}

std::string CMainCharacterAttackState::ChooseAnimation()
{
    const CWeapon* weapon = Owner->GetCurrentWeapon();
    if (weapon == nullptr)
        return Look.animation;
    // Attack types: 1 melee, 2 ranged (0 unarmed, 3 area).
    if (weapon->attackType == 2)
        return "atk_rifle";
    // Unarmed (0) and area (3) weapons fall back to "atk1", the same as bare hands.
    return weapon->attackType == 1 ? "atk_swing" : Look.animation;
}

void MakeMainCharacterStates(IPartyUnit& party)
{
    CAIUnit& unit = party.GetPartyUnit();
    ClearPartyStates(unit);
    auto* idle = new CMainCharacterIdleState(party);
    auto* faint = new CMainCharacterFaintState(party);
    auto* walk = new CMainCharacterWalkState(party);
    auto* strafe = new CMainCharacterStrafeState(party);
    auto* rotate = new CMainCharacterRotateState(party);
    auto* run = new CMainCharacterRunState(party);
    auto* sprint = new CMainCharacterSprintState(party);
    auto* attack = new CMainCharacterAttackState(party);
    auto* obstacle = new CMainCharacterHitObstacleState(party);
    auto* grenade = new CMainCharacterThrowGreandeState(party);
    auto* flare = new CMainCharacterThrowFlareState(party);
    auto* mine = new CMainCharacterPlantMineState(party);
    auto* enter = new CMainCharacterEnterVehicleState(party);
    auto* leave = new CMainCharacterLeaveVehicleState(party);
    auto* carry = new CMainCharacterCarryTeammateState(party);
    auto* movement = new CMainCharacterMovementState(party);
    // Other code reaches the states through these fields; the planner's obstacle sensory, for one,
    // reads HitObstacleState.
    unit.IdleState = idle;
    unit.FaintState = faint;
    unit.WalkState = walk;
    unit.StrafeState = strafe;
    unit.RotateState = rotate;
    unit.RunState = run;
    unit.SprintState = sprint;
    unit.AttackState = attack;
    unit.HitObstacleState = obstacle;
    unit.ThrowGrenadeState = grenade;
    unit.ThrowFlareState = flare;
    unit.PlantMineState = mine;
    unit.EnterVehicleState = enter;
    unit.LeaveVehicleState = leave;
    unit.CarryTeammateState = carry;
    unit.MovementState = movement;
    // The casts give the braced list one element type, without which the loop would not compile.
    for (CBaseUnitState* linked : {static_cast<CBaseUnitState*>(walk), static_cast<CBaseUnitState*>(strafe),
                                   static_cast<CBaseUnitState*>(rotate), static_cast<CBaseUnitState*>(run),
                                   static_cast<CBaseUnitState*>(sprint), static_cast<CBaseUnitState*>(attack),
                                   static_cast<CBaseUnitState*>(grenade), static_cast<CBaseUnitState*>(flare),
                                   static_cast<CBaseUnitState*>(mine), static_cast<CBaseUnitState*>(carry)})
        movement->AddLinkedState(linked);
    // Fewer links than Movement has: walk, strafe, run and sprint are left out here, while turning
    // and attacking stay linked.
    obstacle->AddLinkedState(rotate);
    obstacle->AddLinkedState(attack);
    // Faint, for example, passes to Idle once its Check sees that the unit is no longer down.
    for (CBaseUnitState* ending : {static_cast<CBaseUnitState*>(enter), static_cast<CBaseUnitState*>(leave),
                                   static_cast<CBaseUnitState*>(faint)})
        ending->SetNextState(idle);
    // Attack runs only linked: Movement owns it.
    movement->Keep(attack);
    // A new state has to be added here as well as created and published above; Attack is the one
    // left out, being handed to Movement by Keep.
    for (CBaseUnitState* state :
         {static_cast<CBaseUnitState*>(movement), static_cast<CBaseUnitState*>(idle),
          static_cast<CBaseUnitState*>(faint), static_cast<CBaseUnitState*>(walk),
          static_cast<CBaseUnitState*>(strafe), static_cast<CBaseUnitState*>(rotate),
          static_cast<CBaseUnitState*>(run), static_cast<CBaseUnitState*>(sprint),
          static_cast<CBaseUnitState*>(grenade), static_cast<CBaseUnitState*>(flare),
          static_cast<CBaseUnitState*>(mine), static_cast<CBaseUnitState*>(obstacle),
          static_cast<CBaseUnitState*>(enter), static_cast<CBaseUnitState*>(leave),
          static_cast<CBaseUnitState*>(carry)})
        unit.AddState(state);
    // Comes last, when the links and the machine's states are complete. The qualified name calls
    // the CActor version directly, bypassing any override in a derived class.
    unit.Axilane::CActor::InitilizeStates(idle);
}

}
