#ifndef ASHGRAVE_DEDAROAIPLANNER_H
#define ASHGRAVE_DEDAROAIPLANNER_H

// The planner of a dedaro and of each dedaro kind. On every re-plan it
// chooses the enemy's target: the forced target while the enemy has one
// (at any distance), else the nearest of the party's units and the active
// defend areas within its wake distance ("AIWakeDistance"; a unit is heard
// that much farther as it is noisy, and a target once found is kept up to
// half as far again). Without a target the enemy idles. With one, a target
// within reach is attacked (a unit: within the reach of the weapon in the
// enemy's hands, or of its bare hands; a defend area: the enemy steps into
// it, which is what costs the area); a target farther away is chased along
// the A* path finder's path, or straight when the way is clear. While the
// enemy rises, taunts or flinches from a hit, the planner waits for it.
//
// Two text properties of the planner's collection tune it ("True" or
// "False", both "False" at first; the wave spawner sets them): "RunOnSight"
// makes the enemy run at its target instead of walking, "Taunt" makes it
// taunt once each time it finds a target.
//
// The kinds differ in a few numbers only (one row each in Kinds()): the
// reach and pace of their bare-handed strikes and how often they re-plan.
// Each enemy's first re-plan comes after a part of the period of its own, so
// that the enemies of a wave re-plan in turn, a few in every frame.

#include "game/world/ai/AIPlanner.h"
#include "game/world/ai/dedaro/DedaroScene.h"

#include <TorvaneMath/Vector3.h>

#include <memory>
#include <string>
#include <vector>

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class IDedaroUnit;

/// What sets one dedaro kind's planner apart.
struct SDedaroPlannerKind
{
    const char* typeName;    ///< the enemy's actor type name
    const char* plannerName; ///< the planner's class name
    float unarmedReach;      ///< metres a bare-handed strike reaches
    int strikeInterval;      ///< milliseconds between two bare-handed strikes
    int replanPeriod;        ///< milliseconds between two re-plans
};

/// The target a re-plan chose.
struct SDedaroTarget
{
    bool found = false;                  ///< there is a target
    TorvaneApi::IActor* actor = nullptr; ///< the unit aimed at; null for a defend area
    TorvaneMath::CVector3 point;         ///< where the target stands
    float reach = 0.0f;                  ///< the enemy attacks from this near
    float distance = 0.0f;               ///< how far it is now, in the ground plane
};

/// The plain dedaro's planner, and the base of the kinds'.
class CDedaroAIPlanner : public CAIPlanner
{
public:
    /// Farther than its wake distance, a target once found is kept up to this factor of it.
    static constexpr float kKeepFactor = 1.5f;
    /// The most a unit's noise adds to the distance it is heard from (metres).
    static constexpr float kLoudest = 10.0f;
    /// A chased target that moved less than this (metres) keeps the path searched for it.
    static constexpr float kRepathDistance = 1.0f;
    /// The chase ends this fraction of the reach from the target, so the attack reaches it.
    static constexpr float kApproach = 0.8f;

    /// A planner of the plain dedaro ("EnemyUnit").
    CDedaroAIPlanner();
    /// A planner of the kind's row.
    explicit CDedaroAIPlanner(const SDedaroPlannerKind& theKind);

    /// Binds the planner to its unit, which must be a dedaro (IDedaroUnit)
    /// for it to plan anything; then the base's.
    void Init(CBaseUnit* owner) override;

    /// The kinds' rows: the plain dedaro first, then the ten kinds.
    static const std::vector<SDedaroPlannerKind>& Kinds();
    /// The row of an actor type name, or the plain dedaro's for another name.
    static const SDedaroPlannerKind& KindOf(const std::string& typeName);
    /// This planner's row.
    const SDedaroPlannerKind& GetKind() const { return kind; }

