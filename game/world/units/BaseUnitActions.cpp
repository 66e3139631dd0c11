// The unit base's actions: what arms, disarms and switches its states for
// moving, throwing and planting, carrying, containers and vehicles, and the
// steps the moving states take. The vehicles keep their seats and the
// pickable units and their containers their hold on each other
// (world/Vehicle.h, world/PickableMapObjects.h); the units only ask them.

#include "game/world/units/BaseUnit.h"

#include "game/base/CurrentScene.h"
#include "game/world/ai/PathFindingDataSource.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/world/units/BaseUnitState.h"
#include "game/world/units/TemplateRole.h"
#include "game/world/units/UnitScene.h"
#include "game/world/things/PickableMapObjects.h"
#include "game/world/things/PickableUnitContainer.h"
#include "game/world/things/Vehicle.h"

#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Quaternion.h>

#include <vector>

namespace Ashgrave
{

namespace
{

/// Half the aiming cone of an attack without a chosen target: cos 30°.
const float kAimCosine = 0.866f;
/// Closer than this (metres), a unit counts as ahead whichever way one faces.
const float kAimCloseRange = 0.1f;
/// Where a passenger gets out: this far on x and on z from the vehicle,
/// at the nearest free place within kVehicleExitRadius.
const float kVehicleExitOffset = 2.0f;
const float kVehicleExitRadius = 5.0f;

/// A free place on the scene's path grid for the unit beside its vehicle;
/// false without a vehicle, a path grid or a free place.
bool FindVehicleExit(const CBaseUnit& unit, TorvaneMath::CVector3& spot)
{
    if (unit.Vehicle == nullptr)
        return false;
    IUnitScene* scene = CurrentScene().GetUnitScene();
    CPathFindingDataSource* grid = scene != nullptr ? scene->GetPathGrid() : nullptr;
    if (grid == nullptr)
        return false;
    // The search starts from the vehicle's x and z with the height set to 0: a vehicle at (10, 3,
    // 4) is searched around (12, 0, 6). The unit's own footprint goes along with it, so a free
    // place is one that fits this unit.
    const TorvaneMath::CVector3 at = unit.Vehicle->GetPosition();
    return grid->FindFreeCellNear(TorvaneMath::CVector3(at.x + kVehicleExitOffset, 0.0f, at.z + kVehicleExitOffset),
                                  kVehicleExitRadius, unit.FootprintWidth, unit.FootprintDepth, spot);
}

}

// Armed is not the same as current. A state can be armed while another one is current, as a throw
// begun during movement is. A missing state counts as not armed, so unit kinds built without some
// states can still ask about them.
bool CBaseUnit::Armed(const CBaseUnitState* state) { return state != nullptr && state->IsActive(); }

// A null state is ignored and the current state stays, which lets callers pass IdleState or
// MovementState without checking that the unit has one.
void CBaseUnit::SwitchTo(CBaseUnitState* state)
{
    if (state != nullptr)
        MoveToState(state);
}

// --- queries ------------------------------------------------------------------------

bool CBaseUnit::CanGoIdle() const { return !Armed(RotateState) && CanGoIdleIgnoringRotation(); }

bool CBaseUnit::CanGoIdleIgnoringRotation() const
{
    return !Armed(ThrowGrenadeState) && !Armed(ThrowFlareState) && !Armed(WalkState) && !Armed(StrafeState) &&
           !Armed(SprintState) && !Armed(RunState) && !Armed(AttackState);
}

// Walking and strafing do not stand in the way here, unlike in CanGoIdleIgnoringRotation: a unit
// may carry while it walks, and NotifyCarrier keeps the carry state informed of it.
bool CBaseUnit::CanStartCarrying() const
{
    return !Armed(ThrowGrenadeState) && !Armed(ThrowFlareState) && !Armed(SprintState) && !Armed(RunState) &&
           !Armed(AttackState);
}

bool CBaseUnit::CanRun() { return RunAllowed && CanSprint(); }

bool CBaseUnit::CanSprint()
{
    const CRPGAttribute* encumbrance = Attribute(RPG_ENCUMBRANCE);
    const CRPGAttribute* stamina = Attribute(RPG_STAMINA);
    // A load equal to the limit still passes: 40 of 40 may sprint, 41 of 40 may not. Stamina must
    // be above zero, and a unit lacking either attribute is refused. CanRun asks this too, so the
    // same limits hold for running.
    return encumbrance != nullptr && stamina != nullptr && encumbrance->maximum >= encumbrance->current &&
           stamina->current > 0.0f && !IsCarrying();
}

bool CBaseUnit::IsSprinting() const { return Armed(SprintState); }

bool CBaseUnit::IsInRunState() const { return Armed(RunState); }

bool CBaseUnit::IsWalking() const { return Armed(WalkState); }

bool CBaseUnit::IsMovingForward() const
{
    return (IsWalking() && WalkState->Direction) || IsInRunState() || IsSprinting();
}

// Both halves are needed: the spawn state must be armed and also be the one the unit is in, since
// an armed state need not be current.
bool CBaseUnit::IsSpawning() const { return Armed(SpawnState) && GetCurrentState() == SpawnState; }

bool CBaseUnit::HasNormalLook() const { return !Invisible; }

// --- the base's own actions -----------------------------------------------------------

void CBaseUnit::StopRunning()
{
    if (HitObstacleState == nullptr)
        return;
    // Drops a pending resume, so that ResumeAfterObstacle takes its default branch instead of
    // setting the unit running again.
    HitObstacleState->ResumeMode = -1;
    if (Armed(RunState))
    {
        // StartRunning disarmed the walk when the run began, so the walk is armed again here; the
        // unit slows to a walk rather than being left with no pace armed.
        RunState->SetActive(false);
        if (WalkState != nullptr)
            WalkState->SetActive(true);
    }
}

void CBaseUnit::StopSprinting()
{
    if (HitObstacleState == nullptr)
        return;
    HitObstacleState->ResumeMode = -1;
    if (Armed(SprintState))
    {
        SprintState->SetActive(false);
        if (WalkState != nullptr)
            WalkState->SetActive(true);
    }
}

void CBaseUnit::StartAttack()
{
    if (IsCarrying() || IsSprinting() || AttackState == nullptr)
        return;
    // The attack is armed but not made current. The unit goes to the movement state instead, so
    // attacking can go together with walking or turning.
    AttackState->SetActive(true);
    if (MovementState != nullptr && GetCurrentState() != MovementState)
        SwitchTo(MovementState);
}

void CBaseUnit::StopAttack()
{
    if (AttackState == nullptr)
        return;
    // Must come before the question below: an armed attack makes CanGoIdle false, and the unit
    // would not return to idle.
    AttackState->SetActive(false);
    if (CanGoIdle() && IdleState != nullptr && GetCurrentState() != IdleState)
        SwitchTo(IdleState);
}

CBaseUnit* CBaseUnit::FindTargetAhead(float reach)
{
    // Written as a negated comparison so that a reach that is not a number is refused along with
    // zero and negative ones.
    if (!(reach > 0.0f))
        return nullptr;
    std::vector<CBaseUnit*> near;
    const TorvaneMath::CVector3 from = GetPosition();
    Scene().FindUnitsNear(from, reach, near);
    TorvaneMath::CVector3 facing = GetDirection();
    // Aiming is judged on the ground plane, so differences in height do not matter. A unit facing
    // straight up or down has no level facing left and finds no target.
    facing.y = 0.0f;
    if (facing.Normalise() <= 0.0f)
        return nullptr;
    CBaseUnit* nearest = nullptr;
    // Starting at the reach also bounds the level distance of whatever the scene returns. Of two
    // units equally far away, the later one in the list wins, because the comparison below accepts
    // equality.
    float nearestDistance = reach;
    for (CBaseUnit* unit : near)
    {
        if (unit == this || unit == nullptr || unit->IsDown() || unit->IsDead())
            continue;
        TorvaneMath::CVector3 way = unit->GetPosition() - from;
        way.y = 0.0f;
        // Scaling the cosine by the distance avoids normalising the way. Facing (0, 0, 1), a unit
        // at (4, 0, 8) is 8.94 away and needs 7.75; its product is 8, so it is ahead. One at (5,
        // 0, 8) is 9.43 away and needs 8.17, so it is not.
        const float distance = way.Length();
        // A unit standing where this one stands is ahead whichever way it faces.
        const bool ahead = distance < kAimCloseRange || facing.DotProduct(way) >= kAimCosine * distance;
        if (ahead && distance <= nearestDistance)
        {
            nearest = unit;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void CBaseUnit::EnterVehicle(CBaseUnit* vehicle)
{
    if (IsCarrying())
        return;
    StopWalking();
    if (EnterVehicleState == nullptr)
        return;
    // Set before the switch, so that the state already knows its vehicle when it becomes current.
    EnterVehicleState->Vehicle = vehicle;
    SwitchTo(EnterVehicleState);
}

void CBaseUnit::LeaveVehicle()
{
    // Without a free place beside the vehicle the unit stays seated.
    TorvaneMath::CVector3 spot;
    // The place found here is thrown away; the search serves as a check before the leaving state
    // begins. GetOutOfVehicle searches again, as the surroundings may have changed by then.
    if (LeaveVehicleState == nullptr || !FindVehicleExit(*this, spot))
        return;
    SwitchTo(LeaveVehicleState);
}

void CBaseUnit::StartCarrying()
{
    if (IsInRunState() || IsSprinting() || CarryTeammateState == nullptr || Armed(CarryTeammateState))
        return;
    // A unit that is walking or strafing gets the carry state armed and stays in its present
    // state; an idle one also switches to it.
    CarryTeammateState->SetActive(true);
    if (IdleState != nullptr && GetCurrentState() == IdleState)
        SwitchTo(CarryTeammateState);
}

void CBaseUnit::StopCarrying()
{
    if (!Armed(CarryTeammateState))
        return;
    // CanGoIdle does not look at the carry state, so its still being armed does not block the
    // switch. A unit that is walking keeps its current state and merely loses the carry mark
    // below.
    if (CanGoIdle())
        SwitchTo(IdleState);
    CarryTeammateState->SetActive(false);
}

void CBaseUnit::BoardVehicle(CBaseUnit* vehicle)
{
    // Only a vehicle has seats; a full one leaves the unit where it is.
    auto* seats = dynamic_cast<CVehicle*>(vehicle);
    if (seats == nullptr || !seats->HasFreeSeat() || !seats->AddPassenger(this))
        return;
    // Hidden only after the seat is taken; otherwise a unit refused by a full vehicle would vanish
    // while still standing outside.
    SetVisible(false);
}

void CBaseUnit::StopAllActions(bool dropCarried)
{
    if (dropCarried && IsCarrying())
        DropCarriedActor();
    // Ending a sprint or a run leaves the walk armed in its place; StopWalking then clears that as
    // well.
    StopSprinting();
    StopRunning();
    StopWalking();
    StopStrafing();
    StopAttack();
    StopRadioTalk();
    StopThrowingFlare();
    StopThrowingGrenade();
}

void CBaseUnit::ForgetPickupTarget(TorvaneApi::IActor* item)
{
    // The comparison keeps a newer target: if the unit has since turned to another item,
    // forgetting the old one must not cancel it.
    if (PickupItemState != nullptr && PickupItemState->PickupTarget == item)
        PickupItemState->PickupTarget = nullptr;
}

void CBaseUnit::UpdateCarriedActor(int)
{
    if (IsCarrying())
        CarriedActor->SetPosition(GetPosition());
}

void CBaseUnit::UseContainer(TorvaneApi::IActor* container)
{
    if (auto* holder = dynamic_cast<CPickableUnitContainer*>(container))
        holder->Use();
}

void CBaseUnit::SetTargetActor(TorvaneApi::IActor* actor)
{
    for (CBaseUnitState* state :
         {WalkState, RunState, SprintState, StrafeState, RotateState, AttackState, HitObstacleState})
        if (state != nullptr)
            state->TargetActor = actor;
}

// --- movement ------------------------------------------------------------------------------

void CBaseUnit::NotifyCarrier(bool moving)
{
    if (!IsCarrying() || CarryTeammateState == nullptr)
        return;
    if (moving)
        CarryTeammateState->OnCarrierMoving();
    else
        CarryTeammateState->OnCarrierStopped();
}

void CBaseUnit::SwitchToUnlessCurrent(CBaseUnitState* state)
{
    if (state != nullptr && GetCurrentState() != state)
        SwitchTo(state);
}

void CBaseUnit::StartWalking(bool forward)
{
    // Every unit kind that walks builds a walk state; one without it stands.
    if (WalkState == nullptr || WalkState->IsActive())
        return;
    // Reached only when the walk is not yet armed. A unit walking forward that is told to walk
    // backward keeps going forward until its walk has been stopped.
    WalkState->Direction = forward;
    WalkState->SetActive(true);
    if (IsCarrying())
        NotifyCarrier(true);
    SwitchToUnlessCurrent(MovementState);
}

void CBaseUnit::StartStrafing(bool side)
{
    if (StrafeState == nullptr || StrafeState->IsActive())
        return;
    StrafeState->Direction = side;
    StrafeState->SetActive(true);
    if (IsCarrying())
        NotifyCarrier(true);
    SwitchToUnlessCurrent(MovementState);
}

void CBaseUnit::StartRotating(bool turnLeft, float amount)
{
    if (RotateState == nullptr)
        return;
    // Unlike the walk, a rotation already under way takes the new direction and amount at once.
    RotateState->Direction = turnLeft;
    RotateState->Amount = amount;
    RotateState->SetActive(true);
    // The rotation stays armed, but the obstacle state remains current. Switching to movement here
    // would break off the stop before ResumeAfterObstacle has restored the earlier pace.
    if (HitObstacleState != nullptr && GetCurrentState() == HitObstacleState)
        return;
    SwitchToUnlessCurrent(MovementState);
}

void CBaseUnit::StartRunning()
{
    if (RunState == nullptr || !CanRun() || RunState->IsActive())
        return;
    // A run grows out of a forward walk, so a caller must start the walk first. The check also
    // guarantees that WalkState exists for the lines below.
    if (!IsWalking() || !WalkState->Direction || Armed(StrafeState))
        return;
    RunState->SetActive(true);
    WalkState->SetActive(false);
    SwitchToUnlessCurrent(MovementState);
}

void CBaseUnit::StartSprinting()
{
    if (SprintState == nullptr || !CanSprint() || SprintState->IsActive())
        return;
    // A run gives way to a sprint: moving forward is enough.
    if (!IsMovingForward() || Armed(StrafeState))
        return;
    // Of the three paces, only the sprint is left armed after this, whichever of the others it
    // replaces.
    SprintState->SetActive(true);
    if (Armed(WalkState))
        WalkState->SetActive(false);
    if (Armed(RunState))
        RunState->SetActive(false);
    SwitchToUnlessCurrent(MovementState);
}

void CBaseUnit::StopRotating()
{
    if (RotateState == nullptr)
        return;
    // Disarmed first, because CanGoIdle refuses while a rotation is armed. A unit that is down is
    // not sent to idle below.
    RotateState->SetActive(false);
    if (GetCurrentState() != IdleState && CanGoIdle() && !Down)
        SwitchTo(IdleState);
}

void CBaseUnit::StopStrafing()
{
    if (StrafeState == nullptr)
        return;
    StrafeState->SetActive(false);
    if (IsCarrying() && IsWalking())
        NotifyCarrier(true);
    if (CanGoIdle())
        SwitchToUnlessCurrent(IdleState);
}

void CBaseUnit::StopWalking()
{
    // Only units of the full movement set stop this way; the others keep
    // walking until their own kind stops them.
    if (SprintState == nullptr)
        return;
    // StopAtObstacle disarms run and sprint, so a unit waiting at an obstacle reaches the last
    // branch, where its pending resume is dropped. A sprinter that stopped with mode 2 and is then
    // told to stop walking will not sprint off again.
    if (SprintState->IsActive())
        SprintState->SetActive(false);
    else if (Armed(RunState))
        RunState->SetActive(false);
    else if (HitObstacleState != nullptr)
        HitObstacleState->ResumeMode = -1;
    if (WalkState != nullptr)
        WalkState->SetActive(false);
    if (IsCarrying() && !IsWalking())
        NotifyCarrier(false);
    if (CanGoIdle())
        SwitchToUnlessCurrent(IdleState);
}

void CBaseUnit::StopAtObstacle()
{
    if (HitObstacleState == nullptr)
        return;
    // Read before anything is disarmed, since the resume mode further down is derived from both.
    const bool wasRunning = Armed(RunState);
    const bool wasSprinting = Armed(SprintState);
    if (wasRunning || wasSprinting)
    {
        // Running and sprinting can only begin from forward movement, so forward is the direction
        // to go back to; otherwise the walk's own direction is kept.
        HitObstacleState->ResumeDirection = true;
        if (wasRunning)
            RunState->SetActive(false);
        if (wasSprinting)
            SprintState->SetActive(false);
    }
    else
        HitObstacleState->ResumeDirection = WalkState != nullptr && WalkState->Direction;
    if (WalkState != nullptr)
        WalkState->SetActive(false);
    HitObstacleState->SetActive(true);
    // Mode 0 resumes a walk, 1 a run and 2 a sprint, with the sprint winning if both were armed;
    // -1 means there is nothing to resume.
    HitObstacleState->ResumeMode = wasSprinting ? 2 : (wasRunning ? 1 : 0);
    SwitchTo(HitObstacleState);
}

void CBaseUnit::ResumeAfterObstacle()
{
    if (HitObstacleState == nullptr)
        return;
    HitObstacleState->SetActive(false);
    const bool forward = HitObstacleState->ResumeDirection;
    switch (HitObstacleState->ResumeMode)
    {
    case 0:
        StartWalking(forward);
        break;
    case 1:
        // The walk has to come first, because StartRunning and StartSprinting refuse a unit that
        // is not moving forward. If the faster pace is refused, for example because stamina has
        // run out, the unit carries on walking.
        StartWalking(forward);
        StartRunning();
        break;
    case 2:
        StartWalking(forward);
        StartSprinting();
        break;
    default:
        if (CanGoIdle())
            SwitchTo(IdleState);
        break;
    }
    // Uses up the stored pace, so a second call without a new obstacle does not set the unit
    // moving again.
    HitObstacleState->ResumeMode = -1;
}

void CBaseUnit::StepForward(float speed, int elapsedMilliseconds)
{
    if (elapsedMilliseconds <= 0 || speed == 0.0f)
        return;
    const TorvaneMath::CVector3 facing = GetDirection();
    StepAlong(GetPosition(), facing, speed, elapsedMilliseconds);
}

void CBaseUnit::StepAlong(const TorvaneMath::CVector3& from, const TorvaneMath::CVector3& facing, float speed,
                          int elapsedMilliseconds)
{
    if (elapsedMilliseconds <= 0 || speed == 0.0f)
        return;
    // The speed is per second and the time in milliseconds: 3.0 over 16 ms gives a step of 0.048.
    // A negative speed steps backward. The step is measured from the position passed in, so an
    // outdated one would pull the unit back.
    const float distance = speed * static_cast<float>(elapsedMilliseconds) * 0.001f;
    StepTo(from + facing * distance);
}

void CBaseUnit::StepSideways(float speed, int elapsedMilliseconds)
{
    if (elapsedMilliseconds <= 0 || speed == 0.0f)
        return;
    const float distance = speed * static_cast<float>(elapsedMilliseconds) * 0.001f;
    // Facing (0, 0, -1) gives (1, 0, 0). The result is level whatever the pitch, but it is shorter
    // than one when the unit looks up or down; without normalising, such a unit would sidestep
    // more slowly. A negative speed goes to the other side.
    TorvaneMath::CVector3 right = GetDirection().CrossProduct(TorvaneMath::CVector3(0.0f, 1.0f, 0.0f));
    right.Normalise();
    StepTo(GetPosition() + right * distance);
}

void CBaseUnit::StepTo(const TorvaneMath::CVector3& target)
{
    MoveTo(target);
    // A step the unit took (MoveTo may refuse one) carries its body.
    if (position == target)
        CarryBodyNode(target);
}

void CBaseUnit::CarryBodyNode(const TorvaneMath::CVector3& where)
{
    // A body node that the scene did not make placeable does not follow the
    // actor by itself.
    if (NodeComponent != nullptr && !NodeComponent->GetPlaceable())
        NodeComponent->SetPosition(where);
}

void CBaseUnit::Turn(float radiansPerSecond, int elapsedMilliseconds)
{
    if (elapsedMilliseconds <= 0 || radiansPerSecond == 0.0f)
        return;
    // In radians: 1.5 per second over 20 ms turns the unit by 0.03. A negative rate turns it the
    // other way.
    const float angle = radiansPerSecond * static_cast<float>(elapsedMilliseconds) * 0.001f;
    const TorvaneMath::CQuaternion turn(TorvaneMath::CRadian(angle), TorvaneMath::CVector3(0.0f, 1.0f, 0.0f));
    if (NodeComponent == nullptr)
    {
        // Without a body the facing is the actor's own direction.
        SetOrientation(turn * orientation);
        TorvaneMath::CVector3 facing = turn * direction;
        // Keeps rounding from many small turns from slowly changing the length of the facing.
        facing.Normalise();
        CActor::SetDirection(facing);
        return;
    }
    TurnNode(turn);
}

void CBaseUnit::TurnNode(const TorvaneMath::CQuaternion& turn)
{
    // Needs a node component; both callers handle the case without one beforehand. The turn stands
    // on the left so that it acts about the world's vertical and not about the body's own tilted
    // axis.
    const TorvaneMath::CQuaternion turned = turn * NodeComponent->GetOrientation();
    SetOrientation(turned);
    if (!NodeComponent->GetPlaceable())
        NodeComponent->SetOrientation(turned);
}

void CBaseUnit::TurnBy(const TorvaneMath::CQuaternion& turn, TorvaneMath::CVector3& facing)
{
    // The turn is about the world's vertical, so it turns the facing as it
    // turns the body: the facing after needs no reading back from the node.
    facing = turn * facing;
    facing.Normalise();
    if (NodeComponent == nullptr)
    {
        SetOrientation(turn * orientation);
        CActor::SetDirection(facing);
        return;
    }
    TurnNode(turn);
    // As GetDirection would leave it once it read the node.
    direction = facing;
}

void CBaseUnit::AddRunAndSprintStates()
{
    // Safe to repeat, since a state already present is not built again. Having a sprint state also
    // changes how the unit stops: StopWalking does nothing for units without one.
    if (MovementState == nullptr)
        return;
    if (RunState == nullptr)
    {
        auto* run = new CBaseUnitRunState(this);
        // A state that AddState refuses still belongs to this method and is deleted, and the
        // member stays null, so the unit simply cannot run.
        if (AddState(run))
            RunState = run;
        else
            delete run;
    }
    if (SprintState == nullptr)
    {
        auto* sprint = new CBaseUnitSprintState(this);
        if (AddState(sprint))
            SprintState = sprint;
        else
            delete sprint;
    }
}

// --- throwing and planting --------------------------------------------------------------------

void CBaseUnit::StartThrowing(CBaseUnitState* state)
{
    if (state == nullptr || IsCarrying() || GetCurrentState() == state)
        return;
    // A moving unit gets the throw armed and stays in its movement state; any other unit switches
    // to the throw itself. StopThrowing handles the same two cases.
    state->SetActive(true);
    if (MovementState != nullptr && GetCurrentState() == MovementState)
        return;
    SwitchTo(state);
}

void CBaseUnit::StartThrowingGrenade() { StartThrowing(ThrowGrenadeState); }

void CBaseUnit::StartThrowingFlare() { StartThrowing(ThrowFlareState); }

void CBaseUnit::StartPlantingMine() { StartThrowing(PlantMineState); }

// With askIdle, another armed state such as an attack can keep the unit from going idle, as for
// grenades. Without it, as for flares and mines, the unit goes idle whatever else is armed.
void CBaseUnit::StopThrowing(CBaseUnitState* state, bool askIdle)
{
    if (state == nullptr)
        return;
    if (GetCurrentState() == state)
    {
        // Disarmed first: a throw that is still armed would keep the unit
        // from going idle, leaving it in a throw that has ended.
        state->SetActive(false);
        if (!askIdle || CanGoIdle())
            SwitchTo(IdleState);
    }
    else if (MovementState != nullptr && GetCurrentState() == MovementState)
        state->SetActive(false);
}

void CBaseUnit::StopThrowingGrenade() { StopThrowing(ThrowGrenadeState, true); }

void CBaseUnit::StopThrowingFlare() { StopThrowing(ThrowFlareState, false); }

void CBaseUnit::StopPlantingMine() { StopThrowing(PlantMineState, false); }

// --- carrying and containers ---------------------------------------------------------------------

void CBaseUnit::CarryActor(TorvaneApi::IActor* actor)
{
    // What is already carried is not replaced; it has to be dropped first.
    if (actor == nullptr || IsCarrying() || !CanStartCarrying())
        return;
    CarriedActor = actor;
    if (auto* pickable = dynamic_cast<CPickableUnit*>(actor))
        pickable->AttachToCarrier(this);
    StartCarrying();
    ShowWeapon(false);
    // Other kinds of actor are carried without an event.
    if (actor->GetTypeName() == "PickableUnit")
    {
        // The event lives on the stack and is handed over by address, so it is valid only until
        // this block ends.
        const CGameEvent pickup = CGameEvent::TwoTexts(kPickupTeammateEvent, std::string(), actor->GetName());
        RpgGame().DispatchGameEvent(&pickup);
    }
}

void CBaseUnit::DropCarriedActor()
{
    if (!IsCarrying())
        return;
    ShowWeapon(true);
    // The actor must be detached before the pointer is cleared, as the pointer is the way to reach
    // it here.
    if (auto* pickable = dynamic_cast<CPickableUnit*>(CarriedActor))
        pickable->DetachFromCarrier();
    CarriedActor = nullptr;
    StopCarrying();
}

void CBaseUnit::PairWithContainer(CBaseUnit* unit, TorvaneApi::IActor* container)
{
    if (unit == nullptr || container == nullptr)
        return;
    if (GetTemplateRole(*unit) != GetTemplateRole(*container))
        return;
    // The container tells the unit it holds it.
    auto* holder = dynamic_cast<CPickableUnitContainer*>(container);
    auto* pickable = dynamic_cast<CPickableUnit*>(unit);
    if (holder != nullptr && pickable != nullptr)
        holder->SetCarriedUnit(pickable);
}

void CBaseUnit::TakeFromContainer(TorvaneApi::IActor* container)
{
    auto* holder = dynamic_cast<CPickableUnitContainer*>(container);
    CPickableUnit* held = holder != nullptr ? holder->GetCarriedUnit() : nullptr;
    // The conditions of CarryActor are asked here in advance. If it refused after the container
    // had been emptied, the unit would be held by neither.
    if (held == nullptr || IsCarrying() || !CanStartCarrying())
        return;
    holder->SetCarriedUnit(nullptr);
    CarryActor(held);
}

// --- vehicles ----------------------------------------------------------------------------------

void CBaseUnit::GetOutOfVehicle()
{
    TorvaneMath::CVector3 spot;
    // Success also means that Vehicle is not null. On failure nothing has changed yet, and the
    // unit keeps its seat.
    if (!FindVehicleExit(*this, spot))
        return;
    if (auto* seats = dynamic_cast<CVehicle*>(Vehicle))
        seats->RemovePassenger(this);
    SetPosition(spot);
    if (MeshComponent != nullptr)
        MeshComponent->SetVisible(true);
    // Cleared last, because both the search for a place and the freeing of the seat go through it.
    Vehicle = nullptr;
}

}
