#ifndef ASHGRAVE_TEAMMATEAIPLANNER_H
#define ASHGRAVE_TEAMMATEAIPLANNER_H

// The planner of a teammate, and of a goon. It follows the party order the
// unit was given last: the player's order through the scene (attack, hold,
// regroup: the unit's order slot) or the planner's own (CAIPlanner::
// SetCommand: a quest's order, or the standing hold of a teammate the
// player does not control), whichever was set later. A unit the player
// does not control ignores the player's orders. On each re-plan:
// - regroup (and no order at all): the teammate follows the player's unit,
//   running to it when it is farther than the regroup distance;
// - attack: it goes for the nearest enemy within the attack distance and
//   fires at it from within its weapon's reach; without one it follows the
//   player at the attack distance;
// - hold: it stays where it stood when the order came and fires at an
//   enemy within its weapon's reach without moving;
// - under any order, an enemy within the unit's sensory range while its
//   health is below the evade threshold makes it run away from that enemy;
// - under regroup and attack, with no enemy to fight, it goes for the
//   nearest pickup within the pickup range (its pickup state's target) and
//   collects it; a pickup it stood at and left in the world (the unit was
//   full) it passes over while the pickup stays near;
// - a unit that follows the player's unit into a vehicle goes to the
//   vehicle and boards it within its entry radius (a full one it follows as
//   a unit); seated, it stays in until the player's unit is no longer in the
//   same vehicle, and then gets out.
//
// Two sensories feed it: "FollowPlayer" (the two follow distances, regroup
// mode and attack mode) and "EvadeEnemies" (the threshold, a fraction of
// full health). SetTuningValue sets them from text.
//
// The goon's planner is the teammate's, updated only while the goon's
// planner hold is clear: a held goon keeps the state its planner began in.

#include "game/world/ai/AIPlanner.h"

#include <TorvaneMath/Vector3.h>

#include <string>
#include <vector>

namespace Ashgrave
{

class CBaseUnit;
class IPartyUnit;

/// "FollowPlayer": how far the player's unit is, and how far it may be.
class CFollowPlayerSensory : public CAISensory
{
public:
    /// The sensory's name.
    static constexpr const char* kName = "FollowPlayer";
    /// The regroup-mode distance of a planner not tuned otherwise.
    static constexpr float kRegroupModeDistance = 4.0f;
    /// The attack-mode distance of a planner not tuned otherwise.
    static constexpr float kAttackModeDistance = 8.0f;

    /// The sensory of the planner.
    explicit CFollowPlayerSensory(CAIPlanner* thePlanner) : CAISensory(thePlanner, kName) {}
    /// Looks where the player's unit is.
    void Update(int elapsedMilliseconds) override;

    float RegroupModeDistance = kRegroupModeDistance; ///< followed this near under regroup (and no order)
    float AttackModeDistance = kAttackModeDistance;   ///< followed this near under attack
    CBaseUnit* Player = nullptr;                      ///< the player's unit seen last, not owned; null: none
    float PlayerDistance = 0.0f;                      ///< how far it was, in the ground plane
};

/// "EvadeEnemies": an enemy near while the unit is weak.
class CEvadeEnemiesSensory : public CAISensory
{
public:
    /// The sensory's name.
    static constexpr const char* kName = "EvadeEnemies";
    /// The threshold of a planner not tuned otherwise.
    static constexpr float kThreshold = 0.5f;

    /// The sensory of the planner.
    explicit CEvadeEnemiesSensory(CAIPlanner* thePlanner) : CAISensory(thePlanner, kName) {}
    /// Looks for the nearest enemy within the unit's sensory range.
    void Update(int elapsedMilliseconds) override;
    /// The enemy seen last forgets a unit that went.
    void OnUnitDied(TorvaneApi::IActor* actor) override;
    /// As OnUnitDied.
    void OnUnitFainted(TorvaneApi::IActor* actor) override;

