/*
 * Fills an NPC's state slots and links its walk and rotate states under its movement state, which
 * returns to idle on arrival. The slots are set before the machine starts, because movement looks
 * up its walk and rotate states through them on each update.
 */
#include "game/world/ai/party/NPCStates.h"

#include "game/world/units/AIUnit.h"

namespace Ashgrave
{

void MakeNPCStates(IPartyUnit& party)
{
    CAIUnit& unit = party.GetPartyUnit();
    ClearPartyStates(unit);
    auto* idle = new CNPCIdleState(party);
    auto* walk = new CNPCWalkState(party);
    auto* rotate = new CNPCRotateState(party);
    auto* run = new CNPCRunState(party);
    auto* movement = new CNPCMovementState(party);
    unit.IdleState = idle;
    unit.WalkState = walk;
    unit.RotateState = rotate;
    unit.RunState = run;
    unit.MovementState = movement;
    movement->AddLinkedState(walk);
    movement->AddLinkedState(rotate);
    movement->SetNextState(idle);
    // Walk runs only under Movement, and Run nowhere: Movement owns them.
    movement->Keep(walk);
    // Run sits in a slot but is never added to the machine, so movement must own it.
    movement->Keep(run);
    for (CBaseUnitState* state : {static_cast<CBaseUnitState*>(idle), static_cast<CBaseUnitState*>(movement),
                                  static_cast<CBaseUnitState*>(rotate)})
        unit.AddState(state);
    // Idle is entered last, when slots, links and next state are in place.
    unit.Axilane::CActor::InitilizeStates(idle);
}

void NPCGoTo(IPartyUnit& party, const TorvaneMath::CVector3& position)
{
    SendPartyUnitTo(party.GetPartyUnit(), &CBaseUnit::WalkState, position);
}

}
