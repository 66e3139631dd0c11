#ifndef ASHGRAVE_MAINCHARACTERSTATES_H
#define ASHGRAVE_MAINCHARACTERSTATES_H

// The main character's own states. The player's controller drives them
// through the unit base's movement operations (which arm walk, strafe,
// rotate, run, sprint and attack and switch the machine); they move the
// unit as the unit base's states do and play the main character's
// animations while they are on:
// - Idle "idle1"; Faint "death" (once) until revived, then Idle;
// - Walk "walk" forward, "run_back" backward; Strafe "strafe_run_left" or
//   "strafe_run_right" by side (set: left); Run "run"; Sprint "sprint"; Rotate none;
// - Attack, linked under Movement and HitObstacle but not on the machine,
//   by the weapon in hand: "atk_rifle" (ranged), "atk_swing" (melee),
//   "atk1" (bare hands); while it is off its idle tick counts the time
//   since the unit last attacked;
// - ThrowGreande, ThrowFlare and PlantMine "atk_grenade" (once);
//   CarryTeammate "carry";
// - EnterVehicle seats the unit in its vehicle and LeaveVehicle puts it
//   down beside it; both return to Idle at once; HitObstacle and Movement play nothing of their own.

#include "game/world/ai/party/PartyState.h"

namespace Ashgrave
{

/// Idle: the main character stands.
class CMainCharacterIdleState : public TPartyState<CBaseUnitIdleState>
{
public:
    /// The idle state of the main character.
    explicit CMainCharacterIdleState(IPartyUnit& party) : TPartyState(party, SPartyLook{"idle1", true}) {}
};

/// Faint: the main character is down.
class CMainCharacterFaintState : public TPartyState<CBaseUnitFaintState>
{
public:
    /// The faint state of the main character.
    explicit CMainCharacterFaintState(IPartyUnit& party) : TPartyState(party, SPartyLook{"death", false}) {}
    /// True once the unit is no longer down.
    bool Check() override { return !Owner->Down; }
};

/// Walk: forward or backward at the unit's walking speeds.
class CMainCharacterWalkState : public TPartyState<CBaseUnitWalkState>
{
public:
    /// The walk state of the main character.
    explicit CMainCharacterWalkState(IPartyUnit& party) : TPartyState(party, SPartyLook{"walk", true}) {}

protected:
    /// "walk" forward, "run_back" backward.
    std::string ChooseAnimation() override { return Direction ? "walk" : "run_back"; }
};

/// Strafe: to the side at the sideways speed.
class CMainCharacterStrafeState : public TPartyState<CBaseUnitStrafeState>
{
public:
    /// The strafe state of the main character.
    explicit CMainCharacterStrafeState(IPartyUnit& party) : TPartyState(party, SPartyLook{"strafe_run_left", true}) {}

protected:
    /// "strafe_run_left" to the left (side set), else "strafe_run_right".
    std::string ChooseAnimation() override { return Direction ? "strafe_run_left" : "strafe_run_right"; }
};

/// Rotate: turns by direction and amount.
class CMainCharacterRotateState : public TPartyState<CBaseUnitRotateState>
{
public:
    /// The rotate state of the main character.
    explicit CMainCharacterRotateState(IPartyUnit& party) : TPartyState(party, SPartyLook{"", true}) {}
};

/// Run: forward at the running speed.
class CMainCharacterRunState : public TPartyState<CBaseUnitRunState>
{
public:
    /// The run state of the main character.
    explicit CMainCharacterRunState(IPartyUnit& party) : TPartyState(party, SPartyLook{"run", true}) {}
};

/// Sprint: forward at the sprinting speed.
class CMainCharacterSprintState : public TPartyState<CBaseUnitSprintState>
{
public:
    /// The sprint state of the main character.
    explicit CMainCharacterSprintState(IPartyUnit& party) : TPartyState(party, SPartyLook{"sprint", true}) {}
};

/// Attack: uses the weapon in hand while armed.
class CMainCharacterAttackState : public TPartyState<CBaseUnitAttackState>
{
public:
    /// The attack state of the main character.
    explicit CMainCharacterAttackState(IPartyUnit& party) : TPartyState(party, SPartyLook{"atk1", true}) {}
    /// Arming starts the idle count afresh.
    void SetActive(bool active) override;
    /// The tick of a frame while the state is off: counts the time since
    /// the unit last attacked.
    void IdleTick(int elapsedMilliseconds);

    int IdleTime = 0; ///< milliseconds since the attack went off

protected:
    /// By the weapon in hand: "atk_rifle" ranged, "atk_swing" melee, "atk1" bare hands.
    std::string ChooseAnimation() override;
};

/// Hit obstacle: the unit stopped at an obstacle.
class CMainCharacterHitObstacleState : public TPartyState<CBaseUnitHitObstacleState>
{
public:
    /// The hit-obstacle state of the main character.
    explicit CMainCharacterHitObstacleState(IPartyUnit& party) : TPartyState(party, SPartyLook{"", true}) {}
};

/// Throw grenade (the name is the game's own).
class CMainCharacterThrowGreandeState : public CPartyPlainState
{
public:
    /// The throw-grenade state of the main character.
    explicit CMainCharacterThrowGreandeState(IPartyUnit& party)
        : CPartyPlainState(party, SPartyLook{"atk_grenade", false}, "ThrowGrenade")
    {
    }
};

/// Throw flare.
class CMainCharacterThrowFlareState : public CPartyPlainState
{
public:
    /// The throw-flare state of the main character.
    explicit CMainCharacterThrowFlareState(IPartyUnit& party)
        : CPartyPlainState(party, SPartyLook{"atk_grenade", false}, "ThrowFlare")
    {
    }
};

/// Plant mine.
class CMainCharacterPlantMineState : public CPartyPlainState
{
public:
    /// The plant-mine state of the main character.
    explicit CMainCharacterPlantMineState(IPartyUnit& party)
        : CPartyPlainState(party, SPartyLook{"atk_grenade", false}, "PlantMine")
    {
    }
};

/// Enter vehicle: seats the unit in its vehicle; back to Idle.
class CMainCharacterEnterVehicleState : public CPartyEnterVehicleState
{
public:
    /// The enter-vehicle state of the main character.
    explicit CMainCharacterEnterVehicleState(IPartyUnit& party) : CPartyEnterVehicleState(party) {}
};

/// Leave vehicle: puts the unit down beside its vehicle; back to Idle.
class CMainCharacterLeaveVehicleState : public CPartyLeaveVehicleState
{
public:
    /// The leave-vehicle state of the main character.
    explicit CMainCharacterLeaveVehicleState(IPartyUnit& party) : CPartyLeaveVehicleState(party) {}
};

/// Carry teammate: a downed teammate on the shoulder.
class CMainCharacterCarryTeammateState : public CPartyPlainState
{
public:
    /// The carry state of the main character.
    explicit CMainCharacterCarryTeammateState(IPartyUnit& party)
        : CPartyPlainState(party, SPartyLook{"carry", true}, "CarryTeammate")
    {
    }
};

/// Movement: the linked moving states run under it.
class CMainCharacterMovementState : public TPartyState<CBaseUnitMovementState>
{
public:
    /// The movement state of the main character.
    explicit CMainCharacterMovementState(IPartyUnit& party) : TPartyState(party, SPartyLook{"", true}) {}
};

}

#endif
