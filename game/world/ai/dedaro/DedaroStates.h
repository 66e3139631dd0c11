#ifndef ASHGRAVE_DEDAROSTATES_H
#define ASHGRAVE_DEDAROSTATES_H

// The nine states of a dedaro's state machine. The planner chooses among
// them; they play the enemy's animations and move it:
// - Idle stands (a stand animation, looping);
// - Spawn and Taunt play their animation once, then the machine goes back
//   to Idle;
// - Movement follows the unit's current path command (or goes straight
//   for the target when the path is empty), turning through Rotate and
//   stepping through Walk, until it is within its stop distance;
// - Walk picks one of the filled walk slots walk1 .. walk4 at random
//   (counting up to the first empty slot) and sets the unit's forward speed
//   from that slot's walk speed; it steps at that speed times the enemy's
//   speed factor (running: the running speed times the speed factor);
// - Rotate turns the unit towards its aim at the unit's rotation speed (a
//   unit facing its aim to the rounding of its facing keeps its body);
// - Attack faces its target and strikes within reach: through the weapon
//   in the unit's hands when it has one, else by the attack rules bare-handed;
// - TakeHit plays a hurt animation briefly and returns to the state the hit
//   interrupted;
// - PickupItem has nothing to pick up for a dedaro and returns to Idle.
// Animations are looked up afresh each time (the enemy may change its mesh);
// a slot without an animation is skipped quietly.

#include "game/world/ai/dedaro/DedaroUnit.h"
#include "game/world/units/BaseUnitState.h"

#include <TorvaneMath/Vector3.h>

namespace Ashgrave
{

/// What every dedaro state shares: the enemy and the animation it plays.
class CDedaroState : public CBaseUnitState
{
public:
    /// A disarmed state of that name for the enemy.
    CDedaroState(IDedaroUnit& theDedaro, const std::string& theName);

    /// A random slot among the filled ones from `first` on, up to `count`
    /// slots, counting up to the first empty slot; `first` when none is filled.
    EDedaroAnimation PickFilledSlot(EDedaroAnimation first, int count);

protected:
    /// Starts the slot's animation from its start, looping or once (the
    /// animation this state played before stops); the milliseconds one play
    /// of it lasts, 0 without an animation.
    int Play(EDedaroAnimation slot, bool loop);
    /// Stops the animation this state started, if any.
    void StopPlaying();

    IDedaroUnit& Dedaro; ///< the enemy

private:
    bool playing = false;                                  ///< an animation was started
    EDedaroAnimation playingSlot = EDedaroAnimation::Count; ///< the slot it was started from
};

/// Idle: the enemy stands.
class CDedaroIdleState : public CDedaroState
{
public:
    /// The idle state of the enemy.
    explicit CDedaroIdleState(IDedaroUnit& theDedaro) : CDedaroState(theDedaro, "Idle") {}
    /// Plays a stand animation, looping.
    bool Enter(Core::CLogicState* previous) override;
    /// Stops the stand animation.
    bool Leave(Core::CLogicState* next) override;
};

/// A state that plays one animation once and then lets the machine go on
/// to its next state (Spawn, Taunt).
class CDedaroOnceState : public CDedaroState
{
public:
    /// A state of that name playing the slot once.
    CDedaroOnceState(IDedaroUnit& theDedaro, const std::string& theName, EDedaroAnimation theSlot)
        : CDedaroState(theDedaro, theName), slot(theSlot)
    {
    }
    /// Arms the state and starts the animation.
    bool Enter(Core::CLogicState* previous) override;
    /// Disarms the state and stops the animation.
    bool Leave(Core::CLogicState* next) override;
    /// True once the animation has played (at once without one).
    bool Check() override;

private:
    EDedaroAnimation slot; ///< the animation played
    int duration = 0;      ///< milliseconds of one play
};

/// Spawn: the enemy rises from the ground.
class CDedaroSpawnState : public CDedaroOnceState
{
public:
    /// The spawn state of the enemy.
    explicit CDedaroSpawnState(IDedaroUnit& theDedaro) : CDedaroOnceState(theDedaro, "Spawn", EDedaroAnimation::Spawn)
    {
    }
};

/// Taunt: the enemy taunts its target once.
class CDedaroTauntState : public CDedaroOnceState
{
public:
    /// The taunt state of the enemy.
    explicit CDedaroTauntState(IDedaroUnit& theDedaro) : CDedaroOnceState(theDedaro, "Taunt", EDedaroAnimation::Taunt)
    {
    }
};

/// Walk: while armed, the enemy steps forward.
class CDedaroWalkState : public CDedaroState
{
public:
    /// The walk state of the enemy.
    explicit CDedaroWalkState(IDedaroUnit& theDedaro) : CDedaroState(theDedaro, "Walk") {}
    /// Arming picks the walk slot (or a run slot when running), sets the
    /// unit's forward speed from the slot's walk speed and starts its
    /// animation; disarming stops it.
    void SetActive(bool active) override;
    /// One step forward while armed.
    void Update(int elapsedMilliseconds) override;
    /// Update for a mover that has the unit's position (`from`), its facing
    /// and GetStepSpeed at hand: the same step, without reading them again.
    void UpdateFrom(const TorvaneMath::CVector3& from, const TorvaneMath::CVector3& facing, float speed,
                    int elapsedMilliseconds);
    /// The speed of a step now: the slot's speed (or the running speed) times the speed factor.
    float GetStepSpeed();

