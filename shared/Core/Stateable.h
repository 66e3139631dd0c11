#ifndef CORE_STATEABLE_H
#define CORE_STATEABLE_H

#include <list>
#include <string>

#include <Core/LogicState.h>

namespace Core
{

/// A state machine: the owner adds states, starts it with one of them and
/// updates it with the elapsed milliseconds.
///
/// Ownership: the states added with AddState are deleted by ReleaseStates
/// (so they must be made with new). The destructor does not delete them:
/// copies of a machine share the same state objects, and the owner decides
/// when to release.
class CStateable
{
public:
    CStateable();
    CStateable(const CStateable& other) = default;
    CStateable& operator=(const CStateable& other) = default;
    virtual ~CStateable();

    /// Makes `initial` the current state and enters it (previous: null).
    /// False for null.
    virtual bool InitilizeStates(CLogicState* initial);
    /// Updates the current state, unless the machine is paused or inactive:
    /// a state that executes only once is updated only on the first call
    /// after it was entered; then, when the state's Check() is true and it
    /// has a next state, the machine moves there.
    virtual void UpdateStates(int elapsedMilliseconds);
    /// Deletes every added state and forgets the current one.
    virtual void ReleaseStates();
    /// UpdateStates does nothing until ResumeStates.
    virtual void PauseStates();
    virtual void ResumeStates();
    /// Clears the inactive flag and nothing else.
    virtual void SetStatesActive() { inactive = false; }
    /// The current state's Leave(state), then state->Enter(previous current);
    /// `state` becomes current. False for null.
    virtual bool MoveToState(CLogicState* state);
    /// MoveToState with the added state of that name; false (nothing happens)
    /// when there is none.
    virtual bool MoveToState(const std::string& name);

    /// Adds a state the machine owns. False (not added, the caller keeps it)
    /// for null, for a state already added and for a name already taken.
    bool AddState(CLogicState* state);
    /// The added state of that name, or null.
    CLogicState* GetState(const std::string& name) const;
    /// The current state (null before InitilizeStates).
    CLogicState* GetCurrentState() const { return currentState; }
    bool IsPaused() const { return paused; }

protected:
    std::list<CLogicState*> states;
    CLogicState* currentState;
    bool inactive; ///< set by ReleaseStates, cleared by SetStatesActive and InitilizeStates
    bool paused;
};

}

#endif
