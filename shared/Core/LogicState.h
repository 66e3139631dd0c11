#ifndef CORE_LOGICSTATE_H
#define CORE_LOGICSTATE_H

#include <list>
#include <string>

namespace Core
{

/// One named state of a state machine (CStateable). A state may have linked
/// child states that run under it (they are updated with it) and a next
/// state the machine moves to once Check() says so.
///
/// A state does not own its linked states or its next state.
class CLogicState
{
public:
    explicit CLogicState(const std::string& theName = std::string());
    CLogicState(const CLogicState& other) = default;
    CLogicState& operator=(const CLogicState& other) = default;
    virtual ~CLogicState();

    /// Called when the machine enters this state, with the state it left
    /// (null for the first one). Restarts the update count and elapsed time.
    virtual bool Enter(CLogicState* previous);
    /// Called when the machine leaves this state for `next`. Does nothing.
    virtual bool Leave(CLogicState* next);
    /// Prepares the state; does nothing by default.
    virtual void Init(CLogicState* state);
    /// Clears the state's run data (update count and elapsed time).
    virtual void Clear();
    /// One update: adds the milliseconds to the elapsed time and updates the
    /// linked states, in the order they were linked.
    virtual void Update(int elapsedMilliseconds);
    /// True when the machine should move on to the next state. False by default.
    virtual bool Check();

    /// Links a child state that runs under this one. False for null, for this
    /// state itself and for a state already linked.
    bool AddLinkedState(CLogicState* state);
    /// True when this state is linked under another one.
    bool IsLinkedState() const { return linked; }
    /// Milliseconds the state has been updated for since it was entered.
    int GetElapsedTime() const { return elapsedTime; }
    /// Updates the machine made since the state was entered.
    int GetUpdateCount() const { return updateCount; }

    const std::string& GetName() const { return name; }
    std::list<CLogicState*>& GetStates() { return linkedStates; }
    CLogicState* GetNextState() const { return nextState; }
    void SetNextState(CLogicState* state) { nextState = state; }
    /// True while the machine is leaving or entering this state.
    bool IsStateChanging() const { return stateChanging; }
    bool IsExecutingOnlyOnce() const { return executeOnlyOnce; }
    /// When set, the machine updates the state only once after entering it.
    void SetExecuteOnlyOnce(bool value) { executeOnlyOnce = value; }

protected:
    std::list<CLogicState*> linkedStates;
    CLogicState* nextState;
    std::string name;
    bool linked;
    bool stateChanging;
    bool executeOnlyOnce;
    int updateCount;
    int elapsedTime;

    friend class CStateable;
};

}

#endif