    float Threshold = kThreshold;   ///< evades below this fraction of full health
    CBaseUnit* Nearest = nullptr;   ///< the nearest enemy seen last, not owned; null: none
    bool Evading = false;           ///< an enemy is near and the unit is below the threshold
};

/// The teammate's planner.
class CTeammateAIPlanner : public CAIPlanner
{
public:
    /// Metres a weak teammate runs away from the enemy it evades.
    static constexpr float kEvadeStep = 4.0f;
    /// A followed unit comes this fraction of the follow distance near.
    static constexpr float kCatchUp = 0.5f;
    /// ... but never nearer than this (metres): the player's own cells are taken.
    static constexpr float kNearest = 1.0f;
    /// Reach of an attack without a weapon in hand (metres).
    static constexpr float kUnarmedReach = 1.5f;
    /// Metres around the unit within which it goes for a pickup.
    static constexpr float kPickupRange = 6.0f;

    /// A planner with its own follow distances and threshold, not yet bound to a unit.
    CTeammateAIPlanner();

    /// Binds the planner to its unit, which must be a party unit
    /// (IPartyUnit) for it to plan anything; then the base's.
    void Init(CBaseUnit* owner) override;
    /// Takes up an order given since, then the base's update.
    void Update(int elapsedMilliseconds) override;

    /// Sets a tuning value from text: "RegroupModeDistance" and
    /// "AttackModeDistance" the distances of "FollowPlayer",
    /// "EvadeEnemiesThreshold" the threshold of "EvadeEnemies" to 1 minus
    /// the value. False, one log line and nothing changed for another name,
    /// a text that is no finite number or a value out of range (a distance
    /// below 0, a threshold value outside 0 .. 1).
    bool SetTuningValue(const std::string& name, const std::string& value);

    /// The code of the order followed now (4 attack, 5 hold, 6 regroup; 0 none).
    int GetFollowedOrder() const { return followedOrder; }
    /// Where a hold order keeps the unit.
    const TorvaneMath::CVector3& GetHoldPoint() const { return holdPoint; }
    /// The "FollowPlayer" sensory (null before Init).
    CFollowPlayerSensory* GetFollowPlayer() const;
    /// The "EvadeEnemies" sensory (null before Init).
    CEvadeEnemiesSensory* GetEvadeEnemies() const;
    /// The party unit the planner serves, or null.
    IPartyUnit* GetParty() const { return party; }

    /// One plan under the order followed now (the planner states call it).
    void Plan();

protected:
    /// "FollowPlayer" and "EvadeEnemies".
    void BuildSensories() override;
    /// One planner state per order ("Regroup", "Attack", "Hold"); "Regroup" first.
    void BuildStates() override;

private:
    /// The order the unit should follow now: the later of its order slot's
    /// and the planner's own.
    void TakeUpOrder();
    /// Runs to within the follow distance of the player's unit, or into
    /// the vehicle the player's unit sits in.
    void Follow(float distance);
    /// Goes for the nearest pickup not passed over, or collects it within
    /// reach; false (the pickup state's target cleared) when there is none
    /// or when the player's unit waits in a vehicle with a free seat (the
    /// ride comes before the loot).
    bool GoForPickup();
    /// A seated unit gets out once the player's unit is not in its vehicle;
    /// true while it is seated (it plans nothing else).
    bool StaySeated();
    /// Fires at the enemy within reach; goes for it within `range` when `chase`.
    bool Fight(CBaseUnit* enemy, float range, bool chase);
    /// Stands: no going, no firing.
    void Stand();
    /// Goes to the point, stopping that near; `goal` is the unit standing
    /// there (the player's, its vehicle, an enemy), or null.
    void GoTowards(const TorvaneMath::CVector3& point, float stopDistance, CBaseUnit* goal = nullptr);
    /// The weapon's reach, or the bare hands'.
    float Reach() const;

    IPartyUnit* party = nullptr;       ///< the unit, not owned
    int followedOrder = 0;             ///< the code of the order followed now
    std::uint64_t followedSerial = 0;  ///< when that order was set
    TorvaneMath::CVector3 holdPoint;   ///< where the last hold order found the unit
    TorvaneMath::CVector3 pathGoal;    ///< where the last path search aimed
    bool searched = false;             ///< a path was searched for pathGoal
    std::vector<const TorvaneApi::IActor*> passedPickups; ///< pickups left in the world by the unit, compared only
};

/// The goon's planner: the teammate's while the goon's planner hold is clear.
class CGoonAIPlanner : public CTeammateAIPlanner
{
public:
    /// The teammate's update, only while the unit's planner is not held.
    void Update(int elapsedMilliseconds) override;
};

}

#endif
