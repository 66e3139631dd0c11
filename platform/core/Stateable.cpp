/*
 * Runs a machine of named states. InitilizeStates enters the first one, UpdateStates then ticks
 * the current state and follows its Check to the next, and MoveToState pairs Leave with Enter.
 * States given to AddState are deleted by ReleaseStates, so they must come from new.
 */
#include <Core/Stateable.h>

#include <algorithm>

namespace Core
{

CStateable::CStateable() : currentState(nullptr), inactive(false), paused(false) {}

CStateable::~CStateable() {}

bool CStateable::InitilizeStates(CLogicState* initial)
{
    if (initial == nullptr)
        return false;
    // Lifts the block that ReleaseStates sets; a pause stays in force until ResumeStates.
    inactive = false;
    currentState = initial;
    initial->stateChanging = true;
    initial->Enter(nullptr);
    initial->stateChanging = false;
    return true;
}

void CStateable::UpdateStates(int elapsedMilliseconds)
{
    if (paused || inactive || currentState == nullptr)
        return;
    CLogicState* state = currentState;
    // A run-once state is updated while its count is 0, yet Check below still runs on later ticks,
    // so it can wait for its transition.
    if (!state->executeOnlyOnce || state->updateCount == 0)
    {
        ++state->updateCount;
        state->Update(elapsedMilliseconds);
    }
    // The update may itself have moved the machine on.
    if (state == currentState && state->Check() && state->GetNextState() != nullptr)
        MoveToState(state->GetNextState());
}

void CStateable::ReleaseStates()
{
    // Emptied before the deletes, so a state's destructor that calls back finds no states and no
    // current one.
    std::list<CLogicState*> taken;
    taken.swap(states);
    currentState = nullptr;
    inactive = true;
    for (CLogicState* state : taken)
        delete state;
}

void CStateable::PauseStates()
{
    paused = true;
}

void CStateable::ResumeStates()
{
    paused = false;
}

bool CStateable::MoveToState(CLogicState* state)
{
    if (state == nullptr)
        return false;
    CLogicState* previous = currentState;
    if (previous != nullptr)
    {
        previous->stateChanging = true;
        previous->Leave(state);
        previous->stateChanging = false;
    }
    // Switched between the two calls: Leave still sees the old state as current, Enter already
    // sees the new one.
    currentState = state;
    state->stateChanging = true;
    state->Enter(previous);
    state->stateChanging = false;
    return true;
}

bool CStateable::MoveToState(const std::string& name)
{
    CLogicState* state = GetState(name);
    return state != nullptr && MoveToState(state);
}

bool CStateable::AddState(CLogicState* state)
{
    if (state == nullptr)
        return false;
    if (std::find(states.begin(), states.end(), state) != states.end())
        return false;
    // Names stay unique, so a lookup by name has one answer.
    if (GetState(state->GetName()) != nullptr)
        return false;
    states.push_back(state);
    return true;
}

CLogicState* CStateable::GetState(const std::string& name) const
{
    for (CLogicState* state : states)
    {
        if (state->GetName() == name)
            return state;
    }
    return nullptr;
}

}
