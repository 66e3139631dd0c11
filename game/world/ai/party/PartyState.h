#ifndef ASHGRAVE_PARTYSTATE_H
#define ASHGRAVE_PARTYSTATE_H

// What the state families of the party (teammates, NPCs, the main
// character) share. Each state is one of the unit base's state kinds with
// the party's doings added:
// - it plays its animation (by name, looping or once) while it is on: armed
//   by the unit's operations, or the machine's current state (unless it
//   shows only while armed, as a teammate's attack); it stops it when it
//   goes off (an empty name plays nothing);
// - it keeps a run flag, which the moving states read as "at the running
//   pace";
// - it may own states the machine does not hold (a state created for the
//   unit's queries but neither added nor linked), which go with it.
// The state it returns to when it ends is the machine's next state
// (GetNextState).
//
// Going somewhere: the moving states turn the unit towards the next point
// of its path (or straight to the goal when it has none) and step while it
// roughly faces it, until it is within the stop distance.

#include "game/world/ai/party/PartyUnit.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/BaseUnitState.h"

#include <TorvaneMath/Vector3.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Ashgrave
{

/// The animation a state plays: its name ("" none) and whether it loops.
struct SPartyLook
{
    std::string animation; ///< the animation's name, "" for none
    bool loop = true;      ///< loops, else plays once and holds its end
};

/// Starts the named animation from its start; false without it.
bool PlayPartyAnimation(IPartyUnit& party, const std::string& name, bool loop);
/// Stops the named animation, when the unit has it.
void StopPartyAnimation(IPartyUnit& party, const std::string& name);

/// Deletes the unit's states and forgets every state slot, so that a unit
/// placed again starts from a fresh set and no slot outlives its state.
void ClearPartyStates(CBaseUnit& unit);

/// Turns the unit towards the point at its rotation speed for the elapsed
/// time, never past it; the signed angle (radians) left to turn after.
float TurnPartyUnitTowards(CBaseUnit& unit, const TorvaneMath::CVector3& aim, int elapsedMilliseconds);

/// A party state on the unit base's state kind `Base`.
template <class Base>
class TPartyState : public Base
{
public:
    /// A disarmed state of the kind for the party unit; `extra` goes to the
    /// kind's constructor after the unit (a plain state's name).
    template <class... Extra>
    TPartyState(IPartyUnit& theParty, SPartyLook theLook, Extra&&... extra)
        : Base(&theParty.GetPartyUnit(), std::forward<Extra>(extra)...), Party(theParty), Look(std::move(theLook))
    {
    }

    /// Arms or disarms the state; its animation follows.
    void SetActive(bool active) override
    {
        Base::SetActive(active);
        Refresh();
    }
    /// Entered by the machine: its animation plays.
    bool Enter(Core::CLogicState* previous) override
    {
        Base::Enter(previous);
        current = true;
        Refresh();
        return true;
    }
    /// Left by the machine: its animation stops unless the state stays armed.
    bool Leave(Core::CLogicState* next) override
    {
        current = false;
        Refresh();
        return Base::Leave(next);
    }
    /// Keeps a state the machine does not hold; it goes with this one.
    void Keep(CBaseUnitState* state) { kept.emplace_back(state); }
    /// Whether the state is on now (armed or current): its animation plays,
    /// when the unit has it.
    bool IsShown() const { return playing; }
    /// The animation started last as the state went on ("" none).
    const std::string& GetShownAnimation() const { return shown; }

    IPartyUnit& Party;      ///< the party unit
    SPartyLook Look;        ///< the animation it plays
    bool Running = false;   ///< the run flag: the moving states step at the running pace
    bool ShowsWhileCurrent = true; ///< on while current, else only while armed

protected:
    /// The animation to play as the state goes on; its look's by default (a
    /// state may choose by its direction or the weapon in hand).
    virtual std::string ChooseAnimation() { return Look.animation; }
    /// The animation goes off; a state may fade it instead of stopping it.
    virtual void StopLook(const std::string& animation) { StopPartyAnimation(Party, animation); }
    /// Plays or stops the animation as the state is on or off.
    void Refresh()
    {
        const bool on = this->Active || (current && ShowsWhileCurrent);
        if (on && !playing)
        {
            playing = true;
            shown = ChooseAnimation();
            PlayPartyAnimation(Party, shown, Look.loop);
        }
        else if (!on && playing)
        {
            playing = false;
            StopLook(shown);
        }
    }

private:
    bool current = false; ///< the machine's current state
    bool playing = false; ///< on: the animation was started
    std::string shown;    ///< the animation started last
    std::vector<std::unique_ptr<CBaseUnitState>> kept; ///< states it owns
};

/// The party's plain state of a name (throwing, planting, vehicles...).
using CPartyPlainState = TPartyState<CBaseUnitPlainState>;

/// A moving state that goes to a destination (a teammate's Run, an NPC's
/// Walk): while armed and updated it steps forward, at the running speed
/// with its run flag, else at the forward speed.
class CPartyGoingState : public CPartyPlainState
{
public:
    /// A going state of that name and look.
    CPartyGoingState(IPartyUnit& theParty, SPartyLook theLook, const std::string& theName)
        : CPartyPlainState(theParty, std::move(theLook), theName)
    {
    }
    /// One step forward while armed.
    void Update(int elapsedMilliseconds) override;
    /// One step forward while armed, of at most `most` metres.
    void StepAtMost(int elapsedMilliseconds, float most);
    /// The speed of a step now.
    float GetStepSpeed() const;

    TorvaneMath::CVector3 Destination; ///< where the unit goes
};

/// A rotate state that turns the unit towards its target actor, or without
/// one towards its aim point, never past it.
class CPartyAimRotateState : public TPartyState<CBaseUnitRotateState>
{
public:
    /// The rotate state of the party unit.
    explicit CPartyAimRotateState(IPartyUnit& theParty) : TPartyState(theParty, SPartyLook{"", true}) {}
    /// One turn while armed.
    void Update(int elapsedMilliseconds) override;

    TorvaneMath::CVector3 AimPoint; ///< faced when there is no target actor
    float Remaining = 0.0f;         ///< radians left to turn after the last update
};

/// A movement state that takes the unit to the destination of its going
/// state, along the unit's path command when it has one; arrived, the going
/// state is disarmed and the machine goes on to the next state (Idle).
class CPartyMovementState : public TPartyState<CBaseUnitMovementState>
{
public:
    /// Widest angle (radians) off the way at which the unit still steps on.
    static constexpr float kStepAngle = 0.8f;

    /// The movement state; `theGoing` is the unit's going state slot (its
    /// RunState or WalkState).
    CPartyMovementState(IPartyUnit& theParty, CBaseUnitState* CBaseUnit::*theGoing)
        : TPartyState(theParty, SPartyLook{"", true}), going(theGoing)
    {
    }
    /// Starts the way afresh: not arrived.
    bool Enter(Core::CLogicState* previous) override;
    /// Turns, steps, and drops the path points passed; the linked states
    /// other than the going and rotate ones are updated as they are.
    void Update(int elapsedMilliseconds) override;
    /// True once arrived.
    bool Check() override { return Arrived; }

    float StopDistance = 0.25f; ///< the way ends this near the destination
    bool Arrived = false;       ///< the last update found the unit there

private:
    CBaseUnitState* CBaseUnit::*going; ///< the slot of the state that steps
};

/// Sends the unit to a position through its going state (the slot: its
/// RunState or WalkState): the state's destination becomes the position,
/// it is armed and the machine moves to the Movement state (a unit already
/// there sets out again). Nothing for a unit without those states.
void SendPartyUnitTo(CBaseUnit& unit, CBaseUnitState* CBaseUnit::*going, const TorvaneMath::CVector3& position);

/// A state that has nothing to wait for: the machine goes on to its next
/// state at once (the pickup and vehicle states do their deed as they run
/// or go on).
template <class Base>
class TPartyPassingState : public TPartyState<Base>
{
public:
    /// The party state's constructors.
    using TPartyState<Base>::TPartyState;
    /// Always true.
    bool Check() override { return true; }
};

/// The party's enter-vehicle state: entered, it seats the unit in the
/// vehicle its unit's EnterVehicle named (a full vehicle leaves the unit
/// standing); then it has nothing to wait for.
class CPartyEnterVehicleState : public TPartyPassingState<CBaseUnitPlainState>
{
public:
    /// The enter-vehicle state of the party unit.
    explicit CPartyEnterVehicleState(IPartyUnit& theParty)
        : TPartyPassingState(theParty, SPartyLook{"", true}, "EnterVehicle")
    {
    }
    /// Seats the unit in the vehicle, then the party state's.
    bool Enter(Core::CLogicState* previous) override;
};

/// The party's leave-vehicle state: entered, it puts the unit down beside
/// its vehicle (a unit without a free place there stays seated); then it
/// has nothing to wait for.
class CPartyLeaveVehicleState : public TPartyPassingState<CBaseUnitPlainState>
{
public:
    /// The leave-vehicle state of the party unit.
    explicit CPartyLeaveVehicleState(IPartyUnit& theParty)
        : TPartyPassingState(theParty, SPartyLook{"", true}, "LeaveVehicle")
    {
    }
    /// Gets the unit out of its vehicle, then the party state's.
    bool Enter(Core::CLogicState* previous) override;
};

}

#endif
