#include "game/world/ai/dedaro/DedaroStates.h"

#include "game/base/CachedCast.h"
#include "game/base/EngineApis.h"
#include "game/world/ai/AIUnitCommand.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/world/units/AIUnit.h"
#include "game/world/units/Weapon.h"
#include "game/world/units/WeaponRules.h"

#include <Core/CoreException.h>
#include <TorvaneApi/GraphicsAnimations.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Quaternion.h>

#include <algorithm>
#include <cmath>

namespace Ashgrave
{

namespace
{

/// The slot `offset` places after `first`.
EDedaroAnimation DedaroSlotAfter(EDedaroAnimation first, int offset)
{
    return static_cast<EDedaroAnimation>(static_cast<int>(first) + offset);
}

/// The distance between two points in the ground plane.
float DedaroGroundDistance(const TorvaneMath::CVector3& from, const TorvaneMath::CVector3& to)
{
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    return std::sqrt(dx * dx + dz * dz);
}

/// Up to this turn's reach (radians, short of a quarter turn) an aim within
/// reach is faced without its angle: the arc's half-angle stays well defined.
constexpr float kArcReach = 1.5f;

/// The sine of the widest angle at which a unit counts as facing its aim:
/// the rounding of a facing and a way read from float positions, not a turn.
constexpr float kFacedSine = 1e-6f;

/// The state of the unit as a dedaro state, or null (every dedaro asks every frame).
template <class State>
State* AsDedaroState(CBaseUnitState* state)
{
    return CachedCast<State>(state);
}

}

// --- the shared part ------------------------------------------------------------------

CDedaroState::CDedaroState(IDedaroUnit& theDedaro, const std::string& theName)
    : CBaseUnitState(&theDedaro.GetDedaroUnit(), theName), Dedaro(theDedaro)
{
}

EDedaroAnimation CDedaroState::PickFilledSlot(EDedaroAnimation first, int count)
{
    int filled = 0;
    while (filled < count && IsDedaroSlotFilled(Dedaro, DedaroSlotAfter(first, filled)))
        ++filled;
    if (filled <= 1)
        return first;
    return DedaroSlotAfter(first, RpgGame().GetRandom().Below(filled));
}

int CDedaroState::Play(EDedaroAnimation slot, bool loop)
{
    StopPlaying();
    TorvaneApi::IAnimationState* animation = Dedaro.GetAnimation(slot);
    if (animation == nullptr)
        return 0;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    try
    {
        animation->SetLoop(loop);
        animation->Start();
        playing = true;
        playingSlot = slot;
        const float speed = animation->GetSpeed();
        const float seconds = speed > 0.0f ? animation->GetLength() / speed : 0.0f;
        return std::isfinite(seconds) && seconds > 0.0f ? static_cast<int>(std::min(seconds, 60.0f) * 1000.0f) : 0;
    }
    catch (const Core::CCoreException&)
    {
        // An animation the graphics refuse plays as none.
        return 0;
    }
}

void CDedaroState::StopPlaying()
{
    if (!playing)
        return;
    playing = false;
    // Looked up again: the enemy may have changed its mesh since.
    TorvaneApi::IAnimationState* animation = Dedaro.GetAnimation(playingSlot);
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

// --- idle, spawn, taunt ------------------------------------------------------------------

bool CDedaroIdleState::Enter(Core::CLogicState* previous)
{
    CDedaroState::Enter(previous);
    Play(PickFilledSlot(EDedaroAnimation::Stand1, 2), true);
    return true;
}

bool CDedaroIdleState::Leave(Core::CLogicState* next)
{
    StopPlaying();
    return CDedaroState::Leave(next);
}

bool CDedaroOnceState::Enter(Core::CLogicState* previous)
{
    CDedaroState::Enter(previous);
    SetActive(true);
    duration = Play(slot, false);
    return true;
}

bool CDedaroOnceState::Leave(Core::CLogicState* next)
{
    SetActive(false);
    StopPlaying();
    return CDedaroState::Leave(next);
}

bool CDedaroOnceState::Check() { return GetElapsedTime() >= duration; }

// --- walking and turning -----------------------------------------------------------------

void CDedaroWalkState::SetActive(bool active)
{
    if (active == Active)
        return;
    CDedaroState::SetActive(active);
    if (!active)
    {
        StopPlaying();
        return;
    }
    Direction = true;
    if (Running)
    {
        Play(PickFilledSlot(EDedaroAnimation::Run1, 3), true);
        return;
    }
    Slot = static_cast<int>(PickFilledSlot(EDedaroAnimation::Walk1, IDedaroUnit::kWalkSlots)) -
           static_cast<int>(EDedaroAnimation::Walk1);
    Owner->ForwardMovementSpeed = Dedaro.GetWalkSpeed(Slot);
    Play(DedaroSlotAfter(EDedaroAnimation::Walk1, Slot), true);
}

float CDedaroWalkState::GetStepSpeed()
{
    const float speed = Running ? Owner->RunningSpeed : Owner->ForwardMovementSpeed;
    return speed * Dedaro.GetSpeedFactor();
}

void CDedaroWalkState::Update(int elapsedMilliseconds)
{
    CDedaroState::Update(elapsedMilliseconds);
    if (Active)
        Owner->StepForward(GetStepSpeed(), elapsedMilliseconds);
}

void CDedaroWalkState::UpdateFrom(const TorvaneMath::CVector3& from, const TorvaneMath::CVector3& facing, float speed,
                                  int elapsedMilliseconds)
{
    CDedaroState::Update(elapsedMilliseconds);
    if (Active)
        Owner->StepAlong(from, facing, speed, elapsedMilliseconds);
}

void CDedaroRotateState::Update(int elapsedMilliseconds)
{
    CDedaroState::Update(elapsedMilliseconds);
    if (!Active)
        return;
    TorvaneMath::CVector3 facing;
    TurnFrom(Owner->GetPosition(), elapsedMilliseconds, facing);
}

void CDedaroRotateState::UpdateFrom(const TorvaneMath::CVector3& from, int elapsedMilliseconds,
                                    TorvaneMath::CVector3& facing)
{
    CDedaroState::Update(elapsedMilliseconds);
    if (!Active)
    {
        facing = Owner->GetDirection();
        return;
    }
    TurnFrom(from, elapsedMilliseconds, facing);
}

void CDedaroRotateState::TurnFrom(const TorvaneMath::CVector3& from, int elapsedMilliseconds,
                                  TorvaneMath::CVector3& facing)
{
    const TorvaneMath::CVector3 aim = TargetActor != nullptr ? TargetActor->GetPosition() : AimPoint;
    facing = Owner->GetDirection();
    TorvaneMath::CVector3 way(aim.x - from.x, 0.0f, aim.z - from.z);
    const float wayLength = way.Length();
    if (wayLength < 1e-4f)
    {
        Remaining = 0.0f;
        return;
    }
    const float groundLength = std::sqrt(facing.x * facing.x + facing.z * facing.z);
    if (groundLength < 1e-4f)
    {
        // A unit that never faced anywhere faces its aim at once.
        way.Normalise();
        Owner->SetDirection(way);
        Remaining = 0.0f;
        facing = Owner->GetDirection();
        return;
    }
    // The sine and cosine of the signed angle from the facing to the way
    // (positive to the left, as the unit's turns), times both lengths.
    const float across = facing.z * way.x - facing.x * way.z;
    const float along = facing.x * way.x + facing.z * way.z;
    const float reach = Owner->RotationSpeed * static_cast<float>(elapsedMilliseconds) * 0.001f;
    if (elapsedMilliseconds > 0 && reach > 0.0f && reach < kArcReach)
    {
        if (reach != cosineOf)
        {
            cosineOf = reach;
            reachCosine = std::cos(reach);
        }
        const float lengths = groundLength * wayLength;
        if (along >= lengths * reachCosine)
        {
            // Within reach the turn faces the aim, and nothing is left: a
            // unit facing it already (to the rounding of its facing) keeps
            // its body; else the turn is the rotation through the arc
            // between the two, made from them.
            Remaining = 0.0f;
            if (std::abs(across) <= kFacedSine * lengths && along > 0.0f)
                return;
            const float half = lengths + along;
            const float norm = std::sqrt(half * half + across * across);
            Owner->TurnBy(TorvaneMath::CQuaternion(half / norm, 0.0f, across / norm, 0.0f), facing);
            return;
        }
    }
    // Out of reach (or an update without time) the angle itself is needed:
    // what is left of it decides whether the unit steps or strikes.
    const float angle = std::atan2(across, along);
    if (elapsedMilliseconds <= 0)
    {
        Remaining = angle;
        return;
    }
    const float turn = std::abs(angle) <= reach ? angle : std::copysign(reach, angle);
    Remaining = angle - turn;
    // The turn the unit's Turn makes at the rate that gives it.
    const float rate = turn * 1000.0f / static_cast<float>(elapsedMilliseconds);
    if (rate == 0.0f)
        return;
    const float turned = rate * static_cast<float>(elapsedMilliseconds) * 0.001f;
    Owner->TurnBy(TorvaneMath::CQuaternion(TorvaneMath::CRadian(turned), TorvaneMath::CVector3(0.0f, 1.0f, 0.0f)),
                  facing);
}

void CDedaroMovementState::Link(CDedaroWalkState* walk, CDedaroRotateState* rotate)
{
    linkedWalk = walk;
    linkedRotate = rotate;
}

void CDedaroMovementState::Update(int elapsedMilliseconds)
{
    // The linked states run in the movement's own order: turn, then step.
    elapsedTime += elapsedMilliseconds;
    CDedaroWalkState* walk =
        Owner->WalkState == linkedWalk ? linkedWalk : AsDedaroState<CDedaroWalkState>(Owner->WalkState);
    CDedaroRotateState* rotate =
        Owner->RotateState == linkedRotate ? linkedRotate : AsDedaroState<CDedaroRotateState>(Owner->RotateState);
    CAIUnit& unit = Dedaro.GetDedaroUnit();
    // Read once: the turn does not move the unit, so the step starts here too.
    const TorvaneMath::CVector3 at = unit.GetPosition();
    const TorvaneMath::CVector3 goal = TargetActor != nullptr ? TargetActor->GetPosition() : Goal;
    Arrived = DedaroGroundDistance(at, goal) <= StopDistance;
    if (Arrived)
    {
        if (walk != nullptr)
            walk->SetActive(false);
        return;
    }
    // Path points already reached (or reached by this update's step) are dropped.
    const float speed = walk != nullptr ? walk->GetStepSpeed() : 0.0f;
    const float step =
        walk != nullptr && elapsedMilliseconds > 0 ? speed * static_cast<float>(elapsedMilliseconds) * 0.001f : 0.0f;
    const float passed = std::max(unit.ArrivalDistance, step);
    TorvaneMath::CVector3 aim = goal;
    if (unit.CurrentCommand != nullptr)
        aim = unit.CurrentCommand->TrimPath(at, passed, goal);
    float off = 0.0f;
    TorvaneMath::CVector3 facing;
    if (rotate != nullptr)
    {
        rotate->TargetActor = nullptr;
        rotate->AimPoint = aim;
        rotate->SetActive(true);
        rotate->UpdateFrom(at, elapsedMilliseconds, facing);
        off = rotate->Remaining;
    }
    if (walk == nullptr || std::abs(off) > kStepAngle)
        return;
    // The facing the turn left is the one the step goes along.
    if (rotate != nullptr)
        walk->UpdateFrom(at, facing, speed, elapsedMilliseconds);
    else
        walk->Update(elapsedMilliseconds);
}

// --- attacking --------------------------------------------------------------------------

bool CDedaroAttackState::Enter(Core::CLogicState* previous)
{
    CDedaroState::Enter(previous);
    SetActive(true);
    untilStrike = 0;
    Strikes = 0;
    return true;
}

bool CDedaroAttackState::Leave(Core::CLogicState* next)
{
    SetActive(false);
    StopPlaying();
    return CDedaroState::Leave(next);
}

void CDedaroAttackState::Update(int elapsedMilliseconds)
{
    auto* rotate = AsDedaroState<CDedaroRotateState>(Owner->RotateState);
    if (rotate != nullptr)
    {
        rotate->TargetActor = TargetActor;
        rotate->AimPoint = AimPoint;
        rotate->SetActive(true);
    }
    // The linked rotate state turns the unit to the target.
    CDedaroState::Update(elapsedMilliseconds);
    untilStrike = std::max(0, untilStrike - std::max(0, elapsedMilliseconds));
    if (const auto* unit = CachedCast<const CBaseUnit>(TargetActor); unit != nullptr && unit->IsDown())
        return;
    const TorvaneMath::CVector3 aim = TargetActor != nullptr ? TargetActor->GetPosition() : AimPoint;
    if (DedaroGroundDistance(Owner->GetPosition(), aim) > Reach)
        return;
    if (rotate != nullptr && std::abs(rotate->Remaining) > kStrikeAngle)
        return;
    if (Strike())
    {
        ++Strikes;
        Play(PickFilledSlot(EDedaroAnimation::Attack1, 3), false);
    }
}

bool CDedaroAttackState::Strike()
{
    CWeapon* weapon = Owner->GetCurrentWeapon();
    // A defend area is not struck at, with a weapon or without: standing in
    // it is what costs it, and the strikes only show.
    if (weapon != nullptr && TargetActor != nullptr)
    {
        if (weapon->cooldown > 0)
            return false;
        if (!weapon->HasAmmo())
        {
            weapon->Reload();
            if (weapon->HasAmmo())
                weapon->cooldown = std::max(weapon->cooldown, weapon->reloadTime);
            return false;
        }
        return weapon->Fire(TargetActor);
    }
    if (untilStrike > 0)
        return false;
    untilStrike = std::max(1, StrikeInterval);
    if (auto* target = CachedCast<CBaseUnit>(TargetActor))
        WeaponRules().ApplyAttack(Owner, target, true, nullptr);
    return true;
}

// --- hits ---------------------------------------------------------------------------------

bool CDedaroTakeHitState::Enter(Core::CLogicState* previous)
{
    // A second hit during the first keeps the state the first one interrupted.
    if (previous != this)
    {
        CAIUnit& unit = Dedaro.GetDedaroUnit();
        const bool resumable = previous != nullptr && previous != unit.SpawnState && previous != unit.TauntState;
        SetNextState(resumable ? previous : unit.IdleState);
    }
    CDedaroState::Enter(previous);
    const int played = Play(PickFilledSlot(EDedaroAnimation::Hurt1, 4), false);
    duration = played > 0 ? std::min(played, kLongestHitTime) : kPlainHitTime;
    return true;
}

bool CDedaroTakeHitState::Leave(Core::CLogicState* next)
{
    StopPlaying();
    return CDedaroState::Leave(next);
}

bool CDedaroTakeHitState::Check() { return GetElapsedTime() >= duration; }

// --- building the states -------------------------------------------------------------------

void InitilizeDedaroStates(IDedaroUnit& dedaro)
{
    CAIUnit& unit = dedaro.GetDedaroUnit();
    // A unit placed again starts from a fresh set; no pointer may outlive it.
    unit.ReleaseStates();
    for (CBaseUnitState** state :
         {&unit.MovementState, &unit.IdleState, &unit.WalkState, &unit.RunState, &unit.SprintState, &unit.StrafeState,
          &unit.RotateState, &unit.AttackState, &unit.HitObstacleState, &unit.TakeHitState, &unit.PickupItemState,
          &unit.ThrowGrenadeState, &unit.ThrowFlareState, &unit.PlantMineState, &unit.EnterVehicleState,
          &unit.LeaveVehicleState, &unit.SpawnState, &unit.CarryTeammateState, &unit.TauntState, &unit.FaintState})
        *state = nullptr;

    auto* idle = new CDedaroIdleState(dedaro);
    auto* attack = new CDedaroAttackState(dedaro);
    auto* walk = new CDedaroWalkState(dedaro);
    auto* spawn = new CDedaroSpawnState(dedaro);
    auto* taunt = new CDedaroTauntState(dedaro);
    auto* rotate = new CDedaroRotateState(dedaro);
    auto* takeHit = new CDedaroTakeHitState(dedaro);
    auto* pickup = new CDedaroPickupItemState(dedaro);
    auto* movement = new CDedaroMovementState(dedaro);
    walk->Direction = true;
    rotate->Direction = true;
    for (CBaseUnitState* once : {static_cast<CBaseUnitState*>(spawn), static_cast<CBaseUnitState*>(taunt),
                                 static_cast<CBaseUnitState*>(pickup), static_cast<CBaseUnitState*>(attack)})
        once->SetNextState(idle);
    movement->AddLinkedState(walk);
    movement->AddLinkedState(rotate);
    movement->Link(walk, rotate);
    attack->AddLinkedState(rotate);
    unit.IdleState = idle;
    unit.AttackState = attack;
    unit.WalkState = walk;
    unit.SpawnState = spawn;
    unit.TauntState = taunt;
    unit.RotateState = rotate;
    unit.TakeHitState = takeHit;
    unit.PickupItemState = pickup;
    unit.MovementState = movement;
    // Walk runs only under Movement; the machine owns it all the same, so it
    // goes with the others.
    for (CBaseUnitState* state : {static_cast<CBaseUnitState*>(idle), static_cast<CBaseUnitState*>(attack),
                                  static_cast<CBaseUnitState*>(movement), static_cast<CBaseUnitState*>(takeHit),
                                  static_cast<CBaseUnitState*>(spawn), static_cast<CBaseUnitState*>(rotate),
                                  static_cast<CBaseUnitState*>(pickup), static_cast<CBaseUnitState*>(taunt),
                                  static_cast<CBaseUnitState*>(walk)})
        unit.AddState(state);
    unit.Axilane::CActor::InitilizeStates(dedaro.GetStartInSpawnState() ? static_cast<Core::CLogicState*>(spawn)
                                                                          : static_cast<Core::CLogicState*>(idle));
}

}
