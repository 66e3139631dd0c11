// The unit base's actions: what arms, disarms and switches its states. The
// moves themselves (walking, turning, throwing, vehicles, weapons, the
// lantern and invisibility) belong to the movement rules of each unit kind;
// the base says once that they are not in the game yet and does nothing.

#include "game/units/BaseUnit.h"

#include "game/units/BaseUnitState.h"

namespace Ashgrave
{

namespace
{

// Shared by the placeholder actions below, so that they all report the same absent part.
const char* const kMovementRules = "the units' movement rules";

}

// A state the unit does not have counts as disarmed, so callers may pass a null member. Armed does
// not mean current: StartAttack arms the attack state yet moves the machine to the movement state.
bool CBaseUnit::Armed(const CBaseUnitState* state) { return state != nullptr && state->IsActive(); }

// With a null state the machine stays in the state it is in.
void CBaseUnit::SwitchTo(CBaseUnitState* state)
{
    if (state != nullptr)
        MoveToState(state);
}

// --- queries ------------------------------------------------------------------------

bool CBaseUnit::CanGoIdle() const { return !Armed(RotateState) && CanGoIdleIgnoringRotation(); }

// Differs from CanGoIdle only in rotation: with just the rotate state armed, this answers true and
// CanGoIdle false.
bool CBaseUnit::CanGoIdleIgnoringRotation() const
{
    return !Armed(ThrowGrenadeState) && !Armed(ThrowFlareState) && !Armed(WalkState) && !Armed(StrafeState) &&
           !Armed(SprintState) && !Armed(RunState) && !Armed(AttackState);
}

// Walking, strafing and turning do not stand in the way here, while a throw, a sprint, a run or an
// attack does.
bool CBaseUnit::CanStartCarrying() const
{
    return !Armed(ThrowGrenadeState) && !Armed(ThrowFlareState) && !Armed(SprintState) && !Armed(RunState) &&
           !Armed(AttackState);
}

// Running shares the sprint's conditions, so an overloaded, exhausted or carrying unit can do
// neither.
bool CBaseUnit::CanRun() { return RunAllowed && CanSprint(); }

bool CBaseUnit::CanSprint()
{
    const CRPGAttribute* encumbrance = Attribute(RPG_ENCUMBRANCE);
    const CRPGAttribute* stamina = Attribute(RPG_STAMINA);
    // A unit lacking either attribute cannot sprint. A load equal to the maximum still passes (50
    // of 50 does, 51 of 50 does not), but stamina must be strictly above zero.
    return encumbrance != nullptr && stamina != nullptr && encumbrance->maximum >= encumbrance->current &&
           stamina->current > 0.0f && !IsCarrying();
}

bool CBaseUnit::IsSprinting() const { return Armed(SprintState); }

bool CBaseUnit::IsInRunState() const { return Armed(RunState); }

bool CBaseUnit::IsWalking() const { return Armed(WalkState); }

bool CBaseUnit::IsMovingForward() const
{
    // IsWalking comes first because it also rules out a null WalkState before Direction is read. A
    // backward walk (Direction false) does not count, nor does strafing; run and sprint count
    // whatever their Direction.
    return (IsWalking() && WalkState->Direction) || IsInRunState() || IsSprinting();
}

// The state must be armed and current. Armed also rejects a null SpawnState, which would otherwise
// equal a null current state.
bool CBaseUnit::IsSpawning() const { return Armed(SpawnState) && GetCurrentState() == SpawnState; }

bool CBaseUnit::HasNormalLook() const { return !Invisible; }

// --- the base's own actions -----------------------------------------------------------

void CBaseUnit::StopRunning()
{
    if (HitObstacleState == nullptr)
        return;
    // Cleared even when the run state is not armed, so that no interrupted movement stays recorded
    // for resuming after the stop.
    HitObstacleState->ResumeMode = -1;
    if (Armed(RunState))
    {
        // Ending a run falls back to a walk, not to standing; a full stop needs StopWalking
        // afterwards.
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
        // Falls back to walking as StopRunning does; the run state is not armed on the way down.
        SprintState->SetActive(false);
        if (WalkState != nullptr)
            WalkState->SetActive(true);
    }
}

void CBaseUnit::StartAttack()
{
    // A sprint blocks the attack but a plain run does not.
    if (IsCarrying() || IsSprinting() || AttackState == nullptr)
        return;
    AttackState->SetActive(true);
    // The attack state is only armed; the movement state is the one made current, and it is not
    // entered again if the unit is already in it.
    if (MovementState != nullptr && GetCurrentState() != MovementState)
        SwitchTo(MovementState);
}

void CBaseUnit::StopAttack()
{
    if (AttackState == nullptr)
        return;
    // Must come before CanGoIdle, which answers false while the attack state is armed and would
    // keep the unit from going idle.
    AttackState->SetActive(false);
    // A unit that still walks, strafes or turns stays in its current state, and one already idle
    // does not enter idle anew.
    if (CanGoIdle() && IdleState != nullptr && GetCurrentState() != IdleState)
        SwitchTo(IdleState);
}

void CBaseUnit::EnterVehicle(CBaseUnit* vehicle)
{
    if (IsCarrying())
        return;
    StopWalking();
    if (EnterVehicleState == nullptr)
        return;
    // Set before the switch, so the state already knows its vehicle when it becomes current.
    EnterVehicleState->Vehicle = vehicle;
    SwitchTo(EnterVehicleState);
}

void CBaseUnit::LeaveVehicle()
{
    // The free spot beside the vehicle comes from the path grid, which the
    // movement rules reach; without it there is nowhere to step out to.
    if (LeaveVehicleState == nullptr || Vehicle == nullptr)
        return;
    NoteAbsent(kMovementRules);
}

void CBaseUnit::StartCarrying()
{
    if (IsInRunState() || IsSprinting() || CarryTeammateState == nullptr || Armed(CarryTeammateState))
        return;
    CarryTeammateState->SetActive(true);
    // Carrying is armed in either case but becomes current only from idle; a walking unit keeps
    // its current state and carries alongside it.
    if (IdleState != nullptr && GetCurrentState() == IdleState)
        SwitchTo(CarryTeammateState);
}

void CBaseUnit::StopCarrying()
{
    if (!Armed(CarryTeammateState))
        return;
    // CanGoIdle does not look at the carry state, so it can be asked while that is still armed. If
    // it answers false, the machine stays where it is and only the arming ends.
    if (CanGoIdle())
        SwitchTo(IdleState);
    CarryTeammateState->SetActive(false);
}

void CBaseUnit::BoardVehicle(CBaseUnit* vehicle)
{
    // The seats are the vehicle kinds' business; the base vehicle has none.
    if (vehicle == nullptr)
        return;
    NoteAbsent("the vehicles' seats");
}

void CBaseUnit::StopAllActions(bool dropCarried)
{
    if (dropCarried && IsCarrying())
        DropCarriedActor();
    // The order matters: StopSprinting and StopRunning may arm the walk state, so StopWalking
    // follows them, and StopAttack comes after the walk and strafe stops because its CanGoIdle
    // test reads both states.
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
    // Only a matching target is cleared, so a pending pickup of another item survives. The pointer
    // is not owned and would dangle once its item is gone.
    if (PickupItemState != nullptr && PickupItemState->PickupTarget == item)
        PickupItemState->PickupTarget = nullptr;
}

void CBaseUnit::UpdateCarriedActor(int)
{
    // Puts the carried actor exactly at the carrier's position, without an offset, and leaves its
    // orientation alone. Relies on IsCarrying being true only while CarriedActor is set.
    if (IsCarrying())
        CarriedActor->SetPosition(GetPosition());
}

void CBaseUnit::UseContainer(TorvaneApi::IActor* container)
{
    if (container != nullptr)
        NoteAbsent("the containers");
}

void CBaseUnit::SetTargetActor(TorvaneApi::IActor* actor)
{
    // Each state keeps its own target pointer, so all seven are set together; passing null clears
    // them. States outside this list keep the target they had.
    for (CBaseUnitState* state :
         {WalkState, RunState, SprintState, StrafeState, RotateState, AttackState, HitObstacleState})
        if (state != nullptr)
            state->TargetActor = actor;
}

// --- the movement rules' actions --------------------------------------------------------

void CBaseUnit::StartRotating(bool, float) { NoteAbsent(kMovementRules); }
void CBaseUnit::StartWalking(bool) { NoteAbsent(kMovementRules); }
void CBaseUnit::StartRunning() { NoteAbsent(kMovementRules); }
void CBaseUnit::StartSprinting() { NoteAbsent(kMovementRules); }
void CBaseUnit::StartStrafing(bool) { NoteAbsent(kMovementRules); }
void CBaseUnit::StopRotating() { NoteAbsent(kMovementRules); }
void CBaseUnit::StopStrafing() { NoteAbsent(kMovementRules); }
void CBaseUnit::StopWalking() { NoteAbsent(kMovementRules); }
void CBaseUnit::StartThrowingGrenade() { NoteAbsent(kMovementRules); }
void CBaseUnit::StopThrowingGrenade() { NoteAbsent(kMovementRules); }
void CBaseUnit::StartThrowingFlare() { NoteAbsent(kMovementRules); }
void CBaseUnit::StopThrowingFlare() { NoteAbsent(kMovementRules); }
void CBaseUnit::StartPlantingMine() { NoteAbsent(kMovementRules); }
void CBaseUnit::StopPlantingMine() { NoteAbsent(kMovementRules); }
void CBaseUnit::StartRadioTalk() { NoteAbsent(kMovementRules); }
void CBaseUnit::StopRadioTalk() { NoteAbsent(kMovementRules); }
void CBaseUnit::GetOutOfVehicle() { NoteAbsent(kMovementRules); }
void CBaseUnit::EquipWeaponItem(TorvaneApi::IActor*) { NoteAbsent(kMovementRules); }
void CBaseUnit::CreateWeapon(TorvaneApi::IActor*, int, const std::string&, bool, const std::string&)
{
    NoteAbsent(kMovementRules);
}
void CBaseUnit::DropWeapon(bool) { NoteAbsent(kMovementRules); }
void CBaseUnit::DestroyWeapons() { NoteAbsent(kMovementRules); }
void CBaseUnit::CarryActor(TorvaneApi::IActor*) { NoteAbsent(kMovementRules); }
void CBaseUnit::DropCarriedActor() { NoteAbsent(kMovementRules); }
void CBaseUnit::PairWithContainer(CBaseUnit*, TorvaneApi::IActor*) { NoteAbsent(kMovementRules); }
void CBaseUnit::CreateLantern() { NoteAbsent(kMovementRules); }
void CBaseUnit::DestroyLantern() { NoteAbsent(kMovementRules); }
void CBaseUnit::SetInvisible(bool) { NoteAbsent(kMovementRules); }
// The one body in this section that reports nothing; SetInvisible above does the reporting.
void CBaseUnit::UpdateInvisibility(int) {}
// Leaves HitObstacleState alone, so ResumeMode and ResumeDirection keep their values.
void CBaseUnit::StopAtObstacle() { NoteAbsent(kMovementRules); }
void CBaseUnit::ResumeAfterObstacle() { NoteAbsent(kMovementRules); }
void CBaseUnit::CreateMarkerBillboards() { NoteAbsent(kMovementRules); }
void CBaseUnit::DestroyMarkerBillboards() { NoteAbsent(kMovementRules); }

}
