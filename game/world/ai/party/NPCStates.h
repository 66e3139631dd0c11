#ifndef ASHGRAVE_NPCSTATES_H
#define ASHGRAVE_NPCSTATES_H

// The five states of an NPC's state machine (boards and lockers have none):
// - Idle stands ("idle1", looping);
// - Movement takes the NPC to the Walk state's destination, turning
//   through Rotate and stepping through Walk; arrived, the machine returns
//   to Idle;
// - Walk steps at the forward speed ("walk");
// - Rotate turns the NPC towards its target or aim point;
// - Run ("run") is kept for the NPC's queries: it is neither on the
//   machine nor linked.
// An NPC walking its path thus cycles Idle, Movement, Idle ... one leg of
// the path at a time.

#include "game/world/ai/party/PartyState.h"

namespace Ashgrave
{

/// Idle: the NPC stands.
class CNPCIdleState : public TPartyState<CBaseUnitIdleState>
{
public:
    /// The idle state of the NPC.
    explicit CNPCIdleState(IPartyUnit& party) : TPartyState(party, SPartyLook{"idle1", true}) {}
};

/// Movement: the NPC goes to the Walk state's destination.
class CNPCMovementState : public CPartyMovementState
{
public:
    /// The movement state of the NPC.
    explicit CNPCMovementState(IPartyUnit& party) : CPartyMovementState(party, &CBaseUnit::WalkState) {}
};

/// Walk: steps towards the destination at the forward speed while armed.
class CNPCWalkState : public CPartyGoingState
{
public:
    /// The walk state of the NPC.
    explicit CNPCWalkState(IPartyUnit& party) : CPartyGoingState(party, SPartyLook{"walk", true}, "Walk") {}
};

/// Run: kept for the NPC's queries; the NPC walks its path.
class CNPCRunState : public CPartyGoingState
{
public:
    /// The run state of the NPC; its run flag is set.
    explicit CNPCRunState(IPartyUnit& party) : CPartyGoingState(party, SPartyLook{"run", true}, "Run")
    {
        Running = true;
    }
};

/// Rotate: turns the NPC towards its target or aim point.
class CNPCRotateState : public CPartyAimRotateState
{
public:
    /// The rotate state of the NPC.
    explicit CNPCRotateState(IPartyUnit& party) : CPartyAimRotateState(party) {}
};

}

#endif
