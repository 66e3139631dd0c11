#ifndef ASHGRAVE_SCAVENGELOGIC_H
#define ASHGRAVE_SCAVENGELOGIC_H

// Things the player works on by standing close to them for a while: a
// downed teammate to revive, a container to search. This second base of
// theirs watches the distance between the player's unit and the thing,
// reports the player coming into and leaving reach, runs the timer once
// scavenging has started and reports completion. What reach and completion
// mean (indicators, revival, loot) is the deriving class's business; the
// base keeps the state and the timing.

#include "game/base/ramps/EaseRamp.h"

#include <TorvaneMath/Vector3.h>

#include <cstdint>

namespace Ashgrave
{

/// The state and timing of scavenging one thing.
class CScavengeLogic
{
public:
    /// What the player is doing with the thing (`ScavengeState`).
    enum EScavengeState : std::int32_t
    {
        kOutOfReach = 0,
        kInReach = 1,
        kScavenging = 2,
        kComplete = 3
    };

    /// Out of reach, reach 2, a finished timer, one second to scavenge.
    CScavengeLogic();

    /// Marks the scavenge complete.
    virtual void OnScavengeComplete();
    /// Back to out of reach: the distance is watched again at the next Update.
    virtual void Reset();
    /// Shortens the time by `bonusPercent` of it and starts the timer; a
    /// bonus that leaves no time (100 or more) completes at the next check.
    virtual void StartScavenging(float bonusPercent);
    /// The frame step with the thing at `position`: watches the player's
    /// reach until scavenging starts, then checks for completion.
    virtual void Update(std::int32_t elapsedMilliseconds, const TorvaneMath::CVector3& position);
    /// The player's unit came (or stays) within `distance` of the thing; the base does nothing.
    virtual void OnPlayerInRange(float distance);
    /// The player's unit is out of reach; the base does nothing.
    virtual void OnPlayerOutOfRange();
    /// Completes the scavenge once the timer is done; the base never advances
    /// the timer, a deriving class that scavenges does so before asking it.
    virtual bool CheckComplete(std::int32_t elapsedMilliseconds);

    /// What the player is doing with the thing (EScavengeState).
    std::int32_t GetScavengeState() const { return ScavengeState; }
    /// The distance below which the player's unit is in reach.
    float GetScavengeReach() const { return ScavengeReach; }
    /// The timer, from 0 to 1 while scavenging.
    const CEaseRamp& GetScavengeProgress() const { return ScavengeProgress; }
    /// The seconds a scavenge takes, after the bonuses so far.
    float GetScavengeTime() const { return ScavengeTime; }

protected:
    /// Not virtual: the thing is destroyed as a whole, never through this base.
    ~CScavengeLogic() = default;

    std::int32_t ScavengeState;
    float ScavengeReach;
    CEaseRamp ScavengeProgress;
    float ScavengeTime;
};

}

#endif
