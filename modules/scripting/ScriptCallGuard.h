#ifndef QUILLEX_SCRIPTCALLGUARD_H
#define QUILLEX_SCRIPTCALLGUARD_H

// A script may remove or reload the very object whose code is running (an
// event removing itself, a script reloading its own interpretor). Destroying
// or closing it there would pull the Lua state or the event out from under
// the running call. Every call into Lua therefore holds a CScriptCallGuard;
// while one is held on a thread, destructions and reloads asked for on that
// thread wait and run, in order, when the outermost guard is released. They
// run one at a time: what an action asks for (its own guards come and go)
// waits until the actions queued before it have run, never in its middle.

#include <functional>

namespace Quillex
{

struct CThreadCalls;

/// Marks a call into Lua for its lifetime and runs the actions deferred
/// during it once the outermost call on the thread returns.
class CScriptCallGuard
{
public:
    /// Enters a call (the depth of the calling thread goes up by one).
    CScriptCallGuard();
    CScriptCallGuard(const CScriptCallGuard&) = delete;
    CScriptCallGuard& operator=(const CScriptCallGuard&) = delete;
    /// Leaves the call; the outermost one runs the deferred actions.
    ~CScriptCallGuard();

    /// True while a call into Lua is under way on the calling thread.
    static bool IsInCall();
    /// Runs `action` at once when no call is under way on this thread and
    /// no deferred action is running, otherwise after the outermost call
    /// returns and the actions queued before it. `owner` is the object the
    /// action works on, so that its destructor can drop what is still queued
    /// for it (Forget); `parent`, when given, the object `owner` belongs to,
    /// whose destructor runs the action at once (RunPendingOf). An exception
    /// leaving a deferred action is logged.
    static void RunWhenIdle(const void* owner, std::function<void()> action, const void* parent = nullptr);
    /// Drops every queued action of `owner`; each deferring class calls it in
    /// its destructor so that no queued action reaches a freed object.
    static void Forget(const void* owner);
    /// Runs at once, in order, the queued actions whose parent is `parent`:
    /// a container being destroyed destroys the children it gave up earlier
    /// while it still exists, since their destruction may need it.
    static void RunPendingOf(const void* parent);

private:
    /// The calling thread's record, found once: a thread-local look-up in a
    /// shared library is a call, and every call into Lua makes a guard.
    CThreadCalls* calls;
};

}

#endif
