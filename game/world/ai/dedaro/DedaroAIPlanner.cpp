/*
 * Decides for one enemy whom to go for and steers its unit there. Two planner states drive it:
 * Wait looks for a target and passes to Hunt, which chooses again on its updates and falls back to
 * Wait when nothing is left. ChooseTarget weighs a forced target, then party units and active
 * defend areas by distance; Engage turns the answer into an attack or a walk by filling the unit's
 * own states before entering them. A table of rows gives the enemy types their numbers, and a
 * parallel list of makers creates the matching planner class.
 */
#include "game/world/ai/dedaro/DedaroAIPlanner.h"

#include "game/base/CachedCast.h"
#include "game/base/CurrentScene.h"
#include "game/world/ai/AIUnitCommand.h"
#include "game/world/ai/dedaro/DedaroScene.h"
#include "game/world/ai/dedaro/DedaroStates.h"
#include "game/world/ai/dedaro/DedaroUnit.h"
#include "game/world/units/AIUnit.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/Weapon.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Ashgrave
{

namespace
{

const char* const kRunOnSight = "RunOnSight";
const char* const kTaunt = "Taunt";

/// The distance between two points in the ground plane.
float DedaroPlannerDistance(const TorvaneMath::CVector3& from, const TorvaneMath::CVector3& to)
{
    // Height does not count: from (0, 0, 0) to (3, 50, 4) is 5.
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    return std::sqrt(dx * dx + dz * dz);
}

/// Whether a tuning text reads as true.
bool IsTrueText(const std::string& text) { return text == "True" || text == "true"; }

/// What the two planner states share: they hear that an actor went.
class CDedaroPlannerState : public CAIPlannerState
{
public:
    CDedaroPlannerState(CDedaroAIPlanner* thePlanner, const std::string& theName)
        : CAIPlannerState(thePlanner, theName), dedaroPlanner(thePlanner)
    {
    }
    // Dying and fainting are handled alike: the unit's states drop the actor, so none goes on
    // aiming at it before the next choice.
    void OnUnitDied(TorvaneApi::IActor* actor) override { dedaroPlanner->ForgetActor(actor); }
    void OnUnitFainted(TorvaneApi::IActor* actor) override { dedaroPlanner->ForgetActor(actor); }

protected:
    CDedaroAIPlanner* dedaroPlanner; ///< the planner, not owned
};

/// Waiting: the enemy idles until a target is found.
class CDedaroWaitState : public CDedaroPlannerState
{
public:
    explicit CDedaroWaitState(CDedaroAIPlanner* thePlanner) : CDedaroPlannerState(thePlanner, "Wait") {}
    void Update(int elapsedMilliseconds) override
    {
        CDedaroPlannerState::Update(elapsedMilliseconds);
        // This test also guards the calls below: Engage uses the dedaro without checking it, and
        // IsBusy answers true when there is none.
        if (dedaroPlanner->IsBusy())
            return;
        const SDedaroTarget target = dedaroPlanner->ChooseTarget(false);
        if (!target.found)
            return;
        // The planner is in Hunt before the taunt starts, so once the taunt is over it is Hunt
        // that picks the target up.
        dedaroPlanner->MoveToState("Hunt");
        dedaroPlanner->TauntOnSight();
        // Asked again because TauntOnSight may just have put the unit in its taunt state. Without
        // a taunt the enemy engages in this same update; with one, this target is dropped and Hunt
        // chooses afresh.
        if (!dedaroPlanner->IsBusy())
            dedaroPlanner->Engage(target);
    }
};

/// Hunting: the enemy goes for its target until it has none.
class CDedaroHuntState : public CDedaroPlannerState
{
public:
    explicit CDedaroHuntState(CDedaroAIPlanner* thePlanner) : CDedaroPlannerState(thePlanner, "Hunt") {}
    void Update(int elapsedMilliseconds) override
    {
        CDedaroPlannerState::Update(elapsedMilliseconds);
        if (dedaroPlanner->IsBusy())
            return;
        // True scales the wake distance by kKeepFactor, so a hunting enemy measures its range by
        // another limit than a waiting one. The choice is made anew, so a nearer target can
        // replace the present one.
        const SDedaroTarget target = dedaroPlanner->ChooseTarget(true);
        if (target.found)
        {
            dedaroPlanner->Engage(target);
            return;
        }
        // Standing down clears the unit's targets, commands and path memory, so Wait starts with
        // nothing left over from the hunt.
        dedaroPlanner->StandDown();
        dedaroPlanner->MoveToState("Wait");
    }
};

/// A new planner of the class.
template <class Planner>
std::unique_ptr<CAIPlanner> MakeDedaroKind()
{
    return std::make_unique<Planner>();
}

/// Each row's maker, in the order of the rows.
using CDedaroPlannerMaker = std::unique_ptr<CAIPlanner> (*)();

const std::vector<SDedaroPlannerKind>& DedaroPlannerRows()
{
    // Built on the first call and kept for the whole run, which is why KindOf can hand out
    // references into it. The first row doubles as the fallback for unknown type names, so
    // EnemyUnit has to stay in front.
    static const std::vector<SDedaroPlannerKind> rows = {
        {"EnemyUnit", "CDedaroAIPlanner", 1.5f, 1000, 250},
        {"DedaroBabyUnit", "CBabyDedaroAIPlanner", 1.0f, 800, 250},
        {"DedaroCutUnit", "CCutDedaroAIPlanner", 1.5f, 700, 250},
        {"DedaroFatUnit", "CFatDedaroAIPlanner", 2.0f, 1400, 300},
        {"DedaroHalfUnit", "CHalfDedaroAIPlanner", 1.0f, 1000, 250},
        {"DedaroHoundUnit", "CHoundDedaroAIPlanner", 1.5f, 600, 150},
        {"DedaroMarauderGunnerUnit", "CMarauderGunnerDedaroAIPlanner", 2.0f, 1200, 250},
        {"DedaroMarauderUnit", "CMarauderDedaroAIPlanner", 2.0f, 1000, 200},
        {"DedaroWardenUnit", "CWardenDedaroAIPlanner", 1.5f, 1000, 250},
        {"DedaroSpitUnit", "CSpitDedaroAIPlanner", 1.5f, 1000, 250},
        {"DedaroTallUnit", "CTallDedaroAIPlanner", 2.0f, 800, 250}};
    return rows;
}

// Matched to the rows by position alone: DedaroHoundUnit is the sixth row and takes the sixth
// maker. A new kind needs its row and its maker at the same index, and the count asserted in
// MakeDedaroPlanner raised with them.
const CDedaroPlannerMaker kDedaroPlannerMakers[] = {
    &MakeDedaroKind<CDedaroAIPlanner>,          &MakeDedaroKind<CBabyDedaroAIPlanner>,
    &MakeDedaroKind<CCutDedaroAIPlanner>,       &MakeDedaroKind<CFatDedaroAIPlanner>,
    &MakeDedaroKind<CHalfDedaroAIPlanner>,      &MakeDedaroKind<CHoundDedaroAIPlanner>,
    &MakeDedaroKind<CMarauderGunnerDedaroAIPlanner>, &MakeDedaroKind<CMarauderDedaroAIPlanner>,
    &MakeDedaroKind<CWardenDedaroAIPlanner>,    &MakeDedaroKind<CSpitDedaroAIPlanner>,
    &MakeDedaroKind<CTallDedaroAIPlanner>};

}

// --- the kinds ----------------------------------------------------------------------------

const std::vector<SDedaroPlannerKind>& CDedaroAIPlanner::Kinds() { return DedaroPlannerRows(); }

const SDedaroPlannerKind& CDedaroAIPlanner::KindOf(const std::string& typeName)
{
    const std::vector<SDedaroPlannerKind>& rows = DedaroPlannerRows();
    for (const SDedaroPlannerKind& row : rows)
        if (typeName == row.typeName)
            return row;
    // An unlisted name gets the EnemyUnit numbers instead of an error.
    return rows.front();
}

// Finds the row by name and calls the maker at the same index. An unknown name gets the plain
// CDedaroAIPlanner, in line with the fallback row of KindOf.
std::unique_ptr<CAIPlanner> MakeDedaroPlanner(const std::string& typeName)
{
    const std::vector<SDedaroPlannerKind>& rows = DedaroPlannerRows();
    static_assert(sizeof(kDedaroPlannerMakers) / sizeof(kDedaroPlannerMakers[0]) == 11, "one maker per row");
    for (std::size_t index = 0; index < rows.size(); ++index)
        if (typeName == rows[index].typeName)
            return kDedaroPlannerMakers[index]();
    return kDedaroPlannerMakers[0]();
}

CDedaroAIPlanner::CDedaroAIPlanner() : CDedaroAIPlanner(KindOf("EnemyUnit")) {}

CDedaroAIPlanner::CDedaroAIPlanner(const SDedaroPlannerKind& theKind) : kind(theKind)
{
    // At least 1, since Init takes a hash of the owner's name modulo the period: a hash of 1337
    // with a period of 250 starts the timer at 87.
    ReplanPeriod = std::max(1, kind.replanPeriod);
    Core::CPropertiesCollection& tuning = GetProperties();
    tuning.DeclareBoolProperty(kRunOnSight, false, false, "The dedaro runs at a target it finds");
    tuning.DeclareBoolProperty(kTaunt, false, false, "The dedaro taunts a target it finds");
    // The values are set as text because RunsOnSight and Taunts compare text: "True" and "true"
    // switch them on, anything else reads as off.
    tuning.SetPropertyValue(kRunOnSight, "False");
    tuning.SetPropertyValue(kTaunt, "False");
}

// The kinds differ here only in the row they ask for. The name must match the table exactly, or
// the planner quietly takes the EnemyUnit row.
CBabyDedaroAIPlanner::CBabyDedaroAIPlanner() : CDedaroAIPlanner(KindOf("DedaroBabyUnit")) {}
CCutDedaroAIPlanner::CCutDedaroAIPlanner() : CDedaroAIPlanner(KindOf("DedaroCutUnit")) {}
CFatDedaroAIPlanner::CFatDedaroAIPlanner() : CDedaroAIPlanner(KindOf("DedaroFatUnit")) {}
CHalfDedaroAIPlanner::CHalfDedaroAIPlanner() : CDedaroAIPlanner(KindOf("DedaroHalfUnit")) {}
CHoundDedaroAIPlanner::CHoundDedaroAIPlanner() : CDedaroAIPlanner(KindOf("DedaroHoundUnit")) {}
CMarauderGunnerDedaroAIPlanner::CMarauderGunnerDedaroAIPlanner()
    : CDedaroAIPlanner(KindOf("DedaroMarauderGunnerUnit"))
{
}
CMarauderDedaroAIPlanner::CMarauderDedaroAIPlanner() : CDedaroAIPlanner(KindOf("DedaroMarauderUnit")) {}
CWardenDedaroAIPlanner::CWardenDedaroAIPlanner() : CDedaroAIPlanner(KindOf("DedaroWardenUnit")) {}
CSpitDedaroAIPlanner::CSpitDedaroAIPlanner() : CDedaroAIPlanner(KindOf("DedaroSpitUnit")) {}
CTallDedaroAIPlanner::CTallDedaroAIPlanner() : CDedaroAIPlanner(KindOf("DedaroTallUnit")) {}

// --- binding and tuning -------------------------------------------------------------------

void CDedaroAIPlanner::Init(CBaseUnit* theOwner)
{
    // Null when the owner is no IDedaroUnit; IsBusy then stays true and the planner does nothing.
    // It is set before the base Init, so whatever that call runs already finds it.
    dedaro = dynamic_cast<IDedaroUnit*>(theOwner);
    // A path goal remembered for an earlier owner must not hold back the first search for this
    // one.
    searched = false;
    CAIPlanner::Init(theOwner);
    // A wave's enemies come into the world together: each starts its timer
    // at a phase of its own (from its name, so that a run repeats), and
    // their re-plans spread over the period instead of all falling in one frame.
    if (theOwner != nullptr)
        AdvanceReplanTimer(static_cast<int>(std::hash<std::string>()(theOwner->GetName()) %
                                            static_cast<std::size_t>(std::max(1, ReplanPeriod))));
}

void CDedaroAIPlanner::BuildStates()
{
    // Both states are added before the start state is looked up by name. "Wait" and "Hunt" are
    // also the names the states pass to MoveToState, so they have to change together.
    AddPlannerState(new CDedaroWaitState(this));
    AddPlannerState(new CDedaroHuntState(this));
    // Entered through the machine's start: a planner initialised again was released before.
    InitilizeStates(GetState("Wait"));
}

bool CDedaroAIPlanner::RunsOnSight() { return IsTrueText(GetProperties().GetPropertyValue(kRunOnSight)); }

bool CDedaroAIPlanner::Taunts() { return IsTrueText(GetProperties().GetPropertyValue(kTaunt)); }

// --- choosing ----------------------------------------------------------------------------------

bool CDedaroAIPlanner::IsBusy()
{
    if (dedaro == nullptr)
        return true;
    CAIUnit& unit = dedaro->GetDedaroUnit();
    if (unit.IdleState == nullptr || unit.IsDown() || unit.IsDead())
        return true;
    // Spawning, taunting and being hit play out without the planner cutting in. A null current
    // state is tested first, so a unit that lacks one of these states cannot match it by null.
    const Core::CLogicState* now = unit.GetCurrentState();
    return now == nullptr || now == unit.SpawnState || now == unit.TauntState || now == unit.TakeHitState;
}

// The actor plays no part: the reach is the current weapon's range, or the kind's unarmed reach
// when there is no weapon or its range is not above 0. The dedaro must be set.
float CDedaroAIPlanner::ReachFor(TorvaneApi::IActor*)
{
    const CWeapon* weapon = dedaro->GetDedaroUnit().GetCurrentWeapon();
    return weapon != nullptr && weapon->range > 0.0f ? weapon->range : kind.unarmedReach;
}

SDedaroTarget CDedaroAIPlanner::ChooseTarget(bool awake)
{
    SDedaroTarget chosen;
    if (dedaro == nullptr)
        return chosen;
    CAIUnit& unit = dedaro->GetDedaroUnit();
    const TorvaneMath::CVector3 at = unit.GetPosition();
    // The forced target is an order: it is followed however far it is.
    TorvaneApi::IActor* forced = dedaro->GetForcedTarget();
    // A forced unit that is down is passed over and the ordinary search goes on; a forced actor
    // that is no CBaseUnit has no such state to test and is followed.
    const auto* forcedUnit = CachedCast<const CBaseUnit>(forced);
    if (forced != nullptr && (forcedUnit == nullptr || !forcedUnit->IsDown()))
    {
        chosen.found = true;
        chosen.actor = forced;
        chosen.point = forced->GetPosition();
        chosen.reach = ReachFor(forced);
        chosen.distance = DedaroPlannerDistance(at, chosen.point);
        return chosen;
    }
    const float wake = std::max(0.0f, unit.AIWakeDistance) * (awake ? kKeepFactor : 1.0f);
    if (IUnitScene* scene = CurrentScene().GetUnitScene())
    {
        // Only the party's units are asked for: the scene reads those near
        // the enemy, not the whole wave around it. The answer's buffer is
        // the planner's, lent out for the call (a query that re-plans this
        // planner finds it empty).
        std::vector<CBaseUnit*> near;
        near.swap(nearUnits);
        near.clear();
        // The search is wider than the wake distance by kLoudest, the most that noise can add
        // below, so no unit that could be heard is left out.
        scene->FindUnitsOfTypesNear(CBaseUnit::GetFriendlyTypeNames(), at, wake + kLoudest, near);
        for (CBaseUnit* other : near)
        {
            if (other == nullptr || other == &unit || other->IsDown() || other->IsDead())
                continue;
            const auto* heard = CachedCast<const CAIUnit>(other);
            // The cap at kLoudest ties this to the search radius above; raising one without the
            // other would lose loud units at the edge.
            const float noise = heard != nullptr ? std::min(std::max(heard->NoiseLevel, 0.0f), kLoudest) : 0.0f;
            const float distance = DedaroPlannerDistance(at, other->GetPosition());
            // With a wake distance of 10 and a noise of 3, a unit at 12 is heard and one at 14 is
            // not. Of two at the same distance the first one read is kept.
            if (distance > wake + noise || (chosen.found && distance >= chosen.distance))
                continue;
            chosen.found = true;
            chosen.actor = other;
            chosen.point = other->GetPosition();
            chosen.reach = ReachFor(other);
            chosen.distance = distance;
        }
        // Emptied before it goes back, so the planner keeps the buffer's memory but no unit
        // pointers between calls.
        near.clear();
        near.swap(nearUnits);
    }
    std::vector<SDedaroArea> areas;
    areas.swap(activeAreas);
    areas.clear();
    DedaroScene().FindActiveDefendAreas(areas);
    for (const SDedaroArea& area : areas)
    {
        const float distance = DedaroPlannerDistance(at, area.position);
        // Areas make no noise, so the plain wake distance applies. They compete with the unit
        // chosen above and must be strictly nearer to win: at equal distance the unit stays the
        // target.
        if (distance > wake || (chosen.found && distance >= chosen.distance))
            continue;
        chosen.found = true;
        // A null actor marks a target that is only a place, and RefreshPath then uses the position
        // calls. An attackRange of 6 gives a reach of 3, and the reach never falls under 0.1.
        chosen.actor = nullptr;
        chosen.point = area.position;
        // Inside the zone, not on its rim.
        chosen.reach = std::max(0.1f, area.attackRange * 0.5f);
        chosen.distance = distance;
    }
    areas.clear();
    areas.swap(activeAreas);
    return chosen;
}

// --- acting ----------------------------------------------------------------------------------

void CDedaroAIPlanner::TauntOnSight()
{
    if (dedaro == nullptr || !Taunts())
        return;
    CAIUnit& unit = dedaro->GetDedaroUnit();
    if (unit.TauntState == nullptr)
        return;
    // Walking is switched on and off apart from the current state, so changing state alone is not
    // relied on to stop it.
    if (unit.WalkState != nullptr)
        unit.WalkState->SetActive(false);
    unit.MoveToState(unit.TauntState);
}

void CDedaroAIPlanner::Engage(const SDedaroTarget& target)
{
    // Callers must have seen IsBusy return false, which guarantees a dedaro here.
    CAIUnit& unit = dedaro->GetDedaroUnit();
    auto* attack = CachedCast<CDedaroAttackState>(unit.AttackState);
    auto* movement = CachedCast<CDedaroMovementState>(unit.MovementState);
    auto* walk = CachedCast<CDedaroWalkState>(unit.WalkState);
    // All three states are needed before anything is touched, so a unit lacking one is left as it
    // was and not half switched over.
    if (attack == nullptr || movement == nullptr || walk == nullptr)
        return;
    // The edge counts as in reach: with a reach of 1.5 the enemy strikes at 1.5 and walks at 1.6.
    if (target.distance <= target.reach)
    {
        walk->SetActive(false);
        // Filled in before the state is entered, and again on later plans while it is current, so
        // the aim follows a moving target without entering the attack anew.
        attack->TargetActor = target.actor;
        attack->AimPoint = target.point;
        attack->Reach = target.reach;
        attack->StrikeInterval = kind.strikeInterval;
        if (unit.GetCurrentState() != attack)
            unit.MoveToState(attack);
        return;
    }
    RefreshPath(target);
    movement->TargetActor = target.actor;
    movement->Goal = target.point;
    movement->StopDistance = target.reach * kApproach;
    const bool run = RunsOnSight();
    // A change of gait switches the walk off first and on again below, so Running never changes
    // under an active walk.
    if (walk->Running != run)
    {
        walk->SetActive(false);
        walk->Running = run;
    }
    walk->SetActive(true);
    if (unit.GetCurrentState() != movement)
        unit.MoveToState(movement);
}

// Keeps a path only while the straight way is blocked, and searches again only when the last
// result no longer serves.
void CDedaroAIPlanner::RefreshPath(const SDedaroTarget& target)
{
    CAIUnit& unit = dedaro->GetDedaroUnit();
    // Half the unit's check step, but no finer than 0.1: a PathCheckStep of 1 gives 0.5, one of
    // 0.1 gives 0.1.
    const float step = std::max(0.1f, unit.PathCheckStep * 0.5f);
    // A clear way needs no path: the enemy goes straight (the check empties the old path).
    const bool clear = target.actor != nullptr ? unit.IsWayToActorClear(target.actor, step)
                                               : unit.IsWayClear(target.point, step);
    if (clear)
    {
        // Forgetting the search lets the next blocked way be searched at once, even if the target
        // has not moved.
        searched = false;
        return;
    }
    // Once a found path has been used up, a new search runs although the target stood still; a
    // path still in hand is kept until the target is kRepathDistance or more from the goal it was
    // searched for.
    const bool onPath = unit.CurrentCommand != nullptr && !unit.CurrentCommand->IsPathEmpty();
    // A search that found nothing is not repeated until the target moves.
    if (searched && (onPath || !unit.HasPath) && DedaroPlannerDistance(pathGoal, target.point) < kRepathDistance)
        return;
    if (target.actor != nullptr)
        unit.FindPathToActor(target.actor);
    else
        unit.FindPathToPosition(target.point);
    // Recorded whether or not a path was found, since a failed search has to be remembered too.
    pathGoal = target.point;
    searched = true;
}

void CDedaroAIPlanner::StandDown()
{
    if (dedaro == nullptr)
        return;
    CAIUnit& unit = dedaro->GetDedaroUnit();
    if (unit.WalkState != nullptr)
        unit.WalkState->SetActive(false);
    // A unit may lack some of these states, so each is tested before its target is cleared.
    for (CBaseUnitState* state : {unit.MovementState, unit.AttackState, unit.RotateState})
        if (state != nullptr)
            state->TargetActor = nullptr;
    unit.ClearCommands();
    searched = false;
    // A unit already idling is not sent into the idle state a second time.
    if (unit.IdleState != nullptr && unit.GetCurrentState() != unit.IdleState)
        unit.MoveToState(unit.IdleState);
}

void CDedaroAIPlanner::ForgetActor(TorvaneApi::IActor* actor)
{
    if (dedaro == nullptr || actor == nullptr)
        return;
    CAIUnit& unit = dedaro->GetDedaroUnit();
    // States aiming at another actor keep their target. The actor is only compared, never read,
    // and no state is changed here: the next plan chooses a new target.
    for (CBaseUnitState* state : {unit.MovementState, unit.AttackState, unit.RotateState, unit.WalkState})
        if (state != nullptr && state->TargetActor == actor)
            state->TargetActor = nullptr;
}

}
