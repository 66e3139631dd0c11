#ifndef ASHGRAVE_BASEUNITSTATE_H
#define ASHGRAVE_BASEUNITSTATE_H

// The states of a unit's state machine as the unit base sees them: each is
// armed or disarmed, and keeps the few values the unit's operations set on
// it (a walk's direction, a rotation's amount, the actor aimed at, where an
// interrupted movement resumes, the vehicle to enter, the item to pick up).
// What a state does while current (moving the unit, playing animations)
// belongs to the state classes of each unit kind; the base states here keep
// their values and do nothing else.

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

/// The walk state.
class CBaseUnitWalkState : public CBaseUnitState
{
public:
    /// The walk state of the unit.
    explicit CBaseUnitWalkState(CBaseUnit* theOwner) : CBaseUnitState(theOwner, "Walk") {}
};

/// The strafe state.
class CBaseUnitStrafeState : public CBaseUnitState
{
public:
    /// The strafe state of the unit.
    explicit CBaseUnitStrafeState(CBaseUnit* theOwner) : CBaseUnitState(theOwner, "Strafe") {}
};

/// The rotate state.
class CBaseUnitRotateState : public CBaseUnitState
{
public:
    /// The rotate state of the unit.
    explicit CBaseUnitRotateState(CBaseUnit* theOwner) : CBaseUnitState(theOwner, "Rotate") {}
};

/// The attack state.
class CBaseUnitAttackState : public CBaseUnitState
{
public:
    /// The attack state of the unit.
    explicit CBaseUnitAttackState(CBaseUnit* theOwner) : CBaseUnitState(theOwner, "Attack") {}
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
    /// The pickup-item state of the unit.
    explicit CBaseUnitPickupItemState(CBaseUnit* theOwner) : CBaseUnitState(theOwner, "PickupItem") {}
};

/// The movement state, under which walk, strafe and rotate run.
class CBaseUnitMovementState : public CBaseUnitState
{
public:
    /// The movement state of the unit.
    explicit CBaseUnitMovementState(CBaseUnit* theOwner) : CBaseUnitState(theOwner, "Movement") {}
};

}

#endif
