#ifndef ASHGRAVE_DEDAROUNIT_H
#define ASHGRAVE_DEDAROUNIT_H

// What the dedaro planners and states read and call on an enemy: the unit
// itself (an AI unit: its path finder, commands, speeds, noise and wake
// distance), the actor it is forced to attack, its speed factor, the
// forward speeds of its four walk slots, the animation of each of its
// slots and whether it rises from the ground first. The enemy unit
// implements it; the planners and states know the enemy by this face only.
//
// Animations: each slot names an animation of the enemy's mesh (the kind's
// table; "" leaves the slot empty). A unit without a mesh, or whose mesh
// lacks an animation, plays nothing for that slot and goes on: the states
// never fail for want of an animation.

#include <memory>
#include <string>

namespace TorvaneApi
{
class IActor;
class IAnimationState;
}

namespace Ashgrave
{

class CAIPlanner;
class CAIUnit;

/// The animation slots of a dedaro, in the order the enemy fills them.
enum class EDedaroAnimation
{
    Walk1,
    Walk2,
    Walk3,
    Walk4,
    Run1,
    Run2,
    Run3,
    Stand1,
    Stand2,
    Attack1,
    Attack2,
    Attack3,
    Hurt1,
    Hurt2,
    Hurt3,
    Hurt4,
    Spawn,
    Taunt,
    Count
};

/// An enemy as its dedaro planner and states see it.
class IDedaroUnit
{
public:
    /// How many walk slots (walk1 .. walk4) a dedaro has.
    static constexpr int kWalkSlots = 4;

    virtual ~IDedaroUnit() = default;

    /// The enemy as a unit: the AI unit the states move and the planner steers.
    virtual CAIUnit& GetDedaroUnit() = 0;
    /// The actor the enemy must attack while its forced target lasts, else null.
    virtual TorvaneApi::IActor* GetForcedTarget() = 0;
    /// The enemy's movement multiplier (`SpeedFactor`, 1 for a plain enemy).
    virtual float GetSpeedFactor() = 0;
    /// The forward speed to use with walk slot `slot` (0 .. 3: walk1 .. walk4, `WalkSpeeds`).
    virtual float GetWalkSpeed(int slot) = 0;
    /// Whether the enemy rises with its spawn animation before anything else (`StartInSpawnState`).
    virtual bool GetStartInSpawnState() = 0;
    /// The name of the animation in the slot, or "" for an empty slot.
    virtual std::string GetAnimationName(EDedaroAnimation slot) = 0;
    /// The animation state of the slot, or null (an empty slot, no mesh, or
    /// a mesh without that animation). By default it is looked up by the
    /// slot's name in the animations of the unit's mesh; an enemy that keeps
    /// its slots' states answers them itself.
    virtual TorvaneApi::IAnimationState* GetAnimation(EDedaroAnimation slot);
};

/// Whether a slot counts as filled: it names an animation and, when the unit
/// has a mesh, the mesh has that animation.
bool IsDedaroSlotFilled(IDedaroUnit& dedaro, EDedaroAnimation slot);

/// Builds the unit's nine dedaro states on its state machine and enters the
/// first one: Spawn when the enemy rises first, else Idle. A unit placed
/// again starts from a fresh set.
void InitilizeDedaroStates(IDedaroUnit& dedaro);

/// A new planner of the kind the unit's actor type name names ("EnemyUnit",
/// "DedaroHoundUnit" ...; any other name gets the plain dedaro planner), not
/// yet initialised: the unit initialises it with itself (`CAIPlanner::Init`).
std::unique_ptr<CAIPlanner> MakeDedaroPlanner(const std::string& typeName);

}

#endif
