#ifndef ASHGRAVE_NPCBRAIN_H
#define ASHGRAVE_NPCBRAIN_H

// Where an NPC gets what thinks and moves for it: its planner, its five
// states (Idle, Walk, Rotate, Run, Movement) and the walk to a position
// through them. The NPC asks for the planner when it enters the world, for
// its states whenever it builds its state machine, and for the walk at
// every GoTo. The game's own brain is found through CFaceLookup; until the
// party's AI is in the game it says so once and gives nothing, and the NPC
// then goes on with the AI unit's planner, the unit base's states and the
// AI unit's step to the position. A test may hand a brain of its own.

#include "game/base/FaceLookup.h"

#include <memory>

namespace TorvaneMath
{
class CVector3;
}

namespace Ashgrave
{

class CAIPlanner;
class CNPCUnit;

/// What makes an NPC's planner and states and walks it.
class INPCBrain
{
public:
    virtual ~INPCBrain() = default;
    /// A new planner for the NPC, not yet initialised (the NPC calls its
    /// Init); null: the NPC keeps the AI unit's planner.
    virtual std::unique_ptr<CAIPlanner> MakePlanner(CNPCUnit& npc) = 0;
    /// Builds the NPC's five states on its state machine (kept in the unit
    /// base's state members; Walk and Rotate linked under Movement; Idle,
    /// Movement and Rotate added in this order, Run made but not added) and
    /// enters Idle. False, nothing built: the NPC takes the unit base's states.
    virtual bool InitilizeStates(CNPCUnit& npc) = 0;
    /// Makes the position the Walk state's destination and moves the NPC to
    /// its Movement state; false, nothing done: the NPC steps there itself.
    virtual bool WalkTo(CNPCUnit& npc, const TorvaneMath::CVector3& position) = 0;
};

template <>
INPCBrain& CFaceLookup<INPCBrain>::Own();

/// The brain to ask now.
inline INPCBrain& NPCBrain() { return CFaceLookup<INPCBrain>::Get(); }

}

#endif
