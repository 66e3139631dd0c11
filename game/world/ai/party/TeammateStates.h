#ifndef ASHGRAVE_TEAMMATESTATES_H
#define ASHGRAVE_TEAMMATESTATES_H

// The twelve states of a teammate's state machine (goons share them). The
// planner and the unit's operations choose among them:
// - Idle stands ("idle1", looping);
// - Faint lies down ("death", once) until the unit is revived, then the
//   machine returns to Idle;
// - Movement takes the unit to the Run state's destination, turning
//   through Rotate and stepping through Run (a teammate moves by running);
//   arrived, the machine returns to Idle;
// - Run steps at the running speed ("run"), or with its run flag clear at
//   the forward speed ("walk");
// - Walk is kept for the unit's walk queries only: it is neither on the
//   machine nor linked;
// - Rotate turns the unit towards its target or aim point;
// - Attack faces its target (through Rotate) and uses the weapon in the
//   unit's hands ("atk1"); disarming it stops the firing and fades its
//   animation out over the given time;
// - PickupItem collects its target within reach, EnterVehicle seats the
//   unit in its vehicle and LeaveVehicle puts it down beside it; none has
//   anything to wait for after, and each returns to Idle; ThrowGrenade and
//   PlantMine run under Movement ("atk_grenade").

#include "game/world/ai/party/PartyState.h"

namespace Ashgrave
{

/// Idle: the teammate stands.
class CTeammateIdleState : public TPartyState<CBaseUnitIdleState>
{
public:
    /// The idle state of the teammate.
    explicit CTeammateIdleState(IPartyUnit& party) : TPartyState(party, SPartyLook{"idle1", true}) {}
};

/// Faint: the teammate is down.
class CTeammateFaintState : public TPartyState<CBaseUnitFaintState>
{
public:
    /// The faint state of the teammate.
    explicit CTeammateFaintState(IPartyUnit& party) : TPartyState(party, SPartyLook{"death", false}) {}
    /// True once the unit is no longer down.
    bool Check() override { return !Owner->Down; }
};

/// Movement: the teammate goes to the Run state's destination.
class CTeammateMovementState : public CPartyMovementState
{
public:
    /// The movement state of the teammate.
    explicit CTeammateMovementState(IPartyUnit& party) : CPartyMovementState(party, &CBaseUnit::RunState) {}
};

/// Walk: kept for the walk queries; the teammate moves by running.
class CTeammateWalkState : public TPartyState<CBaseUnitWalkState>
{
public:
    /// The walk state of the teammate.
    explicit CTeammateWalkState(IPartyUnit& party) : TPartyState(party, SPartyLook{"walk", true}) {}
};

/// Run: steps towards the destination while armed.
class CTeammateRunState : public CPartyGoingState
{
public:
    /// The run state of the teammate; its run flag is set.
    explicit CTeammateRunState(IPartyUnit& party);
};

/// Rotate: turns the teammate towards its target or aim point.
class CTeammateRotateState : public CPartyAimRotateState
{
public:
    /// The rotate state of the teammate.
    explicit CTeammateRotateState(IPartyUnit& party) : CPartyAimRotateState(party) {}
};

/// Attack: the teammate faces its target and fires.
class CTeammateAttackState : public TPartyState<CBaseUnitAttackState>
{
public:
    /// Seconds the attack animation fades out over when the state is disarmed plainly.
    static constexpr float kFadeTime = 0.1f;

    /// The attack state of the teammate: its animation plays while it is armed.
    explicit CTeammateAttackState(IPartyUnit& party) : TPartyState(party, SPartyLook{"atk1", true})
    {
        ShowsWhileCurrent = false;
    }
    /// Disarms the state: the firing stops and its animation fades out over `fadeSeconds`.
    void Disarm(float fadeSeconds);
    /// Faces the target through the linked rotate state, then fires.
    void Update(int elapsedMilliseconds) override;

    float FadeTime = kFadeTime; ///< seconds the animation fades out over when disarmed

protected:
    /// Fades the animation out instead of stopping it.
    void StopLook(const std::string& animation) override { Party.FadeOutAnimation(animation, FadeTime); }
};

/// Pickup item: collects its target within reach; back to Idle.
class CTeammatePickupItemState : public TPartyPassingState<CBaseUnitPickupItemState>
{
public:
    /// The pickup-item state of the teammate.
    explicit CTeammatePickupItemState(IPartyUnit& party) : TPartyPassingState(party, SPartyLook{"", true}) {}
};

/// Enter vehicle: seats the unit in its vehicle; back to Idle.
class CTeammateEnterVehicleState : public CPartyEnterVehicleState
{
public:
    /// The enter-vehicle state of the teammate.
    explicit CTeammateEnterVehicleState(IPartyUnit& party) : CPartyEnterVehicleState(party) {}
};

/// Leave vehicle: puts the unit down beside its vehicle; back to Idle.
class CTeammateLeaveVehicleState : public CPartyLeaveVehicleState
{
public:
    /// The leave-vehicle state of the teammate.
    explicit CTeammateLeaveVehicleState(IPartyUnit& party) : CPartyLeaveVehicleState(party) {}
};

/// Throw grenade: runs under Movement.
class CTeammateThrowGrenadeState : public CPartyPlainState
{
public:
    /// The throw-grenade state of the teammate.
    explicit CTeammateThrowGrenadeState(IPartyUnit& party)
        : CPartyPlainState(party, SPartyLook{"atk_grenade", false}, "ThrowGrenade")
    {
    }
};

/// Plant mine: runs under Movement.
class CTeammatePlantMineState : public CPartyPlainState
{
public:
    /// The plant-mine state of the teammate.
    explicit CTeammatePlantMineState(IPartyUnit& party)
        : CPartyPlainState(party, SPartyLook{"atk_grenade", false}, "PlantMine")
    {
    }
};

}

#endif
