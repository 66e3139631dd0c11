#ifndef ASHGRAVE_DEDAROBRAIN_H
#define ASHGRAVE_DEDAROBRAIN_H

// Where an enemy unit gets what thinks and moves for it: the dedaro AI
// planner of its kind and the nine dedaro unit states. The enemy asks for
// the planner when it enters the world and for its state machine whenever
// it builds one. The game's own brain (DedaroBrain.cpp, beside the enemy's
// answers to the planners' questions) is found through CFaceLookup; a test
// may hand one that gives nothing, and the enemy then goes on with the AI
// unit's planner and the unit base's states.

#include "game/base/FaceLookup.h"

#include <memory>

namespace Ashgrave
{

class CAIPlanner;
class CEnemyUnit;

/// What makes an enemy's planner and states.
class IDedaroBrain
{
public:
    virtual ~IDedaroBrain() = default;
    /// A new planner for the enemy, not yet initialised (the enemy calls
    /// its Init); null: the enemy keeps the AI unit's planner.
    virtual std::unique_ptr<CAIPlanner> MakePlanner(CEnemyUnit& unit) = 0;
    /// Builds the enemy's nine dedaro states on its state machine (kept in
    /// the unit base's state members: Idle, Attack, Walk, Spawn, Taunt,
    /// Rotate, TakeHit, PickupItem, Movement; a unit placed again starts
    /// from a fresh set) and enters the first one: Spawn when the enemy's
    /// `StartInSpawnState` is set, else Idle. False, nothing built: the
    /// enemy takes the unit base's states.
    virtual bool InitilizeStates(CEnemyUnit& unit) = 0;
};

template <>
IDedaroBrain& CFaceLookup<IDedaroBrain>::Own();

/// The brain to ask now.
inline IDedaroBrain& DedaroBrain() { return CFaceLookup<IDedaroBrain>::Get(); }

}

#endif
