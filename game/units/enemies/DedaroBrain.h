#ifndef ASHGRAVE_DEDAROBRAIN_H
#define ASHGRAVE_DEDAROBRAIN_H

// Where an enemy unit gets what thinks and moves for it: the dedaro AI
// planner and the nine dedaro unit states. The enemy asks for them when it
// enters the world (the planner) and when it builds its state machine (the
// states), and wires the states together itself. The game's own brain is
// found through CFaceLookup; until the dedaro AI is part of the game the
// default brain says once that it is absent and gives nothing, and the enemy
// goes on with the AI unit's planner and the unit base's states.

#include "game/FaceLookup.h"

#include <memory>

namespace Ashgrave
{

class CAIPlanner;
class CBaseUnitState;
class CEnemyUnit;

/// The nine dedaro states of one enemy, owned by the enemy's state machine once added.
struct SDedaroStates
{
    CBaseUnitState* idle = nullptr;        ///< stands, plays stand1/stand2
    CBaseUnitState* attack = nullptr;      ///< hits its target, plays atk1..atk3
    CBaseUnitState* walk = nullptr;        ///< walks on a walk slot at its `WalkSpeeds` entry
    CBaseUnitState* spawn = nullptr;       ///< emerges, plays spawn
    CBaseUnitState* taunt = nullptr;       ///< taunts, plays taunt
    CBaseUnitState* rotate = nullptr;      ///< turns towards its target
    CBaseUnitState* takeHit = nullptr;     ///< flinches, plays hurt1..hurt4
    CBaseUnitState* pickupItem = nullptr;  ///< picks an item up
    CBaseUnitState* movement = nullptr;    ///< runs walk and rotate under it
};

/// What makes an enemy's planner and states.
class IDedaroBrain
{
public:
    virtual ~IDedaroBrain() = default;
    /// A new planner for the enemy, not yet initialised (the enemy calls
    /// its Init); null: the enemy keeps the AI unit's planner.
    virtual std::unique_ptr<CAIPlanner> MakePlanner(CEnemyUnit& unit) = 0;
    /// Fills `states` with nine new states of the enemy (each made for the
    /// unit, none added anywhere yet); false, `states` untouched: the enemy
    /// keeps the unit base's states.
    virtual bool MakeStates(CEnemyUnit& unit, SDedaroStates& states) = 0;
};

template <>
IDedaroBrain& CFaceLookup<IDedaroBrain>::Own();

/// The brain to ask now.
inline IDedaroBrain& DedaroBrain() { return CFaceLookup<IDedaroBrain>::Get(); }

}

#endif