    /// Whether "RunOnSight" is "True".
    bool RunsOnSight();
    /// Whether "Taunt" is "True".
    bool Taunts();
    /// The target the enemy should go for now (awake: a target found before
    /// is kept a little farther).
    SDedaroTarget ChooseTarget(bool awake);
    /// Sends the enemy at the target: attack within reach, else chase.
    void Engage(const SDedaroTarget& target);
    /// The enemy gives up its target and idles.
    void StandDown();
    /// Taunts when the planner is set to (the target was just found).
    void TauntOnSight();
    /// Whether the enemy is busy with something the planner waits for
    /// (rising, taunting, flinching), or cannot be planned for at all.
    bool IsBusy();
    /// The enemy's states and the planner forget an actor that went.
    void ForgetActor(TorvaneApi::IActor* actor);
    /// The enemy the planner serves, or null.
    IDedaroUnit* GetDedaro() const { return dedaro; }

protected:
    /// The waiting and hunting states; waiting first.
    void BuildStates() override;

private:
    /// The reach of an attack on a unit: the weapon's, else the bare hands'.
    float ReachFor(TorvaneApi::IActor* target);
    /// Searches a new path when the way is not clear and the old path does not fit.
    void RefreshPath(const SDedaroTarget& target);

    SDedaroPlannerKind kind;             ///< the kind's numbers
    IDedaroUnit* dedaro = nullptr;       ///< the enemy, not owned
    TorvaneMath::CVector3 pathGoal;      ///< where the last path search aimed
    bool searched = false;               ///< a path was searched for pathGoal
    /// ChooseTarget's answers of the scene, kept so that a re-plan allocates nothing.
    std::vector<CBaseUnit*> nearUnits;
    std::vector<SDedaroArea> activeAreas;
};

/// The baby dedaro's planner.
class CBabyDedaroAIPlanner : public CDedaroAIPlanner
{
public:
    /// A planner of the "DedaroBabyUnit" row.
    CBabyDedaroAIPlanner();
};

/// The cut dedaro's planner.
class CCutDedaroAIPlanner : public CDedaroAIPlanner
{
public:
    /// A planner of the "DedaroCutUnit" row.
    CCutDedaroAIPlanner();
};

/// The fat dedaro's planner.
class CFatDedaroAIPlanner : public CDedaroAIPlanner
{
public:
    /// A planner of the "DedaroFatUnit" row.
    CFatDedaroAIPlanner();
};

/// The half dedaro's planner.
class CHalfDedaroAIPlanner : public CDedaroAIPlanner
{
public:
    /// A planner of the "DedaroHalfUnit" row.
    CHalfDedaroAIPlanner();
};

/// The dedaro hound's planner.
class CHoundDedaroAIPlanner : public CDedaroAIPlanner
{
public:
    /// A planner of the "DedaroHoundUnit" row.
    CHoundDedaroAIPlanner();
};

/// The marauder gunner's planner.
class CMarauderGunnerDedaroAIPlanner : public CDedaroAIPlanner
{
public:
    /// A planner of the "DedaroMarauderGunnerUnit" row.
    CMarauderGunnerDedaroAIPlanner();
};

/// The marauder's planner.
class CMarauderDedaroAIPlanner : public CDedaroAIPlanner
{
public:
    /// A planner of the "DedaroMarauderUnit" row.
    CMarauderDedaroAIPlanner();
};

/// The warden dedaro's planner.
class CWardenDedaroAIPlanner : public CDedaroAIPlanner
{
public:
    /// A planner of the "DedaroWardenUnit" row.
    CWardenDedaroAIPlanner();
};

/// The spitting dedaro's planner.
class CSpitDedaroAIPlanner : public CDedaroAIPlanner
{
public:
    /// A planner of the "DedaroSpitUnit" row.
    CSpitDedaroAIPlanner();
};

/// The tall dedaro's planner.
class CTallDedaroAIPlanner : public CDedaroAIPlanner
{
public:
    /// A planner of the "DedaroTallUnit" row.
    CTallDedaroAIPlanner();
};

}

#endif
