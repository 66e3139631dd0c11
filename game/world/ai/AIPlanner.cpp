/*
 * Drives a unit's sensories and planner states, and keeps the order it follows now. Update runs
 * the sensories on each call and the states once enough time has gathered; Notify passes game
 * events to both through the same kind of guarded walk. Either walk may lead to Release, so the
 * walking depth postpones the actual clearing until the outermost walk has ended.
 */
#include "game/world/ai/AIPlanner.h"

#include <utility>

namespace Ashgrave
{

void IAIPlannerNotified::OnItemTaken(TorvaneApi::IActor*) {}

void IAIPlannerNotified::OnUnitDied(TorvaneApi::IActor*) {}

void IAIPlannerNotified::OnUnitFainted(TorvaneApi::IActor*) {}

void IAIPlannerNotified::OnAIEvent(int) {}

void CAISensory::Update(int) {}

CAIPlanner::CAIPlanner() = default;

CAIPlanner::~CAIPlanner() { ReleaseNow(); }

void CAIPlanner::Init(CBaseUnit* theOwner)
{
    // The old set goes first, and the timer is zeroed before building, so an AdvanceReplanTimer
    // call made while building still counts. Sensories are built before states, so a state can
    // already find them by GetSensory.
    ReleaseNow();
    owner = theOwner;
    sinceReplan = 0;
    BuildSensories();
    BuildStates();
}

void CAIPlanner::Update(int elapsedMilliseconds)
{
    ++walking;
    // A sensory may release the planner (its unit died): the walk stops
    // at once and the release follows it.
    for (std::size_t index = 0; index < sensories.size() && !releasePending; ++index)
        sensories[index]->Update(elapsedMilliseconds);
    sinceReplan += elapsedMilliseconds > 0 ? elapsedMilliseconds : 0;
    if (!releasePending && sinceReplan >= ReplanPeriod)
    {
        // The timer is reset before the states run and the surplus is not carried over: at 200 ms
        // plus a 100 ms update, the states get 300 and counting restarts at 0, not 50.
        const int elapsed = sinceReplan;
        sinceReplan = 0;
        UpdateStates(elapsed);
    }
    if (--walking == 0 && releasePending)
        ReleaseNow();
}

void CAIPlanner::Release()
{
    if (walking > 0)
        releasePending = true;
    else
        ReleaseNow();
}

void CAIPlanner::ReleaseNow()
{
    releasePending = false;
    // These raw pointers go first, as ReleaseStates ends the states they point to.
    plannerStates.clear();
    ReleaseStates();
    sensories.clear();
}

void CAIPlanner::SetCommand(std::unique_ptr<CBaseCommand> command)
{
    current = std::move(command);
    // A null command takes a serial too, so clearing an order also counts as the latest word.
    currentSerial = ++commandsSet;
}

template <class Call>
void CAIPlanner::Notify(Call call)
{
    ++walking;
    // Walking by index keeps the loop valid when a listener adds a sensory; the newcomer is then
    // reached in the same walk.
    for (std::size_t index = 0; index < sensories.size() && !releasePending; ++index)
        call(*sensories[index]);
    for (std::size_t index = 0; index < plannerStates.size() && !releasePending; ++index)
        call(*plannerStates[index]);
    if (--walking == 0 && releasePending)
        ReleaseNow();
}

void CAIPlanner::OnItemTaken(TorvaneApi::IActor* item)
{
    Notify([item](IAIPlannerNotified& heard) { heard.OnItemTaken(item); });
}

void CAIPlanner::OnUnitDied(TorvaneApi::IActor* actor)
{
    Notify([actor](IAIPlannerNotified& heard) { heard.OnUnitDied(actor); });
}

void CAIPlanner::OnUnitFainted(TorvaneApi::IActor* actor)
{
    Notify([actor](IAIPlannerNotified& heard) { heard.OnUnitFainted(actor); });
}

void CAIPlanner::OnAIEvent(int value)
{
    Notify([value](IAIPlannerNotified& heard) { heard.OnAIEvent(value); });
}

void CAIPlanner::OnEvent(const std::string&, const std::string&) {}

CAISensory* CAIPlanner::GetSensory(const std::string& name) const
{
    for (const std::unique_ptr<CAISensory>& sensory : sensories)
        if (sensory->GetName() == name)
            return sensory.get();
    return nullptr;
}

void CAIPlanner::BuildStates() {}

void CAIPlanner::BuildSensories() {}

bool CAIPlanner::AddSensory(std::unique_ptr<CAISensory> sensory)
{
    if (!sensory)
        return false;
    sensories.push_back(std::move(sensory));
    return true;
}

void CAIPlanner::AdvanceReplanTimer(int milliseconds) { sinceReplan += milliseconds > 0 ? milliseconds : 0; }

bool CAIPlanner::AddPlannerState(CAIPlannerState* state)
{
    if (!AddState(state))
    {
        delete state;
        return false;
    }
    plannerStates.push_back(state);
    return true;
}

}
