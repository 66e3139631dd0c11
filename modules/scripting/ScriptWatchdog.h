#ifndef QUILLEX_SCRIPTWATCHDOG_H
#define QUILLEX_SCRIPTWATCHDOG_H

// The time budget of a call into Lua. The count hook alone cannot keep it:
// a loop of a few Lua instructions around long C work (a huge string built
// or concatenated, a full collection) fires the hook once in minutes. So one
// process-wide thread watches every state that has a time budget: every
// poll period it looks at each state's current call, timing it from the
// poll that first saw it (so that a call costs no reading of the clock),
// and once a call has run longer than its budget it marks the call late and
// sets the hook of the state's running thread to fire at the next
// instruction (lua_sethook is safe to call from another thread). The hook
// then raises the time budget's error, and the C functions that can work
// long on their own (pattern matching, string.rep, collectgarbage) look at
// the mark as they go. The thread runs while at
// least one watched state is open and ends with the last one, so no thread
// outlives the module's states.

namespace Quillex
{

struct CStateRecord;

/// Watches the open states' calls for the time they take.
class CScriptWatchdog
{
public:
    /// How often the thread looks: a late call ends at most twice this past
    /// its budget (plus the C call it is in, which is bounded).
    static constexpr int kPollMS = 10;

    /// Watches the state of `record` until Forget (starts the thread for the
    /// first state).
    static void Watch(CStateRecord& record);
    /// Stops watching it (its state is closed; nothing when it was not
    /// watched); after the last state the thread ends before this returns.
    static void Forget(CStateRecord& record);
};

}

#endif
