#ifndef ASHGRAVE_BASEUNITSTATE_H
#define ASHGRAVE_BASEUNITSTATE_H

// The states of a unit's state machine as the unit base sees them: each is
// armed or disarmed, and keeps the few values the unit's operations set on
// it (a walk's direction, a rotation's amount, the actor aimed at, where an
// interrupted movement resumes, the vehicle to enter, the item to pick up).
// The base moving states move their unit while they are armed and updated:
// walk, run and sprint along the unit's facing at its walking, running or
// sprinting speed, strafe across it at its sideways speed, rotate about the
// vertical at its rotation speed. The movement state updates them under it.
// Animations and the rest belong to the state classes of each unit kind.

#include <Core/LogicState.h>

#include <string>

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CBaseUnit;

/// One unit state: its flags and the values the unit's operations set.
class CBaseUnitState : public Core::CLogicState
{
public:
    /// A disarmed state of that name for the unit.
    CBaseUnitState(CBaseUnit* theOwner, const std::string& theName);
    ~CBaseUnitState() override;

    /// Arms or disarms the state.
    virtual void SetActive(bool active);
    /// The state's run data, then its linked states.
    void Update(int elapsedMilliseconds) override;
    /// Whether the state is armed (for walk, strafe and rotate: moving).
    bool IsActive() const { return Active; }
    /// The carried actor started moving; nothing here.
    virtual void OnCarrierMoving();
    /// The carried actor stopped; nothing here.
    virtual void OnCarrierStopped();

    CBaseUnit* Owner;                          ///< the unit, not owned
    bool Active = false;                       ///< armed
    bool Direction = false;                    ///< walk: forward; strafe: side; rotate: direction
    float Amount = 0.0f;                       ///< rotate: how far
    TorvaneApi::IActor* TargetActor = nullptr; ///< the actor aimed at, not owned
    int ResumeMode = -1;                       ///< hit obstacle: -1 none, 0 walk, 1 run, 2 sprint
    bool ResumeDirection = false;              ///< hit obstacle: the walk direction to resume
    CBaseUnit* Vehicle = nullptr;              ///< enter vehicle: the vehicle, not owned
    TorvaneApi::IActor* PickupTarget = nullptr; ///< pickup item: the item, not owned
};

/// The base states a unit base builds, each under its own name.
class CBaseUnitIdleState : public CBaseUnitState
{
public:
    /// The idle state of the unit.
    explicit CBaseUnitIdleState(CBaseUnit* theOwner) : CBaseUnitState(theOwner, "Idle") {}
};

/// The faint state.
class CBaseUnitFaintState : public CBaseUnitState
{
public:
    /// The faint state of the unit.
    explicit CBaseUnitFaintState(CBaseUnit* theOwner) : CBaseUnitState(theOwner, "Faint") {}
};

/// The walk state: while moving, the unit walks forward at its forward
/// speed, or backward at its backward speed.
class CBaseUnitWalkState : public CBaseUnitState
{
public:
    /// The walk state of the unit.
    explicit CBaseUnitWalkState(CBaseUnit* theOwner) : CBaseUnitState(theOwner, "Walk") {}
    /// One step of the walk while moving.
    void Update(int elapsedMilliseconds) override;
};

/// The run state: while armed, the unit runs forward at its running speed.
class CBaseUnitRunState : public CBaseUnitState
{
public:
    /// The run state of the unit.
    explicit CBaseUnitRunState(CBaseUnit* theOwner) : CBaseUnitState(theOwner, "Run") {}
    /// One step of the run while armed.
    void Update(int elapsedMilliseconds) override;
};

/// The sprint state: while armed, the unit sprints forward at its sprinting speed.
class CBaseUnitSprintState : public CBaseUnitState
{
public:
    /// The sprint state of the unit.
    explicit CBaseUnitSprintState(CBaseUnit* theOwner) : CBaseUnitState(theOwner, "Sprint") {}
    /// One step of the sprint while armed.
    void Update(int elapsedMilliseconds) override;
};

/// The strafe state: while moving, the unit steps to its right (side set)
/// or its left at its sideways speed.
class CBaseUnitStrafeState : public CBaseUnitState
{
public:
    /// The strafe state of the unit.
    explicit CBaseUnitStrafeState(CBaseUnit* theOwner) : CBaseUnitState(theOwner, "Strafe") {}
    /// One step aside while moving.
    void Update(int elapsedMilliseconds) override;
};

/// The rotate state: while moving, the unit turns left (direction set) or
/// right by its rotation speed times the amount, in radians per second.
class CBaseUnitRotateState : public CBaseUnitState
{
public:
    /// The rotate state of the unit.
    explicit CBaseUnitRotateState(CBaseUnit* theOwner) : CBaseUnitState(theOwner, "Rotate") {}
    /// One turn while moving.
    void Update(int elapsedMilliseconds) override;
};

/// The attack state: while armed, the unit uses its current weapon each
/// time the weapon is ready. An empty weapon reloads from the unit's stores
/// and is ready again after its reload time; a loaded one fires (a melee
/// weapon strikes) at the target actor, or, without one, at the nearest
/// unit standing ahead within the weapon's range.
class CBaseUnitAttackState : public CBaseUnitState
{
public:
    /// The attack state of the unit.
    explicit CBaseUnitAttackState(CBaseUnit* theOwner) : CBaseUnitState(theOwner, "Attack") {}
    /// One step of the attack while armed.
    void Update(int elapsedMilliseconds) override;
};

/// The hit-obstacle state.
class CBaseUnitHitObstacleState : public CBaseUnitState
{
public:
    /// The hit-obstacle state of the unit.
    explicit CBaseUnitHitObstacleState(CBaseUnit* theOwner) : CBaseUnitState(theOwner, "HitObstacle") {}
};

/// The pickup-item state.
class CBaseUnitPickupItemState : public CBaseUnitState
{
public:
    /// Metres (in the ground plane) within which a unit takes its pickup:
    /// the reach within which the pickup hints offer an item to the player.
    static constexpr float kReach = 1.5f;

    /// The pickup-item state of the unit.
    explicit CBaseUnitPickupItemState(CBaseUnit* theOwner) : CBaseUnitState(theOwner, "PickupItem") {}
    /// The unit collects its pickup target through the running scene once
    /// it is within reach (the target is forgotten then, taken or refused:
    /// a pickup still lying there after was refused); a target farther
    /// away, or no scene, leaves everything as it is.
    void Update(int elapsedMilliseconds) override;
    /// Whether the unit stands within reach of the pickup.
    bool InReach(TorvaneApi::IActor& pickup) const;

    TorvaneApi::IActor* LastRefused = nullptr; ///< the pickup the unit last failed to take (it still lies), not owned
};

/// The movement state, under which walk, strafe and rotate run.
class CBaseUnitMovementState : public CBaseUnitState
{
public:
    /// The movement state of the unit.
    explicit CBaseUnitMovementState(CBaseUnit* theOwner) : CBaseUnitState(theOwner, "Movement") {}
    /// The linked states, then the unit's run, sprint and attack states
    /// when they are armed and not linked under it: a unit fires on the move.
    void Update(int elapsedMilliseconds) override;
};

/// A state that only keeps its flag and values (throwing, planting,
/// carrying, vehicles...): the unit kinds give it its doings.
class CBaseUnitPlainState : public CBaseUnitState
{
public:
    /// A plain state of that name for the unit.
    CBaseUnitPlainState(CBaseUnit* theOwner, const std::string& theName) : CBaseUnitState(theOwner, theName) {}
};

}

#endif
