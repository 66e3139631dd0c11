/*
 * Drives the animation, turning and stepping behind the party's states. SendPartyUnitTo writes a
 * destination into the going state, arms it and puts the machine into movement. From then on each
 * movement update checks for arrival, trims the path to pick an aim, turns the unit through its
 * rotate state and lets the going state step if the angle left is small enough. The going state
 * and the rotate state are found through the unit's slots, so those must hold the party's own
 * kinds; any other kind counts as missing.
 */
#include "game/world/ai/party/PartyState.h"

#include "game/base/EngineApis.h"
#include "game/world/ai/AIUnitCommand.h"
#include "game/world/units/AIUnit.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsAnimations.h>
#include <TorvaneApi/HeldContext.h>

#include <algorithm>
#include <cmath>

namespace Ashgrave
{

namespace
{

/// The distance between two points in the ground plane.
float PartyGroundDistance(const TorvaneMath::CVector3& from, const TorvaneMath::CVector3& to)
{
    return std::hypot(to.x - from.x, to.z - from.z);
}

}

// An empty name, a missing animation and one the graphics refuse all give false, so a caller may
// ignore the result and carry on.
bool PlayPartyAnimation(IPartyUnit& party, const std::string& name, bool loop)
{
    if (name.empty())
        return false;
    TorvaneApi::IAnimationState* animation = party.GetAnimation(name);
    if (animation == nullptr)
        return false;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    try
    {
        animation->SetLoop(loop);
        animation->Start();
        return true;
    }
    catch (const Core::CCoreException&)
    {
        // An animation the graphics refuse plays as none.
        return false;
    }
}

void StopPartyAnimation(IPartyUnit& party, const std::string& name)
{
    if (name.empty())
        return;
    TorvaneApi::IAnimationState* animation = party.GetAnimation(name);
    if (animation == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    try
    {
        animation->Stop();
    }
    catch (const Core::CCoreException&)
    {
    }
}

void ClearPartyStates(CBaseUnit& unit)
{
    // The slots are plain pointers to states released here, so they are cleared straight after and
    // nothing can reach a deleted state through them.
    unit.ReleaseStates();
    for (CBaseUnitState** state :
         {&unit.MovementState, &unit.IdleState, &unit.WalkState, &unit.RunState, &unit.SprintState, &unit.StrafeState,
          &unit.RotateState, &unit.AttackState, &unit.HitObstacleState, &unit.TakeHitState, &unit.PickupItemState,
          &unit.ThrowGrenadeState, &unit.ThrowFlareState, &unit.PlantMineState, &unit.EnterVehicleState,
          &unit.LeaveVehicleState, &unit.SpawnState, &unit.CarryTeammateState, &unit.TauntState, &unit.FaintState})
        *state = nullptr;
}

float TurnPartyUnitTowards(CBaseUnit& unit, const TorvaneMath::CVector3& aim, int elapsedMilliseconds)
{
    const TorvaneMath::CVector3 from = unit.GetPosition();
    TorvaneMath::CVector3 way(aim.x - from.x, 0.0f, aim.z - from.z);
    // An aim almost on the unit has no usable direction; it counts as faced, with nothing left to
    // turn.
    if (way.Length() < 1e-4f)
        return 0.0f;
    TorvaneMath::CVector3 facing = unit.GetDirection();
    facing.y = 0.0f;
    if (facing.Length() < 1e-4f)
    {
        // A unit that never faced anywhere faces its aim at once.
        way.Normalise();
        unit.SetDirection(way);
        return 0.0f;
    }
    // The signed angle from the facing to the way, positive to the left
    // (Turn turns left for a positive rate).
    const float angle = std::atan2(facing.z * way.x - facing.x * way.z, facing.x * way.x + facing.z * way.z);
    // With no time elapsed nothing turns, and the division by the elapsed time below is never
    // reached.
    if (elapsedMilliseconds <= 0)
        return angle;
    // The turn is capped by what the rotation speed allows. At 2 radians a second over 50 ms the
    // reach is 0.1: an angle of -0.5 turns by -0.1 and returns -0.4, while an angle of 0.05 is
    // turned whole and returns 0.
    const float reach = unit.RotationSpeed * static_cast<float>(elapsedMilliseconds) * 0.001f;
    const float turn = std::abs(angle) <= reach ? angle : std::copysign(reach, angle);
    // Turn takes a rate per second, so the capped angle is converted back: -0.1 over 50 ms becomes
    // -2.
    unit.Turn(turn * 1000.0f / static_cast<float>(elapsedMilliseconds), elapsedMilliseconds);
    return angle - turn;
}

// --- going and turning -------------------------------------------------------------------

float CPartyGoingState::GetStepSpeed() const { return Running ? Owner->RunningSpeed : Owner->ForwardMovementSpeed; }

void CPartyGoingState::Update(int elapsedMilliseconds)
{
    CPartyPlainState::Update(elapsedMilliseconds);
    if (Active)
        Owner->StepForward(GetStepSpeed(), elapsedMilliseconds);
}

// Used by the movement state in place of Update, so that a long frame cannot carry the unit past
// its aim. A zero, negative or NaN limit gives no step.
void CPartyGoingState::StepAtMost(int elapsedMilliseconds, float most)
{
    CPartyPlainState::Update(elapsedMilliseconds);
    if (!Active || elapsedMilliseconds <= 0 || !(most > 0.0f))
        return;
    // The last step of a leg ends on its point, not past it.
    const float speed = GetStepSpeed();
    // The step is shortened by lowering the speed. At 4 metres a second over 100 ms the unit would
    // go 0.4; with 0.1 left the speed becomes 1, which ends on the point.
    const float seconds = static_cast<float>(elapsedMilliseconds) * 0.001f;
    Owner->StepForward(speed * seconds > most ? most / seconds : speed, elapsedMilliseconds);
}

bool CPartyEnterVehicleState::Enter(Core::CLogicState* previous)
{
    TPartyPassingState::Enter(previous);
    // A unit already seated is not boarded a second time, and without a named vehicle entering
    // does nothing more.
    if (Vehicle != nullptr && Owner->Vehicle == nullptr)
        Owner->BoardVehicle(Vehicle);
    return true;
}

bool CPartyLeaveVehicleState::Enter(Core::CLogicState* previous)
{
    TPartyPassingState::Enter(previous);
    if (Owner->Vehicle != nullptr)
        Owner->GetOutOfVehicle();
    return true;
}

void CPartyAimRotateState::Update(int elapsedMilliseconds)
{
    // Without an aim the rotation is the unit base's: by direction and amount.
    if (!Active)
        return;
    // A target actor takes precedence over an amount; the aim point counts only when there is
    // neither.
    if (TargetActor == nullptr && Amount != 0.0f)
    {
        TPartyState::Update(elapsedMilliseconds);
        return;
    }
    // Goes past the rotate kind's own update, used in the branch above, so the turn towards the
    // aim is made once, below.
    CBaseUnitState::Update(elapsedMilliseconds);
    Remaining = TurnPartyUnitTowards(*Owner, TargetActor != nullptr ? TargetActor->GetPosition() : AimPoint,
                                     elapsedMilliseconds);
}

void SendPartyUnitTo(CBaseUnit& unit, CBaseUnitState* CBaseUnit::*going, const TorvaneMath::CVector3& position)
{
    auto* goingState = dynamic_cast<CPartyGoingState*>(unit.*going);
    if (goingState == nullptr || unit.MovementState == nullptr)
        return;
    // The destination is written before the machine moves, so the first movement update already
    // heads for the new point.
    goingState->Destination = position;
    goingState->SetActive(true);
    // A unit already in movement is not entered again, so Enter cannot clear the arrival flag; it
    // is cleared here, or the unit would stay where it last arrived.
    if (unit.GetCurrentState() != unit.MovementState)
        unit.MoveToState(unit.MovementState);
    else if (auto* movement = dynamic_cast<CPartyMovementState*>(unit.MovementState))
        movement->Arrived = false;
}

bool CPartyMovementState::Enter(Core::CLogicState* previous)
{
    Arrived = false;
    return TPartyState::Enter(previous);
}

void CPartyMovementState::Update(int elapsedMilliseconds)
{
    elapsedTime += elapsedMilliseconds;
    auto* goingState = dynamic_cast<CPartyGoingState*>(Owner->*going);
    auto* rotate = dynamic_cast<CPartyAimRotateState*>(Owner->RotateState);
    // The other linked states (throwing, planting) run as they are.
    for (Core::CLogicState* child : linkedStates)
        if (child != goingState && child != rotate)
            child->Update(elapsedMilliseconds);
    if (goingState == nullptr || Arrived)
        return;
    auto* unit = dynamic_cast<CAIUnit*>(Owner);
    const TorvaneMath::CVector3 at = Owner->GetPosition();
    const TorvaneMath::CVector3 goal = goingState->Destination;
    if (PartyGroundDistance(at, goal) <= StopDistance)
    {
        Arrived = true;
        // Disarming the going state also ends its animation, and the flag set above lets Check
        // report the end of the way.
        goingState->SetActive(false);
        if (rotate != nullptr)
            rotate->SetActive(false);
        return;
    }
    // Armed before the turn, so the going animation shows even while the unit is still turning on
    // the spot.
    goingState->SetActive(true);
    // Path points already reached (or reached by this update's step) are dropped.
    const float step = elapsedMilliseconds > 0
                           ? goingState->GetStepSpeed() * static_cast<float>(elapsedMilliseconds) * 0.001f
                           : 0.0f;
    TorvaneMath::CVector3 aim = goal;
    // The larger of the two distances counts as reached. With an arrival distance of 0.5 and a
    // step of 0.6, points within 0.6 are dropped, so a fast unit does not turn back for a point it
    // would overrun.
    if (unit != nullptr && unit->CurrentCommand != nullptr)
        aim = unit->CurrentCommand->TrimPath(at, std::max(unit->ArrivalDistance, step), goal);
    float off = 0.0f;
    if (rotate != nullptr)
    {
        // A leftover target or amount would win over the aim point in the rotate state's update,
        // so both are cleared first.
        rotate->TargetActor = nullptr;
        rotate->Amount = 0.0f;
        rotate->AimPoint = aim;
        rotate->SetActive(true);
        rotate->Update(elapsedMilliseconds);
        off = rotate->Remaining;
    }
    else
        off = TurnPartyUnitTowards(*Owner, aim, elapsedMilliseconds);
    // Beyond about 46 degrees off the way the unit only turns, which keeps it from walking wide
    // arcs.
    if (std::abs(off) <= kStepAngle)
        goingState->StepAtMost(elapsedMilliseconds, PartyGroundDistance(at, aim));
}

}