    int Slot = 0;         ///< the walk slot picked last (0 .. 3: walk1 .. walk4)
    bool Running = false; ///< run rather than walk (the planner's "RunOnSight")
};

/// Rotate: while armed, the enemy turns towards the target actor, or
/// without one towards the aim point, never past it; within a millionth of
/// a radian of it (the rounding of a facing) it counts as facing it.
class CDedaroRotateState : public CDedaroState
{
public:
    /// The rotate state of the enemy.
    explicit CDedaroRotateState(IDedaroUnit& theDedaro) : CDedaroState(theDedaro, "Rotate") {}
    /// One turn while armed.
    void Update(int elapsedMilliseconds) override;
    /// Update for a mover that has the unit's position (`from`) at hand;
    /// `facing` becomes the unit's facing after the update.
    void UpdateFrom(const TorvaneMath::CVector3& from, int elapsedMilliseconds, TorvaneMath::CVector3& facing);

    TorvaneMath::CVector3 AimPoint; ///< faced when there is no target actor
    float Remaining = 0.0f;         ///< radians left between facing and aim after the last turn

private:
    /// The turn of an armed update for the unit at `from`; `facing` becomes its facing after it.
    void TurnFrom(const TorvaneMath::CVector3& from, int elapsedMilliseconds, TorvaneMath::CVector3& facing);

    float cosineOf = -1.0f;  ///< the turn's reach `reachCosine` was taken of; negative: none yet
    float reachCosine = 1.0f; ///< the cosine of that reach
};

/// Movement: the enemy goes for its target actor, or without one for the goal.
class CDedaroMovementState : public CDedaroState
{
public:
    /// Widest angle (radians) off the way at which the enemy still steps on.
    static constexpr float kStepAngle = 0.8f;

    /// The movement state of the enemy.
    explicit CDedaroMovementState(IDedaroUnit& theDedaro) : CDedaroState(theDedaro, "Movement") {}
    /// Steers along the path (its passed points are dropped), turns, and
    /// steps while the way ahead is roughly faced; within the stop distance
    /// the walk ends.
    void Update(int elapsedMilliseconds) override;
    /// The walk and rotate states built with this one: while they are the
    /// unit's, the update takes them as they are (others it casts as met).
    void Link(CDedaroWalkState* walk, CDedaroRotateState* rotate);

    TorvaneMath::CVector3 Goal; ///< where to go when there is no target actor
    float StopDistance = 1.0f;  ///< the walk ends this near the target or goal
    bool Arrived = false;       ///< the last update found the enemy within the stop distance

private:
    CDedaroWalkState* linkedWalk = nullptr;     ///< the walk built with this state, not owned
    CDedaroRotateState* linkedRotate = nullptr; ///< the rotate built with this state, not owned
};

/// Attack: the enemy faces its target and strikes it within reach.
class CDedaroAttackState : public CDedaroState
{
public:
    /// Milliseconds between two bare-handed strikes unless the planner sets its own.
    static constexpr int kStrikeInterval = 1000;
    /// Widest angle (radians) off the target at which a strike goes.
    static constexpr float kStrikeAngle = 0.6f;

    /// The attack state of the enemy.
    explicit CDedaroAttackState(IDedaroUnit& theDedaro) : CDedaroState(theDedaro, "Attack") {}
    /// Arms the state; the first strike may go at once.
    bool Enter(Core::CLogicState* previous) override;
    /// Disarms the state and stops the attack animation.
    bool Leave(Core::CLogicState* next) override;
    /// Turns to the target, then strikes when the weapon (or the bare hand) is ready.
    void Update(int elapsedMilliseconds) override;

    TorvaneMath::CVector3 AimPoint;      ///< faced and struck at without a target actor (a defend area)
    float Reach = 1.5f;                  ///< strikes go only this near
    int StrikeInterval = kStrikeInterval; ///< milliseconds between bare-handed strikes
    int Strikes = 0;                     ///< strikes made since the state was entered

private:
    /// One strike at the target: the weapon fires, or the rules apply a bare-handed attack.
    bool Strike();

    int untilStrike = 0; ///< milliseconds until the bare hand is ready
};

/// TakeHit: the enemy flinches and goes back to what it did.
class CDedaroTakeHitState : public CDedaroState
{
public:
    /// Milliseconds a hit holds the enemy without a hurt animation.
    static constexpr int kPlainHitTime = 300;
    /// At most this many milliseconds, whatever the animation lasts.
    static constexpr int kLongestHitTime = 1500;

    /// The take-hit state of the enemy.
    explicit CDedaroTakeHitState(IDedaroUnit& theDedaro) : CDedaroState(theDedaro, "TakeHit") {}
    /// Plays a hurt animation once; the state the hit interrupted becomes
    /// the next one (Idle after a spawn or a taunt).
    bool Enter(Core::CLogicState* previous) override;
    /// Stops the hurt animation.
    bool Leave(Core::CLogicState* next) override;
    /// True once the hit has been played.
    bool Check() override;

private:
    int duration = kPlainHitTime; ///< milliseconds of this hit
};

/// PickupItem: a dedaro picks nothing up and goes back to idle at once.
class CDedaroPickupItemState : public CDedaroState
{
public:
    /// The pickup-item state of the enemy.
    explicit CDedaroPickupItemState(IDedaroUnit& theDedaro) : CDedaroState(theDedaro, "PickupItem") {}
    /// Always true: there is nothing to wait for.
    bool Check() override { return true; }
};

}

#endif
