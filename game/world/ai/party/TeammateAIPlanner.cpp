/*
 * Decides what a teammate or goon does next and carries it out through the unit's states. Two
 * sensories report the player's distance and the nearest enemy; each planner update first takes up
 * the latest order, and the order's planner state then calls Plan. Plan weighs, in turn, a vehicle
 * the unit sits in, fleeing, and the order followed, and ends in standing, moving, fighting,
 * boarding or picking something up. The helpers share the unit's run, attack and movement states,
 * so each disarms what the previous plan may have left armed.
 */
#include "game/world/ai/party/TeammateAIPlanner.h"

#include "game/base/CurrentScene.h"
#include "game/base/GameLog.h"
#include "game/world/ai/AITeammateCommands.h"
#include "game/world/ai/AIUnitCommand.h"
#include "game/world/ai/party/PartyUnit.h"
#include "game/world/ai/party/TeammateStates.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/base/SceneFace.h"
#include "game/world/things/Vehicle.h"
#include "game/world/units/AIUnit.h"
#include "game/world/units/LootScene.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/Weapon.h"

#include <Core/CoreException.h>
#include <Core/ValueGuard.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <vector>

namespace Ashgrave
{

namespace
{

const char* const kRegroupModeDistance = "RegroupModeDistance";
const char* const kAttackModeDistance = "AttackModeDistance";
const char* const kEvadeEnemiesThreshold = "EvadeEnemiesThreshold";
const char* const kTuningSource = "CTeammateAIPlanner::SetTuningValue";

/// The distance between two points in the ground plane.
float PlannerGroundDistance(const TorvaneMath::CVector3& from, const TorvaneMath::CVector3& to)
{
    return std::hypot(to.x - from.x, to.z - from.z);
}

/// The party unit of a sensory's planner, or null.
IPartyUnit* PartyOf(CAIPlanner* planner)
{
    // The cast gives null for a null planner or another planner class, and a planner whose owner
    // is no party unit also has no party; the sensories then report nothing.
    auto* teammate = dynamic_cast<CTeammateAIPlanner*>(planner);
    return teammate != nullptr ? teammate->GetParty() : nullptr;
}

/// The planner state of one order: each re-plan plans under the order followed.
class CTeammateOrderState : public CAIPlannerState
{
public:
    CTeammateOrderState(CTeammateAIPlanner* thePlanner, const std::string& theName)
        : CAIPlannerState(thePlanner, theName), teammatePlanner(thePlanner)
    {
    }
    // Planning hangs on the planner's current state, whichever of the three it is; Plan itself
    // branches on the followed order code and not on the state's name.
    void Update(int elapsedMilliseconds) override
    {
        CAIPlannerState::Update(elapsedMilliseconds);
        teammatePlanner->Plan();
    }

private:
    CTeammateAIPlanner* teammatePlanner; ///< the planner, not owned
};

/// The planner state's name of an order code.
const char* OrderStateName(int code)
{
    switch (code)
    {
    case CAITeammateCommandAttack::kCode:
        return "Attack";
    case CAITeammateCommandHold::kCode:
        return "Hold";
    // A code that is neither attack nor hold falls back to regroup, as it does in Plan.
    default:
        return "Regroup";
    }
}

}

// --- the sensories ---------------------------------------------------------------------------

void CFollowPlayerSensory::Update(int)
{
    // Both results are reset first, so a player that has gone is not followed from an earlier
    // reading.
    Player = nullptr;
    PlayerDistance = 0.0f;
    IPartyUnit* party = PartyOf(planner);
    if (party == nullptr)
        return;
    CAIUnit& unit = party->GetPartyUnit();
    CBaseUnit* player = party->GetPlayerUnit();
    // The unit the player controls has nobody to follow, itself included.
    if (player == nullptr || player == &unit)
        return;
    Player = player;
    PlayerDistance = PlannerGroundDistance(unit.GetPosition(), player->GetPosition());
}

void CEvadeEnemiesSensory::Update(int)
{
    // Cleared before the early return, so without a party or a scene no old enemy pointer stays
    // behind.
    Nearest = nullptr;
    Evading = false;
    IPartyUnit* party = PartyOf(planner);
    IUnitScene* scene = CurrentScene().GetUnitScene();
    if (party == nullptr || scene == nullptr)
        return;
    CAIUnit& unit = party->GetPartyUnit();
    std::list<std::string> enemies;
    CBaseUnit::AddEnemyTypeNames(enemies);
    // The scene reads the enemies' kinds near the unit only, not the party
    // and the bystanders around it.
    const std::vector<std::string> types(enemies.begin(), enemies.end());
    std::vector<CBaseUnit*> near;
    const TorvaneMath::CVector3 at = unit.GetPosition();
    scene->FindUnitsOfTypesNear(types, at, std::max(0.0f, unit.SensoryRange), near);
    float nearest = 0.0f;
    for (CBaseUnit* other : near)
    {
        if (other == nullptr || other == &unit || other->IsDown() || other->IsDead())
            continue;
        const float distance = PlannerGroundDistance(at, other->GetPosition());
        // Only a strictly nearer unit replaces the one held, so of two at the same distance the
        // first found stays.
        if (Nearest != nullptr && distance >= nearest)
            continue;
        Nearest = other;
        nearest = distance;
    }
    const CRPGAttribute* health = unit.RpgRecord.GetSecondaryAttribute(RPG_HEALTH);
    // A unit without a health attribute, or with a maximum of zero, counts as fully healthy, which
    // also avoids dividing by zero.
    const float share = health != nullptr && health->maximum > 0.0f ? health->current / health->maximum : 1.0f;
    Evading = Nearest != nullptr && share < Threshold;
}

void CEvadeEnemiesSensory::OnUnitDied(TorvaneApi::IActor* actor)
{
    // The enemy is dropped at once and not at the next sensory update, so a plan made in between
    // neither attacks nor flees a dead unit.
    if (actor != nullptr && actor == Nearest)
    {
        Nearest = nullptr;
        Evading = false;
    }
}

void CEvadeEnemiesSensory::OnUnitFainted(TorvaneApi::IActor* actor) { OnUnitDied(actor); }

// --- the planner ------------------------------------------------------------------------------

CTeammateAIPlanner::CTeammateAIPlanner() = default;

void CTeammateAIPlanner::Init(CBaseUnit* theOwner)
{
    // The party and the order bookkeeping are set before the base Init runs. An owner that is no
    // party unit leaves the party null, and then TakeUpOrder and Plan do nothing.
    party = dynamic_cast<IPartyUnit*>(theOwner);
    followedOrder = 0;
    followedSerial = 0;
    searched = false;
    CAIPlanner::Init(theOwner);
}

void CTeammateAIPlanner::BuildSensories()
{
    AddSensory(std::make_unique<CFollowPlayerSensory>(this));
    AddSensory(std::make_unique<CEvadeEnemiesSensory>(this));
}

void CTeammateAIPlanner::BuildStates()
{
    // The names must match those OrderStateName returns, since TakeUpOrder moves the machine by
    // name.
    for (const char* name : {"Regroup", "Attack", "Hold"})
        AddPlannerState(new CTeammateOrderState(this, name));
    // Entered through the machine's start: a planner initialised again was released before.
    InitilizeStates(GetState("Regroup"));
}

CFollowPlayerSensory* CTeammateAIPlanner::GetFollowPlayer() const
{
    return dynamic_cast<CFollowPlayerSensory*>(GetSensory(CFollowPlayerSensory::kName));
}

CEvadeEnemiesSensory* CTeammateAIPlanner::GetEvadeEnemies() const
{
    return dynamic_cast<CEvadeEnemiesSensory*>(GetSensory(CEvadeEnemiesSensory::kName));
}

// Returns true only when the value was stored. An unknown name, a sensory not yet built and a
// number out of range are each logged once and leave the old value in force.
bool CTeammateAIPlanner::SetTuningValue(const std::string& name, const std::string& value)
{
    CFollowPlayerSensory* follow = GetFollowPlayer();
    CEvadeEnemiesSensory* evade = GetEvadeEnemies();
    const bool distance = name == kRegroupModeDistance || name == kAttackModeDistance;
    if (!distance && name != kEvadeEnemiesThreshold)
    {
        WriteGameLogOnce("The teammate planner has no tuning value \"" + name + "\"; it keeps its own", Core::LMT_WARNING);
        return false;
    }
    if ((distance && follow == nullptr) || (!distance && evade == nullptr))
    {
        WriteGameLogOnce("The teammate planner takes its tuning values once it has its unit", Core::LMT_WARNING);
        return false;
    }
    float number = 0.0f;
    try
    {
        // Distances may be zero or more; the evade threshold must lie between 0 and 1.
        number = Core::ValueGuard::FiniteText<float>(
            value, kTuningSource, distance ? Core::ValueGuard::NotNegative() : Core::ValueGuard::Between(0.0, 1.0));
    }
    catch (const Core::CCoreException& refusal)
    {
        WriteGameLogOnce("The teammate planner keeps its \"" + name + "\": " + refusal.GetDescription(),
                         Core::LMT_WARNING);
        return false;
    }
    if (name == kRegroupModeDistance)
        follow->RegroupModeDistance = number;
    else if (name == kAttackModeDistance)
        follow->AttackModeDistance = number;
    else
        evade->Threshold = 1.0f - number;
    return true;
}

void CTeammateAIPlanner::Update(int elapsedMilliseconds)
{
    // Orders are taken up before the base update, so a plan made during it already follows the
    // newest one.
    TakeUpOrder();
    CAIPlanner::Update(elapsedMilliseconds);
}

void CTeammateAIPlanner::TakeUpOrder()
{
    if (party == nullptr)
        return;
    // Of the two slots, the one that spoke last is followed; a unit the
    // player does not control ignores the player's orders (the scene's slot).
    const CAIPlanner& slot = party->GetOrderSlot();
    // The planner's own command is the default. With serial 4 here and 7 in the scene's slot, a
    // player-controlled unit follows 7, while any other unit keeps to 4.
    const CAIPlanner* latest = this;
    if (&slot != this && slot.GetCommand() != nullptr && party->IsPlayerControlled() &&
        (GetCommand() == nullptr || slot.GetCommandSerial() > GetCommandSerial()))
        latest = &slot;
    const CBaseCommand* order = latest->GetCommand();
    // The serial marks an order as taken up. Without this check a standing hold order would reset
    // the hold point on each update, and the unit would never return to its post.
    if (order == nullptr || latest->GetCommandSerial() == followedSerial)
        return;
    followedSerial = latest->GetCommandSerial();
    followedOrder = order->GetCode();
    // The post is where the unit stands when it takes up the order, not where it stood when the
    // order was given.
    if (followedOrder == CAITeammateCommandHold::kCode)
        holdPoint = party->GetPartyUnit().GetPosition();
    MoveToState(OrderStateName(followedOrder));
}

// --- planning ---------------------------------------------------------------------------------

void CTeammateAIPlanner::Plan()
{
    if (party == nullptr)
        return;
    CAIUnit& unit = party->GetPartyUnit();
    // Stand and GoTowards move the machine to these two states, so without them no plan can be
    // carried out.
    if (unit.IdleState == nullptr || unit.MovementState == nullptr || unit.IsDown() || unit.IsDead())
        return;
    CFollowPlayerSensory* follow = GetFollowPlayer();
    CEvadeEnemiesSensory* evade = GetEvadeEnemies();
    // StaySeated comes last because it acts: it may tell the unit to leave its vehicle. While the
    // unit is still seated nothing else is planned.
    if (follow == nullptr || evade == nullptr || StaySeated())
        return;
    // Fleeing comes before any order, hold included.
    if (evade->Evading && evade->Nearest != nullptr)
    {
        const TorvaneMath::CVector3 at = unit.GetPosition();
        const TorvaneMath::CVector3 enemy = evade->Nearest->GetPosition();
        TorvaneMath::CVector3 away(at.x - enemy.x, 0.0f, at.z - enemy.z);
        // A unit on the very spot of its enemy has no direction to flee in, so a fixed one is
        // taken before normalising.
        if (away.Length() < 1e-4f)
            away = TorvaneMath::CVector3(1.0f, 0.0f, 0.0f);
        away.Normalise();
        GoTowards(at + away * kEvadeStep, 0.25f);
        return;
    }
    switch (followedOrder)
    {
    case CAITeammateCommandHold::kCode:
        // Range and reach are equal here and chasing is off, so a holding unit attacks what it can
        // hit from where it stands and never goes after an enemy.
        if (Fight(evade->Nearest, Reach(), false))
            return;
        // A unit that had to leave its post (it evaded) goes back to it.
        if (PlannerGroundDistance(unit.GetPosition(), holdPoint) > kNearest)
            GoTowards(holdPoint, 0.25f);
        else
            Stand();
        return;
    case CAITeammateCommandAttack::kCode:
        // An enemy in range comes first, then a pickup, and the player is followed only when
        // neither gave the unit something to do.
        if (!Fight(evade->Nearest, follow->AttackModeDistance, true) && !GoForPickup())
            Follow(follow->AttackModeDistance);
        return;
    default:
        if (!GoForPickup())
            Follow(follow->RegroupModeDistance);
        return;
    }
}

float CTeammateAIPlanner::Reach() const
{
    const CWeapon* weapon = party->GetPartyUnit().GetCurrentWeapon();
    // No weapon, or one without a positive range, falls back to the unarmed reach.
    return weapon != nullptr && weapon->range > 0.0f ? weapon->range : kUnarmedReach;
}

// True means the unit is still in a vehicle and the plan ends there. It rides along while the
// player sits in the same vehicle and otherwise tries to get out, at each plan until it succeeds.
bool CTeammateAIPlanner::StaySeated()
{
    CAIUnit& unit = party->GetPartyUnit();
    if (unit.Vehicle == nullptr)
        return false;
    // The player's own unit gets out when the player says so.
    CBaseUnit* player = party->GetPlayerUnit();
    if (player != &unit && (player == nullptr || player->Vehicle != unit.Vehicle))
        unit.LeaveVehicle();
    // A unit with no free place beside its vehicle stays in until there is one.
    return unit.Vehicle != nullptr;
}

// Returns true when the unit is on its way to a pickup or taking one, false when the caller should
// plan something else.
bool CTeammateAIPlanner::GoForPickup()
{
    CAIUnit& unit = party->GetPartyUnit();
    auto* state = dynamic_cast<CBaseUnitPickupItemState*>(unit.PickupItemState);
    ILootScene* loot = SceneFace<ILootScene>();
    if (state == nullptr || loot == nullptr)
        return false;
    const CFollowPlayerSensory* follow = GetFollowPlayer();
    const auto* ride = follow->Player != nullptr ? dynamic_cast<CVehicle*>(follow->Player->Vehicle) : nullptr;
    // A free seat beside the player comes before loot: the target is cleared, and the false lets
    // Follow do the boarding.
    if (ride != nullptr && ride->HasFreeSeat())
    {
        state->PickupTarget = nullptr;
        return false;
    }
    // A pickup the unit failed to take (it is full of it) is passed over:
    // going back to it would keep the unit there for ever.
    if (state->LastRefused != nullptr)
    {
        passedPickups.push_back(state->LastRefused);
        state->LastRefused = nullptr;
    }
    const std::vector<TorvaneApi::IActor*> near = loot->FindPickupsNear(&unit, kPickupRange);
    // Pickups no longer near are forgotten, so a refused one gets another try once the unit has
    // been away from it. Only addresses are compared here, so an entry whose pickup has gone is
    // not read.
    passedPickups.erase(std::remove_if(passedPickups.begin(), passedPickups.end(),
                                       [&](const TorvaneApi::IActor* passed) {
                                           return std::find(near.begin(), near.end(), passed) == near.end();
                                       }),
                        passedPickups.end());
    TorvaneApi::IActor* pickup = nullptr;
    for (TorvaneApi::IActor* candidate : near)
        if (std::find(passedPickups.begin(), passedPickups.end(), candidate) == passedPickups.end())
        {
            pickup = candidate;
            break;
        }
    // Stored even when null, so the pickup state does not keep a target from an earlier plan.
    state->PickupTarget = pickup;
    if (pickup == nullptr)
        return false;
    if (!state->InReach(*pickup))
    {
        // Aiming for half the reach brings the unit well inside it, so that it does not stop at
        // the very edge.
        GoTowards(pickup->GetPosition(), CBaseUnitPickupItemState::kReach * 0.5f);
        return true;
    }
    // The run state may still be armed from the way here, which would keep its animation on while
    // the unit picks up.
    if (unit.RunState != nullptr)
        unit.RunState->SetActive(false);
    if (unit.GetCurrentState() != state)
        unit.MoveToState(state);
    return true;
}

// Keeps the unit within the distance of the player, or brings it to the player's vehicle and
// aboard while a seat is free. A full vehicle is not boarded; the player is then followed as on
// foot.
void CTeammateAIPlanner::Follow(float distance)
{
    CAIUnit& unit = party->GetPartyUnit();
    const CFollowPlayerSensory* follow = GetFollowPlayer();
    auto* vehicle = follow->Player != nullptr ? dynamic_cast<CVehicle*>(follow->Player->Vehicle) : nullptr;
    if (vehicle != nullptr && vehicle->HasFreeSeat())
    {
        // The player's unit sits hidden where it boarded: the vehicle is followed.
        if (PlannerGroundDistance(unit.GetPosition(), vehicle->GetPosition()) <= vehicle->EntryRadius)
        {
            // Run and attack are disarmed before boarding, so neither stays on once the unit is
            // seated.
            Stand();
            unit.EnterVehicle(vehicle);
        }
        else
            GoTowards(vehicle->GetPosition(), std::max(kNearest, vehicle->EntryRadius * kCatchUp), vehicle);
        return;
    }
    if (follow->Player == nullptr || follow->PlayerDistance <= distance)
    {
        // Near enough (or nobody to follow): a unit on its way stops.
        if (unit.GetCurrentState() == unit.MovementState && follow->Player != nullptr)
            return;
        // Reached when there is no player, or when the unit is near enough and not in movement;
        // one in movement is left to finish its way.
        Stand();
        return;
    }
    GoTowards(follow->Player->GetPosition(), std::max(kNearest, distance * kCatchUp), follow->Player);
}

// Returns true when the unit attacks or closes in. With a range of 20 and a reach of 10, an enemy
// at 25 is ignored, one at 15 is approached only if chasing is allowed, and one at 8 is attacked.
bool CTeammateAIPlanner::Fight(CBaseUnit* enemy, float range, bool chase)
{
    if (enemy == nullptr)
        return false;
    CAIUnit& unit = party->GetPartyUnit();
    const float distance = PlannerGroundDistance(unit.GetPosition(), enemy->GetPosition());
    const float reach = Reach();
    // The larger of the two counts, so an enemy within reach is fought even when the mode's
    // distance is shorter.
    if (distance > std::max(range, reach))
        return false;
    if (distance > reach)
    {
        if (!chase)
            return false;
        // The approach ends at 0.8 of the reach, leaving a margin so that a small move by the
        // enemy does not put it out of reach again.
        GoTowards(enemy->GetPosition(), reach * 0.8f, enemy);
        return true;
    }
    if (unit.RunState != nullptr)
        unit.RunState->SetActive(false);
    CBaseUnitState* attack = unit.AttackState;
    if (attack == nullptr)
        return false;
    // The target is set before arming, so the attack does not start against the previous enemy.
    attack->TargetActor = enemy;
    attack->SetActive(true);
    // Moving to the state only when it is not current keeps repeated plans from entering the
    // attack again and again.
    if (unit.GetCurrentState() != attack)
        unit.MoveToState(attack);
    return true;
}

void CTeammateAIPlanner::Stand()
{
    CAIUnit& unit = party->GetPartyUnit();
    if (unit.RunState != nullptr)
        unit.RunState->SetActive(false);
    // An armed attack is faded out rather than cut off; an attack state of another class is left
    // as it is.
    if (auto* attack = dynamic_cast<CTeammateAttackState*>(unit.AttackState); attack != nullptr && attack->IsActive())
        attack->Disarm(CTeammateAttackState::kFadeTime);
    if (unit.GetCurrentState() != unit.IdleState)
        unit.MoveToState(unit.IdleState);
}

void CTeammateAIPlanner::GoTowards(const TorvaneMath::CVector3& point, float stopDistance, CBaseUnit* goal)
{
    CAIUnit& unit = party->GetPartyUnit();
    // A clear way needs no path; a search that found nothing is repeated
    // only once the goal moved. A unit gone for stands in its own way: the
    // line to it is checked past its body.
    const float step = std::max(0.1f, unit.PathCheckStep * 0.5f);
    if (goal != nullptr ? unit.IsWayToActorClear(goal, step) : unit.IsWayClear(point, step))
    {
        // The old path is dropped so that movement heads straight for the point, and the next
        // blocked way starts a new search at once.
        unit.ClearCommands();
        searched = false;
    }
    else if (!searched || PlannerGroundDistance(pathGoal, point) >= 1.0f)
    {
        unit.FindPathToPosition(point);
        pathGoal = point;
        searched = true;
    }
    TeammateGoTo(*party, point);
    // Set on each call, since the stop distance differs by purpose and the movement state would
    // otherwise keep the last one.
    if (auto* movement = dynamic_cast<CPartyMovementState*>(unit.MovementState))
        movement->StopDistance = std::max(0.1f, stopDistance);
}

// --- the goon ---------------------------------------------------------------------------------

void CGoonAIPlanner::Update(int elapsedMilliseconds)
{
    // A held goon neither takes up orders nor plans. An order given meanwhile keeps its unfollowed
    // serial, so if it is still the latest when the hold ends it is taken up then.
    if (GetParty() != nullptr && GetParty()->IsPlannerHeld())
        return;
    CTeammateAIPlanner::Update(elapsedMilliseconds);
}

// --- the factories --------------------------------------------------------------------------------

namespace
{

/// A new planner of the class, stored as the unit's planner and initialised with it.
template <class Planner>
Planner& MakePartyPlanner(IPartyUnit& party)
{
    auto made = std::make_unique<Planner>();
    // The reference is taken before the pointer is moved into the unit; the planner itself stays
    // at the same address.
    Planner& planner = *made;
    InstallPartyPlanner(party, std::move(made));
    return planner;
}

}

CTeammateAIPlanner& MakeTeammatePlanner(IPartyUnit& party)
{
    CTeammateAIPlanner& planner = MakePartyPlanner<CTeammateAIPlanner>(party);
    // Given after the planner is initialised, since Init resets the followed order. The first
    // update takes it up and makes the unit's position at that moment its post.
    if (!party.IsPlayerControlled())
        planner.SetCommand(std::make_unique<CAITeammateCommandHold>());
    return planner;
}

CGoonAIPlanner& MakeGoonPlanner(IPartyUnit& party) { return MakePartyPlanner<CGoonAIPlanner>(party); }

}
