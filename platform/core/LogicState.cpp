/*
 * Base for states that count the time spent in them and pass updates on to linked states. Enter
 * restarts the counters, and Update adds the elapsed milliseconds before updating each linked
 * state in the order added.
 */
#include <Core/LogicState.h>

#include <algorithm>

namespace Core
{

CLogicState::CLogicState(const std::string& theName)
    : nextState(nullptr),
      name(theName),
      linked(false),
      stateChanging(false),
      executeOnlyOnce(false),
      updateCount(0),
      elapsedTime(0)
{
}

CLogicState::~CLogicState() {}

bool CLogicState::Enter(CLogicState* previous)
{
    Clear();
    return true;
}

bool CLogicState::Leave(CLogicState* next)
{
    return true;
}

void CLogicState::Init(CLogicState* state) {}

void CLogicState::Clear()
{
    updateCount = 0;
    elapsedTime = 0;
}

void CLogicState::Update(int elapsedMilliseconds)
{
    elapsedTime += elapsedMilliseconds;
    for (CLogicState* state : linkedStates)
        state->Update(elapsedMilliseconds);
}

bool CLogicState::Check()
{
    return false;
}

bool CLogicState::AddLinkedState(CLogicState* state)
{
    // Linking a state to itself would make Update call itself without end; a duplicate would be
    // updated twice per call.
    if (state == nullptr || state == this)
        return false;
    if (std::find(linkedStates.begin(), linkedStates.end(), state) != linkedStates.end())
        return false;
    linkedStates.push_back(state);
    state->linked = true;
    return true;
}

}
